#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Fault injection: the program built in build/ (by the test stage) started in broken
# environments (no or a stale display, a platform that cannot start, a damaged component
# plugin, a screen smaller than the window), each case with its exit status and message.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
exec python3 "$root/tests/faults/faults.py" --build "$build"
