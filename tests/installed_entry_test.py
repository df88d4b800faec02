#!/usr/bin/python3
"""Usage: installed_entry_test.py BUILD APPLICATION_ID

Installs the build into prefixes whose paths hold a space, quotes, a dollar, backquotes, an
apostrophe or a tab, and checks that the desktop entry installed there is one that GLib, and so
GNOME's menu, loads, that its command is the installed program, and that GLib's launch of the
entry starts that program: with no display to open, it says so and ends with status 1. (A % in
the path is written %% as the desktop entry format asks, which GLib 2.74 does not load: it looks
for the program under the path as written.)"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

build, application_id = sys.argv[1:3]
entry_name = f"{application_id}.desktop"
folders = ["my prefix", 'with "quotes"', "$HOME and `date`", "l'apostrophe", "a\ttab"]


def launched(info, err):
    """Launches the entry as a desktop does, with the standard error in err; its exit status."""
    pids = []
    saved = os.dup(2)
    os.dup2(err.fileno(), 2)
    try:
        info.launch_uris_as_manager([], None, GLib.SpawnFlags.DO_NOT_REAP_CHILD, None, None,
                                    lambda _info, pid, _data: pids.append(pid), None)
    finally:
        os.dup2(saved, 2)
        os.close(saved)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        done, status = os.waitpid(pids[0], os.WNOHANG)
        if done:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.05)
    os.kill(pids[0], 9)
    os.waitpid(pids[0], 0)
    return "still running after 20 s"


# Nowhere to open a window, whatever desktop the test runs on.
for variable in ("DISPLAY", "WAYLAND_DISPLAY"):
    os.environ.pop(variable, None)
os.environ["QT_QPA_PLATFORM"] = "xcb"

failures = {}
with tempfile.TemporaryDirectory() as scratch:
    for folder in folders:
        prefix = os.path.join(scratch, folder)
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        program = os.path.join(prefix, "bin", "facteurs")
        entry = os.path.join(prefix, "share", "applications", entry_name)
        try:
            info = Gio.DesktopAppInfo.new_from_filename(entry)
        except TypeError:  # how PyGObject says that it returned none
            info = None
        if info is None:
            failures[prefix] = f"GLib does not load {entry}"
            continue
        # The command as GLib runs it: its field codes expanded, then split as a shell would.
        command = GLib.shell_parse_argv(info.get_commandline().replace("%%", "%"))[1]
        if command != [program]:
            failures[prefix] = f"the entry's command is {command}, not {[program]}"
        with tempfile.TemporaryFile() as err:
            status = launched(info, err)
            err.seek(0)
            said = err.read().decode()
        if status != 1 or "a besoin d'un bureau graphique" not in said:
            failures[prefix] = f"launched, it ended with {status} and said {said!r}"

for prefix, failure in failures.items():
    print(f"{prefix!r}: {failure}", file=sys.stderr)
print(f"{len(folders) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
