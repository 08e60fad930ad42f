#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages the build, the tests and the benchmarks need, but only
# those that are missing. Sourced by scripts/run and scripts/test, or run on its own.
set -euo pipefail

VELDRAN_PACKAGES=(
  build-essential
  cmake
  ninja-build
  pkg-config
  libgtest-dev
  libbenchmark-dev
  libsdl2-dev
  libpng-dev
  zlib1g-dev
)

veldran_missing_packages() {
  local package status
  for package in "${VELDRAN_PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    if [ "$status" != "installed" ]; then
      echo "$package"
    fi
  done
}

veldran_install_deps() {
  local missing
  mapfile -t missing < <(veldran_missing_packages)
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "veldran: missing packages (${missing[*]}) and no sudo to install them; install them as root" >&2
      return 1
    fi
    as_root=(sudo)
  fi

  echo "veldran: installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  veldran_install_deps
fi
