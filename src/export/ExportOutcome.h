#pragma once
// How an export ended, and the progress callback that can cancel it.

#include <functional>
#include <string>
#include <vector>

namespace vimbel::exporting {

// Told after each frame: frames done and frames in all. Returning false
// cancels the export; nothing is then left under the final names.
using ExportProgress = std::function<bool(int done, int total)>;

struct ExportOutcome {
  enum class Status { written, cancelled, failed };
  Status status = Status::written;
  std::string error;                      // for failed: what went wrong, for the user
  std::vector<std::string> writtenFiles;  // for written
  std::vector<std::string> notes;         // for written: what the user should also be told, in sentences
  std::vector<std::string> warnings;      // for written: what may keep the files from being used

  static ExportOutcome failure(std::string error) { return {Status::failed, std::move(error), {}, {}, {}}; }
  static ExportOutcome cancelled() { return {Status::cancelled, {}, {}, {}, {}}; }
  bool ok() const { return status == Status::written; }
};

}  // namespace vimbel::exporting
