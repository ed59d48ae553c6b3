#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and testing Orvane need, when run as root and any is
# missing, with Debian's arm64 architecture for the cross build's libraries. As another user it only
# says what is missing.
set -euo pipefail

packages=(
  cmake make ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt Charts' CMake package needs Qt OpenGL's, which qt6-charts-dev does not pull in.
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev libgl-dev
  # Pictures without Qt; the translations' tools (Qt6LinguistTools, lupdate, lrelease) and Qt's
  # own translations of its dialogs.
  libpng-dev libgif-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  clang libclang-rt-14-dev
  # The sources' layout (tools/format.sh): Debian 12's clang-format, version 14.
  clang-format
  # The desktop tests: a real X server, input and the close box (x_close is built on Xlib).
  xvfb xauth fonts-dejavu-core xdotool libx11-dev
  # The clipboard as other programs see it.
  xclip
  # The desktop's validators of what is installed.
  desktop-file-utils appstream shared-mime-info
  # The icon's sizes; the manual pages as man shows them; the Debian package, built and checked.
  librsvg2-bin file man-db groff-base
  dpkg-dev debhelper fakeroot lintian
  libhwy-dev
  # The engine's parallel work: oneTBB's scheduler (task arenas, parallel loops).
  libtbb-dev
  # Timing whole commands of the batch runner against each other.
  hyperfine
  # The Python module (pybind11 over Python's headers, numpy), its tests, the plot of its tour
  # and its Debian package.
  pybind11-dev python3-dev python3-numpy python3-pytest python3-matplotlib dh-python
  # Golly's bgolly, the independent reference for Life's rule texts and for the rules themselves.
  golly
  # The arm64 stage of ./test: Debian's cross compiler, qemu to run what it builds, and the arm64
  # builds (through multiarch) of what the libraries below the window and the tests link.
  crossbuild-essential-arm64 qemu-user
  libpng-dev:arm64 libgif-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libhwy-dev:arm64
  libtbb-dev:arm64
  # What the arm64 programs load under qemu: the system's own C++ library (and C library).
  libstdc++6:arm64
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # The :arm64 packages come from the arm64 lists, which apt reads once the architecture is known.
  dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing Debian packages (run as root to install them): ${missing[*]}" >&2
  dpkg --print-foreign-architectures | grep -qx arm64 ||
    echo "(the :arm64 ones after dpkg --add-architecture arm64)" >&2
fi
