#pragma once
// vimbel-cli info FILE [--json]: what a movie file or an SWF file holds.

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace vimbel::cli {

extern const CommandSpec infoCommand;

int runInfoCommand(const std::vector<std::string>& args);

}  // namespace vimbel::cli
