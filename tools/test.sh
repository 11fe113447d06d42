#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test offscreen through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build"
export QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1
"$root/tools/ctest-summary.sh" tests --test-dir "$root/build" --output-on-failure \
    --parallel "$(nproc)" --timeout 600
