/*
 * Hands out SWF depths in one pass over the scenes in index order, using three counters in
 * MovieRun. nextDepth serves scene backgrounds and object blocks, nextPieceDepth serves
 * multi-piece transitions, and nextMaskDepth serves iris masks. markCloneTargets must run first,
 * since allocateObject reads the hasClones, pieceCount and cloneFromSelf fields it sets.
 * transitionPieceDepths recomputes the reserved ranges from the same scene fields, so its switch
 * must match allocateTransition's case by case.
 */
#include "compiler/DepthAllocation.h"

#include <algorithm>

#include "compiler/scene/TransitionMotion.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr int firstObjectDepth = 200;
constexpr int firstPieceDepth = 61000;
constexpr int firstMaskDepth = 1;
constexpr int firstOverlayOrderDepth = 10;
constexpr int sequenceDepths = 12;
constexpr int objectDepths = 4;
// Depths set aside for each of the two piece sets of a grid.
int gridSetSize(const SceneRecord& scene) {
  // Each set is gridColumns(...) times one more than gridRows(...). Example: with 4 columns and 3
  // rows that is 4 × 4 = 16 depths per set, and 32 for the grid.
  return gridColumns(scene.pieceColumns()) * (gridRows(scene.pieceCount()) + 1);
}

void allocateObject(MovieRun& movie, ObjectEntry& entry) {
  if (entry.hasClones == 1) {
    // The piece count is clamped to 0..maxPieces before anything is reserved.
    const int pieces = std::clamp(entry.pieceCount, 0, maxPieces);
    entry.reservedPieces = pieces;
    // Example: with nextDepth 200 and 5 pieces, a self-cloning object gets depth 206, otherwise
    // 200. The block covers 200..206, and the counter moves to 207.
    entry.depth = entry.cloneFromSelf == 1 ? movie.nextDepth + pieces + 1 : movie.nextDepth;
    movie.nextDepth += pieces + 2;
  } else if (entry.object->objectKind() == ObjectKind::imageSequence) {
    // Both depth fields of an image sequence start the same 12-depth block.
    entry.depth = entry.depth2 = movie.nextDepth;
    movie.nextDepth += sequenceDepths;
  } else {
    entry.depth = movie.nextDepth;
    movie.nextDepth += objectDepths;
  }
}

void allocateTransition(MovieRun& movie, SceneEntry& entry) {
  const SceneRecord& scene = *entry.scene;
  SceneRun& pieces = entry;
  switch (scene.transitionKind) {
    case TransitionKind::irisEllipse:
    // Iris masks take one depth each, counting up from 1.
    case TransitionKind::irisRectangle: pieces.firstPieceDepth = movie.nextMaskDepth++; break;
    case TransitionKind::curtain:
      pieces.firstPieceDepth = movie.nextPieceDepth;
      pieces.secondPieceDepth = movie.nextPieceDepth + 1;
      // A curtain always reserves two depths, though transitionPieceDepths lists the second only
      // for a double piece.
      movie.nextPieceDepth += 2;
      break;
    case TransitionKind::strips:
      pieces.firstPieceDepth = movie.nextPieceDepth;
      movie.nextPieceDepth += stripCount(scene.pieceCount());
      break;
    case TransitionKind::grid:
      pieces.firstPieceDepth = movie.nextPieceDepth;
      pieces.secondPieceDepth = movie.nextPieceDepth + gridSetSize(scene);
      // A grid reserves two equal sets back to back, the second starting one set size after the
      // first.
      movie.nextPieceDepth += 2 * gridSetSize(scene);
      break;
    default: break;
  }
}

}  // namespace

void markCloneTargets(CompileContext& context) {
  for (ObjectEntry& entry : context.index.objects()) {
    for (EffectEntry* effect : entry.effects) {
      if (effect->effect->effectKind != EffectKind::clone) continue;
      entry.hasClones = 1;
      // With several clone effects on one object, the last one's count and flag remain.
      entry.pieceCount = effect->effect->cloneCount;
      entry.cloneFromSelf = effect->effect->cloneFromSelf;
      entry.makeRoomForPieces();
    }
  }
}

void allocateDepths(CompileContext& context) {
  MovieRun& movie = context.run;
  // The counters restart on every call, so allocating again gives the same depths.
  movie.nextDepth = firstObjectDepth;
  movie.nextPieceDepth = firstPieceDepth;
  movie.nextMaskDepth = firstMaskDepth;
  auto& scenes = context.index.scenes();
  for (SceneEntry& entry : scenes) {
    // Each scene's background takes the depth just below its objects' blocks.
    entry.depth = movie.nextDepth++;
    for (ObjectEntry* object : entry.objects) allocateObject(movie, *object);
    allocateTransition(movie, entry);
  }
  // With the overlay scene first, the scene backgrounds lie below every object.
  if (!scenes.empty() && &scenes.front() == context.overlay) {
    int depth = firstOverlayOrderDepth;
    // Only the scene depths are renumbered, to 10, 11, 12, and so on. Object depths stay where
    // they were allocated from 200.
    for (SceneEntry& entry : scenes) entry.depth = depth++;
  }
}

std::vector<int> transitionPieceDepths(const SceneEntry& entry) {
  const SceneRecord& scene = *entry.scene;
  const SceneRun& pieces = entry;
  std::vector<int> depths;
  const auto addRun = [&depths](int first, int count) {
    for (int i = 0; i < count; ++i) depths.push_back(first + i);
  };
  switch (scene.transitionKind) {
    case TransitionKind::irisEllipse:
    case TransitionKind::irisRectangle: depths.push_back(pieces.firstPieceDepth); break;
    case TransitionKind::curtain:
      depths.push_back(pieces.firstPieceDepth);
      // The second curtain depth is listed only for a double piece, although both were reserved.
      if (scene.doublePiece == 1) depths.push_back(pieces.secondPieceDepth);
      break;
    case TransitionKind::strips: addRun(pieces.firstPieceDepth, stripCount(scene.pieceCount())); break;
    case TransitionKind::grid:
      addRun(pieces.firstPieceDepth, gridSetSize(scene));
      addRun(pieces.secondPieceDepth, gridSetSize(scene));
      break;
    default: break;
  }
  return depths;
}

}  // namespace vimbel
