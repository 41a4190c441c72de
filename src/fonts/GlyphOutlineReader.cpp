/*
 * Walks each FreeType contour's points, sorts them into on-curve, conic and cubic kinds, and feeds
 * them to a ContourBuilder. The builder groups consecutive straight points into Line records and
 * runs of conic points into QuadraticSpline records, and it splits each pair of cubic controls,
 * together with its on-curve end, into quadratic pieces. readContour chooses an on-curve start,
 * and readGlyphOutline gathers one contour per contour end index. A contour that breaks the rules,
 * such as a conic after a pending cubic, a third cubic control or a lone cubic control, makes the
 * whole glyph fail.
 */
#include "fonts/GlyphOutlineReader.h"

#include <vector>

#include "fonts/CubicSplit.h"

namespace vimbel {
namespace {

// Cubic curves are approximated to within this many device pixels: far below what
// shows after the 16380-pixel font is scaled to a point size.
constexpr double cubicTolerancePixels = 2.0;

enum class PointKind { OnCurve, Conic, Cubic };

struct SourcePoint {
  PointD at;
  PointKind kind;
};

// FT_CURVE_TAG masks the curve bits; any value that is neither on-curve nor conic is taken as a
// cubic control.
PointKind kindOf(char tag) {
  switch (FT_CURVE_TAG(tag)) {
    case FT_CURVE_TAG_ON: return PointKind::OnCurve;
    case FT_CURVE_TAG_CONIC: return PointKind::Conic;
    default: return PointKind::Cubic;
  }
}

PointD midpoint(PointD a, PointD b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Builds one contour record by record while walking its points.
class ContourBuilder {
 public:
  ContourBuilder(PointD start, double scale) : scale_(scale), pen_(start) { contour_.start = toOutline(start); }

  bool add(const SourcePoint& point) {
    switch (point.kind) {
      case PointKind::OnCurve: return addOnCurve(point.at);
      case PointKind::Conic:
        // Curve kinds may not mix: a conic after an unfinished cubic fails, and so does a cubic
        // while a spline is open.
        if (!cubicControls_.empty()) return false;
        // Consecutive conic points join one spline record, whose implied midpoints stay implicit.
        if (!splineOpen_) contour_.records.push_back({OutlinePrimitive::QuadraticSpline, {}});
        splineOpen_ = true;
        contour_.records.back().points.push_back(toOutline(point.at));
        return true;
      case PointKind::Cubic:
        if (splineOpen_ || cubicControls_.size() == 2) return false;
        cubicControls_.push_back(point.at);
        return true;
    }
    return false;
  }

  // Closes the contour at its start; a closing straight line stays implied.
  bool close(PointD start) {
    // An open spline or a pending cubic pair ends at the contour's start, added as a final
    // on-curve point; a single pending cubic control fails there.
    if (splineOpen_ || !cubicControls_.empty()) return addOnCurve(start);
    return true;
  }

  OutlineContour take() { return std::move(contour_); }

 private:
  bool addOnCurve(PointD at) {
    if (splineOpen_) {
      contour_.records.back().points.push_back(toOutline(at));
      splineOpen_ = false;
    } else if (cubicControls_.size() == 2) {
      // The tolerance is in pixels and is divided by scale into font units, since the split works
      // on unscaled points; for example, scale 10 gives 0.2 font units.
      for (const auto& piece : splitCubic(pen_, cubicControls_[0], cubicControls_[1], at, cubicTolerancePixels / scale_)) {
        contour_.records.push_back({OutlinePrimitive::QuadraticSpline, {toOutline(piece.control), toOutline(piece.end)}});
      }
      cubicControls_.clear();
    } else if (!cubicControls_.empty()) {
      return false;
    } else {
      // Consecutive on-curve points extend the last Line record; a new record starts after a
      // spline or at the contour's beginning.
      if (contour_.records.empty() || contour_.records.back().kind != OutlinePrimitive::Line) {
        contour_.records.push_back({OutlinePrimitive::Line, {}});
      }
      contour_.records.back().points.push_back(toOutline(at));
    }
    // pen_ keeps the last on-curve point, where the next cubic starts.
    pen_ = at;
    return true;
  }

  OutlinePoint toOutline(PointD p) const { return {Fixed16::fromDouble(p.x * scale_), Fixed16::fromDouble(p.y * scale_)}; }

  double scale_;
  PointD pen_;
  OutlineContour contour_;
  bool splineOpen_ = false;
  std::vector<PointD> cubicControls_;
};

std::optional<OutlineContour> readContour(const std::vector<SourcePoint>& points, double scale) {
  if (points.empty()) return std::nullopt;
  // A contour starts on the curve: at its first point, else at its last, else
  // (two conic points) at their implied midpoint.
  std::size_t begin = 0, end = points.size();
  PointD start;
  if (points.front().kind == PointKind::OnCurve) {
    start = points.front().at;
    begin = 1;
  } else if (points.back().kind == PointKind::OnCurve) {
    // When the last point serves as the start it is left out of the walk, because close adds the
    // start back only when a curve is open.
    start = points.back().at;
    end -= 1;
  } else if (points.front().kind == PointKind::Conic && points.back().kind == PointKind::Conic) {
    start = midpoint(points.front().at, points.back().at);
  } else {
    // A cubic control at either end, with no on-curve point there, cannot start a contour.
    return std::nullopt;
  }
  ContourBuilder builder(start, scale);
  for (std::size_t i = begin; i < end; ++i) {
    if (!builder.add(points[i])) return std::nullopt;
  }
  if (!builder.close(start)) return std::nullopt;
  return builder.take();
}

}  // namespace

std::optional<GlyphOutline> readGlyphOutline(const FT_Outline& outline, double unitsToPixels) {
  GlyphOutline result;
  int first = 0;
  for (int c = 0; c < outline.n_contours; ++c) {
    const int last = outline.contours[c];
    // Contour end indices must rise and stay below the point count; for example, ends 3 then 2
    // fail.
    if (last < first || last >= outline.n_points) return std::nullopt;
    std::vector<SourcePoint> points;
    // Points are copied in font units and are scaled only as each becomes an outline point.
    for (int i = first; i <= last; ++i) {
      points.push_back({{static_cast<double>(outline.points[i].x), static_cast<double>(outline.points[i].y)},
                        kindOf(outline.tags[i])});
    }
    auto contour = readContour(points, unitsToPixels);
    if (!contour) return std::nullopt;
    result.push_back(std::move(*contour));
    first = last + 1;
  }
  return result;
}

}  // namespace vimbel
