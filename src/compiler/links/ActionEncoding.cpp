/*
 * Converts planned actions into SWF action records one at a time, keeping their order, and builds
 * the scene-name lookup that action planning uses for kind-7 jumps.
 */
#include "compiler/links/ActionEncoding.h"

#include <algorithm>

namespace vimbel {

namespace {

// SWF frame fields are 16-bit, so frames outside the range are pinned: -3 becomes 0 and 70000
// becomes 65535.
std::uint16_t frameNumber(int frame) { return static_cast<std::uint16_t>(std::clamp(frame, 0, 0xFFFF)); }

}  // namespace

SwfAction toSwfAction(const PlannedAction& action) {
  using Code = PlannedAction::Code;
  switch (action.code) {
    case Code::NextFrame: return SwfActionNextFrame{};
    case Code::PreviousFrame: return SwfActionPreviousFrame{};
    case Code::Play: return SwfActionPlay{};
    case Code::Stop: return SwfActionStop{};
    case Code::StopSounds: return SwfActionStopSounds{};
    case Code::GotoFrame: return SwfActionGotoFrame{frameNumber(action.frame)};
    case Code::GetUrl: return SwfActionGetUrl{action.text, action.window};
    case Code::WaitForFrame:
      // The skip count is pinned to the 0..255 range of one byte.
      return SwfActionWaitForFrame{frameNumber(action.frame),
                                   static_cast<std::uint8_t>(std::clamp(action.skipCount, 0, 255))};
    case Code::SetTarget: return SwfActionSetTarget{action.text};
  }
  // A code that is not one of the enumerators yields a Stop.
  return SwfActionStop{};
}

std::vector<SwfAction> toSwfActions(const std::vector<PlannedAction>& actions) {
  std::vector<SwfAction> encoded;
  encoded.reserve(actions.size());
  for (const PlannedAction& action : actions) encoded.push_back(toSwfAction(action));
  return encoded;
}

SceneStarts sceneStartsOf(CompileContext& context) {
  // The lambda captures the context by reference, so the returned function must not outlive it. An
  // unknown name gives no value, and planActions then plans no jump.
  return [&context](const std::string& name) -> std::optional<int> {
    const SceneEntry* scene = context.index.sceneNamed(name);
    if (scene == nullptr) return std::nullopt;
    return scene->startFrame;
  };
}

}  // namespace vimbel
