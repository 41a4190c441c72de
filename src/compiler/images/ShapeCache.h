#pragma once
// Shapes that several objects of one compile share: a picture rectangle per
// picture path, line colour and line width, a picture background per path.
// Emptied when a compile ends.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/images/FigureBuilder.h"

namespace vimbel {

enum class CachedShapeKind { PictureRectangle, Background };

class SceneRecord;

// A scene's background shape and what its last placement showed.
struct SceneBackgroundState {
  int characterId = 0;
  bool remembered = false;
  int dx = 0;
  int dy = 0;
  int opacity = 0;
};

class ShapeCache {
 public:
  std::optional<int> find(CachedShapeKind kind, const std::string& path, const RgbaPercent& line,
                          int lineWidth) const;
  void add(CachedShapeKind kind, const std::string& path, const RgbaPercent& line, int lineWidth,
           int characterId);
  // The background of each scene of the compile.
  SceneBackgroundState& background(const SceneRecord* scene) { return backgrounds_[scene]; }
  void clear() {
    entries_.clear();
    backgrounds_.clear();
  }

 private:
  struct Entry {
    CachedShapeKind kind;
    std::string path;
    RgbaPercent line;
    int lineWidth = 0;
    int characterId = 0;
  };
  std::vector<Entry> entries_;
  std::unordered_map<const SceneRecord*, SceneBackgroundState> backgrounds_;
};

}  // namespace vimbel
