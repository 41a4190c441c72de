/*
 * Writes each output under a hidden name beside the final one and renames it into place only on
 * commit; a temporary that was never committed is deleted on destruction.
 */
#include "export/PendingFile.h"

#include <system_error>

namespace vimbel::exporting {

PendingFile::PendingFile(std::filesystem::path finalPath)
    : finalPath_(std::move(finalPath)),
      temporaryPath_(finalPath_.parent_path() / ("." + finalPath_.filename().string() + ".part")) {}

PendingFile::~PendingFile() {
  if (committed_) return;
  std::error_code ignored;
  std::filesystem::remove(temporaryPath_, ignored);
}

bool PendingFile::commit(std::string& error) {
  std::error_code code;
  std::filesystem::rename(temporaryPath_, finalPath_, code);
  if (code) {
    error = "Cannot write " + finalPath_.string() + ": " + code.message() + ".";
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace vimbel::exporting
