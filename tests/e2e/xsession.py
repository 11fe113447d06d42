# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
"""A private X session for driving corvanta-demo: Xvfb with openbox, real input through
xdotool (XTEST), screenshots through ImageMagick's import, window facts through xwininfo
and xprop. Everything waits for a condition with a deadline instead of sleeping."""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768

# Generous: the suite also has to pass on a loaded CI machine.
DEFAULT_TIMEOUT = float(os.environ.get("CORVANTA_E2E_TIMEOUT", "15"))
POLL_INTERVAL = 0.03


class Failure(AssertionError):
    pass


def wait_until(condition, what, timeout=DEFAULT_TIMEOUT):
    """Polls condition() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(POLL_INTERVAL)


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @property
    def right(self):
        return self.x + self.w

    @property
    def bottom(self):
        return self.y + self.h

    def moved(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.w, self.h)

    def inset(self, d):
        return Rect(self.x + d, self.y + d, self.w - 2 * d, self.h - 2 * d)

    def contains(self, x, y):
        return self.x <= x < self.right and self.y <= y < self.bottom

    def center(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def __eq__(self, other):
        if not isinstance(other, Rect):
            return NotImplemented
        return (self.x, self.y, self.w, self.h) == (other.x, other.y, other.w, other.h)

    def __repr__(self):
        return "%dx%d+%d+%d" % (self.w, self.h, self.x, self.y)


class Image:
    """An RGB screenshot, 3 bytes a pixel."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def from_ppm(cls, blob):
        # P6 header: magic, width, height, maxval, each followed by one blank.
        fields = []
        pos = 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos) + 1
                continue
            end = pos
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("unexpected screenshot format %r" % fields)
        width, height = int(fields[1]), int(fields[2])
        data = blob[pos + 1:pos + 1 + width * height * 3]
        return cls(width, height, data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, rect):
        rows = []
        for y in range(rect.y, rect.bottom):
            i = (y * self.width + rect.x) * 3
            rows.append(self.data[i:i + rect.w * 3])
        return b"".join(rows)

    def changed_box(self, other, rect, ignore=()):
        """Bounding box of the pixels inside rect that differ from other, leaving out the
        rectangles in ignore; None when none differ."""
        x0 = y0 = None
        x1 = y1 = -1
        for y in range(rect.y, rect.bottom):
            i = (y * self.width + rect.x) * 3
            a = self.data[i:i + rect.w * 3]
            b = other.data[i:i + rect.w * 3]
            if a == b:
                continue
            for dx in range(rect.w):
                x = rect.x + dx
                if a[dx * 3:dx * 3 + 3] == b[dx * 3:dx * 3 + 3]:
                    continue
                if any(r.contains(x, y) for r in ignore):
                    continue
                x0 = x if x0 is None else min(x0, x)
                x1 = max(x1, x)
                y0 = y if y0 is None else min(y0, y)
                y1 = max(y1, y)
        if x0 is None:
            return None
        return Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1)


class XWindow:
    def __init__(self, wid, rect, override_redirect, viewable):
        self.id, self.rect = wid, rect
        self.override_redirect, self.viewable = override_redirect, viewable

    def __repr__(self):
        return "window 0x%x %r" % (self.id, self.rect)


class XSession:
    """Xvfb on a free display with openbox managing it, or with no window manager when
    openbox_config is None."""

    def __init__(self, openbox_config):
        self.workdir = tempfile.mkdtemp(prefix="corvanta-e2e-")
        runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.workdir,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.workdir, "config"),
            "XDG_CACHE_HOME": os.path.join(self.workdir, "cache"),
            "LANG": "C.UTF-8",
        }
        self._xvfb = None
        self._wm = None
        self._logs = []
        try:
            self._start_xvfb()
            if openbox_config:
                self._start_openbox(openbox_config)
            self._start_more()
        except BaseException:
            self.close()
            raise

    def _start_more(self):
        """What a session built on this one starts once the X server runs."""

    def _log(self, name):
        f = open(os.path.join(self.workdir, name + ".log"), "wb")
        self._logs.append(f)
        return f

    def _start_xvfb(self):
        # -displayfd picks a free display and writes its number once the server listens.
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (SCREEN_WIDTH, SCREEN_HEIGHT), "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=self._log("xvfb"), stderr=subprocess.STDOUT,
            env=self.env)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self._xvfb.poll() is not None:
                os.close(read_end)
                raise Failure("Xvfb did not start")
            if not select.select([read_end], [], [], POLL_INTERVAL)[0]:
                continue
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_openbox(self, config):
        self._wm = subprocess.Popen(["openbox", "--config-file", config],
                                    stdout=self._log("openbox"), stderr=subprocess.STDOUT,
                                    env=self.env)
        wait_until(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                   check=False),
                   "openbox to claim the screen")
        # openbox claims the screen before it starts handling requests, and a window mapped in
        # between can stay unmapped: wait until it has framed a probe window.
        probe = subprocess.Popen(["xmessage", "-name", "corvanta-e2e-probe", "probe"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 env=self.env)
        try:
            def framed():
                ids = self.run("xdotool", "search", "--onlyvisible", "--classname",
                               "corvanta-e2e-probe", check=False).split()
                return any("_NET_FRAME_EXTENTS =" in self.prop(int(w), "_NET_FRAME_EXTENTS")
                           for w in ids)
            wait_until(framed, "openbox to frame a window")
        finally:
            probe.terminate()
            probe.wait()

    def _stop_more(self):
        """Stops what _start_more started."""

    def close(self):
        self._stop_more()
        for proc in (self._wm, self._xvfb):
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        for f in self._logs:
            f.close()
        shutil.rmtree(self.workdir, ignore_errors=True)

    # Tools

    def run(self, *args, check=True, binary=False):
        result = subprocess.run(args, env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=DEFAULT_TIMEOUT)
        if check and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(args), result.stderr.decode().strip()))
        return result.stdout if binary else result.stdout.decode("utf-8", "replace")

    def screenshot(self):
        return Image.from_ppm(self.run("import", "-window", "root", "-depth", "8", "ppm:-",
                                       binary=True))

    def settled_screenshot(self, what="the screen to settle"):
        """A screenshot equal to the one taken just before it: nothing is still drawing."""
        state = {"last": self.screenshot()}

        def settled():
            shot = self.screenshot()
            same = shot.data == state["last"].data
            state["last"] = shot
            return shot if same else None

        return wait_until(settled, what)

    def mouse_location(self):
        out = self.run("xdotool", "getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def move_mouse(self, x, y):
        # Not "mousemove --sync": that waits forever when the pointer is already there.
        self.run("xdotool", "mousemove", str(x), str(y))
        wait_until(lambda: self.mouse_location() == (x, y), "the pointer to reach %d,%d" % (x, y))

    def click(self, x, y):
        self.move_mouse(x, y)
        self.run("xdotool", "click", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    # Windows

    def window_info(self, wid):
        out = self.run("xwininfo", "-id", str(wid), check=False)
        if "Absolute upper-left X" not in out:
            return None

        def field(name):
            return re.search(r"%s:\s+(\S+)" % re.escape(name), out).group(1)

        rect = Rect(int(field("Absolute upper-left X")), int(field("Absolute upper-left Y")),
                    int(field("Width")), int(field("Height")))
        return XWindow(wid, rect, field("Override Redirect State") == "yes",
                       field("Map State") == "IsViewable")

    def top_level_windows(self):
        out = self.run("xwininfo", "-root", "-children")
        ids = [int(m.group(1), 16) for m in re.finditer(r"^\s+(0x[0-9a-f]+)", out, re.M)]
        infos = (self.window_info(wid) for wid in ids)
        return [w for w in infos if w is not None]

    def popups(self):
        """The mapped override-redirect windows: menus and tooltips."""
        return [w for w in self.top_level_windows() if w.override_redirect and w.viewable]

    def prop(self, wid, name, fmt=None):
        args = ["xprop", "-id", str(wid), "-len", "1000000", "-notype"]
        if fmt:
            args += ["-f", name, fmt, "=$0+"]
        return self.run(*args, name, check=False).strip()


class Program:
    """A run of the program under test in the session."""

    TITLE_PREFIX = "Corvanta control VB6 sample"

    def __init__(self, session, executable, extra_env=None):
        self.session = session
        env = dict(session.env)
        env.update(extra_env or {})
        self._log = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([executable], env=env, stdout=self._log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        try:
            # Start-up loads fonts and builds 79 controls: slow on a loaded machine.
            self.window = wait_until(self._find_window, "the program's window to be mapped",
                                     timeout=2 * DEFAULT_TIMEOUT)
            self.client = self.session.window_info(self.window).rect
            wait_until(self._painted, "the program to paint its window")
            # A program may still move its window once the window manager has framed it.
            self.client = wait_until(self._settled_place, "the window to stay in one place")
        except Failure as e:
            output = self.output()
            self.stop()
            raise Failure("%s; the program wrote: %s" % (e, output or "nothing")) from None
        except BaseException:
            self.stop()
            raise

    def _find_window(self):
        if self.proc.poll() is not None:
            raise Failure("the program ended at start-up with status %d: %s"
                          % (self.proc.returncode, self.output()))
        out = self.session.run("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid),
                               "--name", "^" + self.TITLE_PREFIX, check=False)
        ids = [int(line) for line in out.split()]
        for wid in ids:
            info = self.session.window_info(wid)
            if info and info.viewable:
                return wid
        return None

    def _painted(self):
        # Qt flushes a whole window at once: any two colours mean it has been drawn.
        shot = self.session.screenshot()
        rows = (self.client.y, self.client.y + self.client.h // 2, self.client.bottom - 1)
        pixels = set()
        for y in rows:
            line = shot.crop(Rect(self.client.x, y, self.client.w, 1))
            pixels.update(line[i:i + 3] for i in range(0, len(line), 3))
        return len(pixels) > 1

    def _settled_place(self, reads=3):
        places = []
        for _ in range(reads):
            places.append(self.session.window_info(self.window).rect)
            time.sleep(POLL_INTERVAL)
        return places[0] if all(p == places[0] for p in places) else None

    def output(self):
        self._log.seek(0)
        return self._log.read().decode("utf-8", "replace").strip()

    def to_screen(self, x, y):
        return self.client.x + x, self.client.y + y

    def rect_on_screen(self, rect):
        return rect.moved(self.client.x, self.client.y)

    def click(self, x, y):
        self.session.click(*self.to_screen(x, y))

    def park_mouse(self):
        """Moves the pointer off the window, so nothing shows hover or tooltips."""
        self.session.move_mouse(2, SCREEN_HEIGHT - 3)

    def wait_for_exit(self, what):
        try:
            return self.proc.wait(DEFAULT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program is still running %s" % what)

    def running(self):
        return self.proc.poll() is None

    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        self._log.close()
