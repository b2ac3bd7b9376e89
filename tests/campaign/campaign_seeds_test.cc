// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every hand plan of the campaign wins its level whatever the level's random
// seed: the game seeds from the clock, so a player meets every spread of
// cooks, cheer and stock that the seeds below stand for. A plan that needs a
// lucky seed (a build refused for want of money, then time running out)
// fails here with the seed that shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "sim/level_simulator.h"

namespace korvane {
namespace {

constexpr int kLevels = 8;
constexpr uint64_t kSeeds = 50;

std::vector<PlanAction> HandPlan(int level) {
  const std::filesystem::path file =
      std::filesystem::path(KORVANE_CAMPAIGN) /
      ("level" + std::to_string(level) + ".plan");
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  return ParsePlan(text, file.string()).actions;
}

class HandPlanSeedTest : public testing::TestWithParam<int> {};

TEST_P(HandPlanSeedTest, WinsWithEverySeed) {
  SimOptions options;
  options.data = KORVANE_SOURCE_DATA;
  options.level = static_cast<int16_t>(GetParam());
  options.plan.actions = HandPlan(GetParam());
  ASSERT_FALSE(options.plan.actions.empty());
  std::vector<uint64_t> lost;
  std::string first_loss;  // the play of the first seed that lost
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    options.seed = seed;
    std::ostringstream out;
    const SimResult result = RunLevel(options, out);
    if (result.outcome == SimOutcome::kWon && result.refused == 0) continue;
    lost.push_back(seed);
    if (first_loss.empty()) {
      first_loss = "seed " + std::to_string(seed) + ":\n" + out.str();
    }
  }
  EXPECT_EQ(lost, std::vector<uint64_t>{}) << first_loss;
}

INSTANTIATE_TEST_SUITE_P(Campaign, HandPlanSeedTest,
                         testing::Range(1, kLevels + 1));

}  // namespace
}  // namespace korvane
