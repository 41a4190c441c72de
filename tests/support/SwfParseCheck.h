#pragma once
// Runs the independent strict SWF parser on a file and gives its summary,
// one line per tag, for tests that compare fields read back with those written.

#include <filesystem>
#include <string>
#include <vector>

namespace vimbel::test {

struct ParsedSwf {
  int exitCode = -1;
  std::string errors;
  std::string header;              // the JSON line of the header
  std::vector<std::string> tags;   // one JSON object per tag, in file order
};

ParsedSwf parseSwf(const std::filesystem::path& swf);

// The tags whose summary holds every one of the given fragments.
std::vector<std::string> tagsWith(const ParsedSwf& parsed, const std::vector<std::string>& fragments);

}  // namespace vimbel::test
