#!/usr/bin/python3
"""Copies a font without its typographic family and subfamily names (name IDs 16 and 17).

A font of a wider family, such as DejaVu Sans Condensed of DejaVu Sans, names both: on Linux
fontconfig answers to either, but on Windows GDI knows the face only by its family (ID 1), while
Qt's font database there registers it under the typographic family (ID 16) and then asks GDI for
a font that GDI does not have. With ID 1 alone, both name it alike.

usage: font_named_by_family.py SOURCE DESTINATION
"""
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
font["name"].names = [name for name in font["name"].names if name.nameID not in (16, 17)]
font.save(sys.argv[2])
