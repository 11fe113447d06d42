#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# CI stage: the nested-close tests under valgrind's memcheck, zero errors and no block
# definitely lost; then the system-call check of a real session of the program. Uses build/,
# which the test stage built with the same configuration.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}

timeout 900 "$root/tools/build.sh" "$build"

# shellcheck source=lib/checks.sh
source "$root/tools/ci/lib/checks.sh"
check "memcheck: tst_nestedclose, no error, nothing definitely lost" \
    env QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1 timeout 600 \
    valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40 \
    --suppressions="$root/tools/ci/valgrind.supp" "$build/bin/tst_nestedclose"
check "strace: a real session opens only expected files and sockets" \
    timeout 300 bash "$root/tests/robustness/strace_check.sh" "$build/bin/corvanta-demo"

finish valgrind
