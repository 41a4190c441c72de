/*
 * Draws a button entirely from three pictures: the pressed one while held down, else the hover one
 * while the pointer is over it, else the up one, with a focus frame on top while it has keyboard
 * focus.
 */
#include "gui/PictureButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vimbel::gui {

PictureButton::PictureButton(const QPixmap& up, const QPixmap& pressed, const QPixmap& hover, QWidget* parent)
    : QAbstractButton(parent), up_(up), pressed_(pressed), hover_(hover) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  // The button is fixed to the up picture's size, and every picture is drawn unscaled from the top
  // left corner.
  setFixedSize(sizeHint());
}

QSize PictureButton::sizeHint() const { return up_.deviceIndependentSize().toSize(); }

void PictureButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const QPixmap& picture = isDown() ? pressed_ : underMouse() ? hover_ : up_;
  painter.drawPixmap(0, 0, picture);
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The frame is inset by 2 pixels, so on a 40 by 30 button it spans 36 by 26 from (2, 2).
    option.rect = rect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
  }
}

void PictureButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  // The picture depends on underMouse, so entering and leaving must repaint to swap between hover
  // and up.
  update();
}

void PictureButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  update();
}

}  // namespace vimbel::gui
