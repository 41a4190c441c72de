#pragma once
// What a movie file holds, for `vimbel-cli info`: its editor kind, size, frame
// rate, length, scenes, objects and the pictures it names with whether each
// is found. Reading it writes nothing, not even the install folder.

#include <optional>
#include <string>

#include "cli/InfoReport.h"

namespace vimbel {
class Ui;
}

namespace vimbel::cli {

// Nothing, with the reason told through ui, when the file is refused as the
// other commands refuse it (unreadable, damaged, of no editor).
std::optional<InfoReport> movieFileInfo(const std::string& path, Ui& ui);

}  // namespace vimbel::cli
