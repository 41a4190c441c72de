/*
 * Checks the tagged encoding both ways. TaggedOutput and the write helpers lay values out as
 * 32-bit words, and TaggedInput reads them back, steps over values it does not want and stops at
 * damaged ones. The later tests build a small Sample record whose field list, sampleRows, drives
 * both TagWriter and TagReader. They read it back through readTaggedRecords to check the record
 * loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/TagRows.h"
#include "files/TaggedInput.h"
#include "files/TaggedOutput.h"
#include "files/TaggedRecordReader.h"

namespace vimbel {
namespace {

// Builds the expected bytes through the same putWord the writers use, so the expectations follow
// whatever word layout TaggedOutput has.
std::string words(std::initializer_list<std::uint32_t> values) {
  TaggedOutput out;
  for (auto value : values) out.putWord(value);
  return out.bytes();
}

std::vector<TaggedValue> readAll(std::string_view bytes) {
  std::vector<TaggedValue> values;
  TaggedInput input(bytes);
  while (auto value = input.next()) values.push_back(*value);
  return values;
}

TEST(TaggedOutputTest, WritesEachValueType) {
  TaggedOutput out;
  writeText(1000, "ab", out);
  writeText(1001, "", out);
  writeInteger(1002, -2, out);
  writeReal(1003, 1.5f, out);
  writeWord(1004, 0xdeadbeef, out);
  writeIndexedText(1005, 3, "x", out);
  writeIndexedInteger(1006, 7, 9, out);
  writeIndexedReal(1007, 1, -1.0f, out);
  // Each value is a tag, a type code and then its payload. A text carries a length one more than
  // its bytes ("ab" gives 3, "" gives 1), an integer -2 its two's-complement word and a real its
  // float bits. Indexed kinds put the index before the payload.
  EXPECT_EQ(out.bytes(), words({1000, 0, 3}) + "ab" + words({1001, 0, 1}) +
                             words({1002, 1, 0xfffffffe, 1003, 2, 0x3fc00000, 1004, 3, 0xdeadbeef,
                                    1005, 4, 3, 2}) +
                             "x" + words({1006, 5, 7, 9, 1007, 6, 1, 0xbf800000}));
}

TEST(TaggedInputTest, ReadsBackWhatWasWritten) {
  TaggedOutput out;
  writeText(1, "", out);
  writeIndexedText(2, 5, "hello", out);
  writeReal(3, 2.25f, out);
  const auto values = readAll(out.bytes());
  ASSERT_EQ(values.size(), 3u);
  EXPECT_TRUE(values[0].isText());
  EXPECT_EQ(values[0].text, "");
  EXPECT_EQ(values[1].index, 5);
  EXPECT_EQ(values[1].text, "hello");
  EXPECT_EQ(values[2].word, 0x40100000u);
}

// A foreign value of every type is stepped over exactly: the value behind it
// reads correctly.
TEST(TaggedInputTest, StepsOverEveryValueType) {
  // One value for each type code from 0 to 7, each with the smallest payload. A text of length n
  // is followed by n - 1 bytes, so "abc" under length 4 fills it exactly.
  const std::vector<std::string> foreign = {
      words({9, 0, 4}) + "abc", words({9, 1, 1}),    words({9, 2, 1}),
      words({9, 3, 1}),         words({9, 4, 0, 3}) + "ab", words({9, 5, 0, 1}),
      words({9, 6, 0, 1}),      words({9, 7, 0, 1})};
  for (const auto& value : foreign) {
    const auto values = readAll(value + words({42, 1, 77}));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1].tag, 42);
    EXPECT_EQ(values[1].word, 77u);
  }
}

TEST(TaggedInputTest, UnknownTypeCarriesNoValue) {
  // Type 8 is unknown: after its tag and type words the reader goes straight on to tag 42.
  const auto values = readAll(words({9, 8, 42, 1, 77}));
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[1].tag, 42);
  EXPECT_EQ(values[1].word, 77u);
}

TEST(TaggedInputTest, StopsAtDamagedValues) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case starts with a good integer holding 5, so reading must yield that value and nothing
  // from the damaged part after it.
  const std::vector<Case> cases = {
      {"half a head", words({1, 1, 5}) + words({2}).substr(0, 2)},
      {"head without its word", words({1, 1, 5, 2, 1})},
      {"text cut short", words({1, 1, 5, 2, 0, 10}) + "abc"},
      {"text length zero", words({1, 1, 5, 2, 0, 0, 3, 1, 1})},
      {"text length negative", words({1, 1, 5, 2, 0, 0xffffffff, 3, 1, 1})},
      {"index without length", words({1, 1, 5, 2, 4, 0})},
      {"indexed word cut short", words({1, 1, 5, 2, 6, 0})},
  };
  for (const auto& c : cases) {
    const auto values = readAll(c.bytes);
    ASSERT_EQ(values.size(), 1u) << c.what;
    EXPECT_EQ(values[0].word, 5u) << c.what;
  }
}

TEST(TaggedInputTest, KeepsTheFirst8191BytesOfALongerText) {
  const std::string longText(9000, 'a');
  TaggedOutput out;
  writeText(1, longText, out);
  writeInteger(2, 3, out);
  const auto values = readAll(out.bytes());
  ASSERT_EQ(values.size(), 2u);
  // The cut text is still stepped over whole: the integer after it reads as 3.
  EXPECT_EQ(values[0].text, std::string(8191, 'a'));
  EXPECT_EQ(values[1].word, 3u);
}

// A small record kind to exercise the rows and the reader loop.
struct Sample {
  std::string name;
  int number = 4;
  float ratio = 0.5f;
  int kind = 0;
  unsigned char low = 0;
  int slots[3] = {};
  int total = 0;
};

template <class Rows, class S>
void sampleRows(S& sample, Rows& rows) {
  rows.text(100, sample.name);
  rows.value(101, ValueType::Integer, sample.number);
  // The float's bits travel under the integer code: 3.75f is written as 0x40700000 and read back
  // unchanged.
  rows.value(102, ValueType::Integer, sample.ratio);  // a float under the integer code
  // Code 7 maps to tag 112 and only that tag is written, with value 0. A code with no entry writes
  // nothing and reads back as the field's default.
  rows.choice(sample.kind, {{110, 0}, {111, 1}, {112, 7}});
  rows.value(120, ValueType::Integer, sample.low);
  // Only the first total slots are written. On reading, indexes outside 0 to 2 are dropped.
  rows.indexes(sample.total, 3, [&](int i) {
    rows.indexedValue(130, ValueType::IndexedInteger, i, sample.slots[i]);
  });
}

std::string writeSample(const Sample& sample) {
  TaggedOutput out;
  TagWriter rows(out);
  sampleRows(sample, rows);
  return out.bytes();
}

std::vector<Sample> readSamples(std::string_view bytes) {
  std::vector<Sample> samples;
  // The factory hands out pointers into this vector. They stay valid only while it holds at most
  // the reserved 16 records, because a larger vector reallocates.
  samples.reserve(16);
  // Tags 100 to 199 belong to this kind. Tag 100 starts a new record named by its text, and the
  // returned pointer is the record the following rows fill.
  readTaggedRecords<Sample>(
      bytes, {100, 199},
      [&](const std::string& name) {
        samples.push_back({});
        samples.back().name = name;
        return &samples.back();
      },
      [](Sample& sample, TagReader& rows) { sampleRows(sample, rows); });
  return samples;
}

TEST(TagRowsTest, ChoiceWritesOnlyTheTagOfTheCode) {
  Sample sample;
  sample.kind = 7;
  EXPECT_NE(writeSample(sample).find(words({112, 1, 0})), std::string::npos);
  sample.kind = 5;  // no tag stands for 5: the field is not written
  const auto bytes = writeSample(sample);
  for (std::uint32_t tag : {110u, 111u, 112u})
    EXPECT_EQ(bytes.find(words({tag, 1, 0})), std::string::npos);
  // Nothing was written for kind, so it keeps its initializer 0.
  EXPECT_EQ(readSamples(bytes).at(0).kind, 0);
}

TEST(TagRowsTest, RoundTripsEveryRowKind) {
  Sample sample;
  sample.name = "one";
  sample.number = -9;
  sample.ratio = 3.75f;
  sample.kind = 1;
  sample.low = 200;
  sample.total = 2;
  sample.slots[0] = 11;
  sample.slots[1] = 12;
  const auto bytes = writeSample(sample);
  EXPECT_NE(bytes.find(words({102, 1, 0x40700000})), std::string::npos);
  const auto back = readSamples(bytes);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].name, "one");
  EXPECT_EQ(back[0].number, -9);
  EXPECT_EQ(back[0].ratio, 3.75f);
  EXPECT_EQ(back[0].kind, 1);
  EXPECT_EQ(back[0].low, 200);
  EXPECT_EQ(back[0].slots[0], 11);
  EXPECT_EQ(back[0].slots[1], 12);
  // total is 2, so slots[2] is never written and reads back as 0.
  EXPECT_EQ(back[0].slots[2], 0);
}

TEST(TagRowsTest, ReaderLoopKeepsRecordsApartAndIgnoresOtherKinds) {
  TaggedOutput out;
  writeInteger(101, 5, out);                 // before any start tag: dropped
  writeText(5000, "foreign", out);           // another kind
  writeText(100, "a", out);
  writeInteger(199, 1, out);                 // own range, no row
  writeIndexedInteger(130, 3, 99, out);      // index out of bounds
  writeIndexedInteger(130, -1, 99, out);
  writeIndexedInteger(130, 2, 8, out);
  writeInteger(120, 0x1234, out);            // a byte field keeps the low byte
  writeText(100, "b", out);
  writeInteger(101, 6, out);
  const auto samples = readSamples(out.bytes());
  ASSERT_EQ(samples.size(), 2u);
  // The 101 before the first start tag is dropped, so the first record keeps its default number 4.
  EXPECT_EQ(samples[0].number, 4);
  // Index 2 is inside the three slots and lands; the values at indexes 3 and -1 were dropped.
  EXPECT_EQ(samples[0].slots[2], 8);
  EXPECT_EQ(samples[0].low, 0x34);
  EXPECT_EQ(samples[1].name, "b");
  EXPECT_EQ(samples[1].number, 6);
}

}  // namespace
}  // namespace vimbel
