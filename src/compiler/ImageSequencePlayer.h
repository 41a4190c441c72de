#pragma once
// Playing an image-sequence object (kind 16): each image shows for its own
// number of frames at its own depth; the sequence loops, or bounces back and
// forth, until its loop limit.

#include "compiler/Appearance.h"

namespace vimbel {

inline constexpr int sequenceRunning = 2;
inline constexpr int sequenceFinished = 5;

// Sets the sequence up to play from its first image, in the direction saved
// with the object.
void startImageSequence(ObjectEntry& entry);

// The image shown now, or null when the sequence has no images.
const SequenceImage* currentSequenceImage(const ObjectRun& object);

// A later frame of a placed sequence: steps it on and shows the image due.
void stepImageSequence(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry,
                       int frame, const Appearance& look);

}  // namespace vimbel
