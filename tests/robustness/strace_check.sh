#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Runs a short real session of corvanta-demo under Xvfb and strace, and checks that the
# program touches only the toolkit's, the fonts', the system's and its own files, and
# connects only to the X server. The session walks every panel with "Next" and ends the
# program the way a user does: "Next" on the last panel closes the window.
#
# usage: strace_check.sh path/to/bin/corvanta-demo
set -euo pipefail
[ -n "${TRACE_SESSION:-}" ] && set -x
session() {
    local program=$1 log=$2
    strace -f -qq -e trace=openat,open,connect,socket -o "$log" "$program" &
    local pid=$! window
    trap 'kill "$pid" 2>/dev/null || true' ERR
    # The main window by its caption (the toolkit's own helper windows carry the name too).
    timeout 30 xdotool search --sync --onlyvisible --name '^Corvanta control' >/dev/null
    sleep 1 # the first window seen can still be replaced while the window is shown
    window=$(xdotool search --onlyvisible --name '^Corvanta control' | head -n1)
    xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key Tab Tab shift+Tab space # focus moves, a tab is pressed by the keyboard
    sleep 0.3
    # "Next": 441,352 px, 30 px high; five clicks walk to the last panel, the sixth closes.
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$window" 460 367 click 1
        sleep 0.3
    done
    # xdotool looks at the window again after the click, which is gone by then.
    xdotool mousemove --window "$window" 460 367 click 1 2>/dev/null || true
    local status=0
    timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end with its window"; kill "$pid"; return 1; }
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "the program ended with status $status"; return 1; }
}
# Inside xvfb-run: the session itself.
if [ "${1:-}" = --session ]; then
    session "$2" "$3"
    exit
fi

program=$(realpath "${1:?usage: strace_check.sh path/to/corvanta-demo}")
tree=$(dirname "$(dirname "$program")") # the build (or install) tree the program runs from
log=$(mktemp /tmp/corvanta-strace.XXXXXX)
trap 'rm -f "$log"' EXIT

timeout 120 xvfb-run -a bash "$0" --session "$program" "$log"

# Every path the program opened or tried to open, and every socket and connection.
paths=$(grep -oE '\b(open|openat)\([^"]*"[^"]*"' "$log" | sed -E 's/.*"([^"]*)"$/\1/' | sort -u)
home=${HOME:-/root}
allowed=(
    "^/usr/" "^/lib/" "^/lib64/"                 # toolkit, system libraries and data
    "^/etc/fonts/" "^/var/cache/fontconfig/"    # fontconfig's configuration and caches
    "^/etc/ld\.so" "^/etc/localtime$"           # the dynamic loader, the C library
    "^/etc/nsswitch\.conf$" "^/etc/passwd$"      # the C library finding the home folder
    "^/etc/machine-id$" "^/var/lib/dbus/machine-id$" # the toolkit's machine id
    "^/proc/self/" "^/proc/[0-9]+/" "^/sys/" "^/dev/"
    "^/tmp/runtime-" "^/tmp/\.X11-unix/"          # the toolkit's runtime folder, the display
    "^/tmp/xvfb-run\.[^/]+/Xauthority$"          # the display's access cookie
    "^:/non-existent$" # the name Qt's fontconfig back end gives a font it hands over from memory
    "^$tree/"
    # Per-user places the font and X libraries look in on their own; none is the program's.
    "^$home/\.cache/fontconfig/" "^$home/\.fontconfig/" "^$home/\.config/fontconfig/"
    "^$home/\.fonts(\.conf)?(/|$)" "^$home/\.local/share/fonts/" "^$home/\.Xdefaults"
    "^$home/\.icons/" "^$home/\.local/share/icons/" "^$home/\.XCompose$"
)
bad=$(printf '%s\n' "$paths" | grep -vE "$(IFS='|'; echo "${allowed[*]}")" || true)

sockets=$(grep -oE '\bsocket\(AF_[A-Z0-9]+' "$log" | sort -u | sed 's/socket(//')
badsockets=$(printf '%s\n' "$sockets" | grep -vx 'AF_UNIX' || true)
connects=$(grep -oE '\bconnect\([0-9]+, \{sa_family=AF_[A-Z0-9]+, sun_path=@?"[^"]*"' "$log" \
    | sed -E 's/.*sun_path=@?"([^"]*)"/\1/' | sort -u)
# The X server's socket; glibc asks its name-service cache daemon when it looks up the home
# folder for the libraries above, and finds none here.
badconnects=$(printf '%s\n' "$connects" | grep -vE '^/tmp/\.X11-unix/X[0-9]+$|^/var/run/nscd/socket$' || true)
if grep -qE '\bconnect\([0-9]+, \{sa_family=AF_(INET|INET6|NETLINK|PACKET)' "$log"; then
    badconnects+=$'\n'"a network connection"
fi

echo "strace: $(printf '%s\n' "$paths" | wc -l) paths opened or probed, sockets: $(echo $sockets), connections: $(echo $connects)"
status=0
if [ -n "$bad" ]; then
    echo "files outside the toolkit's, the fonts', the system's and the program's own:"
    printf '  %s\n' $bad
    status=1
fi
if [ -n "$badsockets" ] || [ -n "${badconnects//$'\n'/}" ]; then
    echo "connections other than the display: $badsockets $badconnects"
    status=1
fi
[ "$status" -eq 0 ] && echo "strace: only the toolkit's, the fonts', the system's and its own files; only the display"
exit "$status"
