#pragma once
// Runs the vimbel-cli program in a temporary folder with its own install folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ExternalTool.h"
#include "support/TestFiles.h"

namespace vimbel::test {

// Runs vimbel-cli in `folder` with its install folder in `home`.
ToolResult runCli(const std::filesystem::path& home, const std::filesystem::path& folder,
                  const std::vector<std::string>& args);

// A one-scene movie as the editor of the kind saves it, under that editor's movie name.
void writeEditorMovie(const std::string& path, const std::string& movieName, int publishKind = 1);

class CliTest : public ::testing::Test {
 protected:
  CliTest();

  ToolResult cli(const std::vector<std::string>& args) { return runCli(home, dir.path(), args); }
  // Whether the folder holds no file at all (or does not exist).
  static bool holdsNothing(const std::filesystem::path& folder);

  TempDir dir;
  std::filesystem::path home = dir / "home";
  std::filesystem::path out = dir / "out";
};

}  // namespace vimbel::test
