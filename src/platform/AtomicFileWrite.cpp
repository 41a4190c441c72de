/*
 * Writes a whole file through a uniquely named temporary beside the target, then renames it over
 * the target. writeFileAtomically resolves a symbolic link, opens the temporary, writes, copies
 * the old permissions, flushes and closes, then renames, stopping at the first failing step. The
 * TemporaryFile destructor deletes the temporary unless the rename succeeded.
 */
#include "platform/AtomicFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace vimbel {

namespace {

// An open, newly created file beside the target; removed unless committed.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    // For target notes.txt in process 4242 the names are .notes.txt.saving-4242-0, -1 and so on;
    // up to 100 tries skip names already taken, and any other open error ends the search with no
    // file.
    const std::string stem = "." + target.filename().string() + ".saving-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
      path_ = target.parent_path() / (stem + "-" + std::to_string(attempt));
      descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (descriptor_ < 0 && errno != EEXIST) break;
    }
  }
  ~TemporaryFile() {
    close();
    if (!committed_) {
      std::error_code ignored;
      std::filesystem::remove(path_, ignored);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool isOpen() const { return descriptor_ >= 0; }

  bool writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      // A write cut short by a signal is retried; an error or zero bytes written fails, and a
      // short count loops for the rest.
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  // A replaced file keeps its permissions.
  bool keepPermissionsOf(const std::filesystem::path& target) {
    struct stat existing {};
    // A target that does not exist yet leaves the temporary with the mode it was created with.
    if (::stat(target.c_str(), &existing) != 0) return true;
    return ::fchmod(descriptor_, existing.st_mode & 07777) == 0;
  }

  bool flushAndClose() {
    // fsync runs before close and both must succeed, so the rename only publishes bytes already
    // flushed.
    const bool synced = ::fsync(descriptor_) == 0;
    return close() && synced;
  }

  bool renameOver(const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(path_, target, error);
    committed_ = !error;
    return committed_;
  }

 private:
  bool close() {
    if (descriptor_ < 0) return true;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    return closed;
  }

  std::filesystem::path path_;
  int descriptor_ = -1;
  bool committed_ = false;
};

// Saving onto a symbolic link replaces the file it points to, not the link.
std::filesystem::path resolvedTarget(const std::filesystem::path& target) {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target;
  // If the link cannot be resolved, the link path itself becomes the target.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
  return error ? target : resolved;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
  if (requested.filename().empty()) return false;
  const std::filesystem::path target = resolvedTarget(requested);
  TemporaryFile file(target);
  return file.isOpen() && file.writeAll(bytes) && file.keepPermissionsOf(target) &&
         file.flushAndClose() && file.renameOver(target);
}

}  // namespace vimbel
