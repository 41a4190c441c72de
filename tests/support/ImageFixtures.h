#pragma once
// The picture and clip-art files the image tests read: a 40 x 20 picture,
// red on its left half and blue on its right (its two bottom rows a ramp of
// 40 colours, so the GIF has a 64-entry colour table), and a diamond of clip art.

#include <string>

namespace vimbel::test {

inline std::string imageFixture(const std::string& name) {
  return std::string(VIMBEL_SOURCE_DIR) + "/tests/compiler/images/data/" + name;
}

inline std::string clipArtFixture() {
  return std::string(VIMBEL_SOURCE_DIR) + "/tests/fuzz-corpus/clipart_fuzzer/diamond.zua";
}

}  // namespace vimbel::test
