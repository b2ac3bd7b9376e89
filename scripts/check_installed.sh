#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs as root inside the fresh system that scripts/check_package.sh makes
# (the essential packages and apt, nothing else), with the package in
# /check/deb and the source tree's debian/tests and campaign plans in
# /check/src. Plays the README's install section: apt installs the package
# and pulls its run-time dependencies alone; then a player's account runs
# the package's autopkgtest, the tools, the manual pages and the game's
# window on a virtual display.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq

echo "--- apt install ./$(basename /check/deb/*.deb)"
(cd /check/deb && apt install -y -q ./*.deb 2>&1 | grep -v "^WARNING: apt does not have a stable CLI" |
  grep -E "^(Setting up korvane|[0-9]+ upgraded)")
dpkg-query -W -f='${Status} ${Version}\n' korvane | grep "install ok installed"

useradd --create-home --shell /bin/bash player
chown -R player: /check/src
as_player() { runuser -l player -c "$1"; }

echo "--- the autopkgtest, from the source tree"
as_player "cd /check/src && AUTOPKGTEST_TMP=\$(mktemp -d) debian/tests/installed-campaign"

echo "--- the tools, through the player's PATH"
as_player 'korvane --version | head -n 1'
as_player 'korvane-studio --version'
as_player 'korvane-check /usr/share/korvane'
as_player 'printf "calc 6*7\n" | korvane-eval' | grep -q 42
as_player 'korvane-solve --data /usr/share/korvane --level 1 --seconds 1 |
  grep -i "won"' | head -n 3
echo "korvane-eval and korvane-solve answer"

echo "--- the manual pages"
apt-get install -y -qq --no-install-recommends man-db >/dev/null
for page in korvane korvane-check korvane-sim korvane-solve korvane-eval \
    korvane-studio korvane-data; do
  text=$(as_player "MANWIDTH=80 man $page 2>&1")
  grep -q "^NAME" <<<"$text" && grep -q "$page" <<<"$text" ||
    { echo "man $page:"; echo "$text"; exit 1; }
  echo "man $page: $(grep -A1 '^NAME' <<<"$text" | tail -n 1 | xargs)"
done

echo "--- the game's window on a virtual display"
apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
as_player 'Xvfb :5 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  echo $! >xvfb.pid; sleep 2
  DISPLAY=:5 korvane >game.log 2>&1 &
  game=$!; sleep 8
  alive=0; kill -0 $game 2>/dev/null && alive=1
  kill $game 2>/dev/null; kill "$(cat xvfb.pid)"; wait $game 2>/dev/null
  cat game.log
  if [ $alive = 0 ] || grep -qi "could not\|cannot\|error" game.log; then
    echo "the installed game did not stay up on a display"; exit 1
  fi
  echo "korvane ran for 8 s on a display"'
