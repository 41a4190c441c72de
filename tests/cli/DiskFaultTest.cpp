// vimbel-cli on a full disk: a small tmpfs mounted for each test (which needs
// root; the tests skip, saying so, otherwise).

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "CliFixture.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

// SmallDisk mounts a tmpfs of the given size over a folder for its lifetime. problem_ stays empty
// only when the mount succeeded, and only then does the destructor unmount it, with MNT_DETACH so
// a busy mount is still let go.
class SmallDisk {
 public:
  SmallDisk(const fs::path& where, int kilobytes) : where_(where) {
    fs::create_directories(where);
    if (::geteuid() != 0) {
      problem_ = "they need root to mount a small tmpfs";
    } else if (::mount("tmpfs", where.c_str(), "tmpfs", 0, sizeOption(kilobytes).c_str()) != 0) {
      problem_ = std::string("tmpfs could not be mounted: ") + std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (problem_.empty()) ::umount2(where_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Why the disk is not there; empty when it is.
  const std::string& problem() const { return problem_; }

  void resize(int kilobytes) {
    // MS_REMOUNT changes the size of the mounted tmpfs while the files on it stay.
    ASSERT_EQ(::mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT, sizeOption(kilobytes).c_str()), 0);
  }

  // Takes every free byte with a file named filler.
  void fill() {
    // Blocks of 4096 bytes are written and flushed one by one until a write fails. Then single
    // bytes are tried, clearing the stream's error state before each, until a put or flush fails,
    // so the space left below one block is taken too.
    std::ofstream filler(where_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    for (char byte = 'f'; filler.clear(), filler.put(byte) && filler.flush();) {
    }
  }

 private:
  static std::string sizeOption(int kilobytes) { return "size=" + std::to_string(kilobytes) + "k"; }

  fs::path where_;
  std::string problem_;
};

// Skips the test, giving its reason, when the disk could not be mounted.
#define SKIP_WITHOUT(disk) \
  if (!(disk).problem().empty()) GTEST_SKIP() << "Disk-fault tests skipped: " << (disk).problem()

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // The names are sorted so the comparison does not depend on directory order.
  std::sort(names.begin(), names.end());
  return names;
}

class DiskFaultTest : public test::CliTest {};

TEST_F(DiskFaultTest, AFullDiskDuringPublishKeepsTheEarlierFilesAndLeavesNothingBehind) {
  SmallDisk disk(out, 512);
  SKIP_WITHOUT(disk);
  // A first publish on the empty 512 KB disk leaves card.swf and card.html to compare against
  // later.
  ASSERT_EQ(cli({"publish", "hello.tv3", "-o", out.string(), "--name", "card"}).exitCode, 0);
  const std::string earlierSwf = test::readFileBytes(out / "card.swf");
  const std::string earlierPage = test::readFileBytes(out / "card.html");
  disk.fill();
  // The second publish, on the full disk, fails on the SWF. The earlier SWF and page must stay
  // unchanged, and no other name may appear next to filler.
  const test::ToolResult full = cli({"publish", "hello.tv3", "-o", out.string(), "--name", "card"});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err, "vimbel-cli: Error: The file " + (out / "card.swf").string() + " could not be written.\n");
  EXPECT_EQ(test::readFileBytes(out / "card.swf"), earlierSwf);
  EXPECT_EQ(test::readFileBytes(out / "card.html"), earlierPage);
  EXPECT_EQ(namesIn(out), (std::vector<std::string>{"card.html", "card.swf", "filler"}));
}

TEST_F(DiskFaultTest, AFailedAutosaveIsReported) {
  SmallDisk disk(home, 1024);
  SKIP_WITHOUT(disk);
  // The first preview succeeds. After the fill the autosave fails, and its path is left out of
  // standard output.
  ASSERT_EQ(cli({"preview", "hello.tv3"}).exitCode, 0);
  disk.fill();
  const test::ToolResult full = cli({"preview", "hello.tv3"});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err.rfind("vimbel-cli: Error: The movie could not be autosaved to " + (home / "preview.tvr").string() +
                               ".  The disk may be full or the folder may not be writable.\n",
                           0),
            0u)
      << full.err;
  EXPECT_EQ(full.out.find("preview.tvr"), std::string::npos);
}

TEST_F(DiskFaultTest, AHalfSeededInstallFolderIsRepaired) {
  // 64 KB is too small for the install folder's files, so the first run stops with the
  // improper-installation error.
  SmallDisk disk(home, 64);
  SKIP_WITHOUT(disk);
  const test::ToolResult tooSmall = cli({"publish", "hello.tv3", "-o", out.string()});
  EXPECT_EQ(tooSmall.exitCode, 1);
  EXPECT_EQ(tooSmall.err.rfind("vimbel-cli: Error: Improper installation, please re-install.  The install folder " +
                                   home.string(),
                               0),
            0u)
      << tooSmall.err;
  EXPECT_TRUE(test::CliTest::holdsNothing(out));
  // What was seeded is whole: no empty or partial seed files, no temporary files.
  const fs::path data = fs::path(VIMBEL_SOURCE_DIR) / "data";
  // Every file already in home must equal its source under data byte for byte, so no seed file is
  // left cut short.
  for (const auto& entry : fs::recursive_directory_iterator(home)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(test::readFileBytes(entry.path()), test::readFileBytes(data / entry.path().lexically_relative(home)))
        << entry.path();
  }
  // Once the disk grows to 4096 KB, the next run completes the seeding and publishes, and every
  // file under data is then in home with the same bytes.
  disk.resize(4096);
  ASSERT_EQ(cli({"publish", "hello.tv3", "-o", out.string()}).exitCode, 0);
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(test::readFileBytes(home / entry.path().lexically_relative(data)), test::readFileBytes(entry.path()))
        << entry.path();
  }
}

}  // namespace
}  // namespace vimbel
