/*
 * Places test folders either under VIMBEL_TEST_TMP, removed when the TempDir goes out of scope,
 * or, when VIMBEL_KEEP_OUTPUTS is set, under a subfolder per test named Suite.Test, which is left
 * in place. Also reads and writes whole files, throwing runtime_error when that fails.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace vimbel::test {

namespace {

std::optional<std::filesystem::path> keptOutputsFolder() {
  const char* folder = std::getenv("VIMBEL_KEEP_OUTPUTS");
  // An empty value counts as unset.
  if (folder == nullptr || *folder == '\0') return std::nullopt;
  return std::filesystem::path(folder);
}

std::string runningTestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  // Parameterised test names contain '/', which would otherwise make nested folders.
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

}  // namespace

TempDir::TempDir() {
  const auto kept = keptOutputsFolder();
  // Kept folders go in a "dir" subfolder, so they sit beside the "kept" folder that keepOutput
  // fills.
  path_ = kept ? *kept / runningTestName() / "dir" : std::filesystem::path(VIMBEL_TEST_TMP) / runningTestName();
  // A second folder in the same test gets its own name, so kept outputs do not mix.
  for (int n = 2; kept && std::filesystem::exists(path_); ++n)
    path_ = *kept / runningTestName() / ("dir" + std::to_string(n));
  // Clears whatever an earlier run left at the same path.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // A kept folder stays for later comparison.
  if (keptOutputsFolder()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void keepOutput(const std::string& name, const std::string& bytes) {
  const auto kept = keptOutputsFolder();
  if (!kept) return;
  const std::filesystem::path folder = *kept / runningTestName() / "kept";
  std::filesystem::create_directories(folder);
  // Keeping "movie.swf" twice in one test writes 1-movie.swf and then 2-movie.swf.
  for (int n = 1;; ++n) {
    const std::filesystem::path path = folder / (std::to_string(n) + "-" + name);
    if (std::filesystem::exists(path)) continue;
    writeFileBytes(path, bytes);
    return;
  }
}

std::string readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so both a failed open and a short write throw, for example when a
  // FileSizeLimit is in force.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vimbel::test
