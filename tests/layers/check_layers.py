#!/usr/bin/python3
"""Fails when a folder includes a folder it does not link, or a backend it may not see.

    check_layers.py LAYERS ROOT

LAYERS has one line per folder of ROOT (a path below it, such as `quiz` or `backend/sdl`):

    name: dep dep ...
    name (backend): dep dep ...

src/CMakeLists.txt writes the game's (folder_layers.txt) and platform/CMakeLists.txt the
engine's (engine_layers.txt) from the libraries' declared dependencies. Every .h and .cpp
file of a folder is read:

- `#include "path"` is found as the compiler finds it: beside the including file first
  (so "../menus/StartLayer.h" and "Sibling.h" count), then from ROOT. A file found in
  another folder of ROOT must be in one of the folder's deps. A path found in neither place
  is not this tree's (an engine header seen from the game, a system header) and is left
  alone: engine headers that share a folder name with the game (app/Application.h,
  host/HostCall.h) are told apart that way.
- A backend's own includes (<SDL...>, <emscripten...>, <jni.h>, "backend/sdl/...",
  "backend/web/...") are refused in every folder not marked (backend): the engine's core
  and the game reach a backend only through the engine's interfaces.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
LAYER = re.compile(r'^\s*([^\s:(]+)\s*(\(backend\))?\s*:(.*)$')
BACKEND_SYSTEM_HEADER = re.compile(r'^(SDL|emscripten|jni\.h$)')
BACKEND_FOLDER_PATH = re.compile(r'^backend/[^/]+/')
SOURCE_SUFFIXES = (".h", ".cpp")


def read_layers(path):
    """{folder: (set of deps, is a backend)}"""
    layers = {}
    with open(path) as f:
        for line in f:
            m = LAYER.match(line)
            if m:
                name, backend, deps = m.groups()
                layers[name] = (set(deps.split()), bool(backend))
    return layers


def source_folders(root):
    """Every folder below ROOT (relative, "/"-separated) that holds a .h or .cpp file."""
    for here, dirs, files in os.walk(root):
        dirs.sort()
        names = sorted(n for n in files if n.endswith(SOURCE_SUFFIXES))
        rel = os.path.relpath(here, root).replace(os.sep, "/")
        if names and rel != ".":
            yield rel, names


def resolve(root, including_dir, path):
    """The folder (relative to ROOT) of the file `#include "path"` names, or None when the
    file is not in this tree."""
    for base in (including_dir, root):
        candidate = os.path.normpath(os.path.join(base, path))
        if os.path.isfile(candidate):
            rel = os.path.relpath(os.path.dirname(candidate), root).replace(os.sep, "/")
            return None if rel == "." or rel.startswith("..") else rel
    return None


def violations(layers, root):
    """Lines `file:line: folder includes "path", ...` for every include across the layers."""
    out = []
    for folder, names in source_folders(root):
        if folder not in layers:
            out.append("%s/: a folder with no declared layer (declare its library in the CMakeLists.txt "
                       "that builds it)" % folder)
            continue
        deps, backend = layers[folder]
        allowed = ", ".join(sorted(deps)) or "the engine"
        here = os.path.join(root, folder)
        for name in names:
            with open(os.path.join(here, name), errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    quote, path = m.groups()
                    where = "%s/%s:%d: %s includes %s" % (folder, name, number, folder,
                                                          '"%s"' % path if quote == '"' else "<%s>" % path)
                    if not backend and (BACKEND_SYSTEM_HEADER.match(path) if quote == "<"
                                        else BACKEND_FOLDER_PATH.match(path)):
                        out.append("%s, a backend's own header: only a backend may include it" % where)
                        continue
                    if quote != '"':
                        continue
                    target = resolve(root, here, path)
                    if target is None or target == folder:
                        continue
                    if target not in deps:
                        seen_from = "" if path.startswith(target + "/") else " (in %s/)" % target
                        out.append("%s%s, but %s may only include %s" % (where, seen_from, folder, allowed))
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    found = violations(read_layers(sys.argv[1]), sys.argv[2])
    for line in found:
        print(line)
    if found:
        print("%d include(s) against the layers" % len(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
