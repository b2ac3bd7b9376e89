#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Solves one campaign level with a small seeded budget and checks what the
# solver found: a plan that korvane-sim, reading the written file, plays to
# a win without a refusal, and a level that idling does not win. A level
# that one kind of facility wins alone is named in a note.
# Usage: solve_level.sh SOLVER SIMULATOR DATA LEVEL SEED SECONDS WORK_DIR
set -uo pipefail
solver=$1 sim=$2 data=$3 level=$4 seed=$5 seconds=$6 work=$7
mkdir -p "$work"
plan="$work/level$level.plan"
report=$("$solver" --data "$data" --level "$level" --seconds "$seconds" --threads 2 \
  --seed "$seed" --plan-out "$plan" --format json)
status=$?
echo "$report"
failed=0
if [[ $status -ne 0 ]] || ! grep -q '"won": true' <<<"$report"; then
  echo "FAIL: level $level: the solver found no winning plan"
  failed=1
fi
if ! grep -q '"idle_wins": false' <<<"$report"; then
  echo "FAIL: level $level: idling wins"
  failed=1
fi
played=$("$sim" --data "$data" --level "$level" --plan "$plan")
if ! grep -q '^outcome: won$' <<<"$played" || grep -q '^refused:' <<<"$played"; then
  echo "$played"
  echo "FAIL: level $level: korvane-sim does not win with the written plan"
  failed=1
fi
if ! grep -q '"single_kind_wins": \[\]' <<<"$report"; then
  echo "NOTE: level $level is won by one kind alone: $(grep -o '"single_kind_wins": \[[^]]*\]' <<<"$report")"
fi
exit $failed
