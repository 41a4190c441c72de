/*
 * Renders the SVG drawings stored under the ":/artwork/" resource prefix into pixmaps sized in
 * device-independent pixels and scaled by the screen's pixel ratio, so they stay sharp on dense
 * screens. Player buttons paint a glyph drawing over a face drawing, and the program icon collects
 * several square renderings of one drawing.
 */
#include "gui/Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace vimbel::gui {

namespace {

QString resourcePath(const QString& name) { return QStringLiteral(":/artwork/") + name + QStringLiteral(".svg"); }

QPixmap render(QSvgRenderer& renderer, QSize size) {
  // Without an application object the ratio falls back to 1. With a ratio of 2, a 34×26 request
  // becomes a 68×52 pixmap that still lays out as 34×26.
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

}  // namespace

QPixmap artwork(const QString& name, QSize size) {
  QSvgRenderer renderer(resourcePath(name));
  return render(renderer, size);
}

QPixmap artwork(const QString& name) {
  QSvgRenderer renderer(resourcePath(name));
  return render(renderer, renderer.defaultSize());
}

QPixmap playerButtonImage(const QString& glyph, ButtonLook look) {
  static const QSize size(34, 26);
  const char* face = look == ButtonLook::up ? "player-face-up" : look == ButtonLook::pressed ? "player-face-pressed"
                                                                                            : "player-face-hover";
  QPixmap image = artwork(QString::fromLatin1(face), size);
  QPainter painter(&image);
  // The glyph sits one pixel lower on a pressed button, as if pushed in.
  const QPoint offset = look == ButtonLook::pressed ? QPoint(1, 1) : QPoint(0, 0);
  QSvgRenderer glyphRenderer(resourcePath(QStringLiteral("player-") + glyph));
  // The 18×18 glyph at (8, 4) is centred on the 34×26 face: 8 + 18 + 8 = 34 across and 4 + 18 + 4
  // = 26 down. A pressed button shifts it to (9, 5).
  glyphRenderer.render(&painter, QRectF(QPointF(8, 4) + offset, QSizeF(18, 18)));
  return image;
}

QIcon programIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128}) icon.addPixmap(artwork(QStringLiteral("program-icon"), QSize(side, side)));
  return icon;
}

}  // namespace vimbel::gui
