#!/usr/bin/env bash
# CI stage: the nested-close tests under valgrind's memcheck, zero errors and no block
# definitely lost; then the system-call check of a real session of the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-robust

timeout 120 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANTA_WERROR=ON >/dev/null
timeout 900 cmake --build "$build" --parallel "$(nproc)" \
    --target tst_nestedclose corvanta-demo corvantaplugin

QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1 timeout 600 \
    valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40 \
    --suppressions="$root/tools/ci/valgrind.supp" "$build/bin/tst_nestedclose"

timeout 300 bash "$root/tests/robustness/strace_check.sh" "$build/bin/corvanta-demo"
