/*
 * Draws a clickable swatch filled with the chosen colour inside a one-pixel black border. When it
 * has focus, an inner frame marks it, in black or white, whichever stands out against the fill.
 */
#include "gui/ColourSwatch.h"

#include <QPainter>

namespace vimbel::gui {

ColourSwatch::ColourSwatch(const QString& name, QSize size, QWidget* parent) : QAbstractButton(parent), size_(size) {
  setFixedSize(size);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setToolTip(name + QStringLiteral(" (click to change)"));
  setAccessibleName(name);
}

void ColourSwatch::setColour(const RgbColour& colour) {
  colour_ = QColor(colour.red, colour.green, colour.blue);
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(colour_);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    // A lightness above 128 (on a 0..255 scale) counts as a light fill, so a white swatch gets a
    // black focus frame and a dark one a white frame.
    painter.setPen(colour_.lightness() > 128 ? Qt::black : Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
  }
}

}  // namespace vimbel::gui
