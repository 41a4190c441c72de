/*
 * Checks parseClipArt on bytes built with ClipArtBytes, which are tagged little-endian ints read
 * in order. A name record is needed for any result at all. Records are collected until an end tag
 * or until the data runs out. Unknown, cut-off or oversized values end or skip the reading without
 * losing the records read so far.
 */
#include "compiler/images/ClipArtFile.h"

#include <gtest/gtest.h>

#include "compiler/images/ClipArtBytes.h"

namespace vimbel {
namespace {

using test::ClipArtBytes;

TEST(ClipArtFile, ReadsNamedRecordsUpToTheEnd) {
  ClipArtBytes bytes;
  bytes.text(ClipArtTag::name, "star").ints(ClipArtTag::fillRed, {200}).text(ClipArtTag::text, "Hi");
  bytes.ints(ClipArtTag::curveTo, {1, -2, 3, 4}).ints(ClipArtTag::end, {0});
  bytes.ints(ClipArtTag::lineTo, {9, 9});  // after the end: never read
  const std::optional<ClipArtFile> file = parseClipArt(bytes.data);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, "star");
  EXPECT_TRUE(file->ended);
  ASSERT_EQ(file->records.size(), 3u);
  // The name record fills file->name rather than records, and a fillRed holding one int comes back
  // padded to four values.
  EXPECT_EQ(file->records[0], (ClipArtRecord{ClipArtTag::fillRed, "", {200, 0, 0, 0}}));
  EXPECT_EQ(file->records[1].text, "Hi");
  EXPECT_EQ(file->records[2], (ClipArtRecord{ClipArtTag::curveTo, "", {1, -2, 3, 4}}));
}

TEST(ClipArtFile, UnknownTagsAreSkippedFourBytesAtATime) {
  ClipArtBytes bytes;
  // 12345 is no known tag, so it is skipped; 777 is then read as the next tag and skipped too, and
  // moveTo is reached.
  bytes.text(ClipArtTag::name, "x").raw(12345).raw(777).ints(ClipArtTag::moveTo, {5, 6});
  const std::optional<ClipArtFile> file = parseClipArt(bytes.data);
  ASSERT_TRUE(file);
  // No end tag was met; the data simply ran out.
  EXPECT_FALSE(file->ended);
  ASSERT_EQ(file->records.size(), 1u);
  EXPECT_EQ(file->records[0].tag, ClipArtTag::moveTo);
}

TEST(ClipArtFile, WithoutANameItIsNotClipArt) {
  ClipArtBytes bytes;
  bytes.ints(ClipArtTag::moveTo, {5, 6}).ints(ClipArtTag::end, {0});
  EXPECT_FALSE(parseClipArt(bytes.data));
  // Empty input has no name either.
  EXPECT_FALSE(parseClipArt(""));
}

TEST(ClipArtFile, TruncatedAndOversizedValuesEndTheReading) {
  ClipArtBytes bytes;
  bytes.text(ClipArtTag::name, "cut").ints(ClipArtTag::lineTo, {1, 2});
  std::string cut = bytes.data + ClipArtBytes().ints(ClipArtTag::curveTo, {1, 2, 3, 4}).data;
  // Cutting three bytes leaves the curveTo record short, so only the lineTo before it is kept, and
  // the file is still returned.
  cut.resize(cut.size() - 3);
  std::optional<ClipArtFile> file = parseClipArt(cut);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->records.size(), 1u);

  ClipArtBytes huge;
  // The bytes that follow cannot hold a text length of 0x7fffffff, so reading ends with no
  // records.
  huge.text(ClipArtTag::name, "n").raw(ClipArtTag::text).raw(0x7fffffff).raw(1);
  file = parseClipArt(huge.data);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->records.empty());

  ClipArtBytes empty;
  // A name length of 0 still counts as a name, and a text length of -5 still yields a record, so
  // bold comes second.
  empty.raw(ClipArtTag::name).raw(0).raw(ClipArtTag::text).raw(-5).ints(ClipArtTag::bold, {1});
  file = parseClipArt(empty.data);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, "");
  ASSERT_EQ(file->records.size(), 2u);
  EXPECT_EQ(file->records[1].tag, ClipArtTag::bold);
}

}  // namespace
}  // namespace vimbel
