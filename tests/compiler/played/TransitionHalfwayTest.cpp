// Transitions whose pieces turn half way: the old scene is cleared on the very
// frame the new background comes in, whatever the transition time, so that no
// frame shows neither scene.

#include <gtest/gtest.h>

#include "support/MovieBuilder.h"
#include "compiler/scene/TransitionMotion.h"
#include "player/Player.h"

namespace vimbel {
namespace {

TEST(TransitionHalfway, TheNewBackgroundArrivesOnTheFrameTheOldSceneIsCleared) {
  const struct {
    float seconds;
    int frameRate;
  } timings[] = {{1.4f, 10}, {2.8f, 10}, {0.7f, 20}, {1.0f, 10}};
  for (const int kind : {TransitionKind::curtain, TransitionKind::irisEllipse, TransitionKind::strips}) {
    for (const auto& timing : timings) {
      SCOPED_TRACE("kind " + std::to_string(kind) + ", " + std::to_string(timing.seconds) + " s at " +
                   std::to_string(timing.frameRate) + " fps");
      test::MovieBuilder movie(200, 100, timing.frameRate);
      SceneRecord* old = movie.addScene("Old", 0.5f);
      old->backgroundRed = 200;
      SceneRecord* next = movie.addScene("New", 0.5f, timing.seconds);
      next->backgroundGreen = 200;
      next->transitionKind = kind;
      const auto swf = movie.compile();
      const int oldDepth = movie.compiled(old).depth;
      const int newDepth = movie.compiled(next).depth;
      // Presence is tested by depth, so the two scenes must sit at different depths.
      ASSERT_NE(oldDepth, newDepth);

      player::Player player;
      ASSERT_TRUE(player.load(swf)) << player.error();
      int oldGoneAt = 0;
      int newCameAt = 0;
      for (int frame = 1; frame <= player.frameCount(); ++frame) {
        // Frame 1 is showing after load, and each later frame takes one tick.
        if (frame > 1) player.tick();
        const auto& objects = player.displayList().objects;
        // Only the first frame after frame 1 that lacks the old depth is recorded, and likewise
        // only the first frame that has the new depth.
        if (oldGoneAt == 0 && frame > 1 && !objects.contains(static_cast<std::uint16_t>(oldDepth))) oldGoneAt = frame;
        if (newCameAt == 0 && objects.contains(static_cast<std::uint16_t>(newDepth))) newCameAt = frame;
      }
      EXPECT_GT(newCameAt, 0);
      // Equal frames mean there is no frame with neither scene on stage.
      EXPECT_EQ(oldGoneAt, newCameAt);
    }
  }
}

}  // namespace
}  // namespace vimbel
