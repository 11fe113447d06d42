#!/usr/bin/env bash
# End-to-end tests: the program built in build/ (by the test stage) runs in a private X
# session, Xvfb with openbox, and is driven with real mouse and keyboard input; then what a
# screen reader learns of it over AT-SPI is set beside a stock Qt window's.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
status=0
python3 "$root/tests/e2e/e2e.py" --build "$build" --artifacts "$build/e2e-artifacts" || status=1
PYTHONDONTWRITEBYTECODE=1 bash "$root/tests/accessibility/atspi-session.sh" /usr/bin/python3 \
    "$root/tests/accessibility/atspi_tree.py" "$build/bin/corvanta-demo" \
    "$build/bin/corvanta-a11y-stock" 2>/dev/null || status=1
exit $status
