#pragma once
// vimbel-cli publish MOVIEFILE [--out DIR] [--name NAME] [--kind swf|html|pageloom]

#include <string>
#include <vector>

namespace vimbel::cli {

int runPublishCommand(const std::vector<std::string>& args);

}  // namespace vimbel::cli
