/*
 * Saves benchmark output bytes into the folder that VIMBEL_KEEP_OUTPUTS names; both functions read
 * the variable afresh on each call, and an empty value counts as unset.
 */
#include "support/KeptOutput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vimbel::bench {

namespace {

const char* keptOutputsFolder() {
  const char* folder = std::getenv("VIMBEL_KEEP_OUTPUTS");
  return folder != nullptr && *folder != '\0' ? folder : nullptr;
}

}  // namespace

bool keepingOutputs() { return keptOutputsFolder() != nullptr; }

void keepOutputOnce(const std::string& name, const std::string& bytes) {
  const char* folder = keptOutputsFolder();
  if (folder == nullptr) return;
  const std::filesystem::path path = std::filesystem::path(folder) / name;
  // Later iterations find the file and return here, so each name is written only once per folder.
  if (std::filesystem::exists(path)) return;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vimbel::bench
