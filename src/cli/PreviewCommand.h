#pragma once
// vimbel-cli preview MOVIEFILE

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace vimbel::cli {

extern const CommandSpec previewCommand;

int runPreviewCommand(const std::vector<std::string>& args);

}  // namespace vimbel::cli
