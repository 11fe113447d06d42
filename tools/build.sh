#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Configures and builds the project into build/ (or $1). Used by run.sh and test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_WERROR=ON "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
