// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "korvane_eval_console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace korvane {
namespace {

// Runs a script through the console and returns what it printed.
std::string Script(const std::string& input) {
  KorvaneEvalConsole console;
  std::istringstream in(input);
  std::ostringstream out;
  console.Run(in, out, /*prompt=*/false);
  return out.str();
}

TEST(KorvaneEvalConsoleTest, CommandTable) {
  struct Case {
    std::string input;
    std::string output;
  } cases[] = {
      {"calc 1+2\n", "3 0\n"},
      {"calc 1/3\n", "0.333333333333333 0\n"},
      {"calc 1/0\n", "0 2\n"},
      {"calc 6*7\ncalc 1/0\n", "42 0\n42 2\n"},  // Result kept on failure
      {"calc 1E-05\n", "1E-05 0\n"},
      {"calc\n", "0 0\n"},
      {"calc \n", "0 0\n"},
      {"calc  5\n", "5 0\n"},  // one blank separates, the next is text
      {"tr [a]+1\n", "0+1\t0\n"},
      {"tr [a\n", "\t1\n"},
      {"tr\n", "\t0\n"},
      {"var a 0.00001\neval [a]*100000\n", "1 0\n"},
      {"var a -3\neval 2-[a]\n", "5 0\n"},
      {"eval [x\n", "0 0\n"},
      {"var a 1.5e+300\nget a\n", "1.5E+300\n"},
      {"var a 5\nvar a 6\nget a\nsetvar a 7\nget a\nsetvar b 1\n",
       "5\n1\n7\n-1\n"},
      {"array A\nseta A 3 12\ngeta A 3\neval [A( 3)]+1\nseta B 3 1\n",
       "1\n12\n13 0\n-1\n"},
      {"array2 M\nset2 M 2 7 27\nget2 M 2 7\nset2 Q 1 1 1\neval [M(2,7)]\n",
       "0\n27\n0\n27 0\n"},
      {"array A\ngeta A 0\nseta A 501 1\n", "error 9\nerror 9\n"},
      {"array2 M\nget2 M 51 1\n", "error 9\n"},
      {"var a 1\nreset\nget a\n", "0\n"},
      {"frobnicate 1\n", "? frobnicate\n"},
      {"frobnicate\n", "? frobnicate\n"},
      {"var a\n", "? usage: var NAME VALUE\n"},
      {"var a x\n", "? usage: var NAME VALUE\n"},
      {"geta A 40000\n", "? usage: geta NAME X\n"},
      {"seta A 1.5 2\n", "? usage: seta NAME X VALUE\n"},
      {"reset now\n", "? usage: reset\n"},
      {"\n", ""},
      {"calc 1+1", "2 0\n"},  // the last line needs no line feed
      // Carriage returns and tabs are text; only line feeds split lines.
      {"calc 2\r\n", "2 0\n"},  // the operand "2\r" reads 2
      {"tr a\r\n", "a\r\t0\n"},
      {"calc\r\n", "? calc\r\n"},
      {"tr a\tb\n", "a\tb\t0\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Script(c.input), c.output) << c.input;
  }
}

TEST(KorvaneEvalConsoleTest, FullTableAndPrompt) {
  std::string input;
  for (int i = 1; i <= 401; ++i) input += "var v" + std::to_string(i) + " 1\n";
  EXPECT_EQ(Script(input), "error 9\n");

  KorvaneEvalConsole console;
  std::istringstream in("calc 2*3\nhelp\n");
  std::ostringstream out;
  console.Run(in, out, /*prompt=*/true);
  std::string printed = out.str();
  EXPECT_EQ(printed.rfind("> 6 0\n> ", 0), 0u) << printed;
  EXPECT_NE(printed.find("seta NAME X VALUE"), std::string::npos);
  EXPECT_EQ(console.equator().Result(), 6);
}

}  // namespace
}  // namespace korvane
