#pragma once
// How a button follows the pointer: its tracking state, the transitions that
// pointer events cause, and the condition bit and sound slot of each.

#include <cstdint>
#include <optional>

#include "player/Characters.h"

namespace vimbel::player {

enum class ButtonTracking { Idle, OverUp, OverDown, OutDown };

enum class ButtonTransition {
  IdleToOverUp,
  OverUpToIdle,
  OverUpToOverDown,
  OverDownToOverUp,
  OverDownToOutDown,
  OutDownToOverDown,
  OutDownToIdle,
  IdleToOverDown,
  OverDownToIdle,
};

struct ButtonStep {
  ButtonTracking next;
  ButtonTransition transition;
};

// The step a button takes when the pointer is (or is not) over it with the
// mouse button pressed (or not); nothing when it stays as it is.
std::optional<ButtonStep> buttonStep(ButtonTracking current, bool over, bool pressed, bool trackAsMenu);

// The bit of the transition in a button condition's flags.
std::uint16_t conditionBit(ButtonTransition transition);

// The slot of the transition in a button's sounds, when it has one.
std::optional<std::size_t> soundSlot(ButtonTransition transition);

// The record state drawn in a tracking state.
ButtonRecord::State visibleState(ButtonTracking tracking);

}  // namespace vimbel::player
