// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/random_source.h"

#include <charconv>
#include <chrono>
#include <sstream>
#include <vector>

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

std::string RandomSource::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool RandomSource::SetState(std::string_view text) {
  // The standard library writes the engine as its state words, then the
  // position within them. Check that shape before handing the text over,
  // so that a damaged state never reaches the engine.
  constexpr std::size_t kWords = std::mt19937_64::state_size;
  std::size_t count = 0;
  uint64_t last = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p != end) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    auto [next, ec] = std::from_chars(p, end, last);
    if (ec != std::errc() || (next != end && *next != ' ')) return false;
    p = next;
    ++count;
  }
  if (count != kWords + 1 || last > kWords) return false;
  std::istringstream in{std::string(text)};
  std::mt19937_64 engine;
  in >> engine;
  if (in.fail()) return false;
  engine_ = engine;
  return true;
}

}  // namespace korvane
