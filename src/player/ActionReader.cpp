/*
 * Turns a byte stream of action records into an ActionList. Codes below 0x80 are single bytes
 * mapped by simpleKind. Codes from 0x80 carry a 16-bit length and a payload that readLongAction
 * parses from its own reader. readActions stops at the end byte 0 and gives nothing if the data
 * runs out first.
 */
#include "player/ActionReader.h"

namespace vimbel::player {
namespace {

// Unrecognised single-byte codes still produce an Other entry, so the list has one entry per
// record.
ActionKind simpleKind(int code) {
  switch (code) {
    case 0x04: return ActionKind::NextFrame;
    case 0x05: return ActionKind::PreviousFrame;
    case 0x06: return ActionKind::Play;
    case 0x07: return ActionKind::Stop;
    case 0x09: return ActionKind::StopSounds;
    default: return ActionKind::Other;
  }
}

// The payload of an action with a length field (codes 0x80 and above).
Action readLongAction(int code, SwfBitReader& payload) {
  Action action;
  switch (code) {
    case 0x81:
      action.kind = ActionKind::GotoFrame;
      action.frame = payload.u16();
      break;
    case 0x83:
      action.kind = ActionKind::GetUrl;
      action.url = payload.string();
      action.target = payload.string();
      break;
    case 0x8A:
      action.kind = ActionKind::WaitForFrame;
      action.frame = payload.u16();
      action.skipCount = payload.u8();
      break;
    case 0x8B:
      action.kind = ActionKind::SetTarget;
      action.target = payload.string();
      break;
    default:
      return action;
  }
  if (!payload.ok()) action.kind = ActionKind::Other;  // too short to mean anything
  return action;
}

}  // namespace

std::optional<ActionList> readActions(SwfBitReader& in) {
  ActionList actions;
  while (in.ok()) {
    const int code = in.u8();
    if (!in.ok()) break;
    if (code == 0) return actions;
    if (code < 0x80) {
      Action action;
      action.kind = simpleKind(code);
      actions.push_back(action);
      continue;
    }
    // The payload is cut out whole before it is parsed, so a long action's fields never read into
    // the next record; surplus payload bytes of a known code are simply left unread.
    const std::uint16_t length = in.u16();
    const auto payloadBytes = in.bytes(length);
    if (!in.ok()) break;
    SwfBitReader payload(payloadBytes);
    actions.push_back(readLongAction(code, payload));
  }
  return std::nullopt;
}

}  // namespace vimbel::player
