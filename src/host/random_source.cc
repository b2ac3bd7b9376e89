#include "host/random_source.h"

#include <chrono>

namespace korvane {

RandomSource::RandomSource() { SeedFromTime(); }

RandomSource::RandomSource(uint64_t seed) { Seed(seed); }

void RandomSource::Seed(uint64_t seed) { engine_.seed(seed); }

void RandomSource::SeedFromTime() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  Seed(static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double RandomSource::Next() {
  // 53 random bits scaled into [0, 1): exact, and never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace korvane
