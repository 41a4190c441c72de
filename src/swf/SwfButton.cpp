/*
 * Encodes DefineButton2: the id, a menu flag, the state records ended by a zero byte, then each
 * condition behind an offset to the next. Records and conditions are built in scratch streams
 * first, so their sizes are known before the offsets in front of them are written.
 */
#include "swf/SwfButton.h"

#include "swf/SwfRecordWriter.h"

namespace vimbel {

namespace {

constexpr int defineButton2 = 34;

void writeButtonRecord(SwfStream& out, const SwfButtonRecord& record) {
  // One flag byte: four zero bits, then hit test, down, over and up from high to low.
  out.writeBits(0, 4);
  out.writeBits(record.hitTest ? 1 : 0, 1);
  out.writeBits(record.down ? 1 : 0, 1);
  out.writeBits(record.over ? 1 : 0, 1);
  out.writeBits(record.up ? 1 : 0, 1);
  out.writeU16(record.characterId);
  out.writeU16(record.layer);
  writeMatrix(out, record.matrix);
  writeColourTransform(out, record.colourTransform);
}

void writeConditionBody(SwfStream& out, const SwfButtonCondition& condition) {
  out.writeU16(condition.transitionBits());
  for (const SwfAction& action : condition.actions()) writeAction(out, action);
  // A zero byte ends each condition's action list.
  out.writeU8(0);
}

}  // namespace

void SwfButton::write(SwfStream& out) const {
  writeRecord(out, defineButton2, [this](SwfStream& body) {
    body.writeU16(characterId());
    body.writeU8(trackAsMenu_ ? 1 : 0);
    // Example: records of 12 bytes plus the end byte make 13, so the offset written before them is
    // 15, counting its own two bytes.
    SwfStream records;
    for (const SwfButtonRecord& record : records_) writeButtonRecord(records, record);
    records.writeU8(0);
    // The offset from its own field to the first condition; 0 when the
    // button has no actions.
    body.writeU16(conditions_.empty() ? 0 : static_cast<std::uint32_t>(records.size() + 2));
    body.appendStream(records);
    for (std::size_t i = 0; i < conditions_.size(); ++i) {
      SwfStream condition;
      writeConditionBody(condition, conditions_[i]);
      const bool last = i + 1 == conditions_.size();
      // Each condition but the last is prefixed by its size plus this 2-byte field; the last gets
      // 0, which ends the list.
      body.writeU16(last ? 0 : static_cast<std::uint32_t>(condition.size() + 2));
      body.appendStream(condition);
    }
  });
}

}  // namespace vimbel
