/*
 * Decodes a SWF shape into drawable groups. readShape reads the style tables, then a stream of
 * edge records and style-change records. Each edge goes to a GroupBuilder with the current fill0,
 * fill1 and line indices. The builder keeps edges by fill style, reversing fill0 edges so every
 * edge of one fill has that fill on the same side, and appends edges directly to one path per line
 * style. A new-styles record closes the current group and starts another, and at the end
 * chainContours links each fill's edges into closed odd-even contours.
 */
#include "player/ShapeReader.h"

#include <cstdint>
#include <unordered_map>

#include "player/SwfRecords.h"

namespace vimbel::player {
namespace {

struct Point {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const Point&) const = default;
  QPointF toQt() const { return QPointF(static_cast<double>(x), static_cast<double>(y)); }
};

struct PointHash {
  std::size_t operator()(const Point& p) const {
    // Mixes x and y into one 64-bit value before hashing. A collision only lengthens a bucket
    // search, since equality compares both coordinates.
    return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(p.x) * 1000003u + static_cast<std::uint64_t>(p.y));
  }
};

struct Edge {
  Point from;
  Point control;
  Point to;
  bool curved = false;
  // A quadratic curve keeps its control point when its ends swap, so the reversed edge traces the
  // same curve backwards.
  Edge reversed() const { return Edge{to, control, from, curved}; }
};

void appendEdge(QPainterPath& path, const Edge& edge) {
  if (edge.curved) {
    path.quadTo(edge.control.toQt(), edge.to.toQt());
  } else {
    path.lineTo(edge.to.toQt());
  }
}

// Links directed edges end to start into contours. Edges usually come in
// drawing order, so the next edge is tried first; otherwise any unused edge
// starting at the current end is taken.
QPainterPath chainContours(const std::vector<Edge>& edges) {
  // An index leaves the multimap once it is taken or found already used, so each entry is scanned
  // at most once in total.
  std::unordered_multimap<Point, std::size_t, PointHash> byStart;
  byStart.reserve(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) byStart.emplace(edges[i].from, i);
  std::vector<bool> used(edges.size(), false);

  auto takeStartingAt = [&](const Point& p) -> std::optional<std::size_t> {
    auto [it, end] = byStart.equal_range(p);
    while (it != end) {
      const std::size_t index = it->second;
      it = byStart.erase(it);
      if (!used[index]) return index;
    }
    return std::nullopt;
  };

  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  // Each unused edge starts a contour that follows ends to starts until it returns to its start or
  // finds no continuation. closeSubpath then closes an open chain with a straight line back.
  for (std::size_t first = 0; first < edges.size(); ++first) {
    if (used[first]) continue;
    const Point start = edges[first].from;
    path.moveTo(start.toQt());
    std::size_t current = first;
    while (true) {
      used[current] = true;
      appendEdge(path, edges[current]);
      const Point end = edges[current].to;
      if (end == start) break;
      std::optional<std::size_t> next;
      // The fast path takes the following edge when it is unused and starts at this edge's end, as
      // it does for edges read in drawing order.
      if (current + 1 < edges.size() && !used[current + 1] && edges[current + 1].from == end) {
        next = current + 1;
      } else {
        next = takeStartingAt(end);
      }
      if (!next) break;
      current = *next;
    }
    path.closeSubpath();
  }
  return path;
}

std::vector<GradientStop> readGradient(SwfBitReader& in, int shapeVersion) {
  std::vector<GradientStop> stops;
  // An 8-bit count. Reading stops once the reader has failed.
  const int count = in.u8();
  for (int i = 0; i < count && in.ok(); ++i) {
    GradientStop stop;
    stop.ratio = in.u8();
    // Shape version 3 and later store colours as RGBA; earlier versions store RGB.
    stop.colour = shapeVersion >= 3 ? readRgba(in) : readRgb(in);
    stops.push_back(stop);
  }
  return stops;
}

std::optional<FillStyle> readFillStyle(SwfBitReader& in, int shapeVersion) {
  FillStyle style;
  const int type = in.u8();
  switch (type) {
    case 0x00:
      style.colour = shapeVersion >= 3 ? readRgba(in) : readRgb(in);
      return style;
    case 0x10:
    case 0x12:
      style.kind = type == 0x10 ? FillStyle::Kind::LinearGradient : FillStyle::Kind::RadialGradient;
      style.matrix = readMatrix(in);
      style.stops = readGradient(in, shapeVersion);
      return style;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
      style.kind = FillStyle::Kind::Bitmap;
      style.bitmapId = in.u16();
      style.matrix = readMatrix(in);
      // Bit 0 clear means repeating, and types below 0x42 are smoothed: 0x40 is repeating and
      // smoothed, 0x41 clipped and smoothed, 0x42 repeating and unsmoothed, 0x43 clipped and
      // unsmoothed.
      style.repeating = (type & 1) == 0;
      style.smoothed = type < 0x42;
      return style;
    default:
      // An unknown fill type makes readStyleTables fail, and readShape then returns nothing.
      return std::nullopt;
  }
}

std::size_t readStyleCount(SwfBitReader& in, int shapeVersion) {
  std::size_t count = in.u8();
  // 0xFF escapes to a 16-bit count from shape version 2 on: the bytes FF 2C 01 give 300 styles.
  if (count == 0xFF && shapeVersion >= 2) count = in.u16();
  return count;
}

struct StyleTables {
  std::vector<FillStyle> fills;
  std::vector<LineStyle> lines;
};

bool readStyleTables(SwfBitReader& in, int shapeVersion, StyleTables& tables) {
  // Records index these tables from 1, and index 0 means no style.
  tables = {};
  const std::size_t fillCount = readStyleCount(in, shapeVersion);
  for (std::size_t i = 0; i < fillCount && in.ok(); ++i) {
    auto style = readFillStyle(in, shapeVersion);
    if (!style) return false;
    tables.fills.push_back(std::move(*style));
  }
  const std::size_t lineCount = readStyleCount(in, shapeVersion);
  for (std::size_t i = 0; i < lineCount && in.ok(); ++i) {
    LineStyle style;
    style.width = in.u16();
    style.colour = shapeVersion >= 3 ? readRgba(in) : readRgb(in);
    tables.lines.push_back(style);
  }
  return in.ok();
}

// Collects the edges of one style table and turns them into a group.
class GroupBuilder {
 public:
  // Slot 0 of each vector stands for no style, so record indices map directly. The tables are
  // copied, so the builder keeps its styles when readShape reads new tables into its own variable.
  explicit GroupBuilder(const StyleTables& tables)
      : tables_(tables), fillEdges_(tables.fills.size() + 1), linePaths_(tables.lines.size() + 1) {}

  void addEdge(const Edge& edge, std::size_t fill0, std::size_t fill1, std::size_t line) {
    // Indices beyond the table are ignored, so an edge that names a missing style draws nothing
    // for it.
    if (fill1 < fillEdges_.size() && fill1 != 0) fillEdges_[fill1].push_back(edge);
    if (fill0 < fillEdges_.size() && fill0 != 0) fillEdges_[fill0].push_back(edge.reversed());
    if (line < linePaths_.size() && line != 0) {
      QPainterPath& path = linePaths_[line];
      // A line path moves only when the edge does not continue from the path's current position,
      // so connected edges stay one stroke with round joins.
      if (path.isEmpty() || path.currentPosition() != edge.from.toQt()) path.moveTo(edge.from.toQt());
      appendEdge(path, edge);
    }
  }

  ShapeGroup finish() const {
    ShapeGroup group;
    // Fill i takes table entry i - 1. Styles without edges give no fill, and fills keep table
    // order.
    for (std::size_t i = 1; i < fillEdges_.size(); ++i) {
      if (fillEdges_[i].empty()) continue;
      group.fills.push_back(ShapeFill{tables_.fills[i - 1], chainContours(fillEdges_[i])});
    }
    for (std::size_t i = 1; i < linePaths_.size(); ++i) {
      if (linePaths_[i].isEmpty()) continue;
      group.lines.push_back(ShapeLine{tables_.lines[i - 1], linePaths_[i]});
    }
    return group;
  }

 private:
  StyleTables tables_;
  std::vector<std::vector<Edge>> fillEdges_;
  std::vector<QPainterPath> linePaths_;
};

Edge readEdge(SwfBitReader& in, const Point& from) {
  const bool straight = in.ubits(1) != 0;
  // Coordinate fields are 2 to 17 bits wide: the 4-bit count plus 2.
  const int bits = static_cast<int>(in.ubits(4)) + 2;
  Edge edge{from, from, from, !straight};
  if (straight) {
    const bool general = in.ubits(1) != 0;
    const bool vertical = !general && in.ubits(1) != 0;
    // A general line reads dx then dy. Otherwise one flag picks a vertical line (dy only) or a
    // horizontal one (dx only).
    const std::int64_t dx = (general || !vertical) ? in.sbits(bits) : 0;
    const std::int64_t dy = (general || vertical) ? in.sbits(bits) : 0;
    edge.to = Point{from.x + dx, from.y + dy};
    edge.control = edge.to;
    return edge;
  }
  const std::int64_t cx = in.sbits(bits);
  const std::int64_t cy = in.sbits(bits);
  const std::int64_t ax = in.sbits(bits);
  const std::int64_t ay = in.sbits(bits);
  edge.control = Point{from.x + cx, from.y + cy};
  // The anchor delta counts from the control point: from (0, 0), control delta (10, 0) and anchor
  // delta (0, 10) give control (10, 0) and end (10, 10).
  edge.to = Point{edge.control.x + ax, edge.control.y + ay};
  return edge;
}

}  // namespace

std::optional<Shape> readShape(SwfBitReader& in, int shapeVersion) {
  readRect(in);  // bounds: the paths carry the geometry
  StyleTables tables;
  if (!readStyleTables(in, shapeVersion, tables)) return std::nullopt;
  int fillBits = static_cast<int>(in.ubits(4));
  int lineBits = static_cast<int>(in.ubits(4));

  Shape shape;
  GroupBuilder group(tables);
  Point pen;
  // Style indices hold across edges until a style-change record sets them. The pen starts at the
  // origin.
  std::size_t fill0 = 0, fill1 = 0, line = 0;
  while (in.ok()) {
    if (in.ubits(1) != 0) {
      const Edge edge = readEdge(in, pen);
      group.addEdge(edge, fill0, fill1, line);
      pen = edge.to;
      continue;
    }
    const std::uint32_t flags = in.ubits(5);
    if (flags == 0) break;  // end of shape
    if (flags & 0x01) {
      const int bits = static_cast<int>(in.ubits(5));
      // A move sets an absolute pen position, not a delta.
      pen.x = in.sbits(bits);
      pen.y = in.sbits(bits);
    }
    if (flags & 0x02) fill0 = in.ubits(fillBits);
    if (flags & 0x04) fill1 = in.ubits(fillBits);
    if (flags & 0x08) line = in.ubits(lineBits);
    if (flags & 0x10) {
      // The current group closes before its tables are replaced, so edges already read keep their
      // styles, and later indices refer to the new tables.
      shape.groups.push_back(group.finish());
      if (!readStyleTables(in, shapeVersion, tables)) return std::nullopt;
      group = GroupBuilder(tables);
      fillBits = static_cast<int>(in.ubits(4));
      lineBits = static_cast<int>(in.ubits(4));
    }
  }
  // A truncated record stream fails the whole shape rather than returning the groups read so far.
  if (!in.ok()) return std::nullopt;
  shape.groups.push_back(group.finish());
  return shape;
}

}  // namespace vimbel::player
