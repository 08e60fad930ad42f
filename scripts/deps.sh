#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages the build, the tests and the benchmarks need, but only
# those that are missing. Sourced by scripts/run, scripts/test and scripts/package, or run
# on its own.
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
  libcairo2-dev
  nlohmann-json3-dev
  # The construction templates' DXF file for laser and CNC cutting.
  libdxflib-dev
  poppler-utils
  # The program runs it to simulate the wire antennas (F4 on the helix, discone and corner
  # reflector pages); the tests check the models with it.
  nec2c
  clang-format
  # The second compiler the tests build with (and the fuzz targets').
  clang
)
# The page in a web browser (scripts/web) and its browser tests.
VELDRAN_WEB_PACKAGES=(
  cmake
  make
  emscripten
  node-acorn
  chromium
  python3
)
# A node installed from elsewhere brings its own npm, which Debian's npm conflicts with.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  VELDRAN_WEB_PACKAGES+=(nodejs npm)
fi
VELDRAN_PACKAGES+=("${VELDRAN_WEB_PACKAGES[@]}")

# Those of VELDRAN_PACKAGES that only the tests and the benchmarks need.
VELDRAN_TEST_PACKAGES=(
  libgtest-dev
  libbenchmark-dev
  poppler-utils
  clang-format
  clang
)

# What scripts/package and the package stage of scripts/test need besides the build.
VELDRAN_PACKAGE_TOOLS=(
  git
  dpkg-dev
  debhelper
  lintian
  desktop-file-utils
  appstream
  man-db
)

# VELDRAN_PACKAGES without the test packages: what building the two programs needs.
veldran_build_packages() {
  local package
  for package in "${VELDRAN_PACKAGES[@]}"; do
    if [[ " ${VELDRAN_TEST_PACKAGES[*]} " != *" $package "* ]]; then
      echo "$package"
    fi
  done
}

veldran_missing_packages() {
  local package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    if [ "$status" != "installed" ]; then
      echo "$package"
    fi
  done
}

# Installs the given packages, or all of VELDRAN_PACKAGES, where they are missing.
veldran_install_deps() {
  local missing
  if [ "$#" -eq 0 ]; then
    set -- "${VELDRAN_PACKAGES[@]}"
  fi
  mapfile -t missing < <(veldran_missing_packages "$@")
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
