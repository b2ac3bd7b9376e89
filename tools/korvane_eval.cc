// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-eval: a formula console for level writers. Reads commands from
// standard input, one a line; "help" lists them.
#include <unistd.h>

#include <iostream>

#include "korvane_eval_console.h"

int main() {
  std::ios::sync_with_stdio(false);
  korvane::KorvaneEvalConsole console;
  console.Run(std::cin, std::cout, isatty(STDIN_FILENO) != 0);
  return 0;
}
