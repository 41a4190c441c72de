#pragma once
// Where the program's preferences keep each editor kind's recent files.

#include "editors/RecentFiles.h"

namespace vimbel::gui {

RecentFiles loadRecentFiles(int editorKind);
void storeRecentFiles(int editorKind, const RecentFiles& files);

}  // namespace vimbel::gui
