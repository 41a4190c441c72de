#pragma once
// A font sample: the first line of a text in the chosen face, 48 pixels high,
// bold and italic as pressed, in the fill colour, on the colour where the text
// will be seen. The Text editor and the text properties dialog show one.

#include <QWidget>
#include <functional>
#include <string>

#include "platform/Ui.h"

namespace vimbel::gui {

// What the sample draws, read from the owner's fields at each paint.
struct FontSampleLook {
  std::string text;  // model bytes
  std::string fontName;
  std::string charSet;  // decimal
  bool bold = false;
  bool italic = false;
  RgbColour fill;
  RgbColour background;
};

class FontSample : public QWidget {
 public:
  explicit FontSample(std::function<FontSampleLook()> look, QWidget* parent = nullptr);

  QSize sizeHint() const override { return QSize(420, 64); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<FontSampleLook()> look_;
};

}  // namespace vimbel::gui
