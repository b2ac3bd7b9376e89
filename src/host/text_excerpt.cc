// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/text_excerpt.h"

namespace korvane {

std::string Excerpt(std::string_view text, std::size_t shown) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Control bytes, DEL, every byte above 0x7e and the double quote become \x and two lowercase
    // hex digits, so a tab becomes \x09; a backslash passes as is.
    if (c < 0x20 || c >= 0x7f || c == '"') {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  // The ellipsis appears only when bytes were cut.
  if (text.size() > shown) out += "...";
  out += '"';
  return out;
}

}  // namespace korvane
