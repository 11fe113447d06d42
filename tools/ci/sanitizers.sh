#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# CI stage: every test built with AddressSanitizer (LeakSanitizer at exit) and UBSan; any
# report fails the stage. The monkey test gets a longer run here.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-asan

# Warnings are the regular build's business: with the sanitizers' instrumentation GCC reports
# uninitialised values inside the standard library that are not there.
timeout 120 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANTA_WERROR=OFF -DCORVANTA_SANITIZE=ON >/dev/null
timeout 900 cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$root/tools/ci/lsan.supp:print_suppressions=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export CORVANTA_MONKEY_SEED=${CORVANTA_MONKEY_SEED:-20070} CORVANTA_MONKEY_EVENTS=20000
timeout 600 "$root/tools/ctest-summary.sh" sanitizers --test-dir "$build" --output-on-failure \
    --parallel "$(nproc)" --timeout 600
