/*
 * Works out the per-user install folder from environment values, finds the installation data
 * beside the installed program or in the source tree, and copies data files the folder lacks or
 * holds empty. findInstallDirectory ties these together in order: installFolderPath picks the
 * path, the folder is created when missing, findInstallationData finds the seed files and
 * seedInstallFolder copies them, then bin/ and Resources/ are made. The filesystem calls take an
 * error_code, so failures come out as empty results or false rather than exceptions.
 */
#include "app/InstallFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/AtomicFileWrite.h"
#include "platform/FileBytes.h"

namespace vimbel {

namespace fs = std::filesystem;

namespace {

// An unset variable gives the empty string, which the callers treat as not set.
std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Purely lexical, without resolving symlinks: with folder /b, path /b/out/vimbel is relative
// out/vimbel and inside, while /a/x becomes ../a/x and is outside. An empty folder contains
// nothing.
bool isInside(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

// A seed file the folder lacks, or holds empty although the seed is not.
bool needsSeeding(const fs::path& seed, const fs::path& target) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling symlink counts as present and is not
  // written over; only a truly absent target is seeded.
  if (!fs::exists(fs::symlink_status(target, error))) return true;
  // A directory or other non-file standing at the target is left alone.
  if (!fs::is_regular_file(target, error)) return false;
  const auto targetSize = fs::file_size(target, error);
  if (error || targetSize != 0) return false;
  // An empty target is refilled only when the seed has content; when the seed's size cannot be
  // read nothing is written.
  return fs::file_size(seed, error) != 0 && !error;
}


}  // namespace

// A relative XDG_DATA_HOME is ignored.
std::optional<fs::path> installFolderPath(const InstallEnvironment& environment) {
  // VIMBEL_HOME is taken as it stands, relative or not.
  if (!environment.vimbelHome.empty()) return fs::path(environment.vimbelHome);
  if (!environment.xdgDataHome.empty() && fs::path(environment.xdgDataHome).is_absolute()) {
    return fs::path(environment.xdgDataHome) / "vimbel";
  }
  // Without HOME there is no further fallback.
  if (environment.home.empty()) return std::nullopt;
  return fs::path(environment.home) / ".local" / "share" / "vimbel";
}

InstallEnvironment InstallEnvironment::ofProcess() {
  InstallEnvironment environment;
  environment.vimbelHome = environmentValue("VIMBEL_HOME");
  environment.xdgDataHome = environmentValue("XDG_DATA_HOME");
  environment.home = environmentValue("HOME");
  std::error_code error;
  // On failure the error is swallowed and executable stays empty, which makes findInstallationData
  // give nothing.
  environment.executable = fs::read_symlink("/proc/self/exe", error);
  environment.buildDirectory = VIMBEL_BUILD_DIRECTORY;
  environment.sourceData = VIMBEL_SOURCE_DATA;
  return environment;
}

std::optional<fs::path> findInstallationData(const InstallEnvironment& environment) {
  if (environment.executable.empty()) return std::nullopt;
  // For a program at /usr/bin/vimbel this is /usr/share/vimbel.
  const fs::path installed =
      (environment.executable.parent_path() / ".." / "share" / "vimbel").lexically_normal();
  if (isDirectory(installed)) return installed;
  // The source tree's data is used only when the program itself lies under the build directory.
  if (isInside(environment.executable, environment.buildDirectory) &&
      isDirectory(environment.sourceData)) {
    return environment.sourceData;
  }
  return std::nullopt;
}

bool seedInstallFolder(const fs::path& data, const fs::path& folder) {
  std::error_code error;
  // A data folder that cannot be opened counts as a failed seeding.
  fs::recursive_directory_iterator it(data, error), end;
  if (error) return false;
  bool complete = true;
  // increment with an error_code instead of ++ lets an unreadable entry end the walk with false
  // rather than throw.
  for (; it != end; it.increment(error)) {
    if (error) return false;
    // Mirrors the path below data: data/bin/tavro.ini goes to FOLDER/bin/tavro.ini.
    const fs::path target = folder / it->path().lexically_relative(data);
    if (it->is_directory(error)) {
      fs::create_directories(target, error);
      // A failed folder or file marks the result incomplete, but the walk goes on seeding what it
      // can.
      if (error) complete = false;
    } else if (it->is_regular_file(error) && needsSeeding(it->path(), target)) {
      const std::optional<std::string> bytes = readFileBytes(it->path());
      if (!bytes || !writeFileAtomically(target, *bytes)) complete = false;
    }
  }
  return complete;
}

std::optional<fs::path> findInstallDirectory(const InstallEnvironment& environment) {
  const std::optional<fs::path> folder = installFolderPath(environment);
  if (!folder) return std::nullopt;
  // Remembered so that a folder made here can be removed again when there is nothing to seed it
  // with; a folder that was already there is kept.
  const bool existed = isDirectory(*folder);
  std::error_code error;
  // create_directories gives false when it made nothing, which here, with the folder absent, means
  // it failed.
  if (!existed && !fs::create_directories(*folder, error)) return std::nullopt;
  const std::optional<fs::path> data = findInstallationData(environment);
  if (data) {
    // Working on without a seed file would lose its work silently later
    // (an empty project template, no click sound).
    if (!seedInstallFolder(*data, *folder)) return std::nullopt;
  } else if (!existed) {
    // A fresh folder without installation data would hold nothing to work with.
    fs::remove(*folder, error);
    return std::nullopt;
  }
  // Failures here are ignored; the folder is returned either way.
  fs::create_directories(*folder / "bin", error);
  fs::create_directories(*folder / "Resources", error);
  return folder;
}

}  // namespace vimbel
