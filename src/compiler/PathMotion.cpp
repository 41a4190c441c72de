/*
 * Works out an object's position on a path effect. setUpPath resets the effect's pass counters,
 * takes the points in bounded whole pixels and puts the object at point 0. movePath is then called
 * with the frames since the effect began; it advances passes and eases the share of the current
 * pass. pathPosition turns that share into a point by path kind, running backward on reversed
 * passes. The effect record's reverse and repeatsDone fields and the PathState carry this state
 * from frame to frame.
 */
#include "compiler/PathMotion.h"

#include <algorithm>
#include <cmath>

#include "compiler/Angles.h"
#include "compiler/Easing.h"
#include "compiler/Truncate.h"
#include "model/FileValueBounds.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

struct Position {
  double x;
  double y;
};

Position lerp(PixelPoint a, PixelPoint b, double t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

double distance(PixelPoint a, PixelPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

Position circlePosition(const EffectRecord& effect, const PathState& path, double s) {
  const PixelPoint start = path.points[0];
  const PixelPoint centre = path.points[1];
  const double radius = distance(start, centre);
  // The angle is measured from the y axis because x is passed to atan2 first, which is why the
  // position takes sin for x and cos for y.
  const double startAngle = std::atan2(start.x - centre.x, start.y - centre.y);
  double share = s;
  if (effect.kindMode11 == 1) share = -s;
  // Mode 2 folds the pass: share is 0.5 at s 0.25, 1 at s 0.5 and back to 0 at s 1.
  if (effect.kindMode11 == 2) share = s <= 0.5 ? 2.0 * s : 2.0 - 2.0 * s;
  const double angle = startAngle + share * effect.kindParam11 * circularPathTurn;
  return {std::sin(angle) * radius + centre.x, std::cos(angle) * radius + centre.y};
}

Position wavePosition(const EffectRecord& effect, const PathState& path, double s) {
  const PixelPoint from = path.points[0];
  const PixelPoint to = path.points[1];
  const Position base = lerp(from, to, s);
  const double length = distance(from, to);
  // With equal end points there is no direction to swing across, so the object stays on the plain
  // line.
  if (length == 0.0) return base;
  const double swing = std::sin(effect.kindParams12[0] * twoPi * s) * effect.kindParams12[1];
  // The normal (dy, -dx) points to the left of travel on a y-down screen.
  return {base.x + swing * (to.y - from.y) / length, base.y - swing * (to.x - from.x) / length};
}

Position multiPointPosition(const PathState& path, double s) {
  double total = 0.0;
  for (int i = 1; i < pathPointCount; ++i) total += distance(path.points[i - 1], path.points[i]);
  // When all points are equal, the object stays at point 0.
  if (total == 0.0) return lerp(path.points[0], path.points[0], 0.0);
  double remaining = s * total;
  for (int i = 1; i < pathPointCount; ++i) {
    const double length = distance(path.points[i - 1], path.points[i]);
    // Zero-length segments are skipped. Example: points (0,0), (10,0), (10,10) with the rest
    // repeated give a total of 20; s 0.75 gives 15, which is past the first segment, leaving 5 of
    // 10 on the second, so the point is (10,5).
    if (length > 0.0 && remaining <= length)
      return lerp(path.points[i - 1], path.points[i], remaining / length);
    remaining -= length;
  }
  return lerp(path.points[pathPointCount - 1], path.points[pathPointCount - 1], 0.0);
}

// Where the object is at the share t of the pass (0 at its start, 1 at its end).
Position pathPosition(const EffectRecord& effect, const PathState& path, double t) {
  const bool backward = effect.reverse != 0;
  // On reversed passes s runs the path backward; the straight path swaps its end points instead.
  const double s = backward ? 1.0 - t : t;
  switch (effect.effectKind) {
    case EffectKind::straightPath:
      return backward ? lerp(path.points[1], path.points[0], t)
                      : lerp(path.points[0], path.points[1], t);
    case EffectKind::curvedPath: {
      const PixelPoint p = quadraticPoint(path.points[0].x, path.points[0].y, path.points[2].x,
                                          path.points[2].y, path.points[1].x, path.points[1].y,
                                          static_cast<float>(s));
      return {static_cast<double>(p.x), static_cast<double>(p.y)};
    }
    case EffectKind::circularPath: return circlePosition(effect, path, s);
    case EffectKind::wavePath: return wavePosition(effect, path, s);
    default: return multiPointPosition(path, s);
  }
}

}  // namespace

bool isPathKind(int effectKind) {
  return effectKind >= EffectKind::stationaryPath && effectKind <= EffectKind::multiPointPath;
}

void setUpPath(EffectRecord& effect, ObjectRun& entry, int frameRate, PathState& path) {
  effect.reverse = 0;
  effect.repeatsDone = 0;
  path.passStart = 0;
  chooseExponent(effect.points[0].accel, path.exponent);
  // A pass of no (or negative) time keeps the object at its start.
  path.endMark = std::max(0, secondsToFrames(frameRate, effect.points[0].time));
  // Holds one pass's length, which is added to endMark for each further pass.
  path.step = path.endMark;
  for (int i = 0; i < pathPointCount; ++i)
    path.points[i] = {boundedPixels(truncToInt(effect.points[i].x)), boundedPixels(truncToInt(effect.points[i].y))};
  entry.x = static_cast<float>(path.points[0].x);
  entry.y = static_cast<float>(path.points[0].y);
}

void movePath(EffectRecord& effect, ObjectRun& entry, int u, PathState& path) {
  // Past the pass's end, the next pass starts if any remain, but the object does not move on this
  // frame. Example: with step 10 and repeatCount 3, u 11 makes passStart 10 and endMark 20, and
  // frames 12 to 20 move the object.
  if (u > path.endMark) {
    if (effect.repeatsDone < effect.repeatCount - 1) {
      if (effect.pattern == 1) effect.reverse = effect.reverse == 0 ? 1 : 0;
      path.passStart = path.endMark;
      path.endMark += path.step;
      effect.repeatsDone += 1;
    }
    return;
  }
  if (u <= path.passStart) return;
  const double t =
      easedFactor(u, path.passStart, path.endMark, effect.points[0].accel, path.exponent);
  const Position position = pathPosition(effect, path, t);
  entry.x = static_cast<float>(position.x);
  entry.y = static_cast<float>(position.y);
}

}  // namespace vimbel
