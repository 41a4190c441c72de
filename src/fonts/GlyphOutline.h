#pragma once
// A glyph's outline as the text builder consumes it: closed contours made of
// polylines and quadratic splines, in 16.16 fixed-point device units, y up,
// relative to the glyph origin on the baseline.

#include <cstdint>
#include <vector>

namespace vimbel {

// A 16.16 fixed-point number: a signed integer part in the high 16 bits and an
// unsigned fraction in the low 16 bits (so -0.5 has integer part -1).
struct Fixed16 {
  std::int32_t raw = 0;

  static Fixed16 fromDouble(double value);
  int integerPart() const { return raw >> 16; }
  int fraction() const { return raw & 0xFFFF; }
  bool operator==(const Fixed16&) const = default;
};

struct OutlinePoint {
  Fixed16 x;
  Fixed16 y;
  bool operator==(const OutlinePoint&) const = default;
};

enum class OutlinePrimitive {
  Line,            // a line to each point in turn
  QuadraticSpline  // off-curve points with implied midpoints; the last point is on the curve
};

struct OutlineRecord {
  OutlinePrimitive kind = OutlinePrimitive::Line;
  std::vector<OutlinePoint> points;
  bool operator==(const OutlineRecord&) const = default;
};

// A closed contour; the closing line back to the start is implied.
struct OutlineContour {
  OutlinePoint start;
  std::vector<OutlineRecord> records;
  bool operator==(const OutlineContour&) const = default;
};

using GlyphOutline = std::vector<OutlineContour>;

}  // namespace vimbel
