/*
 * Stands in for the editor's desktop in tests. Each request is appended to a list or counted in a
 * public field that tests read afterwards, while help goes through a real HelpWindow so its open
 * state can be queried.
 */
#pragma once
// An EditorDesktop for tests: records what the editor asked of the desktop.

#include <optional>
#include <string>
#include <vector>

#include "editors/EditorDesktop.h"
#include "editors/HelpWindow.h"
#include "export/ExportSource.h"
#include "preview/PreviewOrPublish.h"

namespace vimbel::test {

class RecordingDesktop : public EditorDesktop {
 public:
  std::vector<std::string> titles;
  int firstTabSelections = 0;
  int fieldShows = 0;
  int recentFileChanges = 0;
  std::vector<PlayerRequest> previews;
  int publishDialogs = 0;
  std::vector<exporting::ExportSource> exports;
  // This real window state backs helpWindowOpen.
  HelpWindow help;
  // Counts only the shows whose step is create.
  int helpWindowsCreated = 0;
  bool closed = false;

  void showTitle(const std::string& title) override { titles.push_back(title); }
  void selectFirstTab() override { ++firstTabSelections; }
  void showFields() override { ++fieldShows; }
  void recentFilesChanged() override { ++recentFileChanges; }
  void playPreview(const PlayerRequest& request) override { previews.push_back(request); }
  // Counts the dialog without running it; a subclass can override this to fill in the fields and
  // publish.
  void runPublishDialog(PublishDialog&) override { ++publishDialogs; }
  void runExportDialog(const exporting::ExportSource& source) override { exports.push_back(source); }
  // Preview settings and About are ignored.
  void runPreviewSettings() override {}
  void runAbout() override {}
  void showHelp(const std::string& caption, const std::string& text) override {
    if (help.show(caption, text) == HelpWindow::Step::create) ++helpWindowsCreated;
  }
  bool helpWindowOpen() const override { return help.isOpen(); }
  void editorClosed() override { closed = true; }
};

}  // namespace vimbel::test
