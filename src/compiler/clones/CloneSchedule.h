#pragma once
// The per-piece series of a clone effect: how many frames each piece waits,
// and the given start or end offset of each piece.

#include <vector>

namespace vimbel {

// Frames each of `count` pieces waits: the first trunc(R × delay), the next
// trunc(R × delay × percent / 100) more, each further increment the previous
// one scaled by the percentage. In reverse order the last piece waits least.
std::vector<int> pieceDelays(int frameRate, float delaySeconds, float percent, int count, bool reverse);

// Offsets of `count` pieces: the first is `first`, the second adds first ×
// percent / 100, each further piece adds the previous step scaled by the percentage.
std::vector<float> givenOffsets(float first, float percent, int count);

}  // namespace vimbel
