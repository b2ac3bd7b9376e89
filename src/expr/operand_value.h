// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number value of an operand text, as the general number reader gives
// it, with a short path for the plain decimals that make up nearly every
// formula ("12", "0.5", "-3", "0.333333333333333").
#ifndef KORVANE_EXPR_OPERAND_VALUE_H_
#define KORVANE_EXPR_OPERAND_VALUE_H_

#include <string_view>

namespace korvane {

// NumberValue(text) bit for bit: 0 without digits, an infinity for a number
// too large for a double.
double OperandValue(std::string_view text);

}  // namespace korvane

#endif  // KORVANE_EXPR_OPERAND_VALUE_H_
