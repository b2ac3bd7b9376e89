// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The classes and precedences of the characters of an expression.
//
// A class above 0 marks an operator or a bracket, 0 an operand character and
// -1 the blank. Every other character, tabs and "#" included, belongs to an
// operand. The empty-stack marker "#" has precedence 0, so the operator loop
// of the conversion stops on it as it stops on an opening bracket
// (precedence 4).
#ifndef KORVANE_EXPR_TOKEN_CLASS_H_
#define KORVANE_EXPR_TOKEN_CLASS_H_

namespace korvane {

constexpr int TokenClass(char c) {
  switch (c) {
    case '+':
      return 1;
    case '-':
      return 2;
    case '*':
      return 3;
    case '/':
      return 4;
    case '^':
      return 5;
    case '(':
      return 6;
    case ')':
      return 7;
    case '%':
      return 8;
    case ' ':
      return -1;
    default:
      return 0;
  }
}

constexpr int Precedence(char c) {
  switch (c) {
    case '+':
    case '-':
      return 1;
    case '*':
    case '/':
    case '%':
      return 2;
    case '^':
      return 3;
    case '(':
    case ')':
      return 4;
    default:
      return 0;
  }
}

constexpr bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

}  // namespace korvane

#endif  // KORVANE_EXPR_TOKEN_CLASS_H_
