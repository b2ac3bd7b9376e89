#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package korvane_VERSION_ARCH.deb into build-deb/,
# installing the build dependencies first where they are missing (apt-get as
# root, or through sudo for a user). The package is built from a clean copy
# of the source tree in build-deb/src, so the checkout's own build folders
# play no part; a compiler cache is used where the machine has one. Tests are
# not built and no debug symbol package is made (DEB_BUILD_OPTIONS holds
# nocheck and noautodbgsym unless set otherwise). Where
# lintian is installed it checks the package, and an error fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
apt_install() {
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get "$@" -y -qq --no-install-recommends
}

if ! command -v dpkg-checkbuilddeps >/dev/null; then
  apt_install install dpkg-dev
fi
if ! dpkg-checkbuilddeps 2>/dev/null; then
  apt_install build-dep ./
fi

# The package's version is the project's.
version=$(grep -o 'project(Korvane5 VERSION [0-9.]*' CMakeLists.txt |
  awk '{print $3}')
changelog=$(dpkg-parsechangelog -S Version)
if [ "$version" != "$changelog" ]; then
  echo "debian/changelog is at $changelog but CMakeLists.txt at $version;" \
       "add a changelog entry for $version" >&2
  exit 1
fi

out=$PWD/build-deb
rm -rf "$out"
mkdir -p "$out/src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$out/src"
else
  tar --exclude='./build*' --exclude='./obj-*' --exclude='./debian/korvane' \
    --exclude='./debian/.debhelper' -cf - . | tar -xf - -C "$out/src"
fi

flags=""
if command -v ccache >/dev/null; then
  flags="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
  # debhelper gives the build a throwaway home: the cache is named outright.
  CCACHE_DIR=${CCACHE_DIR:-$(ccache --get-config cache_dir)}
  export CCACHE_DIR
fi
# No debug symbol package: nothing here uses it, and it doubles the time
# spent packing.
options=${DEB_BUILD_OPTIONS:-"nocheck noautodbgsym parallel=$(nproc)"}
(cd "$out/src" && DEB_BUILD_OPTIONS=$options KORVANE_DEB_CMAKE_FLAGS="$flags" \
  dpkg-buildpackage -us -uc -b)

deb="$out/korvane_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
test -s "$deb"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
fi
echo "Built $deb"
