#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
"""End-to-end tests of corvanta-demo as a Wayland client: weston with its X11 backend in
Xvfb, real mouse and keyboard input through xdotool, checked on screenshots. The program must
not write a single line, warnings included.

    python3 tests/e2e/wayland.py --build build [-k name] [--artifacts DIR]

Reuses the X11 stage's checks where they hold on any desktop."""

import os
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import e2e  # noqa: E402
from e2e import NEXT, TABS, TOOLTIP, TOOLTIP_ROW, Rect  # noqa: E402
from waylandsession import WaylandProgram, WaylandSession  # noqa: E402
from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, Failure, wait_until  # noqa: E402

# weston draws its pointer into the picture: an arrow of up to 24 px around its hotspot.
def cursor_rect(x, y):
    return Rect(x - 8, y - 8, 40, 40)


def whole_screen():
    return Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)


class Popup:
    """A pop-up window as the screenshots show it: where the screen changed when it opened."""

    def __init__(self, rect, before, ignore=()):
        self.rect, self.before, self.ignore, self.id = rect, before, ignore, id(self)

    def __repr__(self):
        return "pop-up %r" % self.rect


class WaylandSuite(e2e.Suite):
    program_class = WaylandProgram

    def make_session(self):
        return WaylandSession()

    def after_test(self):
        for program in self.programs:
            if not program._log.closed and program.output():
                raise Failure("the program wrote: %s" % program.output())

    def changes(self, before, ignore, rect=None):
        shot = self.session.screenshot()
        here = self.session.mouse_location()
        # The pointer where it is now, and where it rests when parked.
        cursors = [cursor_rect(*here), cursor_rect(SCREEN_WIDTH - 3, SCREEN_HEIGHT - 3)]
        return shot.changed_box(before, rect or whole_screen(), list(ignore) + cursors)

    def open_popup(self, program, x, y, what):
        before = self.session.settled_screenshot()
        # The control clicked changes its look too.
        controls = [program.rect_on_screen(r) for r in [NEXT] + e2e.MODE_DROP_DOWNS + TABS]
        sx, sy = program.to_screen(x, y)
        ignore = [r.inset(-2) for r in controls if r.contains(sx, sy)]
        ignore.append(cursor_rect(*self.session.mouse_location()))
        program.click(x, y)
        state = {"last": None}

        def settled():
            box = self.changes(before, ignore)
            same = box is not None and box == state["last"]
            state["last"] = box
            return box if same else None
        box = wait_until(settled, "%s to open" % what)
        return Popup(box, before, ignore[:-1])

    def wait_closed(self, popup, what):
        wait_until(lambda: self.changes(popup.before, popup.ignore, popup.rect) is None,
                   "%s to close" % what)


def test_starts_and_quits_by_the_keyboard(suite):
    # Focus starts on the first tab; Next follows the six tabs. F4 opens its menu, Up wraps
    # to its last entry, Quit.
    program = suite.start()
    for _ in range(6):
        suite.session.key("Tab")
    time.sleep(0.3)  # the last Tab's repaint
    before = suite.session.screenshot()
    suite.session.key("F4")
    menu_area = Rect(0, program.to_screen(0, NEXT.bottom)[1], SCREEN_WIDTH, 200)
    wait_until(lambda: suite.changes(before, [], menu_area), "F4 to open Next's menu")
    suite.session.key("Up")
    suite.session.key("Return")
    status = program.wait_for_exit("after Quit from the keyboard")
    if status != 0:
        raise Failure("Quit ended the program with status %d" % status)


def test_next_menu_by_f4_opens_under_the_button(suite):
    program = suite.start()
    program.click(*TABS[TOOLTIP].center())  # the focus moves to the tab clicked
    program.park_mouse()
    suite.session.key("Tab")  # the Other tab, which has no tooltip
    before = suite.session.settled_screenshot()
    suite.session.key("Tab")  # Next, which shows its tooltip until F4
    suite.session.key("F4")
    state = {"last": None}
    next_on_screen = program.rect_on_screen(NEXT).inset(-2)
    # The focus leaves the Other tab, which loses its focus rectangle, for Next.
    focus_moved = [next_on_screen, program.rect_on_screen(TABS[5]).inset(-2)]

    def settled():
        box = suite.changes(before, focus_moved)
        same = box is not None and box == state["last"]
        state["last"] = box
        return box if same else None
    box = wait_until(settled, "F4 to open Next's menu")
    expected = program.to_screen(NEXT.x, NEXT.bottom)
    if (box.x, box.y) != expected:
        raise Failure("F4 opened the menu at %d,%d, not under Next at %d,%d"
                      % ((box.x, box.y) + expected))
    suite.session.key("Escape")
    suite.wait_closed(Popup(box, before, focus_moved), "Next's menu")
    program.stop()


def balloon_edge_problems(shot, before, box):
    """Where the balloon's rounded corners leave the rectangle, the screen must show what
    lay there before, at most darkened by the shadow: the same colour scaled."""
    problems = []
    for x, y in ((box.x, box.bottom - 1), (box.right - 1, box.bottom - 1)):
        got, was = shot.pixel(x, y), before.pixel(x, y)
        k = max(got) / max(1, max(was))
        off = max(abs(g - k * w) for g, w in zip(got, was))
        if not 0.55 <= k <= 1.01 or off > 8:
            problems.append("%r at %d,%d over %r" % (got, x, y, was))
    return problems


def test_tooltips_show_their_shape_and_stay(suite):
    program = suite.start()
    suite.click_tab(program, TOOLTIP)
    program.park_mouse()
    before = suite.session.settled_screenshot()
    frame = program.client.inset(-12)  # the window with its decoration
    cases = [(name, rect) for name, rect in zip(
        ("Standard", "Balloon", "Rectangular", "Customized"), TOOLTIP_ROW)] + [("Next", NEXT)]
    balloons = ("Balloon", "Customized", "Next")
    problems = []
    for name, rect in cases:
        button = program.rect_on_screen(rect)
        x, y = program.to_screen(rect.x + rect.w // 2, rect.y + rect.h // 2)
        if name == "Next":
            x = program.to_screen(rect.x + 30, 0)[0]
        suite.session.move_mouse(x, y)
        ignore = [button.inset(-2)]
        state = {"last": None}

        def settled():
            box = suite.changes(before, ignore)
            same = box is not None and box == state["last"]
            state["last"] = box
            return box if same else None
        box = wait_until(settled, "the tooltip of %s" % name)
        time.sleep(1.5)  # resting: it stays
        shot = suite.session.screenshot()
        if suite.changes(before, ignore) != box:
            problems.append("%s's tooltip did not stay while the pointer rested" % name)
        if not (frame.contains(box.x, box.y) and frame.contains(box.right - 1, box.bottom - 1)):
            problems.append("%s's tooltip at %r leaves the window %r" % (name, box, frame))
        if name in balloons:
            problems += ["%s's balloon corner shows %s" % (name, p)
                         for p in balloon_edge_problems(shot, before, box)]
        program.park_mouse()
        wait_until(lambda: suite.changes(before, []) is None, "%s's tooltip to go" % name)
    if problems:
        raise Failure("; ".join(problems))
    program.stop()


TESTS = [
    e2e.test_tabs_show_their_panels_and_press_only_themselves,
    e2e.test_next_walks_every_panel_then_ends_the_program,
    e2e.test_next_menu_opens_under_the_button_and_escape_cancels,
    e2e.test_next_menu_other_shows_the_other_panel,
    test_next_menu_by_f4_opens_under_the_button,
    test_tooltips_show_their_shape_and_stay,
    e2e.test_next_menu_quit_ends_the_program,
    test_starts_and_quits_by_the_keyboard,
]

if __name__ == "__main__":
    sys.exit(e2e.main(TESTS, WaylandSuite))
