#pragma once
// The player window: shows the previewed movie with vimbel_player, playing in
// real time at its frame rate, with Play, Pause, Rewind, Forward, Back and Loop.
// It lives from the launcher's start to the end of the program and keeps the
// last movie loaded.

#include <QCheckBox>
#include <QWidget>
#include <functional>

#include "gui/ClickSound.h"
#include "gui/FrameClock.h"
#include "gui/MovieView.h"
#include "player/Player.h"
#include "preview/PreviewOrPublish.h"

namespace vimbel {
class Ui;
}

namespace vimbel::gui {

class PictureButton;

class PlayerWindow : public QWidget {
 public:
  explicit PlayerWindow(Ui& ui);

  // The last step of a preview: size the window to the movie, load it and play.
  void showMovie(const PlayerRequest& request);

  player::Player& player() { return player_; }
  MovieView& movieView() { return *view_; }
  PictureButton& playButton() { return *play_; }
  PictureButton& pauseButton() { return *pause_; }
  PictureButton& rewindButton() { return *rewind_; }
  PictureButton& forwardButton() { return *forward_; }
  PictureButton& backButton() { return *back_; }
  QCheckBox& loopBox() { return *loop_; }

 private:
  PictureButton* addControl(const QString& glyph, const QString& tip, void (player::Player::*operation)());
  // A control button: the player's operation, then the frame clock follows the player.
  void control(void (player::Player::*operation)());
  void applyLayout(const PlayerLayout& layout);
  void advance(int frames);
  void syncClock();

  Ui& ui_;
  player::Player player_;
  ClickSound sound_;
  FrameClock clock_;
  QWidget* controls_;
  MovieView* view_;
  PictureButton* play_ = nullptr;
  PictureButton* pause_ = nullptr;
  PictureButton* rewind_ = nullptr;
  PictureButton* forward_ = nullptr;
  PictureButton* back_ = nullptr;
  QCheckBox* loop_;
};

}  // namespace vimbel::gui
