/*
 * Paints a preview of the text from a referenced TextDialogFields. The fields are read at each
 * repaint, so the owner changes them and calls update to refresh the preview.
 */
#include "gui/text/FontSample.h"

#include <QPainter>

#include "editors/text/TextDialogFields.h"
#include "gui/ModelText.h"

namespace vimbel::gui {

FontSample::FontSample(const TextDialogFields& fields, QWidget* parent) : QWidget(parent), fields_(fields) {
  setMinimumHeight(64);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAccessibleName(QStringLiteral("Font sample"));
}

void FontSample::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The sample stands on the movie's background, where the text will be seen.
  const RgbColour& background = fields_.background;
  painter.fillRect(rect(), QColor(background.red, background.green, background.blue));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // The face is drawn at 48 pixels whatever size was chosen; bold maps to the Black weight and
  // plain to Medium.
  QFont font(QString::fromStdString(fields_.fontName));
  font.setPixelSize(48);
  font.setWeight(fields_.bold ? QFont::Black : QFont::Medium);
  font.setItalic(fields_.italic);
  painter.setFont(font);
  const RgbColour& fill = fields_.fill;
  painter.setPen(QColor(fill.red, fill.green, fill.blue));
  const QString text = textFromModel(fields_.text, charSetOfField(fields_.fontCharSet));
  // section keeps only the text before the first newline, so "Sale\nNow" shows "Sale"; empty text
  // draws nothing.
  const QString firstLine = text.section(QChar('\n'), 0, 0);
  // Clipping one pixel inside the edge keeps a long line from painting over the border drawn
  // above.
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, firstLine);
}

}  // namespace vimbel::gui
