// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fingerprint of a data file's bytes: 64-bit FNV-1a. A saved level keeps
// the fingerprint of every data file its level read, so that resuming it
// over data that has changed since is refused instead of going wrong.
#ifndef KORVANE_HOST_DATA_FINGERPRINT_H_
#define KORVANE_HOST_DATA_FINGERPRINT_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// A data file as the level named it, and the fingerprint of its bytes.
struct DataPrint {
  std::string file;
  uint64_t fingerprint = 0;
  bool operator==(const DataPrint&) const = default;
};

uint64_t Fnv1a64(std::string_view bytes);

// The fingerprint of the file at `path`; nothing when it cannot be read.
std::optional<uint64_t> FileFingerprint(const std::filesystem::path& path);

}  // namespace korvane

#endif  // KORVANE_HOST_DATA_FINGERPRINT_H_
