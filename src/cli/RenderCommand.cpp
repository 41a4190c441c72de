/*
 * Implements the render command: it parses the frame list and scale options, loads the movie into
 * a Player, and saves a PNG for each chosen frame. The frames are visited in ascending order, so
 * the player only ever runs forward. Between saves it ticks exactly as many times as the gap
 * between frame numbers.
 */
#include "cli/RenderCommand.h"

#include <algorithm>
#include <iostream>
#include <charconv>
#include <optional>

#include "cli/ExitStatus.h"
#include "cli/FrameList.h"
#include "player/Player.h"
#include "player/PngExport.h"

namespace vimbel::cli {
namespace {

using player::Player;

// The whole text must parse as a number, and the number must be above 0 and at most 64. For
// example, "2.5" gives 2.5, while "2x", "0" and "65" give nothing. The !(value > 0.0) test also
// turns away NaN.
std::optional<double> parseScale(const std::string& text) {
  double value = 0.0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || !(value > 0.0) || value > 64.0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

const CommandSpec renderCommand{
    "render",
    "SWFFILE OUT_PREFIX",
    "Plays the movie as the player window does and writes the picture shown after\n"
    "N frames to OUT_PREFIX-N.png for each N (default 1), at the scale S (default 1,\n"
    "the movie's own size). Prints the paths.\n"
    "\n"
    "  --frames LIST      frame numbers and ranges from 1, such as 1,5,9 or 10-20\n"
    "  --scale S          a number above 0 and at most 64\n",
    {{"--frames", 0, "LIST"}, {"--scale", 0, "S"}},
    runRenderCommand};

int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandArguments parsed = parseCommandArguments(renderCommand, args, out, err);
  if (parsed.finished) return *parsed.finished;
  // A std::set keeps the frames sorted and without duplicates, so "5,1,5" renders frame 1 and then
  // frame 5.
  std::set<int> frames{1};
  if (const auto text = parsed.option("--frames")) {
    const auto chosen = parseFrameList(*text);
    if (!chosen) {
      return usageError(renderCommand, "--frames wants frame numbers from 1 and ranges such as 10-20, separated by commas",
                        err);
    }
    frames = *chosen;
  }
  double scale = 1.0;
  if (const auto text = parsed.option("--scale")) {
    const auto chosen = parseScale(*text);
    if (!chosen) return usageError(renderCommand, "--scale wants a number above 0 and at most 64", err);
    scale = *chosen;
  }
  Player player;
  // The first operand is the movie file, and the second is the prefix for the output paths.
  if (!player.load(parsed.operands[0])) {
    err << messagePrefix << "Error: " << player.error() << "\n";
    return exitFailure;
  }
  // Frame N is what shows after the player ran N frames: the first is shown on
  // loading, each further one after a tick.
  int shown = 1;
  for (const int frame : frames) {
    // For frames {1, 5}, frame 1 is saved with no tick, then four ticks bring shown up to 5 before
    // the second save.
    for (; shown < frame; ++shown) player.tick();
    // A prefix "out/a" with frame 5 gives "out/a-5.png".
    const std::string path = parsed.operands[1] + "-" + std::to_string(frame) + ".png";
    std::string error;
    // The first failed save stops the command, but files already written stay on disk and their
    // paths have already been printed.
    if (!player::saveFramePng(player, scale, path, player::fastPngLevel, error)) {
      err << messagePrefix << "Error: " << error << "\n";
      return exitFailure;
    }
    out << path << "\n";
  }
  return exitSuccess;
}

// Passes standard output and standard error to the stream overload above.
int runRenderCommand(const std::vector<std::string>& args) { return runRenderCommand(args, std::cout, std::cerr); }

}  // namespace vimbel::cli
