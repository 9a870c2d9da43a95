#!/usr/bin/env python3
"""Fails on every include that runs against the layer order, naming the file and line.

The folders from the bottom up; a folder includes its own headers and those of the folders
below it, never one above, so no two folders can include each other. The stand-in host sees
only the host interface. Usage: layers.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

LAYERS = ["base", "date", "textsource", "holidays", "functions", "calendar", "plugin"]
HOST = "host"
HOST_INTERFACE = {"base/host_api.h", "base/plugin_info.h", "base/systime.h"}
SKIPPED = {"build", "tests", "cmake", "tools"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def fault_of(folder, target):
    """Why folder may not include target, or None when it may."""
    target_folder = target.split("/")[0]
    if target_folder == folder:
        return None
    if folder == HOST:
        return None if target in HOST_INTERFACE else "the host sees only the host interface"
    if target_folder not in LAYERS:
        return f"{target_folder}/ is not a layer of the plugin"
    if LAYERS.index(target_folder) > LAYERS.index(folder):
        return f"{folder}/ lies below {target_folder}/"
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        relative = path.relative_to(root)
        folder = relative.parts[0]
        if folder in SKIPPED or folder.startswith("."):
            continue
        if folder not in LAYERS and folder != HOST:
            faults.append(f"{relative}: folder {folder}/ has no place in the layer order")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            why = match and fault_of(folder, match.group(1))
            if why:
                faults.append(f"{relative}:{number}: includes {match.group(1)}: {why}")
    for fault in faults:
        print(fault)
    if not faults:
        print("layers: " + " < ".join(f"{name}/" for name in LAYERS) + f"; {HOST}/ on the interface")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
