/*
 * Edits a path's points by dragging coloured squares on a canvas or by typing in X and Y boxes.
 * The dialog owns its PathEditor. The canvas reads that editor by reference to draw and sends
 * mouse input back to the dialog, which passes it to the editor, shows the new values in the boxes
 * and repaints. bindings_.readAll copies typed values into the editor's points before a press, an
 * undo or OK. Only OK writes to the model.
 */
#include "gui/PathEditorWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "editors/paths/PathEditorHelp.h"
#include "gui/HelpAndHintsWindow.h"

namespace vimbel::gui {

namespace {

// A QRect made from two corners counts the right and bottom edges as inside, so the width is right
// - left + 1.
QRect qRect(const ScreenRect& rect) { return QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)); }
QPoint qPoint(IntPoint point) { return QPoint(point.x, point.y); }
// Fractional mouse positions are rounded to the nearest pixel.
IntPoint intPoint(const QPointF& point) { return IntPoint{point.toPoint().x(), point.toPoint().y()}; }

// Indexed by point role: the colours for roles 0, 1 and 2.
const QColor squareColours[] = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 255, 0)};

}  // namespace

PathCanvas::PathCanvas(PathEditorWindow& window, const PathEditor& editor) : window_(window), editor_(editor) {
  // Wide and high enough for the drag area and its margin.
  setFixedSize(pathDragArea.right + 12, pathDragArea.bottom + 6);
}

void PathCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(QColor(125, 245, 245));
  // The rectangle's outline covers (30, 36) to (357, 210), the right and bottom edges excluded.
  const QRect movie = qRect(pathMovieWindow);
  // Pulled in by one pixel because a pen-drawn rectangle extends one pixel past its size.
  painter.drawRect(movie.adjusted(0, 0, -1, -1));
  painter.setBrush(Qt::NoBrush);
  const QPoint start = qPoint(editor_.toScreen(editor_.points[pathStart]));
  const QPoint end = qPoint(editor_.toScreen(editor_.points[pathEnd]));
  // A stationary path draws no line, only its square.
  if (editor_.kind() == PathKind::straight) painter.drawLine(start, end);
  if (editor_.kind() == PathKind::curved) {
    const QPoint curve = qPoint(editor_.toScreen(editor_.points[pathCurve]));
    QPainterPath path(start);
    // Both control points sit on the curve point, which bends the curve towards it.
    path.cubicTo(curve, curve, end);
    painter.drawPath(path);
  }
  // Drawn from the last role to role 0, so where squares overlap the first point's square is on
  // top.
  for (int role = editor_.pointCount() - 1; role >= 0; --role) {
    painter.setBrush(squareColours[role]);
    painter.drawRect(qRect(editor_.square(role)).adjusted(0, 0, -1, -1));
  }
}

void PathCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) window_.press(intPoint(event->position()));
}

void PathCanvas::mouseMoveEvent(QMouseEvent* event) { window_.move(intPoint(event->position())); }

void PathCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) window_.release();
}

// editor_ is declared before canvas_, so it is already built when the canvas takes a reference to
// it. The bindings get a callback that does nothing.
PathEditorWindow::PathEditorWindow(PathEditor editor, Model& model, Ui& ui, QWidget* parent)
    : QDialog(parent), editor_(std::move(editor)), model_(model), bindings_(ui, [](const std::string&) {}),
      canvas_(new PathCanvas(*this, editor_)) {
  setWindowTitle(QString::fromStdString(pathEditorCaption(editor_.kind())));
  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("X")), 0, 1, Qt::AlignHCenter);
  boxes->addWidget(new QLabel(QStringLiteral("Y")), 0, 2, Qt::AlignHCenter);
  for (int role = 0; role < editor_.pointCount(); ++role) {
    const std::string label = editor_.pointLabel(role);
    boxes->addWidget(new QLabel(QString::fromStdString(label)), role + 1, 0);
    for (int axis = 0; axis < 2; ++axis) {
      auto* box = new QLineEdit;
      box->setMaximumWidth(70);
      boxes_[role][axis] = box;
      boxes->addWidget(box, role + 1, axis + 1);
      // The binding holds a reference into editor_.points, so the box shows and changes the
      // editor's own coordinate.
      int& field = axis == 0 ? editor_.points[role].x : editor_.points[role].y;
      bindings_.wholeNumber(box, label + (axis == 0 ? " X" : " Y"), field);
      // Leaving a box moves its square.
      connect(box, &QLineEdit::editingFinished, canvas_, qOverload<>(&QWidget::update));
    }
  }
  // The empty stretching column keeps the boxes at the left.
  boxes->setColumnStretch(3, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
  QPushButton* clear = buttons->addButton(QStringLiteral("C&lear"), QDialogButtonBox::ResetRole);
  connect(clear, &QPushButton::clicked, this, [this] {
    // Clear changes the points, so the boxes and canvas are refreshed.
    editor_.clear();
    pointsChanged();
  });
  // Ctrl+Z and its kin take back a drag or Clear, and bring it again.
  connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] {
    // A value typed but not yet read reaches the editor before undo acts. The boxes are refreshed
    // only when undo did something.
    bindings_.readAll();
    if (editor_.undo()) pointsChanged();
  });
  connect(new QShortcut(QKeySequence::Redo, this), &QShortcut::activated, this, [this] {
    // Redo does not read the boxes first.
    if (editor_.redo()) pointsChanged();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // The boxes are read before ok, so a value still being edited reaches the model.
    bindings_.readAll();
    editor_.ok(model_);
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    HelpAndHintsWindow::show(pathEditorHelpCaption(editor_.kind()), pathEditorHelpText(editor_.kind()));
  });

  auto* controls = new QVBoxLayout;
  controls->setContentsMargins(12, 0, 12, 12);
  controls->addLayout(boxes);
  controls->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(canvas_);
  layout->addLayout(controls);
  // The dialog keeps the size of its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Fills the boxes with the points the editor started with.
  bindings_.showAll();
}

void PathEditorWindow::pointsChanged() {
  bindings_.showAll();
  canvas_->update();
}

void PathEditorWindow::press(IntPoint screen) {
  // Typed values reach the editor before the press is tested against the squares.
  bindings_.readAll();
  editor_.press(screen);
  pointsChanged();
}

void PathEditorWindow::move(IntPoint screen) {
  // The boxes and canvas are refreshed only when the editor reports that a point moved.
  if (editor_.move(screen)) pointsChanged();
}

// The release changes nothing drawn, so nothing is refreshed.
void PathEditorWindow::release() { editor_.release(); }

}  // namespace vimbel::gui
