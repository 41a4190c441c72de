/*
 * Computes, as plain numbers, how a transition shifts, fades and scales things on transition frame
 * t. TransitionTiming holds the movie size, frame rate and transition time. Its step turns a
 * distance into a per-frame speed, and the shift, curtain and strip formulas here multiply that
 * speed by t or by a travel count. Frame counts stay in single precision so that every caller
 * agrees on the halfway frame.
 */
#include "compiler/scene/TransitionMotion.h"

#include <algorithm>

#include "compiler/Truncate.h"

namespace vimbel {

namespace {

// Casts toward zero, so -12.7 gives -12 and 12.7 gives 12, and offsets come out in whole pixels.
int truncated(double value) { return static_cast<int>(value); }

bool isVerticalDirection(int direction) { return direction == TransitionDirection::fromTop || direction == TransitionDirection::fromBottom; }

// Frames 1..t of a curtain move by +1 step before the halfway frame and by -1
// from it on; the first scene only opens, by half a step each frame.
double curtainTravel(bool first, const TransitionTiming& timing, int t) {
  // Example with halfway frame 7: t 3 gives a travel of 3; t 10 gives closing 6 and a travel of 6
  // - 4 = 2; a first scene at t 4 gives -2.
  if (t <= 0) return 0;
  if (first) return -t / 2.0;
  const int closing = std::clamp(timing.halfwayFrame() - 1, 0, t);
  return closing - (t - closing);
}

}  // namespace

double TransitionTiming::step(double distance) const {
  // Example: 320 pixels over 2 s at 10 fps is 16 pixels a frame. A time under a millisecond is not
  // divided by; it gives a thousand times the distance.
  if (seconds >= 0.001) return distance / (seconds * frameRate);
  return distance * 1000;
}

// Frame counts use the driver's single-precision arithmetic of model times, so
// that the driver and the pieces agree on every frame (at 1.4 s and 10 fps,
// double precision would give 13 and 6 where the driver has 14 and 7).
int TransitionTiming::frames() const { return secondsToFrames(frameRate, static_cast<float>(seconds)); }

// Example: 2 s at 25 fps gives 25.
int TransitionTiming::halfwayFrame() const {
  return truncToInt(static_cast<float>(seconds) * 0.5f * static_cast<float>(frameRate));
}

FrameOffsets transitionOffsets(int kind, int direction, const TransitionTiming& timing, int t) {
  FrameOffsets offsets;
  // The new scene starts one full movie width or height off the side it comes from and closes by
  // one step a frame. Example, from the left, width 320, 2 s at 10 fps: the step is 16, so t 5
  // gives dx -240 and t 20 gives 0. A cover-fade also fades below.
  if (kind == TransitionKind::cover || kind == TransitionKind::push || kind == TransitionKind::coverFade) {
    const double w = timing.width;
    const double h = timing.height;
    const double v = timing.step(isVerticalDirection(direction) ? h : w);
    switch (direction) {
      case TransitionDirection::fromTop: offsets.dy = truncated(-h + t * v); break;
      case TransitionDirection::fromBottom: offsets.dy = truncated(h - t * v); break;
      case TransitionDirection::fromLeft: offsets.dx = truncated(-w + t * v); break;
      case TransitionDirection::fromRight: offsets.dx = truncated(w - t * v); break;
      default: break;
    }
  }
  // dAlpha runs from -100 at t 0 up to 0 on the last frame. With 2 s at 10 fps, f is 5, so t 5
  // gives -75. Kinds in neither list keep zero offsets.
  if (kind == TransitionKind::fade || kind == TransitionKind::coverFade) {
    const double f = timing.seconds >= 0.001 ? 100.0 / (timing.frameRate * timing.seconds) : 100000.0;
    offsets.dAlpha = truncated(t * f - 100);
  }
  return offsets;
}

// The old scene leaves toward the side opposite the new scene's entry, at the same speed. With the
// example above, t 5 gives dx +80, which is the new scene's right edge (-240 + 320).
FrameOffsets pushedSceneOffsets(int direction, const TransitionTiming& timing, int t) {
  FrameOffsets offsets;
  const double v = timing.step(isVerticalDirection(direction) ? timing.height : timing.width);
  switch (direction) {
    case TransitionDirection::fromTop: offsets.dy = truncated(t * v); break;
    case TransitionDirection::fromBottom: offsets.dy = truncated(-t * v); break;
    case TransitionDirection::fromLeft: offsets.dx = truncated(t * v); break;
    case TransitionDirection::fromRight: offsets.dx = truncated(-t * v); break;
    default: break;
  }
  return offsets;
}

std::vector<PieceSize> curtainPieceSizes(int width, int height, bool doublePiece,
                                         bool verticalPieces) {
  // Halves use integer division, so an odd side loses a pixel: a height of 241 gives two halves of
  // 120.
  if (!doublePiece) return {{width, height}};
  if (verticalPieces) return {{width, height / 2}, {width, height / 2}};
  return {{width / 2, height}, {width / 2, height}};
}

std::vector<PiecePlacement> curtainPlacements(int direction, bool doublePiece,
                                              bool verticalPieces, bool first,
                                              const TransitionTiming& timing, int t) {
  const int w = timing.width;
  const int h = timing.height;
  // Each unit of travel moves a piece by one step of the distance given to moved. A single curtain
  // crosses twice the movie size, and each half crosses it once.
  const double travel = curtainTravel(first, timing, t);
  const auto moved = [&](int x, int y, double distanceX, double distanceY) {
    return PiecePlacement{x + travel * timing.step(distanceX), y + travel * timing.step(distanceY)};
  };
  if (!doublePiece) {
    switch (direction) {
      // A single curtain starts just outside its side, or centred on the frame for a first scene.
      // Example, from the top, h 240, 2 s at 10 fps: step(480) is 24, so t 3 puts the centre at
      // -120 + 72 = -48.
      case TransitionDirection::fromTop: return {moved(w / 2, first ? h / 2 : -h / 2, 0, 2.0 * h)};
      case TransitionDirection::fromBottom: return {moved(w / 2, first ? h / 2 : 3 * h / 2, 0, -2.0 * h)};
      case TransitionDirection::fromRight: return {moved(first ? w / 2 : 3 * w / 2, h / 2, -2.0 * w, 0)};
      default: return {moved(first ? w / 2 : -w / 2, h / 2, 2.0 * w, 0)};
    }
  }
  // The two halves meet along the line that splits them: top and bottom halves
  // close vertically, left and right halves horizontally, whatever the
  // direction says (a split across the motion would leave bands uncovered).
  if (verticalPieces) {
    return {moved(w / 2, first ? h / 4 : -h / 4, 0, h),
            moved(w / 2, first ? 3 * h / 4 : 5 * h / 4, 0, -h)};
  }
  return {moved(first ? w / 4 : -w / 4, h / 2, w, 0),
          moved(first ? 3 * w / 4 : 5 * w / 4, h / 2, -w, 0)};
}

double irisScale(bool first, const TransitionTiming& timing, int t) {
  // At t 0 the 10-pixel figure is scaled 100 times, making it 1000 pixels across.
  if (t == 0) return 100.0;
  const double s = timing.seconds >= 0.001
                       ? std::max(timing.width, timing.height) / (timing.seconds * 5 * timing.frameRate)
                       : timing.width * 1000.0;
  // Example, 320 x 240, 2 s at 10 fps: s is 3.2, so a first scene's scale grows by 3.2 a frame.
  // Otherwise half is 10, t 4 gives 19.2, and the scale shrinks to 0 at t 10 and grows again after
  // it.
  if (first) return s * t;
  const int half = timing.frames() / 2;
  return s * (t < half ? half - t : t - half);
}

double pieceCoverage(bool first, const TransitionTiming& timing, int t) {
  const int frames = std::max(timing.frames(), 1);
  // Example with 20 frames and halfway 10: a first scene at t 0 gives 0.95 and at t 19 gives 0.
  // Otherwise t 0 gives 0.1, t 9 gives 1, t 15 gives 0.5 and t 20 gives 0. A halfway of 0 never
  // takes the growing branch, so nothing divides by it.
  if (first) return std::clamp(1.0 - (t + 1.0) / frames, 0.0, 1.0);
  const int half = timing.halfwayFrame();
  if (t < half) return (t + 1.0) / half;
  return std::clamp(1.0 - static_cast<double>(t - half) / std::max(frames - half, 1), 0.0, 1.0);
}

// A negative count gives no pieces, and a larger count is cut to the table size.
int stripCount(int pieceCount) { return std::clamp(pieceCount, 0, maxStrips); }
int gridRows(int pieceCount) { return std::clamp(pieceCount, 0, gridCellRows); }
int gridColumns(int pieceColumns) { return std::clamp(pieceColumns, 0, gridCellColumns); }

PiecePlacement stripPlacement(int index, int count, bool vertical, int width, int height,
                              double coverage) {
  // Example: width 320, 4 vertical strips, full coverage: the band is 80 and the extent 81. Strip
  // 2 has its centre at 160 + 40.5 = 200.5 and an x scale of 8.1, so its left edge stays at 160.
  const double band = (vertical ? width : height) / static_cast<double>(std::max(count, 1));
  // One pixel of overlap so that neighbouring strips leave no seam when closed.
  const double extent = coverage * (band + 1);
  const double lead = index * band + extent / 2;
  if (vertical) return {lead, height / 2.0, extent / 10, 1};
  return {width / 2.0, lead, 1, extent / 10};
}

PiecePlacement gridCellPlacement(int row, int column, int rows, int columns, int width,
                                 int height, double coverage) {
  // Example: 320 x 240 in 4 rows by 8 columns gives 40 x 60 cells. Cell (1, 2) at half coverage is
  // centred at (100, 90) and scaled 2.05 by 3.05.
  const double cellWidth = width / static_cast<double>(std::max(columns, 1));
  const double cellHeight = height / static_cast<double>(std::max(rows, 1));
  return {(column + 0.5) * cellWidth, (row + 0.5) * cellHeight,
          coverage * (cellWidth + 1) / 10, coverage * (cellHeight + 1) / 10};
}

}  // namespace vimbel
