// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the rules of the game need of their surroundings, without a window.
//
// The level session and the component engine reach time, sound, randomness
// and the data folder only through a CoreHost. The game's Host (Qt) is one;
// PlainHost serves the headless tools, benchmarks and tests: it never waits,
// records the sounds it is asked to play and draws random numbers from a
// fixed seed.
#ifndef KORVANE_HOST_CORE_HOST_H_
#define KORVANE_HOST_CORE_HOST_H_

#include <cstdint>
#include <string>
#include <vector>

#include "host/data_folder.h"
#include "host/random_source.h"

namespace korvane {

class CoreHost {
 public:
  explicit CoreHost(DataFolder data);
  virtual ~CoreHost();
  CoreHost(const CoreHost&) = delete;
  CoreHost& operator=(const CoreHost&) = delete;

  // Handles pending events, then returns. With `wait`, first blocks until an
  // event arrives.
  virtual void Yield(bool wait = false) = 0;

  // Plays a wave file (a data file name) without waiting for it to end. A
  // missing or unreadable file, or a machine without sound, is silent.
  virtual void PlaySound(const std::string& file) = 0;
  // Sets the playback level from the game's text ("100000"); the device's
  // range is 0 to 65535, anything above is full level.
  virtual void SetSoundLevel(const std::string& level) = 0;

  // Uniform in [0, 1).
  double Random() { return random_.Next(); }
  void SeedRandom(uint64_t seed) { random_.Seed(seed); }
  // Seeds from the time of day; a host with a fixed seed seeds with that
  // instead, so that a control's own seeding keeps runs repeatable.
  virtual void SeedRandomFromTime() { random_.SeedFromTime(); }
  // A seed for a level's random numbers, unforeseeable (from the system's
  // entropy); a host with a fixed seed gives that instead.
  virtual uint64_t LevelSeed();
  RandomSource& random() { return random_; }
  const RandomSource& random() const { return random_; }

  const DataFolder& data() const { return data_; }
  virtual void set_data(DataFolder data);
  // The path on disk of a data file name, or of the data folder's full
  // path, a backslash and such a name (as the toolbox keeps its pictures);
  // "" for a name outside the data folder, which names no file.
  std::string ResolvePath(const std::string& file) const;

 private:
  DataFolder data_;
  RandomSource random_;
};

// The host of the headless tools: no window, no waiting, a fixed seed.
class PlainHost : public CoreHost {
 public:
  // Whether the sounds asked for are kept (sounds_played): a tool that plays
  // thousands of runs has no use for them and drops them.
  enum class Sounds { kKept, kDropped };

  explicit PlainHost(DataFolder data, uint64_t seed = 1,
                     Sounds sounds = Sounds::kKept);

  void Yield(bool) override {}
  void PlaySound(const std::string& file) override {
    if (sounds_kept_) sounds_.push_back(file);
  }
  void SetSoundLevel(const std::string&) override {}
  void SeedRandomFromTime() override { SeedRandom(seed_); }
  uint64_t LevelSeed() override { return seed_; }

  const std::vector<std::string>& sounds_played() const { return sounds_; }

 private:
  uint64_t seed_;
  bool sounds_kept_;
  std::vector<std::string> sounds_;
};

}  // namespace korvane

#endif  // KORVANE_HOST_CORE_HOST_H_
