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

const char* const usage =
    "usage: vimbel-cli render SWFFILE OUT_PREFIX [--frames N,M,...] [--scale S]\n"
    "\n"
    "Plays the movie as the player window does and writes the picture shown after\n"
    "N frames to OUT_PREFIX-N.png for each N (default 1), at the scale S (default 1,\n"
    "the movie's own size). Prints the paths.\n";

struct RenderOptions {
  bool help = false;
  std::string swfPath;
  std::string outPrefix;
  std::set<int> frames{1};
  double scale = 1.0;
};

std::optional<double> parseScale(const std::string& text) {
  double value = 0.0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || !(value > 0.0) || value > 64.0) {
    return std::nullopt;
  }
  return value;
}

std::optional<RenderOptions> parseOptions(const std::vector<std::string>& args, std::ostream& err) {
  RenderOptions options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const bool hasValue = i + 1 < args.size();
    if (word == "--help" || word == "-h") {
      options.help = true;
      return options;
    }
    if (word == "--frames" && hasValue) {
      const auto frames = parseFrameList(args[++i]);
      if (!frames) {
        err << "vimbel-cli render: --frames wants frame numbers from 1, separated by commas\n";
        return std::nullopt;
      }
      options.frames = *frames;
    } else if (word == "--scale" && hasValue) {
      const auto scale = parseScale(args[++i]);
      if (!scale) {
        err << "vimbel-cli render: --scale wants a number above 0 and at most 64\n";
        return std::nullopt;
      }
      options.scale = *scale;
    } else if (word.starts_with("--")) {
      err << "vimbel-cli render: unknown or incomplete option '" << word << "'\n";
      return std::nullopt;
    } else {
      positional.push_back(word);
    }
  }
  if (positional.size() != 2) {
    err << usage;
    return std::nullopt;
  }
  options.swfPath = positional[0];
  options.outPrefix = positional[1];
  return options;
}

}  // namespace

int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = parseOptions(args, err);
  if (!options) return exitUsage;
  if (options->help) {
    out << usage;
    return exitSuccess;
  }
  Player player;
  if (!player.load(options->swfPath)) {
    err << "vimbel-cli render: " << player.error() << "\n";
    return exitFailure;
  }
  // Frame N is what shows after the player ran N frames: the first is shown on
  // loading, each further one after a tick.
  int shown = 1;
  for (const int frame : options->frames) {
    for (; shown < frame; ++shown) player.tick();
    const std::string path = options->outPrefix + "-" + std::to_string(frame) + ".png";
    std::string error;
    if (!player::saveFramePng(player, options->scale, path, player::fastPngLevel, error)) {
      err << "vimbel-cli render: " << error << "\n";
      return exitFailure;
    }
    out << path << "\n";
  }
  return exitSuccess;
}

int runRenderCommand(const std::vector<std::string>& args) { return runRenderCommand(args, std::cout, std::cerr); }

}  // namespace vimbel::cli
