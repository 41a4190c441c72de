/*
 * Holds one fixed preset per built-in text effect and writes the chosen one into the Text dialog
 * fields. setTextEffectFields picks a row of presets by index and resets the fields no preset
 * covers. It then copies the row's timing, scale, opacity, rotation and break-apart values. For
 * indexes from firstMovingEffect on, it also rescales the path points in the model through
 * setPathPoints. The rows of presets follow textEffectNames one for one, and pathPresets follows
 * the same names from the first moving entry, so a new effect needs a row in each.
 */
#include "editors/text/TextEffects.h"

#include "editors/text/TextDialogFields.h"
#include "editors/text/TextMovie.h"
#include "model/Model.h"
#include "model/Names.h"

namespace vimbel {

namespace {

constexpr EffectPattern F = EffectPattern::forward;
constexpr EffectPattern FR = EffectPattern::forwardReverse;

// A row of presets; its members are in the order of the brace rows below, so reordering them
// reassigns every column of every row.
struct TextEffectPreset {
  float effectDuration;
  float hold;
  float delay;
  float scaleStartX, scaleStartY;
  float scaleEndX;
  int scaleEndY;
  EffectPattern opacityPattern;
  bool opacityEffect;
  bool breakApart;
  EffectPattern scalePattern;
  bool scaleEffect;
  bool rotateEffect;
  RotationAxis axis;  // only when rotating
  PathKind pathType;
};

using enum PathKind;
// Placeholder axis for the rows that do not rotate; setTextEffectFields never copies it for them,
// so the dialog's current axis is kept.
constexpr RotationAxis keep = RotationAxis::z;

// One row per entry of the list, in its order.
constexpr TextEffectPreset presets[] = {
    {1, 0, 0.25f, 0, 0, 100, 100, F, false, false, F, false, false, keep, stationary},            // Stationary
    {1, 0, 0.25f, 0, 0, 100, 100, FR, true, false, F, false, false, keep, stationary},            // Blink
    {2, 1, 0.25f, 0, 0, 100, 100, F, false, false, F, true, false, keep, stationary},             // Enlarging
    {5, 1, 0.25f, 0, 0, 100, 100, F, true, false, F, false, false, keep, stationary},             // Fade In
    {4, 1, 0.25f, 0, 0, 100, 100, F, false, false, F, true, false, keep, curved},                 // Fly In
    {5, 0, 0.25f, 0, 0, 100, 100, F, false, false, FR, true, false, keep, curved},                // Fly In and Out
    {3, 1, 0.25f, 1000, 0, 100, 100, F, false, true, F, true, false, keep, stationary},           // Lines to Letters
    {2, 0, 0.25f, 100, 100, 20, 600, F, false, true, FR, true, false, keep, stationary},          // Ripple
    {2, 1, 0.25f, 0, 0, 100, 100, F, false, true, F, false, true, RotationAxis::y, stationary},   // Rotating Letters H
    {2, 1, 0.25f, 0, 0, 100, 100, F, false, true, F, false, true, RotationAxis::x, stationary},   // Rotating Letters V
    {1, 1, 0.5f, 0, 0, 100, 100, F, false, true, F, true, false, keep, stationary},               // Scaling Letters
    {1, 1, 0.5f, 0, 0, 100, 100, F, false, true, F, false, false, keep, straight},                // Slide In
    {1, 1, 0.5f, 0, 0, 100, 100, F, false, true, F, false, false, keep, curved},                  // Trajectory
    {0.1f, 1, 0.3f, 0, 0, 100, 100, F, true, true, F, false, false, keep, stationary},            // Typewriter
};

struct PointFactors {
  double x, y;  // of the movie's width and height
};
struct PathPreset {
  PointFactors start, end, control;
};

// The path points of the entries that move the text (index 4 onwards).
constexpr PathPreset letterRow{{0.15, 0.5}, {0.25, 0.5}, {0.35, 0.5}};
// Indexed by effect index minus firstMovingEffect, so it needs exactly one entry per name from Fly
// In to Typewriter, ten in all.
constexpr PathPreset pathPresets[] = {
    {{1.15, 0.0}, {0.4, 0.5}, {0.6, 0.5}},     // Fly In
    {{1.15, 0.0}, {0.15, 0.5}, {0.15, 0.5}},   // Fly In and Out
    letterRow, letterRow, letterRow, letterRow, letterRow,  // Lines to Letters .. Scaling Letters
    {{1.15, 0.5}, {0.15, 0.5}, {0.35, 0.5}},   // Slide In
    {{1.05, 1.05}, {0.1, 0.85}, {0.35, -0.1}},  // Trajectory
    letterRow,                                         // Typewriter
};
constexpr int firstMovingEffect = 4;

// Converts the factors to pixels of the model's current movie size and writes them as points 0, 1
// and 2 (start, end, control) of each effect whose name matches textPathName. On a 320 by 240
// movie, Fly In starts at (368, 0), past the right edge, and ends at (128, 120).
void setPathPoints(const PathPreset& preset, Model& model) {
  const double w = model.currentMovieWidth, h = model.currentMovieHeight;
  const PointFactors factors[] = {preset.start, preset.end, preset.control};
  for (EffectRecord& effect : model.effects()) {
    if (!sameName(effect.name, textPathName)) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      effect.points[i].x = static_cast<float>(factors[i].x * w);
      effect.points[i].y = static_cast<float>(factors[i].y * h);
    }
  }
}

}  // namespace

void setTextEffectFields(int index, TextDialogFields& fields, Model& model) {
  // An index outside the list leaves both the fields and the model unchanged.
  if (index < 0 || index >= static_cast<int>(std::size(presets))) return;
  const TextEffectPreset& p = presets[index];
  // The fields that no preset sets are reset to fixed values, so a preset never inherits the
  // opacity range, wait, clearing or path pattern of an earlier choice.
  fields.opacityStart = 0;
  fields.opacityEnd = 100;
  fields.revolutions = 1;
  fields.wait = 0;
  fields.cleared = 0;
  fields.pathPattern = EffectPattern::forward;
  fields.effectDuration = p.effectDuration;
  fields.hold = p.hold;
  fields.breakApartDelay = p.delay;
  fields.scaleStartX = p.scaleStartX;
  fields.scaleStartY = p.scaleStartY;
  fields.scaleEndX = p.scaleEndX;
  fields.scaleEndY = p.scaleEndY;
  fields.opacityPattern = p.opacityPattern;
  fields.opacityEffect = p.opacityEffect;
  fields.breakApart = p.breakApart;
  fields.scalePattern = p.scalePattern;
  fields.scaleEffect = p.scaleEffect;
  fields.rotateEffect = p.rotateEffect;
  if (p.rotateEffect) fields.rotationAxis = p.axis;
  fields.pathType = p.pathType;
  // Entries before Fly In leave the path points as they are, while the stationary entries from
  // Lines to Letters onwards still get letterRow points.
  if (index >= firstMovingEffect) setPathPoints(pathPresets[index - firstMovingEffect], model);
}

}  // namespace vimbel
