/*
 * Encodes a button's pointer state machine and the lookups keyed by its transitions. buttonStep
 * takes the current tracking state and whether the pointer is over and pressed, and returns the
 * next state with the transition that led there. Callers can then use conditionBit to match
 * conditions, soundSlot to pick a sound, and visibleState to choose which records to draw.
 */
#include "player/ButtonTracking.h"

namespace vimbel::player {

std::optional<ButtonStep> buttonStep(ButtonTracking current, bool over, bool pressed, bool trackAsMenu) {
  using T = ButtonTracking;
  using X = ButtonTransition;
  switch (current) {
    case T::Idle:
      if (!over) return std::nullopt;
      if (!pressed) return ButtonStep{T::OverUp, X::IdleToOverUp};
      // Only menu-tracked buttons accept a press that arrives with the mouse button already down.
      if (trackAsMenu) return ButtonStep{T::OverDown, X::IdleToOverDown};
      return std::nullopt;  // pressed elsewhere and dragged in: not this button's press
    case T::OverUp:
      if (!over) return ButtonStep{T::Idle, X::OverUpToIdle};
      if (pressed) return ButtonStep{T::OverDown, X::OverUpToOverDown};
      return std::nullopt;
    case T::OverDown:
      // Release is tested before position, so releasing outside goes straight to Idle rather than
      // through OutDown.
      if (!pressed) return over ? ButtonStep{T::OverUp, X::OverDownToOverUp} : ButtonStep{T::Idle, X::OverDownToIdle};
      // On leaving while pressed, a menu-tracked button drops to Idle; an ordinary one holds the
      // press in OutDown so that returning resumes it.
      if (!over) return trackAsMenu ? ButtonStep{T::Idle, X::OverDownToIdle} : ButtonStep{T::OutDown, X::OverDownToOutDown};
      return std::nullopt;
    case T::OutDown:
      if (!pressed) return ButtonStep{T::Idle, X::OutDownToIdle};
      if (over) return ButtonStep{T::OverDown, X::OutDownToOverDown};
      return std::nullopt;
  }
  return std::nullopt;
}

std::uint16_t conditionBit(ButtonTransition transition) {
  switch (transition) {
    case ButtonTransition::OverDownToIdle: return 0x100;
    case ButtonTransition::IdleToOverDown: return 0x80;
    case ButtonTransition::OutDownToIdle: return 0x40;
    case ButtonTransition::OutDownToOverDown: return 0x20;
    case ButtonTransition::OverDownToOutDown: return 0x10;
    case ButtonTransition::OverDownToOverUp: return 0x08;
    case ButtonTransition::OverUpToOverDown: return 0x04;
    case ButtonTransition::OverUpToIdle: return 0x02;
    case ButtonTransition::IdleToOverUp: return 0x01;
  }
  return 0;
}

// Slots follow the order of ButtonSounds; the other transitions have no sound.
std::optional<std::size_t> soundSlot(ButtonTransition transition) {
  switch (transition) {
    case ButtonTransition::OverUpToIdle: return 0;
    case ButtonTransition::IdleToOverUp: return 1;
    case ButtonTransition::OverUpToOverDown: return 2;
    case ButtonTransition::OverDownToOverUp: return 3;
    default: return std::nullopt;
  }
}

ButtonRecord::State visibleState(ButtonTracking tracking) {
  switch (tracking) {
    case ButtonTracking::Idle: return ButtonRecord::Up;
    case ButtonTracking::OverDown: return ButtonRecord::Down;
    case ButtonTracking::OverUp:
    case ButtonTracking::OutDown: return ButtonRecord::Over;
  }
  return ButtonRecord::Up;
}

}  // namespace vimbel::player
