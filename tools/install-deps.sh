#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages the build, the tests and the tools need.
# Only what is missing is installed; sudo is used only when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
  qt6-tools-dev libqt6opengl6-dev # Designer plugin, uic forms and QUiLoader (UiTools needs OpenGL's CMake files)
  libxkbcommon-dev libxcb1-dev libfontconfig-dev libharfbuzz-dev
  fonts-wine fonts-dejavu-core fonts-thai-tlwg fonts-noto-core
  fonts-noto-mono
  xvfb xauth openbox xdotool x11-utils imagemagick dbus at-spi2-core
  xcompmgr weston qt6-wayland python3-pyatspi
  libbenchmark-dev valgrind strace
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file lintian
  doxygen # the API reference (the docs target)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
