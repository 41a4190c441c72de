#pragma once
// DefineButtonSound: the sounds a button plays on four of its transitions.

#include <array>
#include <cstdint>

#include "swf/SwfSoundInfo.h"
#include "swf/SwfTag.h"

namespace vimbel {

class SwfButtonSound : public SwfTag {
 public:
  // Sound id and how it starts, per transition; id 0 means no sound.
  struct Entry {
    std::uint16_t soundId = 0;
    SwfSoundInfo info;
  };

  // Transitions in order: OverUpToIdle, IdleToOverUp, OverUpToOverDown,
  // OverDownToOverUp.
  SwfButtonSound(std::uint16_t buttonId, std::uint16_t sound0, const SwfSoundInfo& info0,
                 std::uint16_t sound1, const SwfSoundInfo& info1, std::uint16_t sound2,
                 const SwfSoundInfo& info2, std::uint16_t sound3, const SwfSoundInfo& info3)
      : buttonId_(buttonId),
        entries_{{{sound0, info0}, {sound1, info1}, {sound2, info2}, {sound3, info3}}} {}

  void write(SwfStream& out) const override;

 private:
  std::uint16_t buttonId_;
  std::array<Entry, 4> entries_;
};

}  // namespace vimbel
