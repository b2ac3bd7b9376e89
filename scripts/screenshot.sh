#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes assets/screenshot.png: the game at 150 % on a virtual display, a few
# weeks into level 1 with the goals panel and the history chart open. Needs
# Xvfb, xdotool and ImageMagick; the game is built in build/ first.
#   scripts/screenshot.sh [KORVANE_BINARY] [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/app/korvane}
out=${2:-assets/screenshot.png}
display=:${SCREENSHOT_DISPLAY:-58}
config=$(mktemp -d)
game=
Xvfb "$display" -screen 0 2400x1000x24 >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$config"
}
trap cleanup EXIT
export DISPLAY=$display XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb
sleep 1
"$bin" --data data --scale 150 >/dev/null 2>&1 &
game=$!
sleep 3

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.4; }
# The centre of board square (row, column) on the screen at 150 %.
square() {
  click $((12 + ($2 - 1) * 99 / 2 + 24)) $((41 + ($1 - 1) * 99 / 2 + 24))
}
pumps() { click 842 77; }
cart() { click 801 77; }

click 842 560  # Start Game
sleep 1.5
click 655 620  # the briefing's Ok
pumps; square 6 2
cart; square 5 3
cart; square 5 8
pumps; square 6 3
sleep 15       # a few weeks at the normal speed
cart; xdotool mousemove 130 300; sleep 0.5  # a refused square, crossed
click 1138 431 # History…
sleep 1
xdotool search --name "history of the weeks" windowmove 1360 0
sleep 1.5
import -window root -crop 2330x890+0+0 "$out"
echo "wrote $out"
