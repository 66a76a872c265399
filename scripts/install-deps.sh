#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, testing and running Mnemoria needs on Debian 12. Packages already
# present are not fetched again, so repeated runs are quick.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick
  dpkg-dev file desktop-file-utils appstream shared-mime-info lintian
  clang libclang-rt-14-dev clang-format clang-tidy python3
  fonts-dejavu-core fonts-liberation
  libicu-dev libxxhash-dev fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  # Printing: pdftotext reads the printed sheets back in the tests; Symbola draws emoji in
  # outline on paper (a colour emoji font has no outlines to put in a PDF).
  poppler-utils fonts-symbola
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11 xdotool
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}. Run as root, or install them with apt-get." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
