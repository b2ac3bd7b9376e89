// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The square types of the current board: what each ground is called, its
// picture, and which components it takes.
//
// Protocol: ResetSq() empties the catalogue; AddSq(index, file) reads a
// square file into the next slot; CanHold(index, component) answers by the
// first slot registered under that index. Slots are numbered 1 to 30 and
// keep their contents when the catalogue is emptied, so a slot above Sqs
// still tells what it held last. A 31st type, or a square file that fails
// to read, is refused with a DataError and leaves the catalogue as it was.
#ifndef KORVANE_BOARD_SQUARE_CATALOGUE_H_
#define KORVANE_BOARD_SQUARE_CATALOGUE_H_

#include <array>
#include <cstdint>
#include <string>

#include "board/square_file.h"

namespace korvane {

class DataFolder;

class SquareCatalogue {
 public:
  static constexpr int kMaxTypes = 30;

  struct SquareType {
    int16_t index = 0;
    std::string file;
    SquareFile data;
  };

  // Reads `SqFile` and registers it in the next slot; returns that slot.
  int16_t AddSq(int16_t SqIndex, const std::string& SqFile,
                const DataFolder& folder);
  void ResetSq() { sqs_ = 0; }

  int16_t Sqs() const { return sqs_; }
  // A stored count the table cannot hold is brought back into it.
  void RestoreSqs(int value);

  bool CanHold(int16_t thindex, const std::string& thtype) const;
  bool CncHold(int16_t thindex, const std::string& thtype) const;
  // The first slot in use registered under `thindex`, or nullptr.
  const SquareType* FindByIndex(int16_t thindex) const;

  // Slot `thval`, 1 to 30; any other raises ControlError 9.
  const SquareType& Slot(int16_t thval) const;
  int16_t GetIndex(int16_t thval) const { return Slot(thval).index; }
  const std::string& GetFile(int16_t thval) const { return Slot(thval).file; }
  const std::string& GetPict(int16_t thval) const {
    return Slot(thval).data.picture;
  }
  const std::string& GetName(int16_t thval) const {
    return Slot(thval).data.name;
  }

 private:
  int16_t sqs_ = 0;
  std::array<SquareType, kMaxTypes> slots_;
};

}  // namespace korvane

#endif  // KORVANE_BOARD_SQUARE_CATALOGUE_H_
