// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "korvane_eval_console.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "host/control_error.h"
#include "host/numbers.h"
#include "host/property_bag.h"

namespace korvane {

namespace {

// The blank-separated words of an argument list.
std::vector<std::string> Words(std::string_view text) {
  // Splits only at spaces, so tabs and other characters stay inside a word. Runs of spaces, and
  // spaces at either end, give no empty words: "  a  b " gives {"a", "b"}.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

// A decimal number as C++ reads one; the whole word must be the number.
std::optional<double> Value(const std::string& word) {
  std::string_view text = word;
  // std::from_chars takes no leading plus sign, so one is dropped here. "+2.5" reads as 2.5, while
  // "+" alone becomes empty and is refused below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(),
                                   value, std::chars_format::general);
  // Refuses an empty word, a value out of double's range such as "1e400", and trailing characters
  // such as "2.5x", where from_chars stops before the end.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// An index word, read like Value but as a whole int16_t. "40000" is out of range and "1.5" stops
// at the point, so both give nothing and the command prints its usage.
std::optional<int16_t> Index(const std::string& word) {
  std::string_view text = word;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int16_t value = 0;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::string Number(double value) { return DecimalText(value); }

struct Form {
  const char* name;
  const char* usage;  // the arguments, for "? usage:"
};

// Execute does not read this table; only Usage looks up the forms by name.
const Form kForms[] = {
    {"calc", "calc TEXT"},
    {"tr", "tr TEXT"},
    {"eval", "eval TEXT"},
    {"var", "var NAME VALUE"},
    {"array", "array NAME"},
    {"array2", "array2 NAME"},
    {"reset", "reset"},
    {"setvar", "setvar NAME VALUE"},
    {"seta", "seta NAME X VALUE"},
    {"set2", "set2 NAME Y X VALUE"},
    {"get", "get NAME"},
    {"geta", "geta NAME X"},
    {"get2", "get2 NAME Y X"},
    {"help", "help"},
};

// A known command with arguments it cannot use gets its form, so "seta" gives "? usage: seta NAME
// X VALUE". Any other word is echoed back after "? ".
std::string Usage(std::string_view command) {
  for (const Form& f : kForms) {
    if (command == f.name) return std::string("? usage: ") + f.usage;
  }
  return "? " + std::string(command);
}

}  // namespace

std::string KorvaneEvalConsole::Help() {
  return "calc TEXT            evaluate TEXT: prints the result and the "
         "solve code\n"
         "tr TEXT              translate TEXT: prints the text, a tab and "
         "the error\n"
         "eval TEXT            translate, then evaluate the translation\n"
         "var NAME VALUE       add a scalar holding VALUE\n"
         "array NAME           add an array of 500 elements\n"
         "array2 NAME          add a map of 50 by 50 elements\n"
         "reset                forget every name\n"
         "setvar NAME VALUE    set a scalar (prints 1, or -1 if not found)\n"
         "seta NAME X VALUE    set element X (prints 1, or -1 if not found)\n"
         "set2 NAME Y X VALUE  set element (Y, X) (prints 0)\n"
         "get NAME             print a scalar\n"
         "geta NAME X          print element X\n"
         "get2 NAME Y X        print element (Y, X)\n"
         "help                 this list";
}

std::string KorvaneEvalConsole::Calc(std::string_view text) {
  // Each call replaces the equation in the one Equator kept for the whole run.
  equator_.SetEquation(std::string(text));
  equator_.Calculate();
  return Number(equator_.Result()) + " " +
         std::to_string(equator_.SolveError());
}

std::string KorvaneEvalConsole::Tr(std::string_view text) {
  table_.SetEquationIn(std::string(text));
  // The translation stays in the table after this call, and eval reads it back from there.
  table_.Translate();
  return table_.EquationOut() + "\t" + PropertyAsText(table_.TranslateErr());
}

std::optional<std::string> KorvaneEvalConsole::Execute(std::string_view line) {
  // Only a space ends the command word, so a tab stays inside it: "calc\t1" is read as the unknown
  // command "calc\t1".
  std::size_t blank = line.find(' ');
  std::string_view command = line.substr(0, blank);
  // The text commands take the rest of the line after one blank, verbatim.
  std::string_view text = blank == std::string_view::npos
                              ? std::string_view()
                              : line.substr(blank + 1);
  // The text commands are tested before the empty-line check, so "calc" alone evaluates the empty
  // text.
  if (command == "calc") return Calc(text);
  if (command == "tr") return Tr(text);
  if (command == "eval") {
    // Tr's printed line is dropped; only the translation it leaves in the table goes on to Calc.
    Tr(text);
    return Calc(table_.EquationOut());
  }
  if (command == "help") return Help();
  // An empty line prints nothing at all.
  if (line.empty()) return std::nullopt;

  // Each branch below also checks the word count. A wrong count, or a number that does not read,
  // falls out of the chain to the usage line at the end.
  std::vector<std::string> args = Words(text);
  try {
    if (command == "var" && args.size() == 2) {
      if (auto v = Value(args[1])) {
        table_.AddVarV(args[0], *v);
        return std::nullopt;
      }
    } else if (command == "array" && args.size() == 1) {
      table_.AddArray(args[0]);
      return std::nullopt;
    } else if (command == "array2" && args.size() == 1) {
      table_.Add2Array(args[0]);
      return std::nullopt;
    } else if (command == "reset" && args.empty()) {
      table_.ResetVar();
      return std::nullopt;
    } else if (command == "setvar" && args.size() == 2) {
      if (auto v = Value(args[1])) {
        // SetVar's own return value is printed, as the help text lists it.
        return std::to_string(table_.SetVar(args[0], *v));
      }
    } else if (command == "seta" && args.size() == 3) {
      auto x = Index(args[1]);
      auto v = Value(args[2]);
      if (x && v) return std::to_string(table_.SetArray(args[0], *x, *v));
    } else if (command == "set2" && args.size() == 4) {
      auto y = Index(args[1]);
      auto x = Index(args[2]);
      auto v = Value(args[3]);
      if (y && x && v) {
        return std::to_string(table_.Set2Array(args[0], *y, *x, *v));
      }
    } else if (command == "get" && args.size() == 1) {
      return Number(table_.GetVar(args[0]));
    } else if (command == "geta" && args.size() == 2) {
      if (auto x = Index(args[1])) return Number(table_.GetArray(args[0], *x));
    } else if (command == "get2" && args.size() == 3) {
      auto y = Index(args[1]);
      auto x = Index(args[2]);
      if (y && x) return Number(table_.Get2Array(args[0], *y, *x));
    }
  } catch (const ControlError& error) {
    // A ControlError raised by the table becomes "error N" with its number, and the console goes
    // on with the next line.
    return "error " + std::to_string(error.number());
  }
  return Usage(command);
}

void KorvaneEvalConsole::Run(std::istream& in, std::ostream& out, bool prompt) {
  std::string line;
  for (;;) {
    // The prompt is flushed so that it shows before getline waits for input.
    if (prompt) out << "> " << std::flush;
    if (!std::getline(in, line)) break;
    if (std::optional<std::string> printed = Execute(line)) {
      out << *printed << '\n';
      if (prompt) out << std::flush;
    }
  }
  // Once input ends, a line feed moves the output past the last prompt.
  if (prompt) out << '\n';
}

}  // namespace korvane
