#!/usr/bin/python3
"""What a program of facteurs tells Windows about itself, read back from the file as Windows
reads it, with wrestool: its manifest (resource type 24) asks for no administrator, as an
installer for the current user must not (Windows' UAC would prompt for one on every install, and
a user without one could not install at all), nor its uninstaller or the program itself; and its
version information (type 16, the Details tab of the file's properties) is French and says what
the file is: its description and file name, the product, its version, the company and the
copyright, which are the same for facteurs.exe, the installer and the uninstaller.

usage: properties_test.py FILE DESCRIPTION VERSION VENDOR
"""
import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

V3 = "{urn:schemas-microsoft-com:asm.v3}"
FRENCH_UNICODE = "040c04b0"  # French (France), UTF-16


def resource(path, kind):
    return subprocess.run(["wrestool", "--extract", "--raw", f"--type={kind}", path],
                          capture_output=True, timeout=60, check=True).stdout


def version_strings(data):
    """The string tables of a VS_VERSIONINFO: {language and code page: {name: value}}."""
    def block(offset):
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        end = offset + length
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        position = (key_end + 2 + 3) & ~3
        value = data[position:position + value_length * (2 if kind == 1 else 1)]
        position = (position + len(value) + 3) & ~3
        children = []
        while position < end:
            child = block(position)
            children.append(child)
            position = (position + child[3] + 3) & ~3
        return key, value, children, length

    tables = {}
    for child in block(0)[2]:
        if child[0] == "StringFileInfo":
            for table in child[2]:
                tables[table[0].lower()] = {
                    name: value.decode("utf-16-le").rstrip("\0") for name, value, _, _ in table[2]}
    return tables


def main():
    path, description, version, vendor = sys.argv[1:5]
    failures = []
    manifest = ElementTree.fromstring(resource(path, 24))
    levels = [element.get("level") for element in manifest.iter(f"{V3}requestedExecutionLevel")]
    print(f"requestedExecutionLevel: {levels}")
    if levels != ["asInvoker"]:
        failures.append(f"the manifest asks for {levels}, not asInvoker alone")

    tables = version_strings(resource(path, 16))
    strings = tables.get(FRENCH_UNICODE, {})
    print(f"version information {list(tables)}: {strings}")
    wanted = {"CompanyName": vendor, "ProductName": "Facteurs", "ProductVersion": version,
              "FileVersion": version, "FileDescription": description,
              "OriginalFilename": os.path.basename(path)}
    for name, value in wanted.items():
        if strings.get(name) != value:
            failures.append(f"{name} is {strings.get(name)!r}, not {value!r}")
    if vendor not in strings.get("LegalCopyright", ""):
        failures.append(f"LegalCopyright is {strings.get('LegalCopyright')!r}")
    for failure in failures:
        print(f"properties_test: {os.path.basename(path)}: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
