// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// korvane-solve: searches for a plan that wins a level of a data folder and
// reports how hard the level is. For level writers and for tests.
#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/file_access.h"
#include "host/numbers.h"
#include "solve/level_solver.h"
#include "solve/seed_spread.h"

namespace {

constexpr char kUsage[] =
    "Usage: korvane-solve --data DIR --level N [--seconds S] [--seed S] "
    "[--level-seed S] [--level-seeds K] [--threads T] [--plan-out FILE] "
    "[--format text|json]\n";

// Every argument fault exits with 2, after the reason and the usage.
int BadArguments(const std::string& why) {
  std::cerr << "korvane-solve: " << why << "\n" << kUsage;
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
    std::cerr << "korvane-solve: " << e.what() << "\n";
    return 3;
  }
}

namespace {

int Run(int argc, char** argv) {
  korvane::SolveOptions options;
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used.
  options.threads =
      static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string plan_out;
  std::string format = "text";
  int level_seeds = 1;
  bool have_data = false, have_level = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    // Every option but --help takes the next word as its value.
    if (i + 1 >= argc) return BadArguments("'" + arg + "' needs a value");
    const std::string value = argv[++i];
    const std::optional<double> number = korvane::StrictNumber(value);
    // True for a non-negative number without a fraction: 4 passes, while 4.5 and -1 do not. nan
    // fails the first comparison.
    const bool whole =
        number && *number >= 0 && *number == static_cast<long long>(*number);
    if (arg == "--data") {
      options.data = value;
      have_data = true;
    } else if (arg == "--plan-out") {
      plan_out = value;
    } else if (arg == "--format") {
      if (value != "text" && value != "json") {
        return BadArguments("'--format' is text or json");
      }
      format = value;
    } else if (arg == "--seconds") {
      // The negated test refuses zero, negatives and nan; anything above 1e6 seconds is refused as
      // well.
      if (!number || !(*number > 0) || *number > 1e6) {
        return BadArguments("'--seconds' takes a number above 0");
      }
      options.seconds = *number;
    } else if (arg == "--level" || arg == "--threads" ||
               arg == "--level-seeds") {
      // The same range of 1 to 32767 holds for all three options, and that range fits the int16_t
      // level.
      if (!whole || *number < 1 || *number > 32767) {
        return BadArguments("'" + arg + "' takes a whole number from 1");
      }
      if (arg == "--level") {
        options.level = static_cast<int16_t>(*number);
        have_level = true;
      } else if (arg == "--threads") {
        options.threads = static_cast<int>(*number);
      } else {
        level_seeds = static_cast<int>(*number);
      }
    } else if (arg == "--seed" || arg == "--level-seed") {
      // 1.8e19 stays under 2^64, so the cast to uint64_t keeps the value.
      if (!whole || *number > 1.8e19) {
        return BadArguments("'" + arg + "' takes a whole number");
      }
      (arg == "--seed" ? options.seed : options.level_seed) =
          static_cast<uint64_t>(*number);
    } else {
      return BadArguments("unknown option '" + arg + "'");
    }
  }
  if (!have_data || !have_level) {
    return BadArguments("--data and --level are needed");
  }
  // Several level seeds give no single plan to write.
  if (level_seeds > 1 && !plan_out.empty()) {
    return BadArguments("'--plan-out' takes the plan of one level seed");
  }

  if (level_seeds > 1) {
    korvane::SeedSpread spread;
    try {
      spread = korvane::SolveSeeds(options, level_seeds);
    } catch (const std::exception& e) {
      std::cerr << "korvane-solve: " << e.what() << "\n";
      return 3;
    }
    if (format == "json") {
      korvane::WriteJson(spread, std::cout);
    } else {
      korvane::WriteText(spread, std::cout);
    }
    // Exits 0 only when every seed was won and 1 when any was lost; 2 and 3 are kept for argument
    // faults and solver faults.
    return spread.wins() == spread.seeds() ? 0 : 1;
  }

  korvane::Solution solution;
  try {
    solution = korvane::SolveLevel(options);
  } catch (const std::exception& e) {
    std::cerr << "korvane-solve: " << e.what() << "\n";
    return 3;
  }
  // The plan file is written before the report, so a failed write ends with 3 and prints no
  // report.
  if (!plan_out.empty()) {
    try {
      korvane::WriteWholeFile(plan_out, solution.plan_text);
    } catch (const korvane::FileError& e) {
      std::cerr << "korvane-solve: the plan cannot be written: " << e.what()
                << "\n";
      return 3;
    }
  }
  if (format == "json") {
    korvane::WriteJson(solution.report, std::cout);
  } else {
    korvane::WriteText(solution.report, std::cout);
  }
  // One seed: 0 for a win, 1 otherwise.
  return solution.report.won() ? 0 : 1;
}

}  // namespace
