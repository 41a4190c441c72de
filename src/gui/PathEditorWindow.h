#pragma once
// The Stationary, Straight and Curved path editors: the movie window drawn at
// its fixed place in the dialog, the squares of the path's points to drag,
// the X and Y boxes of each point, and OK, Cancel, Clear and Help.

#include <QDialog>
#include <QLineEdit>
#include <array>

#include "editors/paths/PathEditor.h"
#include "gui/FieldBindings.h"

namespace vimbel {
class Model;
class Ui;
}  // namespace vimbel

namespace vimbel::gui {

class PathCanvas;

class PathEditorWindow : public QDialog {
 public:
  PathEditorWindow(PathEditor editor, Model& model, Ui& ui, QWidget* parent);

  PathEditor& editor() { return editor_; }
  PathCanvas& canvas() { return *canvas_; }
  QLineEdit& box(int role, int axis) { return *boxes_[role][axis]; }

  // Mouse input on the canvas, in dialog pixels.
  void press(IntPoint screen);
  void move(IntPoint screen);
  void release();

 private:
  void pointsChanged();

  PathEditor editor_;
  Model& model_;
  FieldBindings bindings_;
  PathCanvas* canvas_;
  std::array<std::array<QLineEdit*, 2>, 3> boxes_{};
};

// The drawing of the movie window and the squares, at the dialog's own pixels:
// the canvas stands at the dialog's top-left corner.
class PathCanvas : public QWidget {
 public:
  PathCanvas(PathEditorWindow& window, const PathEditor& editor);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PathEditorWindow& window_;
  const PathEditor& editor_;
};

}  // namespace vimbel::gui
