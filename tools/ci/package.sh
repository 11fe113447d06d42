#!/usr/bin/env bash
# Install and package: installs build/ (built by the test stage) into a staging tree and
# checks what lands there, builds the Debian package with CPack, checks its contents and
# declared dependencies, unpacks it into a scratch root and starts the program from there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
    local what=$1
    shift
    if "$@" >"$work/out" 2>&1; then
        passed=$((passed + 1))
        echo "PASS  $what"
    else
        failed=$((failed + 1))
        echo "FAIL  $what"
        sed 's/^/      /' "$work/out"
    fi
}

# The program and its plugin find each other and the library relative to themselves.
runs_from() {
    python3 "$root/tests/e2e/e2e.py" --program "$1/usr/bin/corvanta-demo" \
        -k window_is_fixed --artifacts "$work/artifacts"
}
relative_runpath() {
    readelf -d "$1/usr/bin/corvanta-demo" | grep -q 'RUNPATH.*\[\$ORIGIN/\.\./lib' &&
        readelf -d "$1"/usr/lib*/corvanta/libcorvantaplugin.so | grep -q 'RUNPATH.*\[\$ORIGIN/\.\.\]'
}
has_files() {
    local tree=$1
    shift
    for f in "$@"; do
        [ -e "$tree/$f" ] || { echo "missing: $f"; return 1; }
    done
}
installed=(usr/bin/corvanta-demo
    usr/share/applications/corvanta-demo.desktop
    usr/share/metainfo/com.corvantalabs.CorvantaDemo.metainfo.xml
    usr/share/icons/hicolor/16x16/apps/corvanta-demo.png
    usr/share/icons/hicolor/32x32/apps/corvanta-demo.png
    usr/share/icons/hicolor/48x48/apps/corvanta-demo.png)
with_libraries() {
    has_files "$1" "${installed[@]}" &&
        compgen -G "$1/usr/lib*/libcorvanta.so.1" >/dev/null &&
        compgen -G "$1/usr/lib*/corvanta/libcorvantaplugin.so" >/dev/null
}

stage=$work/stage
check "cmake --install" cmake --install "$build" --prefix "$stage/usr"
check "installed files in their standard places" with_libraries "$stage"
check "desktop-file-validate" desktop-file-validate "$stage/usr/share/applications/corvanta-demo.desktop"
check "appstreamcli validate" appstreamcli validate --no-net \
    "$stage/usr/share/metainfo/com.corvantalabs.CorvantaDemo.metainfo.xml"
check "appstreamcli validate-tree" appstreamcli validate-tree --no-net "$stage"
check "relative RUNPATH of the program and the plugin" relative_runpath "$stage"
check "the installed program runs" runs_from "$stage"

rm -f "$build"/corvanta-demo_*.deb
check "cpack builds the .deb" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build"
deb=$(compgen -G "$build/corvanta-demo_*.deb" | head -n1 || true)
depends() {
    local control
    control=$(dpkg-deb --field "$deb" Depends)
    echo "Depends: $control"
    for p in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins; do
        grep -q "\b$p\b" <<<"$control" || { echo "does not declare $p"; return 1; }
    done
}
check "the package declares its dependencies" depends
packaged() {
    dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/contents"
    for f in "${installed[@]}"; do
        grep -qx "$f" "$work/contents" || { echo "not packaged: $f"; return 1; }
    done
}
check "the package holds every installed file" packaged
check "apt would install it on this system" apt-get install --simulate --quiet "$deb"

# A scratch root with a dpkg database of its own: unpacked, not configured, so nothing runs
# on this machine.
scratch=$work/root
unpack() {
    mkdir -p "$scratch/var/lib/dpkg/updates" "$scratch/var/lib/dpkg/info"
    touch "$scratch/var/lib/dpkg/status" "$scratch/var/lib/dpkg/available"
    dpkg --root="$scratch" --force-depends --force-not-root --log=/dev/null --unpack "$deb" &&
        dpkg --root="$scratch" --status corvanta-demo | grep -q '^Status: install ok unpacked'
}
check "dpkg unpacks it into a scratch root" unpack
check "the packaged program runs" runs_from "$scratch"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
