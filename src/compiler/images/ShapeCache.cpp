/*
 * Keeps the shapes shared within a compile in a plain list. find scans the list in the order
 * entries were added and returns the character id of the first match. add appends without checking
 * for an existing match, so callers must call find first or an entry will be duplicated.
 */
#include "compiler/images/ShapeCache.h"

namespace vimbel {

namespace {

// All four channels must match exactly, so colours that differ in any channel get separate
// entries.
bool sameColour(const RgbaPercent& a, const RgbaPercent& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.opacity == b.opacity;
}

}  // namespace

std::optional<int> ShapeCache::find(CachedShapeKind kind, const std::string& path,
                                    const RgbaPercent& line, int lineWidth) const {
  for (const Entry& entry : entries_) {
    // Backgrounds have no outline: only their path tells them apart.
    const bool sameLine = kind == CachedShapeKind::Background ||
                          (entry.lineWidth == lineWidth && sameColour(entry.line, line));
    if (entry.kind == kind && entry.path == path && sameLine) return entry.characterId;
  }
  return std::nullopt;
}

void ShapeCache::add(CachedShapeKind kind, const std::string& path, const RgbaPercent& line,
                     int lineWidth, int characterId) {
  entries_.push_back({kind, path, line, lineWidth, characterId});
}

}  // namespace vimbel
