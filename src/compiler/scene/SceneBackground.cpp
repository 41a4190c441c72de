/*
 * Defines each scene's background shape once, then places or moves it on each frame. The two
 * functions meet in the per-scene state that the shape cache keys by the scene record's address.
 * Definition stores the character id there, and placement skips a scene whose id is 0. Placement
 * also keeps the last offsets and opacity of colour and gradient backgrounds. So
 * defineSceneBackground must run before placement for the background to show.
 */
#include "compiler/scene/SceneBackground.h"

#include <algorithm>

#include "compiler/DisplayList.h"
#include "compiler/Truncate.h"
#include "compiler/images/PictureShapes.h"

namespace vimbel {

namespace {

constexpr int pictureBackground = 1;
constexpr int gradientBackground = 2;

BackgroundRequest backgroundRequestOf(const CompileContext& context, const SceneRecord& scene) {
  BackgroundRequest request;
  request.kind = scene.backgroundKind;
  request.sceneName = scene.name;
  request.colour = {scene.backgroundRed, scene.backgroundGreen, scene.backgroundBlue,
                    boundedPercent(scene.opacity)};
  // The gradient mode is pinned to 2..4 before the cast: 0 becomes 2 and 9 becomes 4.
  request.gradientKind = static_cast<GradientKind>(std::clamp(scene.gradientMode, 2, 4));
  request.gradientCentreX = boundedPercent(scene.gradientCentreX);
  request.gradientCentreY = boundedPercent(scene.gradientCentreY);
  for (std::size_t i = 0; i < request.gradientSlots.size(); ++i) {
    const auto& colour = scene.gradientSlotColour[i];
    request.gradientSlots[i] = {scene.gradientSlotOn[i] != 0, scene.gradientSlotStep[i],
                                colour[0], colour[1], colour[2], colour[3]};
  }
  request.picture = {resolveImagePath(context.settings.installDirectory, scene.backgroundImageFile),
                     scene.backgroundImageType, scene.gifTransparencyMode, scene.gifKeyColour};
  request.tiled = scene.backgroundTiled != 0;
  request.movieWidth = context.movieWidth();
  request.movieHeight = context.movieHeight();
  return request;
}

}  // namespace

void defineSceneBackground(CompileContext& context, const SceneRecord& scene) {
  SceneBackgroundState& state = context.shapeCache.background(&scene);
  // A scene record that already has a shape keeps it, so each record is built at most once per
  // compile.
  if (state.characterId != 0) return;
  BackgroundRequest request = backgroundRequestOf(context, scene);
  // Any kind other than 1 or 2 is passed to the builder as 0.
  if (request.kind != pictureBackground && request.kind != gradientBackground) request.kind = 0;
  state.characterId =
      buildSceneBackground(request, ImageTarget{context.swf, context.ui}, context.shapeCache);
}

// Picture backgrounds have their top-left corner at the frame's origin;
// colour and gradient rectangles are centred on theirs. Every background
// moves with the transition offsets, and a colour or gradient background
// is only placed again when what it shows changed.
void placeSceneBackgroundAt(CompileContext& context, SceneEntry& entry, int frame,
                            const FrameOffsets& offsets) {
  const SceneRecord& scene = *entry.scene;
  SceneBackgroundState& state = context.shapeCache.background(&scene);
  if (state.characterId == 0) return;
  // The transition's alpha offset is added to the scene's opacity: an offset of -30 on an opacity
  // of 80 gives 50.
  const int opacity = offsets.dAlpha + boundedPercent(scene.opacity);
  Appearance look;
  look.colour = {256, 256, 256, alphaFor(opacity)};
  const bool picture = scene.backgroundKind == pictureBackground;
  // For example, a colour background in a 640×480 movie at offsets (10, 0) is centred at (330,
  // 240).
  look.x = static_cast<float>(offsets.dx + (picture ? 0 : context.movieWidth() / 2));
  look.y = static_cast<float>(offsets.dy + (picture ? 0 : context.movieHeight() / 2));
  if (!picture) {
    const bool same = state.remembered && state.dx == offsets.dx && state.dy == offsets.dy &&
                      state.opacity == opacity;
    // The state is updated before the early return, so the next frame compares against this one.
    state = {state.characterId, true, offsets.dx, offsets.dy, opacity};
    // On the scene's first two frames an unchanged background is still sent. With startFrame 10,
    // frames 10 and 11 always place or move it, and from frame 12 an unchanged one is skipped.
    if (same && frame > entry.startFrame + 1) return;
  }
  // backgroundPlaced makes the first call place the character at the scene's depth and every later
  // call only move it.
  if (entry.backgroundPlaced == 0) {
    entry.backgroundPlaced = 1;
    placeCharacter(context, entry.depth, state.characterId, look);
  } else {
    moveCharacter(context, entry.depth, look);
  }
}

}  // namespace vimbel
