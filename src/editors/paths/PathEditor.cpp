/*
 * Holds a path dialog's up to three points in movie pixels and maps them into the fixed movie
 * window of the dialog by scaling each axis separately. press() finds the square hit, saves the
 * points for this editor's own undo and snaps the point to the pointer; move() then follows the
 * pointer until release(). Because points are saved only at press and Clear, one whole drag is one
 * undo entry. ok() copies the points as floats into the named effect records.
 */
#include "editors/paths/PathEditor.h"

#include <cstdlib>

#include "compiler/Truncate.h"
#include "model/Model.h"
#include "model/Names.h"

namespace vimbel {

namespace {

constexpr int windowWidth = pathMovieWindow.right - pathMovieWindow.left;    // 327
constexpr int windowHeight = pathMovieWindow.bottom - pathMovieWindow.top;  // 174
// A press counts within 3 pixels of a point's centre on each axis, a 7 x 7 box.
constexpr int hitTolerance = 3;
// Gives the 8 x 8 square, from centre - 4 to centre + 4.
constexpr int squareHalf = 4;

// The points a dialog starts with, and what Clear brings back.
constexpr std::array<IntPoint, 3> creationPoints = {{{10, 10}, {50, 50}, {90, 50}}};
constexpr IntPoint clearedStationaryPoint{100, 100};

// Dialog pixels per movie pixel; a 640-wide movie gives 327 / 640, about 0.511.
double scaleOf(int extent, int movieExtent) { return static_cast<double>(extent) / movieExtent; }

}  // namespace

// Edges are excluded: a point with x equal to left or right is outside.
bool strictlyInside(const ScreenRect& rect, IntPoint point) {
  return rect.left < point.x && point.x < rect.right && rect.top < point.y && point.y < rect.bottom;
}

PathEditor::PathEditor(PathKind kind, std::string pathName, int movieWidth, int movieHeight)
    : points(creationPoints),
      kind_(kind),
      pathName_(std::move(pathName)),
      // A movie of no size is drawn as if it were one pixel, never divided by zero.
      movieWidth_(movieWidth > 0 ? movieWidth : 1),
      movieHeight_(movieHeight > 0 ? movieHeight : 1) {}

PathEditor PathEditor::forEffect(PathKind kind, const Model& model, const std::string& pathName) {
  PathEditor editor(kind, pathName, model.currentMovieWidth, model.currentMovieHeight);
  if (const EffectRecord* effect = model.findEffect(pathName)) {
    // Only the kind's own roles are read; the others keep the creation defaults.
    for (int role = 0; role < editor.pointCount(); ++role) {
      const PathPoint& point = effect->points[static_cast<std::size_t>(role)];
      editor.points[static_cast<std::size_t>(role)] = {truncToInt(point.x), truncToInt(point.y)};
    }
  }
  return editor;
}

// Curved, and any value outside the enum, gives 3.
int PathEditor::pointCount() const {
  switch (kind_) {
    case PathKind::stationary:
      return 1;
    case PathKind::straight:
      return 2;
    case PathKind::curved:
      break;
  }
  return 3;
}

std::string PathEditor::pointLabel(int role) const {
  if (kind_ == PathKind::stationary) return "Position";
  static const char* const labels[] = {"Starting", "Ending", "Curve"};
  // Roles index the table 0 to 2 directly.
  return labels[role];
}

// With a 640 x 480 movie, (320, 240) maps to 163 + 30 = 193 and 87 + 36 = 123; toMovie maps 193
// back to 163 / 0.511 = 319.02, so 319, as truncation loses a pixel on the way.
IntPoint PathEditor::toScreen(IntPoint moviePoint) const {
  return {truncToInt(moviePoint.x * scaleOf(windowWidth, movieWidth_)) + pathMovieWindow.left,
          truncToInt(moviePoint.y * scaleOf(windowHeight, movieHeight_)) + pathMovieWindow.top};
}

IntPoint PathEditor::toMovie(IntPoint screenPoint) const {
  return {truncToInt((screenPoint.x - pathMovieWindow.left) / scaleOf(windowWidth, movieWidth_)),
          truncToInt((screenPoint.y - pathMovieWindow.top) / scaleOf(windowHeight, movieHeight_))};
}

ScreenRect PathEditor::square(int role) const {
  const IntPoint centre = toScreen(points[static_cast<std::size_t>(role)]);
  return {centre.x - squareHalf, centre.y - squareHalf, centre.x + squareHalf, centre.y + squareHalf};
}

// The drawn square reaches 4 pixels from the centre, so a press on its outermost ring does not
// hit.
bool PathEditor::hits(int role, IntPoint screen) const {
  const IntPoint centre = toScreen(points[static_cast<std::size_t>(role)]);
  return std::abs(screen.x - centre.x) <= hitTolerance && std::abs(screen.y - centre.y) <= hitTolerance;
}

bool PathEditor::press(IntPoint screen) {
  // Cleared first so a press that hits nothing leaves no earlier drag running.
  dragged_.reset();
  if (!strictlyInside(pathDragArea, screen)) return false;
  // The end square is drawn above the start square, so it is tried first.
  static constexpr int order[3][3] = {{pathStart}, {pathEnd, pathStart}, {pathEnd, pathStart, pathCurve}};
  for (int i = 0; i < pointCount(); ++i) {
    // The row is chosen by point count, so Stationary tries only the start.
    const int role = order[pointCount() - 1][i];
    if (!hits(role, screen)) continue;
    dragged_ = role;
    // Saved before the snap, so Undo returns to the points as they were before the press.
    keepForUndo();
    points[static_cast<std::size_t>(role)] = toMovie(screen);
    return true;
  }
  return false;
}

bool PathEditor::move(IntPoint screen) {
  // A move outside the drag area is ignored but the drag goes on; moving back inside resumes it.
  if (!dragged_ || !strictlyInside(pathDragArea, screen)) return false;
  points[static_cast<std::size_t>(*dragged_)] = toMovie(screen);
  return true;
}

void PathEditor::release() { dragged_.reset(); }

void PathEditor::keepForUndo() {
  undoPoints_.push_back(points);
  // Any new change drops what Redo could bring back.
  redoPoints_.clear();
}

namespace {

// Undo and Redo: the points last kept in one list come back, and the points
// they replace go to the other.
bool bringBack(std::vector<std::array<IntPoint, 3>>& from, std::vector<std::array<IntPoint, 3>>& to,
               std::array<IntPoint, 3>& points) {
  // With nothing kept, the points stay as they are.
  if (from.empty()) return false;
  to.push_back(points);
  points = from.back();
  from.pop_back();
  return true;
}

}  // namespace

bool PathEditor::undo() { return bringBack(undoPoints_, redoPoints_, points); }

bool PathEditor::redo() { return bringBack(redoPoints_, undoPoints_, points); }

void PathEditor::clear() {
  keepForUndo();
  // Stationary resets only its one point; the other two keep their values.
  if (kind_ == PathKind::stationary)
    points[pathStart] = clearedStationaryPoint;
  else
    points = creationPoints;
}

bool PathEditor::ok(Model& model) const {
  bool written = false;
  // Every effect with a matching name is written, not just the first.
  for (EffectRecord& effect : model.effects()) {
    if (!sameName(effect.name, pathName_)) continue;
    effect.effectKind = pathEffectKind(kind_);
    for (int role = 0; role < pointCount(); ++role) {
      PathPoint& point = effect.points[static_cast<std::size_t>(role)];
      point.x = static_cast<float>(points[static_cast<std::size_t>(role)].x);
      point.y = static_cast<float>(points[static_cast<std::size_t>(role)].y);
    }
    // Stationary effects also get a repeat count of 1 and the current movie's size as their design
    // size.
    if (kind_ == PathKind::stationary) {
      effect.repeatCount = 1;
      effect.designWidth = model.currentMovieWidth;
      effect.designHeight = model.currentMovieHeight;
    }
    written = true;
  }
  // movieModified is only ever set here, never cleared, and only when a record was written.
  if (written) model.movieModified = true;
  return written;
}

}  // namespace vimbel
