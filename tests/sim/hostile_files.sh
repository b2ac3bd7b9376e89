#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The simulator and the solver given files that are not what they should
# be: folders, devices, pipes, endless lines, damaged saves, a full disk.
# Each case must end within its time with the exit code and the message of
# the table, and leave the special files as they were.
# Usage: hostile_files.sh SIMULATOR SOLVER SOURCE_DIR
set -uo pipefail
sim=$1
solve=$2
src=$3
data="$src/tests/fixtures/game"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

mkdir "$work/folder"
mkfifo "$work/pipe"
ln -s /dev/zero "$work/zero"
head -c 100000 /dev/zero | tr '\0' 'x' >"$work/long_line.plan"
yes "1 pause" | head -n 100001 >"$work/many.plan"
yes "# $(head -c 1000 /dev/zero | tr '\0' 'c')" | head -n 17000 >"$work/huge.plan"
printf '1e300 pause\n' >"$work/huge_week.plan"
"$sim" --data "$data" --level 1 --save-at 2 "$work/good.sav" >/dev/null
sed 's/^paused 0$/paused 1/' "$work/good.sav" >"$work/paused.sav"
sed 's/^week .*/week 2147483647/' "$work/good.sav" >"$work/week.sav"
sed 's/^tick .*/tick 2147483600/' "$work/good.sav" >"$work/tick.sav"
# The second data file of the list made the name of a folder of the data.
awk 'NR == 6 { $2 = "levels" } { print }' "$work/good.sav" >"$work/lists_a_folder.sav"
awk 'NR == 6 { $2 = "..\\..\\..\\etc\\passwd" } { print }' "$work/good.sav" \
  >"$work/climbs.sav"

# name | exit code | what the output holds | command (eval'ed)
while IFS='|' read -r name code expected command; do
  name=$(echo "$name" | xargs)
  [[ -z "$name" || "$name" == \#* ]] && continue
  expected=$(echo "$expected" | sed 's/^ *//; s/ *$//')
  out=$(eval "timeout 60 $command" 2>&1)
  status=$?
  if [[ $status -ne $code || "$out" != *"$expected"* ]]; then
    echo "FAILED $name: exit $status (expected $code)"
    echo "  expected to find: $expected"
    echo "$out" | head -c 600 | sed 's/^/  | /'
    echo
    failed=1
  fi
done <<EOF_CASES
load a folder      | 3 | $work/folder is a folder, not a file | "$sim" --load "$work/folder"
load a pipe        | 3 | $work/pipe is a pipe, not a file | "$sim" --load "$work/pipe"
load a device      | 3 | $work/zero is a device, not a file | "$sim" --load "$work/zero"
plan a device      | 2 | the plan $work/zero is a device, not a file | "$sim" --data "$data" --level 1 --plan "$work/zero"
plan a folder      | 2 | the plan $work/folder is a folder, not a file | "$sim" --data "$data" --level 1 --plan "$work/folder"
plan a long line   | 2 | long_line.plan, line 1: the line is longer than 65536 characters | "$sim" --data "$data" --level 1 --plan "$work/long_line.plan"
plan many actions  | 2 | many.plan, line 100001: the plan has more than 100000 actions | "$sim" --data "$data" --level 1 --plan "$work/many.plan"
plan a huge file   | 2 | the plan goes on beyond 16777216 bytes | "$sim" --data "$data" --level 1 --plan "$work/huge.plan"
plan a huge week   | 2 | line 1: expected a week number from 1 on, found "1e300" | "$sim" --data "$data" --level 1 --plan "$work/huge_week.plan"
csv to a full disk | 5 | /dev/full: cannot be written: no space left on device | "$sim" --data "$data" --level 1 --csv /dev/full
save on a device   | 4 | /dev/full: the level cannot be saved there: it is a device, not a file | "$sim" --data "$data" --level 1 --save-at 2 /dev/full
save on a folder   | 4 | the level cannot be saved there: it is a folder, not a file | "$sim" --data "$data" --level 1 --save-at 2 "$work/folder"
save in no folder  | 4 | cannot be written: no such file or directory | "$sim" --data "$data" --level 1 --save-at 2 "$work/none/x.sav"
a week of no tick  | 3 | week 2147483647 does not agree with tick | "$sim" --load "$work/week.sav"
a tick of no week  | 3 | week 2 does not agree with tick 2147483600 | "$sim" --load "$work/tick.sav"
a paused save      | 0 | stopped: the clock is paused in week 2 and the plan does not resume it | "$sim" --load "$work/paused.sav"
a save of a folder | 3 | the data file levels in $data is a folder, not a file | "$sim" --load "$work/lists_a_folder.sav"
a save that climbs | 3 | line 6: the data file "..\\..\\..\\etc\\passwd" climbs out of the data folder | "$sim" --load "$work/climbs.sav"
many weeks         | 0 | outcome: time | "$sim" --data "$data" --level 1 --weeks 214748366
too many weeks     | 2 | '--weeks' takes a whole number from 0 to 214748366 | "$sim" --data "$data" --level 1 --weeks 214748367
plan to a full disk| 3 | /dev/full: cannot be written: no space left on device | "$solve" --data "$data" --level 1 --seconds 0.01 --threads 1 --plan-out /dev/full
EOF_CASES

[[ -c /dev/full && -p "$work/pipe" && -d "$work/folder" ]] || {
  echo "FAILED: a special file was replaced"
  failed=1
}
exit $failed
