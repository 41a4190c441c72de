#pragma once
// Renders frames of an SWF file with the independent player and reads the
// pictures back as RGBA pixels.

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vimbel::test {

using Rgb = std::array<int, 3>;

struct RenderedFrame {
  int width = 0;
  int height = 0;
  std::string rgba;

  // The colour of a pixel; {-1, -1, -1} outside the picture.
  Rgb at(int x, int y) const;
};

// Whether two colours differ by at most `tolerance` in every channel.
bool near(const Rgb& actual, const Rgb& expected, int tolerance = 6);

// The frames by number, rendered in one run into PNG files beside the SWF
// file; empty (with the tool's messages in `errors`) when rendering failed.
// When VIMBEL_KEEP_RENDERS names a folder, the PNG files are copied there for
// a person to look at.
std::map<int, RenderedFrame> renderFrames(const std::filesystem::path& swf, const std::vector<int>& frames,
                                          std::string& errors);

}  // namespace vimbel::test
