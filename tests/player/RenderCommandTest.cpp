/*
 * Runs the render subcommand in process through cli::runRenderCommand, with string streams taking
 * the place of the output and error streams. The tests check the pictures it writes and the paths
 * it prints, and the exit codes and messages it gives for bad arguments and a bad file.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <QImage>

#include "cli/RenderCommand.h"
#include "player/TestMovies.h"
#include "support/TestFiles.h"

namespace vimbel::player {
namespace {

struct CommandRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Captures the exit code and everything written to both streams.
CommandRun render(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = cli::runRenderCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(RenderCommand, WritesOnePictureForEachFramePlayedAsAPlayerPlaysIt) {
  test::TempDir dir;
  test::MovieWriter writer(40, 20);
  const auto dot = writer.rectangle(4, 4, SwfColour(255, 0, 0));
  writer.place(1, dot, test::translation(0, 0));
  writer.showFrame();
  writer.move(1, test::translation(10, 0));
  writer.actions({test::act::stop()});
  writer.showFrame();
  writer.move(1, test::translation(20, 0));
  writer.showFrame();
  writer.writeFile(dir / "movie.swf");

  // Frames 5 and 2 are asked for, and the paths come out in ascending frame order, one per line.
  const CommandRun run = render({(dir / "movie.swf").string(), (dir / "out").string(), "--frames", "5,2", "--scale", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, (dir / "out-2.png").string() + "\n" + (dir / "out-5.png").string() + "\n");
  const QImage second((dir / "out-2.png").c_str());
  ASSERT_EQ(second.size(), QSize(80, 40));
  // Frame 2 has the 4-pixel dot at x 10, which at scale 2 covers x 20..27, hence red at (21, 1) in
  // the 80 x 40 picture.
  EXPECT_EQ(second.pixelColor(21, 1), QColor(255, 0, 0));
  // The movie stopped on its second frame, so frame 5 shows the same.
  EXPECT_EQ(QImage((dir / "out-5.png").c_str()), second);
}

TEST(RenderCommand, ExplainsWhatIsWrong) {
  test::TempDir dir;
  test::writeFileBytes(dir / "bad.swf", "FWS");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  };
  const std::string see = "; see vimbel-cli render --help\n";
  // Argument mistakes give exit code 2 and point to the help. A file that fails to read gives 1
  // with the reader's message and no hint, and nothing goes to the output stream in either case.
  const std::vector<Case> cases = {
      {{"one"}, 2, "vimbel-cli: render: expected SWFFILE OUT_PREFIX" + see},
      {{"a", "b", "--frames", "0"}, 2, "vimbel-cli: render: --frames wants frame numbers from 1 and ranges such as 10-20, separated by commas" + see},
      {{"a", "b", "--frames=1,,2"}, 2, "vimbel-cli: render: --frames wants frame numbers from 1 and ranges such as 10-20, separated by commas" + see},
      {{"a", "b", "--scale", "-1"}, 2, "vimbel-cli: render: --scale wants a number above 0 and at most 64" + see},
      {{"a", "b", "--size"}, 2, "vimbel-cli: render: unknown option '--size'" + see},
      {{"a", "b", "--scale"}, 2, "vimbel-cli: render: option '--scale' needs S" + see},
      {{(dir / "bad.swf").string(), (dir / "x").string()}, 1, "vimbel-cli: Error: The SWF header is cut short.\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = render(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  const CommandRun help = render({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // rfind from position 0 returns 0 only when the help text begins with the usage line.
  EXPECT_EQ(help.out.rfind("usage: vimbel-cli render SWFFILE OUT_PREFIX [--frames LIST] [--scale S]\n", 0), 0u);
}

}  // namespace
}  // namespace vimbel::player
