/*
 * Renders chosen frames of an SWF with the external renderer into PNG files named after the movie,
 * then uses ImageMagick to read each picture's size and its raw 8-bit RGBA bytes. at() picks a
 * pixel out of those bytes. Any failure returns an empty map and puts the tool output in errors.
 */
#include "swf/SwfRenderCheck.h"

#include <sstream>

#include "support/ExternalTool.h"
#include "support/TestFiles.h"

namespace vimbel::test {

RenderedFrame::Pixel RenderedFrame::at(int x, int y) const {
  // Rows are stored one after another at 4 bytes per pixel: at(105, 140) in a 320-wide picture
  // starts at (140 * 320 + 105) * 4 = 179620.
  const auto* p = reinterpret_cast<const std::uint8_t*>(rgba.data()) + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2]};
}

std::map<int, RenderedFrame> renderFrames(const std::filesystem::path& swf, const std::vector<int>& frames,
                                          std::string& errors) {
  // For all.swf this gives all-frame, and frame 2 is read from all-frame-2.png.
  const auto prefix = swf.parent_path() / (swf.stem().string() + "-frame");
  const ToolResult render = swfRender(swf, prefix, frames);
  std::map<int, RenderedFrame> result;
  if (render.exitCode != 0) {
    errors = render.err;
    return result;
  }
  for (int frame : frames) {
    const std::string png = prefix.string() + "-" + std::to_string(frame) + ".png";
    const ToolResult size = runTool({"identify", "-format", "%w %h", png});
    const ToolResult pixels = runTool({"convert", png, "-depth", "8", "rgba:" + png + ".rgba"});
    if (size.exitCode != 0 || pixels.exitCode != 0) {
      errors = size.err + pixels.err;
      // A failure on any frame discards the frames already read.
      return {};
    }
    RenderedFrame picture;
    std::istringstream(size.out) >> picture.width >> picture.height;
    picture.rgba = readFileBytes(png + ".rgba");
    result[frame] = picture;
  }
  return result;
}

}  // namespace vimbel::test
