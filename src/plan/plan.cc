// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan/plan.h"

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
  // Outside quotes a '#' starts a comment, even in the middle of a word; inside quotes it is kept,
  // and a quoted word may be empty. `kept` is the line up to the comment, trimmed, quotes intact,
  // and ParsePlan stores it as the action's text: for `3 build "Big Hall" 2 4 # note` the words
  // are 3, build, Big Hall, 2, 4 and `kept` is `3 build "Big Hall" 2 4`.
  std::size_t i = 0;
  std::size_t end_of_code = line.size();
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') {
      end_of_code = i;
      break;
    }
    std::string word;
    if (c == '"') {
      std::size_t close = line.find('"', i + 1);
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
  // The range test is negated so that NaN fails it, and it runs before the cast, which would be
  // undefined for a value outside int; 2.5 fails because it differs from its truncation.
  std::optional<double> value = StrictNumber(word);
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
  // `bytes` keeps growing across calls with every character taken, the newline included, so the
  // caller can cap the whole stream; an overlong line comes back with kMaxPlanLine + 1 characters
  // and the rest of it unread. A final newline yields no empty last line, and a '\r' stays in the
  // line.
  line.clear();
  int c = in.sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  while (c != std::char_traits<char>::eof() && c != '\n') {
    ++bytes;
    line.push_back(static_cast<char>(c));
    if (line.size() > kMaxPlanLine) return true;
    c = in.sbumpc();
  }
  if (c == '\n') ++bytes;
  return true;
}

// A replay's moment or seed: a whole number from 0 to kMaxReplayMoment.
std::optional<uint64_t> WholeMoment(const std::string& word) {
  // The same checks as WholeNumber, against 0 and kMaxReplayMoment, with the cast only after the
  // range test.
  std::optional<double> value = StrictNumber(word);
  if (!value ||
      !(*value >= 0 && *value <= static_cast<double>(kMaxReplayMoment)) ||
      *value != static_cast<double>(static_cast<uint64_t>(*value))) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(*value);
}

}  // namespace

Plan ParsePlan(const std::string& text, const std::string& file_name) {
  std::istringstream in(text);
  return ParsePlan(in, file_name);
}

Plan ReadPlanFile(const std::string& path) {
  // The path is checked before it is opened; binary mode keeps any '\r', which SplitWords treats
  // as a blank. After parsing, bad() marks a read error, while the end-of-file flags are the
  // normal finish.
  if (std::string why = WhyNotAFile(path); !why.empty()) {
    throw PlanError("the plan " + path + " " + why);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PlanError("the plan " + path + " cannot be read");
  Plan plan = ParsePlan(in, path);
  if (in.bad()) throw PlanError("the plan " + path + " cannot be read");
  return plan;
}

Plan ParsePlan(std::istream& stream, const std::string& file_name) {
  Plan plan;
  std::vector<PlanAction>& actions = plan.actions;
  std::string line;
  // `number` counts every line, blank and comment lines too, so messages and each action's `line`
  // point at the file's own lines.
  int number = 0;
  std::size_t bytes = 0;
  bool said_paused = false;
  std::streambuf* in = stream.rdbuf();
  while (in != nullptr && NextLine(*in, line, bytes)) {
    ++number;
    auto fail = [&](const std::string& what) {
      throw PlanError(file_name + ", line " + std::to_string(number) + ": " +
                      what);
    };
    // Both caps are checked after each line is read, so a plan is rejected at the line where it
    // crosses them.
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
    if (!SplitWords(line, &words, &action.text)) fail("a quote is not closed");
    if (words.empty()) continue;

    // How a replay's level began: before its first action, each once.
    const std::string& first = words[0];
    // The header words may come in any order, but only before the first action and once each; a
    // level of 0 stands for no level said yet, which the accepted range 1 to 32767 never gives.
    if (first == "level" || first == "seed" || first == "sound" ||
        first == "paused") {
      if (!actions.empty()) {
        fail("'" + first +
             "' says how the level began: it comes before "
             "the first action");
      }
      const bool again = first == "level"   ? plan.level != 0
                         : first == "seed"  ? plan.seed.has_value()
                         : first == "sound" ? plan.sound.has_value()
                                            : said_paused;
      if (again) fail("'" + first + "' is said twice");
      if (first == "paused") {
        if (words.size() != 1) fail("expected 'paused' alone");
        plan.paused = said_paused = true;
      } else if (first == "sound") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
          fail("expected 'sound on' or 'sound off'");
        }
        plan.sound = words[1] == "on";
      } else {
        // Anything but exactly one number after the word yields no value and the message below.
        const std::optional<uint64_t> value =
            words.size() == 2 ? WholeMoment(words[1]) : std::nullopt;
        if (first == "level") {
          if (!value || *value < 1 || *value > 32767) {
            fail("expected 'level' and a level from 1 to 32767");
          }
          plan.level = static_cast<int>(value.value_or(0));
        } else {
          if (!value) {
            fail("expected 'seed' and a whole number from 0 to " +
                 std::to_string(kMaxReplayMoment));
          }
          plan.seed = value;
        }
      }
      continue;
    }

    // Checked before the line is parsed, so a plan holds at most kMaxPlanActions actions.
    if (actions.size() >= kMaxPlanActions) {
      fail("the plan has more than " + std::to_string(kMaxPlanActions) +
           " actions; no level takes that many");
    }
    action.line = number;
    std::optional<int> week = WholeNumber(words[0]);
    if (!week || *week < 1) {
      fail("expected a week number from 1 on, found " + Excerpt(words[0]));
    }
    action.week = *week;
    // A replay's moment ends the line.
    if (words.size() >= 4 && words[words.size() - 2] == "at") {
      action.at = WholeMoment(words.back());
      if (!action.at) {
        fail("expected 'at' and a moment from 0 to " +
             std::to_string(kMaxReplayMoment));
      }
      words.resize(words.size() - 2);
    }
    const std::string verb = words.size() > 1 ? words[1] : "";
    std::size_t numbers_from = 0;
    // Each verb takes an exact count of words: build five (WEEK build NAME ROW COL), destroy four,
    // pause and resume two, sound and tick three; tick is taken only with an 'at'.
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
    } else if (verb == "sound" && words.size() == 3 &&
               (words[2] == "on" || words[2] == "off")) {
      action.kind = words[2] == "on" ? PlanAction::Kind::kSoundOn
                                     : PlanAction::Kind::kSoundOff;
    } else if (verb == "tick" && words.size() == 3 && action.at) {
      std::optional<int> tick = WholeNumber(words[2]);
      if (!tick || *tick < 1) fail("expected 'tick' and a tick from 1 on");
      action.kind = PlanAction::Kind::kTick;
      action.tick = *tick;
    } else {
      fail(
          "expected WEEK build NAME ROW COL, WEEK destroy ROW COL, WEEK pause, "
          "WEEK resume or WEEK sound on|off (in a replay each followed by "
          "'at' and its moment, and WEEK tick T at MOMENT)");
    }
    // The row and column are the two words after the name for build, or after the verb for
    // destroy.
    if (numbers_from > 0) {
      std::optional<int> row = WholeNumber(words[numbers_from]);
      std::optional<int> column = WholeNumber(words[numbers_from + 1]);
      if (!row || !column) fail("expected a row and a column");
      action.row = *row;
      action.column = *column;
    }
    // A replay says when of every action, in the order they were taken.
    if (!actions.empty() &&
        actions.front().at.has_value() != action.at.has_value()) {
      fail(action.at ? "this line says when ('at') but the plan's first action "
                       "does not: a replay says when of every action"
                     : "a replay says when of every action: expected 'at' and "
                       "the moment it was taken");
    }
    // Moments may repeat but not go back: 1200 then 1200 is accepted, 1200 then 1100 fails.
    if (action.at && !actions.empty() && *action.at < *actions.back().at) {
      fail(
          "the moment goes back: a replay lists its actions in the order "
          "they were taken");
    }
    actions.push_back(action);
  }
  return plan;
}

}  // namespace korvane
