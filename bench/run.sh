#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Builds the benchmarks and their baselines (Release, one set of flags for all) in
# build-bench/ and runs them all in one run: start-up, paint and gradients, each figure
# printed as a ratio against its baseline, and the scaling of N buttons against N QPushButtons,
# then against N QPushButtons given our record's font (a comparison, no targets). The tables
# also go to build-bench/bench-results.md.
#
#   bash bench/run.sh [--quick]     # --quick: fewer rounds, for trying the command out
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVANTA_BENCH_BUILD:-$root/build-bench}

runs=31 callgrind_runs=3 rounds=9 min_time=0.05 scale_rounds=7
if [ "${1:-}" = "--quick" ]; then
    runs=5 callgrind_runs=1 rounds=2 min_time=0.02 scale_rounds=1
fi

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANTA_WERROR=ON >/dev/null
# Only the benchmarks and what they need, so work in progress elsewhere does not hold them up.
# The build's own output goes to stderr: stdout carries the tables alone.
cmake --build "$build" --parallel "$(nproc)" --target corvanta-bench >&2

export QT_QPA_PLATFORM=offscreen
bin=$build/bin
results=$build/bench-results.md
startup=$(mktemp) xstartup=$(mktemp) paint=$(mktemp) scale=$(mktemp) scalefont=$(mktemp)
trap 'rm -rf "$startup" "$xstartup" "$paint" "$scale" "$scalefont" "${xlog:-}"' EXIT

echo "== start-up: $runs rounds, $callgrind_runs under callgrind" >&2
"$bin/corvanta-startup-driver" --runs "$runs" --callgrind-runs "$callgrind_runs" --out "$startup" \
    "$bin/corvanta-startup-bench" "$bin/corvanta-startup-stock" "$bin/corvanta-startup-label"
# The same on a real X server: Xvfb on a free display, openbox managing it.
echo "== start-up under Xvfb and openbox: $runs rounds" >&2
xlog=$(mktemp -d)
mkfifo "$xlog/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$xlog/display" \
    >"$xlog/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 30 display <"$xlog/display" || { echo "Xvfb did not start; see $xlog" >&2; exit 1; }
export DISPLAY=:$display
openbox --config-file "$root/tests/e2e/openbox-rc.xml" >"$xlog/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
sleep 0.5 # openbox claims the screen before it handles requests
"$bin/corvanta-startup-driver" --runs "$runs" --callgrind-runs 0 --platform xcb --out "$xstartup" \
    "$bin/corvanta-startup-bench" "$bin/corvanta-startup-stock" "$bin/corvanta-startup-label"
kill "$wm" "$xvfb" 2>/dev/null || true
wait "$wm" "$xvfb" 2>/dev/null || true
unset DISPLAY

echo "== paint and gradients: $rounds rounds" >&2
"$bin/corvanta-paint-bench" --rounds "$rounds" --min-time "$min_time" --out "$paint"
echo "== scaling: $scale_rounds rounds" >&2
"$bin/corvanta-scale-bench" --rounds "$scale_rounds" --out "$scale"
echo "== scaling, each QPushButton given our record's font: $scale_rounds rounds" >&2
"$bin/corvanta-scale-bench" --rounds "$scale_rounds" --stock-font --out "$scalefont"

{
    echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(free -g | awk '/^Mem:/ {print $2}') GiB; commit $(git -C "$root" rev-parse --short HEAD)."
    echo
    cat "$startup"
    echo
    cat "$xstartup"
    echo
    cat "$paint"
    echo
    cat "$scale"
    echo
    cat "$scalefont"
} | tee "$results"
