#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game (installing any missing package first) and starts it on
# the bundled data folder. Arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh korvane
exec build/app/korvane --data data "$@"
