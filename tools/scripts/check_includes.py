"""Checks that a folder includes only itself and the folders it stands on.

The order is read from the folder_library lines of CMakeLists.txt, so it is written down once.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LIBRARY = re.compile(r"^folder_library\((\S+) (\S+?)(?: ([^)]*))?\)", re.MULTILINE)
INCLUDE = re.compile(r'#include "([^"]+)"')


def allowed_folders():
    """Maps each library's folder to the folders that it may include."""
    reach = {}
    allowed = {}
    for name, folder, uses in LIBRARY.findall((ROOT / "CMakeLists.txt").read_text()):
        reach[name] = {ROOT / folder}.union(*(reach.get(used, ()) for used in uses.split()))
        allowed[ROOT / folder] = reach[name]
    return allowed


def faults(source, folders):
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        include = INCLUDE.match(line)
        if not include:
            continue
        candidates = (ROOT / "src" / include[1], ROOT / include[1])
        if not any(header.is_relative_to(folder) for header in candidates for folder in folders):
            yield f"{source.relative_to(ROOT)}:{number}: {include[1]} is not in a folder that this one uses"


def main():
    found = [
        fault
        for folder, folders in allowed_folders().items()
        for source in sorted(folder.rglob("*"))
        if source.suffix in (".h", ".cpp")
        for fault in faults(source, folders)
    ]
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
