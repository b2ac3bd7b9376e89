/*
 * Runs a level from the host timer. Tick passes only in run state "Go" and when not paused; it
 * counts the tick, refreshes the price label, rebuilds the patron weights from the building table
 * and updates each building's picture. On ticks 5, 15, 25 and so on, CloseWeek moves the week's
 * income less cost into the budget, counts patrons and met goals, calls the week observer, and may
 * end the level by raid or time limit. EndLevel stops the timer and sets the run state from the
 * Done Level dialog's answer. All changed state lives on the given Korvane, except weights_ and
 * the last_ totals, which the simulator reads.
 */
#include "game/game_clock.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "components/comp_bar.h"
#include "game/korvane.h"
#include "game/media_names.h"
#include "game/outcome_dialogs.h"
#include "game/passcode.h"
#include "game/patron_globals.h"
#include "host/host.h"
#include "host/image_element.h"
#include "host/numbers.h"
#include "host/qt_text.h"

namespace korvane {

void GameClock::Tick() {
  Korvane& g = game_;
  // Only the exact text "Go" passes; "Stop", "New", "Quit", "End" and the initial "Go!" all leave
  // time standing.
  if (g.run_state_ != "Go" || g.Paused()) return;
  ++g.tick_count_;
  g.comp_bar_->SetGlobal("Time", g.tick_count_);

  int16_t chosen = g.comp_bar_->GetCompIndex();
  // The label changes only when the toolbox choice differs from the last one seen; a choice
  // outside 1 to the component count is remembered but leaves the label as it was.
  if (chosen != g.shown_comp_) {
    g.shown_comp_ = chosen;
    if (chosen > 0 && chosen <= static_cast<int>(g.level_.components.size())) {
      g.clabel_->setText(ToQString(
          g.comp_bar_->GetCompName() + ": $" +
          DecimalText(g.level_.components[chosen - 1].price)));
    }
  }
  UpdatePatronWeights();
  RefreshPictures();
  // At the 200 ms interval the constructor sets, ten ticks make one week of about two seconds.
  if (g.tick_count_ % 10 == 5) CloseWeek();
  if (g.tick_count_ % 8 == 0) PlayEngineSound();
}

// Starts from the level's base weights and adds each live building's weights, scaled by 1 + repeat
// * n, where n counts earlier live buildings of the same component from 0: with repeat 0.5, the
// third building adds twice its weights.
void GameClock::UpdatePatronWeights() {
  Korvane& g = game_;
  const auto& components = g.level_.components;
  const int count = static_cast<int>(components.size());
  double divisor = 0.5;
  std::vector<int> earlier(count + 1, -1);
  std::vector<double> units(count + 1, 0);
  weights_ = g.level_.BaseWeights;

  const int last = g.placed_.PlacedCount();
  for (int i = 1; i <= last; ++i) {
    PlacedBlock b = g.placed_.Entry(i);
    if (!b.erased() && b.component >= 1 && b.component <= count) {
      // UpkeepBusy reads -1 only while this entry is added in, and 1 again before the host gets
      // control.
      g.upkeep_busy_ = -1;
      const LevelComponent& c = components[b.component - 1];
      int n = ++earlier[b.component];
      for (int k = 0; k < 4; ++k) {
        weights_[k] += c.weights[k] * (1 + c.repeat * n);
      }
      units[b.component] += 1;
      // The divisor starts at 0.5 and each live "SLot" adds 0.5, so one such building gives 1, two
      // give 1.5; with none the weights are not divided.
      if (g.comp_bar_->GetCompCode(b.component) == "SLot") divisor += 0.5;
      g.upkeep_busy_ = 1;
    }
    // Gives the host control once per entry, erased entries included.
    g.host_.Yield();
  }
  for (int c = 1; c <= count; ++c) {
    // A component with no live building reports a total of 1, never 0.
    if (units[c] == 0) units[c] = 1;
    g.comp_bar_->SetTotal(g.comp_bar_->GetCompCode(c), units[c]);
  }
  if (divisor >= 1) {
    // Division also clamps each weight at 0, so a negative sum becomes 0.
    for (double& w : weights_) w = std::max(0.0, w / divisor);
  }
  // The four weights yield the five patron globals published below.
  const auto values = PatronGlobalValues(weights_);
  for (int k = 0; k < 5; ++k) {
    g.comp_bar_->SetGlobal(kPatronGlobals[k], values[k]);
  }
}

void GameClock::RefreshPictures() {
  Korvane& g = game_;
  const int last = g.placed_.PlacedCount();
  for (int i = 1; i <= last; ++i) {
    PlacedBlock b = g.placed_.Entry(i);
    ImageElement* block = g.Block(i);
    // Erased entries and entries without an image element are left alone.
    if (b.erased() || block == nullptr) continue;
    // Compared by file name: a picture is replaced only when the building's
    // look changes, not on every tick.
    std::string file = g.comp_bar_->GetDisplay(b.component, b.unit);
    if (file != block->picture_file()) {
      block->SetPicture(g.host_.Picture(file), file);
    }
  }
}

void GameClock::CloseWeek() {
  Korvane& g = game_;
  CompBar& comps = *g.comp_bar_;
  ++g.week_number_;
  g.week_->setText(ToQString("Week " + PlainText(g.week_number_)));

  // Totals are read once per week and kept for the simulator; the patron count is truncated and
  // held within the 16-bit range.
  last_opcost_ = comps.TotalAttb("Opcost");
  last_income_ = comps.TotalAttb("Income");
  g.patron_count_ = SaturateInt16(WholePart(comps.TotalAttb("Patrons")));
  // Income less cost, added wide and kept within the budget's range.
  g.budget_ = SaturateInt32(static_cast<double>(g.budget_) +
                            (last_income_ - last_opcost_));
  g.ShowBudget();
  g.patrons_->setText(ToQString(SignedText(g.patron_count_)));

  g.goals_met_ = 0;
  for (const LevelGoal& goal : g.level_.goals) {
    int16_t total = SaturateInt16(WholePart(comps.TotalAttb(goal.attribute)));
    // A goal is met only when its limit text is a number and the total's whole part is strictly
    // above it: for limit "20", 20.9 gives 20 and fails, 21 passes.
    std::optional<double> limit = StrictNumber(goal.limit);
    if (limit && total > *limit) ++g.goals_met_;
  }
  last_suspect_ = comps.TotalAttb("Suspect");
  // The observer sees the week's figures before the raid and time tests can end the level.
  if (week_observer_) week_observer_();
  int16_t suspect = SaturateInt16(WholePart(last_suspect_));
  // Suspicion equal to RaidLimit is still safe; only a whole part above it raids.
  if (suspect > g.level_.RaidLimit) {
    EndLevel("Busted!", "The police have raided you.");
  }
  // With WeekLimit 12, closing week 13 ends the level.
  if (g.week_number_ > g.level_.WeekLimit) {
    EndLevel("Sorry!", "You have run out of time.");
  }
}

void GameClock::EndLevel(const char* heading, const char* line) {
  Korvane& g = game_;
  DoneLevelDialog& done = *g.done_level_;
  // The timer stops and the state leaves "Go" before the modal dialog, so no tick advances the
  // level while it is open.
  g.timer_->SetEnabled(false);
  g.SetRunState("Stop");
  done.Label1()->setText(heading);
  done.Label2()->setText(line);
  done.Label3()->setText(ToQString("Your passcode for Level " +
                                   PlainText(g.level_number_) + " is:"));
  done.Command1()->setText("Retry Level");
  done.Label4()->setText(ToQString(SignedText(LevelCode(g.level_number_))));
  g.host_.ShowModal(done);
  // Label5 "A" means retry: "New" makes PlayFrom clear the buildings and replay level_number_; any
  // other text quits.
  g.SetRunState(done.Label5()->text() == "A" ? "New" : "Quit");
}

void GameClock::PlayEngineSound() {
  Korvane& g = game_;
  if (!g.SoundOn() || g.patron_count_ < 1) return;
  // Picks 0 to 4 from five times Random: 0, 1 and 2 play one of three engine sounds, 3 and 4 play
  // nothing.
  int pick = static_cast<int>(WholePart(5 * g.host_.Random()));
  if (pick < 3) g.host_.PlaySound(media::kEngineSounds[pick]);
}

}  // namespace korvane
