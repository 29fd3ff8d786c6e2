#!/usr/bin/env python3
"""Writes a catalogue (a Qt .ts file) as the C++ table of the Qt-free core, or as a JSON module.

The desktop reads the same catalogue through Qt (lrelease makes its .qm); the console and the
WebAssembly engine read this table, the page's scripts the module, so each text is written
once, in the .ts. Only finished translations are written: a text without one stays French, and
the catalogue's test fails on it.
Usage: ts_table.py cpp|js CATALOGUE.ts OUTPUT
"""
import json
import sys
import xml.etree.ElementTree as ET


def entries(path):
    rows = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            rows.append((name, message.findtext("source", ""), translation.text or ""))
    # Sorted by bytes, as the core's binary search compares them.
    return sorted(rows, key=lambda row: (row[0].encode(), row[1].encode()))


def cpp_literal(text):
    # Octal escapes are at most three digits long, so no following character joins them.
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\?':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def write_cpp(rows, out):
    out.write("// Generated from translations/calvora_en.ts by translations/ts_table.py.\n")
    out.write('#include "text/catalogue_table.h"\n\nnamespace calvora {\n\n')
    out.write("const CatalogueEntry kEnglishCatalogue[] = {\n")
    for context, source, english in rows:
        out.write("    {%s, %s, %s},\n" % (cpp_literal(context), cpp_literal(source), cpp_literal(english)))
    if not rows:
        out.write('    {"", "", ""},\n')
    out.write("};\nconst std::size_t kEnglishCatalogueSize = %d;\n\n}  // namespace calvora\n" % len(rows))


def write_js(rows, out):
    out.write("// Generated from translations/calvora_en.ts by translations/ts_table.py.\n")
    table = {}
    for context, source, english in rows:
        table.setdefault(context, {})[source] = english
    out.write("export const english = %s;\n" % json.dumps(table, ensure_ascii=False, indent=0))


def main():
    kind, catalogue, output = sys.argv[1:4]
    rows = entries(catalogue)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        (write_cpp if kind == "cpp" else write_js)(rows, out)


if __name__ == "__main__":
    main()
