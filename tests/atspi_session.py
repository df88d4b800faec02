"""What the tests that meet the real program over AT-SPI share (tests/atspi_listener.py,
tests/atspi_test.py): the program, started as a desktop starts it, with Qt's bridge to the
accessibility bus on; its window, found by its caption and activated; and waits that let
AT-SPI's events in until what they wait for has come, each for a bounded time. The program and
its caption are those of the build's build_facts.sh. Run the tests on an X server with the
accessibility bus (scripts/on_x_server.sh). Imported where there are no AT-SPI bindings for
Python, it ends the test with status 77, skipped."""

import os
import subprocess
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as missing:
    print(f"skipped: no AT-SPI bindings for Python ({missing})")
    sys.exit(77)

import build_facts


def pump_until(condition, seconds):
    """Lets AT-SPI's events in until condition() holds, for at most that long; whether it
    held."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while not condition():
        if time.monotonic() >= deadline:
            return False
        if not context.iteration(False):
            time.sleep(0.01)
    return True


def find(root, role, name):
    """The first object under root, depth first, of that role and name, or None."""
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


def boxes(application):
    """The number box and the results box, as AT-SPI names them: after their labels."""
    return (find(application, pyatspi.ROLE_TEXT, "Nombre à décomposer"),
            find(application, pyatspi.ROLE_TEXT, "Résultats"))


def focused(box):
    return lambda: box.getState().contains(pyatspi.STATE_FOCUSED)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=60).stdout


class Program:
    """The real program, ended when the block that started it ends."""

    def __init__(self, facts_file):
        self.facts = build_facts.read(facts_file)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([self.facts["FACTEURS_PROGRAM"]], env=environment)
        self.pid = self.process.pid

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=30)

    def activate(self, seconds=30):
        """Waits for the window, found by its caption as a person finds it, and activates it;
        its X window."""
        caption = self.facts["FACTEURS_CAPTION"]
        deadline = time.monotonic() + seconds
        while not (found := subprocess.run(["xdotool", "search", "--name", caption],
                                           capture_output=True, text=True,
                                           timeout=30).stdout.split()):
            if time.monotonic() >= deadline:
                windows = subprocess.run(["wmctrl", "-l"], capture_output=True, text=True,
                                         timeout=30).stdout
                sys.exit(f"FAILED: no window named '{caption}' within {seconds} s; the windows "
                         f"are:\n{windows}")
            time.sleep(0.1)
        xdotool("windowactivate", "--sync", found[0])
        return found[0]

    def application(self, seconds=10):
        """The program as the accessibility bus knows it, waited for."""
        found = []

        def listed():
            found[:] = [app for app in pyatspi.Registry.getDesktop(0)
                        if app and app.get_process_id() == self.pid]
            return found

        if not pump_until(listed, seconds):
            sys.exit(f"FAILED: the program is not on the accessibility bus within {seconds} s")
        return found[0]
