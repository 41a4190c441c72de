#pragma once
// The program's own pictures: SVG drawings built into the program as Qt
// resources and rendered at the size each control needs.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vimbel::gui {

// The drawing named (without ".svg") rendered at that size in device-independent pixels.
QPixmap artwork(const QString& name, QSize size);
// The drawing at its own size.
QPixmap artwork(const QString& name);

enum class ButtonLook { up, pressed, hover };
// A player control: the glyph drawing (play, pause, rewind, forward, back) on
// the button face of that look.
QPixmap playerButtonImage(const QString& glyph, ButtonLook look);

QIcon programIcon();

}  // namespace vimbel::gui
