#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release history agrees with the project's version: the newest entry of
# debian/changelog is VERSION of DATE, not dated in the future, and debian/changelog, NEWS.md and the
# metainfo name the same releases in the same order, the metainfo's newest
# being the project's own.
# Usage: release_notes_test.sh SOURCE_DIR VERSION DATE
set -euo pipefail
src=$1
version=$2
date=$3
failed=0
fail() { echo "$*"; failed=1; }

mapfile -t changelog < <(sed -n 's/^korvane (\([^)]*\)) .*/\1/p' "$src/debian/changelog")
mapfile -t news < <(sed -n 's/^## \([^ ]*\) (.*/\1/p' "$src/NEWS.md")
mapfile -t metainfo < <(grep -o '<release version="[^"]*"' \
  "$src/assets/install/io.github.korvane.Korvane5.metainfo.xml.in" |
  sed 's/.*="\(.*\)"/\1/; s/^@PROJECT_VERSION@$/'"$version"'/')

[ "${changelog[0]:-}" = "$version" ] ||
  fail "debian/changelog's newest entry is ${changelog[0]:-none}, the project is at $version"
trailer=$(grep -m1 '^ -- ' "$src/debian/changelog" | sed 's/.*>  //')
[ "$(date -u -d "$trailer" +%F)" = "$date" ] ||
  fail "debian/changelog's newest entry is of $trailer, the release of $date"
# The package dates its files no later than this entry; an entry in the
# future would leave files dated at build time, and builds would differ.
(($(date -u -d "$trailer" +%s) <= $(date -u +%s))) ||
  fail "debian/changelog's newest entry is dated in the future: $trailer"
grep -q "^## $version ($date)\$" "$src/NEWS.md" ||
  fail "NEWS.md has no heading \"## $version ($date)\""
[ "${news[*]}" = "${changelog[*]}" ] ||
  fail "NEWS.md names the releases ${news[*]}, debian/changelog ${changelog[*]}"
[ "${metainfo[*]}" = "${changelog[*]}" ] ||
  fail "the metainfo names the releases ${metainfo[*]}, debian/changelog ${changelog[*]}"
for page in "$src"/assets/man/*.[56]; do
  grep -q "^\.TH .*\"Korvane 5 $version\"" "$page" ||
    fail "$(basename "$page") does not name Korvane 5 $version in its title line"
done
((${#changelog[@]} >= 2)) || fail "debian/changelog holds fewer than two releases"
exit $failed
