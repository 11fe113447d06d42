#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# End-to-end tests on Wayland: the program built in build/ (by the test stage) runs as a
# client of weston, which runs with its X11 backend in a private Xvfb so that xdotool's real
# mouse and keyboard input reaches it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
exec python3 "$root/tests/e2e/wayland.py" --build "$build" --artifacts "$build/wayland-artifacts"
