// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core_host.h"

#include <utility>

namespace korvane {

CoreHost::CoreHost(DataFolder data) : data_(std::move(data)) {}

CoreHost::~CoreHost() = default;

void CoreHost::set_data(DataFolder data) { data_ = std::move(data); }

std::string CoreHost::ResolvePath(const std::string& file) const {
  return data_.Resolve(file).string();
}

PlainHost::PlainHost(DataFolder data, uint64_t seed)
    : CoreHost(std::move(data)), seed_(seed) {
  SeedRandom(seed);
}

}  // namespace korvane
