#include "compiler/clones/CloneSetUp.h"

#include <algorithm>
#include <cmath>

#include "compiler/clones/CloneSchedule.h"
#include "compiler/clones/CloneSubEffects.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

struct PointF {
  float x = 0.0f;
  float y = 0.0f;
};

// Where offsets are measured from: the object, or for a broken-apart text its first piece.
PointF referencePoint(const ObjectEntry& entry) {
  PointF at{entry.x, entry.y};
  if (entry.object->objectKind() == ObjectKind::text && entry.pieceCount > 0) {
    at.x += entry.textPieces[0].x + entry.textPieces[0].offset;
    at.y += entry.textPieces[0].y;
  }
  return at;
}

// The object's size in pixels. A text's pieces span it, plus one font height
// for the letter or line at the far end.
PointF objectSize(const ObjectEntry& entry) {
  if (entry.object->objectKind() != ObjectKind::text || entry.pieceCount <= 0) {
    return {static_cast<float>(entry.object->objectWidth()), static_cast<float>(entry.object->objectHeight())};
  }
  const TextPiece& first = entry.textPieces[0];
  const TextPiece& last = entry.textPieces[std::min(entry.pieceCount, maxPieces) - 1];
  const float fontHeight = entry.lineHeight * entry.textScale;
  return {std::abs(last.x + last.offset - first.x - first.offset) + fontHeight, std::abs(last.y - first.y) + fontHeight};
}

// A point just outside the frame edge nearest to a random point of the
// frame, beyond the left or right edge or beyond the top or bottom, as an
// offset from the entry.object->
PointF randomEdgeOffset(CompileContext& context, const ObjectEntry& entry) {
  const auto width = static_cast<float>(context.movieWidth());
  const auto height = static_cast<float>(context.movieHeight());
  const float px = randomUnit(context.random) * width;
  const float py = randomUnit(context.random) * height;
  const bool sideways = randomUnit(context.random) >= 0.5f;
  const float label = entry.object->objectKind() == ObjectKind::text ? 2.0f * static_cast<float>(entry.object->looks[0].fontSize) : 0.0f;
  const PointF size = objectSize(entry);
  const float pushX = 2.5f * size.x + label;
  const float pushY = 2.5f * size.y + label;
  PointF target{px, py};
  if (sideways) {
    target.x = px < width / 2 ? -pushX : width + pushX;
  } else {
    target.y = py < height / 2 ? -pushY : height + pushY;
  }
  const PointF reference = referencePoint(entry);
  return {target.x - reference.x, target.y - reference.y};
}

float randomIn(RandomSource& random, float low, float high) { return low + randomUnit(random) * (high - low); }

float randomOffset(CompileContext& context, RandomRange range) {
  switch (range) {
    case RandomRange::alpha: return randomUnit(context.random) * 100.0f;
    case RandomRange::colour: return randomIn(context.random, -256.0f, 256.0f);
    case RandomRange::lightness: return randomIn(context.random, -100.0f, 100.0f);
    case RandomRange::rotation: return randomIn(context.random, -360.0f, 360.0f);
    case RandomRange::skew: return randomIn(context.random, -45.0f, 45.0f);
    case RandomRange::scale: return randomIn(context.random, -1.0f, 1.0f);
    case RandomRange::screenEdge: break;
  }
  return 0.0f;
}

// Draws the random start (or end) offsets of a sub-effect's values into the
// object's clone values; the position draws both axes from one edge point.
void drawRandomOffsets(CompileContext& context, const CloneSubEffect& subEffect, ObjectEntry& entry, int count,
                       bool start) {
  for (int i = 0; i < count; ++i) {
    if (subEffect.kind == clonePath) {
      const PointF offset = randomEdgeOffset(context, entry);
      entry.object->cloneValues[start ? subEffect.values[0].startSlot : subEffect.values[0].endSlot][i] = offset.x;
      entry.object->cloneValues[start ? subEffect.values[1].startSlot : subEffect.values[1].endSlot][i] = offset.y;
      continue;
    }
    for (const AnimatedValue& value : subEffect.values) {
      entry.object->cloneValues[start ? value.startSlot : value.endSlot][i] = randomOffset(context, value.range);
    }
  }
}

// For the position the x block decides the mode of both axes.
const CloneBlock& modeBlock(const EffectRecord& effect, const CloneSubEffect& subEffect, const AnimatedValue& value) {
  return subEffect.kind == clonePath ? effect.xBlock : effect.*value.block;
}

std::vector<float> offsetsOf(const ObjectEntry& entry, const CloneBlock& mode, const CloneBlock& block, int slot,
                             int count, bool start) {
  if ((start ? mode.p0 : mode.p1) == 1) {
    return {entry.object->cloneValues[slot].begin(), entry.object->cloneValues[slot].begin() + count};
  }
  return givenOffsets(start ? block.p3 : block.p4, block.p2, count);
}

void setUpSubEffect(CompileContext& context, const EffectRecord& effect, const CloneSubEffect& subEffect,
                    ObjectEntry& entry, int count, bool drawRandom) {
  const int rate = context.frameRate();
  const CloneBlock& delayBlock = effect.*subEffect.delayBlock;
  const std::vector<int> delays =
      pieceDelays(rate, delayBlock.p5, delayBlock.p6, count, effect.pieceReverseOrder == 1);
  for (int i = 0; i < count; ++i) entry.clonePieces[i].delayFrames[subEffect.kind] = delays[i];

  const CloneBlock& mode = modeBlock(effect, subEffect, subEffect.values[0]);
  if (drawRandom && mode.p0 == 1) drawRandomOffsets(context, subEffect, entry, count, true);
  if (drawRandom && mode.p1 == 1) drawRandomOffsets(context, subEffect, entry, count, false);
  const float frames = static_cast<float>(rate) * (effect.*subEffect.duration);
  for (const AnimatedValue& value : subEffect.values) {
    const CloneBlock& block = effect.*value.block;
    const auto starts = offsetsOf(entry, mode, block, value.startSlot, count, true);
    const auto ends = offsetsOf(entry, mode, block, value.endSlot, count, false);
    for (int i = 0; i < count; ++i) {
      ClonePiece& piece = entry.clonePieces[i];
      piece.startOffset[value.value] = starts[i];
      // A sub-effect without duration has nothing to move across.
      piece.drift[value.value] = frames > 0.0f ? (ends[i] - starts[i]) / frames : 0.0f;
    }
  }
}

}  // namespace

float randomUnit(RandomSource& random) {
  return static_cast<float>(random.next()) / static_cast<float>(RandomSource::maxValue);
}

void putPieceOnObject(ClonePiece& piece, const ObjectRun& entry) {
  piece.x = entry.x;
  piece.y = entry.y;
  piece.scaleFactorX = entry.scaleFactorX;
  piece.scaleFactorY = entry.scaleFactorY;
  piece.scaleX = entry.scaleX;
  piece.scaleY = entry.scaleY;
  piece.rotate0 = entry.rotate0;
  piece.rotate1 = entry.rotate1;
}

void setUpClones(CompileContext& context, EffectRecord& effect, ObjectEntry& entry, int frameOffset,
                 int pieceCount) {
  entry.cloneSetUp = 1;
  entry.cloneStartFrame = frameOffset;
  for (int i = 0; i < pieceCount; ++i) putPieceOnObject(entry.clonePieces[i], entry);
  // The drawn flag is part of the effect as saved; the editors clear it when
  // they set the effect anew.
  int& drawn = effect.cloneExtras[randomDrawnWord];
  const bool drawRandom = drawn == 0;
  for (const CloneSubEffect& subEffect : enabledSubEffects(effect)) {
    setUpSubEffect(context, effect, subEffect, entry, pieceCount, drawRandom);
  }
  drawn = 1;
}

}  // namespace vimbel
