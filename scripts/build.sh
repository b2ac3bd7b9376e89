#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds the project: build/ normally, build-sanitize/ with
# --sanitize (AddressSanitizer and UndefinedBehaviorSanitizer), build-release/
# with --release (the optimised build the README's speed table measures).
# Further arguments name make targets.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON)
elif [ "${1:-}" = "--release" ]; then
  shift
  dir=build-release
  flags=(-DCMAKE_BUILD_TYPE=Release)
fi
# A compiler cache, where the machine has one, makes rebuilds in several
# checkouts cheap.
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" ${1:+--target "$@"}
