// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_settings.h"

namespace korvane {

// The organisation and application names pick the platform's native store, which is shared by
// every run of the game.
GameSettings::GameSettings() : settings_("Korvane", "Korvane 5") {}

// The INI file at the given path keeps tests apart from the player's real settings.
GameSettings::GameSettings(const QString& file)
    : settings_(file, QSettings::IniFormat) {}

bool GameSettings::SoundOn() const {
  // Sound defaults to on, so a first run is heard.
  return settings_.value("sound", true).toBool();
}

void GameSettings::SetSoundOn(bool on) { settings_.setValue("sound", on); }

GameSpeed GameSettings::Speed() const {
  // The speed is stored by name, so an edited or unknown value such as "Turbo" matches no case
  // below and falls back to normal.
  const QString name = settings_.value("speed", "Normal").toString();
  for (GameSpeed s : {GameSpeed::kSlow, GameSpeed::kNormal, GameSpeed::kFast}) {
    if (name == SpeedName(s)) return s;
  }
  return GameSpeed::kNormal;
}

void GameSettings::SetSpeed(GameSpeed speed) {
  settings_.setValue("speed", SpeedName(speed));
}

int GameSettings::ScalePercent(int absent) const {
  // `absent` is used only when the key is missing. A stored value that is not a number converts to
  // 0, which means fit the window.
  return settings_.value("scale", absent).toInt();
}

void GameSettings::SetScalePercent(int percent) {
  settings_.setValue("scale", percent);
}

bool GameSettings::PanelShown() const {
  return settings_.value("panel", true).toBool();
}

void GameSettings::SetPanelShown(bool shown) {
  settings_.setValue("panel", shown);
}

QByteArray GameSettings::WindowGeometry() const {
  return settings_.value("geometry").toByteArray();
}

void GameSettings::SetWindowGeometry(const QByteArray& geometry) {
  settings_.setValue("geometry", geometry);
}

int GameSettings::HighestLevel() const {
  return settings_.value("highest_level", 0).toInt();
}

void GameSettings::ReachedLevel(int level) {
  // Lower or equal levels are ignored: after level 5, ReachedLevel(3) leaves 5 kept.
  if (level > HighestLevel()) settings_.setValue("highest_level", level);
}

int GameSettings::HighestCodeShown() const {
  return settings_.value("highest_code_shown", 0).toInt();
}

void GameSettings::CodeShown(int level) {
  // Like ReachedLevel, this only ever raises the kept level.
  if (level > HighestCodeShown()) {
    settings_.setValue("highest_code_shown", level);
  }
}

PlayerAids GameSettings::Aids() const {
  PlayerAids aids;
  // The "aids/" prefix groups these keys. In the INI store they sit under an [aids] section.
  aids.hold_clock = settings_.value("aids/hold_clock", false).toBool();
  aids.explain_refusals =
      settings_.value("aids/explain_refusals", false).toBool();
  aids.show_choice_at_once =
      settings_.value("aids/show_choice_at_once", false).toBool();
  return aids;
}

void GameSettings::SetAids(const PlayerAids& aids) {
  settings_.setValue("aids/hold_clock", aids.hold_clock);
  settings_.setValue("aids/explain_refusals", aids.explain_refusals);
  settings_.setValue("aids/show_choice_at_once", aids.show_choice_at_once);
}

bool GameSettings::AidsTold() const {
  return settings_.value("aids/told", false).toBool();
}

// The flag is only ever set to true here, so once written it stays for every later run.
void GameSettings::SetAidsTold() { settings_.setValue("aids/told", true); }

}  // namespace korvane
