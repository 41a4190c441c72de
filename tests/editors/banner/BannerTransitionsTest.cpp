/*
 * Tests the Banner transition list that applyBannerTransition writes into a scene and
 * bannerTransitionOfScene reads back. Entries 1 to 9 each write a fixed kind, direction and pair
 * of piece flags, set the time, keep the first two params, and zero the rest of the params and the
 * colour. Entry 0 clears only the kind and sceneSetting6, and indices off the list change nothing.
 * A scene that matches no entry reads back as whatever selection the caller passed in.
 */
#include <gtest/gtest.h>

#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerTransitions.h"

namespace vimbel {
namespace {

// The four scene fields one list entry writes; presets[i] belongs to entry i + 1.
struct Preset {
  int kind;
  int direction;
  int doublePiece;
  int verticalPieces;
};

// Each entry of the list, what it writes, and that it reads back as itself.
TEST(BannerTransitionsTest, EachPresetAndItsReverseMapping) {
  // For example, entry 4 reads presets[3], so it writes kind 5, direction 2, and sets both the
  // double-piece and vertical-piece flags.
  const Preset presets[] = {{4, 2, 0, 0}, {4, 0, 0, 0}, {5, 2, 1, 0}, {5, 2, 1, 1}, {6, 2, 0, 0},
                            {7, 2, 0, 0}, {7, 0, 0, 0}, {5, 2, 0, 0}, {5, 0, 0, 1}};
  for (int index = 1; index <= 9; ++index) {
    SCOPED_TRACE(bannerTransitionNames[static_cast<std::size_t>(index)]);
    Model model;
    BannerDialog dialog;
    startBannerEditor(model, dialog);
    SceneRecord& scene = *model.findScene("Banner Vimbel Scene 2");
    // Filled with non-zero values first, so the expectations below show that applying an entry
    // keeps params 0 and 1 and zeroes params 2 to 4 and the colour.
    scene.transitionParams = {4, 4, 9, 9, 9};
    scene.transitionColour = {9, 9, 9};
    applyBannerTransition(model, 2, index, 0.5f);
    const Preset& want = presets[index - 1];
    EXPECT_EQ(scene.transitionKind, want.kind);
    EXPECT_EQ(scene.transitionDirection, want.direction);
    EXPECT_EQ(scene.doublePiece, want.doublePiece);
    EXPECT_EQ(scene.verticalPieces, want.verticalPieces);
    EXPECT_FLOAT_EQ(scene.transitionTime, 0.5f);
    EXPECT_EQ(scene.transitionParams, (std::array<int, 5>{4, 4, 0, 0, 0}));
    EXPECT_EQ(scene.transitionColour, (std::array<int, 3>{0, 0, 0}));
    // -1 is the fallback selection, so getting the index back proves the entry was matched and not
    // kept.
    EXPECT_EQ(bannerTransitionOfScene(scene, -1), index);
    // The scene is chosen by its number (2), and the scene beside it is left alone.
    EXPECT_EQ(model.findScene("Banner Vimbel Scene 1")->transitionKind, 0);
  }
}

TEST(BannerTransitionsTest, NoneKeepsDirectionAndFlags) {
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  SceneRecord& scene = *model.findScene("Banner Vimbel Scene 3");
  applyBannerTransition(model, 3, 4, 1.0f);
  scene.sceneSetting6 = 3;
  // The time 2.0 passed with entry 0 is not written (1.0 stays), and sceneSetting6 is reset to 0.
  applyBannerTransition(model, 3, 0, 2.0f);
  EXPECT_EQ(scene.transitionKind, 0);
  EXPECT_EQ(scene.transitionDirection, 2);
  EXPECT_EQ(scene.doublePiece, 1);
  EXPECT_EQ(scene.verticalPieces, 1);
  EXPECT_FLOAT_EQ(scene.sceneSetting6, 0);
  EXPECT_FLOAT_EQ(scene.transitionTime, 1.0f);
  // Kind 0 reads as entry 0 whatever selection is passed.
  EXPECT_EQ(bannerTransitionOfScene(scene, 4), 0);
}

TEST(BannerTransitionsTest, AnIndexOffTheListChangesNothing) {
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  // 10 is one past the last entry and -1 is before the first; neither writes the time.
  applyBannerTransition(model, 1, 10, 1.0f);
  applyBannerTransition(model, 1, -1, 1.0f);
  EXPECT_FLOAT_EQ(model.findScene("Banner Vimbel Scene 1")->transitionTime, 0);
}

TEST(BannerTransitionsTest, ScenesMatchingNoEntryKeepTheSelection) {
  SceneRecord scene;
  scene.transitionKind = 5;
  scene.doublePiece = 0;
  scene.verticalPieces = 1;
  scene.transitionDirection = 2;
  // Kind 5 with no double piece and direction 2 reads as entry 8 even with the vertical flag set.
  EXPECT_EQ(bannerTransitionOfScene(scene, 0), 8);
  scene.transitionDirection = 1;
  // Direction 1 belongs to no entry, so the passed selection 3 comes back.
  EXPECT_EQ(bannerTransitionOfScene(scene, 3), 3);
  scene.transitionKind = 2;
  EXPECT_EQ(bannerTransitionOfScene(scene, 6), 6);
  scene.transitionKind = 5;
  scene.doublePiece = 1;
  scene.verticalPieces = 2;
  // A verticalPieces value of 2 matches neither 0 nor 1, so the selection is kept.
  EXPECT_EQ(bannerTransitionOfScene(scene, 7), 7);
}

}  // namespace
}  // namespace vimbel
