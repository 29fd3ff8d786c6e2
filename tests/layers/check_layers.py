#!/usr/bin/env python3
"""Fails when a source includes a folder that layers.txt does not let its layer include.

Every quoted include names its folder from the root ("window_model/base.h"), so that the layer of what
is included is read from the include itself; a core layer ("no Qt") includes no Qt header.
Usage: check_layers.py SOURCE_DIR
"""
import os
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = {".cpp", ".h", ".mm"}
SKIPPED_DIRS = {"build", "node_modules", ".git"}


def read_map(path):
    layers = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        head, _, allowed = line.partition(":")
        name = head.replace("(no Qt)", "").strip()
        layers[name] = {"allowed": set(allowed.split()), "no_qt": "(no Qt)" in head}
    return layers


def layer_of(path, layers):
    parts = pathlib.PurePosixPath(path).parts
    for end in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:end])
        if candidate in layers:
            return candidate
    return None


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
        for name in sorted(files):
            if pathlib.PurePath(name).suffix in SOURCE_SUFFIXES:
                yield pathlib.Path(folder) / name


def main():
    root = pathlib.Path(sys.argv[1])
    layers = read_map(root / "layers.txt")
    faults = []
    for source in sources(root):
        relative = source.relative_to(root)
        layer = layer_of(relative.as_posix(), layers)
        if layer is None:
            faults.append(f"{relative}: its folder is in no layer of layers.txt")
            continue
        text = source.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            bracket, target = match.groups()
            if bracket == "<":
                if layers[layer]["no_qt"] and re.match(r"Q[A-Za-z]", target):
                    faults.append(f"{relative}: {layer} is Qt-free but includes <{target}>")
                continue
            if not (root / target).is_file():
                faults.append(f'{relative}: "{target}" does not name a file from the root')
                continue
            used = layer_of(target, layers)
            if used != layer and used not in layers[layer]["allowed"]:
                faults.append(f'{relative}: {layer} may not include "{target}" ({used})')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
