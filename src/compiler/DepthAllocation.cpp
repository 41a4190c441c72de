#include "compiler/DepthAllocation.h"

#include <algorithm>

#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr int firstObjectDepth = 200;
constexpr int firstPieceDepth = 61000;
constexpr int firstMaskDepth = 1;
constexpr int firstOverlayOrderDepth = 10;
constexpr int sequenceDepths = 12;
constexpr int objectDepths = 4;
// Strip transitions get no more pieces than a full grid has cells.
constexpr int maxStrips = gridCellRows * gridCellColumns;

enum TransitionKind { strips = 1, grid = 2, ellipseIris = 3, curtain = 5, rectangleIris = 9 };

int stripCount(const SceneRecord& scene) { return std::clamp(scene.pieceCount(), 0, maxStrips); }

// Depths set aside for each of the two piece sets of a grid.
int gridSetSize(const SceneRecord& scene) {
  const int rows = std::clamp(scene.pieceCount(), 0, gridCellRows);
  const int columns = std::clamp(scene.pieceColumns(), 0, gridCellColumns);
  return columns * (rows + 1);
}

void allocateObject(MovieRecord& movie, ObjectEntry& entry) {
  ObjectRecord& object = *entry.object;
  if (object.hasClones == 1) {
    const int pieces = std::clamp(object.pieceCount, 0, maxPieces);
    entry.reservedPieces = pieces;
    object.depth = object.cloneFromSelf == 1 ? movie.nextDepth + pieces + 1 : movie.nextDepth;
    movie.nextDepth += pieces + 2;
  } else if (object.objectKind() == ObjectKind::imageSequence) {
    object.depth = object.depth2 = movie.nextDepth;
    movie.nextDepth += sequenceDepths;
  } else {
    object.depth = movie.nextDepth;
    movie.nextDepth += objectDepths;
  }
}

void allocateTransition(MovieRecord& movie, SceneRecord& scene) {
  switch (scene.transitionKind) {
    case ellipseIris:
    case rectangleIris: scene.firstPieceDepth = movie.nextMaskDepth++; break;
    case curtain:
      scene.firstPieceDepth = movie.nextPieceDepth;
      scene.secondPieceDepth = movie.nextPieceDepth + 1;
      movie.nextPieceDepth += 2;
      break;
    case strips:
      scene.firstPieceDepth = movie.nextPieceDepth;
      movie.nextPieceDepth += stripCount(scene);
      break;
    case grid:
      scene.firstPieceDepth = movie.nextPieceDepth;
      scene.secondPieceDepth = movie.nextPieceDepth + gridSetSize(scene);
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
      entry.object->hasClones = 1;
      entry.object->pieceCount = effect->effect->cloneCount;
      entry.object->cloneFromSelf = effect->effect->cloneFromSelf;
    }
  }
}

void allocateDepths(CompileContext& context) {
  MovieRecord& movie = *context.movie;
  movie.nextDepth = firstObjectDepth;
  movie.nextPieceDepth = firstPieceDepth;
  movie.nextMaskDepth = firstMaskDepth;
  auto& scenes = context.index.scenes();
  for (SceneEntry& entry : scenes) {
    entry.scene->depth = movie.nextDepth++;
    for (ObjectEntry* object : entry.objects) allocateObject(movie, *object);
    allocateTransition(movie, *entry.scene);
  }
  // With the overlay scene first, the scene backgrounds lie below every object.
  if (!scenes.empty() && scenes.front().scene == context.overlayScene) {
    movie.overlayDepthCounter = firstOverlayOrderDepth;
    for (SceneEntry& entry : scenes) entry.scene->depth = movie.overlayDepthCounter++;
  }
}

std::vector<int> transitionPieceDepths(const SceneRecord& scene) {
  std::vector<int> depths;
  const auto addRun = [&depths](int first, int count) {
    for (int i = 0; i < count; ++i) depths.push_back(first + i);
  };
  switch (scene.transitionKind) {
    case ellipseIris:
    case rectangleIris: depths.push_back(scene.firstPieceDepth); break;
    case curtain:
      depths.push_back(scene.firstPieceDepth);
      if (scene.doublePiece == 1) depths.push_back(scene.secondPieceDepth);
      break;
    case strips: addRun(scene.firstPieceDepth, stripCount(scene)); break;
    case grid:
      addRun(scene.firstPieceDepth, gridSetSize(scene));
      addRun(scene.secondPieceDepth, gridSetSize(scene));
      break;
    default: break;
  }
  return depths;
}

}  // namespace vimbel
