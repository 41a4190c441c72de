#include "compiler/PlaceObjects.h"

#include <algorithm>

#include "compiler/DisplayList.h"
#include "compiler/EffectEvaluator.h"
#include "compiler/ImageSequencePlayer.h"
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

bool isBrokenText(const ObjectRecord& object) {
  return object.objectKind() == ObjectKind::text && object.hasClones == 1 &&
         object.pieceCount > 0;
}

void resetMatrix(ObjectRecord& object) {
  object.scaleX = object.scaleY = object.scaleFactorX = object.scaleFactorY = 1.0f;
  object.rotate0 = object.rotate1 = 0.0f;
}

void updateVisibility(ObjectRecord& object, const EffectRecord& effect) {
  if (effect.effectKind == EffectKind::hide)
    object.visibility = effect.hidden == 1 ? hiddenVisibility : shownVisibility;
  else if (object.visibility != hiddenVisibility)
    object.visibility = shownVisibility;
}

void applyColourEffect(ObjectRecord& object, const EffectRecord& effect, int dAlpha,
                       Colour& colour) {
  const int kind = effect.effectKind;
  if (kind == EffectKind::colour || kind == EffectKind::brightness) {
    colour = {object.redMult, object.greenMult, object.blueMult,
              alphaFor(dAlpha + object.alphaPercent())};
    object.opacityPercent = object.alphaPercent();
    object.colorFixed = 1;
  } else if (kind == EffectKind::opacity) {
    const int percent = effect.kindParams19[3];
    colour = {256, 256, 256, alphaFor(dAlpha + percent)};
    object.redMult = object.greenMult = object.blueMult = 256;
    object.opacityPercent = percent;
    object.colorFixed = 1;
  }
}

// Runs the object's triggered effects; true when one of them set the matrix.
bool runEffects(CompileContext& context, const SceneRecord& scene, ObjectEntry& entry, int frame,
                int dAlpha, Colour& colour) {
  ObjectRecord& object = *entry.object;
  bool matrixRan = false;
  for (EffectEntry* effectEntry : entry.effects) {
    EffectRecord& effect = *effectEntry->effect;
    if (!context.takesPart(effect.active)) {
      effect.state = finishedState;
      continue;
    }
    if (effect.state != runningState || effect.effectKind == EffectKind::clone) continue;
    if (isMatrixEffect(effect.effectKind) && !matrixRan) {
      resetMatrix(object);
      matrixRan = true;
    }
    evaluateEffect(effect, object, frame - scene.startFrame, context.frameRate(),
                   effectEntry->path);
    updateVisibility(object, effect);
    applyColourEffect(object, effect, dAlpha, colour);
  }
  return matrixRan;
}

void recordFrame(ObjectRecord& object, int index, int totalFrames) {
  if (index < 0) return;
  const float values[recordedTrackCount] = {
      object.x, object.y, object.scaleFactorX, object.scaleFactorY, object.skew, object.rotation,
      static_cast<float>(object.redMult), static_cast<float>(object.greenMult),
      static_cast<float>(object.blueMult), static_cast<float>(object.opacityPercent)};
  for (int track = 0; track < recordedTrackCount; ++track) {
    auto& buffer = object.recordedTracks[track];
    // Room for the whole movie at once; the overlay scene, counted in movie
    // frames, can run past it by a frame per scene, and then the buffer grows.
    if (static_cast<int>(buffer.size()) <= index)
      buffer.resize(std::max(totalFrames + 10, index + 1));
    buffer[index] = values[track];
  }
}

void followObject(ObjectRecord& object) {
  const int count = std::clamp(object.pieceCount, 0, maxPieces);
  for (int i = 0; i < count; ++i) {
    ClonePiece& piece = object.clonePieces[i];
    piece.x = object.x;
    piece.y = object.y;
    piece.scaleX = object.scaleX;
    piece.scaleY = object.scaleY;
    piece.rotate0 = object.rotate0;
    piece.rotate1 = object.rotate1;
    piece.scaleFactorX = object.scaleFactorX;
    piece.scaleFactorY = object.scaleFactorY;
    piece.red = object.redMult;
    piece.green = object.greenMult;
    piece.blue = object.blueMult;
    piece.alpha = object.opacityPercent;
  }
}

void runClones(CompileContext& context, const SceneRecord& scene, ObjectEntry& entry, int frame) {
  ObjectRecord& object = *entry.object;
  const int frameOffset = frame - scene.startFrame;
  recordFrame(object, frameOffset, context.movie->totalFrames);
  for (EffectEntry* effectEntry : entry.effects) {
    EffectRecord& effect = *effectEntry->effect;
    if (effect.effectKind != EffectKind::clone || !context.takesPart(effect.active)) continue;
    if (effect.state == runningState) {
      object.hasClones = 1;
      const int pieces = evaluateClones(context, effect, object, frameOffset);
      if (object.objectKind() != ObjectKind::text) object.pieceCount = pieces;
    } else if (effect.state == finishedState) {
      followObject(object);
    }
  }
}

// A hidden object's pieces (the letters of broken-apart text, clones) are
// hidden with it.
float hideShift(const ObjectRecord& object) {
  return object.visibility == hiddenVisibility ? hiddenShift : 0.0f;
}

Appearance objectAppearance(const ObjectRecord& object, const FrameOffsets& offsets,
                            const Colour& colour) {
  const float shift = hideShift(object);
  Appearance look;
  look.terms = {object.scaleX, object.scaleY, object.rotate0, object.rotate1};
  if (object.objectKind() == ObjectKind::text) {
    look.terms.scaleX *= object.textScale;
    look.terms.scaleY *= object.textScale;
    look.terms.rotate0 *= object.textScale;
    look.terms.rotate1 *= object.textScale;
  }
  look.x = object.x + static_cast<float>(offsets.dx) + shift;
  look.y = object.y + static_cast<float>(offsets.dy) + shift;
  look.colour = colour;
  return look;
}

int ownCharacter(const ObjectRecord& object) {
  return isButton(object.objectKind()) ? object.buttonCharacterId : object.characterId;
}

int ownDepth(const ObjectRecord& object) {
  return isButton(object.objectKind()) ? object.depth + 1 : object.depth;
}

// The first appearance; false when the object has nothing to show yet.
bool placeFirst(CompileContext& context, const ObjectRecord& object, const Appearance& look) {
  if (object.objectKind() == ObjectKind::imageSequence) {
    const SequenceImage* image = currentSequenceImage(object);
    if (image == nullptr || image->characterId == 0) return false;
    placeCharacter(context, image->depth, image->characterId, look);
    return true;
  }
  if (isBrokenText(object)) return true;  // only its pieces are shown
  if (ownCharacter(object) == 0) return false;
  placeCharacter(context, ownDepth(object), ownCharacter(object), look);
  return true;
}

void placeSelf(CompileContext& context, const SceneRecord& scene, ObjectEntry& entry, int frame,
               const Appearance& look) {
  ObjectRecord& object = *entry.object;
  if (object.placed == 0) {
    if (frame < scene.startFrame || object.visibility == idleVisibility) return;
    if (!placeFirst(context, object, look)) return;
    object.placed = 1;
    rememberPlacement(object, look);
    return;
  }
  if (object.visibility != hiddenVisibility && object.visibility != shownVisibility) return;
  if (object.objectKind() == ObjectKind::imageSequence) {
    stepImageSequence(context, scene, entry, frame, look);
    return;
  }
  if (isBrokenText(object)) return;
  const MatrixTerms lastTerms{object.lastScaleX, object.lastScaleY, object.lastRotate0,
                              object.lastRotate1};
  const Colour lastColour{object.lastRed, object.lastGreen, object.lastBlue, object.lastAlpha};
  if (frame != scene.startFrame &&
      !appearanceChanged(look, object.lastX, object.lastY, lastTerms, lastColour))
    return;
  moveCharacter(context, ownDepth(object), look);
  rememberPlacement(object, look);
}

Appearance pieceAppearance(const ObjectRecord& object, int i, const FrameOffsets& offsets) {
  const ClonePiece& piece = object.clonePieces[i];
  Appearance look;
  look.terms = {piece.scaleX, piece.scaleY, piece.rotate0, piece.rotate1};
  look.x = piece.x + static_cast<float>(offsets.dx) + hideShift(object);
  look.y = piece.y + static_cast<float>(offsets.dy) + hideShift(object);
  if (object.objectKind() == ObjectKind::text) {
    const TextPiece& text = object.textPieces[i];
    look.terms.scaleX *= object.textScale;
    look.terms.scaleY *= object.textScale;
    look.terms.rotate0 *= object.textScale;
    look.terms.rotate1 *= object.textScale;
    look.x += text.x + text.offset;
    look.y += text.y;
  }
  look.colour = {piece.red, piece.green, piece.blue, alphaFor(offsets.dAlpha + piece.alpha)};
  return look;
}

void placePieces(CompileContext& context, const SceneRecord& scene, ObjectEntry& entry,
                 int frame, const FrameOffsets& offsets) {
  const ObjectRecord& object = *entry.object;
  const bool text = object.objectKind() == ObjectKind::text;
  // Pieces beyond the depths set aside for them would overwrite the next object.
  const int count = std::min({object.pieceCount, entry.reservedPieces, maxPieces});
  for (int i = 0; i < count; ++i) {
    if (text && object.textPieces[i].text == " ") continue;
    const int character = text ? object.textPieces[i].characterId : ownCharacter(object);
    if (character == 0) continue;
    const Appearance look = pieceAppearance(object, i, offsets);
    PieceMemory& memory = entry.pieces[i];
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

void placeObject(CompileContext& context, const SceneRecord& scene, ObjectEntry& entry, int frame,
                 const FrameOffsets& offsets) {
  ObjectRecord& object = *entry.object;
  Colour colour{object.redMult, object.greenMult, object.blueMult,
                alphaFor(object.opacityPercent)};
  const bool matrixRan = runEffects(context, scene, entry, frame, offsets.dAlpha, colour);
  if (object.hasClones == 1) runClones(context, scene, entry, frame);
  if (matrixRan) {
    object.scaleX *= object.scaleFactorX;
    object.scaleY *= object.scaleFactorY;
    object.rotate0 *= object.scaleFactorX;
    object.rotate1 *= object.scaleFactorY;
  }
  if (object.colorFixed == 0) colour = {256, 256, 256, alphaFor(offsets.dAlpha + 100)};
  placeSelf(context, scene, entry, frame, objectAppearance(object, offsets, colour));
  if (object.hasClones == 1 && object.placed == 1)
    placePieces(context, scene, entry, frame, offsets);
}

}  // namespace

int pieceDepth(const ObjectEntry& entry, int piece) {
  const ObjectRecord& object = *entry.object;
  return object.cloneFromSelf == 1 ? object.depth - entry.reservedPieces - 1 + piece
                                   : object.depth + 1 + piece;
}

void placeObjects(CompileContext& context, SceneRecord& scene, int frame,
                  const FrameOffsets& offsets) {
  SceneEntry* entry = context.index.scene(&scene);
  if (entry == nullptr) return;
  for (ObjectEntry* object : entry->objects) {
    if (context.takesPart(object->object->active))
      placeObject(context, scene, *object, frame, offsets);
  }
}

}  // namespace vimbel
