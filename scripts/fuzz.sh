#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for a bounded time from its seed
# corpus (new inputs go to a scratch folder; the committed corpus is read
# only). Usage: scripts/fuzz.sh [SECONDS_EACH] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-8}
shift || true
all=$(grep -o 'korvane_add_fuzzer(fuzz_[a-z_]*' fuzz/CMakeLists.txt | sed 's/korvane_add_fuzzer(//')
targets=${*:-$all}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANE_FUZZ=ON -DKORVANE_SANITIZE=ON >/dev/null
# shellcheck disable=SC2086
cmake --build build-fuzz --parallel "$(nproc)" --target $targets

status=0
for target in $targets; do
  scratch=$(mktemp -d)
  echo "== $target: $seconds s"
  log="$scratch.log"
  if ! build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
      -timeout=10 -rss_limit_mb=4096 "$scratch" "fuzz/corpus/${target#fuzz_}" \
      >"$log" 2>&1; then
    status=1
    tail -n 40 "$log"
  fi
  grep -E 'stat::number_of_executed_units|SUMMARY' "$log" || true
  rm -rf "$scratch" "$log"
done
exit $status
