#!/usr/bin/python3
"""What UI Automation carries of the program's announcements, under Wine.

Starts facteurs.exe, then tests/windows/uia_client.exe beside it, which wakes the program's UI
Automation, listens to its notifications, and types what it is told into the number box:
Ctrl+A and "360", then a held BackSpace, then a Tab, which must take the focus to the results
box. Each pause must give one notification, with the text as it then stands: two in all, as
tests/said.cpp says them, and none more once the focus has moved. A client that hears them
passes. Wine 10 hears none: its UiaRaiseNotificationEvent is a stub, which takes the call and
logs it as a "fixme" without passing it on, and its IUIAutomation5::AddNotificationEventHandler
answers E_NOTIMPL. There the calls that reached it, read from that log, must be those two.

Between the steps the test waits for the notification itself, heard or logged, within a bound;
after the last it waits out three of the program's pauses, in which none more must come.

usage: uia_test.py BUILD_FACTS UIA_CLIENT_EXE SAID_EXE   (under Wine, on an X server)
"""
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import build_facts  # noqa: E402

# The number box's text at each pause: "360" typed, then two BackSpaces.
TYPED = ["360", "3"]
RESULTS = "Résultats"  # the results box, as UI Automation names it (window/form1.ui)


def wine_string(literal):
    """The text of a Wine debug string, L"…": a character beyond ASCII is a backslash and four
    hexadecimal digits, "\\00e9" for "é"."""
    escapes = {"n": "\n", "r": "\r", "t": "\t"}
    return re.sub(r"\\([0-9a-fA-F]{4}|.)",
                  lambda m: chr(int(m.group(1), 16)) if len(m.group(1)) == 4 else
                  escapes.get(m.group(1), m.group(1)), literal)


# The announcer's pause (accessibility/announcer.h), three times over: long enough for a
# notification that should not come to have come.
QUIET = 3 * 0.3
BOUND = 10  # seconds, for anything that should come


class Client:
    """The client's lines as they come, read on a thread of their own."""

    def __init__(self, client, title):
        self.process = subprocess.Popen(["wine", client, title], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.lines = []
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            with self.changed:
                self.lines.append(line.rstrip("\n"))
                self.changed.notify_all()
        with self.changed:
            self.lines.append(None)  # the end
            self.changed.notify_all()

    def wait_for_line(self, wanted, seconds=BOUND):
        with self.changed:
            return self.changed.wait_for(lambda: wanted in self.lines or None in self.lines,
                                         timeout=seconds) and wanted in self.lines

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        if not self.wait_for_line("done " + command):
            raise RuntimeError(f"the client did not do '{command}'")

    def starting(self, prefix):
        with self.changed:
            return [line[len(prefix):] for line in self.lines
                    if line is not None and line.startswith(prefix)]


def main():
    facts_file, client, said = sys.argv[1:4]
    facts = build_facts.read(facts_file)
    program, title = facts["FACTEURS_PROGRAM"], facts["FACTEURS_CAPTION"]
    expected = subprocess.run(["wine", said, *TYPED], check=True, capture_output=True, text=True,
                              timeout=60).stdout.splitlines()
    with tempfile.TemporaryFile() as log:
        env = dict(os.environ, WINEDEBUG="-all,fixme+uiautomation")
        started = subprocess.Popen(["wine", program], stdout=subprocess.DEVNULL, stderr=log,
                                   env=env)

        def raised():
            wine_log = os.pread(log.fileno(), os.fstat(log.fileno()).st_size, 0)
            return [wine_string(m.group(1)) for m in re.finditer(
                r'UiaRaiseNotificationEvent \([^,]*, \d+, \d+, L"((?:[^"\\]|\\.)*)"',
                wine_log.decode("utf-8", "replace"))]

        heard = Client(client, title)
        try:
            if not heard.wait_for_line("ready", 30):
                raise RuntimeError("the client found no window, or did not bring it to the front")
            handler = heard.starting("notification-handler ")
            listening = handler == ["0x00000000"]
            # What reached UI Automation: what the client heard where it can hear, else Wine's log.
            reached = (lambda: heard.starting("notification ")) if listening else raised

            def wait_for_notifications(count):
                deadline = time.monotonic() + BOUND
                while len(reached()) < count and time.monotonic() < deadline:
                    time.sleep(0.05)  # a log file gives no event: a bounded poll
                return len(reached()) >= count

            backspaces = len(TYPED[0]) - len(TYPED[1])
            steps = (("type " + TYPED[0], 1), (f"hold-backspace {backspaces}", 2))
            for command, count in steps:
                heard.send(command)
                if not wait_for_notifications(count):
                    raise RuntimeError(f"after '{command}', {len(reached())} notifications "
                                       f"in {BOUND} s rather than {count}")
            heard.send("tab")
            if heard.starting("focus-handler ") == ["0x00000000"] and \
                    not heard.wait_for_line("focus " + RESULTS):
                raise RuntimeError(f"the Tab took the focus to no '{RESULTS}' in {BOUND} s")
            time.sleep(QUIET)  # a pause in which no notification must come
            heard.process.stdin.write("close\n")
            heard.process.stdin.close()
            heard.process.wait(timeout=20)
            started.wait(timeout=20)  # the client closes the window
            failure = None
        except (RuntimeError, subprocess.TimeoutExpired) as error:
            failure = str(error)
        finally:
            for process in (heard.process, started):
                if process.poll() is None:
                    process.kill()
                    process.wait()
        notifications = heard.starting("notification ")
        logged = raised()
    print("\n".join(line for line in heard.lines if line is not None))
    if failure:
        print(f"uia_test: {failure}", file=sys.stderr)
        return 1
    if heard.process.returncode != 0:
        print(f"uia_test: the client failed, with status {heard.process.returncode}",
              file=sys.stderr)
        return 1
    print(f"uia_test: the client heard {notifications}; Wine's UiaRaiseNotificationEvent "
          f"logged {logged}")
    if notifications:
        if notifications != expected:
            print(f"uia_test: the client should have heard {expected}", file=sys.stderr)
            return 1
        return 0
    if logged != expected:
        print(f"uia_test: the program should have raised {expected}", file=sys.stderr)
        return 1
    print("uia_test: Wine passed no notification on to the client; the program raised each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
