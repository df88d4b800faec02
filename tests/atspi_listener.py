#!/usr/bin/python3
"""What a screen reader hears from the real program, over AT-SPI, as the keys are typed.

Usage: atspi_listener.py BUILD_FACTS SAID   (on an X server: see tests/atspi_session.py)

Starts the build's program, types into it with xdotool as a person would, and listens on the
accessibility bus as a screen reader does, through libatspi and its cache: it records the name
and role of each announcement as it arrives, and counts the other events that each change of
the number box sends. Fails on an announcement missing, stale or doubled, and on a change that
sends more events than it needs. What each announcement must say, the tool SAID (tests/said.cpp)
says, from the program's own code.
"""

import subprocess
import sys
import time

import atspi_session
from atspi_session import pyatspi

HELD = "360 " + "x" * 56  # 60 characters, each of their beginnings read as a number

# Each step: what it does, xdotool's arguments, the number box's text after it, whose
# announcement alone must be heard, and the most events its changes may send besides: three a
# change (the text changed and the caret moved in the number box, a line in the log), one more
# when the message beside the number box comes or goes.
STEPS = [
    ("typing 7 after 15", ["key", "End", "7"], "157", 3),
    ("three BackSpaces, then 2147483648 typed",
     ["key", "--delay", "60", "BackSpace", "BackSpace", "BackSpace", "type", "--delay", "60",
      "2147483648"], "2147483648", 13 * 3 + 1),
    ("BackSpace, the next change that succeeds", ["key", "BackSpace"], "214748364", 3 + 1),
    ("a 60-character text typed over it", ["key", "ctrl+a", "type", "--delay", "10", HELD], HELD,
     None),
    ("BackSpace held, repeating every 30 ms, over all of it",
     ["key", "--delay", "30"] + ["BackSpace"] * len(HELD), "", len(HELD) * 3),
]
# Once the announcement has come, a step is over when nothing more has come for this long, more
# than the announcer's pause: time enough for an announcement doubled, or for a stale one.
QUIET = 1.0


class Listener:
    def __init__(self, program, said):
        self.program = program
        self.said = said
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

    def settle(self):
        atspi_session.pump_until(lambda: time.monotonic() - self.last >= QUIET, 30)

    def run(self):
        texts = [text for _, _, text, _ in STEPS]
        expected = subprocess.run([self.said, *texts], check=True, capture_output=True,
                                  text=True, timeout=60).stdout.splitlines()
        self.program.activate()
        # The window's activation is told over the bus, the number box's focus last, and on a
        # slow machine (arm64 under emulation) well after the window shows: the first step
        # would count those events as its own.
        nb, _ = atspi_session.boxes(self.program.application())
        if not atspi_session.pump_until(atspi_session.focused(nb), 30):
            self.failures.append("the number box had no focus within 30 s of the activation")
        self.settle()
        for (title, keys, _, budget), wanted in zip(STEPS, expected):
            self.announcements.clear()
            self.events.clear()
            atspi_session.xdotool(*keys)
            atspi_session.pump_until(lambda: self.announcements, 10)
            self.settle()
            heard = [name for _, name in self.announcements]
            print(f"== {title}: {len(self.events)} events")
            for role, name in self.announcements:
                print(f"   {role}: {name}")
            if heard != [wanted]:
                self.failures.append(f"{title}: heard {heard}, not {[wanted]}")
            if budget is not None and len(self.events) > budget:
                self.failures.append(f"{title}: {len(self.events)} events, more than {budget}:\n  "
                                     + "\n  ".join(self.events))
            described = [e for e in self.events if "accessible-description" in e]
            if described:
                self.failures.append(f"{title}: a description changed, read out too: {described}")
        for failure in self.failures:
            print("FAIL: " + failure)
        return 1 if self.failures else 0


if __name__ == "__main__":
    facts_file, said = sys.argv[1:3]
    with atspi_session.Program(facts_file) as program:
        sys.exit(Listener(program, said).run())
