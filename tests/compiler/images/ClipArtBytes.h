#pragma once
// Builds the bytes of clip-art files for tests.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vimbel::test {

struct ClipArtBytes {
  std::string data;

  ClipArtBytes& raw(int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return *this;
  }
  ClipArtBytes& ints(int tag, std::initializer_list<int> values) {
    raw(tag);
    for (int value : values) raw(value);
    return *this;
  }
  // A text value: its length counts one byte more than it holds.
  ClipArtBytes& text(int tag, const std::string& value) {
    raw(tag).raw(static_cast<int>(value.size()) + 1);
    data += value;
    return *this;
  }
};

}  // namespace vimbel::test
