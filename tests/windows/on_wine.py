#!/usr/bin/python3
"""Runs a Windows program under Wine for a test, and fails the test at once if the program
shows a message box, which would wait for a click until the test's time ran out. A Qt program
that cannot start shows one ("no Qt platform plugin could be initialized") whenever it has no
console window, as under Wine, where a program started from a terminal or a pipe has none.
Wine logs each message box that opens, with its text, on its msgbox channel: that line ends
the program. Otherwise the program's output and exit status are the test's.

usage: on_wine.py PROGRAM [ARGUMENT...]   (with WINEPREFIX set, on an X server)
"""
import os
import re
import subprocess
import sys

OPENED = re.compile(rb':trace:msgbox:MSGBOX_OnInit L"((?:[^"\\]|\\.)*)"')


def main():
    program = sys.argv[1:]
    channels = os.environ.get("WINEDEBUG", "-all")
    env = dict(os.environ, WINEDEBUG=f"{channels},trace+msgbox")
    started = subprocess.Popen(["wine", *program], stderr=subprocess.PIPE, env=env)
    for line in started.stderr:
        box = OPENED.search(line)
        if box:
            started.kill()
            started.wait()
            text = box.group(1).decode("utf-8", "replace").replace("\\n", " ")
            print(f"on_wine.py: {os.path.basename(program[0])} cannot go on: it shows a message "
                  f"box, which waits for a click: {text}", file=sys.stderr)
            return 1
        sys.stderr.buffer.write(line)
        sys.stderr.buffer.flush()
    return started.wait()


if __name__ == "__main__":
    sys.exit(main())
