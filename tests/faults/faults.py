#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
"""Fault injection: corvanta-demo started in broken environments, as a new user meets them:
no display or a stale one, a platform plugin that cannot start, a component plugin that is
missing, damaged, foreign or unreadable, a screen smaller than the window. Each case states
the exit status and the message on stderr it expects.

    python3 tests/faults/faults.py --build build [-k name]

Cases that need a display run in a private X session (Xvfb with openbox), where the error
report is answered with the keyboard."""

import argparse
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from xsession import (DEFAULT_TIMEOUT, SCREEN_HEIGHT, SCREEN_WIDTH, Failure, Program,  # noqa: E402
                      XSession, wait_until)

HEADLESS = "xvfb-run corvanta-demo"
COMPONENT = 'The component "Corvanta.Corvantav1" could not be created'
NOBODY = 65534


class Context:
    def __init__(self, build):
        self.build = os.path.abspath(build)
        self.program = os.path.join(self.build, "bin", "corvanta-demo")
        self.scratch = tempfile.mkdtemp(prefix="corvanta-faults-")
        os.chmod(self.scratch, 0o755)  # an unprivileged run reads its copy of the program
        self._session = None
        self._count = 0

    @property
    def session(self):
        if self._session is None:
            self._session = XSession(os.path.join(HERE, "..", "e2e", "openbox-rc.xml"))
        return self._session

    def folder(self, name):
        self._count += 1
        path = os.path.join(self.scratch, "%02d-%s" % (self._count, re.sub(r"\W+", "-", name)))
        os.mkdir(path)
        os.chmod(path, 0o755)
        return path

    def close(self):
        if self._session:
            self._session.close()
        for root, dirs, _ in os.walk(self.scratch):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)
        shutil.rmtree(self.scratch, ignore_errors=True)


def bare_env(ctx, **variables):
    """A desktop-less environment; a value None leaves the variable out."""
    runtime = ctx.folder("runtime")
    os.chmod(runtime, 0o700)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": ctx.scratch,
           "LANG": "C.UTF-8", "XDG_RUNTIME_DIR": runtime}
    env.update(variables)
    return {k: v for k, v in env.items() if v is not None}


def run(program, env, args=()):
    try:
        result = subprocess.run([program, *args], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=DEFAULT_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("still running after %.0f s" % DEFAULT_TIMEOUT) from None
    return result.returncode, result.stderr.decode("utf-8", "replace")


def expect(outcome, status, pattern, one_line=True):
    got, err = outcome
    if got < 0:
        raise Failure("killed by signal %d; stderr: %r" % (-got, err))
    if got != status:
        raise Failure("exit status %d, expected %d; stderr: %r" % (got, status, err))
    if not re.search(pattern, err):
        raise Failure("stderr does not match %r: %r" % (pattern, err))
    if one_line and err.count("\n") != 1:
        raise Failure("stderr is not one line: %r" % err)


def free_display():
    for n in range(97, 400):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return ":%d" % n
    raise Failure("no free X display number")


def stale_socket(folder, name):
    """A socket no compositor listens on any more, as one that died leaves it."""
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(os.path.join(folder, name))
    s.close()


CASES = []


def case(fn):
    CASES.append(fn)
    return fn


# No display, or one that does not answer: one line, exit status 2, before the toolkit starts.

@case
def no_display(ctx):
    expect(run(ctx.program, bare_env(ctx)), 2,
           r"\Acorvanta-demo: no display to open its window on: X11: DISPLAY is not set; run it "
           r"in a desktop session, or headless with: %s\n\Z" % HEADLESS)


@case
def display_without_x_server(ctx):
    display = free_display()
    expect(run(ctx.program, bare_env(ctx, DISPLAY=display)), 2,
           r"\Acorvanta-demo: no display to open its window on: X11: no X server accepts a "
           r"connection at DISPLAY=%s; check DISPLAY, or run it headless with: %s\n\Z"
           % (display, HEADLESS))


@case
def display_that_is_no_display_name(ctx):
    expect(run(ctx.program, bare_env(ctx, DISPLAY="nonsense")), 2,
           r"X11: DISPLAY=nonsense is not a display name; check DISPLAY")


@case
def display_argument_over_a_live_display(ctx):
    display = free_display()
    env = dict(ctx.session.env)
    expect(run(ctx.program, env, ["-display", display]), 2,
           r"X11: no X server accepts a connection at -display %s; check -display" % display)


@case
def stale_wayland_display(ctx):
    env = bare_env(ctx, WAYLAND_DISPLAY="wayland-1")
    stale_socket(env["XDG_RUNTIME_DIR"], "wayland-1")
    expect(run(ctx.program, env), 2,
           r"\Acorvanta-demo: no display to open its window on: Wayland: no compositor listens "
           r"at %s/wayland-1 any more; X11: DISPLAY is not set; check WAYLAND_DISPLAY, or run it "
           r"headless with: %s\n\Z" % (re.escape(env["XDG_RUNTIME_DIR"]), HEADLESS))


@case
def wayland_session_without_compositor_or_x_server(ctx):
    display = free_display()
    env = bare_env(ctx, XDG_SESSION_TYPE="wayland", DISPLAY=display)
    expect(run(ctx.program, env), 2,
           r"Wayland: no compositor socket at %s/wayland-0; X11: no X server accepts a connection "
           r"at DISPLAY=%s; check WAYLAND_DISPLAY or check DISPLAY"
           % (re.escape(env["XDG_RUNTIME_DIR"]), display))


@case
def wayland_display_without_runtime_folder(ctx):
    expect(run(ctx.program, bare_env(ctx, WAYLAND_DISPLAY="wayland-0", XDG_RUNTIME_DIR=None)), 2,
           r"Wayland: XDG_RUNTIME_DIR is not set, so wayland-0 cannot be found; X11: DISPLAY is "
           r"not set; check XDG_RUNTIME_DIR")


@case
def x11_platform_asked_for_without_display(ctx):
    expect(run(ctx.program, bare_env(ctx, QT_QPA_PLATFORM="xcb", WAYLAND_DISPLAY="wayland-0")),
           2, r"no display to open its window on: X11: DISPLAY is not set;")


@case
def unknown_platform_plugin(ctx):
    expect(run(ctx.program, bare_env(ctx, QT_QPA_PLATFORM="nosuchplatform")), 2,
           r"\Acorvanta-demo: the window system could not be started \(tried nosuchplatform\): "
           r"Could not find the Qt platform plugin \"nosuchplatform\".*; the platform plugins at "
           r"hand are: [^;]*\bxcb\b[^;]*; check QT_QPA_PLATFORM or -platform, or run it headless "
           r"with: %s\n\Z" % HEADLESS)


@case
def unknown_platform_argument(ctx):
    expect(run(ctx.program, bare_env(ctx, QT_QPA_PLATFORM="offscreen"), ["-platform", "nothere"]),
           2, r"the window system could not be started \(tried nothere\)")


@case
def stale_wayland_display_beside_a_live_x_server(ctx):
    # The toolkit tries Wayland first, then X11: the window opens.
    env = {"WAYLAND_DISPLAY": "wayland-1"}
    stale_socket(ctx.session.env["XDG_RUNTIME_DIR"], "wayland-1")
    try:
        program = Program(ctx.session, ctx.program, env)
        program.stop()
    finally:
        os.unlink(os.path.join(ctx.session.env["XDG_RUNTIME_DIR"], "wayland-1"))


# A component plugin that cannot be loaded: the error report, and the same text on stderr,
# name the file tried and the reason; the program ends with status 1 once it is answered.

def program_copy(ctx, name):
    """The program, its library and its plugin, laid out as installed in a folder of their own."""
    root = ctx.folder(name)
    shutil.copytree(os.path.join(ctx.build, "lib"), os.path.join(root, "lib"), symlinks=True)
    os.mkdir(os.path.join(root, "bin"))
    os.chmod(os.path.join(root, "bin"), 0o755)
    shutil.copy2(ctx.program, os.path.join(root, "bin"))
    return root


def report_answered(ctx, program, extra_env=None, as_nobody=False):
    """Runs the program in the X session, waits for its error report, answers it with Return."""
    env = dict(ctx.session.env)
    env.update(extra_env or {})
    command = [program]
    if as_nobody:
        home = ctx.folder("home")
        runtime = ctx.folder("runtime")
        for d in (home, runtime):
            os.chown(d, NOBODY, NOBODY)
        os.chmod(runtime, 0o700)
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime)
        command = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups",
                   *command]
    with tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=err, start_new_session=True)
        try:
            def report():
                if proc.poll() is not None:
                    raise Failure("ended with status %d before any report" % proc.returncode)
                out = ctx.session.run("xdotool", "search", "--onlyvisible", "--pid",
                                      str(proc.pid), "--name", "^corvanta-demo$", check=False)
                return out.split()[0] if out.split() else None
            box = wait_until(report, "the error report", timeout=2 * DEFAULT_TIMEOUT)
            ctx.session.run("xdotool", "windowactivate", "--sync", box, check=False)
            ctx.session.key("Return")
            status = proc.wait(DEFAULT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("still running after the report was answered") from None
        finally:
            if proc.poll() is None:
                os.killpg(proc.pid, 9)
                proc.wait()
        err.seek(0)
        return status, err.read().decode("utf-8", "replace")


def plugin_case(ctx, name, plant, reason, as_nobody=False):
    root = program_copy(ctx, name)
    folder = os.path.join(root, "lib", "corvanta")
    plugin = os.path.join(folder, "libcorvantaplugin.so")
    plant(folder, plugin)
    expected = reason.replace("FILE", re.escape(plugin)).replace("FOLDER", re.escape(folder))
    outcome = report_answered(ctx, os.path.join(root, "bin", "corvanta-demo"),
                              as_nobody=as_nobody)
    expect(outcome, 1, r"corvanta-demo: %s%s" % (re.escape(COMPONENT), expected), one_line=False)


def replace_plugin(source, size=None):
    def plant(folder, plugin):
        with open(source, "rb") as f:
            data = f.read() if size is None else f.read(size)
        with open(plugin, "wb") as f:
            f.write(data)
    return plant


@case
def plugin_missing(ctx):
    plugin_case(ctx, "plugin missing", lambda folder, plugin: os.unlink(plugin),
                r": the folder FOLDER holds no plugin file\.")


@case
def plugin_folder_missing(ctx):
    plugin_case(ctx, "folder missing", lambda folder, plugin: shutil.rmtree(folder),
                r": the folder FOLDER does not exist\.")


@case
def plugin_empty(ctx):
    plugin_case(ctx, "plugin empty", replace_plugin(os.devnull),
                r" from the folder FOLDER\.\nFILE: The file 'FILE' is not a valid Qt plugin\.")


@case
def plugin_truncated(ctx):
    plugin_case(ctx, "plugin truncated",
                replace_plugin(os.path.join(ctx.build, "lib", "corvanta", "libcorvantaplugin.so"),
                               4096),
                r" from the folder FOLDER\.\nFILE: .*'FILE' is not a valid ELF object")


@case
def plugin_foreign_library(ctx):
    plugin_case(ctx, "plugin foreign",
                replace_plugin(os.path.join(ctx.build, "lib", "libcorvanta.so.1")),
                r" from the folder FOLDER\.\nFILE: .*'FILE' is not a Qt plugin \(metadata not found\)")


@case
def plugin_of_another_interface(ctx):
    plugin_case(ctx, "plugin other interface",
                replace_plugin(os.path.join(ctx.build, "tests", "app", "libtst_otherplugin.so")),
                r" from the folder FOLDER\.\nFILE: a plugin of the interface \"Acme.Gadgetv2\", not of "
                r"\"Corvanta.Corvantav1\"")


@case
def plugin_symlink_loop(ctx):
    def plant(folder, plugin):
        os.unlink(plugin)
        os.symlink(plugin, plugin)
    plugin_case(ctx, "plugin symlink loop", plant,
                r" from the folder FOLDER\.\nFILE: a symbolic link that leads to no file")


def unprivileged():
    """Whether the run needs setpriv: root reads whatever the permissions say."""
    return os.geteuid() == 0


@case
def plugin_folder_unreadable(ctx):
    plugin_case(ctx, "folder unreadable", lambda folder, plugin: os.chmod(folder, 0),
                r": the folder FOLDER cannot be read \(permission denied\)\.",
                as_nobody=unprivileged())


@case
def plugin_unreadable(ctx):
    plugin_case(ctx, "plugin unreadable", lambda folder, plugin: os.chmod(plugin, 0),
                r" from the folder FOLDER\.\nFILE: the file cannot be read \(permission denied\)",
                as_nobody=unprivileged())


@case
def loader_test_of_unreadable_plugins_unprivileged(ctx):
    # The unit test skips these rows as root; run them as an unprivileged user.
    if not unprivileged():
        return "not root: CTest runs these rows itself"
    home = ctx.folder("home")
    os.chown(home, NOBODY, NOBODY)
    # The build may lie in a folder only root can enter: hand the test a copy of the plugin.
    plugin = os.path.join(home, "component-plugin.so")
    shutil.copy(os.path.join(ctx.build, "lib", "corvanta", "libcorvantaplugin.so"), plugin)
    os.chmod(plugin, 0o644)
    rows = ["reportNamesFileAndReason:unreadable file", "reportNamesFileAndReason:unreadable folder"]
    result = subprocess.run(
        ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups",
         os.path.join(ctx.build, "bin", "tst_componentloader"), *rows],
        env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "TMPDIR": home,
             "QT_QPA_PLATFORM": "offscreen", "QTEST_DISABLE_STACK_DUMP": "1",
             "CORVANTA_COMPONENT_PLUGIN": plugin},
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=DEFAULT_TIMEOUT)
    out = result.stdout.decode("utf-8", "replace")
    if result.returncode != 0 or out.count("PASS   : ComponentLoaderTest::reportNames") != 2:
        raise Failure("tst_componentloader as an unprivileged user: %s" % out)


# A screen smaller than the window: the frame's top-left corner stays on it.

def frame_of(ctx, program):
    left, right, top, bottom = [int(v) for v in ctx.session.prop(
        program.window, "_NET_FRAME_EXTENTS").split("=")[1].split(",")]
    c = program.client
    return c.x - left, c.y - top, c.w + left + right, c.h + top + bottom


@case
def window_larger_than_the_screen_at_scale_3(ctx):
    program = Program(ctx.session, ctx.program, {"QT_SCALE_FACTOR": "3"})
    try:
        x, y, w, h = frame_of(ctx, program)
    finally:
        program.stop()
    if w <= SCREEN_WIDTH or h <= SCREEN_HEIGHT:
        raise Failure("the frame %dx%d fits the %dx%d screen: no fault injected"
                      % (w, h, SCREEN_WIDTH, SCREEN_HEIGHT))
    if (x, y) != (0, 0):
        raise Failure("the %dx%d frame is at %d,%d: its title bar is not at the screen's "
                      "top-left corner" % (w, h, x, y))


@case
def window_that_fits_at_scale_1_5_stays_centred(ctx):
    program = Program(ctx.session, ctx.program, {"QT_SCALE_FACTOR": "1.5"})
    try:
        x, y, w, h = frame_of(ctx, program)
    finally:
        program.stop()
    if abs(2 * x + w - SCREEN_WIDTH) > 2 or abs(2 * y + h - SCREEN_HEIGHT) > 2:
        raise Failure("the %dx%d frame at %d,%d is not centred" % (w, h, x, y))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build directory with bin/corvanta-demo")
    parser.add_argument("-k", dest="pattern", default="", help="run only cases whose name has this")
    args = parser.parse_args()
    ctx = Context(args.build)
    passed = failed = 0
    started = time.monotonic()
    try:
        if not os.access(ctx.program, os.X_OK):
            print("faults: no program at %s; build it first" % ctx.program, flush=True)
            failed += 1
        for test in CASES if not failed else []:
            if args.pattern not in test.__name__:
                continue
            t0 = time.monotonic()
            try:
                skipped = test(ctx)
                if skipped:
                    print("SKIP  %s: %s" % (test.__name__, skipped), flush=True)
                    continue
                passed += 1
                print("PASS  %s (%.1f s)" % (test.__name__, time.monotonic() - t0), flush=True)
            except Exception as e:  # a failing check or a broken tool: report, go on
                failed += 1
                detail = str(e) if isinstance(e, Failure) else \
                    "".join(traceback.format_exception(e)[-3:]).strip()
                print("FAIL  %s (%.1f s): %s" % (test.__name__, time.monotonic() - t0, detail),
                      flush=True)
    finally:
        ctx.close()
    print("all cases in %.0f s" % (time.monotonic() - started))
    print("faults: %d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
