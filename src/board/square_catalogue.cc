// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/square_catalogue.h"

#include <algorithm>
#include <utility>

#include "host/control_error.h"
#include "host/data_error.h"
#include "host/data_reader.h"

namespace korvane {

// Same steps as SquareBar::AddSq without any widget: refuse at 30 types, read the whole file, then
// fill the next slot.
int16_t SquareCatalogue::AddSq(int16_t SqIndex, const std::string& SqFile,
                               const DataFolder& folder) {
  if (sqs_ >= kMaxTypes) {
    throw DataError(SqFile, 0,
                    "a board holds at most 30 square types; this would be "
                    "type " +
                        std::to_string(sqs_ + 1));
  }
  // The whole file is read before anything changes, so a file that fails
  // leaves the catalogue as it was.
  DataReader reader = DataReader::Open(folder, SqFile);
  SquareFile data = SquareFile::Read(reader);

  // The new slot number is the earlier count plus one, from 1 to 30.
  const int16_t n = ++sqs_;
  SquareType& slot = slots_[n - 1];
  slot.index = SqIndex;
  slot.file = SqFile;
  slot.data = std::move(data);
  return n;
}

void SquareCatalogue::RestoreSqs(int value) {
  // For example, a stored 45 gives 30 and -3 gives 0; slot contents are not touched.
  sqs_ = static_cast<int16_t>(std::clamp(value, 0, kMaxTypes));
}

const SquareCatalogue::SquareType* SquareCatalogue::FindByIndex(
    int16_t thindex) const {
  // Only slots 1 to Sqs count, so entries left above the count after ResetSq are never matched.
  for (int n = 1; n <= sqs_; ++n) {
    if (slots_[n - 1].index == thindex) return &slots_[n - 1];
  }
  return nullptr;
}

bool SquareCatalogue::CanHold(int16_t thindex,
                              const std::string& thtype) const {
  const SquareType* slot = FindByIndex(thindex);
  // An index with no slot accepts nothing.
  return slot != nullptr &&
         CountAndListAccept(slot->data.can_count, slot->data.can_list, thtype);
}

bool SquareCatalogue::CncHold(int16_t thindex,
                              const std::string& thtype) const {
  const SquareType* slot = FindByIndex(thindex);
  return slot != nullptr &&
         CountAndListAccept(slot->data.cnc_count, slot->data.cnc_list, thtype);
}

const SquareCatalogue::SquareType& SquareCatalogue::Slot(int16_t thval) const {
  // The range is the table's, not Sqs: slot 30 can be read while Sqs is 2.
  if (thval < 1 || thval > kMaxTypes) {
    throw ControlError(
        ControlError::kSubscriptOutOfRange,
        "square type slots run from 1 to 30, not " + std::to_string(thval));
  }
  return slots_[thval - 1];
}

}  // namespace korvane
