#!/usr/bin/env python3
"""Fails when the catalogue and the sources disagree, or a text lacks its English.

lupdate, run as the `calvora_catalogue` target runs it, must leave translations/calvora_en.ts
as it is: a text marked in the sources but missing from the catalogue, or one the catalogue
keeps that no source has any more, changes it. Then every text must have a finished, non-empty
English that keeps the French one's places ("%1", "{0}"), mnemonic ('&'), line ends at its edges and
blanks around a caption.
Usage: check_catalogue.py LUPDATE SOURCE_DIR CATALOGUE WORK_DIR FOLDER... -- LUPDATE_ARGUMENT...
"""
import pathlib
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

PLACES = re.compile(r"%[1-9]|\{[0-9]\}")


def fresh_catalogue(lupdate, root, catalogue, work, folders, arguments):
    copy = pathlib.Path(work) / "calvora_en.ts"
    shutil.copyfile(catalogue, copy)
    subprocess.run([lupdate, "-silent", *arguments, *folders, "-ts", str(copy)], cwd=root,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return copy


# A page's line ends and a group caption's blanks on both sides are part of its layout.
def edges(text):
    return [text.startswith("\n"), text.endswith("\n"), text.startswith(" ") and text.endswith(" ")]


def mnemonics(text):
    return len(re.findall(r"&[^&]", text.replace("&&", "")))


def faults_of(catalogue):
    faults = []
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            english = translation.text or "" if translation is not None else ""
            where = f"{name}: {source!r}"
            if translation is None or translation.get("type") or not english:
                faults.append(f"{where} has no finished English")
                continue
            if sorted(PLACES.findall(source)) != sorted(PLACES.findall(english)):
                faults.append(f"{where}: the English {english!r} does not keep its places")
            if mnemonics(source) != mnemonics(english):
                faults.append(f"{where}: the English {english!r} does not keep its mnemonic")
            if edges(source) != edges(english):
                faults.append(f"{where}: the English {english!r} starts or ends otherwise")
    return faults


def main():
    lupdate, root, catalogue, work = sys.argv[1:5]
    rest = sys.argv[5:]
    cut = rest.index("--")
    folders, arguments = rest[:cut], rest[cut + 1:]
    pathlib.Path(work).mkdir(parents=True, exist_ok=True)
    fresh = fresh_catalogue(lupdate, root, catalogue, work, folders, arguments)
    faults = []
    if fresh.read_bytes() != pathlib.Path(catalogue).read_bytes():
        diff = subprocess.run(["diff", "-u", catalogue, str(fresh)], capture_output=True, text=True)
        faults.append("the sources' marked texts and the catalogue differ "
                      "(build the target calvora_catalogue, then give the new texts their English):\n"
                      + diff.stdout)
    faults += faults_of(fresh)
    shutil.rmtree(work)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
