// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level_keeper.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <system_error>

#include "game/level_snapshot.h"
#include "game/save_file.h"
#include "game/view/korvane.h"
#include "host/data_fingerprint.h"
#include "host/numbers.h"
#include "host/qt/host.h"
#include "save_writer.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

fs::path AbsoluteFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path path = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) path = fs::absolute(folder, ec).lexically_normal();
  // "/data/" and "/data" are one folder.
  if (!path.has_filename() && path.has_parent_path() &&
      path != path.root_path()) {
    path = path.parent_path();
  }
  return path;
}

// "Level 3, which you left in week 9 with $1200".
std::string Describe(const SavedLevel& save) {
  return "Level " + PlainText(save.level) + ", which you left in week " +
         PlainText(save.carried.week_number) + " with $" +
         PlainText(save.carried.budget);
}

}  // namespace

std::string ContinueFileName(const fs::path& data_folder) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(
                    Fnv1a64(AbsoluteFolder(data_folder).string())));
  return std::string("continue-") + hex + ".ksave";
}

LevelKeeper::LevelKeeper(Host& host, Korvane& game, fs::path save_folder)
    : host_(host),
      game_(game),
      folder_(AbsoluteFolder(host.data().root())),
      continue_(save_folder / ContinueFileName(folder_)) {
  std::error_code ec;
  fs::create_directories(continue_.parent_path(), ec);
  lock_ = std::make_unique<QLockFile>(
      QString::fromStdString(continue_.string() + ".lock"));
  // Held for the window's life: only a dead holder makes it stale, never
  // its age.
  lock_->setStaleLockTime(0);
  KeepsTheLevel();
  game_.set_level_keeper([this] { return Keep(); });
  game_.set_start_guard([this] { return MayReplace(); });
  // A level started from its beginning replaces the kept one; a level
  // played on from a save is kept as it was shown.
  shown_ = QObject::connect(&game_, &Korvane::LevelShown, [this] {
    if (!game_.controller().FromSave() || !KeepsTheLevel()) {
      Forget();
      return;
    }
    // Written over the kept level, never after its removal: there is
    // always a level to continue.
    ++level_count_;
    told_failure_ = false;
    worker_.Cancel();
    worker_.Post(continue_, Capture());
  });
  ended_ = QObject::connect(&game_, &Korvane::LevelEnded, [this] { Forget(); });
  week_ =
      QObject::connect(&game_, &Korvane::WeekClosed, [this] { KeepWeek(); });
}

LevelKeeper::~LevelKeeper() {
  QObject::disconnect(shown_);
  QObject::disconnect(ended_);
  QObject::disconnect(week_);
  game_.set_level_keeper({});
  game_.set_start_guard({});
}

bool LevelKeeper::KeepsTheLevel() {
  // Only another running game's lock stops this one: where no lock can be
  // made at all, the level cannot be written either, and that is told when
  // it is kept.
  if (!locked_) {
    locked_ = lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError;
  }
  return locked_;
}

bool LevelKeeper::HasContinue() {
  std::error_code ec;
  return !game_.LevelInProgress() && KeepsTheLevel() &&
         fs::is_regular_file(continue_, ec);
}

void LevelKeeper::KeepWeek() {
  if (!KeepsTheLevel()) return;
  const int count = level_count_;
  game_.WhenBetweenTurns([this, count, alive = std::weak_ptr<int>(alive_)] {
    // The level may have ended, or another begun, since the week closed.
    if (alive.expired() || count != level_count_ || !game_.LevelInProgress()) {
      return;
    }
    worker_.Post(continue_, Capture());
    // A week that could not be kept (a full disk, say) left the week before
    // it in place; the player hears of it once a level.
    const std::string error = worker_.TakeError();
    if (!error.empty() && !told_failure_) {
      told_failure_ = true;
      Tell(error +
           "\n\nThe level is not kept at each week's close until this is "
           "mended; quitting tries again.");
    }
  });
}

int16_t LevelKeeper::KeptLevel() {
  if (!HasContinue()) return 0;
  std::string why;
  const std::optional<SavedLevel> save = Load(continue_, false, why);
  return save ? save->level : 0;
}

std::optional<SavedLevel> LevelKeeper::Load(const fs::path& path, bool fits,
                                            std::string& why) const {
  try {
    SavedLevel save = ReadSaveFile(path.string());
    std::error_code ec;
    if (!fs::equivalent(save.folder, folder_, ec)) {
      throw SaveError(path.string() + ": the level was saved from the data " +
                      "folder " + save.folder + "; this game plays " +
                      folder_.string());
    }
    if (fits) CheckSavedLevel(save, path.string());
    return save;
  } catch (const std::exception& e) {
    why = e.what();
    return std::nullopt;
  }
}

SavedLevel LevelKeeper::Capture() const {
  return CaptureLevel(game_.session(), folder_.string());
}

bool LevelKeeper::Keep() {
  try {
    if (!KeepsTheLevel()) {
      throw SaveError(
          "Another Korvane 5 already running on this data folder keeps its "
          "level; this window cannot keep its own over it.");
    }
    std::error_code ec;
    fs::create_directories(continue_.parent_path(), ec);
    // The week's save still waiting would come after this one.
    worker_.Cancel();
    WriteSave(continue_, Capture());
    return true;
  } catch (const std::exception& e) {
    return host_.MessageBox(
               std::string(e.what()) + "\n\nQuit without keeping the level?",
               "Korvane 5: the level cannot be kept",
               MessageButtons::kYesNoDefaultNo,
               MessageIcon::kQuestion) == MessageAnswer::kYes;
  }
}

void LevelKeeper::TellKeptElsewhere() {
  Tell(
      "The level of this data folder is kept by a Korvane 5 already running. "
      "This window does not continue it, and a level played here is not "
      "kept when the window closes.");
}

bool LevelKeeper::OfferContinue() {
  if (!KeepsTheLevel()) {
    TellKeptElsewhere();
    return false;
  }
  if (!HasContinue()) return false;
  std::string why;
  std::optional<SavedLevel> save = Load(continue_, false, why);
  // Opened once, before the question: only a level that can be played on
  // is offered, and the one offered is the one played.
  std::shared_ptr<OpenedLevel> opened;
  if (save) {
    try {
      opened = game_.OpenLevel(*save, continue_.string());
    } catch (const std::exception& e) {
      why = e.what();
      save.reset();
    }
  }
  if (!save) {
    Tell(why +
         "\n\nThat level cannot be continued; starting a level "
         "replaces it.");
    return false;
  }
  if (host_.MessageBox("Continue " + Describe(*save) + "?", "Continue Level?",
                       MessageButtons::kYesNo,
                       MessageIcon::kQuestion) != MessageAnswer::kYes) {
    return false;
  }
  game_.ResumeOpened(std::move(opened));
  return true;
}

bool LevelKeeper::Continue() {
  if (!KeepsTheLevel()) {
    TellKeptElsewhere();
    return false;
  }
  std::string why;
  const std::optional<SavedLevel> save = Load(continue_, false, why);
  if (!save) {
    Tell(why);
    return false;
  }
  if (!LeaveLevelInPlay()) return false;
  return game_.ResumeLevel(*save, continue_.string());
}

bool LevelKeeper::SaveAs(const fs::path& path) {
  if (!game_.LevelInProgress()) {
    Tell("There is no level in progress to save.");
    return false;
  }
  try {
    WriteSave(path, Capture());
    return true;
  } catch (const std::exception& e) {
    Tell(e.what());
    return false;
  }
}

bool LevelKeeper::Open(const fs::path& path) {
  std::string why;
  const std::optional<SavedLevel> save = Load(path, false, why);
  if (!save) {
    Tell(why);
    return false;
  }
  std::error_code ec;
  if (!fs::equivalent(path, continue_, ec) && !MayReplace()) return false;
  if (!LeaveLevelInPlay()) return false;
  return game_.ResumeLevel(*save, path.string());
}

bool LevelKeeper::MayReplace() {
  // A level started here replaces nothing that another game keeps, and the
  // level in play keeps itself.
  if (!KeepsTheLevel() || game_.LevelInProgress()) return true;
  std::string why;
  const std::optional<SavedLevel> kept = Load(continue_, true, why);
  // A kept level that cannot be played has been told of; it goes quietly.
  if (!kept) return true;
  return host_.MessageBox("Starting a level replaces " + Describe(*kept) +
                              ". Start it anyway?",
                          "Replace the Kept Level?",
                          MessageButtons::kYesNoDefaultNo,
                          MessageIcon::kQuestion) == MessageAnswer::kYes;
}

bool LevelKeeper::LeaveLevelInPlay() {
  return !game_.LevelInProgress() ||
         host_.MessageBox("Leave the level in progress?", "Korvane 5",
                          MessageButtons::kYesNoDefaultNo,
                          MessageIcon::kQuestion) == MessageAnswer::kYes;
}

void LevelKeeper::Forget() {
  ++level_count_;
  told_failure_ = false;
  if (!KeepsTheLevel()) return;
  // Nothing of the level that went is written after this.
  worker_.Cancel();
  std::error_code ec;
  fs::remove(continue_, ec);
}

void LevelKeeper::Tell(const std::string& text) {
  host_.MessageBox(text, "Korvane 5", MessageButtons::kOk, MessageIcon::kNone);
}

}  // namespace korvane
