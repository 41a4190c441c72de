#pragma once
// What the launcher knows of an editor window: its kind, showing a movie file
// the launcher loaded into the model, and closing.

#include <QMainWindow>
#include <string>

namespace vimbel::gui {

class EditorWindow : public QMainWindow {
 public:
  explicit EditorWindow(int editorKind) : editorKind_(editorKind) {}

  int editorKind() const { return editorKind_; }

  // The model now holds the movie of that file, made ready for this editor:
  // show its values and name the file in the title.
  virtual void showLoadedMovie(const std::string& path) = 0;
  // The program ends: close without asking about unsaved changes.
  virtual void closeWithoutAsking() = 0;

 private:
  int editorKind_;
};

}  // namespace vimbel::gui
