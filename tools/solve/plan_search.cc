// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <utility>

#include "board/board_side.h"
#include "components/comp_record.h"

namespace korvane {

namespace {

// Changed plans tried in each batch of the local search, and pairs tried for
// each step of the week-by-week plan.
constexpr int kChangesPerBatch = 32;
constexpr int kPairsPerStep = 3;

using Square = std::pair<int, int>;
using Plan = std::vector<Build>;

// The changes the local search makes to a plan, drawn at random with equal
// chances. The values are the draws: renumbering them changes every search.
enum class Move : int {
  kEarlier = 0,           // one building a random number of weeks earlier
  kLater = 1,             // one building one or two weeks later
  kAnotherSquare = 2,     // one building onto a free square, often close by
  kAnotherComponent = 3,  // another component on one building's square
  kAddBuilding = 4,       // a new building on a free square
  kRemove = 5,            // one building out of the plan
  kAddPair = 6,           // one that asks beside one that hands it over
};
constexpr int kMoveKinds = 7;

void SortByWeek(Plan& plan) {
  std::stable_sort(
      plan.begin(), plan.end(),
      [](const Build& a, const Build& b) { return a.week < b.week; });
}

class Search {
 public:
  Search(RunPool& pool, const LevelFacts& facts, const SearchOptions& options)
      : pool_(pool), facts_(facts), options_(options), rng_(options.seed) {
    const int count = static_cast<int>(facts.comps.size());
    if (options.comps.empty()) {
      for (int c = 1; c <= count; ++c) comps_.push_back(c);
    } else {
      for (int c : options.comps) {
        if (IsComponentIndex(c, count)) comps_.push_back(c);
      }
    }
    // A building that asks for something is tried together with one that
    // hands it over, side by side: alone, neither may do anything.
    for (int a : comps_) {
      for (int b : comps_) {
        if (a == b) continue;
        bool serves = false;
        for (const std::string& r : facts.comps[a - 1].requests) {
          for (const std::string& p : facts.comps[b - 1].replies) {
            serves |= r == p;
          }
        }
        if (serves) pairs_.emplace_back(a, b);
      }
    }
    holds_.resize(count + 1);
    for (int c = 1; c <= count; ++c) {
      for (const Square& s : facts.comps[c - 1].squares) {
        holds_[c][s.first][s.second] = true;
      }
    }
  }

  SearchResult Run() {
    start_work_ = pool_.work();
    base_ = pool_.Record({}, facts_, nullptr);
    Keep(best_, {}, base_.run);
    // A level without components leaves nothing to build.
    if (comps_.empty()) return best_;
    Construct();
    if (options_.improve) Improve();
    return best_;
  }

 private:
  bool WorkLeft() const { return pool_.work() - start_work_ < options_.work; }
  int Pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % n); }

  void Keep(SearchResult& into, Plan plan, PlanRun run) {
    into.score = ScoreRun(run, facts_, plan.size());
    into.plan = std::move(plan);
    into.run = std::move(run);
  }

  // The candidates of the next batch resume from the new best plan's
  // stops, so it is played again keeping them, from where it parts from
  // the plan it replaces.
  void TakeBest(SearchResult top) {
    if (top.plan != best_.plan) base_ = pool_.Record(top.plan, facts_, &base_);
    best_ = std::move(top);
  }

  // Plays every plan; the first of the best scores wins.
  SearchResult BestOf(std::vector<Plan> plans) {
    std::vector<PlanRun> runs = pool_.RunAll(plans, facts_, &base_);
    SearchResult top;
    top.score = -1;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const double score = ScoreRun(runs[i], facts_, plans[i].size());
      if (score > top.score) {
        top.score = score;
        top.plan = std::move(plans[i]);
        top.run = std::move(runs[i]);
      }
    }
    return top;
  }

  // The last week in which a building can still matter.
  int Horizon() const {
    if (best_.run.outcome == PlanRun::Outcome::kWon) {
      return best_.run.victory_week - 1;
    }
    return facts_.week_limit;
  }

  double Price(int comp) const { return facts_.comps[comp - 1].price; }

  // The money left for more buildings in `week` once the plan's own
  // buildings of that week are paid.
  double MoneyAt(int week) const {
    const auto& at = best_.run.budget_at_week;
    if (week < 1 || week > static_cast<int>(at.size())) {
      return -std::numeric_limits<double>::infinity();
    }
    double money = at[week - 1];
    for (std::size_t i = 0; i < best_.plan.size(); ++i) {
      const bool refused = i < best_.run.refused.size() && best_.run.refused[i];
      if (best_.plan[i].week == week && !refused)
        money -= Price(best_.plan[i].comp);
    }
    return money;
  }

  using Map = std::array<std::array<bool, kBoardSide + 1>, kBoardSide + 1>;

  static Map Occupied(const Plan& plan) {
    Map taken{};
    for (const Build& b : plan) taken[b.row][b.column] = true;
    return taken;
  }

  // Squares within two of a building of the plan.
  static Map Near(const Plan& plan) {
    Map near{};
    for (const Build& b : plan) {
      for (int r = b.row - 2; r <= b.row + 2; ++r) {
        for (int c = b.column - 2; c <= b.column + 2; ++c) {
          if (OnBoard(r, c)) near[r][c] = true;
        }
      }
    }
    return near;
  }

  void Shuffle(std::vector<Square>& squares) {
    for (std::size_t i = squares.size(); i > 1; --i) {
      std::swap(squares[i - 1], squares[Pick(static_cast<int>(i))]);
    }
  }

  // Free squares that hold `comp`, those near the plan's buildings first,
  // each group in a random order.
  std::vector<Square> FreeSquares(int comp, const Map& taken, const Map& near) {
    std::vector<Square> close, far;
    for (const Square& s : facts_.comps[comp - 1].squares) {
      if (taken[s.first][s.second]) continue;
      (near[s.first][s.second] ? close : far).push_back(s);
    }
    Shuffle(close);
    Shuffle(far);
    // Half near, half anywhere, so that a fresh corner is also tried.
    std::vector<Square> out;
    std::size_t i = 0, j = 0;
    while (i < close.size() || j < far.size()) {
      if (i < close.size()) out.push_back(close[i++]);
      if (j < far.size()) out.push_back(far[j++]);
    }
    return out;
  }

  void Construct() {
    int week = 1;
    while (week <= facts_.week_limit && week <= Horizon() && WorkLeft()) {
      const double money = MoneyAt(week);
      std::vector<int> affordable;
      for (int c : comps_) {
        if (Price(c) <= money) affordable.push_back(c);
      }
      std::vector<Plan> plans;
      if (!affordable.empty()) {
        const Map taken = Occupied(best_.plan);
        const Map near = Near(best_.plan);
        const int per_comp = std::max<int>(
            2, (options_.candidates + static_cast<int>(affordable.size()) - 1) /
                   static_cast<int>(affordable.size()));
        for (int c : affordable) {
          const std::vector<Square> squares = FreeSquares(c, taken, near);
          const int n = std::min<int>(per_comp, squares.size());
          for (int k = 0; k < n; ++k) {
            Plan plan = best_.plan;
            plan.push_back({week, c, squares[k].first, squares[k].second});
            SortByWeek(plan);
            plans.push_back(std::move(plan));
          }
        }
      }
      for (const auto& [a, b] : pairs_) {
        if (Price(a) + Price(b) > money) continue;
        for (int k = 0; k < kPairsPerStep; ++k) {
          Plan plan = best_.plan;
          if (AddPair(plan, week, a, b)) plans.push_back(std::move(plan));
        }
      }
      if (plans.empty()) {
        ++week;
        continue;
      }
      SearchResult top = BestOf(std::move(plans));
      if (top.score > best_.score) {
        TakeBest(std::move(top));
      } else {
        ++week;
      }
    }
  }

  // Adds `a` on a free square and `b` on a free square beside it.
  bool AddPair(Plan& plan, int week, int a, int b) {
    const Map taken = Occupied(plan);
    const std::vector<Square> squares = FreeSquares(a, taken, Near(plan));
    const int tries = std::min<int>(4, squares.size());
    for (int t = 0; t < tries; ++t) {
      const Square s = squares[Pick(static_cast<int>(squares.size()))];
      static constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      const int first = Pick(4);
      for (int k = 0; k < 4; ++k) {
        const int r = s.first + kSides[(first + k) % 4][0];
        const int c = s.second + kSides[(first + k) % 4][1];
        if (!OnBoard(r, c) || taken[r][c] || !holds_[b][r][c]) continue;
        plan.push_back({week, a, s.first, s.second});
        plan.push_back({week, b, r, c});
        SortByWeek(plan);
        return true;
      }
    }
    return false;
  }

  // One random change of the plan; false when the change drew nothing
  // possible.
  bool Change(Plan& plan) {
    const int horizon = std::max(1, Horizon());
    const Map taken = Occupied(plan);
    const Move move =
        plan.empty() ? Move::kAddBuilding : static_cast<Move>(Pick(kMoveKinds));
    if (move == Move::kAddPair) {
      if (pairs_.empty()) return false;
      const auto [a, b] = pairs_[Pick(static_cast<int>(pairs_.size()))];
      return AddPair(plan, 1 + Pick(horizon), a, b);
    }
    if (move == Move::kAddBuilding || plan.empty()) {
      const int comp = comps_[Pick(static_cast<int>(comps_.size()))];
      const std::vector<Square> squares = FreeSquares(comp, taken, Near(plan));
      if (squares.empty()) return false;
      // FreeSquares alternates near and far: the first two are one of each.
      const Square s = squares[Pick(std::min<int>(2, squares.size()))];
      plan.push_back({1 + Pick(horizon), comp, s.first, s.second});
      SortByWeek(plan);
      return true;
    }
    const int i = Pick(static_cast<int>(plan.size()));
    Build& b = plan[i];
    switch (move) {
      case Move::kEarlier:
        if (b.week <= 1) return false;
        b.week = 1 + Pick(b.week - 1);
        break;
      case Move::kLater:
        if (b.week >= horizon) return false;
        b.week = std::min(horizon, b.week + 1 + Pick(2));
        break;
      case Move::kAnotherSquare: {
        Plan alone{b};
        const std::vector<Square> squares =
            FreeSquares(b.comp, taken, Near(alone));
        if (squares.empty()) return false;
        const Square s = squares[Pick(std::min<int>(3, squares.size()))];
        b.row = s.first;
        b.column = s.second;
        break;
      }
      case Move::kAnotherComponent: {
        std::vector<int> others;
        for (int c : comps_) {
          if (c != b.comp && holds_[c][b.row][b.column]) others.push_back(c);
        }
        if (others.empty()) return false;
        b.comp = others[Pick(static_cast<int>(others.size()))];
        break;
      }
      case Move::kRemove:
        plan.erase(plan.begin() + i);
        return true;
      case Move::kAddBuilding:
      case Move::kAddPair:
        break;  // dealt with above
    }
    SortByWeek(plan);
    return true;
  }

  void Improve() {
    while (WorkLeft()) {
      std::vector<Plan> plans;
      for (int k = 0; k < kChangesPerBatch; ++k) {
        Plan plan = best_.plan;
        const int changes = 1 + Pick(2);
        bool changed = false;
        for (int tries = 0; tries < 8 && !changed; ++tries) {
          for (int n = 0; n < changes; ++n) changed |= Change(plan);
        }
        if (changed && plan != best_.plan) plans.push_back(std::move(plan));
      }
      if (plans.empty()) return;
      SearchResult top = BestOf(std::move(plans));
      // Equal scores move on too, so the search can cross a plateau.
      if (top.score >= best_.score) TakeBest(std::move(top));
    }
  }

  RunPool& pool_;
  const LevelFacts& facts_;
  const SearchOptions& options_;
  std::mt19937_64 rng_;
  std::vector<int> comps_;
  std::vector<std::pair<int, int>> pairs_;  // (asks, hands over)
  std::vector<Map> holds_;
  SearchResult best_;
  PlayedPlan base_;  // best_'s plan, with its stops
  int64_t start_work_ = 0;
};

}  // namespace

double ScoreRun(const PlanRun& run, const LevelFacts& facts,
                std::size_t builds) {
  const double limit = facts.week_limit + 1.0;
  if (run.outcome == PlanRun::Outcome::kWon) {
    return 3 + (limit - run.victory_week) / limit -
           1e-5 * static_cast<double>(builds);
  }
  // A week's progress: the mean and the least of the goals' parts, so that
  // every goal counts and none is left behind. A goal is met above its
  // limit: the whole total must reach the limit + 1.
  auto progress = [&](const PlanRun::Week& week) {
    if (facts.goals.empty()) return 0.0;
    double sum = 0, least = 1;
    for (std::size_t k = 0; k < facts.goals.size(); ++k) {
      const double need = std::max(1.0, std::floor(facts.goals[k].limit) + 1);
      const double part =
          std::clamp(std::floor(week.goals[k]) / need, 0.0, 1.0);
      sum += part;
      least = std::min(least, part);
    }
    return (sum / static_cast<double>(facts.goals.size()) + least) / 2;
  };
  double peak = 0;
  for (const PlanRun::Week& week : run.weeks)
    peak = std::max(peak, progress(week));
  // The last week counts most: it shows what the buildings keep doing once
  // their first stocks are spent, which further buildings add to. Money
  // earned breaks ties, since it builds more.
  double best = 0;
  if (!run.weeks.empty()) {
    const PlanRun::Week& last = run.weeks.back();
    const double earned = (last.budget - static_cast<double>(facts.budget)) /
                          (std::abs(static_cast<double>(facts.budget)) + 1000);
    best = 0.65 * progress(last) + 0.3 * peak +
           0.05 * std::clamp(earned, -1.0, 1.0);
  }
  if (run.outcome == PlanRun::Outcome::kRaided) best /= 2;
  int refused = 0;
  for (bool r : run.refused) refused += r;
  return std::max(0.0,
                  best - 1e-3 * refused - 1e-5 * static_cast<double>(builds));
}

SearchResult SearchPlan(RunPool& pool, const LevelFacts& facts,
                        const SearchOptions& options) {
  Search search(pool, facts, options);
  return search.Run();
}

SearchResult Tidy(RunPool& pool, const LevelFacts& facts,
                  const SearchResult& found) {
  std::vector<Build> plan;
  for (std::size_t i = 0; i < found.plan.size(); ++i) {
    const Build& b = found.plan[i];
    const bool refused = i < found.run.refused.size() && found.run.refused[i];
    const bool too_late = found.run.outcome == PlanRun::Outcome::kWon &&
                          b.week >= found.run.victory_week;
    if (!refused && !too_late) plan.push_back(b);
  }
  if (plan == found.plan) return found;
  SearchResult tidy;
  tidy.run = pool.RunOne(plan, facts);
  tidy.score = ScoreRun(tidy.run, facts, plan.size());
  tidy.plan = std::move(plan);
  return tidy.score >= found.score ? tidy : found;
}

}  // namespace korvane
