/*
 * Applies one effect to one object for one frame. The first call fixes the effect's startFrame,
 * and each later frame is timed by u, the number of frames since then. Hide and path kinds are
 * handled apart. The other kinds read their value tracks: at u 0 every track is set up and each
 * animated track gives its starting value; later frames ask trackValueAt in the current direction.
 * The values are stored in the effect's own fields, copied into the object's run fields, and then
 * endPassIfDue checks the kind's first track. At the end of a pass it starts the next pass,
 * possibly reversed, or moves the effect's state from running to finished.
 */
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
  // For each kind, the first track listed is the one whose frame3 marks the end of a pass.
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
    // Kinds without tracks leave every value empty, and endPassIfDue returns at once for them.
    default: return {};
  }
}

using TrackValues = std::array<std::optional<float>, trackCount>;

void setIfPresent(float& field, const std::optional<float>& value) {
  // An absent value leaves the field as it was, so a track that is not animated holds its last
  // value.
  if (value) field = *value;
}

void setIfPresent(int& field, const std::optional<float>& value) {
  if (value) field = truncToInt(*value);
}

void applyRotate(EffectRecord& effect, ObjectRun& entry, const TrackValues& values) {
  setIfPresent(effect.angleA, values[trackRotateA]);
  setIfPresent(effect.angleB, values[trackRotateB]);
  MatrixTerms terms;
  matrixTerms(effect.angleA, effect.angleB, 6, terms);
  entry.rotateAxis = effect.rotateAxis;
  // Axes other than 3, 4 and 6 record the axis and leave the object's matrix fields unchanged.
  switch (effect.rotateAxis) {
    case 3:  // about the vertical axis: the object narrows and turns over
      entry.scaleX = terms.scaleX;
      entry.scaleY = 1.0f;
      entry.rotate0 = entry.rotate1 = 0.0f;
      entry.rotation = effect.angleA;
      break;
    case 4:  // about the horizontal axis
      entry.scaleX = 1.0f;
      entry.scaleY = terms.scaleY;
      entry.rotate0 = entry.rotate1 = 0.0f;
      entry.rotation = effect.angleB;
      break;
    case 6:  // in the plane of the screen
      entry.scaleX = terms.scaleX;
      entry.scaleY = terms.scaleY;
      entry.rotate0 = terms.rotate0;
      entry.rotate1 = terms.rotate1;
      entry.rotation = effect.angleA;
      break;
    default: break;
  }
}

void applySkew(EffectRecord& effect, ObjectRun& entry, const TrackValues& values) {
  setIfPresent(effect.skewValue, values[trackSkew]);
  MatrixTerms terms;
  // Skew is built with a first angle of 0, and only the skew value varies.
  matrixTerms(0.0f, effect.skewValue, 8, terms);
  entry.scaleX = terms.scaleX;
  entry.scaleY = terms.scaleY;
  entry.rotate0 = terms.rotate0;
  entry.rotate1 = terms.rotate1;
  entry.skew = effect.skewValue;
}

void setUpBrightness(EffectRecord& effect, const ObjectRun& entry) {
  // Hue and saturation are taken from the object's colour multipliers when the effect starts, so
  // only lightness animates. Example: multipliers 255, 0, 0 give hue 0 and saturation 255.
  const Hsl hsl = rgbToHsl(entry.redMult / 255.0, entry.greenMult / 255.0,
                           entry.blueMult / 255.0);
  effect.brightnessHue = truncToInt(hsl.hue * 255.0);
  effect.brightnessSaturation = truncToInt(hsl.saturation * 255.0);
}

void applyBrightness(EffectRecord& effect, ObjectRun& entry, const TrackValues& values) {
  setIfPresent(effect.brightnessLightness, values[trackBrightness]);
  const Rgb rgb = hslToRgb(effect.brightnessHue / 255.0, effect.brightnessSaturation / 255.0,
                           effect.brightnessLightness / 100.0);
  entry.redMult = truncToInt(rgb.red * 255.0);
  entry.greenMult = truncToInt(rgb.green * 255.0);
  entry.blueMult = truncToInt(rgb.blue * 255.0);
}

void applyTrackValues(EffectRecord& effect, ObjectRun& entry, const TrackValues& values) {
  switch (effect.effectKind) {
    case EffectKind::scale:
      // Scale values change only while passes remain. After that, a running effect is marked
      // finished.
      if (effect.repeatsDone < effect.repeatCount) {
        setIfPresent(effect.scaleXValue, values[trackScaleX]);
        setIfPresent(effect.scaleYValue, values[trackScaleY]);
        entry.scaleFactorX = effect.scaleXValue / 100.0f;
        entry.scaleFactorY = effect.scaleYValue / 100.0f;
      } else if (effect.state == runningState) {
        effect.state = finishedState;
      }
      break;
    case EffectKind::rotate: applyRotate(effect, entry, values); break;
    case EffectKind::opacity:
      setIfPresent(effect.opacityValue, values[trackOpacity]);
      // The opacity is also stored truncated into slot 3 of kindParams19.
      effect.kindParams19[3] = truncToInt(effect.opacityValue);
      break;
    case EffectKind::skew: applySkew(effect, entry, values); break;
    case EffectKind::colour:
      setIfPresent(entry.redMult, values[trackRed]);
      setIfPresent(entry.greenMult, values[trackGreen]);
      setIfPresent(entry.blueMult, values[trackBlue]);
      break;
    case EffectKind::brightness: applyBrightness(effect, entry, values); break;
    default: break;
  }
}

// At the end of a pass (judged on the kind's first track) the next pass
// starts, or the effect is finished.
void endPassIfDue(EffectRecord& effect, int u) {
  const auto tracks = tracksOf(effect.effectKind);
  if (tracks.empty() || u != effect.tracks[tracks.front()].frame3) return;
  // Example: with repeatCount 3, passes end with repeatsDone at 0 and 1 and start new ones. The
  // third pass end finishes the effect.
  if (effect.repeatsDone < effect.repeatCount - 1) {
    // Pattern 1 flips direction at each pass, so the effect plays back and forth.
    if (effect.pattern == 1) effect.reverse = effect.reverse == 0 ? 1 : 0;
    for (ValueTrack& track : effect.tracks) startNextPass(track, u);
    effect.repeatsDone += 1;
  } else if (effect.state == runningState) {
    effect.state = finishedState;
  }
}

void evaluateTracks(EffectRecord& effect, ObjectRun& entry, int u, int frameRate) {
  TrackValues values;
  if (u == 0) {
    // Starting again at u 0 resets the direction and the pass count before the tracks are set up.
    effect.reverse = 0;
    effect.repeatsDone = 0;
    for (ValueTrack& track : effect.tracks) setUpTrack(track, frameRate);
    for (TrackIndex index : tracksOf(effect.effectKind))
      values[index] = effect.tracks[index].value0;
    if (effect.effectKind == EffectKind::brightness) setUpBrightness(effect, entry);
  } else {
    for (TrackIndex index : tracksOf(effect.effectKind))
      values[index] = trackValueAt(effect.tracks[index], u, effect.reverse != 0);
  }
  applyTrackValues(effect, entry, values);
  endPassIfDue(effect, u);
}

void evaluateHide(EffectRecord& effect, int frameOffset, int frameRate) {
  const float hiddenUntil =
      static_cast<float>(effect.startFrame) + static_cast<float>(frameRate) * effect.duration;
  // Example: startFrame 40, 20 fps and a 1.5 s duration give 70, so the object is hidden on frames
  // 41 to 69. The start frame itself is not hidden.
  effect.hidden = effect.startFrame < frameOffset && static_cast<float>(frameOffset) < hiddenUntil;
}

void evaluatePath(EffectRecord& effect, ObjectRun& entry, int u, int frameRate,
                  PathState& path) {
  if (effect.effectKind == EffectKind::stationaryPath) {
    // A stationary path pins the object to its first point on every frame.
    entry.x = effect.points[0].x;
    entry.y = effect.points[0].y;
  } else if (u == 0) {
    setUpPath(effect, entry, frameRate, path);
  } else {
    movePath(effect, entry, u, path);
  }
}

}  // namespace

bool isMatrixEffect(int effectKind) {
  return effectKind == EffectKind::scale || effectKind == EffectKind::rotate ||
         effectKind == EffectKind::skew;
}

void evaluateEffect(EffectRecord& effect, ObjectRun& entry, int frameOffset, int frameRate,
                    PathState& path) {
  if (effect.started == 0) {
    effect.started = 1;
    // The start frame is fixed on the first evaluation only. Every later frame measures u from it
    // until started is cleared elsewhere.
    effect.startFrame = frameOffset;
  }
  const int u = frameOffset - effect.startFrame;
  // Frames before the recorded start frame do nothing.
  if (u < 0) return;
  if (effect.effectKind == EffectKind::hide) {
    evaluateHide(effect, frameOffset, frameRate);
  } else if (isPathKind(effect.effectKind)) {
    evaluatePath(effect, entry, u, frameRate, path);
  } else {
    evaluateTracks(effect, entry, u, frameRate);
  }
}

}  // namespace vimbel
