/*
 * Checks that RandomSource repeats its sequence for a given seed, stays within 0 to maxValue and
 * follows the C standard's sample generator.
 */
#include <gtest/gtest.h>

#include "platform/RandomSource.h"

namespace vimbel {
namespace {

TEST(RandomSource, SameSeedGivesSameSequenceInRange) {
  RandomSource a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int value = a.next();
    EXPECT_EQ(value, b.next());
    EXPECT_GE(value, 0);
    EXPECT_LE(value, RandomSource::maxValue);
  }
}

TEST(RandomSource, MatchesTheCStandardExampleGenerator) {
  // The C standard's sample rand() seeded with 1 starts 16838, 5758, 10113.
  RandomSource random(1);
  EXPECT_EQ(random.next(), 16838);
  EXPECT_EQ(random.next(), 5758);
  EXPECT_EQ(random.next(), 10113);
}

}  // namespace
}  // namespace vimbel
