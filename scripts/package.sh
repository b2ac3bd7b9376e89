#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package into build-deb/ the way Debian's own builders
# do: in a fresh minimal Debian system (mmdebstrap's buildd variant, which
# holds the essential packages and build-essential) made from this
# machine's configured apt sources, into which only what debian/control's
# Build-Depends name is installed. A package the build needs that
# Build-Depends leaves out stops the build there. The source package and
# korvane_VERSION_ARCH.deb land in build-deb/; lintian then checks them and
# fails the script on any error or warning.
#
#   scripts/package.sh            build once
#   scripts/package.sh --twice    build again in another folder, three days
#                                 later by the clock, and require the same
#                                 .deb byte for byte
#
# Needs root (or sudo), mmdebstrap and lintian (installed where missing),
# and about 3 GB in /tmp. Tests are not built (CTest runs in the project's
# own build) and no debug symbol package is made.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/debian_env.sh

twice=()
case "${1:-}" in
  --twice) twice=(--twice) ;;
  "") ;;
  *) echo "usage: scripts/package.sh [--twice]" >&2; exit 2 ;;
esac

host_install mmdebstrap lintian dpkg-dev

# The package's version is the project's.
version=$(project_version)
changelog=$(dpkg-parsechangelog -S Version)
if [ "$version" != "$changelog" ]; then
  echo "debian/changelog is at $changelog but CMakeLists.txt at $version;" \
       "add a changelog entry for $version" >&2
  exit 1
fi

out=$PWD/build-deb
rm -rf "$out"
mkdir -p "$out/src"
# The tracked files (and new ones not ignored) alone: the checkout's own
# build folders play no part.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$out/src"
else
  tar --exclude='./build*' --exclude='./obj-*' --exclude='./debian/korvane' \
    --exclude='./debian/.debhelper' -cf - . | tar -xf - -C "$out/src"
fi

fresh_system buildd \
  'mkdir -p "$1/build"' \
  "copy-in $out/src /build" \
  "chroot \"\$1\" bash /build/src/scripts/build_in_chroot.sh ${twice[*]}" \
  "sync-out /build/out $out"
"${as_root[@]}" chown -R "$(id -u):$(id -g)" "$out"

deb="$out/korvane_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
test -s "$deb"
changes=$(ls "$out"/korvane_"${version}"_*.changes)
lintian --fail-on error,warning --display-info "$changes"
echo "Built $deb"
