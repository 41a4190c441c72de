#pragma once
// GIF frame delays, which count in hundredths of a second.

namespace vimbel::exporting {

// The delay of frame `index` (0-based) at the frame rate: each frame ends at
// the hundredth its exact end time falls in, so that rounding never piles up
// and the first n delays add up to the movie's first n frames within one
// hundredth.
int gifDelayHundredths(int index, double frameRate);

}  // namespace vimbel::exporting
