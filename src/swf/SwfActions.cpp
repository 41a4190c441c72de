/*
 * Encodes each SwfAction alternative as SWF action bytes, with std::visit choosing the lambda for
 * the held type. Codes below 0x80 are one byte. The others get the code, a UI16 body length and
 * then their fields.
 */
#include "swf/SwfActions.h"

#include "swf/Overloaded.h"

namespace vimbel {

namespace {

void writeHeader(SwfStream& out, int code, std::size_t length) {
  out.writeU8(static_cast<std::uint32_t>(code));
  // The length counts only the body bytes that follow, not the code or this field.
  out.writeU16(static_cast<std::uint32_t>(length));
}

}  // namespace

void writeAction(SwfStream& out, const SwfAction& action) {
  std::visit(Overloaded{
                 [&out](SwfActionNextFrame) { out.writeU8(0x04); },
                 [&out](SwfActionPreviousFrame) { out.writeU8(0x05); },
                 [&out](SwfActionPlay) { out.writeU8(0x06); },
                 [&out](SwfActionStop) { out.writeU8(0x07); },
                 [&out](SwfActionStopSounds) { out.writeU8(0x09); },
                 [&out](const SwfActionGotoFrame& a) {
                   writeHeader(out, 0x81, 2);
                   out.writeU16(a.frame);
                 },
                 [&out](const SwfActionGetUrl& a) {
                   // Each string counts as its characters plus one terminating byte. For example,
                   // url "a.swf" with target "_top" gives 6 + 5 = 11.
                   writeHeader(out, 0x83, a.url.size() + 1 + a.target.size() + 1);
                   out.writeString(a.url);
                   out.writeString(a.target);
                 },
                 [&out](const SwfActionWaitForFrame& a) {
                   // The body is a UI16 frame and a UI8 skip count: 3 bytes.
                   writeHeader(out, 0x8A, 3);
                   out.writeU16(a.frame);
                   out.writeU8(a.skipCount);
                 },
                 [&out](const SwfActionSetTarget& a) {
                   writeHeader(out, 0x8B, a.target.size() + 1);
                   out.writeString(a.target);
                 },
             },
             action);
}

}  // namespace vimbel
