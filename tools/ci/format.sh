#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# CI stage: every tracked C++ file is formatted as .clang-format says.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
passed=0
failed=0
while IFS= read -r -d '' file; do
    if clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "not formatted: $file (run clang-format -i on it)"
    fi
done < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
echo "clang-format: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
