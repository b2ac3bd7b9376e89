// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping the level in progress from one run of the game to the next, and
// the player's own saves.
//
// Protocol. The host window makes one LevelKeeper over its game.
// - At every week's close the level in play is written, between two turns,
//   to the continue save: one file per data folder in the player's save
//   folder. The text is made and flushed to the disk off the window's
//   thread (save_worker.h), so a crash, a kill or a power cut loses at most
//   the week in progress. Quitting during a level (the game's Quit, which
//   closing the window calls too) writes it once more, where the player
//   left it.
// - The next start offers it (OfferContinue, the title screen's question)
//   and Continue plays it on where it was left.
// - A level started from its beginning replaces it only once the player
//   agrees (the game's start guard asks), and the continue save goes when
//   the new level is shown; a level played on from a save is written at
//   once, as it was shown. A level that ends leaves no continue save
//   behind. While this window plays a level, its continue save is that
//   level's own: it is not offered, and starting another level does not
//   ask about it.
// - SaveAs and Open write and play the player's own saves.
// A save that cannot be read, is of another data folder, or no longer fits
// the data (a file changed since) is told in one message naming the file
// and what is wrong, and the game stays as it was.
//
// One game at a time keeps the level of a data folder: the keeper holds a
// QLockFile beside the continue save while its window is open. A second
// window on the same folder says that a game already running keeps the
// level, neither continues it nor keeps its own over it, and leaves the
// continue save alone; it takes the lock over once the first has closed.
// A lock left by a game that was killed is stale and taken over at once.
// Every save is written through save_writer.h.
#ifndef KORVANE_APP_LEVEL_KEEPER_H_
#define KORVANE_APP_LEVEL_KEEPER_H_

#include <QLockFile>
#include <QMetaObject>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/saved_level.h"
#include "save_worker.h"

namespace korvane {

class Host;
class Korvane;

// The continue save's file name for a data folder: "continue-" and the
// 64-bit FNV-1a of the folder's absolute, normal path in 16 hex digits,
// then ".ksave". Folders whose paths differ get different names; the name
// holds nothing of the path's text.
std::string ContinueFileName(const std::filesystem::path& data_folder);

class LevelKeeper {
 public:
  LevelKeeper(Host& host, Korvane& game, std::filesystem::path save_folder);
  ~LevelKeeper();
  LevelKeeper(const LevelKeeper&) = delete;
  LevelKeeper& operator=(const LevelKeeper&) = delete;

  const std::filesystem::path& continue_file() const { return continue_; }
  // Where Save Level As and Open Saved Level start: "Saved levels" beside
  // the continue file.
  std::filesystem::path saved_levels_folder() const {
    return continue_.parent_path() / "Saved levels";
  }
  // Whether there is a kept level this game may continue: not the level in
  // play.
  bool HasContinue();
  // The number of the level kept to be continued; 0 when there is none
  // this game may continue, or it cannot be read.
  int16_t KeptLevel();
  // Whether this game keeps the level of its data folder: it holds the
  // lock, or takes it now that no other running game does.
  bool KeepsTheLevel();

  // Asks whether to continue the kept level, when there is one; true when
  // it was continued. A kept level that cannot be played is told instead.
  bool OfferContinue();
  // Plays the kept level on; false (after a message) when it cannot be.
  bool Continue();
  // Writes the level in play to `path`; false after a message when there
  // is none or it cannot be written. Call it between two turns.
  bool SaveAs(const std::filesystem::path& path);
  // Plays the save in `path` on; false after a message when it cannot be.
  bool Open(const std::filesystem::path& path);
  // Returns once the week's save under way, if any, is on the disk.
  void Flush() { worker_.Finish(); }
  // The level in play as a save of the game's data folder. Call it between
  // two turns.
  SavedLevel Capture() const;

 private:
  // Reads a save and checks that it is of the game's data folder, and with
  // `fits` that it fits the data as it is now; else nothing, with what is
  // wrong in `why`.
  std::optional<SavedLevel> Load(const std::filesystem::path& path, bool fits,
                                 std::string& why) const;
  bool Keep();
  // The start guard: whether a level may replace the kept one.
  bool MayReplace();
  bool LeaveLevelInPlay();
  void Forget();
  // Writes the level in play to the continue save once it is between two
  // turns (off the window's thread): at each week's close.
  void KeepWeek();
  void Tell(const std::string& text);
  // Tells that a game already running keeps the level.
  void TellKeptElsewhere();

  Host& host_;
  Korvane& game_;
  std::filesystem::path folder_;  // the data folder, absolute
  std::filesystem::path continue_;
  std::unique_ptr<QLockFile> lock_;
  bool locked_ = false;
  QMetaObject::Connection shown_;
  QMetaObject::Connection ended_;
  QMetaObject::Connection week_;
  // Moves on when a level is shown or ends: a write asked for before then
  // is not made.
  int level_count_ = 0;
  // Whether a week's save that failed was told in this level.
  bool told_failure_ = false;
  // Gone with the keeper: work it left waiting for a turn's end is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  SaveWorker worker_;
};

}  // namespace korvane

#endif  // KORVANE_APP_LEVEL_KEEPER_H_
