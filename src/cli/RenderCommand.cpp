#include "cli/RenderCommand.h"

#include <algorithm>
#include <iostream>
#include <charconv>
#include <optional>
#include <set>

#include "cli/ExitStatus.h"
#include "player/Player.h"
#include "player/PngExport.h"

namespace vimbel::cli {
namespace {

using player::Player;

// Frames beyond this would only keep a script waiting.
constexpr int maxFrameNumber = 1000000;

std::optional<int> parseFrameNumber(const std::string& text) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || value < 1 || value > maxFrameNumber) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::set<int>> parseFrameList(const std::string& text) {
  std::set<int> frames;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const auto frame = parseFrameNumber(text.substr(start, comma - start));
    if (!frame) return std::nullopt;
    frames.insert(*frame);
    start = comma + 1;
  }
  return frames;
}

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
    "  --frames N,M,...   frame numbers from 1, separated by commas\n"
    "  --scale S          a number above 0 and at most 64\n",
    {{"--frames", 0, "N,M,..."}, {"--scale", 0, "S"}},
    runRenderCommand};

int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandArguments parsed = parseCommandArguments(renderCommand, args, out, err);
  if (parsed.finished) return *parsed.finished;
  std::set<int> frames{1};
  if (const auto text = parsed.option("--frames")) {
    const auto chosen = parseFrameList(*text);
    if (!chosen) return usageError(renderCommand, "--frames wants frame numbers from 1, separated by commas", err);
    frames = *chosen;
  }
  double scale = 1.0;
  if (const auto text = parsed.option("--scale")) {
    const auto chosen = parseScale(*text);
    if (!chosen) return usageError(renderCommand, "--scale wants a number above 0 and at most 64", err);
    scale = *chosen;
  }
  Player player;
  if (!player.load(parsed.operands[0])) {
    err << messagePrefix << "Error: " << player.error() << "\n";
    return exitFailure;
  }
  // Frame N is what shows after the player ran N frames: the first is shown on
  // loading, each further one after a tick.
  int shown = 1;
  for (const int frame : frames) {
    for (; shown < frame; ++shown) player.tick();
    const std::string path = parsed.operands[1] + "-" + std::to_string(frame) + ".png";
    std::string error;
    if (!player::saveFramePng(player, scale, path, error)) {
      err << messagePrefix << "Error: " << error << "\n";
      return exitFailure;
    }
    out << path << "\n";
  }
  return exitSuccess;
}

int runRenderCommand(const std::vector<std::string>& args) { return runRenderCommand(args, std::cout, std::cerr); }

}  // namespace vimbel::cli
