#pragma once
// The SWF actions of an action kind, as plain values; the writers of frame
// actions and button conditions turn them into action records.
//
// Frame arithmetic: R is the frame rate, frames are numbered from 0 as
// GotoFrame counts them, and every product is truncated.
//  - kind 5: GotoFrame(R x seconds), then Play when andPlay is 1;
//  - kind 7 (go to a scene): the target names the scene; GotoFrame(the scene's
//    start frame + R x seconds), that is `seconds` into the scene after its
//    transition, then Play when andPlay is 1; nothing when no scene has that name;
//  - kind 11: WaitForFrame(R x seconds, skip 2), GotoFrame(R x seconds2),
//    Play: once frame R x seconds has loaded, jump to R x seconds2 and play;
//  - kinds 12 and 13: R x seconds PreviousFrame (12) or NextFrame (13)
//    steps, at least 1 and at most 255, then Play when andPlay is 1.
// A target (other than kind 7's scene) wraps the actions in SetTarget(target)
// ... SetTarget("").

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vimbel {

struct PlannedAction {
  enum class Code { NextFrame, PreviousFrame, Play, Stop, StopSounds, GotoFrame, GetUrl,
                    WaitForFrame, SetTarget };
  Code code = Code::Play;
  int frame = 0;      // GotoFrame, WaitForFrame
  int skipCount = 0;  // WaitForFrame
  std::string text;   // GetURL's URL, SetTarget's target
  std::string window;  // GetURL's target window

  bool operator==(const PlannedAction&) const = default;
};

struct ActionValues {
  int kind = 0;
  std::string target;
  std::string url;
  std::string window;
  float seconds = 0.0f;
  float seconds2 = 0.0f;
  bool andPlay = true;
};

// The start frame of the scene a kind-7 action names, if there is one.
using SceneStarts = std::function<std::optional<int>(const std::string& sceneName)>;

std::vector<PlannedAction> planActions(const ActionValues& values, int frameRate,
                                       const SceneStarts& scenes);

}  // namespace vimbel
