// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/save_text.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "board/board_side.h"
#include "components/comp_record.h"
#include "game/level_file.h"
#include "host/data_folder.h"
#include "host/text_excerpt.h"

namespace korvane {

namespace {

// The first line is this word, a blank and the format version, as in "korvane-save 2".
constexpr char kMagic[] = "korvane-save";

struct RunStateName {
  RunState state;
  const char* name;
};
// Used in both directions: writing looks up the name of the state, and reading looks up the state
// of the name.
constexpr RunStateName kRunStates[] = {
    {RunState::kReady, "Ready"}, {RunState::kGo, "Go"},
    {RunState::kStop, "Stop"},   {RunState::kNew, "New"},
    {RunState::kQuit, "Quit"},   {RunState::kEnd, "End"},
};

struct OutcomeName {
  LevelOutcome outcome;
  const char* name;
};
// Looked up both ways, like kRunStates; the reader accepts only "none".
constexpr OutcomeName kOutcomes[] = {
    {LevelOutcome::kNone, "none"},
    {LevelOutcome::kWon, "won"},
    {LevelOutcome::kRaided, "raided"},
    {LevelOutcome::kOutOfTime, "out-of-time"},
};

// ---- Writing ----

void AppendDouble(std::string& out, double value) {
  // std::to_chars with no format writes the shortest text that from_chars reads back as the same
  // double; if it fails, end is replaced by buffer and nothing is appended.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

template <typename Int>
void AppendInt(std::string& out, Int value) {
  // 32 characters hold any 64-bit integer with its sign.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

// Builds the text one "key value" line at a time; out() gives the same string, so callers can
// append lines of other shapes between keyed ones.
class Writer {
 public:
  template <typename Int>
  void Line(const char* key, Int value) {
    out_ += key;
    out_ += ' ';
    AppendInt(out_, value);
    out_ += '\n';
  }
  void LineD(const char* key, double value) {
    out_ += key;
    out_ += ' ';
    AppendDouble(out_, value);
    out_ += '\n';
  }
  void LineS(const char* key, const std::string& text) {
    out_ += key;
    out_ += ' ';
    out_ += text;
    out_ += '\n';
  }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// ---- Reading ----

class Reader {
 public:
  // Keeps a view of the text and a reference to the file name, so both must outlive the Reader;
  // pos_ is the offset of the next line and line_ the count of lines read so far.
  Reader(std::string_view text, const std::string& file)
      : text_(text), file_(file) {}

  [[noreturn]] void Fail(const std::string& what) const {
    // line_ was raised when the line was taken, so the number is the 1-based line being checked.
    throw SaveError(file_ + ", line " + std::to_string(line_) + ": " + what);
  }

  // The next line, without its line end; a file that ends first is cut
  // short.
  std::string_view Next() {
    if (pos_ >= text_.size()) {
      throw SaveError(file_ + ": the save ends early, at line " +
                      std::to_string(line_) + ", before its \"end\"");
    }
    ++line_;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    // A line is measured before it is cut out, so an overlong line fails even when it is the last
    // one and has no line end.
    if (end - pos_ > kMaxSaveLine) {
      Fail("the line is longer than " + std::to_string(kMaxSaveLine) +
           " characters; no line of a save comes near");
    }
    std::string_view line = text_.substr(pos_, end - pos_);
    // After a last line with no newline, pos_ passes the text's size by one; AtEnd and the next
    // Next both test >=, so this is the same as the end.
    pos_ = end + 1;
    // One carriage return is dropped, so a save with CR LF line ends reads like one with LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A second carriage return would be lost in the next write: a name
    // read with it could not be saved back as it was read.
    if (!line.empty() && line.back() == '\r') {
      Fail("the line ends in a stray carriage return");
    }
    return line;
  }

  // The line, which must start with `key` and a blank; returns the rest.
  std::string_view Keyed(const char* key) {
    std::string_view line = Next();
    const std::string_view k(key);
    // The key must be followed by a blank, but the rest may be empty; an empty number then fails
    // in IntIn.
    if (line.size() <= k.size() || line.substr(0, k.size()) != k ||
        line[k.size()] != ' ') {
      Fail(std::string("expected \"") + key + "\" and its value");
    }
    return line.substr(k.size() + 1);
  }

  void Bare(const char* key) {
    if (Next() != key) Fail(std::string("expected \"") + key + "\"");
  }

  template <typename Int>
  Int IntIn(std::string_view field, long long low, long long high,
            const char* what) const {
    // Parsed as long long and range-checked before the cast, so for a range that fits Int the cast
    // keeps the value. from_chars takes a leading '-' but no '+' and no blanks: "12x" fails as not
    // whole, and "40000" for 0 to 32767 fails as out of range.
    long long value = 0;
    auto [end, ec] =
        std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size() ||
        field.empty()) {
      Fail(std::string(what) + " is not a whole number: " + Excerpt(field));
    }
    if (value < low || value > high) {
      Fail(std::string(what) + " " + std::to_string(value) +
           " is out of range (" + std::to_string(low) + " to " +
           std::to_string(high) + ")");
    }
    return static_cast<Int>(value);
  }

  double Double(std::string_view field, const char* what) const {
    double value = 0;
    // Accepts the text that AppendDouble writes, including its exponent form; anything left over
    // after the number fails.
    auto [end, ec] =
        std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || ec != std::errc() ||
        end != field.data() + field.size()) {
      Fail(std::string(what) + " is not a number: " + Excerpt(field));
    }
    return value;
  }

  template <typename Int>
  Int KeyedInt(const char* key, long long low, long long high) {
    return IntIn<Int>(Keyed(key), low, high, key);
  }
  double KeyedDouble(const char* key) { return Double(Keyed(key), key); }
  // Only 0 or 1 is accepted; any other number fails the range check.
  bool KeyedFlag(const char* key) { return KeyedInt<int>(key, 0, 1) == 1; }

  // The fields of a line split at single blanks; exactly `count` of them.
  std::vector<std::string_view> Fields(std::string_view line, std::size_t count,
                                       const char* what) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Splits at every blank, so two blanks in a row give an empty field, which the number parsers
    // then reject; "1 2 3" gives three fields.
    while (true) {
      std::size_t blank = line.find(' ', start);
      fields.push_back(line.substr(start, blank - start));
      if (blank == std::string_view::npos) break;
      start = blank + 1;
    }
    // The loop always yields at least one field, so an empty line is reset to zero fields here; an
    // array of length 0 reads its empty values line this way.
    if (line.empty()) fields.clear();
    if (fields.size() != count) {
      Fail(std::string(what) + " has " + std::to_string(fields.size()) +
           " values, not " + std::to_string(count));
    }
    return fields;
  }

  // Splits "FIELD REST": the rest (a name) may hold blanks.
  std::pair<std::string_view, std::string> Headed(std::string_view line,
                                                  const char* what) {
    // Only the first blank counts, so a name keeps its own blanks; "3.5 my var" gives "3.5" and
    // "my var", and a trailing blank gives an empty name.
    std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
      Fail(std::string(what) + " has no name");
    }
    return {line.substr(0, blank), std::string(line.substr(blank + 1))};
  }

  std::vector<double> Doubles(std::string_view line, std::size_t count,
                              const char* what) {
    std::vector<double> values;
    values.reserve(count);
    for (std::string_view f : Fields(line, count, what)) {
      values.push_back(Double(f, what));
    }
    return values;
  }

  // True once the last line, with or without its newline, has been read.
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  const std::string& file_;
  std::size_t pos_ = 0;
  int line_ = 0;
};

// The ranges below use -kI16 - 1 and -kI32 - 1 as the lowest values of the two types.
constexpr long long kI16 = std::numeric_limits<int16_t>::max();
constexpr long long kI32 = std::numeric_limits<int32_t>::max();

// A line "KEY N V1 ... VN": N at most `count.most`, each value in range.
struct CountRule {
  int most;
  const char* what;
};
struct ValueRule {
  long long low;
  long long high;
  const char* all;  // the values together, "the unit counts"
  const char* one;  // one value, "a unit count"
};

// Reads "KEY N V1 ... VN". N must lie in 0 to count.most and be followed by exactly N values, each
// in the value range. "units 2 5" fails with 1 value, not 2, and "units 0 7" fails because values
// follow a count of 0.
std::vector<int16_t> CountedInts(Reader& in, const char* key, CountRule count,
                                 ValueRule value) {
  const std::string_view line = in.Keyed(key);
  const std::size_t blank = line.find(' ');
  const int n = in.IntIn<int>(line.substr(0, blank), 0, count.most, count.what);
  std::vector<int16_t> values;
  if (n > 0) {
    const auto fields = in.Fields(
        line.substr(blank == std::string_view::npos ? line.size() : blank + 1),
        static_cast<std::size_t>(n), value.all);
    for (std::string_view f : fields) {
      values.push_back(in.IntIn<int16_t>(f, value.low, value.high, value.one));
    }
  } else if (blank != std::string_view::npos) {
    in.Fail(std::string(value.all) + " follow a count of 0");
  }
  return values;
}

// Returns the format version.
int ReadHeader(Reader& in, const std::string& file) {
  std::string_view first;
  try {
    first = in.Next();
  } catch (const SaveError&) {
    // A text with no line at all is reported as an empty file, not as a save that ends early.
    throw SaveError(file + " is empty: it is not a saved level");
  }
  const std::string_view magic(kMagic);
  // "korvane-saveX" fails here as not a save; a bare "korvane-save" passes this test and fails on
  // the missing version below.
  if (first.substr(0, magic.size()) != magic ||
      (first.size() > magic.size() && first[magic.size()] != ' ')) {
    throw SaveError(file + " is not a saved level of this game");
  }
  if (first.size() <= magic.size()) in.Fail("the format version is missing");
  const int version =
      in.IntIn<int>(first.substr(magic.size() + 1), 1, kI32, "the version");
  if (version > SavedLevel::kFormatVersion) {
    throw SaveError(file +
                    " was saved by a newer version of the game (save "
                    "format " +
                    std::to_string(version) +
                    "; this one reads "
                    "format " +
                    std::to_string(SavedLevel::kFormatVersion) + ")");
  }
  return version;
}

// Reads the fixed block of single-value lines in the same order that WriteSaveText writes them.
void ReadCarried(Reader& in, CarriedState& c) {
  c.budget = in.KeyedInt<int32_t>("budget", -kI32 - 1, kI32);
  // The clock closes a week at every tick that ends in 5: the week follows
  // from the tick, and a save where they disagree was not written by a
  // level in play. A tick one short of the counter's end could not even
  // tick once more.
  c.tick_count = in.KeyedInt<int32_t>("tick", 0, kI32 - 1);
  c.week_number = in.KeyedInt<int32_t>("week", 1, kI32);
  // Weeks change at ticks 5, 15, 25 and so on: ticks 0 to 4 give week 1, ticks 5 to 14 give week
  // 2, and tick 15 gives (15 + 5) / 10 + 1 = 3.
  const long long week_of_tick = (c.tick_count + 5LL) / 10 + 1;
  if (c.week_number != week_of_tick) {
    in.Fail("week " + std::to_string(c.week_number) +
            " does not agree with tick " + std::to_string(c.tick_count) +
            ", which falls in week " + std::to_string(week_of_tick));
  }
  // The count of goals met can be no more than kMaxGoals.
  c.goals_met = in.KeyedInt<int16_t>("goals-met", 0, kMaxGoals);
  c.patron_count = in.KeyedInt<int16_t>("patrons", -kI16 - 1, kI16);
  const std::vector<double> weights =
      in.Doubles(in.Keyed("weights"), 4, "weights");
  for (int k = 0; k < 4; ++k) c.weights[k] = weights[k];
  c.last_income = in.KeyedDouble("income");
  c.last_opcost = in.KeyedDouble("opcost");
  c.last_suspect = in.KeyedDouble("suspect");
  // A pass runs at most once at each tick that ends in 0 or 5.
  c.last_pass_tick = in.KeyedInt<int32_t>("last-pass-tick", -1, c.tick_count);
  // Ticks 0, 5, ... up to the tick give tick / 5 + 1 pass points; at tick 12 that is 3 (0, 5 and
  // 10), so at most 3 passes.
  c.passes = in.KeyedInt<int32_t>("passes", 0, c.tick_count / 5 + 1);
  c.level_number = in.KeyedInt<int16_t>("level-number", 0, kI16);
  c.played_level = in.KeyedInt<int16_t>("played-level", 0, kI16);
  const std::string_view state = in.Keyed("run-state");
  bool known = false;
  // The names are distinct, so at most one entry matches.
  for (const RunStateName& s : kRunStates) {
    if (state == s.name) {
      c.run_state = s.state;
      known = true;
    }
  }
  if (!known) in.Fail("no such run state: " + Excerpt(state));
  // A level is kept while it is in play, and only then.
  if (c.run_state != RunState::kGo) {
    in.Fail("the run state is " + std::string(state) +
            "; a saved level is one in play, whose run state is Go");
  }
  const std::string_view outcome = in.Keyed("outcome");
  known = false;
  for (const OutcomeName& o : kOutcomes) {
    if (outcome == o.name) {
      c.outcome = o.outcome;
      known = true;
    }
  }
  if (!known) in.Fail("no such outcome: " + Excerpt(outcome));
  if (c.outcome != LevelOutcome::kNone) {
    in.Fail("the outcome is " + std::string(outcome) +
            "; a level in play has none yet");
  }
  c.passcode = in.KeyedInt<int32_t>("passcode", -kI32 - 1, kI32);
  c.paused = in.KeyedFlag("paused");
  c.sound_on = in.KeyedFlag("sound");
  c.sound_primed = in.KeyedFlag("sound-primed");
  // Erase mode and info mode each take -1, 0 or 1.
  c.erase_mode = in.KeyedInt<int16_t>("erase-mode", -1, 1);
  c.info_mode = in.KeyedInt<int16_t>("info-mode", -1, 1);
}

}  // namespace

namespace {

// "KEY N V1 ... VN".
void CountedLine(std::string& out, const char* key,
                 const std::vector<int16_t>& values) {
  // An empty vector writes "KEY 0" with nothing after it, which is the only form CountedInts
  // accepts for a count of 0.
  out += key;
  out += ' ';
  AppendInt(out, values.size());
  for (int16_t v : values) {
    out += ' ';
    AppendInt(out, v);
  }
  out += '\n';
}

}  // namespace

// Writes the lines in exactly the order ReadSaveText reads them and ends with "end"; SaveLineOf
// and SaveLineOfBuilding count lines in this same layout. The reserve only sets the starting
// capacity.
std::string WriteSaveText(const SavedLevel& save) {
  Writer w;
  std::string& out = w.out();
  out.reserve(64 * 1024);
  w.Line(kMagic, SavedLevel::kFormatVersion);
  w.LineS("folder", save.folder);
  w.Line("level", save.level);
  w.Line("files", save.prints.size());
  for (const DataPrint& p : save.prints) {
    char hex[17];
    // Padded to 16 digits, because the reader accepts a fingerprint only when it has exactly 16
    // hex digits.
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(p.fingerprint));
    out += hex;
    out += ' ';
    out += p.file;
    out += '\n';
  }
  const CarriedState& c = save.carried;
  w.Line("budget", c.budget);
  w.Line("tick", c.tick_count);
  w.Line("week", c.week_number);
  w.Line("goals-met", c.goals_met);
  w.Line("patrons", c.patron_count);
  // The weights share one line; the reader expects exactly four of them.
  out += "weights";
  for (double weight : c.weights) {
    out += ' ';
    AppendDouble(out, weight);
  }
  out += '\n';
  w.LineD("income", c.last_income);
  w.LineD("opcost", c.last_opcost);
  w.LineD("suspect", c.last_suspect);
  w.Line("last-pass-tick", c.last_pass_tick);
  w.Line("passes", c.passes);
  w.Line("level-number", c.level_number);
  w.Line("played-level", c.played_level);
  for (const RunStateName& s : kRunStates) {
    if (s.state == c.run_state) w.LineS("run-state", s.name);
  }
  for (const OutcomeName& o : kOutcomes) {
    if (o.outcome == c.outcome) w.LineS("outcome", o.name);
  }
  w.Line("passcode", c.passcode);
  w.Line("paused", c.paused ? 1 : 0);
  w.Line("sound", c.sound_on ? 1 : 0);
  w.Line("sound-primed", c.sound_primed ? 1 : 0);
  w.Line("erase-mode", c.erase_mode);
  w.Line("info-mode", c.info_mode);
  w.Line("chosen", save.chosen);
  w.LineS("random", save.random);

  // One line per building, "row column component unit", after the count.
  w.Line("buildings", save.buildings.size());
  for (const PlacedBlock& b : save.buildings) {
    AppendInt(out, b.row);
    out += ' ';
    AppendInt(out, b.column);
    out += ' ';
    AppendInt(out, b.component);
    out += ' ';
    AppendInt(out, b.unit);
    out += '\n';
  }
  out += "block-map\n";
  for (int r = 0; r < kBoardSide; ++r) {
    for (int col = 0; col < kBoardSide; ++col) {
      if (col > 0) out += ' ';
      const std::size_t i = static_cast<std::size_t>(r * kBoardSide + col);
      // Entries past the end of block_map are written as 0, so the grid always has kBoardSide rows
      // of kBoardSide values, which is the shape the reader requires.
      AppendInt(out, i < save.block_map.size() ? save.block_map[i] : 0);
    }
    out += '\n';
  }
  CountedLine(out, "units", save.units);

  w.Line("vars", save.vars.size());
  for (const SavedLevel::Scalar& v : save.vars) {
    // The value comes first and the name last, so Headed on reading keeps any blanks in the name.
    AppendDouble(out, v.value);
    out += ' ';
    out += v.name;
    out += '\n';
  }
  w.Line("arrays", save.arrays.size());
  for (const SavedLevel::Array& a : save.arrays) {
    // A header line "length name", then a line with the values; an empty array writes an empty
    // values line.
    AppendInt(out, a.values.size());
    out += ' ';
    out += a.name;
    out += '\n';
    for (std::size_t i = 0; i < a.values.size(); ++i) {
      if (i > 0) out += ' ';
      AppendDouble(out, a.values[i]);
    }
    out += '\n';
  }
  w.Line("maps", save.maps.size());
  for (const SavedLevel::Map& m : save.maps) {
    // A header line "side name", then side rows of side values each.
    AppendInt(out, m.side);
    out += ' ';
    out += m.name;
    out += '\n';
    for (int r = 0; r < m.side; ++r) {
      for (int col = 0; col < m.side; ++col) {
        if (col > 0) out += ' ';
        AppendDouble(out, m.cells[static_cast<std::size_t>(r * m.side + col)]);
      }
      out += '\n';
    }
  }
  // This line exists only from format version 2 onward; the reader skips it for older saves.
  CountedLine(out, "goal-totals", save.goal_totals);
  out += "end\n";
  return out;
}

// The text starts: the version, folder, level and files lines, K file
// lines, then budget, tick, week, goals-met, ... one a line, and the
// buildings' count on the 24th line after the files.
int SaveLineOf(const SavedLevel& save, SaveItem item) {
  const int files = static_cast<int>(save.prints.size());
  switch (item) {
    case SaveItem::kWeek:
      return files + 7;
    case SaveItem::kGoalsMet:
      return files + 8;
  }
  // Items not listed in the switch give 0, which no line of the text has, since lines count from
  // 1.
  return 0;
}

int SaveLineOfBuilding(const SavedLevel& save, int n) {
  // The buildings' count is on line K + 28, so a building n counted from 1 is on line K + 28 + n;
  // n = 0 gives the count line itself.
  return static_cast<int>(save.prints.size()) + 28 + n;
}

// Reads in the writer's order and checks every count against a fixed limit before its loop runs,
// so a save cannot make the reader loop or allocate beyond those limits. Any error raises
// SaveError naming file_name and the line.
SavedLevel ReadSaveText(std::string_view text, const std::string& file_name) {
  Reader in(text, file_name);
  SavedLevel save;
  const int version = ReadHeader(in, file_name);
  save.folder = std::string(in.Keyed("folder"));
  save.level = in.KeyedInt<int16_t>("level", 1, kI16);
  const int files = in.KeyedInt<int>("files", 0, 1000);
  for (int i = 0; i < files; ++i) {
    auto [hash, name] = in.Headed(in.Next(), "a data file's line");
    uint64_t print = 0;
    auto [end, ec] =
        std::from_chars(hash.data(), hash.data() + hash.size(), print, 16);
    // Sixteen hex digits always fit in a uint64_t; from_chars with base 16 takes upper- or
    // lower-case digits.
    if (hash.size() != 16 || ec != std::errc() ||
        end != hash.data() + hash.size()) {
      in.Fail("a data file's fingerprint is not 16 hex digits");
    }
    // Refused by the name alone, before anything looks for the file.
    if (std::string why = DataFolder::Outside(name); !why.empty()) {
      in.Fail("the data file " + Excerpt(name, 120) + " " + why);
    }
    save.prints.push_back({name, print});
  }
  ReadCarried(in, save.carried);
  save.chosen = in.KeyedInt<int16_t>("chosen", 0, kI16);
  save.random = std::string(in.Keyed("random"));

  const int buildings =
      in.KeyedInt<int>("buildings", 0, BuildingTable::kMaxPlaced);
  for (int i = 0; i < buildings; ++i) {
    const auto f = in.Fields(in.Next(), 4, "a building's line");
    PlacedBlock b;
    // Rows run from -1 to kBoardSide, columns from 0 to kBoardSide, components from -1 to
    // kMaxComps and units from -1 to 500.
    b.row = in.IntIn<int16_t>(f[0], -1, kBoardSide, "a building's row");
    b.column = in.IntIn<int16_t>(f[1], 0, kBoardSide, "a building's column");
    b.component =
        in.IntIn<int16_t>(f[2], -1, kMaxComps, "a building's component");
    b.unit = in.IntIn<int16_t>(f[3], -1, 500, "a building's unit");
    save.buildings.push_back(b);
  }
  in.Bare("block-map");
  for (int r = 0; r < kBoardSide; ++r) {
    for (std::string_view f :
         in.Fields(in.Next(), kBoardSide, "a block-map row")) {
      save.block_map.push_back(
          in.IntIn<int16_t>(f, 0, buildings, "a block-map entry"));
    }
  }
  // At most kMaxComps unit counts, each from 0 to 500.
  save.units = CountedInts(in, "units", {kMaxComps, "the component count"},
                           {0, 500, "the unit counts", "a unit count"});

  const int vars = in.KeyedInt<int>("vars", 0, 400);
  for (int i = 0; i < vars; ++i) {
    auto [value, name] = in.Headed(in.Next(), "a variable's line");
    save.vars.push_back({name, in.Double(value, "a variable's value")});
  }
  const int arrays = in.KeyedInt<int>("arrays", 0, 200);
  for (int i = 0; i < arrays; ++i) {
    auto [length, name] = in.Headed(in.Next(), "an array's line");
    // Arrays are limited to 500 values, and the values line must hold exactly that many.
    const int n = in.IntIn<int>(length, 0, 500, "an array's length");
    save.arrays.push_back(
        {name, in.Doubles(in.Next(), static_cast<std::size_t>(n),
                          "an array's values")});
  }
  const int maps = in.KeyedInt<int>("maps", 0, 50);
  for (int i = 0; i < maps; ++i) {
    auto [side_text, name] = in.Headed(in.Next(), "a state map's line");
    const int side = in.IntIn<int>(side_text, 1, 50, "a state map's side");
    // The side has already passed the range 1 to 50; only the board's side or 50 is accepted.
    if (side != kBoardSide && side != 50) {
      in.Fail("the state map " + Excerpt(name) + " is " + std::to_string(side) +
              " by " + std::to_string(side) + "; a map is 15 or 50 a side");
    }
    SavedLevel::Map map{name, side, {}};
    map.cells.reserve(static_cast<std::size_t>(side * side));
    for (int r = 0; r < side; ++r) {
      for (double v : in.Doubles(in.Next(), static_cast<std::size_t>(side),
                                 "a row of a state map")) {
        map.cells.push_back(v);
      }
    }
    save.maps.push_back(std::move(map));
  }
  // A version 1 save has no goal-totals line, and goal_totals then stays empty.
  if (version >= 2) {
    save.goal_totals =
        CountedInts(in, "goal-totals", {kMaxGoals, "the goal count"},
                    {-kI16 - 1, kI16, "the goals' totals", "a goal's total"});
  }
  in.Bare("end");
  // The newline after "end" is consumed with it, so "end\n" finishes cleanly, while "end\n\n"
  // fails here because an empty line follows.
  if (!in.AtEnd()) in.Fail("text follows the \"end\"");
  return save;
}

}  // namespace korvane
