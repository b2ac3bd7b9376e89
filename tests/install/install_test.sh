#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix, has the installed game check the
# installed data with no options, and validates the desktop entry and the
# AppStream metainfo. Exits 77 (skipped) when a validator is missing.
# Usage: install_test.sh BUILD_DIR PREFIX APP_ID
set -eu
build=$1
prefix=$2
app_id=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null

for program in korvane korvane-check korvane-sim korvane-solve korvane-eval \
    korvane-studio; do
  test -x "$prefix/bin/$program" || { echo "bin/$program is missing"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  test -s "$icon" || { echo "$icon is missing"; exit 1; }
done
test -s "$prefix/share/man/man6/korvane.6" || { echo "no man page"; exit 1; }
test -s "$prefix/share/man/man6/korvane-studio.6" || { echo "no korvane-studio(6)"; exit 1; }
test -s "$prefix/share/man/man5/korvane-data.5" || { echo "no korvane-data(5)"; exit 1; }

# The installed game must find the installed data by itself: no display, no
# XDG folders that hold data, started from elsewhere.
empty="$prefix/empty"
mkdir -p "$empty"
findings=$(cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$empty" HOME="$empty" \
  "$prefix/bin/korvane" --check 2>&1) || {
  echo "korvane --check failed on the installed data:"
  echo "$findings"
  exit 1
}
if [ "$findings" != "0 errors, 0 warnings" ]; then
  echo "korvane --check has findings on the installed data:"
  echo "$findings"
  exit 1
fi
# Through PATH, as a desktop launcher starts it.
(cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  PATH="$prefix/bin:$PATH" XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$empty" \
  korvane --check) || { echo "korvane --check through PATH failed"; exit 1; }

# And it is the installed data it checks, not the source tree's: a picture
# taken away from the installed data must be missed.
rm "$prefix/share/korvane/select.ico"
if (cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    XDG_DATA_HOME="$empty" XDG_DATA_DIRS="$empty" \
    "$prefix/bin/korvane" --check 2>/dev/null | grep -q "^select.ico: error: "); then
  :
else
  echo "the installed korvane did not check the installed data"
  exit 1
fi

missing=""
command -v desktop-file-validate > /dev/null || missing="$missing desktop-file-validate"
command -v appstreamcli > /dev/null || missing="$missing appstreamcli"
if [ -n "$missing" ]; then
  echo "skipped: missing$missing"
  exit 77
fi
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$prefix/share/applications/$app_id.Studio.desktop"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
