#pragma once
// The ten transitions a Banner screen can enter with. A transition is a few
// fields of the screen's scene, set from the screen's list choice at every
// copy to the model and read back into the list after a movie is loaded.

#include <array>

#include "model/Model.h"

namespace vimbel {

inline constexpr std::array<const char*, 10> bannerTransitionNames = {
    "None",
    "Cover from Left",
    "Cover from Top",
    "Double Curtain - Horizontal",
    "Double Curtain - Vertical",
    "Fade",
    "Push from Left",
    "Push from Top",
    "Single Curtain to Left",
    "Single Curtain to Top"};

// Writes the transition of list index into every scene of the screen;
// duration is the screen's transition duration. An index outside the list
// changes nothing; "None" keeps the direction and piece flags.
void applyBannerTransition(Model& model, int screen, int index, float duration);

// The list index that shows the scene's transition, or previous when the
// scene's fields match no entry of the list.
int bannerTransitionOfScene(const SceneRecord& scene, int previous);

}  // namespace vimbel
