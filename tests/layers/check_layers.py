#!/usr/bin/python3
"""Fails when a game folder includes a folder it does not link.

    check_layers.py LAYERS SRC_DIR

LAYERS has one line per folder, `name: dep dep ...` (src/CMakeLists.txt writes it from the
folders' declared dependencies). Every `#include "folder/..."` in SRC_DIR/name/ that names a
file of another game folder must name one of its deps. Engine headers that share a folder
name with the game (app/Application.h, host/HostCall.h) are told apart by the file: only
a path that exists under SRC_DIR counts as the game's.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]+)"')


def read_layers(path):
    layers = {}
    with open(path) as f:
        for line in f:
            if ":" in line:
                name, deps = line.split(":", 1)
                layers[name.strip()] = set(deps.split())
    return layers


def violations(layers, src):
    """Lines `file:line: folder includes "path", ...` for every include across the layers."""
    out = []
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if folder not in layers:
            out.append("%s/: a folder with no declared layer (add it with tamu_folder in src/CMakeLists.txt)" % folder)
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target, rest = m.groups()
                    if target == folder or not os.path.isfile(os.path.join(src, target, rest)):
                        continue
                    if target not in layers.get(folder, ()):
                        out.append('%s/%s:%d: %s includes "%s/%s", but %s may only include %s' %
                                   (folder, name, number, folder, target, rest, folder,
                                    ", ".join(sorted(layers[folder])) or "the engine"))
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    found = violations(read_layers(sys.argv[1]), sys.argv[2])
    for line in found:
        print(line)
    if found:
        print("%d include(s) against the folder layers" % len(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
