#pragma once
// The movie files an editor kind opened or saved last, newest first, for the
// File menu. The GUI keeps the list in the program's preferences.

#include <cstddef>
#include <string>
#include <vector>

namespace vimbel {

class Ui;

class RecentFiles {
 public:
  static constexpr std::size_t capacity = 8;

  RecentFiles() = default;
  // A list as kept: repeats and entries past the eighth are left out.
  explicit RecentFiles(const std::vector<std::string>& paths);

  const std::vector<std::string>& paths() const { return paths_; }
  // A file opened or saved goes to the top.
  void add(const std::string& path);
  // Drops the files that are no longer there and tells the user which, in
  // one notice. True when any was dropped.
  bool dropMissing(Ui& ui);

 private:
  std::vector<std::string> paths_;
};

}  // namespace vimbel
