/*
 * Draws the player's current frame at the movie's own size. It passes pointer moves, left-button
 * presses and releases, and leaving to the player, then repaints so the movie's buttons show their
 * states.
 */
#include "gui/MovieView.h"

#include <QMouseEvent>
#include <QPainter>

namespace vimbel::gui {

MovieView::MovieView(player::Player& player, QWidget* parent) : QWidget(parent), player_(player) {
  setMouseTracking(true);
  // Every paint fills the whole widget itself, dark when there is no movie, so Qt need not clear
  // it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MovieView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!player_.hasMovie()) {
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    return;
  }
  painter.fillRect(rect(), player_.backgroundColour());
  player_.paint(painter, player::FrameRenderer::stageTransform(*player_.movie(), 1.0));
  // Called only after a movie frame was drawn, not after the empty fill.
  if (onFramePainted) onFramePainted();
}

void MovieView::pointerAt(const QPointF& position) {
  if (!player_.hasMovie()) return;
  player_.pointerMove(position);
  update();
}

void MovieView::mouseMoveEvent(QMouseEvent* event) { pointerAt(event->position()); }

void MovieView::mousePressEvent(QMouseEvent* event) {
  // Other buttons are ignored. The pointer is moved first so the player sees the press at the
  // click position even without an earlier move event.
  if (event->button() != Qt::LeftButton) return;
  pointerAt(event->position());
  player_.pointerPress();
  update();
}

void MovieView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pointerAt(event->position());
  player_.pointerRelease();
  update();
}

void MovieView::leaveEvent(QEvent*) {
  player_.pointerLeave();
  update();
}

}  // namespace vimbel::gui
