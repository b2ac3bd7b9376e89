// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game killed at a fixed point of keeping its level, for the keeper's
// tests: it writes the save read from SAVE over TARGET the way the game
// keeps a level, and is killed once the text is in the temporary file
// ("written") or once the temporary has taken the target's name
// ("replaced"); or it takes the keeper's lock beside TARGET and is killed
// holding it ("lock").
// Usage: save_kill_helper SAVE TARGET written|replaced|lock
#include <QLockFile>
#include <QString>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "game/save_file.h"
#include "save_writer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: save_kill_helper SAVE TARGET written|replaced|lock\n",
               stderr);
    return 2;
  }
  const std::string save = argv[1], target = argv[2], point = argv[3];
  try {
    if (point == "lock") {
      QLockFile lock(QString::fromStdString(target + ".lock"));
      lock.setStaleLockTime(0);
      if (!lock.tryLock(0)) return 3;
      std::raise(SIGKILL);
    }
    const korvane::SaveStep step = point == "written"
                                       ? korvane::SaveStep::kWritten
                                       : korvane::SaveStep::kReplaced;
    korvane::WriteSave(target, korvane::ReadSaveFile(save),
                       [&](korvane::SaveStep at) {
                         if (at == step) std::raise(SIGKILL);
                       });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 4;  // not killed: the step never came
}
