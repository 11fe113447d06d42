#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# End-to-end tests: the program built in build/ (by the test stage) runs in a private X
# session, Xvfb with openbox, and is driven with real mouse and keyboard input; then what a
# screen reader learns of it over AT-SPI is set beside a stock Qt window's. Ends with one
# line adding up both.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
python3 "$root/tests/e2e/e2e.py" --build "$build" --artifacts "$build/e2e-artifacts" | tee "$log"
PYTHONDONTWRITEBYTECODE=1 bash "$root/tests/accessibility/atspi-session.sh" /usr/bin/python3 \
    "$root/tests/accessibility/atspi_tree.py" "$build/bin/corvanta-demo" \
    "$build/bin/corvanta-a11y-stock" 2>/dev/null | tee -a "$log"
read -r passed failed < <(grep -E '^[0-9]+ passed, [0-9]+ failed' "$log" |
    awk '{p += $1; f += $3} END {print p + 0, f + 0}')
runs=$(grep -cE '^[0-9]+ passed, [0-9]+ failed' "$log")
[ "$runs" -eq 2 ] || failed=$((failed + 2 - runs)) # a part that ended without its line
echo "e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
