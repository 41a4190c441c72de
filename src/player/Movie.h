#pragma once
// One SWF movie as read from a file: its stage, its characters and, frame by
// frame, the display-list changes and actions of its timeline. Read once and
// shared read-only by everything that plays or renders it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "player/Characters.h"
#include "player/SwfRecords.h"

namespace vimbel::player {

struct PlaceObject {
  std::uint16_t depth = 0;
  bool move = false;
  std::optional<std::uint16_t> characterId;
  std::optional<QTransform> matrix;
  std::optional<ColourTransform> colourTransform;
  std::optional<std::uint16_t> ratio;
  std::optional<std::uint16_t> clipDepth;
};

struct RemoveObject {
  std::uint16_t depth = 0;
};

struct SetBackground {
  QColor colour;
};

using DisplayTag = std::variant<PlaceObject, RemoveObject, SetBackground>;

struct Frame {
  std::vector<DisplayTag> displayTags;  // applied in order when the frame is entered
  std::vector<ActionList> actions;      // run after the display list changed
};

struct Movie {
  int version = 0;
  TwipsRect stage;               // frame rectangle, twips
  double frameRate = 0.0;        // frames per second (8.8 fixed point in the file)
  int headerFrameCount = 0;
  bool isProtected = false;
  std::map<std::uint16_t, Character> characters;
  std::vector<Frame> frames;     // at least one
  std::vector<std::string> warnings;  // parts that could not be decoded and are left out
  std::map<int, int> tagCounts;       // how many tags of each code the file holds, End included

  int stageWidthPixels() const;
  int stageHeightPixels() const;
  const Character* character(std::uint16_t id) const;
};

}  // namespace vimbel::player
