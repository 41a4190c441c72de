#pragma once
// vimbel-cli preview MOVIEFILE

#include <string>
#include <vector>

namespace vimbel::cli {

int runPreviewCommand(const std::vector<std::string>& args);

}  // namespace vimbel::cli
