#!/usr/bin/python3
"""Runs a Windows program under Wine for a test, and fails the test at once if the program
shows a message box, which would wait for a click until the test's time ran out. A Qt program
that cannot start shows one ("no Qt platform plugin could be initialized") whenever it has no
console window, as under Wine, where a program started from a terminal or a pipe has none.
Wine logs each message box that opens, with its text, on its msgbox channel: that line ends
the program. Otherwise the program's output and exit status are the test's.

The program's output is passed on through pipes of this script's own, and the test ends when
the program does: a Wine service that the program started, and that kept its output open,
would otherwise keep CTest waiting for the end of that output until the test's time was out.

usage: on_wine.py PROGRAM [ARGUMENT...]   (with WINEPREFIX set, on an X server)
"""
import os
import re
import subprocess
import sys
import threading

OPENED = re.compile(rb':trace:msgbox:MSGBOX_OnInit L"((?:[^"\\]|\\.)*)"')


def main():
    program = sys.argv[1:]
    channels = os.environ.get("WINEDEBUG", "-all")
    env = dict(os.environ, WINEDEBUG=f"{channels},trace+msgbox")
    # No terminal either: Wine gives a program started from one a console, where Qt writes what
    # it would show in a box, and a test would see the box or not depending on where it ran.
    started = subprocess.Popen(["wine", *program], stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    boxes = []

    def pass_on(source, destination, watching):
        for line in source:
            box = OPENED.search(line) if watching else None
            if box:
                boxes.append(box.group(1).decode("utf-8", "replace").replace("\\n", " "))
                started.kill()
                return
            destination.write(line)
            destination.flush()

    readers = [threading.Thread(target=pass_on, args=(started.stdout, sys.stdout.buffer, False),
                                daemon=True),
               threading.Thread(target=pass_on, args=(started.stderr, sys.stderr.buffer, True),
                                daemon=True)]
    for reader in readers:
        reader.start()
    status = started.wait()
    for reader in readers:
        reader.join(timeout=5)  # the rest of the output, unless something else holds it open
    if boxes:
        print(f"on_wine.py: {os.path.basename(program[0])} cannot go on: it shows a message "
              f"box, which waits for a click: {boxes[0]}", file=sys.stderr)
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
