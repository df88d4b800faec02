#!/usr/bin/python3
"""The manifest inside facteurs.exe, read back from the file as Windows reads it: resource type
24 (RT_MANIFEST), id 1, taken out with wrestool.

usage: manifest_test.py FACTEURS_EXE
"""
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

V1 = "{urn:schemas-microsoft-com:asm.v1}"
V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

# What must be there: an element, by its path, and the attributes or text it must have.
EXPECTED = [
    (f"{V3}trustInfo/{V3}security/{V3}requestedPrivileges/{V3}requestedExecutionLevel",
     {"level": "asInvoker", "uiAccess": "false"}),
    (f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/{COMPATIBILITY}supportedOS",
     {"Id": WINDOWS_10_AND_11}),
    (f"{V3}application/{V3}windowSettings/{SETTINGS_2016}dpiAwareness", {"": "PerMonitorV2"}),
    (f"{V3}application/{V3}windowSettings/{SETTINGS_2005}dpiAware", {"": "true/pm"}),
    (f"{V1}dependency/{V1}dependentAssembly/{V1}assemblyIdentity",
     {"name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0"}),
]


def main():
    extracted = subprocess.run(
        ["wrestool", "--extract", "--raw", "--type=24", "--name=1", sys.argv[1]],
        capture_output=True, timeout=60, check=True).stdout
    if not extracted:
        print("manifest_test: facteurs.exe holds no manifest (resource 24, id 1)", file=sys.stderr)
        return 1
    root = ElementTree.fromstring(extracted)
    failures = 0
    for path, wanted in EXPECTED:
        elements = root.findall(path)
        found = any(all((element.text or "").strip() == value if key == "" else
                        element.get(key) == value for key, value in wanted.items())
                    for element in elements)
        print(f"{'ok' if found else 'MISSING'}: {path.rsplit('}', 1)[1]} {wanted}")
        failures += not found
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
