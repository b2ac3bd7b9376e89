#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs as root inside the fresh build system that scripts/package.sh makes,
# with the source tree in /build/src: installs what debian/control's
# Build-Depends name and nothing else, then builds the package as an
# ordinary user, as Debian's builders do, into /build/out.
#
# With --twice it builds the package again from the same source in another
# folder, a later day by the clock (faketime), in another time zone, locale
# and umask, and requires every .deb of the two builds to be byte for byte
# the same; the second build's files go to /build/out/again.
set -euo pipefail
twice=0
if [ "${1:-}" = "--twice" ]; then twice=1; fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get build-dep -y -qq --no-install-recommends /build/src >/dev/null
echo "Build-Depends installed into the build system."

useradd --create-home builder
mkdir -p /build/out /build/one
chown builder: /build/out /build/one

# dpkg-buildpackage writes its results beside the source folder.
build() {  # FOLDER [COMMAND PREFIX...]
  local dir=$1
  shift
  mkdir -p "$dir"
  cp -a /build/src/. "$dir"
  chown -R builder: "$(dirname "$dir")"
  (cd "$dir" && runuser -u builder -- "$@" env \
    DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=$(nproc)" \
    dpkg-buildpackage -us -uc)
}

build /build/one/korvane env
cp /build/one/*.deb /build/one/*.changes /build/one/*.buildinfo \
  /build/one/*.dsc /build/one/*.tar.* /build/out/

if ((twice)); then
  apt-get install -y -qq --no-install-recommends faketime >/dev/null
  # libfaketime itself: its wrapper wants shared memory the chroot lacks.
  libfaketime=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/faketime/libfaketime.so.1
  build /build/another/folder/korvane-source \
    env LD_PRELOAD="$libfaketime" FAKETIME=+3d \
    TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8 \
    sh -c 'umask 0002; exec "$@"' -
  mkdir -p /build/out/again
  cp /build/another/folder/*.deb /build/out/again/
  same=1
  for deb in /build/one/*.deb; do
    again=/build/another/folder/$(basename "$deb")
    if cmp -s "$deb" "$again"; then
      echo "reproducible: $(basename "$deb") $(sha256sum <"$deb" | cut -c1-64)"
    else
      same=0
      echo "NOT reproducible: $(basename "$deb") differs between the builds" >&2
    fi
  done
  ((same)) || exit 1
fi
