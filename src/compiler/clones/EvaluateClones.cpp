/*
 * Moves each piece of a clone effect on one frame. evaluateClones sets the pieces up on its first
 * call for the object, then evaluates position, colour, alpha, rotation or skew, and scale for
 * each piece. A switched-on sub-effect replays the object's recorded track at frame k, which is
 * the frame offset less the piece's own delay. It then adds the piece's start offset plus its
 * drift times the frames since the start. Outside its window a sub-effect writes nothing, so the
 * piece keeps what it had; a switched-off one copies the object or a fixed value.
 */
#include "compiler/clones/EvaluateClones.h"

#include <algorithm>

#include "compiler/Angles.h"
#include "compiler/ColourSpace.h"
#include "compiler/MatrixTerms.h"
#include "compiler/Truncate.h"
#include "compiler/clones/CloneSetUp.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

// Written to all three colour channels when no colour mode is on.
constexpr int unchangedMultiplier = 256;
// The alpha a piece has when opacity is off.
constexpr int fullOpacity = 100;

// Where one piece stands in one sub-effect on this frame: k is the recorded
// frame it replays, `progress` the frames since its delayed start (0 before).
struct SubEffectFrame {
  int k = 0;
  bool active = false;
  float progress = 0.0f;
  int lastActiveK = 0;  // the recorded frame of its last active frame
};

SubEffectFrame subEffectFrame(const ObjectEntry& entry, const ClonePiece& piece, CloneSubEffectKind kind,
                              float durationFrames, int frameOffset) {
  SubEffectFrame frame;
  // A delay of 10 at frame offset 30 gives k 20. With cloneStartFrame 5 and a 25-frame window this
  // frame is active, with progress 15 and lastActiveK 20. At offset 50, k is 40, which is past the
  // window, and lastActiveK stays 30.
  frame.k = frameOffset - piece.delayFrames[kind];
  const int start = entry.cloneStartFrame;
  // The length of the x recording bounds k for every track.
  const auto recorded = static_cast<int>(entry.recordedTracks[recordedX].size());
  // Pinned, so that the sum below cannot overflow.
  const int window = pinnedFrames(truncToInt(durationFrames));
  frame.lastActiveK = std::min(start + window, frame.k);
  frame.active = frame.k > 0 && static_cast<float>(frame.k - start) <= durationFrames && frame.k < recorded;
  frame.progress = static_cast<float>(std::max(0, frame.k - start));
  return frame;
}

// The animated value at recorded frame k: the recording plus the piece's
// offset, which moves by its drift from the start to the end offset.
float animated(const ObjectEntry& entry, const ClonePiece& piece, RecordedTrack track, CloneValue value,
               const SubEffectFrame& frame) {
  const auto& recording = entry.recordedTracks[track];
  const float recordedValue = frame.k < static_cast<int>(recording.size()) ? recording[frame.k] : 0.0f;
  // Before the start the progress is 0, so the piece sits at the recording plus its start offset.
  return recordedValue + piece.startOffset[value] + frame.progress * piece.drift[value];
}

float durationFrames(const CompileContext& context, float seconds) {
  return static_cast<float>(context.frameRate()) * seconds;
}

void evaluatePosition(const CompileContext& context, const EffectRecord& effect, const ObjectEntry& entry,
                      ClonePiece& piece, int frameOffset) {
  if (effect.piecePath != 1) {
    piece.x = entry.x;
    piece.y = entry.y;
    return;
  }
  const auto frame = subEffectFrame(entry, piece, clonePath, durationFrames(context, effect.pathDuration), frameOffset);
  // Outside the window the piece keeps its last position, which at first is the object's position
  // from set-up.
  if (!frame.active) return;
  piece.x = animated(entry, piece, recordedX, cloneX, frame);
  piece.y = animated(entry, piece, recordedY, cloneY, frame);
}

void evaluateColour(const CompileContext& context, const EffectRecord& effect, const ObjectEntry& entry,
                    ClonePiece& piece, int frameOffset) {
  if (effect.pieceColourMode == 1) {
    const auto frame =
        subEffectFrame(entry, piece, cloneColour, durationFrames(context, effect.colourDuration), frameOffset);
    if (!frame.active) return;
    piece.red = truncToInt(animated(entry, piece, recordedRed, cloneRed, frame));
    piece.green = truncToInt(animated(entry, piece, recordedGreen, cloneGreen, frame));
    piece.blue = truncToInt(animated(entry, piece, recordedBlue, cloneBlue, frame));
  } else if (effect.pieceColourMode == 2) {
    const auto frame =
        subEffectFrame(entry, piece, cloneLightness, durationFrames(context, effect.lightnessDuration), frameOffset);
    if (!frame.active) return;
    // The channels are scaled to 0..1 for the HSL conversion.
    const auto channel = [&](RecordedTrack track) { return entry.recordedTracks[track][frame.k] / 255.0; };
    const Hsl hsl = rgbToHsl(channel(recordedRed), channel(recordedGreen), channel(recordedBlue));
    // Lightness offsets are in percent and are scaled by 2.55 onto 0..255. An offset of 40 with no
    // drift lifts lightness by 102, and the result is clamped to 255.
    const int shift = truncToInt((frame.progress * piece.drift[cloneRed] + piece.startOffset[cloneRed]) * 2.55f);
    const int lightness = std::clamp(truncToInt(hsl.lightness * 255.0) + shift, 0, 255);
    const Rgb rgb = hslToRgb(hsl.hue, hsl.saturation, lightness / 255.0);
    piece.red = truncToInt(rgb.red * 255.0);
    piece.green = truncToInt(rgb.green * 255.0);
    piece.blue = truncToInt(rgb.blue * 255.0);
  } else {
    piece.red = piece.green = piece.blue = unchangedMultiplier;
  }
}

void evaluateAlpha(const CompileContext& context, const EffectRecord& effect, const ObjectEntry& entry,
                   ClonePiece& piece, int frameOffset) {
  if (effect.pieceOpacity != 1) {
    piece.alpha = fullOpacity;
    return;
  }
  const auto frame =
      subEffectFrame(entry, piece, cloneOpacity, durationFrames(context, effect.opacityDuration), frameOffset);
  if (frame.active) piece.alpha = truncToInt(animated(entry, piece, recordedAlpha, cloneAlpha, frame));
}

// The piece's matrix before its scale factors. The terms are worked out anew
// each frame from the angle or skew the piece has reached (held after its
// window), so that the scale factors never compound from frame to frame.
MatrixTerms rotationTerms(const CompileContext& context, const EffectRecord& effect, const ObjectEntry& entry,
                          const ClonePiece& piece, int frameOffset) {
  // Starts from the object's own terms, which are returned as long as no rotation or skew applies.
  MatrixTerms terms{entry.scaleX, entry.scaleY, entry.rotate0, entry.rotate1};
  if (effect.pieceRotateMode != 1 && effect.pieceRotateMode != 2) return terms;
  const bool rotate = effect.pieceRotateMode == 2;
  const float seconds = rotate ? effect.rotateDuration : effect.skewDuration;
  auto frame = subEffectFrame(entry, piece, rotate ? cloneRotate : cloneSkew, durationFrames(context, seconds),
                              frameOffset);
  if (frame.k <= 0) return terms;  // not started: the piece still stands with the object
  // After its window, k is held at the last active frame, so the piece keeps the angle or skew it
  // reached. In the earlier example, offset 50 uses k 30 and progress 25.
  frame.k = frame.lastActiveK;
  frame.progress = static_cast<float>(std::max(0, frame.k - entry.cloneStartFrame));
  // A frame outside the rotation recording leaves the object's terms as they are.
  if (frame.k < 0 || frame.k >= static_cast<int>(entry.recordedTracks[recordedRotation].size())) return terms;
  if (!rotate) {
    // The skew is negated, turned into radians and becomes the second rotate term, with the first
    // one cleared.
    const float skew = -animated(entry, piece, recordedSkew, cloneSkewValue, frame);
    terms.rotate0 = 0.0f;
    terms.rotate1 = static_cast<float>(skew * degreesToRadians);
    return terms;
  }
  const float angle = animated(entry, piece, recordedRotation, cloneRotation, frame);
  MatrixTerms turned;
  matrixTerms(angle, angle, 6, turned);
  // Axis 3 takes only the turned x scale, axis 4 only the y scale, and any other axis takes all
  // four terms.
  if (entry.rotateAxis == 3) {
    terms.scaleX = turned.scaleX;
  } else if (entry.rotateAxis == 4) {
    terms.scaleY = turned.scaleY;
  } else {
    terms = turned;
  }
  return terms;
}

void evaluateScale(const CompileContext& context, const EffectRecord& effect, const ObjectEntry& entry,
                   ClonePiece& piece, int frameOffset) {
  if (effect.pieceScale != 1) {
    piece.scaleFactorX = entry.scaleFactorX;
    piece.scaleFactorY = entry.scaleFactorY;
    return;
  }
  const auto frame =
      subEffectFrame(entry, piece, cloneScale, durationFrames(context, effect.scaleDuration), frameOffset);
  if (!frame.active) return;
  piece.scaleFactorX = animated(entry, piece, recordedScaleFactorX, cloneScaleX, frame);
  piece.scaleFactorY = animated(entry, piece, recordedScaleFactorY, cloneScaleY, frame);
}

void evaluatePiece(const CompileContext& context, const EffectRecord& effect, const ObjectEntry& entry,
                   ClonePiece& piece, int frameOffset) {
  evaluatePosition(context, effect, entry, piece, frameOffset);
  evaluateColour(context, effect, entry, piece, frameOffset);
  evaluateAlpha(context, effect, entry, piece, frameOffset);
  const MatrixTerms terms = rotationTerms(context, effect, entry, piece, frameOffset);
  evaluateScale(context, effect, entry, piece, frameOffset);
  // The scale factors, once evaluateScale has set them, multiply fresh terms each frame, so they
  // never build on the previous frame.
  piece.scaleX = terms.scaleX * piece.scaleFactorX;
  piece.rotate0 = terms.rotate0 * piece.scaleFactorX;
  piece.scaleY = terms.scaleY * piece.scaleFactorY;
  piece.rotate1 = terms.rotate1 * piece.scaleFactorY;
}

int pieceCountOf(const EffectRecord& effect, const ObjectEntry& entry) {
  // A text has one piece per piece of text, and other objects use cloneCount; both are clamped to
  // 0..maxPieces.
  const int count = entry.object->objectKind() == ObjectKind::text ? entry.pieceCount : effect.cloneCount;
  return std::clamp(count, 0, maxPieces);
}

}  // namespace

int evaluateClones(CompileContext& context, EffectRecord& effect, ObjectEntry& entry, int frameOffset) {
  const int count = pieceCountOf(effect, entry);
  // Set-up runs once per object entry, because setUpClones sets cloneSetUp.
  if (entry.cloneSetUp == 0) setUpClones(context, effect, entry, frameOffset, count);
  for (int i = 0; i < count; ++i) evaluatePiece(context, effect, entry, entry.clonePieces[i], frameOffset);
  // The number of pieces evaluated, which is 0 when the count clamps to none.
  return count;
}

}  // namespace vimbel
