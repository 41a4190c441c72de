#pragma once
// The program's one uniform random generator, shaped like the C library's
// rand(): numbers 0..32767, seeded from the clock unless a test seeds it.
// Clone effects and the names given to renamed records and cache entries draw from it.

#include <cstdint>

namespace vimbel {

class RandomSource {
 public:
  static constexpr int maxValue = 32767;

  RandomSource();  // seeded from the clock
  explicit RandomSource(std::uint32_t seed);

  void seed(std::uint32_t value);
  void seedFromClock();
  int next();  // 0..maxValue

 private:
  std::uint64_t state_ = 1;
};

}  // namespace vimbel
