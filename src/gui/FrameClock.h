#pragma once
// The frame timer of the player window. Frame n falls due at start + n / rate
// on a monotonic clock, so the movie keeps its frame rate however late a
// single timer event fires; frames missed after a stall are caught up at once.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace vimbel::gui {

class FrameClock : public QObject {
 public:
  // onFrames(n): n frames are due (n >= 1).
  explicit FrameClock(std::function<void(int)> onFrames);

  void start(double framesPerSecond);
  void stop();
  bool isRunning() const { return running_; }

 private:
  void scheduleNext();
  void fire();

  std::function<void(int)> onFrames_;
  QTimer timer_;
  QElapsedTimer clock_;
  double periodMs_ = 100.0;
  long long framesDone_ = 0;
  bool running_ = false;
};

}  // namespace vimbel::gui
