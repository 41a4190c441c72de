#pragma once
// Planned actions as SWF action records, and what planning reads from the compile.

#include <vector>

#include "compiler/CompileContext.h"
#include "compiler/links/ActionPlan.h"
#include "swf/SwfActions.h"

namespace vimbel {

SwfAction toSwfAction(const PlannedAction& action);
std::vector<SwfAction> toSwfActions(const std::vector<PlannedAction>& actions);

// The start frames of the compile's scenes, by name (the last match wins).
SceneStarts sceneStartsOf(CompileContext& context);

}  // namespace vimbel
