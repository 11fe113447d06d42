#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# The monkey test as a soak: a million random events (or $1) against the real window, with
# the resident set size sampled every 50,000 events; it must stay flat after warm-up.
# usage: tools/monkey-soak.sh [EVENTS [SEED]]   (SEED defaults to a random one, printed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-robust
events=${1:-1000000}
seed=${2:-random}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tst_monkey corvantaplugin | tail -n 1

log=$(mktemp /tmp/corvanta-soak.XXXXXX)
status=0
# A crash prints its stack (QtTest runs gdb when it is installed); QtTest would end a test
# function after five minutes.
QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=7200000 CORVANTA_MONKEY_SEED=$seed \
    CORVANTA_MONKEY_EVENTS=$events CORVANTA_MONKEY_RSS_EVERY=50000 CORVANTA_MONKEY_TRACE=1 \
    timeout 7200 "$build/bin/tst_monkey" -silent 2>&1 | tee "$log" | grep --line-buffered -E '^monkey: [^e]|FAIL' || true
grep -q '^Totals: .* 0 failed' "$log" || status=1

# Flat: from the second sample on (the first still warms caches), growth stays under 10 %
# of the second sample and under 16 MB.
awk '/^monkey: [0-9]+ events, .* resident/ { rss[n++] = $(NF-1) }
END {
    if (n < 3) { print "soak: too few samples to judge memory"; exit 0 }
    base = rss[1]; top = base
    for (i = 1; i < n; i++) if (rss[i] > top) top = rss[i]
    growth = top - base
    printf "soak: resident %d kB after warm-up, at most %d kB later (%+d kB over %d samples)\n", base, top, growth, n - 1
    if (growth > 16384 || growth > base / 10) { print "soak: memory grows"; exit 1 }
    print "soak: memory flat"
}' "$log" || status=1
if [ "$status" -eq 0 ]; then
    rm -f "$log"
else
    echo "soak: failed; the whole output is in $log (rerun with the seed it names)"
fi
exit "$status"
