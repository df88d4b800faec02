#!/usr/bin/python3
"""Every file and folder that facteurs.exe looks at under Wine, from its start to its close,
must be in its own folder or Windows' own (C:\\windows, with the fonts, and Wine's files): nothing
in a folder that another user of the PC could write, nor where the build machine kept Qt. On a
shared PC any user may create folders at the root of C: and in C:\\ProgramData, so a program that
looked there for its translations, logging rules or plugins would show or run what another user
put there.

Before the start, files are planted where such a program would look: a German catalogue as
qtbase_fr.qm and a qtlogging.ini where the build machine's Qt prefix would be on drive C: (the
path that static Qt used to keep in the program), and a qtlogging.ini in C:\\ProgramData\\QtProject
and in the user's own. Wine's file channel traces every path that the program has Windows
resolve, whether the file is there or not: the test fails on any outside the allowed folders, and
so on any of those planted.

The program starts in its own folder, as from its Start-menu entry or Explorer, and shows its
window; then it is closed as a person closes it (the window manager's close, which Windows sees as
WM_CLOSE), and must end by itself.

usage: files_read_test.py BUILD_FACTS QT_PREFIX   (under Wine, with WINEPREFIX set, on an X server)
"""
import os
import re
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import build_facts  # noqa: E402

BOUND = 60  # seconds, for the window to come and for the program to end once closed

# A path that Wine resolved, from its file channel: found, with its NT name ("\??\C:\..."), or not
# found, relative to the root of the drive that it names.
FOUND = re.compile(r'nt_to_unix_file_name_no_root L"\\\\\?\?\\\\((?:[^"\\]|\\.)*)" ->')
NOT_FOUND = re.compile(r'nt_to_unix_file_name_no_root L"((?:[^"\\]|\\.)*)" not found in '
                       r'"[^"]*/dosdevices/([a-z]):"')


def unescaped(literal):
    r"""A Wine debug string's text: "\\" is a backslash, "\00e9" an "é"."""
    return re.sub(r"\\([0-9a-fA-F]{4}|.)",
                  lambda m: chr(int(m.group(1), 16)) if len(m.group(1)) == 4 else m.group(1),
                  literal)


def windows_path(path):
    return subprocess.run(["winepath", "-w", path], capture_output=True, text=True, timeout=60,
                          check=True).stdout.strip()


def unix_path(path):
    return subprocess.run(["winepath", "-u", path], capture_output=True, text=True, timeout=60,
                          check=True).stdout.strip()


def resolved(trace):
    """Each path that the trace shows resolved, once, in Windows' notation."""
    paths = []
    for line in trace.splitlines():
        if found := FOUND.search(line):
            path = unescaped(found.group(1))
        elif not_found := NOT_FOUND.search(line):
            path = f"{not_found.group(2).upper()}:\\{unescaped(not_found.group(1))}"
        else:
            continue
        if path not in paths:
            paths.append(path)
    return paths


def allowed(path, folder, windows):
    r"""Whether the program may look at the path: in its own folder, in Windows' (where the fonts
    are too) or Wine's own files, or one of the folders on the way to its own, which Windows walks
    through. A colon past the drive names no file on Windows: Qt asks Windows about a resource
    folder's name (":\icons") before it reads the folder from the program's resources, and that
    lookup can find nothing there."""
    lower = path.lower().rstrip("\\")
    inside = [folder.lower(), windows.lower(), windows_path("/usr/share/wine").lower()]
    if any(lower == place or lower.startswith(place + "\\") for place in inside):
        return True
    if folder.lower().startswith(lower + "\\"):
        return True
    return ":" in path[2:]


def plant(places, german):
    """A German catalogue and logging rules where Qt would have looked: the files, and the
    outermost folder made for each, to be removed afterwards."""
    planted = []
    for place, name in places:
        folder = unix_path(place)
        outermost = folder
        while not os.path.isdir(os.path.dirname(outermost)):
            outermost = os.path.dirname(outermost)
        made = None if os.path.isdir(folder) else outermost
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, name)
        if name.endswith(".qm"):
            shutil.copyfile(german, target)
        else:
            with open(target, "w", encoding="utf-8") as rules:
                rules.write("[Rules]\n*.debug=true\n")
        planted.append((target, made))
    return planted


def window_shown(caption):
    listed = subprocess.run(["wmctrl", "-l"], capture_output=True, text=True, timeout=10)
    return caption in listed.stdout


def main():
    facts = build_facts.read(sys.argv[1])
    qt_prefix = sys.argv[2]
    program = facts["FACTEURS_PROGRAM"]
    caption = facts["FACTEURS_CAPTION"]
    folder = windows_path(os.path.dirname(program))
    windows = windows_path(os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows"))
    local = subprocess.run(["wine", "cmd", "/c", "echo %LOCALAPPDATA%"], capture_output=True,
                           text=True, timeout=60, check=True).stdout.strip()
    old_prefix = "C:" + qt_prefix.replace("/", "\\")
    planted = plant([(old_prefix + "\\translations", "qtbase_fr.qm"),
                     (old_prefix, "qtlogging.ini"),
                     ("C:\\ProgramData\\QtProject", "qtlogging.ini"),
                     (local + "\\QtProject", "qtlogging.ini")],
                    "/usr/share/qt6/translations/qtbase_de.qm")
    print(f"planted: {', '.join(target for target, _ in planted)}")
    try:
        env = dict(os.environ, WINEDEBUG="-all,trace+file")
        started = subprocess.Popen(["wine", program], cwd=os.path.dirname(program),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, env=env, text=True, errors="replace")
        trace = []
        reader = threading.Thread(target=lambda: trace.extend(started.stderr), daemon=True)
        reader.start()
        deadline = time.monotonic() + BOUND
        while not window_shown(caption):
            if time.monotonic() > deadline or started.poll() is not None:
                started.kill()
                print(f"files_read_test: no window '{caption}' came up", file=sys.stderr)
                return 1
            time.sleep(0.1)
        time.sleep(1)  # the window's first paint and what follows it: the icon, the fonts
        subprocess.run(["wmctrl", "-c", caption], timeout=10, check=True)
        try:
            status = started.wait(timeout=BOUND)
        except subprocess.TimeoutExpired:
            started.kill()
            print("files_read_test: the program did not end once its window was closed",
                  file=sys.stderr)
            return 1
        reader.join(timeout=10)
    finally:
        for target, _ in planted:
            os.remove(target)
        for _, made in planted:
            if made:
                shutil.rmtree(made, ignore_errors=True)
    paths = resolved("".join(trace))
    outside = [path for path in paths if not allowed(path, folder, windows)]
    print(f"the program ended with status {status}, having looked at {len(paths)} paths, "
          f"{len([p for p in paths if p.lower().startswith(folder.lower())])} in its folder "
          f"{folder}")
    for path in outside:
        print(f"files_read_test: outside the allowed folders: {path}", file=sys.stderr)
    if not paths:
        print("files_read_test: Wine traced no path at all", file=sys.stderr)
        return 1
    return 1 if outside or status != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
