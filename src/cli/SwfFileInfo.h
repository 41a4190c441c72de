#pragma once
// What an SWF file holds, for `vimbel-cli info`: its header, the frames it
// plays and a count of each tag kind, as the player reads it (QtGui, so this
// stays out of the command library, as render does).

#include <optional>
#include <string>

#include "cli/InfoReport.h"

namespace vimbel::cli {

// Nothing, with the reason in error, when the player cannot read the file.
std::optional<InfoReport> swfFileInfo(const std::string& path, std::string& error);

}  // namespace vimbel::cli
