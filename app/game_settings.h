// SPDX-FileCopyrightText: 2026 The Korvane 5 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game keeps between runs with QSettings: sound, speed, scale,
// whether the goals panel shows, the window's place, the highest level
// reached, the player aids and whether the player has been told of them.
// Nothing of a level in progress is kept here.
#ifndef KORVANE_APP_GAME_SETTINGS_H_
#define KORVANE_APP_GAME_SETTINGS_H_

#include <QByteArray>
#include <QSettings>

#include "game/player_aids.h"
#include "game_speed.h"

namespace korvane {

class GameSettings {
 public:
  // The application's settings store; tests pass a file of their own.
  GameSettings();
  explicit GameSettings(const QString& file);

  bool SoundOn() const;
  void SetSoundOn(bool on);
  GameSpeed Speed() const;
  void SetSpeed(GameSpeed speed);
  // The scale in percent; 0 fits the window; nothing stored gives `absent`.
  int ScalePercent(int absent) const;
  void SetScalePercent(int percent);
  bool PanelShown() const;
  void SetPanelShown(bool shown);
  QByteArray WindowGeometry() const;
  void SetWindowGeometry(const QByteArray& geometry);
  int HighestLevel() const;
  // Keeps `level` when it is higher than the one kept.
  void ReachedLevel(int level);
  // The highest level whose passcode a level's end showed (the next level's
  // after a win), kept the same way.
  int HighestCodeShown() const;
  void CodeShown(int level);
  // Each aid is off until the player turns it on.
  PlayerAids Aids() const;
  void SetAids(const PlayerAids& aids);
  // Whether a briefing has told the player where the aids are.
  bool AidsTold() const;
  void SetAidsTold();

 private:
  mutable QSettings settings_;
};

}  // namespace korvane

#endif  // KORVANE_APP_GAME_SETTINGS_H_
