// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a message quotes text taken from a file: in double quotes, at most
// a short stretch of it, with every byte that is not printable ASCII, and
// the double quote, written as \xNN: a damaged file can neither flood a
// message nor put control characters on a player's terminal.
#ifndef KORVANE_HOST_TEXT_EXCERPT_H_
#define KORVANE_HOST_TEXT_EXCERPT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// `"text"`, or `"first 40 characters..."` for a longer text.
std::string Excerpt(std::string_view text, std::size_t shown = 40);

}  // namespace korvane

#endif  // KORVANE_HOST_TEXT_EXCERPT_H_
