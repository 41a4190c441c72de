/*
 * Parses DefineButton2 bodies and DefineButtonSound data. readButton2 reads the flags byte and the
 * action offset, then the state records up to a zero flags byte, and sorts them by layer. Only
 * when the offset is nonzero does it read the condition list, each condition holding flags and an
 * action list from readActions.
 */
#include "player/ButtonReader.h"

#include <algorithm>

#include "player/ActionReader.h"
#include "player/SwfRecords.h"

namespace vimbel::player {
namespace {

bool readRecords(SwfBitReader& in, std::vector<ButtonRecord>& records) {
  while (in.ok()) {
    const int flags = in.u8();
    // A zero flags byte ends the list; success also needs the reader still intact.
    if (flags == 0) return in.ok();
    ButtonRecord record;
    record.states = static_cast<std::uint8_t>(flags & 0x0F);
    record.characterId = in.u16();
    record.layer = in.u16();
    record.matrix = readMatrix(in);
    record.colourTransform = readColourTransformWithAlpha(in);
    records.push_back(record);
  }
  return false;
}

bool readConditions(SwfBitReader& in, std::vector<ButtonCondition>& conditions) {
  while (in.ok()) {
    const std::uint16_t size = in.u16();
    ButtonCondition condition;
    condition.flags = in.u16();
    auto actions = readActions(in);
    if (!actions) return false;
    condition.actions = std::move(*actions);
    conditions.push_back(std::move(condition));
    // A condition whose size field is 0 is the last one.
    if (size == 0) return in.ok();
  }
  return false;
}

void skipSoundInfo(SwfBitReader& in) {
  const int flags = in.u8();
  if (flags & 0x01) in.u32();  // in point
  if (flags & 0x02) in.u32();  // out point
  if (flags & 0x04) in.u16();  // loop count
  // Each envelope point takes eight bytes, and the preceding byte gives their count.
  if (flags & 0x08) in.skip(static_cast<std::size_t>(in.u8()) * 8);  // envelope
}

}  // namespace

std::optional<Button> readButton2(SwfBitReader& in) {
  Button button;
  button.trackAsMenu = (in.u8() & 1) != 0;
  const std::uint16_t actionOffset = in.u16();
  if (!readRecords(in, button.records)) return std::nullopt;
  // A stable sort keeps file order among records on the same layer.
  std::stable_sort(button.records.begin(), button.records.end(),
                   [](const ButtonRecord& a, const ButtonRecord& b) { return a.layer < b.layer; });
  if (actionOffset != 0 && !readConditions(in, button.conditions)) return std::nullopt;
  return button;
}

std::optional<ButtonSounds> readButtonSounds(SwfBitReader& in) {
  ButtonSounds sounds{};
  for (auto& id : sounds) {
    id = in.u16();
    if (id != 0) skipSoundInfo(in);
  }
  if (!in.ok()) return std::nullopt;
  return sounds;
}

}  // namespace vimbel::player
