#!/usr/bin/python3
"""Gives the uninstaller its own properties. NSIS writes the uninstaller from the installer's
own program, with the installer's version information: Windows would show Uninstall.exe as
"Installation de Facteurs". makensis runs this on the uninstaller it has just made
(!uninstfinalize in cmake/NSIS.template.in), before it packs it into the installer: the values
named are replaced in the version information's string tables, in place, and the uninstaller's
checksum, the CRC32 that NSIS checks at every start, is made again over the bytes it covers.

The version information is rewritten within the room it had, its end padded with zeros: the
new values must not take more room than the old ones, as the uninstaller's file name does not
where the installer's is longer.

usage: uninstaller_properties.py UNINSTALLER NAME=VALUE...
"""
import struct
import sys
import zlib

import pefile

# NSIS's CRC32 covers the file from its first 512 bytes, the PE headers that a signature changes,
# to the four bytes at its end, which hold it (Source/exehead/fileform.c, loadHeaders).
CRC_START = 512


def parse(data, offset=0):
    """A block of VS_VERSIONINFO, as [key, type, value, children], and its length."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    position = (key_end + 2 + 3) & ~3
    size = value_length * 2 if kind == 1 else value_length  # text counts its characters
    value = bytes(data[position:position + size])
    position = (position + size + 3) & ~3
    children = []
    while position < offset + length:
        child, child_length = parse(data, position)
        children.append(child)
        position = (position + child_length + 3) & ~3
    return [key, kind, value, children], length


def serialise(block):
    key, kind, value, children = block
    out = bytearray(6) + key.encode("utf-16-le") + b"\0\0"
    out += b"\0" * (-len(out) % 4)
    out += value
    for child in children:
        out += b"\0" * (-len(out) % 4)
        out += serialise(child)
    struct.pack_into("<HHH", out, 0, len(out), len(value) // 2 if kind == 1 else len(value), kind)
    return out


def main():
    path, *assignments = sys.argv[1:]
    changes = dict(assignment.split("=", 1) for assignment in assignments)
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    version = next(entry for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries
                   if entry.id == pefile.RESOURCE_TYPE["RT_VERSION"])
    location = version.directory.entries[0].directory.entries[0].data.struct
    offset, size = pe.get_offset_from_rva(location.OffsetToData), location.Size
    pe.close()

    with open(path, "r+b") as program:
        data = bytearray(program.read())
        information, _ = parse(data[offset:offset + size])
        for table in (table for child in information[3] if child[0] == "StringFileInfo"
                      for table in child[3]):
            for string in table[3]:
                if string[0] in changes:
                    string[2] = (changes.pop(string[0]) + "\0").encode("utf-16-le")
        if changes:
            sys.exit(f"uninstaller_properties.py: {path} has no {', '.join(changes)}")
        rewritten = serialise(information)
        if len(rewritten) > size:
            sys.exit(f"uninstaller_properties.py: the new values take {len(rewritten)} bytes, "
                     f"where the version information has {size}")
        data[offset:offset + size] = rewritten + b"\0" * (size - len(rewritten))
        struct.pack_into("<I", data, len(data) - 4, zlib.crc32(data[CRC_START:-4]))
        program.seek(0)
        program.write(data)


if __name__ == "__main__":
    main()
