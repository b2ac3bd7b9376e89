// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/media_file.h"

#include <cstdint>
#include <optional>
#include <string>

#include "host/data_folder.h"
#include "host/data_reader.h"
#include "host/file_access.h"

namespace korvane {

namespace {

using namespace std::string_view_literals;

// The whole file, when it is a regular file inside the folder.
std::optional<std::string> ReadMedia(const DataFolder& folder,
                                     std::string_view name) {
  // An empty name, an absent file and a FileError while reading all give nullopt, which both
  // checks report as kMissing.
  if (name.empty() || !folder.Exists(name)) return std::nullopt;
  try {
    return ReadWholeFile(folder.Resolve(name), DataReader::kMaxFileSize);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         text.substr(text.size() - suffix.size()) == suffix;
}

// Little-endian numbers of the BMP and icon headers; 0 past the end.
uint32_t U32(std::string_view b, std::size_t at) {
  if (at + 4 > b.size()) return 0;
  uint32_t v = 0;
  // Bytes are taken from the last to the first: 36 00 01 00 gives 0x00010036, that is 65590.
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}
uint32_t U16(std::string_view b, std::size_t at) {
  if (at + 2 > b.size()) return 0;
  return static_cast<unsigned char>(b[at]) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

bool WholeBmp(std::string_view b) {
  // BMP file header: the file size is at 2 and the pixel data offset at 10; the info header starts
  // at 14 with its own size.
  const uint64_t declared = U32(b, 2);
  const uint64_t pixels_at = U32(b, 10);
  // A file shorter than it declares, or whose pixels would start at or past its end, is not whole.
  if (b.size() < 26 || declared > b.size() || pixels_at >= b.size()) {
    return false;
  }
  // Uncompressed rows of a BITMAPINFOHEADER or later: each row padded to
  // four bytes.
  if (U32(b, 14) >= 40 && U32(b, 30) == 0) {
    // Width is at 18, height at 22, bits per pixel at 28, and compression at 30 (0 for none).
    const uint64_t width = U32(b, 18);
    const int32_t height = static_cast<int32_t>(U32(b, 22));
    // A negative height marks rows stored top to bottom; the count is its size, negated in 64
    // bits.
    const uint64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
    const uint64_t bits = U16(b, 28);
    // Rows are padded to 32 bits: 10 pixels of 24 bits take 240 bits, so (240 + 31) / 32 * 4 = 32
    // bytes.
    const uint64_t row = (width * bits + 31) / 32 * 4;
    if (width > 1u << 20 || rows > 1u << 20) return false;
    return pixels_at + row * rows <= b.size();
  }
  return true;
}

bool WholeIcon(std::string_view b) {
  // Icon directory: the image count is at 4, then 16 bytes per image from 6, each with its byte
  // size at 8 and its offset at 12.
  const uint32_t count = U16(b, 4);
  if (count == 0 || 6 + 16ull * count > b.size()) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t size = U32(b, 6 + 16 * i + 8);
    const uint64_t at = U32(b, 6 + 16 * i + 12);
    if (size == 0 || at + size > b.size()) return false;
  }
  return true;
}

}  // namespace

bool WholePicture(std::string_view b) {
  if (StartsWith(b, "BM")) return WholeBmp(b);
  if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) {
    return EndsWith(b, "\x3b");
  }
  if (StartsWith(b, "\x89PNG\r\n\x1a\n")) {
    // The sv suffix keeps the embedded zero bytes; as a plain char literal the text would stop at
    // the first one.
    return EndsWith(b, "\0\0\0\0IEND\xae\x42\x60\x82"sv);
  }
  if (StartsWith(b, "\xff\xd8\xff")) return EndsWith(b, "\xff\xd9");
  if (StartsWith(b, "\0\0\1\0"sv)) return WholeIcon(b);
  return false;
}

MediaState CheckPicture(const DataFolder& folder, std::string_view name) {
  const std::optional<std::string> bytes = ReadMedia(folder, name);
  if (!bytes) return MediaState::kMissing;
  // This list must name the same starts that WholePicture tests: a start known here but not there
  // makes WholePicture false and reports kCutShort.
  for (std::string_view magic :
       {"BM"sv, "GIF87a"sv, "GIF89a"sv, "\x89PNG\r\n\x1a\n"sv, "\xff\xd8\xff"sv,
        "\0\0\1\0"sv}) {
    if (StartsWith(*bytes, magic)) {
      return WholePicture(*bytes) ? MediaState::kFine : MediaState::kCutShort;
    }
  }
  return MediaState::kWrongKind;
}

MediaState CheckSound(const DataFolder& folder, std::string_view name) {
  const std::optional<std::string> bytes = ReadMedia(folder, name);
  if (!bytes) return MediaState::kMissing;
  // RIFF is at 0 and WAVE at 8; the chunk size between them is not read, and a sound is never
  // kCutShort.
  const std::string_view head = std::string_view(*bytes).substr(0, 12);
  if (head.size() == 12 && StartsWith(head, "RIFF") &&
      head.substr(8, 4) == "WAVE") {
    return MediaState::kFine;
  }
  return MediaState::kWrongKind;
}

}  // namespace korvane
