#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every case of the golden cases that plays a plan, played straight through,
# then saved in a middle week and resumed in a new process, then the resumed
# game saved again and resumed once more: the rows of the weeks, the
# refusals and the outcome must come out byte for byte as in the straight
# run, and saving must not change the run that saves.
# Usage: resume.sh SIMULATOR SOURCE_DIR
set -uo pipefail
sim=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The lines of a run up to the save at week W: the header and the rows up
# to that of week W (a later week's lines come after the save).
prefix() {  # FILE WEEK
  if [[ $2 -le 1 ]]; then
    head -n 1 "$1"
  else
    awk -v w="$2" '{ print } $1 == w && NR > 1 { exit }' "$1"
  fi
}

while IFS='|' read -r name data args; do
  name=$(echo "$name" | xargs)
  [[ -z "$name" || "$name" == \#* ]] && continue
  [[ "$args" == *--plan* ]] || continue
  data=$(echo "$data" | xargs)
  plan=$(echo "$args" | sed -n 's/.*--plan \([^ ]*\).*/\1/p')
  weeks=$(echo "$args" | sed -n 's/.*--weeks \([^ ]*\).*/\1/p')
  extra=()
  [[ -n "$weeks" ]] && extra=(--weeks "$weeks")
  cd "$src" || exit 1
  # shellcheck disable=SC2086
  "$sim" --data "$data" $args >"$work/full" 2>&1
  rows=$(awk 'NR > 1 && $1 ~ /^[0-9]+$/' "$work/full" | wc -l)
  last=$(awk 'NR > 1 && $1 ~ /^[0-9]+$/ { w = $1 } END { print w + 0 }' \
    "$work/full")
  # A run of fewer than two weeks has no week in its middle.
  [[ $rows -lt 2 ]] && continue
  mid=$(((last + 1) / 2))
  late=$(((mid + last + 1) / 2))
  # shellcheck disable=SC2086
  "$sim" --data "$data" $args --save-at "$mid" "$work/mid.sav" \
    >"$work/saving" 2>&1
  if ! cmp -s "$work/full" "$work/saving"; then
    echo "saving changed the run: $name"
    diff -u "$work/full" "$work/saving"
    failed=1
  fi
  "$sim" --load "$work/mid.sav" --plan "$plan" "${extra[@]}" \
    --save-at "$late" "$work/late.sav" >"$work/resumed" 2>&1 ||
    true
  "$sim" --load "$work/late.sav" --plan "$plan" "${extra[@]}" \
    >"$work/again" 2>&1
  { prefix "$work/full" "$mid"; tail -n +2 "$work/resumed"; } >"$work/joined"
  { prefix "$work/full" "$late"; tail -n +2 "$work/again"; } >"$work/joined2"
  for joined in joined joined2; do
    if ! cmp -s "$work/full" "$work/$joined"; then
      echo "resumed run differs ($joined, weeks $mid and $late): $name"
      diff -u "$work/full" "$work/$joined"
      failed=1
    fi
  done
done <"$src/tests/sim/golden/cases.txt"
exit $failed
