#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# The component's API reference: component/ configured alone, its docs target built by Doxygen
# with every warning an error (an undocumented public name among them), and the pages that
# must come out of it checked.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-docs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=lib/checks.sh
source "$root/tools/ci/lib/checks.sh"

configures() {
    cmake -S "$root/component" -B "$build" -G Ninja -DBUILD_TESTING=OFF &&
        grep -q '^docs:' <(cmake --build "$build" --target help)
}
check "component/ configures alone with a docs target" configures

# Doxygen runs afresh, so that warnings of files it saw before are reported again.
builds() {
    rm -rf "$build/docs/html"
    cmake --build "$build" --target docs >"$work/docs.log" 2>&1 || {
        cat "$work/docs.log"
        return 1
    }
    cat "$work/docs.log"
}
check "the docs target builds" builds
no_warnings() {
    if grep -E ': (warning|error): ' "$work/docs.log"; then
        echo "$(grep -cE ': (warning|error): ' "$work/docs.log") Doxygen warnings"
        return 1
    fi
}
check "Doxygen reports no warning" no_warnings
check "docs/html/index.html exists" test -s "$build/docs/html/index.html"
check "the Corvantav1 class page exists" test -s "$build/docs/html/classcorvanta_1_1Corvantav1.html"
check "the settings reference page exists" test -s "$build/docs/html/settings.html"

finish docs
