// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The formula console of korvane-eval: one Equator and one VarTable shared
// by a whole run, driven by one command a line.
//
//   calc TEXT          Equation = TEXT, Calculate      -> "RESULT CODE"
//   tr TEXT            EquationIn = TEXT, Translate    -> "OUT<TAB>ERR"
//   eval TEXT          tr, then calc of the translation -> "RESULT CODE"
//   var NAME VALUE     AddVarV                          (prints nothing)
//   array NAME         AddArray                         (prints nothing)
//   array2 NAME        Add2Array                        (prints nothing)
//   reset              ResetVar                         (prints nothing)
//   setvar NAME VALUE  SetVar                           -> its return value
//   seta NAME X VALUE  SetArray                         -> its return value
//   set2 NAME Y X VALUE Set2Array                       -> its return value
//   get NAME / geta NAME X / get2 NAME Y X              -> the value
//
// TEXT is the rest of the line after one blank, verbatim (tabs and carriage
// returns included); "calc" alone is the empty text. Values print as the
// engine's decimal text (0.5, 1E-05). A numbered error of a method prints
// "error N"; an unknown command "? COMMAND"; a known command with unusable
// arguments "? usage: ..." with its form.
#ifndef KORVANE_TOOLS_KORVANE_EVAL_CONSOLE_H_
#define KORVANE_TOOLS_KORVANE_EVAL_CONSOLE_H_

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "expr/equator.h"
#include "expr/var_table.h"

namespace korvane {

class KorvaneEvalConsole {
 public:
  KorvaneEvalConsole() = default;

  // Runs one command line (without its line feed). Returns what it prints,
  // without a line feed (several lines for help), or nothing.
  std::optional<std::string> Execute(std::string_view line);

  // Runs every line of `in`, split at line feeds only. With `prompt`, shows
  // "> " before each line (for a terminal).
  void Run(std::istream& in, std::ostream& out, bool prompt);

  static std::string Help();

  Equator& equator() { return equator_; }
  VarTable& table() { return table_; }

 private:
  std::string Calc(std::string_view text);
  std::string Tr(std::string_view text);

  Equator equator_;
  VarTable table_;
};

}  // namespace korvane

#endif  // KORVANE_TOOLS_KORVANE_EVAL_CONSOLE_H_
