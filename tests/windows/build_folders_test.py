#!/usr/bin/python3
"""No folder of the machine that built facteurs.exe is written in it: neither the Qt that it was
built with (static Qt keeps its prefix as "qt_prfxpath=...", unless built relocatable) nor the
checkout, the build folder, the builder's home or a temporary folder, in the program's strings,
ASCII or UTF-16, as `strings` reads them. A program that kept such a path could look there at
run time, on drive C:, where on a shared PC another user can make the folder; and whoever reads
the program would learn the builder's folders.

usage: build_folders_test.py PROGRAM FOLDER...
"""
import re
import sys

# Runs of printable characters, at least 6 long, as `strings` and `strings -el` find them.
ASCII = re.compile(rb"[\x20-\x7e]{6,}")
UTF16 = re.compile(rb"(?:[\x20-\x7e]\x00){6,}")


def main():
    program, *folders = sys.argv[1:]
    data = open(program, "rb").read()
    strings = [m.group().decode("ascii") for m in ASCII.finditer(data)]
    strings += [m.group().decode("utf-16-le") for m in UTF16.finditer(data)]
    wanted = [folder.rstrip("/") + "/" for folder in folders] + ["qt_prfxpath=/", "/tmp/"]
    found = [(needle, text) for text in strings for needle in wanted if needle in text]
    print(f"{program}: {len(strings)} strings, none of them holding {', '.join(wanted)}"
          if not found else f"{program}: {len(found)} strings hold a build machine's folder")
    for needle, text in found:
        print(f"build_folders_test: '{needle}' in '{text}'", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
