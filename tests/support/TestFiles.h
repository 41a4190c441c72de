#pragma once
// Temporary folders and whole-file reads and writes for tests.

#include <filesystem>
#include <string>

namespace vimbel::test {

// A fresh, empty folder under the build tree's test-tmp, named after the
// running test; removed when the object goes out of scope. When
// VIMBEL_KEEP_OUTPUTS names a folder, the folder is made there instead and
// kept, so that scripts/output-hashes.sh can compare what the tests produced.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Writes bytes a test produced without a file (a movie built in memory) under
// the running test's name in the VIMBEL_KEEP_OUTPUTS folder; nothing when
// that variable is not set. `name` gets a running number, so a test may keep
// several outputs of one name.
void keepOutput(const std::string& name, const std::string& bytes);

std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace vimbel::test
