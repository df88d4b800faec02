#!/usr/bin/python3
"""Copies a font without its typographic family and subfamily names (name IDs 16 and 17).

A work-around for Qt 6.4's GDI font database on Windows (QWindowsFontDatabase::
addApplicationFont, Qt 6.4.2): it registers a font added by the program under the font's
typographic family, here "DejaVu Sans", then asks GDI for a font by that name, while GDI knows
the face only by its family, "DejaVu Sans Condensed" (ID 1), and draws another font instead.
Seen under Wine 8.0 with the font left whole: in window_tests_on_wine_desktop the label
"Nombre à décomposer :" needs 138 pixels of its 121, in a font Qt calls "DejaVu Sans". With ID 1
alone, GDI and Qt name the face alike, and the window asks for it by that name.

usage: font_named_by_family.py SOURCE DESTINATION
"""
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
font["name"].names = [name for name in font["name"].names if name.nameID not in (16, 17)]
font.save(sys.argv[2])
