#pragma once
// The objects on the stage, by depth, and the stage colour: what a frame
// shows. Frames change it through their display tags.

#include <cstdint>
#include <map>

#include <QColor>
#include <QTransform>

#include "player/ButtonTracking.h"
#include "player/ColourTransform.h"
#include "player/Movie.h"

namespace vimbel::player {

struct DisplayObject {
  std::uint16_t characterId = 0;
  QTransform matrix;
  ColourTransform colourTransform;
  std::uint16_t ratio = 0;
  std::uint16_t clipDepth = 0;  // not 0: a mask over the depths above it up to this one
  ButtonTracking tracking = ButtonTracking::Idle;
};

struct DisplayList {
  std::map<std::uint16_t, DisplayObject> objects;
  QColor background = Qt::white;

  void apply(const DisplayTag& tag);
  void applyFrame(const Frame& frame);
};

}  // namespace vimbel::player
