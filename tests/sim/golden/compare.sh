#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays every case of cases.txt with the simulator and compares what it
# prints (and its exit code) with the saved output, byte for byte.
# Usage: compare.sh SIMULATOR SOURCE_DIR [--write]
set -uo pipefail
sim=$1
src=$2
write=${3:-}
dir="$src/tests/sim/golden"
failed=0
while IFS='|' read -r name data args; do
  name=$(echo "$name" | xargs)
  [[ -z "$name" || "$name" == \#* ]] && continue
  data=$(echo "$data" | xargs)
  # shellcheck disable=SC2086
  out=$(cd "$src" && "$sim" --data "$data" $args 2>&1; echo "exit: $?")
  if [[ "$write" == "--write" ]]; then
    printf '%s\n' "$out" >"$dir/$name.out"
  elif ! diff -u "$dir/$name.out" <(printf '%s\n' "$out"); then
    echo "differs: $name"
    failed=1
  fi
done <"$dir/cases.txt"
exit $failed
