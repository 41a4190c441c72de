#pragma once
// Whether the screens of a Banner dialog read back from the model or a file
// show what the user had filled in.

#include <gtest/gtest.h>

#include "editors/banner/BannerDialog.h"
#include "editors/banner/BannerTextEffects.h"

namespace vimbel::test {

inline void expectSameScreens(const BannerDialog& filled, const BannerDialog& shown) {
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    SCOPED_TRACE(screen);
    const BannerScreen& a = filled.screen(screen);
    const BannerScreen& b = shown.screen(screen);
    EXPECT_EQ(b.active, a.active);
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.textEffect, a.textEffect);
    EXPECT_EQ(b.transition, a.transition);
    EXPECT_EQ(b.imageFile, a.imageFile);
    EXPECT_EQ(b.link, a.link);
    EXPECT_EQ(b.url, a.url);
    EXPECT_EQ(b.targetWindow, a.targetWindow);
    for (auto [got, want] : {std::pair{b.transitionDuration, a.transitionDuration},
                             {b.wait, a.wait},
                             {b.effectDuration, a.effectDuration},
                             {b.hold, a.hold},
                             {b.cleared, a.cleared},
                             {b.total, a.total}})
      EXPECT_NEAR(got, want, 1e-5);
    // The delay is kept in the records only by the effects that use it.
    if (breaksTextApart(a.textEffect)) {
      EXPECT_FLOAT_EQ(b.delay, a.delay);
    }
  }
}

}  // namespace vimbel::test
