#!/usr/bin/python3
"""A static Qt program holds its plugins or cannot start: without its platform plugin it shows
Qt's modal error box, which waits for ever for a click under Wine. This reads the program's
symbols instead, and fails at once on a plugin missing.

usage: plugins_test.py NM PROGRAM PLUGIN...
"""
import re
import subprocess
import sys


def main():
    nm, program, *plugins = sys.argv[1:]
    symbols = subprocess.run([nm, "--defined-only", program], capture_output=True, text=True,
                             timeout=60, check=True).stdout
    # The function that Q_IMPORT_PLUGIN calls, by its C++ name.
    missing = [plugin for plugin in plugins
               if not re.search(rf" T _Z\d+qt_static_plugin_{plugin}v$", symbols, re.MULTILINE)]
    for plugin in plugins:
        print(f"{'MISSING' if plugin in missing else 'ok'}: {plugin}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
