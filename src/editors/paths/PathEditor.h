#pragma once
// The Stationary, Straight and Curved path editors without their widgets: the
// movie window drawn as a fixed rectangle of the dialog, the squares of the
// path's points, hit tests and dragging, Clear and OK. Screen positions are
// dialog client pixels; the widget draws what squares() and the mapping say
// and passes mouse presses, moves and releases through.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editors/paths/PathKind.h"

namespace vimbel {

class Model;

struct IntPoint {
  int x = 0;
  int y = 0;
  bool operator==(const IntPoint&) const = default;
};

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The movie window inside the dialog, whatever the movie's size.
inline constexpr ScreenRect pathMovieWindow{30, 36, 357, 210};
// Presses and drags count only strictly inside this area (the movie window
// with an 18-pixel margin); it is also what a redraw repaints.
inline constexpr ScreenRect pathDragArea{12, 18, 375, 228};

// Which point a square shows.
enum PathPointRole { pathStart = 0, pathEnd = 1, pathCurve = 2 };

class PathEditor {
 public:
  // A dialog of that kind for the path effect of that name on a movie of
  // width x height, with the creation defaults of its points.
  PathEditor(PathKind kind, std::string pathName, int movieWidth, int movieHeight);
  // The dialog the Edit button opens: its points taken from the last effect
  // of that name (truncated towards zero); the defaults when there is none.
  static PathEditor forEffect(PathKind kind, const Model& model, const std::string& pathName);

  PathKind kind() const { return kind_; }
  const std::string& pathName() const { return pathName_; }
  // The rows of X and Y boxes: 1 (Stationary), 2 (Straight) or 3 (Curved),
  // labelled "Position" or "Starting", "Ending", "Curve".
  int pointCount() const;
  std::string pointLabel(int role) const;

  // The X and Y boxes, in movie pixels: [pathStart] (also the Stationary
  // position), [pathEnd], [pathCurve]. The widget writes the boxes into these
  // before it calls press, and shows them again after any call.
  std::array<IntPoint, 3> points;

  // Mapping between movie pixels and dialog pixels.
  IntPoint toScreen(IntPoint moviePoint) const;
  IntPoint toMovie(IntPoint screenPoint) const;
  // The 8 x 8 square of a point, centred on its screen position.
  ScreenRect square(int role) const;

  // Mouse button down: starts dragging the first square hit (Curved: end,
  // start, curve; Straight: end, start) and snaps it to the press. True when
  // a drag started.
  bool press(IntPoint screen);
  // Mouse move: moves the dragged point while the pointer is inside the drag
  // area. True when a point moved.
  bool move(IntPoint screen);
  // Mouse button up: ends the drag.
  void release();
  std::optional<int> dragged() const { return dragged_; }

  // The Clear button.
  void clear();
  // Takes back the last drag (from press to release) or Clear, and brings it
  // again; true when the points changed.
  bool undo();
  bool redo();
  // The OK button: writes the kind and the points to every effect named
  // pathName and marks the movie changed. False when no effect has that name.
  bool ok(Model& model) const;

 private:
  bool hits(int role, IntPoint screen) const;
  // The points as they are now become what Undo goes back to.
  void keepForUndo();

  PathKind kind_;
  std::string pathName_;
  int movieWidth_;
  int movieHeight_;
  std::optional<int> dragged_;
  std::vector<std::array<IntPoint, 3>> undoPoints_;
  std::vector<std::array<IntPoint, 3>> redoPoints_;
};

// Whether a screen point lies strictly inside a rectangle.
bool strictlyInside(const ScreenRect& rect, IntPoint point);

}  // namespace vimbel
