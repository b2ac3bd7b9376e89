# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the packaging scripts: what they share for making a fresh
# minimal Debian system with mmdebstrap. The new system takes its packages
# from this machine's configured apt sources, the same release as the
# machine's own; the scripts run as root (a user goes through sudo).

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

# Installs the named Debian packages on this machine where they are missing.
host_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null |
      grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The release to make (this machine's) and the apt source files that hold
# its package sources, each as an argument for mmdebstrap.
debian_suite() {
  (. /etc/os-release && echo "$VERSION_CODENAME")
}
debian_sources() {
  local f
  if grep -qs '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list; then
    echo /etc/apt/sources.list
  fi
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$f" ] && echo "$f"
  done
  return 0
}

# Makes a fresh minimal system of this machine's release and sources with
# mmdebstrap's VARIANT (buildd: build-essential; apt: apt alone), runs the
# customize hooks given after it in order, and throws the system away.
fresh_system() {
  local variant=$1 hook hooks=() sources=()
  shift
  for hook in "$@"; do hooks+=(--customize-hook="$hook"); done
  mapfile -t sources < <(debian_sources)
  if ((${#sources[@]} == 0)); then
    echo "no apt sources are configured on this machine" >&2
    return 1
  fi
  echo "Making a minimal $(debian_suite) system ($variant) from ${sources[*]}"
  "${as_root[@]}" mmdebstrap --quiet --mode=root --variant="$variant" \
    "${hooks[@]}" "$(debian_suite)" /dev/null "${sources[@]}"
}

# The project's version, from CMakeLists.txt: the one place it is set.
project_version() {
  grep -o 'project(Korvane5 VERSION [0-9.]*' CMakeLists.txt | awk '{print $3}'
}
