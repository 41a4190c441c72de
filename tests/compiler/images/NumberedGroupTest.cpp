/*
 * Tests the numbered-group helpers: the name part of a path, the number read from a name's digits,
 * the root before its first digit, and gathering a numbered run of files between a first and a
 * last file. One test writes real files into a temporary folder and checks which are kept and in
 * what order. The others hand name lists straight to orderNumberedGroup.
 */
#include "compiler/images/NumberedGroup.h"

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(NumberedGroup, NamesNumbersAndRoots) {
  // Only the folders and the last extension are removed; both the folder's dot and the inner dot
  // survive.
  EXPECT_EQ(pathNamePart("/a/b.c/wave12.final.gif"), "wave12.final");
  EXPECT_EQ(pathNamePart("plain"), "plain");
  // Digits anywhere in the name are joined, so "a1b2" reads as 12.
  EXPECT_EQ(nameNumber("a1b2"), 12);
  EXPECT_EQ(nameNumber("none"), 0);
  EXPECT_GT(nameNumber(std::string(40, '9')), 1000000);  // long runs do not wrap around
  EXPECT_EQ(nameRoot("wave3x"), "wave");
  EXPECT_EQ(nameRoot("7up"), "");
}

TEST(NumberedGroup, CollectsTheGroupOfARealFolder) {
  test::TempDir dir;
  for (const char* name : {"wave3.gif", "wave9.gif", "wave4.gif", "wave14.gif", "wave7.gif",
                           "wave2.gif", "wave15.gif", "surf5.gif", "WAVE10.gif", "wave07.gif"}) {
    test::writeFileBytes(dir / name, "x");
  }
  const std::string folder = dir.path().string() + "/";
  // wave3 and wave14 bound the run.
  const NumberedGroup group = scanNumberedGroup(folder + "wave3.gif", folder + "wave14.gif");
  // Kept: 3, 4, 7, 9, 10 (root compared without case), 14 and the repeated 7.
  EXPECT_EQ(group.keptCount, 7);
  ASSERT_EQ(group.files.size(), 6u);  // the repeat takes no slot
  std::vector<std::int64_t> numbers;
  for (const std::string& file : group.files) {
    // Each kept entry is a full path inside the folder.
    EXPECT_EQ(file.rfind(folder, 0), 0u) << file;
    numbers.push_back(nameNumber(pathNamePart(file)));
  }
  // surf5 is dropped for its root, while wave2 and wave15 fall outside 3 to 14.
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{3, 4, 7, 9, 10, 14}));
}

TEST(NumberedGroup, TiesGoToTheFirstInScanOrderAndBigNumbersAreNeverPlaced) {
  const NumberedGroup group = orderNumberedGroup(
      "/d/f1.jpg", "/d/f9999999.jpg", {"f02.jpg", "f2.jpg", "f1000000.jpg", "f1.jpg"});
  EXPECT_EQ(group.keptCount, 4);
  // The tie goes to f02, which came first, and f1000000 counts as kept but gets no slot. Output
  // paths take the first file's folder.
  EXPECT_EQ(group.files, (std::vector<std::string>{"/d/f1.jpg", "/d/f02.jpg"}));
}

TEST(NumberedGroup, KeepsAtMostSixHundred) {
  std::vector<std::string> entries;
  for (int i = 0; i < 700; ++i) entries.push_back("img" + std::to_string(i) + ".gif");
  // With 700 candidates all inside 0 to 999, the cap of 600 stops at img599.
  const NumberedGroup group = orderNumberedGroup("img0.gif", "img999.gif", entries);
  EXPECT_EQ(group.keptCount, 600);
  EXPECT_EQ(group.files.size(), 600u);
  EXPECT_EQ(group.files.back(), "img599.gif");
}

}  // namespace
}  // namespace vimbel
