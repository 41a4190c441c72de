#include "swf/SwfDoAction.h"

namespace vimbel {

namespace {
constexpr int kDoAction = 12;
}  // namespace

void SwfDoAction::write(SwfStream& out) const {
  writeRecord(out, kDoAction, [this](SwfStream& body) {
    for (const SwfAction& action : actions_) writeAction(body, action);
    body.writeU8(0);
  });
}

}  // namespace vimbel
