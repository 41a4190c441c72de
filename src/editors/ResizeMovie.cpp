/*
 * Rescales a movie's scenes, effects and objects from an old size to a new one. rescaleModel
 * derives a horizontal and a vertical factor from the two sizes and stamps the new size as each
 * record's design size. It then scales effect path points and clone offsets, and object font
 * sizes, outline widths and figure sizes. Font sizes follow only the vertical factor and are
 * snapped to the size list. Most outline widths follow the smaller factor, so they do not grow
 * when only one side does.
 */
#include "editors/ResizeMovie.h"

#include <algorithm>

#include "compiler/Truncate.h"
#include "editors/FontSizeList.h"
#include "model/Kinds.h"
#include "model/Model.h"

namespace vimbel {

namespace {

// New-to-old ratios of width and height; smaller() is used for things that must not stretch in one
// direction only.
struct Factors {
  double x = 1.0;
  double y = 1.0;
  double smaller() const { return std::min(x, y); }
};

int scaled(int value, double factor) { return truncToInt(value * factor); }

// Scales only the first count points, so kinds that pathPointsOf maps to 0 keep their points.
void scalePoints(EffectRecord& effect, int count, const Factors& factors) {
  for (int i = 0; i < count; ++i) {
    PathPoint& point = effect.points[static_cast<std::size_t>(i)];
    point.x = static_cast<float>(point.x * factors.x);
    point.y = static_cast<float>(point.y * factors.y);
  }
}

// How many path points each path kind uses.
int pathPointsOf(int effectKind) {
  switch (effectKind) {
    case EffectKind::stationaryPath:
      return 1;
    case EffectKind::straightPath:
    case EffectKind::wavePath:
      return 2;
    case EffectKind::curvedPath:
    case EffectKind::circularPath:
      return 3;
    case EffectKind::multiPointPath:
      return pathPointCount;
    default:
      return 0;
  }
}

void rescaleEffect(EffectRecord& effect, MovieSize size, const Factors& factors) {
  effect.designWidth = size.width;
  effect.designHeight = size.height;
  scalePoints(effect, pathPointsOf(effect.effectKind), factors);
  if (effect.effectKind == EffectKind::clone) {
    // The horizontal piece offsets live in the first block, the vertical ones in the second.
    effect.xBlock.p3 = static_cast<float>(effect.xBlock.p3 * factors.x);
    effect.xBlock.p4 = static_cast<float>(effect.xBlock.p4 * factors.x);
    effect.yBlock.p3 = static_cast<float>(effect.yBlock.p3 * factors.y);
    effect.yBlock.p4 = static_cast<float>(effect.yBlock.p4 * factors.y);
  }
}

bool isButton(int kind) {
  return kind == ObjectKind::linkButton || kind == ObjectKind::button14 || kind == ObjectKind::button15;
}

bool keepsProportions(int kind) { return kind == ObjectKind::ellipse || kind == ObjectKind::rectangleB; }

// A figure's width and height: round kinds keep their proportions.
void scaleFigureSize(int kind, int& width, int& height, const Factors& factors) {
  if (keepsProportions(kind)) {
    // Example: resizing 320x240 to 640x240 gives factors 2 and 1, so ellipses and rectangleB use 1
    // on both sides and keep their size.
    width = scaled(width, factors.smaller());
    height = scaled(height, factors.smaller());
  } else {
    width = scaled(width, factors.x);
    height = scaled(height, factors.y);
  }
}

void rescaleButtonStates(ObjectRecord& object, const Factors& factors) {
  // Looks 1 to 3 are the button's states; look 0 is handled by the caller, and only state 1's
  // figure size also rescales the object's own width and height.
  for (std::size_t s = 1; s <= 3; ++s) {
    ObjectLook& state = object.looks[s];
    state.fontSize = rescaledFontSize(state.fontSize, factors.y);
    state.labelColours.outlineWidth = scaled(state.labelColours.outlineWidth, factors.smaller());
    // A picture state keeps its size and face outline; only its label font and label outline
    // change.
    if (state.kind == ObjectKind::picture) continue;
    state.faceColours.outlineWidth = scaled(state.faceColours.outlineWidth, factors.smaller());
    scaleFigureSize(state.kind, state.width, state.height, factors);
    if (s == 1) scaleFigureSize(state.kind, object.objectWidth(), object.objectHeight(), factors);
  }
}

void rescaleObject(ObjectRecord& object, MovieSize size, const Factors& factors) {
  object.designWidth = size.width;
  object.designHeight = size.height;
  ObjectLook& look = object.looks[0];
  const int kind = look.kind;
  // Example: a height from 240 to 480 gives factor 2, so a 24 font becomes 48; to 720 the factor 3
  // is halved to 1.5, giving 36.
  if (kind == ObjectKind::text || isButton(kind)) look.fontSize = rescaledFontSize(look.fontSize, factors.y);
  if (isButton(kind)) {
    rescaleButtonStates(object, factors);
    return;
  }
  if (kind == ObjectKind::picture) return;
  if (kind == ObjectKind::line) {
    look.colours.outlineWidth = scaled(look.colours.outlineWidth, factors.y);
    return;
  }
  look.colours.outlineWidth = scaled(look.colours.outlineWidth, factors.smaller());
  scaleFigureSize(kind, look.width, look.height, factors);
}

// Example: 640 over 320 gives 2.0; an old value of 0 divides by 1, so the factor equals the new
// value.
double factor(int newValue, int oldValue) { return static_cast<double>(newValue) / (oldValue <= 0 ? 1 : oldValue); }

}  // namespace

void rescaleModel(Model& model, MovieSize oldSize, MovieSize newSize) {
  const Factors factors{factor(newSize.width, oldSize.width), factor(newSize.height, oldSize.height)};
  for (SceneRecord& scene : model.scenes()) {
    scene.designWidth = newSize.width;
    scene.designHeight = newSize.height;
  }
  for (EffectRecord& effect : model.effects()) rescaleEffect(effect, newSize, factors);
  for (ObjectRecord& object : model.objects()) rescaleObject(object, newSize, factors);
}

}  // namespace vimbel
