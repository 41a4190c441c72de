/*
 * Counts frames against an elapsed-time clock that start() restarts. Each single-shot timer firing
 * works out how many whole periods have passed. It reports the new frames through onFrames and
 * sets the timer for the next frame's due time. fire checks running_ again after the callback, so
 * a callback that calls stop ends the chain.
 */
#include "gui/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace vimbel::gui {

namespace {
// After a long stall (a modal dialog, a suspended machine) the movie goes on
// from now instead of racing through every missed frame.
constexpr long long maxCatchUpFrames = 5;
}

FrameClock::FrameClock(std::function<void(int)> onFrames) : onFrames_(std::move(onFrames)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void FrameClock::start(double framesPerSecond) {
  // Rates are held to 0.01–1000. Zero, negative or NaN rates fall back to 12 frames per second.
  // For example, 25 frames per second gives a 40 ms period.
  periodMs_ = 1000.0 / (framesPerSecond > 0.0 ? std::clamp(framesPerSecond, 0.01, 1000.0) : 12.0);
  framesDone_ = 0;
  running_ = true;
  clock_.start();
  scheduleNext();
}

void FrameClock::stop() {
  running_ = false;
  timer_.stop();
}

void FrameClock::scheduleNext() {
  const double due = static_cast<double>(framesDone_ + 1) * periodMs_;
  const double wait = due - static_cast<double>(clock_.elapsed());
  // Rounding up keeps the timer from firing before the due time. A wait that has already passed
  // becomes 0.
  timer_.start(std::max(0, static_cast<int>(std::ceil(wait))));
}

void FrameClock::fire() {
  if (!running_) return;
  const long long dueFrames = static_cast<long long>(static_cast<double>(clock_.elapsed()) / periodMs_);
  long long count = dueFrames - framesDone_;
  // Example: with a 40 ms period, 10 frames done and 1000 ms elapsed, 25 frames are due and count
  // is 15. That is more than 5, so framesDone_ becomes 24 and one frame is reported.
  if (count > maxCatchUpFrames) {
    framesDone_ = dueFrames - 1;
    count = 1;
  }
  // If no new whole period has passed, nothing is reported and the timer is set again.
  if (count < 1) {
    scheduleNext();
    return;
  }
  framesDone_ += count;
  onFrames_(static_cast<int>(count));
  if (running_) scheduleNext();
}

}  // namespace vimbel::gui
