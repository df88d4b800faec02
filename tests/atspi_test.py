#!/usr/bin/python3
# The real program as a screen reader meets it, over AT-SPI, on an X server (run it under
# scripts/on_x_server.sh): the items of both context menus, opened with the Menu key, and the
# number box's text counted in characters, as AT-SPI counts them. Exits 77, skipped, where
# there are no AT-SPI bindings for Python.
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

failures = []


def check(condition, what):
    print(("ok:     " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets AT-SPI's events in for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=30)
    pump(1.0)


def window_named(title, seconds):
    """The X window of that title, as xdotool finds it, waited for at most that long."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--name", title],
                               capture_output=True, text=True, timeout=30).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    names = subprocess.run(["wmctrl", "-l"], capture_output=True, text=True, timeout=30).stdout
    sys.exit(f"FAILED: no window named '{title}' within {seconds} s; the windows are:\n{names}")


def find(root, role, name):
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
program = subprocess.Popen([sys.argv[1]], env=environment)
try:
    shown_menus = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            shown_menus.append([item.name.split("\t")[0] for item in event.source])

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    window = window_named("Décomposition en produits de facteurs premiers", 30)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=30)
    pump(1.5)

    for box, reach in (("Nb", None), ("Result", "Tab")):
        if reach:
            key(reach)
        shown_menus.clear()
        key("Menu")
        items = shown_menus[-1] if shown_menus else []
        check(all(item in items for item in ("Annuler", "Couper", "Copier", "Coller")),
              f"the Menu key in {box} shows a popup menu with its items: {', '.join(items)}")
        key("Escape")

    application = next(app for app in pyatspi.Registry.getDesktop(0)
                       if app and app.get_process_id() == program.pid)
    nb = find(application, pyatspi.ROLE_TEXT, "Nombre à décomposer")
    nb.queryEditableText().setTextContents("15 \U0001F600 kg")
    text = nb.queryText()
    check(text.characterCount == 7 and text.getText(0, -1) == "15 \U0001F600 kg",
          f"'15 😀 kg' is {text.characterCount} characters: '{text.getText(0, -1)}'")
    at_end = text.getTextAtOffset(7, pyatspi.TEXT_BOUNDARY_CHAR)
    check(tuple(at_end) == ("", 7, 7), f"at the end, the character is none: {tuple(at_end)}")
    nb.queryEditableText().insertText(4, "7", 1)
    check(text.getText(0, -1) == "15 \U0001F6007 kg",
          f"a 7 inserted after the emoji: '{text.getText(0, -1)}'")

    nb.queryEditableText().setTextContents("7" * 32767)
    started = time.monotonic()
    extents = text.getRangeExtents(0, -1, pyatspi.DESKTOP_COORDS)
    check(extents[2] > 0 and extents[3] > 0,
          f"the extents of 32,767 characters, {tuple(extents)}, "
          f"in {time.monotonic() - started:.2f} s")
finally:
    program.terminate()
    program.wait(timeout=30)
sys.exit(1 if failures else 0)
