#pragma once
// Between the Animation editor's dialog fields and its named model records.
// Every record of a fixed name is written ("each"); a record the model lacks
// is passed over, and a model without the movie gets the new-movie records
// first, so that what the pages show is what the movie becomes.

#include <filesystem>

#include "editors/animation/AnimationDialog.h"
#include "model/Model.h"

namespace vimbel {

// The seconds of one frame at the dialog's frame rate; a rate below 1 counts as 1.
float secondsPerFrame(int frameRate);

// Copies the fields into the records; under the group method it finds the
// group's files again (relative paths lie under installDirectory). Returns how
// many files of the group were left out because another file has the same
// number (the image count then counts only the files that play).
int animationDialogToModel(Model& model, AnimationDialog& dialog,
                           const std::filesystem::path& installDirectory = {});

// Reads the records into the fields; of the model only the current movie
// size changes.
void animationModelToDialog(Model& model, AnimationDialog& dialog);

// The two computed totals of the Timing tab.
void updateAnimationDurations(const Model& model, AnimationDialog& dialog);

// The image count of the last "Animation Vimbel Object", 0 without one.
int animationImageCount(const Model& model);

}  // namespace vimbel
