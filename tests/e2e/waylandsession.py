# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
"""A private Wayland session for driving corvanta-demo: weston with its X11 backend in a
window that fills an Xvfb screen, so that xdotool's real input reaches weston and ImageMagick's
import of the X root window shows what weston composites. Wayland tells a client nothing of
other windows, so the program's window is found on the screenshots."""

import os
import subprocess
import tempfile

from xsession import (DEFAULT_TIMEOUT, SCREEN_HEIGHT, SCREEN_WIDTH, Failure, Program, Rect,
                      XSession, wait_until)

SOCKET = "corvanta-e2e"
DESKTOP = (51, 102, 153)  # the background weston.ini gives the desktop

WESTON_INI = """\
[core]
shell=kiosk-shell.so
idle-time=0
require-input=false

[shell]
panel-position=none
background-color=0xff336699
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none

[keyboard]
keymap_layout=us
"""


class WaylandSession(XSession):
    """Xvfb without a window manager, weston on it, and the environment of a Wayland client.
    weston's kiosk shell centres a window of fixed size, as a desktop would at start-up; its
    desktop shell puts windows at random places, menus near the screen's edge included, and
    weston does not move a pop-up back onto the screen."""

    def __init__(self):
        self._weston = None
        super().__init__(None)

    def _start_more(self):
        config = os.path.join(self.workdir, "weston.ini")
        with open(config, "w") as f:
            f.write(WESTON_INI)
        # The pixman renderer draws into the X window with plain images that import can read.
        self._weston = subprocess.Popen(
            ["weston", "--config=" + config, "--backend=x11-backend.so", "--use-pixman",
             "--width=%d" % SCREEN_WIDTH, "--height=%d" % SCREEN_HEIGHT, "--socket=" + SOCKET],
            stdout=self._log("weston"), stderr=subprocess.STDOUT, env=self.env)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)
        wait_until(lambda: os.path.exists(socket) or self._weston.poll() is not None,
                   "weston to listen")
        if self._weston.poll() is not None:
            raise Failure("weston ended at start-up: %s" % self.weston_log())

        def desktop_drawn():
            shot = self.screenshot()
            return shot.pixel(SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2) == DESKTOP
        try:
            wait_until(desktop_drawn, "weston to draw its desktop", timeout=2 * DEFAULT_TIMEOUT)
        except Failure as e:
            raise Failure("%s; weston wrote: %s" % (e, self.weston_log()[-2000:])) from None
        # weston moves its pointer by the X pointer's motion, not to its place: drive both into
        # one corner, where both stop, and they agree from then on. Keys go to the X window
        # under the pointer, which is weston's.
        self.move_mouse(SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)
        self.move_mouse(0, 0)
        self.move_mouse(SCREEN_WIDTH - 3, SCREEN_HEIGHT - 3)

    def _stop_more(self):
        if self._weston and self._weston.poll() is None:
            self._weston.terminate()
            try:
                self._weston.wait(5)
            except subprocess.TimeoutExpired:
                self._weston.kill()
                self._weston.wait()

    def weston_log(self):
        with open(os.path.join(self.workdir, "weston.log"), errors="replace") as f:
            return f.read()

    def client_env(self):
        env = dict(self.env)
        env.pop("DISPLAY")  # a client that fell back to X would pass unseen
        env.update({"WAYLAND_DISPLAY": SOCKET, "QT_QPA_PLATFORM": "wayland"})
        return env

    def popups(self):
        return []  # Wayland does not list windows: tests look at the screenshots


# The strip of the window's own background below the content panels: two rows of 547 pixels
# of one colour that nothing else on the screen has, 384 rows below the client area's top.
STRIP_COLOUR = (124, 165, 192)
CLIENT_W, CLIENT_H, STRIP_Y = 547, 386, 384


def find_client(image):
    """The program's client area on a screenshot, or None."""
    colour = bytes(STRIP_COLOUR)
    run = colour * CLIENT_W
    for y in range(CLIENT_H - 1, image.height):
        row = image.crop(Rect(0, y, image.width, 1))
        x = row.find(run)
        while x >= 0 and x % 3:
            x = row.find(run, x + 1)
        if x < 0:
            continue
        x //= 3
        below = image.crop(Rect(x, y + 1, CLIENT_W, 1)) if y + 1 < image.height else b""
        if below == run:
            return Rect(x, y - STRIP_Y, CLIENT_W, CLIENT_H)
    return None


class WaylandProgram(Program):
    """A run of the program as a Wayland client; its window is known by its looks."""

    def __init__(self, session, executable, extra_env=None):
        env = session.client_env()
        env.update(extra_env or {})
        self.session = session
        self.window = None
        self.park_mouse()  # weston draws the pointer, which must not hide the window's strip
        self._log = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([executable], env=env, stdout=self._log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        try:
            self.client = wait_until(self._find_client, "the program's window to show",
                                     timeout=2 * DEFAULT_TIMEOUT)
            self.client = wait_until(self._settled_place, "the window to stay in one place")
        except Failure as e:
            output = self.output()
            self.stop()
            raise Failure("%s; the program wrote: %s" % (e, output or "nothing")) from None
        except BaseException:
            self.stop()
            raise

    def _find_client(self):
        if self.proc.poll() is not None:
            raise Failure("the program ended at start-up with status %d: %s"
                          % (self.proc.returncode, self.output()))
        return find_client(self.session.screenshot())

    def _settled_place(self, reads=3):
        places = [find_client(self.session.screenshot()) for _ in range(reads)]
        return places[0] if places[0] and all(p == places[0] for p in places) else None

    def park_mouse(self):
        # Off the window, on weston's desktop: the X screen's corner is the desktop's.
        self.session.move_mouse(SCREEN_WIDTH - 3, SCREEN_HEIGHT - 3)
