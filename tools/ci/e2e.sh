#!/usr/bin/env bash
# End-to-end tests: the program built in build/ (by the test stage) runs in a private X
# session, Xvfb with openbox, and is driven with real mouse and keyboard input.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
exec python3 "$root/tests/e2e/e2e.py" --build "$build" --artifacts "$build/e2e-artifacts"
