#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# CI stage: the settings fuzz target built with clang, libFuzzer, ASan and UBSan, run for a
# bounded time from a seed corpus of the layout's 41 records.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-fuzz
seconds=${CORVANTA_FUZZ_SECONDS:-120}

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang-14 CXX=clang++-14 timeout 120 cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
timeout 900 cmake --build "$build" --parallel "$(nproc)" --target settings_fuzzer settings_corpus

corpus=$build/corpus
rm -rf "$corpus" && mkdir -p "$corpus"
QT_QPA_PLATFORM=offscreen timeout 60 "$build/bin/settings_corpus" "$corpus/seed"
mkdir -p "$corpus/found"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/ci/lsan.supp:print_suppressions=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build" # crash inputs are written here
log=$build/fuzz.log
status=0
timeout $((seconds + 120)) "$build/bin/settings_fuzzer" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=4096 -max_len=8192 -print_final_stats=1 \
    "$corpus/found" "$corpus/seed" 2>&1 | tee "$log" || status=$?
runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
if [ "$status" -ne 0 ] || [ "$runs" -eq 0 ]; then
    echo "fuzz: settings_fuzzer failed (status $status) after $runs inputs"
    exit 1
fi
echo "fuzz: settings_fuzzer ran $runs inputs in $seconds s without a fault"
