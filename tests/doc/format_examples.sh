#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The examples of the data format page make a working data folder: each
# block under an "<!-- example: NAME -->" line is written to NAME in a copy
# of the bundled data (whose pictures and sounds the examples use), the
# checker must find nothing in it, and the example plan must win its level.
# Usage: format_examples.sh CHECKER SIMULATOR PAGE BUNDLED_DATA
set -euo pipefail
check=$1
sim=$2
page=$3
bundled=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$bundled" "$work/data"

# Writes each example to its file, with "\" in its name as a folder.
awk -v dir="$work/data" '
  /^<!-- example: .* -->$/ {
    name = $3; gsub(/\\/, "/", name); file = dir "/" name; want = 1; next
  }
  want && /^```/ { want = 0; inside = 1; printf "" > file; count++; next }
  inside && /^```/ { inside = 0; close(file); next }
  inside { print > file }
  END { if (count < 8) { print "only " count " examples found" > "/dev/stderr"; exit 1 } }
' "$page"

status=0
"$check" "$work/data" >"$work/check.out" 2>&1 || status=$?
if [[ $status -ne 0 ]] || grep -q ': \(error\|warning\): ' "$work/check.out"; then
  echo "the examples do not check clean:"
  cat "$work/check.out"
  exit 1
fi

"$sim" --data "$work/data" --level 1 --seed 1 --plan "$work/data/tea1.plan" \
  >"$work/sim.out" 2>&1 || true
if ! grep -qx 'outcome: won' "$work/sim.out"; then
  echo "the example plan does not win the example level:"
  cat "$work/sim.out"
  exit 1
fi
