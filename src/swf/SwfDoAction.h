#pragma once
// Frame actions (DoAction): run when the frame that holds them is shown.

#include <vector>

#include "swf/SwfActions.h"
#include "swf/SwfTag.h"

namespace vimbel {

class SwfDoAction : public SwfTag {
 public:
  void addAction(SwfAction action) { actions_.push_back(std::move(action)); }
  const std::vector<SwfAction>& actions() const { return actions_; }
  void write(SwfStream& out) const override;

 private:
  std::vector<SwfAction> actions_;
};

}  // namespace vimbel
