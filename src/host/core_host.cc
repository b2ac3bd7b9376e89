// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core_host.h"

#include <filesystem>
#include <random>
#include <utility>

namespace korvane {

CoreHost::CoreHost(DataFolder data) : data_(std::move(data)) {}

CoreHost::~CoreHost() = default;

uint64_t CoreHost::LevelSeed() {
  // Thirty-two bits: a seed short enough to read out of a replay.
  std::random_device entropy;
  return entropy();
}

void CoreHost::set_data(DataFolder data) { data_ = std::move(data); }

std::string CoreHost::ResolvePath(const std::string& file) const {
  // The toolbox keeps its pictures as the data folder's full path, a
  // backslash and the name the component file gives: that name is the one
  // that must stay inside the folder.
  std::string name = file;
  const std::string root =
      std::filesystem::absolute(data_.root()).string() + "\\";
  if (name.compare(0, root.size(), root) == 0) name.erase(0, root.size());
  if (!DataFolder::Outside(name).empty()) return "";
  return data_.Resolve(name).string();
}

PlainHost::PlainHost(DataFolder data, uint64_t seed, Sounds sounds)
    : CoreHost(std::move(data)),
      seed_(seed),
      sounds_kept_(sounds == Sounds::kKept) {
  SeedRandom(seed);
}

}  // namespace korvane
