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

// Copies every file of the installation data that the folder lacks; files
// already there (the user's own, or changed by the user) are kept.
bool copyMissingFiles(const std::filesystem::path& data, const std::filesystem::path& folder);

// The install directory, or nothing when it can be neither found nor created.
std::optional<std::filesystem::path> findInstallDirectory(const InstallEnvironment& environment);

}  // namespace vimbel
