#include "app/InstallFolder.h"

#include <cstdlib>
#include <system_error>

namespace vimbel {

namespace fs = std::filesystem;

namespace {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool isInside(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

// $VIMBEL_HOME, else the per-user folder (a relative XDG_DATA_HOME is ignored).
std::optional<fs::path> installFolder(const InstallEnvironment& environment) {
  if (!environment.vimbelHome.empty()) return fs::path(environment.vimbelHome);
  if (!environment.xdgDataHome.empty() && fs::path(environment.xdgDataHome).is_absolute()) {
    return fs::path(environment.xdgDataHome) / "vimbel";
  }
  if (environment.home.empty()) return std::nullopt;
  return fs::path(environment.home) / ".local" / "share" / "vimbel";
}

}  // namespace

InstallEnvironment InstallEnvironment::ofProcess() {
  InstallEnvironment environment;
  environment.vimbelHome = environmentValue("VIMBEL_HOME");
  environment.xdgDataHome = environmentValue("XDG_DATA_HOME");
  environment.home = environmentValue("HOME");
  std::error_code error;
  environment.executable = fs::read_symlink("/proc/self/exe", error);
  environment.buildDirectory = VIMBEL_BUILD_DIRECTORY;
  environment.sourceData = VIMBEL_SOURCE_DATA;
  return environment;
}

std::optional<fs::path> findInstallationData(const InstallEnvironment& environment) {
  if (environment.executable.empty()) return std::nullopt;
  const fs::path installed =
      (environment.executable.parent_path() / ".." / "share" / "vimbel").lexically_normal();
  if (isDirectory(installed)) return installed;
  if (isInside(environment.executable, environment.buildDirectory) &&
      isDirectory(environment.sourceData)) {
    return environment.sourceData;
  }
  return std::nullopt;
}

bool copyMissingFiles(const fs::path& data, const fs::path& folder) {
  std::error_code error;
  fs::recursive_directory_iterator it(data, error), end;
  if (error) return false;
  bool complete = true;
  for (; it != end; it.increment(error)) {
    if (error) return false;
    const fs::path target = folder / it->path().lexically_relative(data);
    if (it->is_directory(error)) {
      fs::create_directories(target, error);
    } else if (it->is_regular_file(error)) {
      fs::copy_file(it->path(), target, fs::copy_options::skip_existing, error);
    }
    if (error) complete = false;
  }
  return complete;
}

std::optional<fs::path> findInstallDirectory(const InstallEnvironment& environment) {
  const std::optional<fs::path> folder = installFolder(environment);
  if (!folder) return std::nullopt;
  const bool existed = isDirectory(*folder);
  std::error_code error;
  if (!existed && !fs::create_directories(*folder, error)) return std::nullopt;
  const std::optional<fs::path> data = findInstallationData(environment);
  if (data) {
    copyMissingFiles(*data, *folder);
  } else if (!existed) {
    // A fresh folder without installation data would hold nothing to work with.
    fs::remove(*folder, error);
    return std::nullopt;
  }
  fs::create_directories(*folder / "bin", error);
  fs::create_directories(*folder / "Resources", error);
  return folder;
}

}  // namespace vimbel
