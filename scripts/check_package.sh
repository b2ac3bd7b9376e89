#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs a built korvane package the way the README says, into a fresh
# minimal Debian system (the essential packages and apt, from this machine's
# configured apt sources), and runs what it installed there
# (scripts/check_installed.sh): the package's autopkgtest (the installed
# game checks its installed data; korvane-sim wins every campaign level on
# it), the tools, the manual pages and the game's window. The installed
# desktop entries and AppStream metainfo are validated. Needs root (or
# sudo). Usage: scripts/check_package.sh [DEB] (default:
# build-deb/korvane_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian_env.sh

deb=${1:-$(ls build-deb/korvane_*.deb | grep -v dbgsym | head -n 1)}
deb=$(realpath "$deb")
host_install mmdebstrap appstream desktop-file-utils

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/deb" "$stage/src/debian" "$stage/src/tests"
cp "$deb" "$stage/deb/"
cp -r debian/tests "$stage/src/debian/"
cp -r tests/campaign "$stage/src/tests/"
cp scripts/check_installed.sh "$stage/"
chmod -R a+rX "$stage"

# Run on this machine against the fresh system's files.
validate='set -e
for f in "$1"/usr/share/applications/*.desktop; do
  desktop-file-validate "$f"; echo "desktop-file-validate: ${f#$1} is valid"
done
for f in "$1"/usr/share/metainfo/*.xml; do
  echo "appstreamcli validate --pedantic ${f#$1}:"
  appstreamcli validate --pedantic --no-net "$f"
done'

fresh_system apt \
  'mkdir -p "$1/check"' \
  "copy-in $stage/deb $stage/src $stage/check_installed.sh /check" \
  'chroot "$1" bash /check/check_installed.sh' \
  "$validate"
echo "The package installs with apt on a fresh system, and what it installs works."
