/*
 * Builds a 28 by 22 picture button from the open-button artwork. It passes the up picture first
 * and third and the pressed picture second.
 */
#include "gui/OpenButton.h"

#include "gui/Artwork.h"

namespace vimbel::gui {

PictureButton* makeOpenButton(QWidget* parent) {
  const QSize size(28, 22);
  const QPixmap up = artwork(QStringLiteral("open-up"), size);
  auto* button = new PictureButton(up, artwork(QStringLiteral("open-down"), size), up, parent);
  button->setAccessibleName(QStringLiteral("..."));
  return button;
}

}  // namespace vimbel::gui
