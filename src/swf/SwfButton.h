#pragma once
// A button character (DefineButton2): the characters shown in its states and
// the actions run on its state transitions.

#include <cstdint>
#include <vector>

#include "swf/SwfActions.h"
#include "swf/SwfRecords.h"
#include "swf/SwfTag.h"

namespace vimbel {

// One character shown in some of the button's states.
struct SwfButtonRecord {
  bool hitTest = false;
  bool down = false;
  bool over = false;
  bool up = false;
  std::uint16_t characterId = 0;
  std::uint16_t layer = 0;  // depth inside the button
  SwfMatrix matrix;
  SwfColorTransform colorTransform;
};

// Actions run on any of a set of state transitions.
struct SwfButtonCondition {
  std::uint16_t conditions = 0;
  std::vector<SwfAction> actions;

  // Adds one transition by its code: 1 OverDownToIdle, 2 IdleToOverDown,
  // 3 OutDownToIdle, 4 OutDownToOverDown, 5 OverDownToOutDown,
  // 6 OverDownToOverUp (released inside), 7 OverUpToOverDown,
  // 8 OverUpToIdle, 9 IdleToOverUp. Other codes change nothing.
  void setCondition(int code);
  void addAction(SwfAction action) { actions.push_back(std::move(action)); }
};

class SwfButton : public SwfCharacter {
 public:
  explicit SwfButton(std::uint16_t id, bool trackAsMenu = false)
      : SwfCharacter(id), trackAsMenu_(trackAsMenu) {}

  void addButtonRecord(const SwfButtonRecord& record) { records_.push_back(record); }
  void addCondition(SwfButtonCondition condition) { conditions_.push_back(std::move(condition)); }

  const std::vector<SwfButtonRecord>& records() const { return records_; }
  const std::vector<SwfButtonCondition>& conditions() const { return conditions_; }
  void write(SwfStream& out) const override;

 private:
  bool trackAsMenu_;
  std::vector<SwfButtonRecord> records_;
  std::vector<SwfButtonCondition> conditions_;
};

}  // namespace vimbel
