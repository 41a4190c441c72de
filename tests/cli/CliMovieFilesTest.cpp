// Movie files through vimbel-cli: damaged files are refused before anything is
// written, and the editor kind comes from what a file holds.

#include <gtest/gtest.h>

#include "CliFixture.h"
#include "files/EditorMovieFile.h"
#include "files/MovieFile.h"
#include "files/MovieFileDamage.h"
#include "files/TaggedInput.h"
#include "model/Model.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;
using test::CliTest;

// Where the middle value of a movie file begins.
std::size_t middleValueOffset(const std::string& bytes) {
  // Each value's offset is collected as TaggedInput steps through the bytes, and the one at half
  // the count is picked: with 9 values it is offsets[4]. at() throws if there are none.
  std::vector<std::size_t> offsets;
  TaggedInput input(bytes);
  while (input.next()) offsets.push_back(input.valueOffset());
  return offsets.at(offsets.size() / 2);
}

std::string withWord(std::string bytes, std::size_t at, std::uint32_t word) {
  // The word is written little-endian over the four bytes starting at at: 0x63 at 4 sets byte 4 to
  // 0x63 and bytes 5 to 7 to zero. bytes is taken by value, so the caller's string stays whole.
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(word >> (8 * i));
  return bytes;
}

TEST_F(CliTest, DamagedMovieFilesAreRefusedAndNothingIsWritten) {
  const std::string whole = test::readFileBytes(dir / "hello.tv3");
  // The cases cut the file inside its first word, just past its middle and one byte before its
  // end. Others overwrite the word at 4, the word four bytes into the middle value, or the word at
  // 8 with a huge length. The last is a PNG signature.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut-in-first-word.tv3", whole.substr(0, 7)},
      {"cut-in-half.tv3", whole.substr(0, whole.size() / 2 + 1)},
      {"cut-at-the-end.tv3", whole.substr(0, whole.size() - 1)},
      {"flipped-type.tv3", withWord(whole, 4, 0x63)},
      {"flipped-later.tv3", withWord(whole, middleValueOffset(whole) + 4, 0xffffff00)},
      {"huge-text.tv3", withWord(whole, 8, 0x7fffffff)},
      {"picture.tv3", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
  };
  for (const auto& c : cases) {
    test::writeFileBytes(dir / c.name, c.bytes);
    // The library must find the damage first, so the expected error line can be built with
    // movieFileDamageText from that same finding.
    const auto damage = findMovieFileDamage(c.bytes);
    ASSERT_TRUE(damage) << c.name;
    // Publish and preview must refuse the file the same way: status 1, that one error line and
    // nothing on standard output.
    for (const char* command : {"publish", "preview"}) {
      const test::ToolResult result = cli({command, c.name});
      EXPECT_EQ(result.exitCode, 1) << c.name;
      EXPECT_EQ(result.err, "vimbel-cli: Error: " + movieFileDamageText(c.name, *damage) + "\n");
      EXPECT_EQ(result.out, "");
    }
  }
  // Neither command leaves a file in out, and the install folder is never made, so the movie is
  // checked before anything is written.
  EXPECT_TRUE(holdsNothing(out));
  EXPECT_FALSE(fs::exists(home)) << "nothing is written, the install folder included";
  // The untouched bytes show no damage, so each case's damage comes from its own edit.
  EXPECT_EQ(findMovieFileDamage(whole), std::nullopt);
}

// The movie name, not the .tvr extension, decides the kind. A Banner movie autosave is previewed
// as 25 frames, and reloading the autosave it rewrites still gives the Banner movie and its scene.
TEST_F(CliTest, AnAutosaveIsPreviewedAsWhatItHolds) {
  fs::create_directories(home);
  test::writeEditorMovie((home / "preview.tvr").string(), "Banner Vimbel Movie");
  const test::ToolResult result = cli({"preview", (home / "preview.tvr").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const test::ToolResult parsed = test::swfParse(home / "Preview2.swf");
  EXPECT_NE(parsed.out.find("\"frameCount\":25}"), std::string::npos) << parsed.out.substr(0, 300);
  Model autosaved;
  RandomSource random(1);
  const MovieRecord* movie = loadMovieFile((home / "preview.tvr").string(), autosaved, random);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->name, "Banner Vimbel Movie");
  EXPECT_NE(autosaved.findScene("Text Vimbel Scene 1"), nullptr);

  // A damaged autosave is refused, so it is never overwritten with the part that could be read.
  const std::string whole = test::readFileBytes(home / "preview.tvr");
  // Five bytes are cut from the end, and the failed preview must leave exactly these bytes in
  // place.
  test::writeFileBytes(home / "preview.tvr", whole.substr(0, whole.size() - 5));
  EXPECT_EQ(cli({"preview", (home / "preview.tvr").string()}).exitCode, 1);
  EXPECT_EQ(test::readFileBytes(home / "preview.tvr"), whole.substr(0, whole.size() - 5));
}

// The .tv2 file holds an Animation movie, so a notice says so and the movie is published as
// Animation.
TEST_F(CliTest, AMovieFileOfAnotherEditorIsPublishedAsWhatItHolds) {
  test::writeEditorMovie((dir / "moved.tv2").string(), "Animation Vimbel Movie");
  const test::ToolResult result = cli({"publish", "moved.tv2", "--out", out.string(), "--kind", "swf"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err,
            "vimbel-cli: Notice: The movie file moved.tv2 holds an Animation movie: it is opened as one.\n"
            "vimbel-cli: Notice: Publish Completed\n");
  // The Animation editor ends each scene a frame earlier than the others.
  EXPECT_NE(test::swfParse(out / "moved.swf").out.find("\"frameCount\":24}"), std::string::npos);
}

// A movie name that matches none of the three editors is refused before any file is written.
TEST_F(CliTest, AnAutosaveOfNoEditorIsRefused) {
  test::writeEditorMovie((dir / "odd.tvr").string(), "Somebody's Movie");
  const test::ToolResult result = cli({"publish", "odd.tvr", "--out", out.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "vimbel-cli: Error: The movie file odd.tvr holds no Animation, Banner or Text movie, so no editor opens "
            "it.\n");
  EXPECT_TRUE(holdsNothing(out));
}

}  // namespace
}  // namespace vimbel
