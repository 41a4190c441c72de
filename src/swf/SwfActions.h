#pragma once
// The SWF 3 actions this program produces, as plain values, and their encoder.

#include <cstdint>
#include <string>
#include <variant>

#include "swf/SwfStream.h"

namespace vimbel {

struct SwfActionNextFrame {};
struct SwfActionPreviousFrame {};
struct SwfActionPlay {};
struct SwfActionStop {};
struct SwfActionStopSounds {};
struct SwfActionGotoFrame {
  std::uint16_t frame = 0;  // 0-based
};
struct SwfActionGetUrl {
  std::string url;
  std::string target;
};
struct SwfActionWaitForFrame {
  std::uint16_t frame = 0;
  std::uint8_t skipCount = 0;
};
struct SwfActionSetTarget {
  std::string target;
};

using SwfAction = std::variant<SwfActionNextFrame, SwfActionPreviousFrame, SwfActionPlay,
                               SwfActionStop, SwfActionStopSounds, SwfActionGotoFrame,
                               SwfActionGetUrl, SwfActionWaitForFrame, SwfActionSetTarget>;

// The action code, then for codes from 0x80 on a UI16 length and the fields.
void writeAction(SwfStream& out, const SwfAction& action);

}  // namespace vimbel
