#pragma once
// Plays one movie: the operations of the player window (load, play, stop,
// rewind, one frame forward and back, loop, background colour), the frame
// timer's tick, the frame and button actions, and pointer input for buttons.
//
// Frames are 0-based here. The window's controls (rewind, forward, back,
// gotoFrame) stop the movie and show the frame as its timeline builds it,
// without running frame actions, so an author can step through every frame.
// Playing runs each frame's actions as a player does. Every jump rebuilds the
// display list from a snapshot kept every few frames, so back is exact and cheap.
//
// There is no timer in here: whoever shows the movie calls tick() every
// 1 / frameRate() seconds while isPlaying().

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPointF>

#include "player/DisplayList.h"
#include "player/FrameRenderer.h"
#include "player/Movie.h"

namespace vimbel::player {

class Player {
 public:
  // A GetURL action: the address and the target window.
  std::function<void(const std::string& url, const std::string& target)> onGetUrl;
  // A button's sound, decoded, to be played by whoever can.
  std::function<void(const DecodedSound& sound)> onSound;
  // A StopSounds action: whatever sound is playing should stop.
  std::function<void()> onStopSounds;

  // Loads a file and shows its first frame, playing; false with error() on failure
  // (the previous movie stays).
  [[nodiscard]] bool load(const std::filesystem::path& path);
  void load(std::shared_ptr<const Movie> movie);
  const std::string& error() const { return error_; }
  bool hasMovie() const { return movie_ != nullptr; }
  const Movie* movie() const { return movie_.get(); }

  void play();
  void stop();
  void rewind();
  void forward();
  void back();
  void gotoFrame(int frame);
  // One frame of the frame timer: the next frame when playing (and looping at the end).
  void tick();

  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  // A colour set here replaces the movie's own background colour.
  void setBackgroundColour(const QColor& colour) { backgroundOverride_ = colour; }
  QColor backgroundColour() const;

  bool isPlaying() const { return playing_; }
  int currentFrame() const { return frame_; }
  int frameCount() const;
  double frameRate() const;
  const DisplayList& displayList() const { return display_; }

  // Pointer input, in stage pixels (the top-left corner of the stage is 0, 0).
  void pointerMove(const QPointF& stagePixel);
  void pointerLeave();
  void pointerPress();
  void pointerRelease();

  // The current frame as a picture, scale 1 being the movie's own size; a null
  // image when there is no movie or the picture would be unreasonably large.
  QImage renderImage(double scale);
  void paint(QPainter& painter, const QTransform& stageToDevice);

 private:
  static constexpr int snapshotInterval = 8;

  DisplayList timelineState(int frame) const;
  void buildSnapshots();
  void showFrame(int frame, bool runFrameActions);
  void runActions(const ActionList& actions);
  void runPendingActions();
  void updateButtons();
  std::optional<std::uint16_t> buttonUnderPointer() const;

  std::shared_ptr<const Movie> movie_;
  std::string error_;
  std::vector<DisplayList> snapshots_;  // state after frames 0, interval, 2 * interval, ...
  DisplayList display_;
  int frame_ = 0;
  bool playing_ = false;
  bool loop_ = true;
  std::optional<QColor> backgroundOverride_;
  std::deque<const ActionList*> pendingActions_;
  std::optional<QPointF> pointer_;  // twips on the stage
  bool pointerPressed_ = false;
  FrameRenderer renderer_;
};

}  // namespace vimbel::player
