#pragma once
// The fixed records of an Animation movie and the movie a new Animation
// editor starts with: one scene, one image sequence on a stationary path,
// scale, opacity, rotate and hide effects switched off, and a link button
// over the whole movie.

#include <string>

#include "editors/animation/AnimationDialog.h"
#include "model/Model.h"

namespace vimbel {

namespace AnimationName {
inline constexpr const char* movie = "Animation Vimbel Movie";
inline constexpr const char* scene = "Animation Vimbel Scene 1";
inline constexpr const char* object = "Animation Vimbel Object";
inline constexpr const char* path = "Animation Vimbel Path";
inline constexpr const char* pathEvent = "Animation Vimbel Path Event";
inline constexpr const char* rotate = "Animation Vimbel Rotate";
inline constexpr const char* rotateEvent = "Animation Vimbel Rotate Event";
inline constexpr const char* scale = "Animation Vimbel Scale";
inline constexpr const char* scaleEvent = "Animation Vimbel Scale Event";
inline constexpr const char* opacity = "Animation Vimbel Opacity";
inline constexpr const char* opacityEvent = "Animation Vimbel Opacity Event";
inline constexpr const char* hide = "Animation Vimbel Hide";
inline constexpr const char* hideEvent = "Animation Vimbel Hide Event";
inline constexpr const char* link = "Animation Vimbel Link";
inline constexpr const char* linkPath = "Animation Vimbel Link Path";
inline constexpr const char* linkEvent = "Animation Vimbel Link Event";
inline constexpr const char* linkAction = "Animation Vimbel Link Action";
}  // namespace AnimationName

// Creates the new movie's records unless the model already holds an
// "Animation Vimbel Movie", and sets the dialog fields that describe them
// (size, frame rate, colour, empty images, effect duration, patterns, link).
void buildDefaultAnimationMovie(Model& model, AnimationDialog& dialog);

// When the model has no "Animation Vimbel Movie" (a built-in movie that could
// not be read leaves it empty), creates the new-movie records without touching
// the fields, so that the next copy of the fields makes a whole movie again.
void restoreAnimationMovie(Model& model, const AnimationDialog& dialog);

}  // namespace vimbel
