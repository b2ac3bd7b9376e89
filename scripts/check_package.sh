#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Unpacks a built korvane package into a throwaway root with dpkg -x and
# runs what it installed: the game checks the installed data and finds
# nothing, and korvane-sim wins every campaign level on it with the level's
# plan. Usage: scripts/check_package.sh [DEB] (default: build-deb/korvane_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls build-deb/korvane_*.deb | grep -v dbgsym | head -n 1)}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for path in usr/games/korvane usr/games/korvane-check usr/games/korvane-sim \
    usr/games/korvane-eval usr/share/korvane/levinfo \
    usr/share/korvane/rules.html \
    usr/share/applications/io.github.korvane.Korvane5.desktop \
    usr/share/metainfo/io.github.korvane.Korvane5.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/io.github.korvane.Korvane5.png \
    usr/share/man/man6/korvane.6.gz usr/share/doc/korvane/copyright; do
  test -e "$root/$path" || { echo "$deb lacks /$path"; exit 1; }
done

# Started with nothing around it that holds data, the installed game must
# find the installed data beside it, and find no fault in it.
empty="$root/empty"
mkdir -p "$empty"
run() {
  (cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    HOME="$empty" XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$empty" "$@")
}
findings=$(run "$root/usr/games/korvane" --check 2>&1) || {
  echo "the installed korvane --check failed:"; echo "$findings"; exit 1
}
if [ "$findings" != "0 errors, 0 warnings" ]; then
  echo "the installed korvane --check has findings:"; echo "$findings"; exit 1
fi
run "$root/usr/games/korvane" --version | grep -q "GPL-3.0-or-later" || {
  echo "the installed korvane --version does not name the licence"; exit 1
}

data="$root/usr/share/korvane"
for level in 1 2 3 4 5 6 7 8; do
  played=$(run "$root/usr/games/korvane-sim" --data "$data" --level "$level" \
    --plan "$PWD/tests/campaign/level$level.plan")
  if ! grep -qx "outcome: won" <<<"$played" ||
      grep -q "^refused:" <<<"$played"; then
    echo "level $level on the installed data:"; echo "$played"; exit 1
  fi
done
echo "The package installs a game that checks and plays its installed data."
