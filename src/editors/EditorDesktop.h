#pragma once
// What an editor asks of the desktop beyond messages and file and colour
// dialogs (those go through Ui): its own window's title, tab and controls, the
// player window, the Publish and Preview Settings dialogs, the one
// Help-and-Hints window and the launcher. The GUI implements it; tests use a
// recording fake.

#include <string>

namespace vimbel {

class PublishDialog;
struct PlayerRequest;
namespace exporting {
struct ExportSource;
}

class EditorDesktop {
 public:
  virtual ~EditorDesktop() = default;

  // The editor window's caption.
  virtual void showTitle(const std::string& title) = 0;
  // Selects the editor's first tab (the Text editor's "Movie").
  virtual void selectFirstTab() = 0;
  // Writes the editor's fields to its controls again, after the logic changed them.
  virtual void showFields() = 0;
  // The editor's list of recent files changed: the File menu shows it and
  // the preferences keep it.
  virtual void recentFilesChanged() = 0;

  // The player window loads the previewed movie, sizes itself and plays.
  virtual void playPreview(const PlayerRequest& request) = 0;
  // Shows the Publish dialog over the editor and returns when it is closed.
  virtual void runPublishDialog(PublishDialog& dialog) = 0;
  // Shows the Export dialog over the editor and returns when it is closed.
  virtual void runExportDialog(const exporting::ExportSource& source) = 0;
  // Shows the Preview Settings dialog modally.
  virtual void runPreviewSettings() = 0;
  // Shows the About box modally.
  virtual void runAbout() = 0;

  // The Help-and-Hints window (see HelpWindow for its rules) with this
  // caption and text; helpWindowOpen says whether it is showing now.
  virtual void showHelp(const std::string& caption, const std::string& text) = 0;
  virtual bool helpWindowOpen() const = 0;

  // The editor has closed: the launcher learns that no editor is open, and
  // the editor window goes away.
  virtual void editorClosed() = 0;
};

}  // namespace vimbel
