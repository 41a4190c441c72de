#pragma once
// The window every editor shares: the File, Edit and Help menus bound to the
// framework's commands, the title, the player window, the Publish, Export and
// Preview Settings dialogs, help and closing. An editor kind derives from it, builds
// its controls and binds them to its fields with bindings().

#include <QHBoxLayout>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "editors/EditorDesktop.h"
#include "gui/FieldBindings.h"

namespace vimbel {
class EditHistory;
class Editor;
class PathEditor;
}

namespace vimbel::gui {

class Launcher;
class PictureButton;

class EditorWindow : public QMainWindow, public EditorDesktop {
 public:
  EditorWindow(Launcher& launcher, int editorKind);
  ~EditorWindow() override;

  int editorKind() const { return editorKind_; }
  virtual Editor& editor() = 0;

  // Edit > Undo and Redo.
  void undo();
  void redo();
  EditHistory& history() { return *history_; }

  // Opens a movie file given on the command line, as Open does.
  void openFile(const std::string& path);
  // The program ends: close without asking about unsaved changes.
  void closeWithoutAsking();

  // The control with that accessible name (a number box by its label), for
  // tests and screenshots.
  QWidget* control(const QString& name) const;
  QLineEdit* box(const QString& name) const;

  // EditorDesktop
  void showTitle(const std::string& title) override;
  void showFields() override;
  void recentFilesChanged() override;
  void playPreview(const PlayerRequest& request) override;
  void runPublishDialog(PublishDialog& dialog) override;
  void runExportDialog(const exporting::ExportSource& source) override;
  void runPreviewSettings() override;
  void runAbout() override;
  void showHelp(const std::string& caption, const std::string& text) override;
  bool helpWindowOpen() const override;
  void editorClosed() override;

 protected:
  // The derived window's constructor calls this once its controls exist:
  // builds the menus and starts the editor.
  void startEditor();
  FieldBindings& bindings() { return bindings_; }
  Launcher& launcher() { return launcher_; }
  // Reads the controls into the fields, then runs the command.
  void command(void (Editor::*run)());
  // The "..." button: Open.
  PictureButton* makeEditorOpenButton();
  // Number boxes bound to their fields, named by their labels.
  QLineEdit* wholeBox(const QString& label, int& field);
  QLineEdit* decimalBox(const QString& label, float& field);
  // The row under the tabs: Help (of the tab shown), then Preview (the
  // default button) and Close.
  QHBoxLayout* commandButtons(std::function<void()> preview, std::function<void()> tabHelp);
  // The Path tab's Edit button: the path editor, modal; its OK writes the path.
  // The editor is made once the controls are read, so that it is of the path
  // type the list shows now.
  void showPathEditor(const std::function<PathEditor()>& makeEditor);
  // Whether the fields are being shown in the controls (no edit of the user's).
  bool showingFields() const { return showingFields_; }
  // Shows the fields that bindings() does not cover.
  virtual void showOwnFields() {}

  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildEditMenu();
  void showRecentFiles();
  void commitChange();

  Launcher& launcher_;
  int editorKind_;
  FieldBindings bindings_;
  std::unique_ptr<EditHistory> history_;
  QMenu* recentMenu_ = nullptr;
  bool closing_ = false;
  bool showingFields_ = false;
};

}  // namespace vimbel::gui
