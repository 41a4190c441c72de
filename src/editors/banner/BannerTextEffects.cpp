#include "editors/banner/BannerTextEffects.h"

#include <optional>

#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTiming.h"
#include "model/Kinds.h"
#include "model/Names.h"

namespace vimbel {

namespace {

enum Effect {
  stationary, blink, comingTogether, enlarging, fadeIn, flyIn, flyInAndOut, linesToLetters,
  ripple, rotatingLettersH, rotatingLettersV, scalingLetters, slideIn, trajectory, typewriter
};

// A point as fractions of the movie's width and height.
struct Fraction {
  double x;
  double y;
};

struct EffectChoice {
  float effectDuration;
  float delay;
  float hold;
  std::array<std::optional<Fraction>, 3> points;  // start, end, control; unset ones are kept
};

constexpr Fraction centre{0.5, 0.5};
constexpr Fraction leftTenth{0.1, 0.5};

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

void switchOff(EffectRecord* effect) {
  if (effect != nullptr) effect->active = 0;
}

void switchOff(EffectRecord* effect, float duration) {
  if (effect == nullptr) return;
  effect->active = 0;
  effect->duration = duration;
}

void standardBlock(CloneBlock& block, float delay) {
  block = CloneBlock{0, 0, 100, 0, 0, delay, 100};
}

enum class CloneSet { comingTogether, scaling, rotating, sliding, fading };

void setUpClone(EffectRecord& clone, CloneSet set, int pieces, float duration, float delay) {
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
  clone.pieceScale = set == CloneSet::scaling ? 1 : 0;
  clone.pieceRotateMode = set == CloneSet::rotating ? 2 : 0;
  clone.pieceOpacity = set == CloneSet::fading ? 1 : 0;
  standardBlock(clone.xBlock, delay);
  standardBlock(clone.yBlock, delay);
  switch (set) {
    case CloneSet::comingTogether:
      clone.xBlock.p0 = clone.yBlock.p0 = 1;
      break;
    case CloneSet::scaling:
      standardBlock(clone.scaleXBlock, delay);
      standardBlock(clone.scaleYBlock, delay);
      clone.scaleDuration = duration;
      clone.scaleSpan = span;
      break;
    case CloneSet::rotating:
      standardBlock(clone.rotateBlock, delay);
      clone.rotateDuration = duration;
      clone.rotateSpan = span;
      break;
    case CloneSet::fading:
      standardBlock(clone.opacityBlock, delay);
      clone.opacityDuration = duration;
      clone.opacitySpan = span;
      break;
    case CloneSet::sliding:
      break;
  }
}

// The screen's effect records, null where missing.
struct ScreenEffects {
  EffectRecord* path;
  EffectRecord* opacity;
  EffectRecord* rotate;
  EffectRecord* scale;
  EffectRecord* clone;
};

ScreenEffects screenEffects(const Model& model, int screen) {
  return {model.findEffect(bannerRecordName("Path", screen)),
          model.findEffect(bannerRecordName("Opacity", screen)),
          model.findEffect(bannerRecordName("Rotate", screen)),
          model.findEffect(bannerRecordName("Scale", screen)),
          model.findEffect(bannerRecordName("Clone", screen))};
}

void startAtWait(const Model& model, int screen, std::initializer_list<const char*> roles,
                 float wait) {
  for (const char* role : roles)
    if (EventRecord* event = model.findEvent(bannerRecordName(role, screen)))
      event->startTime = wait;
}

void growScale(EffectRecord* scale, float duration) {
  if (scale == nullptr) return;
  runOnce(*scale, duration);
  setTrack(scale->tracks[trackScaleX], 0, 0, 100, 0, 0, duration);
  setTrack(scale->tracks[trackScaleY], 0, 0, 100, 0, 0, duration);
}

void scaleThroughMiddle(EffectRecord* scale, float duration, float xMiddle, float yMiddle,
                        float xEnds, float yEnds) {
  if (scale == nullptr) return;
  runOnce(*scale, duration);
  setTrack(scale->tracks[trackScaleX], xEnds, xMiddle, xEnds, duration / 2, 0, duration / 2);
  setTrack(scale->tracks[trackScaleY], yEnds, yMiddle, yEnds, duration / 2, 0, duration / 2);
}

void rotateLetters(EffectRecord* rotate, int axis, float duration) {
  if (rotate == nullptr) return;
  runOnce(*rotate, duration);
  rotate->rotateAxis = axis;
  rotate->effectSetting3 = 0;
  setTrack(rotate->tracks[trackRotateA], 0, 0, 360, 0, 0, duration);
  setTrack(rotate->tracks[trackRotateB], 0, 0, 360, 0, 0, duration);
}

void applyClone(EffectRecord* clone, CloneSet set, int pieces, float duration, float delay) {
  if (clone != nullptr) setUpClone(*clone, set, pieces, duration, delay);
}

}  // namespace

bool breaksTextApart(int effect) { return effect == comingTogether || effect >= linesToLetters; }

int bannerPathEditorKind(int effect) {
  if (effect == flyIn || effect == flyInAndOut || effect == trajectory)
    return EffectKind::curvedPath;
  if (effect == slideIn) return EffectKind::straightPath;
  return EffectKind::stationaryPath;
}

void chooseBannerTextEffect(Model& model, BannerDialog& dialog, int screen, int index) {
  if (index < 0 || index >= static_cast<int>(choices.size())) return;
  model.movieModified = true;
  const EffectChoice& choice = choices[static_cast<std::size_t>(index)];
  BannerScreen& fields = dialog.screen(screen);
  fields.textEffect = index;
  fields.effectDuration = choice.effectDuration;
  fields.delay = choice.delay;
  fields.hold = choice.hold;
  fields.wait = 0;
  fields.cleared = 0;
  const std::string pathName = bannerRecordName("Path", screen);
  for (EffectRecord& path : model.effects()) {
    if (!sameName(path.name, pathName)) continue;
    for (std::size_t i = 0; i < choice.points.size(); ++i) {
      if (!choice.points[i]) continue;
      path.points[i].x = static_cast<float>(choice.points[i]->x * dialog.width);
      path.points[i].y = static_cast<float>(choice.points[i]->y * dialog.height);
    }
  }
  updateScreenTotals(model, dialog);
}

void applyBannerTextEffect(Model& model, const BannerScreen& fields, int screen, int index,
                           int pieces) {
  if (index < 0 || index >= static_cast<int>(choices.size())) return;
  const float duration = fields.effectDuration;
  const float delay = fields.delay;
  const ScreenEffects effects = screenEffects(model, screen);
  if (effects.path != nullptr) effects.path->effectKind = bannerPathEditorKind(index);
  startAtWait(model, screen, {"Path Event"}, fields.wait);
  switch (index) {
    case stationary:
      for (EffectRecord* effect : {effects.opacity, effects.rotate, effects.scale, effects.clone})
        switchOff(effect);
      break;
    case blink:
      if (effects.opacity != nullptr) {
        runOnce(*effects.opacity, duration);
        effects.opacity->pattern = 0;
        setTrack(effects.opacity->tracks[trackOpacity], 100, 0, 100, duration / 4, duration / 2,
                 duration / 4);
      }
      switchOff(effects.rotate, duration);
      switchOff(effects.scale);
      switchOff(effects.clone);
      startAtWait(model, screen, {"Opacity Event"}, fields.wait);
      break;
    case comingTogether:
      for (EffectRecord* effect : {effects.opacity, effects.rotate, effects.scale})
        switchOff(effect);
      applyClone(effects.clone, CloneSet::comingTogether, pieces, duration, delay);
      startAtWait(model, screen, {"Scale Event", "Clone Event"}, fields.wait);
      break;
    case enlarging:
    case flyIn:
      switchOff(effects.opacity);
      switchOff(effects.rotate, duration);
      growScale(effects.scale, duration);
      switchOff(effects.clone);
      startAtWait(model, screen,
                  index == enlarging ? std::initializer_list<const char*>{"Scale Event"}
                                     : std::initializer_list<const char*>{"Scale Event", "Clone Event"},
                  fields.wait);
      break;
    case fadeIn:
      if (effects.opacity != nullptr) {
        runOnce(*effects.opacity, duration);
        setTrack(effects.opacity->tracks[trackOpacity], 0, 0, 100, 0, 0, duration);
      }
      switchOff(effects.rotate, duration);
      switchOff(effects.scale);
      switchOff(effects.clone);
      startAtWait(model, screen, {"Opacity Event"}, fields.wait);
      break;
    case flyInAndOut:
      switchOff(effects.opacity);
      switchOff(effects.rotate, duration);
      scaleThroughMiddle(effects.scale, duration, 100, 100, 0, 0);
      switchOff(effects.clone);
      startAtWait(model, screen, {"Scale Event", "Clone Event"}, fields.wait);
      break;
    case linesToLetters:
      switchOff(effects.opacity);
      switchOff(effects.rotate, duration);
      if (effects.scale != nullptr) {
        runOnce(*effects.scale, duration);
        setTrack(effects.scale->tracks[trackScaleX], 1000, 1000, 100, duration / 2, 0,
                 duration / 2);
        setTrack(effects.scale->tracks[trackScaleY], 0, 0, 100, 0, 0, duration);
      }
      applyClone(effects.clone, CloneSet::scaling, pieces, duration, delay);
      startAtWait(model, screen, {"Scale Event", "Clone Event"}, fields.wait);
      break;
    case ripple:
      switchOff(effects.opacity);
      switchOff(effects.rotate, duration);
      scaleThroughMiddle(effects.scale, duration, 20, 600, 100, 100);
      applyClone(effects.clone, CloneSet::scaling, pieces, duration, delay);
      startAtWait(model, screen, {"Scale Event", "Clone Event"}, fields.wait);
      break;
    case rotatingLettersH:
    case rotatingLettersV:
      switchOff(effects.opacity);
      rotateLetters(effects.rotate, index == rotatingLettersH ? 4 : 3, duration);
      switchOff(effects.scale, duration);
      applyClone(effects.clone, CloneSet::rotating, pieces, duration, delay);
      startAtWait(model, screen, {"Rotate Event", "Clone Event"}, fields.wait);
      break;
    case scalingLetters:
      switchOff(effects.opacity);
      switchOff(effects.rotate, duration);
      growScale(effects.scale, duration);
      applyClone(effects.clone, CloneSet::scaling, pieces, duration, delay);
      startAtWait(model, screen, {"Scale Event", "Clone Event"}, fields.wait);
      break;
    case slideIn:
    case trajectory:
      switchOff(effects.opacity);
      if (index == slideIn) {
        switchOff(effects.rotate, duration);
        switchOff(effects.scale, duration);
      } else {
        switchOff(effects.rotate);
        switchOff(effects.scale);
      }
      applyClone(effects.clone, CloneSet::sliding, pieces, duration, delay);
      startAtWait(model, screen, {"Scale Event", "Clone Event"}, fields.wait);
      break;
    case typewriter:
      // Only the last time changes: the values are whatever an earlier effect
      // or the default movie left in the track.
      if (effects.opacity != nullptr) {
        runOnce(*effects.opacity, duration);
        effects.opacity->tracks[trackOpacity].time3 = duration;
      }
      switchOff(effects.rotate);
      switchOff(effects.scale);
      applyClone(effects.clone, CloneSet::fading, pieces, duration, delay);
      startAtWait(model, screen, {"Opacity Event", "Rotate Event", "Scale Event", "Clone Event"},
                  fields.wait);
      break;
  }
}

}  // namespace vimbel
