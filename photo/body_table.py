#!/usr/bin/env python3
"""Writes the camera bodies of Lensfun's database as the compact table that TableBodies reads
(photo/table_bodies.h describes its lines), as a text file or as a C++ source holding it.

The page fetches the text when its camera field is first used; the desktop carries the C++
source. Both then find a body as the console finds it in Lensfun: the same spellings, the same
order, the same crop factor (Lensfun keeps it as a float, written here in the fewest digits that
read back to that float, as the console writes it).
Usage: body_table.py txt|cpp LENSFUN_DATABASE_FOLDER OUTPUT
"""
import glob
import os
import struct
import sys
import xml.etree.ElementTree as ET

# Lensfun gives no aspect ratio for a body: the mounts whose sensors or films are not 3:2, and
# the small sensors of compacts (crop factor 3 and more), which are 4:3.
RATIO_OF_MOUNT = {
    "4/3 System": "4:3",
    "Micro 4/3 System": "4:3",
    "Fujifilm G": "4:3",
    "Hasselblad H": "4:3",
    "Hasselblad 500": "4:3",
    "Mamiya 645": "4:3",
    "canonG1X": "4:3",
    "canonG1X2": "4:3",
    "panasonicDMCLX100": "4:3",
    "Rollei 6x6": "1:1",
}
SMALL_SENSOR_CROP = 3.0


def stripped(text):
    # Lensfun drops the blanks before a text, not after it.
    return (text or "").lstrip(" \t\n\r")


def spellings(camera, tag):
    """Lensfun's own spelling first, then the English one (an empty field when there is none but
    others follow), then the others."""
    own, english, others = [], [], []
    for element in camera.findall(tag):
        text = stripped(element.text)
        if not text:
            continue
        lang = element.get("lang")
        (own if lang is None else english if lang == "en" else others).append(text)
    # A second spelling without a language replaces the first, as in Lensfun.
    if others and not english:
        english = [""]
    return own[-1:] + english[:1] + others + english[1:]


def float_figure(text):
    """The fewest digits that read back to the float Lensfun's atof keeps."""
    value = struct.unpack("f", struct.pack("f", float(text)))[0]
    for digits in range(1, 10):
        figure = "%.*g" % (digits, value)
        if struct.unpack("f", struct.pack("f", float(figure)))[0] == value:
            return figure
    return repr(value)


def folded(text):
    """Lensfun's comparison key: blanks at the ends dropped, runs of blanks as one, lower case."""
    return " ".join(text.split()).lower()


def bodies(folder):
    out = []
    for path in sorted(glob.glob(os.path.join(folder, "*.xml"))):
        for camera in ET.parse(path).getroot().iter("camera"):
            makers, models = spellings(camera, "maker"), spellings(camera, "model")
            variant = spellings(camera, "variant")
            crop = float(camera.findtext("cropfactor", "0") or 0)
            if not makers or not models or crop <= 0:
                continue  # Lensfun refuses such an entry
            mount = (camera.findtext("mount") or "").strip()
            ratio = RATIO_OF_MOUNT.get(mount, "4:3" if crop >= SMALL_SENSOR_CROP else "3:2")
            for name in makers + models + variant:
                if "\t" in name or "\n" in name:
                    sys.exit("body_table.py: a tab or a line break in " + repr(name))
            key = (folded(makers[0]), folded(models[0]), folded(variant[0] if variant else ""))
            out.append((key, makers, models, float_figure(camera.findtext("cropfactor")), ratio))
    # Lensfun's order (a stable sort on maker, model and variant), which its search relies on.
    out.sort(key=lambda body: body[0])
    return out


def table(folder):
    lines = [
        "# Camera bodies of Lensfun's database, written by photo/body_table.py.",
        "# @maker spellings, then its bodies: crop factor[ aspect ratio], model spellings.",
    ]
    maker = None
    for _, makers, models, crop, ratio in bodies(folder):
        if makers != maker:
            lines.append("@" + "\t".join(makers))
            maker = makers
        lines.append("\t".join([crop if ratio == "3:2" else crop + " " + ratio] + models))
    return "\n".join(lines) + "\n"


def cpp_source(text):
    chunks = []
    for line in text.splitlines(keepends=True):
        escaped = "".join(
            "\\" + c if c in '"\\?' else c if 0x20 <= ord(c) < 0x7F else
            "".join("\\%03o" % b for b in c.encode("utf-8"))
            for c in line)
        chunks.append('    "' + escaped + '"')
    return ("// Written by photo/body_table.py from Lensfun's database: do not edit.\n"
            '#include "photo/embedded_bodies.h"\n\n'
            "namespace calvora {\n\n"
            "std::string_view EmbeddedBodyTable() {\n"
            "  static constexpr char kTable[] =\n" + "\n".join(chunks) + ";\n"
            "  return {kTable, sizeof kTable - 1};\n"
            "}\n\n"
            "}  // namespace calvora\n")


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("txt", "cpp"):
        sys.exit(__doc__)
    text = table(sys.argv[2])
    with open(sys.argv[3], "w", encoding="utf-8", newline="\n") as out:
        out.write(text if sys.argv[1] == "txt" else cpp_source(text))


if __name__ == "__main__":
    main()
