#pragma once
// An output file written under a temporary name beside its final one and
// renamed only once it is whole, so that a failed or cancelled export never
// leaves a partial file under the final name.

#include <filesystem>
#include <string>

namespace vimbel::exporting {

class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path finalPath);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // Removes the temporary file unless it was committed.
  ~PendingFile();

  const std::filesystem::path& temporaryPath() const { return temporaryPath_; }
  const std::filesystem::path& finalPath() const { return finalPath_; }
  // Moves the finished file to its final name; false with a reason otherwise.
  [[nodiscard]] bool commit(std::string& error);

 private:
  std::filesystem::path finalPath_;
  std::filesystem::path temporaryPath_;
  bool committed_ = false;
};

}  // namespace vimbel::exporting
