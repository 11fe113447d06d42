#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Runs CTest with the given arguments and ends with one line "NAME: N passed, N failed";
# a run in which no test executed fails.
set -uo pipefail
name=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --no-tests=error "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
summary=$(grep -oE '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n1)
failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
total=$(sed -E 's/.*out of ([0-9]+)/\1/' <<<"$summary")
if [ -z "$summary" ] || [ "$total" -eq 0 ]; then
    echo "$name: no test executed"
    exit 1
fi
echo "$name: $((total - failed)) passed, $failed failed"
exit "$status"
