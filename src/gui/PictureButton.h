#pragma once
// A button drawn entirely by pictures: its up picture at rest, the pressed one
// while held down and the hover one while the pointer is over it. It takes the
// size of its pictures and shows a focus frame for keyboard users.

#include <QAbstractButton>
#include <QPixmap>

namespace vimbel::gui {

class PictureButton : public QAbstractButton {
 public:
  PictureButton(const QPixmap& up, const QPixmap& pressed, const QPixmap& hover, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QPixmap up_;
  QPixmap pressed_;
  QPixmap hover_;
};

}  // namespace vimbel::gui
