#pragma once
// Finding the install directory: the folder holding bin/ (settings file,
// page-builder template, click sound) and Resources/ (built-in movies,
// pictures, clip art), where previews are also written. It is $VIMBEL_HOME
// when set, otherwise the user's data folder ${XDG_DATA_HOME:-~/.local/share}/vimbel;
// it is created when missing and receives the files of the installation data
// shipped with the program that it lacks.

#include <filesystem>
#include <optional>
#include <string>

namespace vimbel {

// Where the program looks; tests build their own.
struct InstallEnvironment {
  std::string vimbelHome;   // $VIMBEL_HOME, empty when unset
  std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
  std::string home;         // $HOME
  std::filesystem::path executable;  // the running program's file
  // The build tree the program may run from: its root and the source tree's data/.
  std::filesystem::path buildDirectory;
  std::filesystem::path sourceData;

  // The environment of this process.
  static InstallEnvironment ofProcess();
};

// The installation data: ../share/vimbel beside the program's folder when
// installed, the source tree's data/ when the program runs from its build tree.
std::optional<std::filesystem::path> findInstallationData(const InstallEnvironment& environment);

// Where the install folder is: $VIMBEL_HOME, else the per-user folder;
// nothing when neither is set (no HOME).
std::optional<std::filesystem::path> installFolderPath(const InstallEnvironment& environment);

// Gives the folder every file of the installation data that it lacks or holds
// empty (what an earlier start on a full disk leaves), each written whole or
// not at all; other files already there (the user's own, or changed by the
// user) are kept. Whether every seed file is now there.
[[nodiscard]] bool seedInstallFolder(const std::filesystem::path& data, const std::filesystem::path& folder);

// The install directory, or nothing when it can be neither found nor created,
// or cannot be given its seed files.
std::optional<std::filesystem::path> findInstallDirectory(const InstallEnvironment& environment);

}  // namespace vimbel
