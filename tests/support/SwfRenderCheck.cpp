/*
 * Renders the asked frames in one swf-render run into PNG files beside the SWF file. For each
 * frame it asks identify for the size and has convert dump raw 8-bit RGBA, then reads that dump
 * back into a RenderedFrame. Any failing step gives an empty map and puts the messages in errors.
 */
#include "support/SwfRenderCheck.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "support/ExternalTool.h"
#include "support/TestFiles.h"

namespace vimbel::test {

namespace {

void keepForAPerson(const std::filesystem::path& png) {
  const char* keep = std::getenv("VIMBEL_KEEP_RENDERS");
  if (keep == nullptr) return;
  // A failed copy is ignored, so keeping renders never fails a test.
  std::error_code ignored;
  std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                             std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace

Rgb RenderedFrame::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
  // Four bytes per pixel, row by row: pixel (1, 0) of a 40-wide frame starts at byte 4.
  const auto* p = reinterpret_cast<const std::uint8_t*>(rgba.data()) + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2]};
}

bool near(const Rgb& actual, const Rgb& expected, int tolerance) {
  for (std::size_t c = 0; c < 3; ++c) {
    // With the default tolerance of 6, {100, 0, 0} is near {106, 0, 0} but not near {107, 0, 0}.
    if (std::abs(actual[c] - expected[c]) > tolerance) return false;
  }
  return true;
}

std::map<int, RenderedFrame> renderFrames(const std::filesystem::path& swf, const std::vector<int>& frames,
                                          std::string& errors) {
  // For out/movie.swf, the prefix is out/movie-frame, and frame 3 is written as
  // out/movie-frame-3.png.
  const auto prefix = swf.parent_path() / (swf.stem().string() + "-frame");
  const ToolResult render = swfRender(swf, prefix, frames);
  std::map<int, RenderedFrame> result;
  if (render.exitCode != 0) {
    errors = render.err;
    return result;
  }
  for (int frame : frames) {
    const std::string png = prefix.string() + "-" + std::to_string(frame) + ".png";
    keepForAPerson(png);
    const ToolResult size = runTool({"identify", "-format", "%w %h", png});
    const ToolResult pixels = runTool({"convert", png, "-depth", "8", "rgba:" + png + ".rgba"});
    if (size.exitCode != 0 || pixels.exitCode != 0) {
      errors = size.err + pixels.err;
      // One unreadable frame also discards the frames already read.
      return {};
    }
    RenderedFrame picture;
    std::istringstream(size.out) >> picture.width >> picture.height;
    picture.rgba = readFileBytes(png + ".rgba");
    // A dump whose size does not match the reported width and height counts as a failure.
    if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
      errors = png + " could not be read back";
      return {};
    }
    result[frame] = picture;
  }
  return result;
}

}  // namespace vimbel::test
