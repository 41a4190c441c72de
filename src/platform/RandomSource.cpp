#include "platform/RandomSource.h"

#include <chrono>

namespace vimbel {

RandomSource::RandomSource() { seedFromClock(); }

RandomSource::RandomSource(std::uint32_t seed) { this->seed(seed); }

void RandomSource::seed(std::uint32_t value) { state_ = value; }

void RandomSource::seedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

int RandomSource::next() {
  // The classic linear congruential generator of the C standard's example rand().
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<int>((state_ / 65536u) % 32768u);
}

}  // namespace vimbel
