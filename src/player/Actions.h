#pragma once
// The timeline actions a movie of this kind carries, in frames (DoAction) and in
// button conditions.

#include <cstdint>
#include <string>
#include <vector>

namespace vimbel::player {

enum class ActionKind {
  NextFrame,
  PreviousFrame,
  Play,
  Stop,
  StopSounds,
  GotoFrame,
  GetUrl,
  WaitForFrame,
  SetTarget,
  Other,  // any other action: kept so that WaitForFrame skips count right, never run
};

struct Action {
  ActionKind kind = ActionKind::Other;
  std::uint16_t frame = 0;     // GotoFrame, WaitForFrame: 0-based frame index
  std::uint8_t skipCount = 0;  // WaitForFrame: actions skipped when the frame is not loaded
  std::string url;             // GetUrl
  std::string target;          // GetUrl, SetTarget
};

using ActionList = std::vector<Action>;

}  // namespace vimbel::player
