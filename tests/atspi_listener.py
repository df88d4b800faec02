#!/usr/bin/python3
"""What a screen reader hears from the real program, over AT-SPI, as the keys are typed.

Starts the program given, types into it with xdotool as a person would, and listens on the
accessibility bus as a screen reader does, through libatspi and its cache: it records the name
and role of each announcement as it arrives, and counts the other events that each change of
the number box sends. Fails on an announcement missing, stale or doubled, and on a change that
sends more events than it needs. Run it on an X server with the accessibility bus
(scripts/on_x_server.sh). Exits 77 where there is no pyatspi, to be reported as skipped.
"""

import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    print(f"skipped: {missing}")
    sys.exit(77)

REFUSED = "Le plus grand nombre accepté est 2147483647"
HELD = "360 " + "x" * 56  # 60 characters, each of their beginnings read as a number

# Each step: what it does, xdotool's arguments, the announcements heard after it, in order, and
# the most events its changes may send besides: three a change (the text changed and the caret
# moved in the number box, a line in the log), one more when the message beside the number box
# comes or goes.
STEPS = [
    ("typing 7 after 15", ["key", "End", "7"], ["157 est un nombre premier"], 3),
    ("three BackSpaces, then 2147483648 typed",
     ["key", "--delay", "60", "BackSpace", "BackSpace", "BackSpace", "type", "--delay", "60",
      "2147483648"], [REFUSED], 13 * 3 + 1),
    ("BackSpace, the next change that succeeds", ["key", "BackSpace"],
     ["214748364 égale 2 fois 2 fois 3 fois 29 fois 43 fois 113 fois 127"], 3 + 1),
    ("a 60-character text typed over it", ["key", "ctrl+a", "type", "--delay", "10", HELD],
     ["360 égale 2 fois 2 fois 2 fois 3 fois 3 fois 5"], None),
    ("BackSpace held, repeating every 30 ms, over all of it",
     ["key", "--delay", "30"] + ["BackSpace"] * len(HELD),
     ["0 n'a pas de décomposition en facteurs premiers"], len(HELD) * 3),
]
# A step is over once nothing has come for this long: more than the announcer's pause.
QUIET = 1.0


class Listener:
    def __init__(self, program):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([program], env=env)
        self.announcements = []
        self.events = []
        self.failures = []
        self.held = []
        self.last = time.monotonic()
        pyatspi.Registry.registerEventListener(self.hear, "object", "window", "focus")

    def hear(self, event):
        # Every object an event names is held till the end, as a screen reader holds the objects
        # it follows. libatspi of at-spi2-core 2.62 (Debian testing) lets go of an object of the
        # program once nothing holds it, and then raises "object:state-changed:defunct" on it
        # itself, with nothing sent over the bus: one after each event, counted as the program's.
        # Held, there is none, and a defunct that comes all the same is the program's own.
        self.held.append(event.source)
        self.last = time.monotonic()
        try:
            if event.host_application.get_process_id() != self.program.pid:
                return
            role = event.source.getRoleName()
            # Before Qt 6.8, a notification shown: its name and its labels are what a screen
            # reader reads, from its cache unless it was told of a change. From Qt 6.8, the
            # message itself.
            if event.type == "object:state-changed:showing" and role == "notification":
                if event.detail1:
                    labels = list(event.source)
                    self.held += labels
                    said = [event.source.name] + [label.name for label in labels]
                    self.announcements.append((role, " ".join(filter(None, said))))
                return
            if event.type == "object:announcement":
                self.announcements.append((role, str(event.any_data)))
                return
            parent = event.source.parent
            if event.type == "object:property-change:accessible-name" and "notification" in (
                    role, parent and parent.getRoleName()):
                return  # the announcement's own
            self.events.append(f"{event.type} on {role} '{event.source.name}'")
        except Exception as error:  # an object gone meanwhile: still an event sent
            self.events.append(f"{event.type}, unreadable: {error}")

    def steps(self):
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--name", "Décomposition en produits"],
            capture_output=True, text=True, timeout=30).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
        yield from self.settled()
        for title, keys, expected, budget in STEPS:
            self.announcements.clear()
            self.events.clear()
            subprocess.run(["xdotool"] + keys, check=True)
            yield from self.settled()
            heard = [name for _, name in self.announcements]
            print(f"== {title}: {len(self.events)} events")
            for role, name in self.announcements:
                print(f"   {role}: {name}")
            if heard != expected:
                self.failures.append(f"{title}: heard {heard}, not {expected}")
            if budget is not None and len(self.events) > budget:
                self.failures.append(f"{title}: {len(self.events)} events, more than {budget}:\n  "
                                     + "\n  ".join(self.events))
            described = [e for e in self.events if "accessible-description" in e]
            if described:
                self.failures.append(f"{title}: a description changed, read out too: {described}")

    def settled(self):
        self.last = time.monotonic()
        while time.monotonic() - self.last < QUIET:
            yield 0.1

    def run(self):
        steps = self.steps()

        def next_step():
            try:
                GLib.timeout_add(int(next(steps) * 1000), next_step)
            except StopIteration:
                pyatspi.Registry.stop()
            except Exception as error:
                self.failures.append(f"driving the window: {error}")
                pyatspi.Registry.stop()
            return False

        GLib.idle_add(next_step)
        GLib.timeout_add_seconds(120, lambda: self.failures.append("timed out") or
                                 pyatspi.Registry.stop())
        pyatspi.Registry.start()
        self.program.terminate()
        self.program.wait()
        for failure in self.failures:
            print("FAIL: " + failure)
        return 1 if self.failures else 0


if __name__ == "__main__":
    sys.exit(Listener(sys.argv[1]).run())
