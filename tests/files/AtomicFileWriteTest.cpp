#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "files/AtomicFileWrite.h"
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

TEST(AtomicFileWriteTest, FailsWhenTheFolderIsAFile) {
  test::TempDir dir;
  test::writeFileBytes(dir / "folder", "plain file");
  EXPECT_FALSE(writeFileAtomically(dir / "folder" / "movie.tv1", "bytes"));
  EXPECT_EQ(test::readFileBytes(dir / "folder"), "plain file");
}

// A file size limit makes writes fail as on a full disk.
TEST(AtomicFileWriteTest, FullDiskLeavesTheOldFileIntact) {
  test::TempDir dir;
  test::writeFileBytes(dir / "movie.tv1", "old contents");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = writeFileAtomically(dir / "movie.tv1", std::string(1000, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(test::readFileBytes(dir / "movie.tv1"), "old contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace vimbel
