/*
 * Checks how the display-list helpers track which depths hold a character. Removing or moving at
 * an empty depth writes no tag. A second place at a taken depth becomes a replace, and a removal
 * frees the depth.
 */
#include <gtest/gtest.h>

#include "compiler/DisplayList.h"
#include "support/RecordingUi.h"
#include "swf/SwfDisplayList.h"

namespace vimbel {
namespace {

TEST(DisplayList, NeverTouchesEmptyDepthsAndReplacesTakenOnes) {
  Model model;
  test::RecordingUi ui;
  RandomSource random(1);
  CompileSettings settings;
  CompileContext context(model, settings, ui, random);
  const Appearance look;
  removeDepth(context, 5);
  moveCharacter(context, 5, look);
  // Both calls on empty depth 5 wrote nothing.
  EXPECT_TRUE(context.swf.tags().empty());

  placeCharacter(context, 5, 1, look);
  placeCharacter(context, 5, 2, look);
  moveCharacter(context, 5, look);
  removeDepth(context, 5);
  // The second removal finds depth 5 free and writes nothing, so four tags in all.
  removeDepth(context, 5);
  const auto& tags = context.swf.tags();
  ASSERT_EQ(tags.size(), 4u);
  const auto* first = dynamic_cast<const SwfPlaceObject2*>(tags[0].get());
  const auto* replaced = dynamic_cast<const SwfPlaceObject2*>(tags[1].get());
  const auto* moved = dynamic_cast<const SwfPlaceObject2*>(tags[2].get());
  ASSERT_TRUE(first && replaced && moved);
  EXPECT_EQ(first->action, SwfPlaceAction::Place);
  EXPECT_EQ(replaced->action, SwfPlaceAction::Replace);
  EXPECT_EQ(replaced->characterId, 2);
  EXPECT_EQ(moved->action, SwfPlaceAction::Modify);
  EXPECT_NE(dynamic_cast<const SwfRemoveObject2*>(tags[3].get()), nullptr);
  EXPECT_FALSE(context.depthTaken(5));
}

}  // namespace
}  // namespace vimbel
