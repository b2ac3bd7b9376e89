// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/data_fingerprint.h"

#include "host/data_reader.h"
#include "host/file_access.h"

namespace korvane {

uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  // Each byte is xored in before the multiply, the FNV-1a order, and the product wraps modulo 2^64
  // as unsigned arithmetic does.
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::optional<uint64_t> FileFingerprint(const std::filesystem::path& path) {
  // The same size limit as DataReader applies; a FileError from the read gives no fingerprint,
  // while any other exception passes to the caller.
  try {
    return Fnv1a64(ReadWholeFile(path, DataReader::kMaxFileSize));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace korvane
