/*
 * Encodes DoAction: the frame's actions in order, always ended by a zero byte, even when the list
 * is empty.
 */
#include "swf/SwfDoAction.h"

namespace vimbel {

namespace {
constexpr int doAction = 12;
}  // namespace

void SwfDoAction::write(SwfStream& out) const {
  writeRecord(out, doAction, [this](SwfStream& body) {
    for (const SwfAction& action : actions_) writeAction(body, action);
    body.writeU8(0);
  });
}

}  // namespace vimbel
