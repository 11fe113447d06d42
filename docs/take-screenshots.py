#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Corvanta Labs
# SPDX-License-Identifier: MIT
"""Takes the README's screenshots: the real corvanta-demo in a private X session (see
tests/e2e), one picture of the window's client area per panel, chosen with its tab.

    python3 docs/take-screenshots.py [--build build]"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

from xsession import Program, XSession  # noqa: E402
import e2e  # noqa: E402

PANELS = ["main-info", "appearance", "mode", "picture", "tooltip-unicode", "other"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--out", default=os.path.join(HERE, "screenshots"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    session = XSession(os.path.join(HERE, "..", "tests", "e2e", "openbox-rc.xml"))
    program = None
    try:
        program = Program(session, os.path.join(args.build, "bin", "corvanta-demo"))
        suite = e2e.Suite(program.proc.args[0], None)
        suite.session = session
        for index, name in enumerate(PANELS):
            if index:
                suite.click_tab(program, index)
            else:
                program.park_mouse()
                suite.shot(program)
            c = program.client
            path = os.path.join(args.out, name + ".png")
            session.run("import", "-window", "root", "-crop",
                        "%dx%d+%d+%d" % (c.w, c.h, c.x, c.y), "+repage", "-strip", path)
            print(path)
    finally:
        if program:
            program.stop()
        session.close()


if __name__ == "__main__":
    main()
