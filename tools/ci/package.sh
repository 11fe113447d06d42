#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Install and package. First installs build/ (built by the test stage) into a staging tree,
# checks what lands there and builds the example against it. Then makes a build for /usr with
# Debian's build flags and multiarch library folder, has CPack build the packages, runs lintian
# on each, unpacks them into a scratch root with a dpkg database of its own, starts the
# program from there and builds the example against the unpacked -dev package.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=lib/checks.sh
source "$root/tools/ci/lib/checks.sh"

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
        compgen -G "$tree/$f" >/dev/null || { echo "missing: $f"; return 1; }
    done
}
installed=(usr/bin/corvanta-demo
    usr/share/applications/corvanta-demo.desktop
    usr/share/metainfo/com.corvantalabs.CorvantaDemo.metainfo.xml
    usr/share/icons/hicolor/16x16/apps/corvanta-demo.png
    usr/share/icons/hicolor/32x32/apps/corvanta-demo.png
    usr/share/icons/hicolor/48x48/apps/corvanta-demo.png
    usr/share/man/man1/corvanta-demo.1.gz
    'usr/lib*/libcorvanta.so.1'
    'usr/lib*/libcorvanta.so'
    'usr/lib*/corvanta/libcorvantaplugin.so'
    usr/include/corvanta/corvantav1.h
    usr/include/corvanta/version.h
    'usr/lib*/cmake/Corvanta/CorvantaConfig.cmake'
    'usr/lib*/cmake/Corvanta/CorvantaConfigVersion.cmake'
    'usr/lib*/pkgconfig/corvanta.pc')

# The example, copied out of the source tree, is built against an installed library and
# started offscreen; a window program has no end of its own, so it must still run after 3 s,
# its records all accepted (a rejected one ends it with a message and status 1).
example_builds() {
    local prefix=$1 dir=$work/hello-$2
    mkdir -p "$dir"
    cp "$root"/examples/hello/CMakeLists.txt "$root"/examples/hello/main.cpp "$dir/"
    cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF &&
        cmake --build "$dir/build"
}
example_runs() {
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$work/hello-$1/build/corvanta-hello" \
        2>"$work/hello-$1.err" || status=$?
    cat "$work/hello-$1.err"
    [ "$status" -eq 124 ] || { echo "ended with status $status"; return 1; }
}

stage=$work/stage
check "cmake --install" cmake --install "$build" --prefix "$stage/usr"
check "installed files in their standard places" has_files "$stage" "${installed[@]}"
check "desktop-file-validate" desktop-file-validate "$stage/usr/share/applications/corvanta-demo.desktop"
check "appstreamcli validate" appstreamcli validate --no-net \
    "$stage/usr/share/metainfo/com.corvantalabs.CorvantaDemo.metainfo.xml"
check "appstreamcli validate-tree" appstreamcli validate-tree --no-net "$stage"
check "relative RUNPATH of the program and the plugin" relative_runpath "$stage"
check "the installed program runs" runs_from "$stage"
check "the example builds against the installed library" example_builds "$stage/usr" stage
check "the example built against it runs" example_runs stage

# The packages come from a build of their own for /usr, with the flags Debian builds with.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
pkgbuild=$work/build-deb
package_build() {
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        cmake -S "$root" -B "$pkgbuild" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR="lib/$multiarch" -DBUILD_TESTING=OFF &&
        cmake --build "$pkgbuild" --parallel "$(nproc)"
}
check "a build for /usr with the multiarch library folder" package_build
check "cpack builds the packages" cpack -G DEB --config "$pkgbuild/CPackConfig.cmake" -B "$pkgbuild"

packages=(libcorvanta1 libcorvanta-dev corvanta-demo corvanta-designer-plugin)
deb_of() { compgen -G "$pkgbuild/$1_*.deb" | head -n1; }
for p in "${packages[@]}"; do
    # An error or a warning fails the check; the info tags and the overrides are listed.
    check "lintian $p: no error, no warning" \
        lintian --fail-on error,warning --display-info "$(deb_of "$p")"
    lintian --display-info --show-overrides "$(deb_of "$p")" 2>/dev/null |
        sed -n 's/^\([IO]\): /      \1 /p'
done

declares() {
    local deb=$1 field=$2
    shift 2
    local value
    value=$(dpkg-deb --field "$deb" "$field")
    echo "$field: $value"
    for want in "$@"; do
        grep -qE "(^|, )$want( |,|$)" <<<"$value" || { echo "does not declare $want"; return 1; }
    done
}
check "libcorvanta1: shlibs, ldconfig trigger, no maintainer scripts" bash -c '
    deb=$1
    dpkg-deb --info "$deb" shlibs | grep -qx "libcorvanta 1 libcorvanta1 (>= [0-9.-]*)" &&
    dpkg-deb --info "$deb" triggers | grep -qx "activate-noawait ldconfig" &&
    ! dpkg-deb --info "$deb" | grep -qE "^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(postinst|postrm|preinst|prerm) "
' _ "$(deb_of libcorvanta1)"
check "libcorvanta1, -dev and the Designer plugin are Multi-Arch: same" bash -c '
    for deb; do [ "$(dpkg-deb --field "$deb" Multi-Arch)" = same ] || { echo "$deb"; exit 1; }; done
' _ "$(deb_of libcorvanta1)" "$(deb_of libcorvanta-dev)" "$(deb_of corvanta-designer-plugin)"
check "libcorvanta1 declares its dependencies" declares "$(deb_of libcorvanta1)" Depends \
    libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc\\+\\+6
check "libcorvanta-dev declares its dependencies" declares "$(deb_of libcorvanta-dev)" Depends \
    libcorvanta1 qt6-base-dev
check "corvanta-demo declares its dependencies" declares "$(deb_of corvanta-demo)" Depends \
    libcorvanta1 libqt6widgets6 libc6 qt6-qpa-plugins fonts-wine fonts-dejavu-core fonts-thai-tlwg \
    fonts-noto-mono

# Every installed file is in exactly one package, under /usr with the multiarch folder.
packaged() {
    local p
    for p in "${packages[@]}"; do
        dpkg-deb --contents "$(deb_of "$p")" | awk '{print $6}' | sed 's|^\./||' | grep -v '/$'
    done | sort >"$work/contents"
    if uniq -d "$work/contents" | grep .; then echo "in two packages"; return 1; fi
    for f in "${installed[@]}"; do
        f=${f//lib\*/lib\/$multiarch}
        grep -qx "$f" "$work/contents" || { echo "not packaged: $f"; return 1; }
    done
    for p in "${packages[@]}"; do
        for f in copyright changelog.Debian.gz; do
            grep -qx "usr/share/doc/$p/$f" "$work/contents" || { echo "no $f in $p"; return 1; }
        done
    done
}
check "the packages hold every installed file, each in one place" packaged
check "apt would install them on this system" \
    apt-get install --simulate --quiet "$(deb_of libcorvanta1)" "$(deb_of libcorvanta-dev)" \
    "$(deb_of corvanta-demo)" "$(deb_of corvanta-designer-plugin)"

# A scratch root with a dpkg database of its own: unpacked, not configured, so nothing runs
# on this machine.
scratch=$work/root
unpack() {
    mkdir -p "$scratch/var/lib/dpkg/updates" "$scratch/var/lib/dpkg/info"
    touch "$scratch/var/lib/dpkg/status" "$scratch/var/lib/dpkg/available"
    local p
    for p in "${packages[@]}"; do
        dpkg --root="$scratch" --force-depends --force-not-root --log=/dev/null \
            --unpack "$(deb_of "$p")" || return 1
    done
    for p in "${packages[@]}"; do
        dpkg --root="$scratch" --status "$p" | grep -q '^Status: install ok unpacked' || return 1
    done
}
check "dpkg unpacks the packages into a scratch root" unpack
check "the packaged program runs" runs_from "$scratch"
check "the example builds against the unpacked -dev package" example_builds "$scratch/usr" deb
check "the example built against it runs" example_runs deb
pkg_config_builds() {
    local flags
    flags=$(PKG_CONFIG_PATH="$scratch/usr/lib/$multiarch/pkgconfig" pkg-config --cflags --libs \
        corvanta) &&
        echo "$flags" &&
        g++ -std=c++20 -fPIC "$root/examples/hello/main.cpp" $flags -o "$work/hello-pc"
}
check "pkg-config corvanta from the unpacked -dev package builds the example" pkg_config_builds
# The form test of the build tree, pointed at the packaged Designer plugin instead of its own.
designer_plugin_loads() {
    local plugins=$scratch/usr/lib/$multiarch/qt6/plugins/designer
    [ -f "$plugins/libcorvantadesigner.so" ] || { echo "no plugin in $plugins"; return 1; }
    QT_QPA_PLATFORM=offscreen CORVANTA_DESIGNER_PLUGIN_DIR=$plugins timeout 120 \
        "$build/bin/tst_designerform"
}
check "QUiLoader builds a form's Corvanta buttons through the packaged Designer plugin" \
    designer_plugin_loads

finish package
