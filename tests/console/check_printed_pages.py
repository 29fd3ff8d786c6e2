#!/usr/bin/env python3
"""The printed pages of calvora-calc's table and hyper commands, on A4 and on the folded wallet
card, rendered by poppler: each page is the paper's size; every figure of the rows is on a page
(pdftotext reading only the page's area); and nothing is drawn in the margins of a face or
across the fold, so that nothing is cut off. MAKER, when given, writes the pages instead of
calvora-calc from the same words (the desktop's probe); calvora-calc still gives the figures.

Usage: check_printed_pages.py CALVORA_CALC PDFTOPPM PDFTOTEXT [MAKER]"""
import json
import os
import re
import subprocess
import sys
import tempfile

CALC, PDFTOPPM, PDFTOTEXT = sys.argv[1:4]
MAKER = sys.argv[4] if len(sys.argv) > 4 else CALC
MM = 72 / 25.4
PAPERS = {"a4": (595.28, 841.89, 1), "card": (85 * MM, 110 * MM, 2)}
BLANK = 2 * MM  # along each edge and on each side of the fold, nothing is drawn

CASES = [
    ["table", "--format", "8", "--focal", "50", "--aperture", "8", "--aperture", "16",
     "--distance", "2", "--distance", "5", "--distance", "10"],
    ["table", "--size", "13,2", "8,8", "--focal", "9", "--pixels", "5472", "--aperture", "2,8",
     "--aperture", "5,6", "--aperture", "8", "--aperture", "11", "--distance", "0,05",
     "--distance", "0,3", "--distance", "1", "--distance", "3", "--distance", "10",
     "--distance", "30", "--distance", "100"],
    ["hyper", "--format", "8", "--focal", "16", "--focal", "24", "--focal", "35", "--focal", "50",
     "--focal", "85", "--aperture", "4", "--aperture", "5,6", "--aperture", "8", "--aperture",
     "11", "--aperture", "16", "--aperture", "22"],
    # More columns than fit across a card, and more rows than one face holds.
    ["hyper", "--format", "8", "--print", "30", "50"]
    + [w for f in range(10, 410, 20) for w in ("--focal", str(f))]
    + [w for n in ("1,4", "2", "2,8", "4", "5,6", "8", "11", "16", "22", "32", "45") for w in ("--aperture", n)],
]


def run(args):
    done = subprocess.run(args, capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def pages(pgm_prefix):
    """The rendered pages as (width, height, rows of grey bytes), in page order."""
    folder, stem = os.path.split(pgm_prefix)
    names = sorted((n for n in os.listdir(folder) if n.startswith(stem + "-")),
                   key=lambda n: int(re.search(r"-(\d+)\.pgm$", n).group(1)))
    for name in names:
        data = open(os.path.join(folder, name), "rb").read()
        magic, width, height, depth, pixels = re.match(rb"(P5)\s+(\d+)\s+(\d+)\s+(\d+)\s(.*)", data, re.S).groups()
        width, height = int(width), int(height)
        yield width, height, [pixels[r * width:(r + 1) * width] for r in range(height)]


def expected_texts(case):
    """Every figure the rows hold, as their cells write them."""
    rows = json.loads(run([CALC, *case, "--json"]))
    texts = []
    for row in rows:
        for field, value in row.items():
            if field in ("HyperFoc", "DistMin", "DistMax", "Profondeur", "Distance") and value:
                texts.append(value)
    return texts


def check(case, paper, work):
    width, height, faces = PAPERS[paper]
    pdf = os.path.join(work, "page.pdf")
    run([MAKER, *case, "--pdf", pdf, "--paper", paper])
    for old in os.listdir(work):
        if old.endswith(".pgm"):
            os.remove(os.path.join(work, old))
    # One pixel a point.
    run([PDFTOPPM, "-r", "72", "-gray", pdf, os.path.join(work, "page")])
    name = f"{case[0]} on {paper}"
    count = 0
    for w, h, rows in pages(os.path.join(work, "page")):
        count += 1
        if abs(w - width) > 1 or abs(h - height) > 1:
            sys.exit(f"{name}: page {count} is {w} x {h}, not the paper's size")
        blank_rows, fold_rows = set(), set()
        for face in range(1, faces):
            fold_rows.update(r for r in range(h) if abs(r + 0.5 - h * face / faces) <= 1)
        for face in range(faces + 1):
            edge = h * face / faces
            blank_rows.update(r for r in range(h) if abs(r + 0.5 - edge) <= BLANK + 0.5)
        blank_rows -= fold_rows
        margin = round(BLANK)
        for r, line in enumerate(rows):
            inked = [c for c, v in enumerate(line) if v < 128]
            if not inked or r in fold_rows:
                continue
            if r in blank_rows:
                sys.exit(f"{name}: page {count} is drawn on at row {r}, in a margin or the fold")
            if inked[0] < margin or inked[-1] >= w - margin:
                sys.exit(f"{name}: page {count} is drawn on at row {r} beyond the side margins")
    # The text inside the pages' area holds every figure, as often as the rows do.
    text = run([PDFTOTEXT, "-x", "0", "-y", "0", "-W", str(round(width)), "-H",
                str(round(height)), "-r", "72", pdf, "-"]).decode()
    flat = " ".join(text.split())
    for value in set(expected_texts(case)):
        wanted = expected_texts(case).count(value) if case[0] == "table" else 1
        if flat.count(value) < wanted:
            sys.exit(f"{name}: {value!r} is not on its pages {wanted} times")
    return count


with tempfile.TemporaryDirectory() as work:
    for case in CASES:
        for paper in PAPERS:
            check(case, paper, work)
    # The big card takes more than one sheet, the small table one.
    if check(CASES[-1], "card", work) < 2 or check(CASES[0], "card", work) != 1:
        sys.exit("the cards do not take the sheets expected")
print("printed pages fit")
