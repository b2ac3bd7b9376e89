// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-sim: plays a level of a data folder headless from a plan of player
// actions and prints the weeks. For level writers and for tests.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "game/week_record.h"
#include "host/file_access.h"
#include "host/numbers.h"
#include "sim/level_simulator.h"

namespace {

// Printed after every argument fault, and alone for --help.
constexpr char kUsage[] =
    "Usage: korvane-sim --data DIR --level N [--seed S] [--plan FILE] "
    "[--weeks W] [--save-at W FILE] [--csv FILE]\n"
    "       korvane-sim --load FILE [--plan FILE] [--weeks W] [--csv FILE]\n"
    "       korvane-sim --data DIR --plan REPLAY [--weeks W] [--csv FILE]\n"
    "  --plan REPLAY  a replay the game kept plays the level it names, from\n"
    "              its seed, exactly as it was played\n"
    "  --csv FILE  also write the weeks as comma-separated values: week,\n"
    "              budget, income, upkeep, patrons, suspicion, goals met,\n"
    "              then each goal's total\n";

// Every argument fault exits with 2, after the reason and the usage.
int BadArguments(const std::string& why) {
  std::cerr << "korvane-sim: " << why << "\n" << kUsage;
  return 2;
}

int Run(int argc, char** argv);

}  // namespace

// Exit 3 covers any std::exception that Run lets through.
int main(int argc, char** argv) {
  // Whatever goes wrong is told; nothing ends the program unexplained.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "korvane-sim: " << e.what() << "\n";
    return 3;
  }
}

namespace {

int Run(int argc, char** argv) {
  korvane::SimOptions options;
  std::string plan_file;
  std::string csv_file;
  bool have_data = false, have_level = false, have_seed = false;
  // Every option reads its value here along with it, so i moves two places at a time; --save-at
  // reads one word more.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // --help is handled before a value is asked for, so it needs none.
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) return BadArguments("'" + arg + "' needs a value");
    std::string value = argv[++i];
    // Read for every option, though only the numeric ones use it; a word that is not a number
    // gives nothing.
    std::optional<double> number = korvane::StrictNumber(value);
    if (arg == "--save-at") {
      // The week must be whole and within 1 to kMaxSimWeeks. "2.5" fails the cast comparison
      // because 2 differs from 2.5.
      if (!number || *number != static_cast<long long>(*number) ||
          *number < 1 || *number > korvane::kMaxSimWeeks) {
        return BadArguments("'--save-at' takes a week from 1 to " +
                            std::to_string(korvane::kMaxSimWeeks) +
                            " and a file");
      }
      if (i + 1 >= argc) return BadArguments("'--save-at' needs a file");
      options.save_at = static_cast<int>(*number);
      options.save_file = argv[++i];
    } else if (arg == "--load") {
      options.load_file = value;
    } else if (arg == "--data") {
      options.data = value;
      have_data = true;
    } else if (arg == "--plan") {
      plan_file = value;
    } else if (arg == "--csv") {
      csv_file = value;
    } else if (arg == "--level" || arg == "--seed" || arg == "--weeks") {
      // Each bound keeps the value within its cast below: 32767 is the largest int16_t, and 1.8e19
      // stays under 2^64 for the seed.
      const double most = arg == "--level"   ? 32767
                          : arg == "--weeks" ? korvane::kMaxSimWeeks
                                             : 1.8e19;
      // The negated range test also refuses nan, which fails every comparison. The cast back
      // refuses a fraction: 3.5 becomes 3, which differs.
      if (!number || !(*number >= 0 && *number <= most) ||
          *number != static_cast<long double>(
                         static_cast<unsigned long long>(*number))) {
        return BadArguments("'" + arg + "' takes a whole number from 0 to " +
                            korvane::DecimalText(most));
      }
      if (arg == "--level") {
        options.level = static_cast<int16_t>(*number);
        have_level = true;
      } else if (arg == "--seed") {
        options.seed = static_cast<uint64_t>(*number);
        have_seed = true;
      } else {
        options.weeks = static_cast<int>(*number);
      }
    } else {
      return BadArguments("unknown option '" + arg + "'");
    }
  }
  if (!plan_file.empty()) {
    try {
      options.plan = korvane::ReadPlanFile(plan_file);
      options.plan_file = plan_file;
    } catch (const korvane::PlanError& e) {
      std::cerr << "korvane-sim: " << e.what() << "\n";
      return 2;
    }
  }
  // A plan that names its level and seed (a replay) is played on them.
  const korvane::Plan& plan = options.plan;
  // Taken before the plan may set have_level, so that --load below refuses only a level given on
  // the command line.
  const bool level_asked = have_level;
  // A plan level of 0 names no level. Otherwise the plan's level is played, and a different
  // --level is refused.
  if (plan.level != 0) {
    if (have_level && options.level != plan.level) {
      return BadArguments("the plan " + plan_file + " is for level " +
                          std::to_string(plan.level) + ", not level " +
                          std::to_string(options.level));
    }
    options.level = static_cast<int16_t>(plan.level);
    have_level = true;
  }
  // Only two given seeds that differ are an error; a plan seed alone wins over options.seed inside
  // RunLevel.
  if (plan.seed && have_seed && options.seed != *plan.seed) {
    return BadArguments("the plan " + plan_file + " was played with seed " +
                        std::to_string(*plan.seed) + ", not " +
                        std::to_string(options.seed));
  }
  if (!options.load_file.empty()) {
    if (have_data || level_asked) {
      return BadArguments("--load takes the data folder and level of its save");
    }
    if (plan.Timed()) {
      return BadArguments(
          "a replay plays its level from the start: it "
          "cannot go on from a save");
    }
  } else if (!have_data || !have_level) {
    // Without a save, the data folder and the level must both come from the arguments or the plan.
    return BadArguments("--data and --level are needed");
  }
  // Week records are kept only for the CSV file, so a run without one holds none.
  options.keep_weeks = !csv_file.empty();

  korvane::SimResult result = korvane::RunLevel(options, std::cout);
  // Exit codes: 3 when the save does not load, 4 when the run reports an error, 5 when the CSV
  // file cannot be written, and 0 otherwise.
  if (result.status == korvane::SimResult::Status::kLoadFailed) {
    std::cerr << "korvane-sim: " << result.error << "\n";
    return 3;
  }
  if (!result.error.empty()) {
    // The level ran, but its save could not be written, or its replay
    // stopped where it no longer fit the level.
    std::cerr << "korvane-sim: " << result.error << "\n";
    return 4;
  }
  if (!csv_file.empty()) {
    std::ostringstream csv;
    // The CSV text is built whole in memory and then written in one call.
    korvane::WriteWeeksCsv(result.weeks, result.goal_columns, csv);
    try {
      korvane::WriteWholeFile(csv_file, csv.str());
    } catch (const korvane::FileError& e) {
      std::cerr << "korvane-sim: " << e.what() << "\n";
      return 5;
    }
  }
  return 0;
}

}  // namespace
