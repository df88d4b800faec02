#!/usr/bin/python3
"""Usage: screenshot.py BUILD_FACTS FILE   (on an X server: see scripts/screenshot.sh)

The README's screenshot: the build's program with 360 typed over its 15, once its log shows the
line 360 gives, as AT-SPI reads it, and once the window is drawn as it then stands: two grabs in
a row alike. The window is grabbed with its title bar, as the window manager frames it."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import atspi_session  # noqa: E402
from atspi_session import pyatspi  # noqa: E402


def grab(window):
    return subprocess.run(["import", "-frame", "-window", window, "png:-"], check=True,
                          capture_output=True, timeout=30).stdout


facts_file, file = sys.argv[1:3]
with atspi_session.Program(facts_file) as program:
    window = program.activate()
    application = program.application()
    log = atspi_session.find(application, pyatspi.ROLE_TEXT, "Résultats")
    atspi_session.xdotool("key", "ctrl+a", "type", "--delay", "100", "360")
    text = log.queryText()
    if not atspi_session.pump_until(lambda: text.getText(0, -1).startswith("360 => "), 10):
        sys.exit(f"screenshot.py: the log did not show 360's line: {text.getText(0, -1)!r}")
    shots = [grab(window)]
    deadline = time.monotonic() + 10
    while len(shots) < 2 or shots[-1] != shots[-2]:
        if time.monotonic() >= deadline:
            sys.exit("screenshot.py: the window did not settle within 10 s")
        time.sleep(0.1)
        shots.append(grab(window))
    with open(file, "wb") as png:
        png.write(shots[-1])
print(f"screenshot: {file}")
