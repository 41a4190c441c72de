/*
 * Maps the Banner list of transitions to scene settings and back. applyBannerTransition writes a
 * preset into every scene named for the screen. bannerTransitionOfScene finds which list entry a
 * scene's settings match. The table rows and the checks follow the same index order, so a new
 * preset needs both a row and a matching check.
 */
#include "editors/banner/BannerTransitions.h"

#include "editors/banner/BannerRecordNames.h"
#include "model/Kinds.h"
#include "model/Names.h"

namespace vimbel {

namespace {

using namespace TransitionKind;
using TransitionDirection::fromLeft;
using TransitionDirection::fromTop;

// The four scene values that a preset decides. writePreset also clears the parameters and colour
// it touches.
struct TransitionPreset {
  int kind;
  int direction;
  int doublePiece;
  int verticalPieces;
};

// Indexed like bannerTransitionNames; entry 0 ("None") is handled apart.
constexpr std::array<TransitionPreset, 10> presets = {{
    {none, fromLeft, 0, 0},
    {cover, fromLeft, 0, 0},
    {cover, fromTop, 0, 0},
    {curtain, fromLeft, 1, 0},
    {curtain, fromLeft, 1, 1},
    {fade, fromLeft, 0, 0},
    {push, fromLeft, 0, 0},
    {push, fromTop, 0, 0},
    {curtain, fromLeft, 0, 0},
    {curtain, fromTop, 0, 1},
}};

// Clears three transition parameters and the colour so that none carries over from a previous
// kind.
void writePreset(SceneRecord& scene, const TransitionPreset& preset, float duration) {
  scene.transitionTime = duration;
  scene.transitionKind = preset.kind;
  scene.transitionParams[2] = scene.transitionParams[3] = scene.transitionParams[4] = 0;
  scene.transitionColour = {0, 0, 0};
  scene.verticalPieces = preset.verticalPieces;
  scene.doublePiece = preset.doublePiece;
  scene.transitionDirection = preset.direction;
}

}  // namespace

void applyBannerTransition(Model& model, int screen, int index, float duration) {
  // Indices outside the ten presets change nothing.
  if (index < 0 || index >= static_cast<int>(presets.size())) return;
  const std::string name = bannerRecordName("Scene", screen);
  for (SceneRecord& scene : model.scenes()) {
    if (!sameName(scene.name, name)) continue;
    // None sets only the kind and sceneSetting6; the transition time, direction and piece settings
    // stay as they were.
    if (index == 0) {
      scene.sceneSetting6 = 0.0f;
      scene.transitionKind = none;
    } else {
      writePreset(scene, presets[static_cast<std::size_t>(index)], duration);
    }
  }
}

int bannerTransitionOfScene(const SceneRecord& scene, int previous) {
  const int kind = scene.transitionKind;
  const int direction = scene.transitionDirection;
  // Checks run in list order and the first match wins; e.g. a curtain with doublePiece 1 and
  // verticalPieces 0 gives 3 whatever its direction, and a fade gives 5 in any direction.
  if (kind == none) return 0;
  if (kind == cover && direction == fromLeft) return 1;
  if (kind == cover && direction == fromTop) return 2;
  if (kind == curtain && scene.doublePiece == 1 && scene.verticalPieces == 0) return 3;
  if (kind == curtain && scene.doublePiece == 1 && scene.verticalPieces == 1) return 4;
  if (kind == fade) return 5;
  if (kind == push && direction == fromLeft) return 6;
  if (kind == push && direction == fromTop) return 7;
  // Single curtains are told apart by direction alone; verticalPieces is not consulted for 8 or 9.
  if (kind == curtain && scene.doublePiece == 0 && direction == fromLeft) return 8;
  if (kind == curtain && scene.doublePiece == 0 && direction == fromTop) return 9;
  // Settings that no preset produces keep the caller's previous choice rather than falling back to
  // None.
  return previous;
}

}  // namespace vimbel
