// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Uniform random numbers in [0, 1) for the game: seeded from the time of day
// unless a seed is given, so tests and the level simulator replay exactly.
#ifndef KORVANE_HOST_RANDOM_SOURCE_H_
#define KORVANE_HOST_RANDOM_SOURCE_H_

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace korvane {

class RandomSource {
 public:
  RandomSource();  // seeded from the time of day
  explicit RandomSource(uint64_t seed);

  void Seed(uint64_t seed);
  void SeedFromTime();

  // The next number, uniform in [0, 1); never 1.
  double Next();

  // The generator's whole state as text (numbers separated by blanks), and
  // back: SetState takes only a text that State() could have written and
  // leaves the generator as it was otherwise.
  std::string State() const;
  bool SetState(std::string_view text);

 private:
  std::mt19937_64 engine_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_RANDOM_SOURCE_H_
