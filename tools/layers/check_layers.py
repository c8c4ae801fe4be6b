#!/usr/bin/env python3
"""Checks that the folders under src/ are layers: every #include "folder/..." in a file names its own
row of the README's folder table (one library) or one its row may use, and each row may use only rows above it,
so the folder graph has no loop.

The table's rows that name folders under src/ are the layers, lowest first; a row's last cell lists
what it may use ("-" for nothing), and a name ending in "/" covers every folder under it.

    check_layers.py [--root DIR] [--readme FILE]
Prints each fault on its own line and exits 1 when there is one.
"""
import argparse
import os
import re
import sys

ROW = re.compile(r"^\|\s*(\d+)\s*\|(.*)\|(.*)\|(.*)\|\s*$")
NAME = re.compile(r"`([^`]+)`")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_layers(readme):
    """[(number, [folders], [may use])] in the table's order"""
    layers = []
    with open(readme, encoding="utf-8") as text:
        for line in text:
            row = ROW.match(line)
            if not row:
                continue
            folders = [name.rstrip("/") for name in NAME.findall(row.group(2)) if name.startswith("src/")]
            if not folders:
                continue
            uses = [name for name in NAME.findall(row.group(4)) if name.startswith("src/")]
            layers.append((int(row.group(1)), folders, uses))
    return layers


def covers(use, folder):
    return folder == use.rstrip("/") or (use.endswith("/") and folder.startswith(use))


def folder_of(path, folders):
    """the deepest layer folder that holds path, or None"""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(root, readme):
    faults = []
    layers = read_layers(readme)
    if not layers:
        return [f"{readme}: no folder table with layers"]
    row_of = {}
    for index, (number, folders, _) in enumerate(layers):
        for folder in folders:
            row_of[folder] = index
    everything = list(row_of)

    # each row uses only rows above it: then no loop can form
    for index, (number, folders, uses) in enumerate(layers):
        for use in uses:
            named = [f for f in everything if covers(use, f)]
            if not named:
                faults.append(f"layer {number} may use {use}, which is no layer")
            for other in named:
                if row_of[other] >= index:
                    faults.append(f"layer {number} ({folders[0]}) may use {other}, which is not below it")

    # every src/ folder that holds code is in the table
    for path, _, files in os.walk(os.path.join(root, "src")):
        rel = os.path.relpath(path, root)
        if any(f.endswith((".cpp", ".h", ".inl")) for f in files) and folder_of(rel, everything) is None:
            faults.append(f"{rel} holds code but is in no layer of {os.path.basename(readme)}")

    for path, _, files in os.walk(os.path.join(root, "src")):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".inl")):
                continue
            file = os.path.join(path, name)
            rel = os.path.relpath(file, root)
            own = folder_of(os.path.dirname(rel), everything)
            if own is None:
                continue
            _, own_row, uses = layers[row_of[own]]
            allowed = own_row + [f for f in everything for use in uses if covers(use, f)]
            with open(file, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue
                    target = folder_of(os.path.dirname("src/" + match.group(1)), everything)
                    if target is None or target in allowed:
                        continue
                    faults.append(f"{rel}:{number}: includes {match.group(1)}, but {own} may not use {target}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--readme")
    args = parser.parse_args()
    faults = check(args.root, args.readme or os.path.join(args.root, "README.md"))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
