#!/usr/bin/python3
# Usage: atspi_test.py BUILD_FACTS   (on an X server: see tests/atspi_session.py)
# The real program as a screen reader meets it, over AT-SPI: the items of both context menus,
# opened with the Menu key, the number box's text counted in characters, as AT-SPI counts them,
# and where a full box's characters stand. Each key waits for what it does to be told over AT-SPI.
import sys

import atspi_session
from atspi_session import pyatspi

failures = []


def check(condition, what):
    print(("ok:     " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


shown_menus = []  # each popup menu shown, and its items


def on_showing(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
        shown_menus.append((event.source, [item.name.split("\t")[0] for item in event.source]))


def gone(menu):
    """Whether the menu is hidden, or no longer there at all."""
    def hidden():
        try:
            return not menu.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:  # the program has let go of it
            return True
    return hidden


def key(name, done, what):
    """Types the key, then waits for what it does, done(), for at most 10 s."""
    atspi_session.xdotool("key", name)
    if not atspi_session.pump_until(done, 10):
        check(False, f"{name}: {what}, within 10 s")


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
with atspi_session.Program(sys.argv[1]) as program:
    program.activate()
    application = program.application()
    nb, result = atspi_session.boxes(application)
    if not atspi_session.pump_until(atspi_session.focused(nb), 10):
        check(False, "the number box has the focus once the window is active")

    for name, box, reach in (("Nb", nb, None), ("Result", result, "Tab")):
        if reach:
            key(reach, atspi_session.focused(box), f"{name} has the focus")
        shown_menus.clear()
        key("Menu", lambda: shown_menus, "a popup menu shows")
        menu, items = shown_menus[-1] if shown_menus else (None, [])
        check(all(item in items for item in ("Annuler", "Couper", "Copier", "Coller")),
              f"the Menu key in {name} shows a popup menu with its items: {', '.join(items)}")
        if menu:
            key("Escape", gone(menu), "the popup menu goes")

    nb.queryEditableText().setTextContents("15 \U0001F600 kg")
    text = nb.queryText()
    check(text.characterCount == 7 and text.getText(0, -1) == "15 \U0001F600 kg",
          f"'15 😀 kg' is {text.characterCount} characters: '{text.getText(0, -1)}'")
    at_end = text.getTextAtOffset(7, pyatspi.TEXT_BOUNDARY_CHAR)
    check(tuple(at_end) == ("", 7, 7), f"at the end, the character is none: {tuple(at_end)}")
    nb.queryEditableText().insertText(4, "7", 1)
    check(text.getText(0, -1) == "15 \U0001F6007 kg",
          f"a 7 inserted after the emoji: '{text.getText(0, -1)}'")

    # A full box, scrolled to its end: the whole text stands from its first character's left
    # edge, far out of the box, to its last one's right edge, one line high. (How long a screen
    # reader waits for it is a figure of bench/text_extents_bench.cpp.)
    full = 32767
    nb.queryEditableText().setTextContents("7" * full)

    def scrolled_to_the_end():
        box = nb.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        last = text.getCharacterExtents(full - 1, pyatspi.DESKTOP_COORDS)
        return box.x <= last[0] and last[0] + last[2] <= box.x + box.width

    # The box scrolls its text at its next paint.
    if not atspi_session.pump_until(scrolled_to_the_end, 10):
        check(False, "the full box shows its last character, within 10 s")
    whole = tuple(text.getRangeExtents(0, -1, pyatspi.DESKTOP_COORDS))
    first = tuple(text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS))
    last = tuple(text.getCharacterExtents(full - 1, pyatspi.DESKTOP_COORDS))
    check(whole == (first[0], first[1], last[0] + last[2] - first[0], first[3]) and
          first[2] > 0 and first[3] > 0,
          f"the extents of {full:,} characters, {whole}, run from the first's, {first}, to the "
          f"last's, {last}")
sys.exit(1 if failures else 0)
