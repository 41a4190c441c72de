/*
 * Draws a one-line preview of a text in a chosen font. At each paint it calls the owner's callback
 * for the current look, so the sample shows whatever the owner's fields hold at the next repaint.
 * It converts the model bytes to Unicode with the field's character set and draws only the part
 * before the first line feed.
 */
#include "gui/FontSample.h"

#include <QPainter>

#include "gui/ModelText.h"

namespace vimbel::gui {

FontSample::FontSample(std::function<FontSampleLook()> look, QWidget* parent)
    : QWidget(parent), look_(std::move(look)) {
  setMinimumHeight(64);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAccessibleName(QStringLiteral("Font sample"));
}

void FontSample::paintEvent(QPaintEvent*) {
  // Nothing is cached between paints, so a repaint is all it takes to show a changed field.
  const FontSampleLook look = look_();
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const RgbColour& background = look.background;
  painter.fillRect(rect(), QColor(background.red, background.green, background.blue));
  painter.setPen(palette().color(QPalette::Mid));
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the outline is
  // pulled in to stay inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont font(QString::fromStdString(look.fontName));
  font.setPixelSize(48);
  font.setWeight(look.bold ? QFont::Black : QFont::Medium);
  font.setItalic(look.italic);
  painter.setFont(font);
  const RgbColour& fill = look.fill;
  painter.setPen(QColor(fill.red, fill.green, fill.blue));
  // An unreadable character-set field becomes 0. Taking section 0 of an empty text gives an empty
  // line.
  const QString text = textFromModel(look.text, charSetOfField(look.charSet));
  const QString firstLine = text.section(QChar('\n'), 0, 0);
  // The clip keeps a long line off the border; the text itself starts 8 pixels in.
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, firstLine);
}

}  // namespace vimbel::gui
