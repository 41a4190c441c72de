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
  SwfColourTransform colourTransform;
};

// The state transitions of a button, as bits of its condition field.
enum class SwfButtonTransition : std::uint16_t {
  IdleToOverUp = 0x01,
  OverUpToIdle = 0x02,
  OverUpToOverDown = 0x04,   // pressed
  OverDownToOverUp = 0x08,   // released inside
  OverDownToOutDown = 0x10,
  OutDownToOverDown = 0x20,
  OutDownToIdle = 0x40,
  IdleToOverDown = 0x80,
  OverDownToIdle = 0x100,
};

// Actions run on any of a set of state transitions.
class SwfButtonCondition {
 public:
  void addTransition(SwfButtonTransition transition) {
    transitions_ |= static_cast<std::uint16_t>(transition);
  }
  void addAction(SwfAction action) { actions_.push_back(std::move(action)); }

  // The transitions as the condition field holds them.
  std::uint16_t transitionBits() const { return transitions_; }
  const std::vector<SwfAction>& actions() const { return actions_; }

 private:
  std::uint16_t transitions_ = 0;
  std::vector<SwfAction> actions_;
};

class SwfButton : public SwfCharacter {
 public:
  explicit SwfButton(std::uint16_t id, bool trackAsMenu = false)
      : SwfCharacter(id), trackAsMenu_(trackAsMenu) {}

  void addButtonRecord(const SwfButtonRecord& record) { records_.push_back(record); }
  void addCondition(SwfButtonCondition condition) { conditions_.push_back(std::move(condition)); }

  const std::vector<SwfButtonRecord>& records() const { return records_; }
  void write(SwfStream& out) const override;

 private:
  bool trackAsMenu_;
  std::vector<SwfButtonRecord> records_;
  std::vector<SwfButtonCondition> conditions_;
};

}  // namespace vimbel
