#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
# Runs a program where assistive technology could listen: in a private D-Bus session with
# the accessibility bus started, on a private X display, so that Qt's AT-SPI bridge is
# active and accessibility events are sent at all.
set -euo pipefail
for tool in dbus-run-session dbus-send xvfb-run; do
    command -v "$tool" >/dev/null || { echo "atspi-session: $tool is missing" >&2; exit 1; }
done
# The accessibility bus listens in XDG_RUNTIME_DIR: one of its own, or sessions that run at
# the same time would share one bus, and one of them would find it gone.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/atspi-session.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
dbus-run-session -- bash -c '
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"' atspi-session "$@"
