#pragma once
// The ids of one movie's characters: 1, 2, 3 ... in the order they are taken.
// SWF numbers characters in 16 bits. A movie that takes more than 65535 ids
// is overfull rather than wrapping onto ids already in use: every id past the
// last one is 0, which names no character, and the movie refuses to be written.

#include <cstdint>

namespace vimbel {

class SwfCharacterIds {
 public:
  static constexpr std::uint32_t maxCount = 65535;

  std::uint16_t take() {
    if (taken_ <= maxCount) ++taken_;
    return overfull() ? 0 : static_cast<std::uint16_t>(taken_);
  }
  bool overfull() const { return taken_ > maxCount; }

 private:
  std::uint32_t taken_ = 0;  // stops one past maxCount
};

}  // namespace vimbel
