/*
 * Checks the clone timing helpers. pieceDelays turns a delay in seconds into frames at the given
 * rate and returns one truncated frame count per piece, in reverse order when asked. Each piece
 * adds the previous increment scaled again by the percentage. givenOffsets builds running offsets
 * the same way from a fixed step.
 */
#include <gtest/gtest.h>

#include "compiler/clones/CloneSchedule.h"

namespace vimbel {
namespace {

TEST(CloneSchedule, DelaysGrowByTheirPercentageFromPieceToPiece) {
  struct Case {
    int rate;
    float delay, percent;
    int count;
    bool reverse;
    std::vector<int> expected;
  } cases[] = {
      {10, 0.1f, 100, 5, false, {1, 2, 3, 4, 5}},
      {10, 0.1f, 100, 3, true, {3, 2, 1}},
      {10, 0.2f, 50, 4, false, {2, 3, 3, 3}},  // increments 1, 0.5, 0.25
      {10, 0.2f, 200, 4, false, {2, 6, 14, 30}},
      {12, 0.25f, 100, 3, false, {3, 6, 9}},
      {10, 0.0f, 100, 2, false, {0, 0}},
      {10, 0.1f, 100, 0, false, {}},
  };
  for (const auto& c : cases) {
    // Trace of the 50% case: 0.2 s at 10 fps is 2 frames, and increments of 1, 0.5 and 0.25 give
    // 3, 3.5 and 3.75, each truncated to 3. At 200% the increments double instead: 4, 8, 16.
    EXPECT_EQ(pieceDelays(c.rate, c.delay, c.percent, c.count, c.reverse), c.expected)
        << c.rate << " fps, " << c.delay << " s, " << c.percent << " %";
  }
}

TEST(CloneSchedule, GivenOffsetsRepeatTheirStepScaledByThePercentage) {
  EXPECT_EQ(givenOffsets(10, 100, 4), (std::vector<float>{10, 20, 30, 40}));
  EXPECT_EQ(givenOffsets(10, 50, 4), (std::vector<float>{10, 15, 17.5f, 18.75f}));
  EXPECT_EQ(givenOffsets(-8, 0, 3), (std::vector<float>{-8, -8, -8}));
  EXPECT_EQ(givenOffsets(5, 100, 1), (std::vector<float>{5}));
}

}  // namespace
}  // namespace vimbel
