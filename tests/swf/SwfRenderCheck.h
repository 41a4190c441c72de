#pragma once
// Renders frames of an SWF file with the independent player and reads the
// pictures back as RGBA pixels.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vimbel::test {

struct RenderedFrame {
  int width = 0;
  int height = 0;
  std::string rgba;

  struct Pixel {
    int red, green, blue;
  };
  Pixel at(int x, int y) const;
};

// The frames by number; empty (with the tool's messages in `errors`) when
// rendering failed.
std::map<int, RenderedFrame> renderFrames(const std::filesystem::path& swf, const std::vector<int>& frames,
                                          std::string& errors);

}  // namespace vimbel::test
