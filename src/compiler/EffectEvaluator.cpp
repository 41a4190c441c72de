#include "compiler/EffectEvaluator.h"

#include <optional>
#include <span>

#include "compiler/ColourSpace.h"
#include "compiler/MatrixTerms.h"
#include "compiler/TrackEvaluation.h"
#include "compiler/Truncate.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr int finishedState = 3;
constexpr int runningState = 2;

// The tracks each effect kind animates; the first one decides when a pass ends.
std::span<const TrackIndex> tracksOf(int effectKind) {
  static constexpr TrackIndex scale[] = {trackScaleX, trackScaleY};
  static constexpr TrackIndex rotate[] = {trackRotateA, trackRotateB};
  static constexpr TrackIndex opacity[] = {trackOpacity};
  static constexpr TrackIndex skew[] = {trackSkew};
  static constexpr TrackIndex colour[] = {trackRed, trackGreen, trackBlue};
  static constexpr TrackIndex brightness[] = {trackBrightness};
  switch (effectKind) {
    case EffectKind::scale: return scale;
    case EffectKind::rotate: return rotate;
    case EffectKind::opacity: return opacity;
    case EffectKind::skew: return skew;
    case EffectKind::colour: return colour;
    case EffectKind::brightness: return brightness;
    default: return {};
  }
}

using TrackValues = std::array<std::optional<float>, trackCount>;

void setIfPresent(float& field, const std::optional<float>& value) {
  if (value) field = *value;
}

void setIfPresent(int& field, const std::optional<float>& value) {
  if (value) field = truncToInt(*value);
}

void applyRotate(EffectRecord& effect, ObjectRecord& object, const TrackValues& values) {
  setIfPresent(effect.angleA, values[trackRotateA]);
  setIfPresent(effect.angleB, values[trackRotateB]);
  MatrixTerms terms;
  matrixTerms(effect.angleA, effect.angleB, 6, terms);
  object.rotateAxis = effect.rotateAxis;
  switch (effect.rotateAxis) {
    case 3:  // about the vertical axis: the object narrows and turns over
      object.scaleX = terms.scaleX;
      object.scaleY = 1.0f;
      object.rotate0 = object.rotate1 = 0.0f;
      object.rotation = effect.angleA;
      break;
    case 4:  // about the horizontal axis
      object.scaleX = 1.0f;
      object.scaleY = terms.scaleY;
      object.rotate0 = object.rotate1 = 0.0f;
      object.rotation = effect.angleB;
      break;
    case 6:  // in the plane of the screen
      object.scaleX = terms.scaleX;
      object.scaleY = terms.scaleY;
      object.rotate0 = terms.rotate0;
      object.rotate1 = terms.rotate1;
      object.rotation = effect.angleA;
      break;
    default: break;
  }
}

void applySkew(EffectRecord& effect, ObjectRecord& object, const TrackValues& values) {
  setIfPresent(effect.skewValue, values[trackSkew]);
  MatrixTerms terms;
  matrixTerms(0.0f, effect.skewValue, 8, terms);
  object.scaleX = terms.scaleX;
  object.scaleY = terms.scaleY;
  object.rotate0 = terms.rotate0;
  object.rotate1 = terms.rotate1;
  object.skew = effect.skewValue;
}

void setUpBrightness(EffectRecord& effect, const ObjectRecord& object) {
  const Hsl hsl = rgbToHsl(object.redMult / 255.0, object.greenMult / 255.0,
                           object.blueMult / 255.0);
  effect.brightnessHue = truncToInt(hsl.hue * 255.0);
  effect.brightnessSaturation = truncToInt(hsl.saturation * 255.0);
}

void applyBrightness(EffectRecord& effect, ObjectRecord& object, const TrackValues& values) {
  setIfPresent(effect.brightnessLightness, values[trackBrightness]);
  const Rgb rgb = hslToRgb(effect.brightnessHue / 255.0, effect.brightnessSaturation / 255.0,
                           effect.brightnessLightness / 100.0);
  object.redMult = truncToInt(rgb.red * 255.0);
  object.greenMult = truncToInt(rgb.green * 255.0);
  object.blueMult = truncToInt(rgb.blue * 255.0);
}

void applyTrackValues(EffectRecord& effect, ObjectRecord& object, const TrackValues& values) {
  switch (effect.effectKind) {
    case EffectKind::scale:
      if (effect.repeatsDone < effect.repeatCount) {
        setIfPresent(effect.scaleXValue, values[trackScaleX]);
        setIfPresent(effect.scaleYValue, values[trackScaleY]);
        object.scaleFactorX = effect.scaleXValue / 100.0f;
        object.scaleFactorY = effect.scaleYValue / 100.0f;
      } else if (effect.state == runningState) {
        effect.state = finishedState;
      }
      break;
    case EffectKind::rotate: applyRotate(effect, object, values); break;
    case EffectKind::opacity:
      setIfPresent(effect.opacityValue, values[trackOpacity]);
      effect.kindParams19[3] = truncToInt(effect.opacityValue);
      break;
    case EffectKind::skew: applySkew(effect, object, values); break;
    case EffectKind::colour:
      setIfPresent(object.redMult, values[trackRed]);
      setIfPresent(object.greenMult, values[trackGreen]);
      setIfPresent(object.blueMult, values[trackBlue]);
      break;
    case EffectKind::brightness: applyBrightness(effect, object, values); break;
    default: break;
  }
}

// At the end of a pass (judged on the kind's first track) the next pass
// starts, or the effect is finished.
void endPassIfDue(EffectRecord& effect, int u) {
  const auto tracks = tracksOf(effect.effectKind);
  if (tracks.empty() || u != effect.tracks[tracks.front()].frame3) return;
  if (effect.repeatsDone < effect.repeatCount - 1) {
    if (effect.pattern == 1) effect.reverse = effect.reverse == 0 ? 1 : 0;
    for (ValueTrack& track : effect.tracks) startNextPass(track, u);
    effect.repeatsDone += 1;
  } else if (effect.state == runningState) {
    effect.state = finishedState;
  }
}

void evaluateTracks(EffectRecord& effect, ObjectRecord& object, int u, int frameRate) {
  TrackValues values;
  if (u == 0) {
    effect.reverse = 0;
    effect.repeatsDone = 0;
    for (ValueTrack& track : effect.tracks) setUpTrack(track, frameRate);
    for (TrackIndex index : tracksOf(effect.effectKind))
      values[index] = effect.tracks[index].value0;
    if (effect.effectKind == EffectKind::brightness) setUpBrightness(effect, object);
  } else {
    for (TrackIndex index : tracksOf(effect.effectKind))
      values[index] = trackValueAt(effect.tracks[index], u, effect.reverse != 0);
  }
  applyTrackValues(effect, object, values);
  endPassIfDue(effect, u);
}

void evaluateHide(EffectRecord& effect, int frameOffset, int frameRate) {
  const float hiddenUntil =
      static_cast<float>(effect.startFrame) + static_cast<float>(frameRate) * effect.duration;
  effect.hidden = effect.startFrame < frameOffset && static_cast<float>(frameOffset) < hiddenUntil;
}

void evaluatePath(EffectRecord& effect, ObjectRecord& object, int u, int frameRate,
                  PathState& path) {
  if (effect.effectKind == EffectKind::stationaryPath) {
    object.x = effect.points[0].x;
    object.y = effect.points[0].y;
  } else if (u == 0) {
    setUpPath(effect, object, frameRate, path);
  } else {
    movePath(effect, object, u, path);
  }
}

}  // namespace

bool isMatrixEffect(int effectKind) {
  return effectKind == EffectKind::scale || effectKind == EffectKind::rotate ||
         effectKind == EffectKind::skew;
}

void evaluateEffect(EffectRecord& effect, ObjectRecord& object, int frameOffset, int frameRate,
                    PathState& path) {
  if (effect.started == 0) {
    effect.started = 1;
    effect.startFrame = frameOffset;
  }
  const int u = frameOffset - effect.startFrame;
  if (u < 0) return;
  if (effect.effectKind == EffectKind::hide) {
    evaluateHide(effect, frameOffset, frameRate);
  } else if (isPathKind(effect.effectKind)) {
    evaluatePath(effect, object, u, frameRate, path);
  } else {
    evaluateTracks(effect, object, u, frameRate);
  }
}

}  // namespace vimbel
