#pragma once
// Shows the movie of a vimbel_player Player at its own size and passes the
// pointer to it, so that buttons in the movie show their states and act.

#include <QWidget>
#include <functional>

#include "player/Player.h"

namespace vimbel::gui {

class MovieView : public QWidget {
 public:
  explicit MovieView(player::Player& player, QWidget* parent = nullptr);

  // Called after each paint that showed a movie frame (the preview benchmark listens).
  std::function<void()> onFramePainted;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void pointerAt(const QPointF& position);

  player::Player& player_;
};

}  // namespace vimbel::gui
