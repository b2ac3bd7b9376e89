#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A level kept by the first release (0.1.0), in week 4 of level 1, resumes
# under this version and plays on as it did there, to the same weeks and
# outcome. Its data files kept as they were (tests/fixtures/upgrade/data);
# where one has changed since, or the save is of a newer format, it is
# refused in words that name the save and why. Where a change of the rules
# plays the kept level on otherwise, that is news for players upgrading:
# say so in NEWS.md, then save the new output as the expected one.
# Usage: upgrade.sh SIMULATOR SOURCE_DIR
set -uo pipefail
sim=$1
fixture=$2/tests/fixtures/upgrade
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

cp -r "$fixture/data" "$work/data"
# The save names the data folder it was played from: here, the copy.
sed "s|^folder DATA\$|folder $work/data|" \
  "$fixture/kept-level1-week4-0.1.0.ksave" >"$work/kept.ksave"

"$sim" --load "$work/kept.ksave" --plan "$fixture/level1.plan" \
  >"$work/resumed" 2>&1
if ! cmp -s "$fixture/kept-level1-week4-0.1.0.expected" "$work/resumed"; then
  echo "the first release's kept level plays on otherwise:"
  diff -u "$fixture/kept-level1-week4-0.1.0.expected" "$work/resumed"
  failed=1
fi

# refused WHAT EXPECTED_MESSAGE: the load fails, naming the save.
refused() {
  if "$sim" --load "$work/kept.ksave" >"$work/out" 2>&1; then
    echo "a save $1 was played:"; cat "$work/out"; failed=1
  elif ! grep -qF "$work/kept.ksave$2" "$work/out"; then
    echo "a save $1 was refused without saying so:"; cat "$work/out"
    failed=1
  fi
}
cp "$work/kept.ksave" "$work/kept.orig"
echo >>"$work/data/comps/snack.cmp"
refused "whose data changed" \
  ": the data file comps\\snack.cmp has changed since the level was saved"
cp -r "$fixture/data/." "$work/data/"
sed 's/^korvane-save 1$/korvane-save 3/' "$work/kept.orig" >"$work/kept.ksave"
refused "of a newer format" \
  " was saved by a newer version of the game (save format 3; this one reads format 2)"
exit $failed
