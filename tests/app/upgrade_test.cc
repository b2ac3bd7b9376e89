// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player kept under the first release carries over: its settings
// file, as that release wrote it, reads back every setting and the highest
// level reached.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <filesystem>

#include "game_settings.h"
#include "game_speed.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(UpgradeTest, TheFirstReleasesSettingsAreReadAsTheyWere) {
  TempFolder folder("korvane-upgrade");
  const fs::path file = folder.path() / "Korvane 5.conf";
  fs::copy_file(
      fs::path(KORVANE_TEST_FIXTURES) / "upgrade" / "settings-0.1.0.conf",
      file);
  GameSettings settings(QString::fromStdString(file.string()));
  EXPECT_FALSE(settings.SoundOn());
  EXPECT_EQ(settings.Speed(), GameSpeed::kFast);
  EXPECT_EQ(settings.ScalePercent(150), 0);  // fit to the window
  EXPECT_FALSE(settings.PanelShown());
  EXPECT_EQ(settings.WindowGeometry(), QByteArray("0123"));
  EXPECT_EQ(settings.HighestLevel(), 6);
}

}  // namespace
}  // namespace korvane
