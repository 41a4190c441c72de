/*
 * Compares the bytes written for SWF actions, DoAction tags, button tags, button sounds and sound
 * info with hexadecimal expectations. Tag tests drop the tag header with bodyOf, so they compare
 * only the bodies.
 */
#include "swf/SwfButton.h"

#include <gtest/gtest.h>

#include "support/SwfBytes.h"
#include "swf/SwfButtonSound.h"
#include "swf/SwfDoAction.h"
#include "swf/SwfRecordWriter.h"

namespace vimbel {
namespace {

using test::Bytes;
using test::bytesOf;
using test::hexBytes;
using test::operator+;

// The body of a tag written to a stream, without its short header.
Bytes bodyOf(const SwfTag& tag) {
  const Bytes bytes = bytesOf([&](SwfStream& s) { tag.write(s); });
  // Drops exactly two bytes, so it only fits tags whose bodies are short enough for the short
  // header.
  return Bytes(bytes.begin() + 2, bytes.end());
}

TEST(SwfActions, Encodings) {
  struct Case {
    SwfAction action;
    Bytes bytes;
  };
  // Actions with a code below 0x80 are one byte. From 0x81 up, a 16-bit little-endian length
  // follows: GotoFrame 0x0105 gives length 02 00 and then the frame as 05 01.
  const Case cases[] = {
      {SwfActionNextFrame{}, hexBytes("04")},
      {SwfActionPreviousFrame{}, hexBytes("05")},
      {SwfActionPlay{}, hexBytes("06")},
      {SwfActionStop{}, hexBytes("07")},
      {SwfActionStopSounds{}, hexBytes("09")},
      {SwfActionGotoFrame{0x0105}, hexBytes("81 02 00 05 01")},
      // The length counts both strings with their terminators.
      {SwfActionGetUrl{"a", ""}, hexBytes("83 03 00 61 00 00")},
      {SwfActionGetUrl{"ab", "_top"}, hexBytes("83 08 00 61 62 00 5F 74 6F 70 00")},
      {SwfActionWaitForFrame{3, 2}, hexBytes("8A 03 00 03 00 02")},
      {SwfActionSetTarget{"ab"}, hexBytes("8B 03 00 61 62 00")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf([&](SwfStream& s) { writeAction(s, c.action); }), c.bytes);
}

TEST(SwfDoAction, EndsWithAZeroByte) {
  SwfDoAction doAction;
  doAction.addAction(SwfActionStop{});
  // 02 03 is the header 0x0302: tag code 12 and length 2, for the Stop byte 07 and the closing
  // zero.
  EXPECT_EQ(bytesOf([&](SwfStream& s) { doAction.write(s); }), hexBytes("02 03 07 00"));
}

TEST(SwfButton, TransitionsGatherIntoTheConditionField) {
  SwfButtonCondition none;
  EXPECT_EQ(none.transitionBits(), 0);
  SwfButtonCondition both;
  both.addTransition(SwfButtonTransition::OverDownToOverUp);
  both.addTransition(SwfButtonTransition::IdleToOverUp);
  both.addTransition(SwfButtonTransition::IdleToOverUp);
  // 0x09 is two separate bits, 0x01 and 0x08. Adding IdleToOverUp a second time changes nothing.
  EXPECT_EQ(both.transitionBits(), 0x09);
  SwfButtonCondition keyless;
  keyless.addTransition(SwfButtonTransition::OverDownToIdle);  // the high byte's lowest bit
  // writeU16 is little-endian, so the value 0x0100 appears as 00 01.
  EXPECT_EQ(bytesOf([&](SwfStream& s) { s.writeU16(keyless.transitionBits()); }), hexBytes("00 01"));
}

TEST(SwfButton, ActionOffsetAndConditionSizes) {
  const Bytes record = hexBytes("0F 05 00 01 00") +
                       bytesOf([](SwfStream& s) { writeMatrix(s, SwfMatrix()); }) +
                       bytesOf([](SwfStream& s) { writeColourTransform(s, SwfColourTransform()); });
  // With 19 record bytes, the action offset is 19 + 1 end byte + 2 bytes of its own = 22, which is
  // 0x16.
  ASSERT_EQ(record.size(), 19u);
  SwfButtonCondition release;
  release.addTransition(SwfButtonTransition::OverDownToOverUp);
  release.addAction(SwfActionGetUrl{"a", ""});
  SwfButtonCondition over;
  over.addTransition(SwfButtonTransition::IdleToOverUp);
  over.addAction(SwfActionPlay{});

  SwfButton one(1);
  one.addButtonRecord({true, true, true, true, 5, 1, SwfMatrix(), SwfColourTransform()});
  one.addCondition(release);
  // Offset = record + end byte + its own 2 bytes; the only condition has size 0.
  const Bytes oneBody = hexBytes("01 00 00 16 00") + record + hexBytes("00") +
                        hexBytes("00 00 08 00 83 03 00 61 00 00 00");
  // After button id 01 00 and a zero flags byte comes offset 16 00, then the record, its end byte,
  // the condition (size 00 00, bits 08 00, the GetUrl action) and the action end byte.
  EXPECT_EQ(bodyOf(one), oneBody);

  SwfButton two(2);
  two.addButtonRecord({true, true, true, true, 5, 1, SwfMatrix(), SwfColourTransform()});
  two.addCondition(release);
  two.addCondition(over);
  // The first condition's size 0x0B = 11 counts its 2 size bytes, 2 condition bytes, 6 action
  // bytes and 1 end byte. The last condition's size is 0.
  const Bytes twoBody = hexBytes("02 00 00 16 00") + record + hexBytes("00") +
                        hexBytes("0B 00 08 00 83 03 00 61 00 00 00") + hexBytes("00 00 01 00 06 00");
  EXPECT_EQ(bodyOf(two), twoBody);
}

TEST(SwfButtonSound, NoSoundInfoForAnEmptyTransition) {
  SwfSoundInfo noMultiple;
  noMultiple.syncNoMultiple = true;
  SwfSoundInfo stop;
  stop.syncStop = true;
  const SwfButtonSound sound(7, 3, noMultiple, 0, noMultiple, 3, stop, 4, noMultiple);
  // Button id 7, then for each of the four transitions a sound id followed by its info: 0x10 for
  // no-multiple and 0x20 for stop. The transition with sound id 0 has no info byte.
  EXPECT_EQ(bodyOf(sound), hexBytes("07 00 03 00 10 00 00 03 00 20 04 00 10"));
}

TEST(SwfSoundInfo, OptionalFields) {
  struct Case {
    SwfSoundInfo info;
    Bytes bytes;
  };
  const Case cases[] = {
      {{true, true, 1, 2, 3, SwfSoundEnvelopePoint{4, 5, 6}},
       hexBytes("3F 01 00 00 00 02 00 00 00 03 00 01 04 00 00 00 05 00 06 00")},
      {{false, true, std::nullopt, std::nullopt, 3, std::nullopt}, hexBytes("14 03 00")},
      {{}, hexBytes("00")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf([&](SwfStream& s) { writeSoundInfo(s, c.info); }), c.bytes);
}

}  // namespace
}  // namespace vimbel
