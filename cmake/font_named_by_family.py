#!/usr/bin/python3
"""Copies a font without its typographic family and subfamily names (name IDs 16 and 17).

The Windows program's tests run its window headless too, on Qt's offscreen platform, whose
font database is FreeType's (Qt 6.8.2): it registers a font added by the program under the
typographic family, "DejaVu Sans", and the window's "DejaVu Sans Condensed" is not found there
(window_tests: drawsItsTextsInItsOwnFont). Qt 6.4's GDI database did the same on the Windows
platform itself. With ID 1 alone, every font database names the face alike, as the window asks
for it.

usage: font_named_by_family.py SOURCE DESTINATION
"""
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
font["name"].names = [name for name in font["name"].names if name.nameID not in (16, 17)]
font.save(sys.argv[2])
