#pragma once
// The launcher: the program's main window with the three editor buttons. It
// keeps at most one editor open, owns the player window, and ends the program
// when it closes.

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>

#include "gui/EditorWindow.h"
#include "gui/PlayerWindow.h"
#include "preview/PreviewOrPublish.h"

namespace vimbel::gui {

class PictureButton;

class Launcher : public QMainWindow {
 public:
  explicit Launcher(const PreviewServices& services);
  ~Launcher() override;

  const PreviewServices& services() const { return services_; }
  PlayerWindow& playerWindow() { return *player_; }

  // An editor button: opens the editor of that kind, brings it to the top when
  // it is the one open, or tells the user to close the open one first.
  void openEditor(int editorKind);
  // The open editor, or null.
  EditorWindow* editor() const { return editor_.data(); }
  // The open editor tells the launcher it closes: the launcher forgets it and empties the model.
  void editorClosed(int editorKind);
  // Opens a movie file in the editor of its kind, as the desktop's "Open With" does.
  void openMovieFile(const std::string& path);

  PictureButton& editorButton(int editorKind) { return *buttons_[editorKind]; }

  static const char* const userGuideAddress;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildButtons();

  PreviewServices services_;
  std::unique_ptr<PlayerWindow> player_;
  QPointer<EditorWindow> editor_;
  PictureButton* buttons_[3] = {};
};

}  // namespace vimbel::gui
