/*
 * Runs swf-parse and keeps its exit code and standard error. It then sorts the standard output
 * lines: the line starting with {"file" is the header, other lines starting with {" are tags in
 * file order, and all remaining lines are dropped.
 */
#include "support/SwfParseCheck.h"

#include <sstream>

#include "support/ExternalTool.h"

namespace vimbel::test {

ParsedSwf parseSwf(const std::filesystem::path& swf) {
  const ToolResult result = swfParse(swf);
  ParsedSwf parsed;
  parsed.exitCode = result.exitCode;
  parsed.errors = result.err;
  std::istringstream lines(result.out);
  std::string line;
  while (std::getline(lines, line)) {
    // If several lines start with {"file", the last one becomes the header.
    if (line.rfind("{\"file\"", 0) == 0) parsed.header = line;
    else if (line.rfind("{\"", 0) == 0) parsed.tags.push_back(line);
  }
  return parsed;
}

std::vector<std::string> tagsWith(const ParsedSwf& parsed, const std::vector<std::string>& fragments) {
  std::vector<std::string> result;
  for (const std::string& tag : parsed.tags) {
    bool all = true;
    // An empty fragment list matches every tag.
    for (const std::string& fragment : fragments) all = all && tag.find(fragment) != std::string::npos;
    if (all) result.push_back(tag);
  }
  return result;
}

}  // namespace vimbel::test
