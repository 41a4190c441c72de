#include "compiler/images/ClipArtFile.h"

#include <gtest/gtest.h>

#include "compiler/images/ClipArtBytes.h"

namespace vimbel {
namespace {

using test::ClipArtBytes;

TEST(ClipArtFile, ReadsNamedRecordsUpToTheEnd) {
  ClipArtBytes bytes;
  bytes.text(clipart::kName, "star").ints(clipart::kFillRed, {200}).text(clipart::kText, "Hi");
  bytes.ints(clipart::kCurveTo, {1, -2, 3, 4}).ints(clipart::kEnd, {0});
  bytes.ints(clipart::kLineTo, {9, 9});  // after the end: never read
  const std::optional<ClipArtFile> file = parseClipArt(bytes.data);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, "star");
  EXPECT_TRUE(file->ended);
  ASSERT_EQ(file->records.size(), 3u);
  EXPECT_EQ(file->records[0], (ClipArtRecord{clipart::kFillRed, "", {200, 0, 0, 0}}));
  EXPECT_EQ(file->records[1].text, "Hi");
  EXPECT_EQ(file->records[2], (ClipArtRecord{clipart::kCurveTo, "", {1, -2, 3, 4}}));
}

TEST(ClipArtFile, UnknownTagsAreSkippedFourBytesAtATime) {
  ClipArtBytes bytes;
  bytes.text(clipart::kName, "x").raw(12345).raw(777).ints(clipart::kMoveTo, {5, 6});
  const std::optional<ClipArtFile> file = parseClipArt(bytes.data);
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->ended);
  ASSERT_EQ(file->records.size(), 1u);
  EXPECT_EQ(file->records[0].tag, clipart::kMoveTo);
}

TEST(ClipArtFile, WithoutANameItIsNotClipArt) {
  ClipArtBytes bytes;
  bytes.ints(clipart::kMoveTo, {5, 6}).ints(clipart::kEnd, {0});
  EXPECT_FALSE(parseClipArt(bytes.data));
  EXPECT_FALSE(parseClipArt(""));
}

TEST(ClipArtFile, TruncatedAndOversizedValuesEndTheReading) {
  ClipArtBytes bytes;
  bytes.text(clipart::kName, "cut").ints(clipart::kLineTo, {1, 2});
  std::string cut = bytes.data + ClipArtBytes().ints(clipart::kCurveTo, {1, 2, 3, 4}).data;
  cut.resize(cut.size() - 3);
  std::optional<ClipArtFile> file = parseClipArt(cut);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->records.size(), 1u);

  ClipArtBytes huge;
  huge.text(clipart::kName, "n").raw(clipart::kText).raw(0x7fffffff).raw(1);
  file = parseClipArt(huge.data);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->records.empty());

  ClipArtBytes empty;
  empty.raw(clipart::kName).raw(0).raw(clipart::kText).raw(-5).ints(clipart::kBold, {1});
  file = parseClipArt(empty.data);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, "");
  ASSERT_EQ(file->records.size(), 2u);
  EXPECT_EQ(file->records[1].tag, clipart::kBold);
}

}  // namespace
}  // namespace vimbel
