#pragma once
// vimbel-cli publish MOVIEFILE [-o|--out DIR] [--name NAME] [--kind swf|html|pageloom]

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace vimbel::cli {

extern const CommandSpec publishCommand;

int runPublishCommand(const std::vector<std::string>& args);

}  // namespace vimbel::cli
