#!/usr/bin/python3
"""What UI Automation carries of the program's announcements, under Wine.

Starts facteurs.exe, then tests/windows/uia_client.exe beside it, which wakes the program's UI
Automation, listens to its notifications, types Ctrl+A, "360" and a held BackSpace into the
number box. Each pause must give one notification, with the text as it then stands: two in
all, as tests/said.cpp says them. A client that hears them passes. Wine 10 hears none: its UiaRaiseNotificationEvent is a
stub, which takes the call and logs it as a "fixme" without passing it on, and its
IUIAutomation5::AddNotificationEventHandler answers E_NOTIMPL. There the calls
that reached it, read from that log, must be those two.

usage: uia_test.py BUILD_FACTS UIA_CLIENT_EXE SAID_EXE   (under Wine, on an X server)
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import build_facts  # noqa: E402

# The number box's text at each pause.
TYPED = ["360", "3"]


def wine_string(literal):
    """The text of a Wine debug string, L"…": a character beyond ASCII is a backslash and four
    hexadecimal digits, "\\00e9" for "é"."""
    escapes = {"n": "\n", "r": "\r", "t": "\t"}
    return re.sub(r"\\([0-9a-fA-F]{4}|.)",
                  lambda m: chr(int(m.group(1), 16)) if len(m.group(1)) == 4 else
                  escapes.get(m.group(1), m.group(1)), literal)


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
        try:
            heard = subprocess.run(["wine", client, title], capture_output=True, text=True,
                                   timeout=60)
            started.wait(timeout=20)  # the client closes the window
        finally:
            if started.poll() is None:
                started.kill()
                started.wait()
        log.seek(0)
        wine_log = log.read().decode("utf-8", "replace")
    print(heard.stdout, end="")
    print(heard.stderr, end="", file=sys.stderr)
    if heard.returncode != 0:
        print(f"uia_test: the client failed, with status {heard.returncode}", file=sys.stderr)
        return 1
    lines = heard.stdout.splitlines()
    notifications = [line.split(" ", 1)[1] for line in lines if line.startswith("notification ")]
    raised = [wine_string(m.group(1)) for m in re.finditer(
        r'UiaRaiseNotificationEvent \([^,]*, \d+, \d+, L"((?:[^"\\]|\\.)*)"', wine_log)]
    print(f"uia_test: the client heard {notifications}; Wine's UiaRaiseNotificationEvent "
          f"logged {raised}")
    if notifications:
        if notifications != expected:
            print(f"uia_test: the client should have heard {expected}", file=sys.stderr)
            return 1
        return 0
    if raised != expected:
        print(f"uia_test: the program should have raised {expected}", file=sys.stderr)
        return 1
    print("uia_test: Wine passed no notification on to the client; the program raised each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
