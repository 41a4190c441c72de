#pragma once
// Plays a movie as a player plays it and hands over the picture of each asked
// frame in turn, so that an export holds one frame at a time whatever the
// movie's length.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "export/ExportOutcome.h"
#include "player/Movie.h"

namespace vimbel::exporting {

// Takes the picture of frame number `frame` (1-based); false with a reason
// ends the walk as a failure.
using FrameSink = std::function<bool(const QImage& picture, int frame, std::string& error)>;

// Where a walk's progress counts from, for exports that walk more than once.
struct ProgressSpan {
  const ExportProgress& progress;
  int doneBefore = 0;
  int total = 0;
};

// Frame N is the picture shown after the player ran N frames, as in
// `vimbel-cli render`. frames: ascending, from 1.
ExportOutcome walkFrames(const std::shared_ptr<const player::Movie>& movie, const std::vector<int>& frames,
                         const ProgressSpan& span, const FrameSink& sink);

// Every frame of the movie, 1 to its frame count.
std::vector<int> allFrames(const player::Movie& movie);

}  // namespace vimbel::exporting
