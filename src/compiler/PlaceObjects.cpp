/*
 * Places a scene's objects for one frame. placeObject runs the object's triggered effects, which
 * move it and set its matrix terms and colour. It then lets clone effects record and move the
 * pieces, folds the scale factors into the matrix and hands the resulting appearance to placeSelf.
 * placeSelf places the object's character once, and afterwards moves it only on the scene's first
 * frame or when its position, matrix or colour differ from what was last placed. placePieces does
 * the same for each clone or letter at its own depth.
 */
#include "compiler/PlaceObjects.h"

#include <algorithm>

#include "compiler/DisplayList.h"
#include "compiler/EffectEvaluator.h"
#include "compiler/ImageSequencePlayer.h"
#include "compiler/clones/CloneSetUp.h"
#include "compiler/clones/EvaluateClones.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr int hiddenVisibility = 1;
constexpr int shownVisibility = 2;
constexpr int idleVisibility = 3;
constexpr int runningState = 2;
constexpr int finishedState = 3;
constexpr float hiddenShift = -5000.0f;  // hidden objects stay in the movie, far off the stage

using Colour = std::array<int, 4>;

bool isButton(int kind) {
  return kind == ObjectKind::linkButton || kind == ObjectKind::button14 ||
         kind == ObjectKind::button15;
}

// A text with clones and pieces is shown only through its letters or lines, never as a whole.
bool isBrokenText(const ObjectEntry& entry) {
  return entry.object->objectKind() == ObjectKind::text && entry.hasClones == 1 &&
         entry.pieceCount > 0;
}

// Sets identity terms, so a frame's matrix effects compose from scratch rather than on the last
// frame's result.
void resetMatrix(ObjectRun& entry) {
  entry.scaleX = entry.scaleY = entry.scaleFactorX = entry.scaleFactorY = 1.0f;
  entry.rotate0 = entry.rotate1 = 0.0f;
}

// A hide effect sets hidden or shown outright; any other running effect shows the object unless a
// hide effect already hid it.
void updateVisibility(ObjectRun& entry, const EffectRecord& effect) {
  if (effect.effectKind == EffectKind::hide)
    entry.visibility = effect.hidden == 1 ? hiddenVisibility : shownVisibility;
  else if (entry.visibility != hiddenVisibility)
    entry.visibility = shownVisibility;
}

void applyColourEffect(ObjectEntry& entry, const EffectRecord& effect, int dAlpha,
                       Colour& colour) {
  const int kind = effect.effectKind;
  // Colour and brightness take the multipliers the effect left on the object, with the object's
  // own opacity. Opacity resets the multipliers to 256 and uses the effect's fourth parameter. In
  // both cases the transition's alpha offset is added to the percent.
  if (kind == EffectKind::colour || kind == EffectKind::brightness) {
    const int percent = boundedPercent(entry.object->alphaPercent());
    colour = {entry.redMult, entry.greenMult, entry.blueMult, alphaFor(dAlpha + percent)};
    entry.opacityPercent = percent;
    entry.colourFixed = 1;
  } else if (kind == EffectKind::opacity) {
    const int percent = boundedPercent(effect.kindParams19[3]);
    colour = {256, 256, 256, alphaFor(dAlpha + percent)};
    entry.redMult = entry.greenMult = entry.blueMult = 256;
    entry.opacityPercent = percent;
    entry.colourFixed = 1;
  }
}

// Runs the object's triggered effects; true when one of them set the matrix.
bool runEffects(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry, int frame,
                int dAlpha, Colour& colour) {
  bool matrixRan = false;
  for (EffectEntry* effectEntry : entry.effects) {
    EffectRecord& effect = *effectEntry->effect;
    // Effects left out of this compile are marked finished, so they never run here.
    if (!context.takesPart(effect.active)) {
      effect.state = finishedState;
      continue;
    }
    // Clone effects run in runClones.
    if (effect.state != runningState || effect.effectKind == EffectKind::clone) continue;
    // The matrix is reset once, before the first matrix effect of the frame; a frame with no
    // matrix effect keeps the last frame's terms.
    if (isMatrixEffect(effect.effectKind) && !matrixRan) {
      resetMatrix(entry);
      matrixRan = true;
    }
    evaluateEffect(effect, entry, frame - scene.startFrame, context.frameRate(),
                   effectEntry->path);
    updateVisibility(entry, effect);
    applyColourEffect(entry, effect, dAlpha, colour);
  }
  return matrixRan;
}

void recordFrame(ObjectRun& entry, int index) {
  // A frame before the scene's start has no slot.
  if (index < 0) return;
  const float values[recordedTrackCount] = {
      entry.x, entry.y, entry.scaleFactorX, entry.scaleFactorY, entry.skew, entry.rotation,
      static_cast<float>(entry.redMult), static_cast<float>(entry.greenMult),
      static_cast<float>(entry.blueMult), static_cast<float>(entry.opacityPercent)};
  for (int track = 0; track < recordedTrackCount; ++track) {
    // Grown as the scene goes: sized for the whole movie up front, every
    // object of a movie of many short scenes cost time in the movie's length.
    auto& buffer = entry.recordedTracks[track];
    if (static_cast<int>(buffer.size()) <= index) buffer.resize(static_cast<std::size_t>(index) + 1);
    buffer[index] = values[track];
  }
}

void followObject(ObjectRun& entry) {
  // The count is clamped to 0..maxPieces, the size of the piece arrays.
  const int count = std::clamp(entry.pieceCount, 0, maxPieces);
  for (int i = 0; i < count; ++i) {
    ClonePiece& piece = entry.clonePieces[i];
    putPieceOnObject(piece, entry);
    piece.red = entry.redMult;
    piece.green = entry.greenMult;
    piece.blue = entry.blueMult;
    piece.alpha = entry.opacityPercent;
  }
}

void runClones(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry, int frame) {
  const ObjectRecord& object = *entry.object;
  const int frameOffset = frame - scene.startFrame;
  recordFrame(entry, frameOffset);
  for (EffectEntry* effectEntry : entry.effects) {
    EffectRecord& effect = *effectEntry->effect;
    if (effect.effectKind != EffectKind::clone || !context.takesPart(effect.active)) continue;
    if (effect.state == runningState) {
      entry.hasClones = 1;
      const int pieces = evaluateClones(context, effect, entry, frameOffset);
      // A text's piece count comes from breaking it apart, not from the clone effect.
      if (object.objectKind() != ObjectKind::text) entry.pieceCount = pieces;
    } else if (effect.state == finishedState) {
      // Once the clone effect has finished, every piece sits on the object and takes its colour.
      followObject(entry);
    }
  }
}

// A hidden object's pieces (the letters of broken-apart text, clones) are
// hidden with it.
float hideShift(const ObjectEntry& entry) {
  return entry.visibility == hiddenVisibility ? hiddenShift : 0.0f;
}

Appearance objectAppearance(const ObjectEntry& entry, const FrameOffsets& offsets,
                            const Colour& colour) {
  const float shift = hideShift(entry);
  Appearance look;
  look.terms = {entry.scaleX, entry.scaleY, entry.rotate0, entry.rotate1};
  if (entry.object->objectKind() == ObjectKind::text) {
    // Text terms carry the font's twips-per-unit scale, applied to all four terms so that rotation
    // scales too.
    look.terms.scaleX *= entry.textScale;
    look.terms.scaleY *= entry.textScale;
    look.terms.rotate0 *= entry.textScale;
    look.terms.rotate1 *= entry.textScale;
  }
  look.x = entry.x + static_cast<float>(offsets.dx) + shift;
  look.y = entry.y + static_cast<float>(offsets.dy) + shift;
  look.colour = colour;
  return look;
}

int ownCharacter(const ObjectEntry& entry) {
  return isButton(entry.object->objectKind()) ? entry.buttonCharacterId : entry.characterId;
}

// Buttons use their button character, at the depth just above the object's first reserved depth.
int ownDepth(const ObjectEntry& entry) {
  return isButton(entry.object->objectKind()) ? entry.depth + 1 : entry.depth;
}

// The first appearance; false when the object has nothing to show yet.
bool placeFirst(CompileContext& context, const ObjectEntry& entry, const Appearance& look) {
  if (entry.object->objectKind() == ObjectKind::imageSequence) {
    const SequenceImage* image = currentSequenceImage(entry);
    // An image sequence is placed at its current image's own depth; with no image or no character
    // yet, it waits.
    if (image == nullptr || image->characterId == 0) return false;
    placeCharacter(context, image->depth, image->characterId, look);
    return true;
  }
  if (isBrokenText(entry)) return true;  // only its pieces are shown
  if (ownCharacter(entry) == 0) return false;
  placeCharacter(context, ownDepth(entry), ownCharacter(entry), look);
  return true;
}

void placeSelf(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry, int frame,
               const Appearance& look) {
  if (entry.placed == 0) {
    // Before its scene starts, or while no effect has run on it (idle), the object is not placed.
    if (frame < scene.startFrame || entry.visibility == idleVisibility) return;
    if (!placeFirst(context, entry, look)) return;
    entry.placed = 1;
    rememberPlacement(entry, look);
    return;
  }
  if (entry.visibility != hiddenVisibility && entry.visibility != shownVisibility) return;
  // Image sequences step their own images instead of moving one character.
  if (entry.object->objectKind() == ObjectKind::imageSequence) {
    stepImageSequence(context, scene, entry, frame, look);
    return;
  }
  if (isBrokenText(entry)) return;
  const MatrixTerms lastTerms{entry.lastScaleX, entry.lastScaleY, entry.lastRotate0,
                              entry.lastRotate1};
  const Colour lastColour{entry.lastRed, entry.lastGreen, entry.lastBlue, entry.lastAlpha};
  // The scene's first frame always re-places the object, so each transition frame, which uses that
  // frame with new offsets, moves it. After that, only a change is written.
  if (frame != scene.startFrame &&
      !appearanceChanged(look, entry.lastX, entry.lastY, lastTerms, lastColour))
    return;
  moveCharacter(context, ownDepth(entry), look);
  rememberPlacement(entry, look);
}

Appearance pieceAppearance(const ObjectEntry& entry, int i, const FrameOffsets& offsets) {
  const ClonePiece& piece = entry.clonePieces[i];
  Appearance look;
  look.terms = {piece.scaleX, piece.scaleY, piece.rotate0, piece.rotate1};
  look.x = piece.x + static_cast<float>(offsets.dx) + hideShift(entry);
  look.y = piece.y + static_cast<float>(offsets.dy) + hideShift(entry);
  if (entry.object->objectKind() == ObjectKind::text) {
    const TextPiece& text = entry.textPieces[i];
    look.terms.scaleX *= entry.textScale;
    look.terms.scaleY *= entry.textScale;
    look.terms.rotate0 *= entry.textScale;
    look.terms.rotate1 *= entry.textScale;
    look.x += text.x + text.offset;
    look.y += text.y;
  }
  look.colour = {piece.red, piece.green, piece.blue, alphaFor(offsets.dAlpha + boundedPercent(piece.alpha))};
  return look;
}

void placePieces(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry,
                 int frame, const FrameOffsets& offsets) {
  const bool text = entry.object->objectKind() == ObjectKind::text;
  // Pieces beyond the depths set aside for them would overwrite the next object.
  const int count = std::min({entry.pieceCount, entry.reservedPieces, maxPieces});
  for (int i = 0; i < count; ++i) {
    // Space letters are not drawn.
    if (text && entry.textPieces[i].text == " ") continue;
    const int character = text ? entry.textPieces[i].characterId : ownCharacter(entry);
    if (character == 0) continue;
    const Appearance look = pieceAppearance(entry, i, offsets);
    PieceMemory& memory = entry.pieces[i];
    // A piece is placed the first time, then moved only on the scene's first frame or when its
    // appearance has changed; what was sent is remembered for the next comparison.
    if (!memory.placed) {
      placeCharacter(context, pieceDepth(entry, i), character, look);
      memory.placed = true;
    } else if (frame != scene.startFrame &&
               !appearanceChanged(look, memory.x, memory.y, memory.terms, memory.colour)) {
      continue;
    } else {
      moveCharacter(context, pieceDepth(entry, i), look);
    }
    memory.x = look.x;
    memory.y = look.y;
    memory.terms = look.terms;
    memory.colour = look.colour;
  }
}

void placeObject(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry, int frame,
                 const FrameOffsets& offsets) {
  // Starts from the multipliers and opacity left by earlier frames; a colour effect this frame
  // overwrites this value.
  Colour colour{entry.redMult, entry.greenMult, entry.blueMult,
                alphaFor(entry.opacityPercent)};
  const bool matrixRan = runEffects(context, scene, entry, frame, offsets.dAlpha, colour);
  if (entry.hasClones == 1) runClones(context, scene, entry, frame);
  // Scale factors are folded in after every effect has run, and only when the matrix was reset
  // this frame, so they are not applied twice to kept terms.
  if (matrixRan) {
    entry.scaleX *= entry.scaleFactorX;
    entry.scaleY *= entry.scaleFactorY;
    entry.rotate0 *= entry.scaleFactorX;
    entry.rotate1 *= entry.scaleFactorY;
  }
  // With no colour or opacity effect, the colour is neutral (256) with full opacity plus the
  // transition's alpha offset.
  if (entry.colourFixed == 0) colour = {256, 256, 256, alphaFor(offsets.dAlpha + 100)};
  placeSelf(context, scene, entry, frame, objectAppearance(entry, offsets, colour));
  // Pieces follow only once the object itself is placed.
  if (entry.hasClones == 1 && entry.placed == 1)
    placePieces(context, scene, entry, frame, offsets);
}

}  // namespace

// Example: for depth 20 with 5 reserved, pieces cloned from self take depths 14 to 18, under the
// object; otherwise they take 21 to 25.
int pieceDepth(const ObjectEntry& entry, int piece) {
  return entry.cloneFromSelf == 1 ? entry.depth - entry.reservedPieces - 1 + piece
                                   : entry.depth + 1 + piece;
}

void placeObjects(CompileContext& context, const SceneEntry& scene, int frame,
                  const FrameOffsets& offsets) {
  for (ObjectEntry* object : scene.objects) {
    // Objects left out of this compile are skipped.
    if (context.takesPart(object->object->active))
      placeObject(context, scene, *object, frame, offsets);
  }
}

}  // namespace vimbel
