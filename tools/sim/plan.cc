// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "host/file_access.h"
#include "host/numbers.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

// Splits a line into words; a word in double quotes may hold blanks.
// Returns false for an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>* words,
                std::string* kept) {
  std::size_t i = 0;
  // Where a comment begins; the kept text ends there.
  std::size_t end_of_code = line.size();
  while (i < line.size()) {
    char c = line[i];
    // Space, tab and carriage return all count as blanks, so lines ending in CRLF read the same as
    // lines ending in a bare line feed.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // A '#' at the start of a word begins a comment. The word loop below also stops at '#', so
    // "3#x" gives the word "3" and then the comment.
    if (c == '#') {
      end_of_code = i;
      break;
    }
    std::string word;
    // A quoted word keeps its blanks and any '#' and drops its quotes, so "" gives an empty word.
    // A quote inside an unquoted word stays part of that word.
    if (c == '"') {
      std::size_t close = line.find('"', i + 1);
      // An unclosed quote returns before kept is set.
      if (close == std::string::npos) return false;
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' &&
             line[i] != '\r' && line[i] != '#') {
        word += line[i++];
      }
    }
    words->push_back(word);
  }
  // The kept text is the code part without outer blanks: `  4 build "Big Hall" 2 3  # note` gives
  // the words 4, build, Big Hall, 2, 3 and the text `4 build "Big Hall" 2 3`.
  std::string code = line.substr(0, end_of_code);
  std::size_t first = code.find_first_not_of(" \t\r");
  std::size_t last = code.find_last_not_of(" \t\r");
  *kept =
      first == std::string::npos ? "" : code.substr(first, last - first + 1);
  return true;
}

// A whole number that fits an int; nothing for anything else (1e300 and
// nan included).
std::optional<int> WholeNumber(const std::string& word) {
  std::optional<double> value = StrictNumber(word);
  // The range is tested before the cast, because converting a double outside int's range is
  // undefined; nan fails both comparisons. "2.5" passes the range but casts to 2, so it is
  // refused.
  if (!value || !(*value >= -2147483648.0 && *value <= 2147483647.0) ||
      *value != static_cast<int>(*value)) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

// Reads the next line of `in` into `line`, without its line end; false at
// the end of the stream. Stops at kMaxPlanLine + 1 characters, so that an
// endless line costs no more than that.
bool NextLine(std::streambuf& in, std::string& line, std::size_t& bytes) {
  line.clear();
  int c = in.sbumpc();
  // Only an exhausted stream gives false; a last line without a line feed is still returned.
  if (c == std::char_traits<char>::eof()) return false;
  while (c != std::char_traits<char>::eof() && c != '\n') {
    // bytes runs on across calls and counts line feeds too, so the caller sees the total read so
    // far.
    ++bytes;
    line.push_back(static_cast<char>(c));
    // Hands back a line one character too long, which the caller reports.
    if (line.size() > kMaxPlanLine) return true;
    c = in.sbumpc();
  }
  if (c == '\n') ++bytes;
  return true;
}

}  // namespace

std::vector<PlanAction> ParsePlan(const std::string& text,
                                  const std::string& file_name) {
  std::istringstream in(text);
  return ParsePlan(in, file_name);
}

std::vector<PlanAction> ReadPlanFile(const std::string& path) {
  // WhyNotAFile gives a reason, or an empty one when the path may be read as a file.
  if (std::string why = WhyNotAFile(path); !why.empty()) {
    throw PlanError("the plan " + path + " " + why);
  }
  // Binary mode passes carriage returns on to SplitWords, which reads them as blanks.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PlanError("the plan " + path + " cannot be read");
  std::vector<PlanAction> plan = ParsePlan(in, path);
  // bad() tells a read fault apart from the normal end of the stream.
  if (in.bad()) throw PlanError("the plan " + path + " cannot be read");
  return plan;
}

std::vector<PlanAction> ParsePlan(std::istream& stream,
                                  const std::string& file_name) {
  std::vector<PlanAction> plan;
  std::string line;
  // Counts every line, blank and comment lines included, so messages name the file's own line
  // number.
  int number = 0;
  std::size_t bytes = 0;
  std::streambuf* in = stream.rdbuf();
  while (in != nullptr && NextLine(*in, line, bytes)) {
    ++number;
    // fail always throws, so a line that fails goes no further.
    auto fail = [&](const std::string& what) {
      throw PlanError(file_name + ", line " + std::to_string(number) + ": " +
                      what);
    };
    if (line.size() > kMaxPlanLine) {
      fail("the line is longer than " + std::to_string(kMaxPlanLine) +
           " characters; no line of a plan comes near");
    }
    if (bytes > kMaxPlanBytes) {
      fail("the plan goes on beyond " + std::to_string(kMaxPlanBytes) +
           " bytes; no plan comes near");
    }
    std::vector<std::string> words;
    PlanAction action;
    // action.text gets the line's code without its comment or outer blanks; the simulator quotes
    // it when an action is refused.
    if (!SplitWords(line, &words, &action.text)) fail("a quote is not closed");
    // Lines with no words, blank or comment only, are skipped and count toward no limit.
    if (words.empty()) continue;
    // Checked before the push, so the action after kMaxPlanActions is refused.
    if (plan.size() >= kMaxPlanActions) {
      fail("the plan has more than " + std::to_string(kMaxPlanActions) +
           " actions; no level takes that many");
    }
    action.line = number;
    std::optional<int> week = WholeNumber(words[0]);
    if (!week || *week < 1) {
      fail("expected a week number from 1 on, found " + Excerpt(words[0]));
    }
    action.week = *week;
    // The word counts include the week and the verb: build needs 5 words, destroy 4, and pause and
    // resume exactly 2.
    const std::string verb = words.size() > 1 ? words[1] : "";
    std::size_t numbers_from = 0;
    if (verb == "build" && words.size() == 5) {
      action.kind = PlanAction::Kind::kBuild;
      action.name = words[2];
      numbers_from = 3;
    } else if (verb == "destroy" && words.size() == 4) {
      action.kind = PlanAction::Kind::kDestroy;
      numbers_from = 2;
    } else if (verb == "pause" && words.size() == 2) {
      action.kind = PlanAction::Kind::kPause;
    } else if (verb == "resume" && words.size() == 2) {
      action.kind = PlanAction::Kind::kResume;
    } else {
      fail(
          "expected WEEK build NAME ROW COL, WEEK destroy ROW COL, WEEK pause "
          "or WEEK resume");
    }
    // numbers_from is the index of the row word, with the column right after it; 0 means the verb
    // takes no numbers.
    if (numbers_from > 0) {
      std::optional<int> row = WholeNumber(words[numbers_from]);
      std::optional<int> column = WholeNumber(words[numbers_from + 1]);
      if (!row || !column) fail("expected a row and a column");
      action.row = *row;
      action.column = *column;
    }
    plan.push_back(action);
  }
  return plan;
}

}  // namespace korvane
