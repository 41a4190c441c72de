/*
 * Emits the frame actions of a scene. For each action that takes part, a DoAction tag is added on
 * the frame its delay reaches, counted from the scene's start. A kind-11 wait also gets an extra
 * GotoFrame-and-Play tag on the frame just before the one it waits for. Actions are planned again
 * on every call.
 */
#include "compiler/links/EmitActions.h"

#include <algorithm>

#include "compiler/Truncate.h"
#include "compiler/links/ActionEncoding.h"
#include "swf/SwfDoAction.h"

namespace vimbel {

namespace {

// andPlay counts as true only when it is exactly 1.
ActionValues valuesOf(const ActionRecord& action) {
  return {action.actionKind, action.target,  action.url,          action.targetWindow,
          action.seconds,    action.seconds2, action.andPlay == 1};
}

void addDoAction(CompileContext& context, const std::vector<PlannedAction>& actions) {
  auto tag = std::make_unique<SwfDoAction>();
  for (SwfAction& action : toSwfActions(actions)) tag->addAction(std::move(action));
  context.addTag(std::move(tag));
}

}  // namespace

void emitActions(CompileContext& context, const SceneEntry& scene, int frame) {
  const int rate = context.frameRate();
  for (const ActionRecord* action : scene.actions) {
    if (!context.takesPart(action->active())) continue;
    // A negative delay counts as 0. For example, at 12 fps a 1.5 s delay fires on frame
    // startFrame+18.
    if (frame - scene.startFrame == std::max(0, secondsToFrames(rate, action->delay))) {
      addDoAction(context, planActions(valuesOf(*action), rate, sceneStartsOf(context)));
    }
    // A wait whose frame is the next one goes on at once.
    if (action->actionKind == 11 && secondsToFrames(rate, action->seconds) == frame + 1) {
      // For example, at 10 fps with seconds 2.0 the wait is for frame 20, so on frame 19 this tag
      // jumps to frame 10×seconds2 and plays. Here the wait frame is compared with `frame` itself,
      // not with its offset from the scene's start.
      addDoAction(context, {{PlannedAction::Code::GotoFrame,
                             std::max(secondsToFrames(rate, action->seconds2), 0), 0, {}, {}},
                            {PlannedAction::Code::Play, 0, 0, {}, {}}});
    }
  }
}

}  // namespace vimbel
