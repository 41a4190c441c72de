#pragma once
// The small "..." button beside a file or folder box, drawn with the
// program's open-button pictures (up and pressed).

#include "gui/PictureButton.h"

namespace vimbel::gui {

PictureButton* makeOpenButton(QWidget* parent = nullptr);

}  // namespace vimbel::gui
