// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts in data files say how many items follow and must fit the table
// that receives them.
#ifndef KORVANE_GAME_DATA_COUNTS_H_
#define KORVANE_GAME_DATA_COUNTS_H_

#include <cstdint>
#include <string_view>

#include "host/data_reader.h"

namespace korvane {

// Reads a count from 0 to `max`; raises DataError naming the item otherwise.
int16_t ReadCount(DataReader& reader, std::string_view what, int max);

}  // namespace korvane

#endif  // KORVANE_GAME_DATA_COUNTS_H_
