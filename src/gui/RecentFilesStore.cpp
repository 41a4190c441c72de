/*
 * Saves and loads each editor kind's recent file list as one string list in QSettings, under a key
 * per kind.
 */
#include "gui/RecentFilesStore.h"

#include <QSettings>
#include <QStringList>

namespace vimbel::gui {

namespace {

// For example, kind 2 uses "recentFiles/kind2".
QString keyOf(int editorKind) { return QStringLiteral("recentFiles/kind%1").arg(editorKind); }

}  // namespace

RecentFiles loadRecentFiles(int editorKind) {
  std::vector<std::string> paths;
  // A missing key reads as an empty list.
  for (const QString& path : QSettings().value(keyOf(editorKind)).toStringList()) paths.push_back(path.toStdString());
  return RecentFiles(paths);
}

void storeRecentFiles(int editorKind, const RecentFiles& files) {
  QStringList paths;
  for (const std::string& path : files.paths()) paths.push_back(QString::fromStdString(path));
  QSettings().setValue(keyOf(editorKind), paths);
}

}  // namespace vimbel::gui
