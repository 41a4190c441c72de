/*
 * Checks writeFileAtomically against three cases: it replaces an existing file, it returns false
 * when the parent path is a plain file, and it fails under a 64-byte file size limit. Afterwards
 * the old bytes remain and the folder holds nothing but the target.
 */
#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "files/AtomicFileWrite.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(AtomicFileWriteTest, ReplacesTheTargetAndLeavesNothingBeside) {
  test::TempDir dir;
  test::writeFileBytes(dir / "movie.tv1", "old");
  EXPECT_TRUE(writeFileAtomically(dir / "movie.tv1", "new bytes"));
  EXPECT_EQ(test::readFileBytes(dir / "movie.tv1"), "new bytes");
  // A count of one entry means no temporary file was left beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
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
    // The limit holds only inside this block, so the bytes are read back after it has been lifted.
    test::FileSizeLimit limit(64);
    written = writeFileAtomically(dir / "movie.tv1", std::string(1000, 'x'));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(test::readFileBytes(dir / "movie.tv1"), "old contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace vimbel
