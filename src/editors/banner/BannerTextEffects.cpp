/*
 * Drives the built-in text effects from two tables indexed by list position. Choosing reads
 * choices: timing boxes and path points as fractions of the movie size, written into the dialog
 * and the Path records. Each later apply reads plans: what the Opacity, Rotate, Scale and Clone
 * records get, and which events start at the wait. Apply needs a piece count, which
 * screenTimedPieces supplies. Effect, choices, plans and bannerTextEffectNames must keep the same
 * order, because breaksTextApart and bannerPathKind compare indices with Effect values.
 */
#include "editors/banner/BannerTextEffects.h"

#include <optional>

#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTiming.h"
#include "model/Names.h"

namespace vimbel {

namespace {

// List positions in the order of bannerTextEffectNames. breaksTextApart treats linesToLetters and
// every later value as breaking text apart.
enum Effect {
  stationary, blink, comingTogether, enlarging, fadeIn, flyIn, flyInAndOut, linesToLetters,
  ripple, rotatingLettersH, rotatingLettersV, scalingLetters, slideIn, trajectory, typewriter
};

// A point as fractions of the movie's width and height.
struct Fraction {
  double x;
  double y;
};

// What choosing an entry writes into the screen's timing boxes, and where its path points go.
struct EffectChoice {
  float effectDuration;
  float delay;
  float hold;
  std::array<std::optional<Fraction>, 3> points;  // start, end, control; unset ones are kept
};

constexpr Fraction centre{0.5, 0.5};
// A point a tenth of the width in, at mid height.
constexpr Fraction leftTenth{0.1, 0.5};

// Rows follow Effect. E.g. Fly In takes 4 s, holds 1 s, and starts its path 15% past the right
// edge.
constexpr std::array<EffectChoice, 15> choices = {{
    {1, 0, 0, {centre, {}, {}}},
    {1, 0, 0, {centre, {}, {}}},
    {3, 0.1f, 2.5f, {leftTenth, {}, {}}},
    {2, 0, 1, {centre, {}, {}}},
    {5, 0, 1, {centre, {}, {}}},
    {4, 0, 1, {Fraction{1.15, 0.5}, Fraction{0.35, 0.5}, Fraction{0.55, 0.5}}},
    {5, 0, 0, {Fraction{1.15, 0.5}, Fraction{0.15, 0.5}, Fraction{0.15, 0.5}}},
    {1, 0.25f, 2, {leftTenth, {}, {}}},
    {2, 0.25f, 2, {leftTenth, {}, {}}},
    {1, 0.25f, 2, {leftTenth, {}, {}}},
    {1, 0.25f, 2, {leftTenth, {}, {}}},
    {1, 0.3f, 2, {leftTenth, {}, {}}},
    {1, 0.3f, 2, {Fraction{1.15, 0.5}, Fraction{0.15, 0.5}, {}}},
    {3, 0.5f, 2, {Fraction{1.05, 1.05}, Fraction{0.1, 0.75}, Fraction{0.35, -0.1}}},
    {0.1f, 0.3f, 2, {leftTenth, {}, {}}},
}};

// Resets the whole track to its defaults first, so any field not set here loses the value an
// earlier effect gave it.
void setTrack(ValueTrack& track, float value0, float value1, float value2, float time1,
              float time2, float time3) {
  track = ValueTrack{};
  track.value0 = value0;
  track.value1 = value1;
  track.value2 = value2;
  track.time1 = time1;
  track.time2 = time2;
  track.time3 = time3;
}

// One pass, forward: what every active preset effect starts from.
void runOnce(EffectRecord& effect, float duration) {
  effect.active = 1;
  effect.repeatCount = 1;
  effect.pattern = 1;
  effect.duration = duration;
}

// What an entry of the list does to each of the screen's effects.
enum class OpacityPlan { off, blink, fadeIn, typewriter };
// offTimed turns the effect off but still gives it the text effect's duration, unlike off, which
// leaves the duration alone.
enum class RotatePlan { off, offTimed, lettersH, lettersV };
enum class ScalePlan { off, offTimed, grow, growAndShrink, linesToLetters, ripple };
enum class ClonePlan { off, comingTogether, scaling, rotating, sliding, fading };

// Events started at the screen's wait besides the Path Event.
enum EventFlag { opacityEvent = 1, rotateEvent = 2, scaleEvent = 4, cloneEvent = 8 };

// events is an OR of EventFlag bits.
struct EffectPlan {
  OpacityPlan opacity;
  RotatePlan rotate;
  ScalePlan scale;
  ClonePlan clone;
  int events;
};

// Rows follow Effect. E.g. Typewriter fades each piece in through the clone and starts all four
// extra events at the wait.
constexpr std::array<EffectPlan, 15> plans = {{
    {OpacityPlan::off, RotatePlan::off, ScalePlan::off, ClonePlan::off, 0},
    {OpacityPlan::blink, RotatePlan::offTimed, ScalePlan::off, ClonePlan::off, opacityEvent},
    {OpacityPlan::off, RotatePlan::off, ScalePlan::off, ClonePlan::comingTogether,
     scaleEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::offTimed, ScalePlan::grow, ClonePlan::off, scaleEvent},
    {OpacityPlan::fadeIn, RotatePlan::offTimed, ScalePlan::off, ClonePlan::off, opacityEvent},
    {OpacityPlan::off, RotatePlan::offTimed, ScalePlan::grow, ClonePlan::off,
     scaleEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::offTimed, ScalePlan::growAndShrink, ClonePlan::off,
     scaleEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::offTimed, ScalePlan::linesToLetters, ClonePlan::scaling,
     scaleEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::offTimed, ScalePlan::ripple, ClonePlan::scaling,
     scaleEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::lettersH, ScalePlan::offTimed, ClonePlan::rotating,
     rotateEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::lettersV, ScalePlan::offTimed, ClonePlan::rotating,
     rotateEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::offTimed, ScalePlan::grow, ClonePlan::scaling,
     scaleEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::offTimed, ScalePlan::offTimed, ClonePlan::sliding,
     scaleEvent | cloneEvent},
    {OpacityPlan::off, RotatePlan::off, ScalePlan::off, ClonePlan::sliding,
     scaleEvent | cloneEvent},
    {OpacityPlan::typewriter, RotatePlan::off, ScalePlan::off, ClonePlan::fading,
     opacityEvent | rotateEvent | scaleEvent | cloneEvent},
}};

void applyOpacity(EffectRecord& opacity, OpacityPlan plan, float duration) {
  ValueTrack& track = opacity.tracks[trackOpacity];
  if (plan == OpacityPlan::off) {
    opacity.active = 0;
    return;
  }
  runOnce(opacity, duration);
  if (plan == OpacityPlan::blink) {
    // Blink replaces runOnce's pattern. Its opacity goes 100, 0, 100 over a quarter, a half and a
    // quarter of the duration: 0.25, 0.5 and 0.25 s for a 1 s effect.
    opacity.pattern = 0;
    setTrack(track, 100, 0, 100, duration / 4, duration / 2, duration / 4);
  } else if (plan == OpacityPlan::fadeIn) {
    // Fade In holds 0, then rises to 100 across the whole duration.
    setTrack(track, 0, 0, 100, 0, 0, duration);
  } else {
    // Typewriter changes only the last time: the values are whatever an
    // earlier effect or the default movie left in the track.
    track.time3 = duration;
  }
}

void applyRotate(EffectRecord& rotate, RotatePlan plan, float duration) {
  if (plan == RotatePlan::off || plan == RotatePlan::offTimed) {
    rotate.active = 0;
    if (plan == RotatePlan::offTimed) rotate.duration = duration;
    return;
  }
  runOnce(rotate, duration);
  rotate.rotateAxis = plan == RotatePlan::lettersH ? 4 : 3;
  rotate.effectSetting3 = 0;
  // Both rotate tracks turn a full 360 across the duration.
  setTrack(rotate.tracks[trackRotateA], 0, 0, 360, 0, 0, duration);
  setTrack(rotate.tracks[trackRotateB], 0, 0, 360, 0, 0, duration);
}

void applyScale(EffectRecord& scale, ScalePlan plan, float duration) {
  if (plan == ScalePlan::off || plan == ScalePlan::offTimed) {
    scale.active = 0;
    if (plan == ScalePlan::offTimed) scale.duration = duration;
    return;
  }
  runOnce(scale, duration);
  ValueTrack& x = scale.tracks[trackScaleX];
  ValueTrack& y = scale.tracks[trackScaleY];
  // Two-phase plans spend half the duration in each phase; e.g. 2 s gives 1 s to grow from 0 to
  // 100 and 1 s to shrink back.
  const float half = duration / 2;
  switch (plan) {
    case ScalePlan::grow:
      setTrack(x, 0, 0, 100, 0, 0, duration);
      setTrack(y, 0, 0, 100, 0, 0, duration);
      break;
    case ScalePlan::growAndShrink:
      setTrack(x, 0, 100, 0, half, 0, half);
      setTrack(y, 0, 100, 0, half, 0, half);
      break;
    case ScalePlan::linesToLetters:
      // Lines to Letters holds x at 1000 for the first half, then narrows it to 100, while y grows
      // from 0 over the whole duration.
      setTrack(x, 1000, 1000, 100, half, 0, half);
      setTrack(y, 0, 0, 100, 0, 0, duration);
      break;
    default:  // ripple
      // Ripple squeezes x to 20 and stretches y to 600 by mid time, and brings both back to 100 by
      // the end.
      setTrack(x, 100, 20, 100, half, 0, half);
      setTrack(y, 100, 600, 100, half, 0, half);
      break;
  }
}

// Used for every moving property of the clone. copyTiming later reads the screen's delay back from
// xBlock.p5.
void standardBlock(CloneBlock& block, float delay) {
  block = CloneBlock{0, 0, 100, 0, 0, delay, 100};
}

void applyClone(EffectRecord& clone, ClonePlan plan, int pieces, float duration, float delay) {
  if (plan == ClonePlan::off) {
    clone.active = 0;
    return;
  }
  // The clone runs until the last piece finishes; e.g. 10 pieces with a 0.25 s delay and a 2 s
  // effect give 4.5 s.
  const float span = static_cast<float>(pieces) * delay + duration;
  clone.active = 1;
  clone.cloneCount = pieces;
  clone.cloneExtras = {};
  clone.pieceReverseOrder = 0;
  clone.cloneFromSelf = 0;
  clone.pieceColourMode = 0;
  clone.piecePath = 1;
  clone.pathDuration = duration;
  clone.pathSpan = clone.duration = span;
  // Only the plan's own per-piece property is switched on, and the others are switched off, so an
  // earlier effect's choice does not linger.
  clone.pieceScale = plan == ClonePlan::scaling ? 1 : 0;
  clone.pieceRotateMode = plan == ClonePlan::rotating ? 2 : 0;
  clone.pieceOpacity = plan == ClonePlan::fading ? 1 : 0;
  standardBlock(clone.xBlock, delay);
  standardBlock(clone.yBlock, delay);
  if (plan == ClonePlan::comingTogether) clone.xBlock.p0 = clone.yBlock.p0 = 1;
  // The blocks and times of unused properties keep their old values; only their per-piece switches
  // above are off.
  if (plan == ClonePlan::scaling) {
    standardBlock(clone.scaleXBlock, delay);
    standardBlock(clone.scaleYBlock, delay);
    clone.scaleDuration = duration;
    clone.scaleSpan = span;
  }
  if (plan == ClonePlan::rotating) {
    standardBlock(clone.rotateBlock, delay);
    clone.rotateDuration = duration;
    clone.rotateSpan = span;
  }
  if (plan == ClonePlan::fading) {
    standardBlock(clone.opacityBlock, delay);
    clone.opacityDuration = duration;
    clone.opacitySpan = span;
  }
}

// A missing event is skipped.
void startAtWait(const Model& model, int screen, const char* role, float wait) {
  if (EventRecord* event = model.findEvent(bannerRecordName(role, screen))) event->startTime = wait;
}

}  // namespace

// Coming Together and every entry from Lines to Letters on break text apart, so an entry added
// after Typewriter would too.
bool breaksTextApart(int effect) { return effect == comingTogether || effect >= linesToLetters; }

PathKind bannerPathKind(int effect) {
  if (effect == flyIn || effect == flyInAndOut || effect == trajectory) return PathKind::curved;
  if (effect == slideIn) return PathKind::straight;
  return PathKind::stationary;
}

void chooseBannerTextEffect(Model& model, BannerDialog& dialog, int screen, int index) {
  // An index outside the list changes nothing, not even the modified flag.
  if (index < 0 || index >= static_cast<int>(choices.size())) return;
  model.movieModified = true;
  const EffectChoice& choice = choices[static_cast<std::size_t>(index)];
  BannerScreen& fields = dialog.screen(screen);
  fields.textEffect = index;
  fields.effectDuration = choice.effectDuration;
  fields.delay = choice.delay;
  fields.hold = choice.hold;
  // Wait and cleared restart at zero so the new entry's own timing applies alone.
  fields.wait = 0;
  fields.cleared = 0;
  const std::string pathName = bannerRecordName("Path", screen);
  // Every effect that matches the path name gets the points, not only the first one.
  for (EffectRecord& path : model.effects()) {
    if (!sameName(path.name, pathName)) continue;
    for (std::size_t i = 0; i < choice.points.size(); ++i) {
      if (!choice.points[i]) continue;
      // Fractions scale by the dialog's size; e.g. 1.15 of a 468-wide movie puts the start at
      // 538.2, past the right edge.
      path.points[i].x = static_cast<float>(choice.points[i]->x * dialog.width);
      path.points[i].y = static_cast<float>(choice.points[i]->y * dialog.height);
    }
  }
  // Recomputes all screens, since the new delay and effect duration change this screen's total.
  updateScreenTotals(model, dialog);
}

void applyBannerTextEffect(Model& model, const BannerScreen& fields, int screen, int index,
                           int pieces) {
  if (index < 0 || index >= static_cast<int>(plans.size())) return;
  const EffectPlan& plan = plans[static_cast<std::size_t>(index)];
  const float duration = fields.effectDuration;
  const auto effect = [&](const char* role) { return model.findEffect(bannerRecordName(role, screen)); };
  // The path's kind is rewritten on every apply, including for effects that leave the path
  // stationary.
  if (EffectRecord* path = effect("Path")) path->effectKind = pathEffectKind(bannerPathKind(index));
  if (EffectRecord* opacity = effect("Opacity")) applyOpacity(*opacity, plan.opacity, duration);
  if (EffectRecord* rotate = effect("Rotate")) applyRotate(*rotate, plan.rotate, duration);
  if (EffectRecord* scale = effect("Scale")) applyScale(*scale, plan.scale, duration);
  if (EffectRecord* clone = effect("Clone"))
    applyClone(*clone, plan.clone, pieces, duration, fields.delay);
  // The Path Event always starts at the wait; the other events start there only when the plan's
  // flags name them.
  startAtWait(model, screen, "Path Event", fields.wait);
  const std::pair<EventFlag, const char*> events[] = {{opacityEvent, "Opacity Event"},
                                                      {rotateEvent, "Rotate Event"},
                                                      {scaleEvent, "Scale Event"},
                                                      {cloneEvent, "Clone Event"}};
  for (const auto& [flag, role] : events)
    if ((plan.events & flag) != 0) startAtWait(model, screen, role, fields.wait);
}

}  // namespace vimbel
