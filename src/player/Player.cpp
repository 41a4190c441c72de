/*
 * Drives one movie's timeline. load resets all state, builds display-list snapshots and shows
 * frame 0. tick advances the frame or loops, and the stepping controls jump through showFrame
 * without frame actions. showFrame either applies the next frame's tags to the live list or
 * rebuilds the list from the nearest snapshot, and it queues that frame's action lists.
 * runPendingActions drains that queue within a budget, while the actions may call showFrame and
 * queue more. Pointer events become stage twips and step every button's tracking, firing its
 * sounds and condition actions.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "player/ButtonTracking.h"
#include "player/SwfReader.h"

namespace vimbel::player {
namespace {

// Action lists run for one event at most; a frame whose actions jump to a
// frame that jumps back would otherwise never let the player go on.
constexpr int maxActionListsPerEvent = 256;
// Pictures larger than this are refused rather than allocated.
constexpr std::int64_t maxImagePixels = 8192LL * 8192LL;
constexpr int maxImageSide = 16384;

const Button* buttonOf(const Movie& movie, const DisplayObject& object) {
  return std::get_if<Button>(movie.character(object.characterId));
}

// A point hits when it lies in the fill of any hit-test record's shape. The stage point is mapped
// back through the inverse of the record matrix followed by the button matrix. A singular matrix,
// such as one scaled to zero, is never hit.
bool hits(const Movie& movie, const Button& button, const QTransform& buttonToStage, const QPointF& stageTwips) {
  for (const ButtonRecord& record : button.records) {
    if ((record.states & ButtonRecord::HitTest) == 0) continue;
    const auto* shape = std::get_if<Shape>(movie.character(record.characterId));
    if (shape == nullptr) continue;
    bool invertible = false;
    const QTransform toShape = (record.matrix * buttonToStage).inverted(&invertible);
    if (invertible && shape->containsFill(toShape.map(stageTwips))) return true;
  }
  return false;
}

}  // namespace

bool Player::load(const std::filesystem::path& path) {
  SwfReadResult result = readSwfFile(path);
  if (!result.movie) {
    error_ = result.error;
    return false;
  }
  load(std::move(result.movie));
  return true;
}

void Player::load(std::shared_ptr<const Movie> movie) {
  // The reader gives every movie at least one frame; anything else is no movie.
  movie_ = movie && !movie->frames.empty() ? std::move(movie) : nullptr;
  error_.clear();
  renderer_.reset();
  pendingActions_.clear();
  pointerPressed_ = false;
  // With no movie, frameCount() is 0 and the snapshot list stays empty.
  buildSnapshots();
  display_ = {};
  // frame_ of -1 makes showFrame(0) take the incremental path, because 0 equals frame_ + 1, so
  // frame 0's tags apply to the emptied list.
  frame_ = -1;
  playing_ = false;
  if (!movie_) return;
  playing_ = true;
  showFrame(0, true);
  // The first frame's actions run at once and may stop the movie or jump.
  runPendingActions();
}

QColor Player::backgroundColour() const { return backgroundOverride_.value_or(display_.background); }

int Player::frameCount() const { return movie_ ? static_cast<int>(movie_->frames.size()) : 0; }

double Player::frameRate() const { return movie_ ? movie_->frameRate : 0.0; }

void Player::play() { playing_ = movie_ != nullptr; }

void Player::stop() { playing_ = false; }

void Player::rewind() { gotoFrame(0); }

void Player::forward() { gotoFrame(frame_ + 1); }

void Player::back() { gotoFrame(frame_ - 1); }

void Player::gotoFrame(int frame) {
  if (!movie_) return;
  playing_ = false;
  // Clamping turns forward on the last frame, and back on frame 0, into no-ops, since showFrame
  // ignores the current frame.
  showFrame(std::clamp(frame, 0, frameCount() - 1), false);
}

void Player::tick() {
  if (!movie_ || !playing_) return;
  if (frame_ + 1 < frameCount()) {
    showFrame(frame_ + 1, true);
  } else if (loop_ && frameCount() > 1) {
    showFrame(0, true);
  } else {
    playing_ = false;
  }
  runPendingActions();
}

DisplayList Player::timelineState(int frame) const {
  // Starts from the last snapshot at or before frame and replays the frames after it. Frame 19
  // copies snapshot 2, the state after frame 16, and applies frames 17 to 19.
  const int snapshot = std::min(frame / snapshotInterval, static_cast<int>(snapshots_.size()) - 1);
  DisplayList state = snapshots_[static_cast<std::size_t>(snapshot)];
  for (int f = snapshot * snapshotInterval + 1; f <= frame; ++f) {
    state.applyFrame(movie_->frames[static_cast<std::size_t>(f)]);
  }
  return state;
}

void Player::buildSnapshots() {
  snapshots_.clear();
  DisplayList state;
  for (int f = 0; f < frameCount(); ++f) {
    state.applyFrame(movie_->frames[static_cast<std::size_t>(f)]);
    // Snapshot k holds the state after frame k * snapshotInterval, so snapshots_[0] already
    // includes frame 0's tags.
    if (f % snapshotInterval == 0) snapshots_.push_back(state);
  }
}

void Player::showFrame(int frame, bool runFrameActions) {
  if (frame == frame_) return;
  // Only a step to the following frame changes the live list in place. Looping back to 0 and every
  // other jump rebuild from a snapshot.
  if (frame == frame_ + 1) {
    display_.applyFrame(movie_->frames[static_cast<std::size_t>(frame)]);
  } else {
    // Buttons that stay where they were keep following the pointer.
    DisplayList rebuilt = timelineState(frame);
    for (auto& [depth, object] : rebuilt.objects) {
      const auto old = display_.objects.find(depth);
      // Tracking carries over by depth only when the same character stays there; otherwise the
      // rebuilt object starts Idle.
      if (old != display_.objects.end() && old->second.characterId == object.characterId) {
        object.tracking = old->second.tracking;
      }
    }
    display_ = std::move(rebuilt);
  }
  frame_ = frame;
  if (runFrameActions) {
    for (const ActionList& actions : movie_->frames[static_cast<std::size_t>(frame)].actions) {
      // Actions are queued rather than run here, so whoever called showFrame finishes its own
      // state changes before runPendingActions runs them.
      pendingActions_.push_back(&actions);
    }
  }
}

void Player::runActions(const ActionList& actions) {
  // Frame targets clamp to the last frame, so a GotoFrame past the end shows the last one.
  const int last = frameCount() - 1;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action& action = actions[i];
    switch (action.kind) {
      case ActionKind::Play:
        playing_ = true;
        break;
      case ActionKind::Stop:
        playing_ = false;
        break;
      case ActionKind::NextFrame:
        playing_ = false;
        // Navigation actions stop playback and queue the target frame's actions behind those
        // already waiting.
        showFrame(std::min(frame_ + 1, last), true);
        break;
      case ActionKind::PreviousFrame:
        playing_ = false;
        showFrame(std::max(frame_ - 1, 0), true);
        break;
      case ActionKind::GotoFrame:
        playing_ = false;
        showFrame(std::min<int>(action.frame, last), true);
        break;
      case ActionKind::GetUrl:
        if (onGetUrl) onGetUrl(action.url, action.target);
        break;
      case ActionKind::WaitForFrame:
        // The whole file is loaded, so only frames past the end never arrive.
        if (action.frame > last) i += action.skipCount;
        break;
      case ActionKind::StopSounds:
        if (onStopSounds) onStopSounds();
        break;
      case ActionKind::SetTarget:
      case ActionKind::Other:
        break;
    }
  }
}

void Player::runPendingActions() {
  // At most 256 lists run per event, and anything still queued after that is dropped.
  for (int budget = maxActionListsPerEvent; budget > 0 && !pendingActions_.empty(); --budget) {
    const ActionList* actions = pendingActions_.front();
    pendingActions_.pop_front();
    runActions(*actions);
  }
  pendingActions_.clear();
}

std::optional<std::uint16_t> Player::buttonUnderPointer() const {
  if (!pointer_) return std::nullopt;
  // Walks from the highest depth down, so the topmost button under the pointer wins. Clip-layer
  // objects are never hit.
  for (auto it = display_.objects.rbegin(); it != display_.objects.rend(); ++it) {
    const DisplayObject& object = it->second;
    const Button* button = object.clipDepth == 0 ? buttonOf(*movie_, object) : nullptr;
    // object.matrix maps button space to stage twips, and pointer_ is already in twips.
    if (button != nullptr && hits(*movie_, *button, object.matrix, *pointer_)) return it->first;
  }
  return std::nullopt;
}

void Player::updateButtons() {
  if (!movie_) return;
  struct Fired {
    const Button* button;
    ButtonTransition transition;
  };
  std::vector<Fired> fired;
  // Only the one topmost button counts as hovered; every other button is stepped as not under the
  // pointer.
  const auto hot = buttonUnderPointer();
  for (auto& [depth, object] : display_.objects) {
    const Button* button = buttonOf(*movie_, object);
    if (button == nullptr) continue;
    // buttonStep gives nothing when tracking does not change, so only real transitions fire.
    const auto step = buttonStep(object.tracking, hot == depth, pointerPressed_, button->trackAsMenu);
    if (!step) continue;
    object.tracking = step->next;
    fired.push_back({button, step->transition});
  }
  // The display list may change under the actions; the buttons themselves
  // belong to the movie and stay.
  for (const Fired& event : fired) {
    const auto slot = soundSlot(event.transition);
    if (slot && onSound) {
      // The transition picks a slot in the button's sounds. A missing sound character, or one with
      // no decoded samples, plays nothing.
      const auto* sound = std::get_if<Sound>(movie_->character(event.button->sounds[*slot]));
      if (sound != nullptr && !sound->decoded.samples.empty()) onSound(sound->decoded);
    }
    for (const ButtonCondition& condition : event.button->conditions) {
      // Condition actions run at once, button by button. Frame actions they queue run afterwards
      // in runPendingActions.
      if (condition.flags & conditionBit(event.transition)) runActions(condition.actions);
    }
  }
  runPendingActions();
}

void Player::pointerMove(const QPointF& stagePixel) {
  if (!movie_) return;
  // Stage pixels become twips offset by the stage origin: pixel (10, 5) on a stage starting at 0,
  // 0 becomes (200, 100).
  pointer_ = QPointF(stagePixel.x() * 20.0 + movie_->stage.xMin, stagePixel.y() * 20.0 + movie_->stage.yMin);
  updateButtons();
}

void Player::pointerLeave() {
  pointer_.reset();
  updateButtons();
}

void Player::pointerPress() {
  pointerPressed_ = true;
  updateButtons();
}

void Player::pointerRelease() {
  pointerPressed_ = false;
  updateButtons();
}

QImage Player::renderImage(double scale) {
  if (!movie_ || !(scale > 0.0)) return {};
  // The size is the stage's pixel size times scale, rounded up: 550 pixels at scale 1.5 gives 825.
  const double width = std::ceil(movie_->stageWidthPixels() * scale);
  const double height = std::ceil(movie_->stageHeightPixels() * scale);
  if (width < 1 || height < 1 || width > maxImageSide || height > maxImageSide || width * height > maxImagePixels) {
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  const QColor background = backgroundColour();
  // The pre-fill also covers pixels the stage rectangle leaves bare after rounding up.
  image.fill(background);
  QPainter painter(&image);
  paint(painter, FrameRenderer::stageTransform(*movie_, scale));
  return image;
}

void Player::paint(QPainter& painter, const QTransform& stageToDevice) {
  if (movie_) renderer_.paint(painter, *movie_, display_, stageToDevice, backgroundColour());
}

}  // namespace vimbel::player
