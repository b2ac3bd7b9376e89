#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks with the reuse tool that every file of the source tree names its
# copyright and licence, in a header or in .reuse/dep5, and that every
# licence named has its text in LICENSES/. Exits 77 (skipped) when the tool
# is missing. Usage: reuse_lint.sh SOURCE_DIR
set -eu
if ! command -v reuse > /dev/null; then
  echo "skipped: reuse is not installed"
  exit 77
fi
cd "$1"
reuse lint
