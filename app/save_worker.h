// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes saves on a thread of its own, so that the flush to the disk never
// holds up the window: the level is taken between two turns on the
// window's thread (that part is quick) and handed over here. Saves are
// written one at a time, in the order given, each through save_writer.h; a
// save still waiting when a newer one comes is dropped for it (only the
// newest week counts).
#ifndef KORVANE_APP_SAVE_WORKER_H_
#define KORVANE_APP_SAVE_WORKER_H_

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/saved_level.h"

namespace korvane {

class SaveWorker {
 public:
  SaveWorker();
  // Finishes the writes posted.
  ~SaveWorker();
  SaveWorker(const SaveWorker&) = delete;
  SaveWorker& operator=(const SaveWorker&) = delete;

  // Writes `save` to `path` as soon as the write under way, if any, is done.
  void Post(std::filesystem::path path, SavedLevel save);
  // Drops the save waiting, if any, and returns once the write under way has
  // ended: after it nothing more reaches the disk until the next Post.
  void Cancel();
  // Returns once every save posted is written (or has failed).
  void Finish();
  // Why the last write failed; empty once one went well. Reading it clears
  // it.
  std::string TakeError();

 private:
  struct Job {
    std::filesystem::path path;
    SavedLevel save;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;
};

}  // namespace korvane

#endif  // KORVANE_APP_SAVE_WORKER_H_
