/*
 * Checks writeFileAtomically. On success the target holds the new bytes with no temporary file
 * left beside it, and a symbolic link is written through and kept. On failure it returns false and
 * leaves the old file as it was. Counting directory entries is how the tests see that nothing was
 * left behind.
 */
#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"
#include "platform/AtomicFileWrite.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(AtomicFileWriteTest, ReplacesTheTargetAndLeavesNothingBeside) {
  test::TempDir dir;
  test::writeFileBytes(dir / "movie.tv1", "old");
  EXPECT_TRUE(writeFileAtomically(dir / "movie.tv1", "new bytes"));
  EXPECT_EQ(test::readFileBytes(dir / "movie.tv1"), "new bytes");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFileWriteTest, WritesThroughASymbolicLinkAndKeepsIt) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "real");
  test::writeFileBytes(dir / "real" / "movie.tv2", "old");
  // Relative link target, resolved against the link's own folder.
  std::filesystem::create_symlink("real/movie.tv2", dir / "link.tv2");
  EXPECT_TRUE(writeFileAtomically(dir / "link.tv2", "new bytes"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tv2"));
  EXPECT_EQ(test::readFileBytes(dir / "real" / "movie.tv2"), "new bytes");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "real"), {}), 1);
}

TEST(AtomicFileWriteTest, FailsWhenTheFolderIsAFile) {
  test::TempDir dir;
  test::writeFileBytes(dir / "folder", "plain file");
  EXPECT_FALSE(writeFileAtomically(dir / "folder" / "movie.tv1", "bytes"));
  EXPECT_EQ(test::readFileBytes(dir / "folder"), "plain file");
}

TEST(AtomicFileWriteTest, FullDiskLeavesTheOldFileIntact) {
  test::TempDir dir;
  test::writeFileBytes(dir / "movie.tv1", "old contents");
  bool written = false;
  {
    // Caps file size at 64 bytes only until the block ends, so the checks below run without the
    // cap.
    test::FileSizeLimit limit(64);
    written = writeFileAtomically(dir / "movie.tv1", std::string(1000, 'x'));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(test::readFileBytes(dir / "movie.tv1"), "old contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace vimbel
