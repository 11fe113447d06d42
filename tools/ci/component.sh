#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# The component as a project of its own: component/ configured, built and tested alone, then
# installed and used by the example from outside the source tree; and added as a subdirectory
# by a host that defines nothing beforehand.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=lib/checks.sh
source "$root/tools/ci/lib/checks.sh"

alone=$work/alone
builds_alone() {
    cmake -S "$root/component" -B "$alone" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCORVANTA_WERROR=ON &&
        cmake --build "$alone" --parallel "$(nproc)"
}
check "component/ builds on its own" builds_alone
check "its tests pass" env QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1 \
    ctest --test-dir "$alone" --output-on-failure --parallel "$(nproc)" --timeout 300
check "it installs" cmake --install "$alone" --prefix "$work/prefix"
version_header() {
    grep -q '^#define CORVANTA_VERSION_STRING "[0-9]*\.[0-9]*\.[0-9]*"$' \
        "$work/prefix/include/corvanta/version.h"
}
check "the installed corvanta/version.h holds the component's version" version_header

# The example, out of the tree, against that install; a 2.x request is refused.
example_builds() {
    mkdir -p "$work/hello"
    cp "$root"/examples/hello/CMakeLists.txt "$root"/examples/hello/main.cpp "$work/hello/"
    cmake -S "$work/hello" -B "$work/hello/build" -G Ninja \
        -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF &&
        cmake --build "$work/hello/build"
}
check "the example builds against the installed component" example_builds
other_major_refused() {
    mkdir -p "$work/v2"
    printf '%s\n' 'cmake_minimum_required(VERSION 3.22)' 'project(v2 LANGUAGES CXX)' \
        'find_package(Corvanta 2.0 REQUIRED)' >"$work/v2/CMakeLists.txt"
    if cmake -S "$work/v2" -B "$work/v2/build" -DCMAKE_PREFIX_PATH="$work/prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/v2.log" 2>&1; then
        echo "configured"
        return 1
    fi
    cat "$work/v2.log"
    # Found, and turned down for its version.
    grep -q 'CorvantaConfig.cmake, version: 1\.' "$work/v2.log"
}
check "find_package(Corvanta 2.0) is refused by 1.x" other_major_refused

# A host with nothing but project(): no version, warning flags, plugin folder or
# BUILD_TESTING of its own.
host_builds() {
    mkdir -p "$work/host"
    printf '%s\n' 'cmake_minimum_required(VERSION 3.22)' 'project(host LANGUAGES CXX)' \
        "add_subdirectory($root/component corvanta)" \
        "add_subdirectory($root/examples/hello hello)" >"$work/host/CMakeLists.txt"
    cmake -S "$work/host" -B "$work/host/build" -G Ninja &&
        cmake --build "$work/host/build" --parallel "$(nproc)" &&
        grep -q '^#define CORVANTA_VERSION_STRING' "$work/host/build/corvanta/include/corvanta/version.h"
}
check "a bare host adds component/ as a subdirectory" host_builds

finish component
