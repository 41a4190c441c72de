/*
 * Turns an action kind and its values into a list of planned actions. kindActions chooses the
 * actions for the kind, converting times to frames at the frame rate. planActions then wraps the
 * result in a SetTarget pair when there is a target. An unknown kind gives an empty list, and that
 * list stays unwrapped.
 */
#include "compiler/links/ActionPlan.h"

#include <algorithm>

#include "compiler/Truncate.h"

namespace vimbel {

namespace {

using Code = PlannedAction::Code;

constexpr int maxSteps = 255;

// The fields are, in order, code, frame, skip count, text and window.
PlannedAction simple(Code code) { return {code, 0, 0, {}, {}}; }
// A negative frame is raised to 0, so a negative time jumps to the first frame.
PlannedAction gotoFrame(int frame) { return {Code::GotoFrame, std::max(frame, 0), 0, {}, {}}; }

void playIf(std::vector<PlannedAction>& actions, bool andPlay) {
  if (andPlay) actions.push_back(simple(Code::Play));
}

// Appends count copies, clamped to 1..maxSteps: a count of 0 gives one step, and 300 gives 255.
void steps(std::vector<PlannedAction>& actions, Code code, int count) {
  actions.insert(actions.end(), static_cast<std::size_t>(std::clamp(count, 1, maxSteps)),
                 simple(code));
}

std::vector<PlannedAction> kindActions(const ActionValues& values, int rate,
                                       const SceneStarts& scenes) {
  // The target only changes kinds 3 and 4. With a target they go to frame 1 or 2 of that clip.
  // Without one, kind 3 does nothing and kind 4 stops all sounds.
  const bool targeted = !values.target.empty();
  const int frames = secondsToFrames(rate, values.seconds);
  std::vector<PlannedAction> actions;
  switch (values.kind) {
    case 1: actions.push_back(simple(Code::Play)); break;
    case 2: actions.push_back(simple(Code::Stop)); break;
    case 3:
      if (targeted) actions.push_back(gotoFrame(1));
      break;
    case 4: actions.push_back(targeted ? gotoFrame(2) : simple(Code::StopSounds)); break;
    case 5:
      actions.push_back(gotoFrame(frames));
      playIf(actions, values.andPlay);
      break;
    case 6:
    case 8: actions.push_back({Code::GetUrl, 0, 0, values.url, values.window}); break;
    case 7:
      // A missing lookup function, or a name that matches no scene, leaves the list empty.
      if (const std::optional<int> start = scenes ? scenes(values.target) : std::nullopt) {
        actions.push_back(gotoFrame(*start + frames));
        playIf(actions, values.andPlay);
      }
      break;
    case 9: actions.push_back(simple(Code::NextFrame)); break;
    case 10: actions.push_back(simple(Code::PreviousFrame)); break;
    case 11:
      // A skip count of 2 covers exactly the GotoFrame and Play pushed next, so both are skipped
      // while the awaited frame has not loaded.
      actions.push_back({Code::WaitForFrame, std::max(frames, 0), 2, {}, {}});
      actions.push_back(gotoFrame(secondsToFrames(rate, values.seconds2)));
      actions.push_back(simple(Code::Play));
      break;
    case 12:
      steps(actions, Code::PreviousFrame, frames);
      playIf(actions, values.andPlay);
      break;
    case 13:
      steps(actions, Code::NextFrame, frames);
      playIf(actions, values.andPlay);
      break;
    default: break;
  }
  return actions;
}

}  // namespace

std::vector<PlannedAction> planActions(const ActionValues& values, int frameRate,
                                       const SceneStarts& scenes) {
  std::vector<PlannedAction> actions = kindActions(values, frameRate, scenes);
  // Kind 7's target is the scene it jumps to, not a movie clip.
  if (values.target.empty() || values.kind == 7 || actions.empty()) return actions;
  actions.insert(actions.begin(), {Code::SetTarget, 0, 0, values.target, {}});
  // The SetTarget with empty text closes the wrap that the inserted SetTarget(target) opened.
  actions.push_back({Code::SetTarget, 0, 0, {}, {}});
  return actions;
}

}  // namespace vimbel
