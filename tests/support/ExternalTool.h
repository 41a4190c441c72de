#pragma once
// Runs an outside program (no shell) and captures what it prints; used for the
// independent SWF checkers swf-parse and swf-render.

#include <filesystem>
#include <string>
#include <vector>

namespace vimbel::test {

struct ToolResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ToolResult runTool(const std::vector<std::string>& argv);

// The folder of the SWF checking tools.
std::filesystem::path swfToolsFolder();

// swf-parse FILE: exit 0 and a JSON summary when the file is well-formed.
ToolResult swfParse(const std::filesystem::path& swf);

// swf-render FILE PREFIX --frames a,b,c [extra...]: writes PREFIX-N.png.
ToolResult swfRender(const std::filesystem::path& swf, const std::filesystem::path& prefix,
                     const std::vector<int>& frames, const std::vector<std::string>& extra = {});

}  // namespace vimbel::test
