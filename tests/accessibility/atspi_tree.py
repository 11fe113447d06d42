# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
"""What a screen reader learns of corvanta-demo over AT-SPI, beside what it learns of a window
of stock Qt widgets, read with GNOME's own client library. Runs in the session that
atspi-session.sh sets up (a private D-Bus session bus with its accessibility bus, on Xvfb):

    atspi-session.sh /usr/bin/python3 atspi_tree.py DEMO STOCK

Prints one row a check with the result for each program, then 'N passed, N failed' for the
demo's checks; a check fails when the demo does not pass it or does worse than stock Qt."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import Failure, wait_until  # noqa: E402  (the e2e stage's own)


def role(acc):
    return acc.getRoleName()


def states(acc):
    return acc.getState()


def has(acc, state):
    return states(acc).contains(state)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def descendants(acc):
    for child in children(acc):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def find(acc, predicate):
    return [a for a in descendants(acc) if predicate(a)]


def action_index(acc, name):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action, i
    raise Failure("%s has no action %s" % (acc.name, name))


def in_reading_order(items):
    """True when the showing items come row by row from the top, left to right."""
    boxes = [extents(a) for a in items if has(a, pyatspi.STATE_SHOWING)]
    for (ax, ay, aw, ah), (bx, by, bw, bh) in zip(boxes, boxes[1:]):
        same_row = by < ay + ah / 2 and ay < by + bh / 2
        if (same_row and bx < ax) or (not same_row and by < ay):
            return False
    return True


class Program:
    def __init__(self, executable, label):
        self.label = label
        self.log = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([executable], stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_until(self._find, "%s on the accessibility bus" % label)
        self.window = wait_until(lambda: next(
            (w for w in children(self.app) if w is not None and
             role(w) != "tool tip" and has(w, pyatspi.STATE_SHOWING)), None),
            "%s's window" % label)

    def _find(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app is not None and app.get_process_id() == self.proc.pid:
                    return app
            except Exception:
                continue
        return None

    def find(self, predicate):
        return find(self.window, predicate)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(5)


def named(name, *roles):
    return lambda a: a.name == name and (not roles or role(a) in roles)


# The checks: each gets the program and says what it found, raising Failure when it fails.

def check_toggle(p, name):
    toggle = p.find(named(name))[0]
    r = role(toggle)
    if r not in ("check box", "toggle button"):
        raise Failure("a %s" % r)
    before = has(toggle, pyatspi.STATE_CHECKED)
    action, index = action_index(toggle, "Toggle" if "Toggle" in
                                 [toggle.queryAction().getName(i)
                                  for i in range(toggle.queryAction().nActions)] else "Press")
    action.doAction(index)
    wait_until(lambda: has(toggle, pyatspi.STATE_CHECKED) != before, "the checked state to flip")
    return "%s, checked %s then %s" % (r, before, not before)


def check_tabs(p, selected):
    lists = p.find(lambda a: role(a) == "page tab list")
    if not lists:
        raise Failure("no page tab list")
    tabs = [t for t in children(lists[0]) if role(t) == "page tab"]
    if not tabs:
        raise Failure("its children are %s" % [role(t) for t in children(lists[0])])
    chosen = [t.name for t in tabs if has(t, pyatspi.STATE_SELECTED)]
    if chosen != [selected]:
        raise Failure("selected: %s" % chosen)
    return "%d page tabs, %r selected" % (len(tabs), selected)


def check_reading_order(p, expected_top):
    top = [a for a in children(p.window) if a is not None]
    names = ["%s %r" % (role(a), a.name) for a in top]
    if expected_top and [role(a) for a in top][:2] != expected_top[:2]:
        raise Failure("the window starts with %s" % names[:3])
    containers = [p.window] + [a for a in descendants(p.window) if a.childCount]
    wrong = [c for c in containers if has(c, pyatspi.STATE_SHOWING) and
             not in_reading_order(children(c))]
    if wrong:
        raise Failure("out of order in %s" % ["%s %r" % (role(c), c.name) for c in wrong])
    return "window: %s" % ", ".join(names[:3] + ["..."] + names[-1:])


def check_panels_named(p, tab_names):
    panes = [a for a in children(p.window) if a is not None and a.childCount and
             role(a) not in ("page tab list",)]
    names = [a.name for a in panes]
    missing = [n for n in tab_names if n not in names]
    if missing or not tab_names:
        raise Failure("no panel named %s; panels: %s" % (missing or "after a tab",
                                                           ["%s %r" % (role(a), a.name)
                                                            for a in panes]))
    return "%d panels, each named after its tab" % len(tab_names)


def check_tooltip(p, hover=None):
    if hover:
        # Tooltips show in the active window only; without a window manager, focus makes it so.
        windows = subprocess.run(["xdotool", "search", "--pid", str(p.proc.pid)],
                                 stdout=subprocess.PIPE, text=True).stdout.split()
        for window in windows:
            subprocess.run(["xdotool", "windowfocus", window], check=False)
        x, y, w, h = extents(hover)
        subprocess.run(["xdotool", "mousemove", str(x + 20), str(y + h // 2)], check=True)

    def tips():
        return [w for w in children(p.app) if w is not None and role(w) == "tool tip" and
                has(w, pyatspi.STATE_SHOWING)]
    try:
        found = wait_until(tips, "a tool tip window", timeout=5)
    except Failure:
        raise Failure("top-level windows: %s" % ["%s %r" % (role(w), w.name)
                                               for w in children(p.app) if w is not None])
    return "tool tip %r, showing" % found[0].name


def check_description(p, name, description):
    acc = p.find(named(name))[0]
    if acc.description != description:
        raise Failure("description %r" % acc.description)
    return "%r" % description


def check_show_menu(p, name):
    acc = p.find(named(name))[0]
    action, index = action_index(acc, "ShowMenu")
    Atspi.set_timeout(3000, 15000)
    t0 = time.monotonic()
    try:
        action.doAction(index)
        took = time.monotonic() - t0
    except Exception:
        took = None
    finally:
        Atspi.set_timeout(-1, -1)

    def menu_open():
        return [m for m in descendants(p.app) if m is not None and
                role(m) in ("popup menu", "menu") and has(m, pyatspi.STATE_SHOWING)]
    try:
        wait_until(menu_open, "the menu to open", timeout=5)
        opened = True
    except Failure:
        opened = False
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    if took is None or took > 1:
        raise Failure("the call did not return (gave up after 3 s); menu opened: %s" % opened)
    if not opened:
        raise Failure("returned after %.2f s, but no menu opened" % took)
    return "returned after %.2f s, then the menu opened" % took


def check_labels(p):
    labels = p.find(lambda a: role(a) == "label")
    if not labels:
        raise Failure("no labels")
    problems = []
    for label in labels:
        if "\r" in label.name or "\n" in label.name:
            problems.append("%r has a line break" % label.name[:30])
        if not has(label, pyatspi.STATE_READ_ONLY):
            problems.append("%r is not read-only" % label.name[:30])
        if not label.name:
            problems.append("a label without its text")
    if problems:
        raise Failure("%d of %d: %s" % (len(problems), len(labels), problems[0]))
    return "%d labels, read-only, one line each" % len(labels)


def check_hidden(p, hidden_name, shown_name):
    hidden = p.find(named(hidden_name))
    shown = p.find(named(shown_name))
    if not hidden or not shown:
        raise Failure("not in the tree")
    if has(hidden[0], pyatspi.STATE_SHOWING):
        raise Failure("%r on a hidden panel is showing" % hidden_name)
    if not has(shown[0], pyatspi.STATE_SHOWING):
        raise Failure("%r on the shown panel is not showing" % shown_name)
    return "hidden: not showing; shown: showing"


TAB_NAMES = ["Main info", "Appearance", "Mode", "Picture", "ToolTip / Unicode", "Other"]


def demo_checks(p):
    next_button = lambda: p.find(named("Next"))[0]  # noqa: E731
    return [
        ("toggle button: check role, checked state", lambda: check_toggle(p, "Custom")),
        ("tabs: page tab list, selected tab", lambda: check_tabs(p, "Main info")),
        ("reading order", lambda: check_reading_order(p, ["panel", "page tab list"])),
        ("panels named after their tabs", lambda: check_panels_named(p, TAB_NAMES)),
        ("tooltip window: tool tip role, showing", lambda: check_tooltip(p, next_button())),
        ("description", lambda: check_description(
            p, "Next", "You can choose between 3 Tooltip styles")),
        ("ShowMenu returns, then the menu opens", lambda: check_show_menu(p, "Next")),
        ("labels: read-only static text, one line", lambda: check_labels(p)),
        ("hidden panel's buttons not showing", lambda: check_hidden(p, "All buttons", "Next")),
    ]


def stock_checks(p):
    return [
        lambda: check_toggle(p, "Toggle"),
        lambda: check_tabs(p, "Second"),
        lambda: check_reading_order(p, []),
        lambda: check_panels_named(p, []),
        lambda: check_tooltip(p),
        lambda: check_description(p, "Push", "Set by the program"),
        lambda: check_show_menu(p, "Drop-down"),
        lambda: check_labels(p),
        lambda: check_hidden(p, "On a hidden page", "Push"),
    ]


def run(check):
    try:
        return True, check()
    except Failure as e:
        return False, str(e)
    except Exception as e:  # the client library's own errors
        return False, "%s: %s" % (type(e).__name__, e)


def main():
    demo_path, stock_path = sys.argv[1], sys.argv[2]
    results = []
    demo = Program(demo_path, "the demo")
    try:
        for name, check in demo_checks(demo):
            results.append([name, run(check)])
    finally:
        demo.stop()
    stock = Program(stock_path, "the stock window")
    try:
        for row, check in zip(results, stock_checks(stock)):
            row.append(run(check))
    finally:
        stock.stop()

    passed = failed = 0
    print("| Check | corvanta-demo | stock Qt 6 widgets |")
    print("|---|---|---|")
    for name, (ours, ours_detail), (theirs, theirs_detail) in results:
        print("| %s | %s: %s | %s: %s |" % (name, "yes" if ours else "NO", ours_detail,
                                            "yes" if theirs else "no", theirs_detail))
        if ours:
            passed += 1
        else:
            failed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
