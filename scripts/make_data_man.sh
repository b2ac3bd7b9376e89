#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the manual page korvane-data(5) from the data format page, its one
# source: run it after editing doc/data-formats.md and commit both. Needs
# pandoc (Debian's package of that name); the build does not.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project([A-Za-z0-9]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=assets/man/korvane-data.5
# The page's date is that of the last change to its source.
date=$(git log -1 --format=%cs -- doc/data-formats.md 2>/dev/null || true)
[ -n "$date" ] || date=$(date -u +%F)
pandoc --standalone --from gfm --to man \
  --metadata title=KORVANE-DATA --metadata section=5 \
  --metadata date="$date" \
  --lua-filter scripts/man_tables.lua --metadata header="File Formats" --metadata footer="Korvane 5 ${version:-}" \
  doc/data-formats.md |
  # (the header's tags are split here so that they are not this script's)
  awk 'NR == 1 {
         print ".\\\" SPDX-" "FileCopyrightText: 2026 The Korvane 5 developers"
         print ".\\\" SPDX-" "License-Identifier: CC-BY-SA-4.0"
       }
       # The NAME line that whatis and lintian read, before the page.
       /^\.SH Korvane 5 data files$/ {
         print ".SH NAME"
         print "korvane-data \\- the data files of Korvane 5: levels, boards, ground and facilities"
         print ".SH DESCRIPTION"
         next
       } { print }' \
  >"$out"
echo "wrote $out"
