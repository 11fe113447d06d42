#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
"""End-to-end tests of corvanta-demo: the real program in a real X session (Xvfb and
openbox), driven with real mouse and keyboard input and checked through window properties,
window lists and screenshots.

    python3 tests/e2e/e2e.py --build build [-k name] [--artifacts DIR]

Positions are the layout's twips divided by 15, in the window's client coordinates."""

import argparse
import os
import struct
import subprocess
import sys
import time
import traceback

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (SCREEN_HEIGHT, SCREEN_WIDTH, Failure, Image, Program, Rect,  # noqa: E402
                      XSession, wait_until)

HERE = os.path.dirname(os.path.abspath(__file__))

CLIENT_W, CLIENT_H = 547, 386
# The six tabs, left to right; the banner lies in front of their top two rows.
TABS = [Rect(0, 79, 92, 29), Rect(91, 79, 99, 29), Rect(189, 79, 92, 29),
        Rect(280, 79, 92, 29), Rect(371, 79, 99, 29), Rect(469, 79, 78, 29)]
TAB_FACES = [Rect(t.x + 2, 82, t.w - 4, 24) for t in TABS]
NEXT = Rect(441, 352, 92, 30)
NEXT_MAIN = (NEXT.x + 35, NEXT.y + 15)
NEXT_DROP_DOWN = (NEXT.right - 7, NEXT.y + 15)  # the rightmost 14 px
# The content panels, below the tabs' bottom row and without the Next button over them.
PANEL_AREA = Rect(0, 108, CLIENT_W, 276)
PANEL_TOP = 107
STRIP = Rect(0, 384, CLIENT_W, 2)  # the window's own background below the panels

MODE, TOOLTIP, OTHER = 2, 4, 5


def on_panel(x, y, w=99, h=36):
    return Rect(x, PANEL_TOP + y, w, h)


# Mode panel: the toggle row, then the drop-down row (cmdDropDown 0 to 3).
MODE_TOGGLES = [on_panel(x, 84) for x in (63, 168, 273, 378)]
MODE_DROP_DOWNS = [on_panel(x, 175) for x in (63, 168, 273, 378)]
# ToolTip panel: the tooltip row, then the Unicode row.
TOOLTIP_ROW = [on_panel(x, 49) for x in (63, 168, 273, 378)]
UNICODE_ROW = [on_panel(x, 168) for x in (63, 168, 273, 378)]

NAV_ITEMS = ["Main Info", "Appearance", "Mode", "Picture", "Other", "Quit"]


class Shot:
    """The window's client area as one screenshot shows it, with the pop-up windows that
    were mapped when it was taken."""

    def __init__(self, program):
        session = program.session
        full = session.settled_screenshot()
        c = program.client
        self.image = Image(c.w, c.h, full.crop(c))
        self.full = full
        self.popups = [w for w in session.popups() if w.rect.w > 1]
        self.popup_rects = [w.rect.moved(-c.x, -c.y) for w in self.popups]

    def differs(self, other, rect, ignore=()):
        return self.image.changed_box(other.image, rect, ignore) is not None

    def changed(self, other, rect, ignore=()):
        return self.image.changed_box(other.image, rect, ignore)


class Suite:
    program_class = Program

    def __init__(self, program_path, artifacts):
        self.program_path = program_path
        self.artifacts = artifacts
        self.session = None
        self.programs = []
        self.panel_refs = None

    def start(self, extra_env=None):
        program = self.program_class(self.session, self.program_path, extra_env)
        self.programs.append(program)
        program.park_mouse()
        return program

    def shot(self, program):
        return Shot(program)

    def shot_after(self, program, changed, what):
        """Waits for the client area to change where changed(shot) says, then to settle."""
        def ready():
            s = Shot(program)
            return s if changed(s) else None
        return wait_until(ready, what)

    def click_tab(self, program, index):
        """Clicks another tab than the one pressed and waits for its panel."""
        before = self.shot(program)
        program.click(*TABS[index].center())
        program.park_mouse()
        return self.shot_after(program, lambda s: s.differs(before, PANEL_AREA, [NEXT]),
                               "panel %d after clicking its tab" % index)

    def open_popup(self, program, x, y, what):
        before = {w.id for w in self.session.popups()}
        program.click(x, y)
        popup = wait_until(lambda: [w for w in self.session.popups()
                                    if w.id not in before and w.rect.w > 1],
                           "%s to open" % what)
        if len(popup) != 1:
            raise Failure("%s opened %d windows: %r" % (what, len(popup), popup))
        return popup[0]

    def wait_closed(self, popup, what):
        wait_until(lambda: popup.id not in {w.id for w in self.session.popups()},
                   "%s to close" % what)

    def panels_by_tab(self):
        """The look of every panel and of every tab pressed and raised, by clicking the tabs
        of one run; shared by the tests that reach the panels another way."""
        if self.panel_refs is None:
            program = self.start()
            start = self.shot(program)
            program.click(*TABS[1].center())
            program.park_mouse()
            after_1 = self.shot_after(program, lambda s: s.differs(start, PANEL_AREA, [NEXT]),
                                      "the Appearance panel")
            raised = [after_1.image.crop(TAB_FACES[0])] + \
                [start.image.crop(f) for f in TAB_FACES[1:]]
            panels, pressed = {1: after_1}, {1: after_1.image.crop(TAB_FACES[1])}
            previous = after_1
            for i in (2, 3, 4, 5, 0):
                program.click(*TABS[i].center())
                program.park_mouse()
                shot = self.shot_after(
                    program, lambda s: s.differs(previous, PANEL_AREA, [NEXT]),
                    "panel %d after clicking its tab" % i)
                panels[i], pressed[i] = shot, shot.image.crop(TAB_FACES[i])
                previous = shot
            program.stop()
            self.panel_refs = {"start": start, "panels": panels, "pressed": pressed,
                               "raised": raised}
        return self.panel_refs

    def after_test(self):
        """Checks that hold after every test; a stage adds its own."""

    def make_session(self):
        return XSession(os.path.join(HERE, "openbox-rc.xml"))

    def check_showing(self, shot, panel, what):
        """Panel `panel` shown and its tab the only one pressed, as the tabs showed them."""
        refs = self.panels_by_tab()
        if shot.differs(refs["panels"][panel], PANEL_AREA, [NEXT]):
            raise Failure("%s: the panel area is not panel %d as its tab shows it" % (what, panel))
        for i, face in enumerate(TAB_FACES):
            expected = refs["pressed"][i] if i == panel else refs["raised"][i]
            if shot.image.crop(face) != expected:
                raise Failure("%s: tab %d is not %s" % (what, i,
                                                       "pressed" if i == panel else "raised"))


# The tests. Each gets the suite and starts the program runs it needs.

def test_window_is_fixed_titled_centred(suite):
    program = suite.start()
    s, w = suite.session, program.window
    problems = []

    title = s.prop(w, "_NET_WM_NAME")
    if not title.startswith('_NET_WM_NAME = "Corvanta control VB6 sample - ') or "2007" not in title:
        problems.append("unexpected title: %s" % title)

    if (program.client.w, program.client.h) != (CLIENT_W, CLIENT_H):
        problems.append("the client area is %dx%d" % (program.client.w, program.client.h))

    hints = s.prop(w, "WM_NORMAL_HINTS")
    for kind in ("minimum", "maximum"):
        if "program specified %s size: %d by %d" % (kind, CLIENT_W, CLIENT_H) not in hints:
            problems.append("WM_NORMAL_HINTS lack the %s size %dx%d: %s"
                            % (kind, CLIENT_W, CLIENT_H, " ".join(hints.split())))

    motif = [int(v, 16) for v in s.prop(w, "_MOTIF_WM_HINTS").split("=")[1].split(",")]
    flags, functions, decorations = motif[0], motif[1], motif[2]

    def granted(field_flag, value, bit):
        if not flags & field_flag:
            return True  # the field is not given: nothing is taken away
        return bool(value & bit) != bool(value & 1)  # bit 0: "all but the listed"
    for name, field, value, bit in (("minimise function", 1, functions, 8),
                                    ("maximise function", 1, functions, 16),
                                    ("minimise box", 2, decorations, 32),
                                    ("maximise box", 2, decorations, 64)):
        if granted(field, value, bit):
            problems.append("_MOTIF_WM_HINTS grant the %s: %r" % (name, motif))

    # openbox keeps its own iconify for every normal window whatever the hints say, but
    # grants resizing and maximising only to windows whose size hints allow them.
    actions = s.prop(w, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                   "_NET_WM_ACTION_MAXIMIZE_VERT"):
        if action in actions:
            problems.append("the window manager allows %s" % action)
    if "_NET_WM_STATE_SKIP_TASKBAR" in s.prop(w, "_NET_WM_STATE"):
        problems.append("the window asks to be left out of the task bar")

    values = [int(v) for v in s.prop(w, "_NET_WM_ICON", "32c").split("=", 1)[1].split(",")]
    sizes, i = [], 0
    while i + 2 <= len(values):
        width, height = values[i], values[i + 1]
        sizes.append((width, height))
        i += 2 + width * height
    for size in (16, 32, 48):
        if (size, size) not in sizes:
            problems.append("_NET_WM_ICON has no %d px image; it holds %r" % (size, sizes))

    left, right, top, bottom = frame_extents(s, w)
    frame = Rect(program.client.x - left, program.client.y - top,
                 program.client.w + left + right, program.client.h + top + bottom)
    cx, cy = frame.x * 2 + frame.w, frame.y * 2 + frame.h
    if abs(cx - SCREEN_WIDTH) > 2 or abs(cy - SCREEN_HEIGHT) > 2:
        problems.append("the frame %r is not centred on the %dx%d screen"
                        % (frame, SCREEN_WIDTH, SCREEN_HEIGHT))

    # Asking the window manager for another size changes nothing.
    s.run("xdotool", "windowsize", str(w), "700", "500")
    deadline = time.monotonic() + 0.5
    while time.monotonic() < deadline:
        rect = s.window_info(w).rect
        if (rect.w, rect.h) != (CLIENT_W, CLIENT_H):
            problems.append("the window was resized to %dx%d" % (rect.w, rect.h))
            break
    program.stop()
    if problems:
        raise Failure("; ".join(problems))


def frame_extents(session, window):
    """left, right, top, bottom"""
    return [int(v) for v in session.prop(window, "_NET_FRAME_EXTENTS").split("=")[1].split(",")]


def test_tabs_show_their_panels_and_press_only_themselves(suite):
    refs = suite.panels_by_tab()
    start, panels = refs["start"], refs["panels"]
    for i in range(6):
        for j in range(i):
            if not panels[i].differs(panels[j], PANEL_AREA, [NEXT]):
                raise Failure("panels %d and %d look the same" % (j, i))
        if refs["pressed"][i] == refs["raised"][i]:
            raise Failure("tab %d looks the same pressed and raised" % i)
    # At first sight: the first panel, only the first tab pressed.
    suite.check_showing(start, 0, "at start-up")
    for i in range(6):
        suite.check_showing(panels[i], i, "after clicking tab %d" % i)

    # Clicking the tab already pressed flips it up and back: it stays pressed.
    program = suite.start()
    program.click(*TABS[0].center())
    program.park_mouse()
    suite.check_showing(suite.shot(program), 0, "after clicking the pressed tab 0")
    program.stop()


def test_next_walks_every_panel_then_ends_the_program(suite):
    suite.panels_by_tab()
    program = suite.start()
    previous = suite.shot(program)
    for panel in range(1, 6):
        program.click(*NEXT_MAIN)
        program.park_mouse()
        shot = suite.shot_after(program, lambda s: s.differs(previous, PANEL_AREA, [NEXT]),
                                "panel %d after Next" % panel)
        suite.check_showing(shot, panel, "after Next %d times" % panel)
        previous = shot
    program.click(*NEXT_MAIN)
    status = program.wait_for_exit("after Next on the last panel")
    if status != 0:
        raise Failure("Next on the last panel ended the program with status %d" % status)


def test_next_menu_opens_under_the_button_and_escape_cancels(suite):
    program = suite.start()
    before = suite.click_tab(program, 3)
    menu = suite.open_popup(program, *NEXT_DROP_DOWN, what="the navigation menu")
    expected = program.to_screen(NEXT.x, NEXT.bottom)
    if (menu.rect.x, menu.rect.y) != expected:
        raise Failure("the menu opened at %d,%d, not under Next at %d,%d"
                      % (menu.rect.x, menu.rect.y) + expected)
    suite.session.key("Escape")
    suite.wait_closed(menu, "the navigation menu")
    program.park_mouse()
    after = suite.shot(program)
    box = after.changed(before, Rect(0, 0, CLIENT_W, CLIENT_H), [NEXT])
    if box:
        raise Failure("cancelling the menu changed the window at %r" % box)
    if not program.running():
        raise Failure("cancelling the menu ended the program")
    program.stop()


def nav_item_point(menu, index):
    rect = menu.rect
    step = rect.h / len(NAV_ITEMS)
    return rect.x + rect.w // 2, int(rect.y + step * (index + 0.5))


def test_next_menu_other_shows_the_other_panel(suite):
    suite.panels_by_tab()
    program = suite.start()
    before = suite.shot(program)
    menu = suite.open_popup(program, *NEXT_DROP_DOWN, what="the navigation menu")
    suite.session.click(*nav_item_point(menu, NAV_ITEMS.index("Other")))
    suite.wait_closed(menu, "the navigation menu")
    program.park_mouse()
    shot = suite.shot_after(program, lambda s: s.differs(before, PANEL_AREA, [NEXT]),
                            "the Other panel")
    suite.check_showing(shot, OTHER, "after the menu's Other")
    program.stop()


def test_next_menu_quit_ends_the_program(suite):
    program = suite.start()
    program.click(*TABS[MODE].center())
    menu = suite.open_popup(program, *NEXT_DROP_DOWN, what="the navigation menu")
    suite.session.click(*nav_item_point(menu, NAV_ITEMS.index("Quit")))
    status = program.wait_for_exit("after the menu's Quit")
    if status != 0:
        raise Failure("Quit ended the program with status %d" % status)


def test_demo_menu_opens_under_each_drop_down_button(suite):
    program = suite.start()
    suite.click_tab(program, MODE)
    sizes = set()
    for index, button in enumerate(MODE_DROP_DOWNS):
        # A click on the main part opens nothing.
        before = {w.id for w in suite.session.popups()}
        program.click(button.x + 20, button.y + button.h // 2)
        program.park_mouse()
        shot = suite.shot(program)
        if [w for w in shot.popups if w.id not in before]:
            raise Failure("the main part of cmdDropDown(%d) opened %r" % (index, shot.popups))

        menu = suite.open_popup(program, button.right - 4, button.y + button.h // 2,
                                "the demo menu of cmdDropDown(%d)" % index)
        expected = program.to_screen(button.x, button.bottom)
        if (menu.rect.x, menu.rect.y) != expected:
            raise Failure("cmdDropDown(%d)'s menu opened at %d,%d, not at %d,%d"
                          % ((index, menu.rect.x, menu.rect.y) + expected))
        sizes.add((menu.rect.w, menu.rect.h))
        suite.session.key("Escape")
        suite.wait_closed(menu, "the demo menu")
    if len(sizes) != 1:
        raise Failure("the four buttons opened menus of different sizes: %r" % sizes)
    program.stop()


def test_tab_key_follows_the_focus_order_on_the_mode_panel(suite):
    # From the Mode tab: the tabs after it, Next, the toggle row, the drop-down row, then
    # round to the first tab. Only buttons with showfocus draw the focus, so those must
    # change as the focus arrives and leaves, and nothing else may.
    stops = [(TABS[3], False), (TABS[4], False), (TABS[5], False), (NEXT, True),
             (MODE_TOGGLES[0], True), (MODE_TOGGLES[1], False), (MODE_TOGGLES[2], False),
             (MODE_TOGGLES[3], True), (MODE_DROP_DOWNS[0], True), (MODE_DROP_DOWNS[1], False),
             (MODE_DROP_DOWNS[2], False), (MODE_DROP_DOWNS[3], True), (TABS[0], False)]
    program = suite.start()
    previous = suite.click_tab(program, MODE)
    owner = (TABS[MODE], False)
    whole = Rect(0, 0, CLIENT_W, CLIENT_H)
    for step, stop in enumerate(stops, 1):
        suite.session.key("Tab")
        must_change = [r for r, shows in (owner, stop) if shows]
        shot = suite.shot_after(
            program, lambda s: all(s.differs(previous, r) for r in must_change),
            "Tab %d to move the focus to the control at %r" % (step, stop[0]))
        allowed = [owner[0].inset(-2), stop[0].inset(-2)] + shot.popup_rects + \
            previous.popup_rects
        box = shot.changed(previous, whole, allowed)
        if box:
            raise Failure("Tab %d (to the control at %r) changed the window at %r"
                          % (step, stop[0], box))
        owner, previous = stop, shot
    program.stop()


def test_keyboard_focus_shows_each_tooltip_in_tab_order(suite):
    # Every button of the ToolTip panel has a tooltip, which shows under it when the Tab key
    # brings it the focus: the tooltips trace the focus order, row by row.
    program = suite.start()
    suite.click_tab(program, TOOLTIP)
    suite.session.key("Tab")  # the Other tab, which has no tooltip
    stops = [("Next", NEXT)] + \
        [("tooltip row %d" % i, r) for i, r in enumerate(TOOLTIP_ROW)] + \
        [("Unicode row %d" % i, r) for i, r in enumerate(UNICODE_ROW)]

    def tooltip_under(rect):
        on_screen = program.rect_on_screen(rect)

        def found():
            tips = [w for w in suite.session.popups() if w.rect.w > 1]
            cx = [w.rect.x + w.rect.w // 2 for w in tips]
            if len(tips) == 1 and on_screen.x <= cx[0] < on_screen.right and \
                    (tips[0].rect.y >= on_screen.bottom or tips[0].rect.bottom <= on_screen.y):
                return tips[0]
            return None
        return found

    for name, rect in stops:
        suite.session.key("Tab")
        wait_until(tooltip_under(rect), "the keyboard tooltip of %s after Tab" % name)
    suite.session.key("shift+Tab")
    wait_until(tooltip_under(stops[-2][1]), "the tooltip of %s after Shift+Tab" % stops[-2][0])
    program.stop()


def test_pointer_tooltips_stay_with_and_without_a_compositing_manager(suite):
    # Resting on each button of the tooltip row shows its tooltip until the pointer leaves.
    # Balloons are translucent (a visual of depth 32) only where a compositing manager blends
    # them; the window lies clear of the pointer either way, or the button would lose it.
    s = suite.session
    problems = []
    for composited in (False, True):
        manager = None
        if composited:
            manager = subprocess.Popen(["xcompmgr"], env=s.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            wait_until(lambda: '"xcompmgr"' in s.run("xwininfo", "-root", "-children"),
                       "xcompmgr to take the screen")
        try:
            program = suite.start()
            suite.click_tab(program, TOOLTIP)
            for index, rect in enumerate(TOOLTIP_ROW):
                what = "tooltip row %d %s" % (index, "composited" if composited else "alone")
                before = {w.id for w in s.popups()}
                x, y = program.to_screen(*rect.center())
                s.move_mouse(x, y)
                tip = wait_until(lambda: [w for w in s.popups()
                                          if w.id not in before and w.rect.w > 1],
                                 "the tooltip of %s" % what)[0]
                time.sleep(1.5)
                info = s.window_info(tip.id)
                if not info or not info.viewable:
                    problems.append("%s: gone while the pointer rested" % what)
                elif info.rect.contains(x, y):
                    problems.append("%s: its window %r lies under the pointer" % (what, info.rect))
                balloon = index in (1, 3)
                depth = s.run("xwininfo", "-id", str(tip.id)).split("Depth:")[1].split()[0]
                if balloon and (depth == "32") != composited:
                    problems.append("%s: a balloon of depth %s" % (what, depth))
                program.park_mouse()
                wait_until(lambda: tip.id not in {w.id for w in s.popups()},
                           "the tooltip of %s to go" % what)
            program.stop()
        finally:
            if manager:
                manager.terminate()
                manager.wait()
    if problems:
        raise Failure("; ".join(problems))


def float32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def gradient_line_colors(color1, color2, extent):
    """Line colours (R, G, B) of the gradient painter, line by line."""
    def split(c):
        return round(c) & 0xFF, int(c // 256) & 0xFF, int(c // 65536) & 0xFF

    def step(a, b):
        return (-1 if b < a else 1) * abs(a - b) / extent
    (r1, g1, b1), (r2, g2, b2) = split(color1), split(color2)
    s_r, s_g = step(r1, r2), step(g1, g2)
    s_b = float32(abs(b1 - b2) / extent) * (-1 if b2 < b1 else 1)
    return [(round(r1 + i * s_r), round(g1 + i * s_g), round(b1 + i * s_b))
            for i in range(round(extent) + 1)]


def test_gradients_show_the_last_line_of_every_row(suite):
    banner = gradient_line_colors(0xFFFFFF, 0xE2A981, 1215)
    tooltip = gradient_line_colors(0xFFFFFF, 0x743C00, 4155)
    # Known lines, so that a fault in this oracle does not pass for one in the program.
    for lines, i, rgb in ((banner, 8, (254, 254, 255)), (banner, 600, (193, 213, 241)),
                          (tooltip, 1000, (194, 208, 222)), (tooltip, 2078, (127, 157, 185)),
                          (tooltip, 4154, (0, 60, 116))):
        assert lines[i] == rgb, (i, lines[i], rgb)

    program = suite.start()
    shot = suite.click_tab(program, TOOLTIP)
    # Rows: panel row 0 lies under the tabs, and the banner in front of the tabs' top two.
    checks = [("ToolTip panel", tooltip, PANEL_TOP, range(1, 277), (3, 543)),
              ("banner", banner, 0, range(0, 81), (400, 543))]
    wrong = []
    for name, lines, top, rows, columns in checks:
        for y in rows:
            expected = lines[15 * y + 14]
            for x in columns:
                got = shot.image.pixel(x, top + y)
                if got != expected:
                    wrong.append("%s row %d at x %d: %r, not %r" % (name, y, x, got, expected))
    for y in range(STRIP.y, STRIP.bottom):
        for x in (0, CLIENT_W // 2, CLIENT_W - 1):
            if shot.image.pixel(x, y) != (124, 165, 192):
                wrong.append("strip below the panels at %d,%d: %r"
                             % (x, y, shot.image.pixel(x, y)))
    if wrong:
        raise Failure("%d pixels off, first: %s" % (len(wrong), "; ".join(wrong[:4])))
    program.stop()


def test_closing_from_the_window_manager_ends_the_program(suite):
    cases = [("Alt+F4 on the ToolTip panel", TOOLTIP, "key"),
             ("the close box on the first panel", 0, "close box")]
    for name, panel, how in cases:
        program = suite.start()
        if panel:
            program.click(*TABS[panel].center())
        s = suite.session
        s.run("xdotool", "windowactivate", "--sync", str(program.window))
        if how == "key":
            s.key("alt+F4")
        else:
            # The close box is openbox's rightmost title-bar button.
            left, right, top, bottom = frame_extents(s, program.window)
            s.click(program.client.right + right - 10, program.client.y - top // 2)
        status = program.wait_for_exit("after %s" % name)
        if status != 0:
            raise Failure("%s ended the program with status %d" % (name, status))


TESTS = [v for k, v in list(globals().items()) if k.startswith("test_")]


def main(tests=TESTS, suite_class=Suite):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="build directory with bin/corvanta-demo")
    parser.add_argument("--program", help="the program to test (default: BUILD/bin/corvanta-demo)")
    parser.add_argument("-k", dest="pattern", default="", help="run only tests whose name has this")
    parser.add_argument("--artifacts", help="where to leave a screenshot of each failure "
                        "(default: BUILD/e2e-artifacts)")
    args = parser.parse_args()
    program = args.program or os.path.join(args.build, "bin", "corvanta-demo")
    artifacts = args.artifacts or os.path.join(args.build, "e2e-artifacts")
    if not os.access(program, os.X_OK):
        print("e2e: no program at %s; build it first" % program)
        print("0 passed, 1 failed")
        return 1

    suite = suite_class(os.path.abspath(program), artifacts)
    passed = failed = 0
    started = time.monotonic()
    try:
        try:
            suite.session = suite.make_session()
        except Failure as e:
            print("FAIL  the session did not start: %s" % e)
            print("0 passed, 1 failed")
            return 1
        for test in tests:
            name = test.__name__[len("test_"):]
            if args.pattern not in name:
                continue
            t0 = time.monotonic()
            try:
                test(suite)
                suite.after_test()
                passed += 1
                print("PASS  %s (%.1f s)" % (name, time.monotonic() - t0), flush=True)
            except Exception as e:  # a failing check or a broken tool: report, go on
                failed += 1
                detail = str(e) if isinstance(e, Failure) else \
                    "".join(traceback.format_exception(e)[-3:]).strip()
                print("FAIL  %s (%.1f s): %s" % (name, time.monotonic() - t0, detail),
                      flush=True)
                keep_evidence(suite, name)
            finally:
                for p in suite.programs:
                    p.stop()
                suite.programs = []
    finally:
        if suite.session:
            suite.session.close()
    print("%d passed, %d failed (%.0f s)" % (passed, failed, time.monotonic() - started))
    return 1 if failed or not passed else 0


def keep_evidence(suite, name):
    try:
        os.makedirs(suite.artifacts, exist_ok=True)
        suite.session.run("import", "-window", "root",
                          os.path.join(suite.artifacts, name + ".png"), check=False)
        for n, p in enumerate(suite.programs):
            if not p._log.closed:
                with open(os.path.join(suite.artifacts, "%s.%d.log" % (name, n)), "w") as f:
                    f.write(p.output())
        print("      evidence in %s" % suite.artifacts)
    except Exception as e:
        print("      (could not keep evidence: %s)" % e)


if __name__ == "__main__":
    sys.exit(main())
