# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Sourced by the CI stages. `check WHAT COMMAND...` runs the command, counts it, and prints
# PASS or FAIL with the command's output indented below a failure; `finish NAME` prints the
# stage's closing line and fails when a check failed or none ran.
passed=0
failed=0
check() {
    local what=$1 out
    shift
    out=$(mktemp)
    if "$@" >"$out" 2>&1; then
        passed=$((passed + 1))
        echo "PASS  $what"
    else
        failed=$((failed + 1))
        echo "FAIL  $what"
        sed 's/^/      /' "$out"
    fi
    rm -f "$out"
}
finish() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
}
