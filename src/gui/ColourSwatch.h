#pragma once
// A rectangle of a colour that the user clicks to choose another one.

#include <QAbstractButton>

#include "platform/Ui.h"

namespace vimbel::gui {

class ColourSwatch : public QAbstractButton {
 public:
  ColourSwatch(const QString& name, QSize size, QWidget* parent = nullptr);

  void setColour(const RgbColour& colour);
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize size_;
  QColor colour_;
};

}  // namespace vimbel::gui
