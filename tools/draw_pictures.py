#!/usr/bin/env python3
"""Draws the main window's glyphs and the application icon as XPM files in resources/, and the
icon once more as a scalable picture for the desktop's icon theme in resources/linux/.

Run from anywhere: python3 tools/draw_pictures.py. The output is committed; rerun after a change.
Each glyph's bottom-left pixel holds its background colour, which the window draws transparent.
"""

import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources"

# The 16 colours of the classic VGA palette; every picture uses only these (and the lavender
# ground of the defaults glyph).
VGA = {
    "k": "#000000", "r": "#800000", "g": "#008000", "o": "#808000",
    "n": "#000080", "p": "#800080", "t": "#008080", "s": "#C0C0C0",
    "d": "#808080", "R": "#FF0000", "G": "#00FF00", "Y": "#FFFF00",
    "B": "#0000FF", "M": "#FF00FF", "C": "#00FFFF", "w": "#FFFFFF",
}


def write_xpm(name, rows, colours):
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), name
    used = sorted({c for r in rows for c in r})
    lines = [f'"{width} {height} {len(used)} 1",']
    lines += [f'"{c} c {colours[c]}",' for c in used]
    lines += [f'"{r}",' for r in rows]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\nstatic const char* %s[] = {\n%s\n};\n" % (name, "\n".join(lines))
    (OUT / f"{name}.xpm").write_text(text)


def grid(width, height, ground):
    return [[ground] * width for _ in range(height)]


def door():
    """An open doorway: a dark frame, the opening, and the door swung towards the viewer."""
    g = grid(18, 18, "M")
    for y in range(1, 17):
        for x in range(3, 13):
            g[y][x] = "k" if x in (3, 12) or y == 1 else "n"  # frame and dark opening
    for x in range(1, 17):
        g[16][x] = "k"  # threshold
    # The door leaf, hinged on the right post, drawn as a trapezium leaning out to the right.
    for y in range(2, 16):
        shift = (y - 2) // 5
        for x in range(8 + shift, 16 - shift // 2):
            g[y][x] = "o"
        g[y][8 + shift] = "k"
        g[y][15 - shift // 2] = "k"
    for x in range(8, 16):
        g[2][x] = "k"
    for x in range(10, 15):
        g[15][x] = "k"
    g[9][10] = "Y"  # the knob
    g[8][10] = "Y"
    return ["".join(r) for r in g]


def question():
    """A bold question mark in navy, shaded with blue."""
    shape = [
        "..................",
        "......nnnnnn......",
        ".....nBBBBBBn.....",
        "....nBBnnnnBBn....",
        "....nBBn..nBBn....",
        ".....nn...nBBn....",
        ".........nBBn.....",
        "........nBBn......",
        ".......nBBn.......",
        ".......nBBn.......",
        ".......nBBn.......",
        "........nn........",
        "..................",
        "........nn........",
        ".......nBBn.......",
        ".......nBBn.......",
        "........nn........",
        "..................",
    ]
    return [r.replace(".", "M") for r in shape]


def defaults_glyph():
    """A striped red and amber triangle outlined in black, its point running on as a thin stem."""
    g = grid(16, 16, "L")
    top, left, right, tip_y = 1, 1, 14, 9
    for y in range(top, tip_y + 1):
        half = (right - left) / 2 * (1 - (y - top) / (tip_y - top))
        x0 = round(7.5 - half)
        x1 = round(7.5 + half)
        for x in range(x0, x1 + 1):
            inside = y in (top,) or x in (x0, x1)
            stripe = "R" if ((x + y) // 2) % 2 == 0 else "A"
            g[y][x] = "k" if inside else stripe
    # The stem slants from the tip to the bottom edge.
    for y in range(tip_y + 1, 16):
        g[y][7 + (y - tip_y) // 2] = "k"
    colours = dict(VGA, L="#C0C0FF", A="#FFC000")
    return ["".join(r) for r in g], colours


# The icon's circles, from the outside in, and the iris opening's inner radius (a hexagon's
# apothem), in pixels of the 32 x 32 picture.
RIM, BARREL, RING, GLINT, OPENING = 15.6, 14.4, 12.2, 2.5, 5.2
IRIS = 11.4


def aperture_icon():
    """A lens barrel seen from the front with a six-bladed iris; 16 colours, corners transparent."""
    rows = []
    centre = 15.5
    for y in range(32):
        row = ""
        for x in range(32):
            dx, dy = x - centre, y - centre
            r = math.hypot(dx, dy)
            if r > RIM:
                row += " "
            elif r > BARREL:
                row += "k"  # outer rim
            elif r > RING:
                row += "d" if dy < dx else "s"  # lit barrel
            elif r > IRIS:
                row += "k"
            else:
                angle = (math.atan2(dy, dx) + math.pi) % (math.pi / 3)
                # Distance from the centre to a hexagon's edge in this direction.
                edge = OPENING / math.cos(angle - math.pi / 6)
                if r < edge:
                    row += "n" if r > GLINT else "B"  # the opening, a glint in its middle
                else:
                    blade = int((math.atan2(dy, dx) + math.pi) / (math.pi / 3)) % 2
                    row += "t" if blade else "o"
        rows.append(row)
    colours = dict(VGA)
    colours[" "] = "None"
    return rows, colours


def aperture_svg():
    """The icon's drawing with the same circles, shadow line, blades and colours, as vectors."""
    c = 16  # the centre of the 32 x 32 picture, between its pixels 15 and 16

    def point(radius, angle):
        return f"{c + radius * math.cos(angle):.3f} {c + radius * math.sin(angle):.3f}"

    def circle(radius, colour):
        return f'<circle cx="{c}" cy="{c}" r="{radius}" fill="{VGA[colour]}"/>'

    # The barrel is dark above the diagonal from the top-left to the bottom-right corner.
    shade = (f'<path d="M {point(BARREL, -3 * math.pi / 4)} A {BARREL} {BARREL} 0 0 1 '
             f'{point(BARREL, math.pi / 4)} Z" fill="{VGA["d"]}"/>')
    blades = []
    for k in range(6):
        start, end = -math.pi + k * math.pi / 3, -math.pi + (k + 1) * math.pi / 3
        blades.append(f'<path d="M {c} {c} L {point(IRIS, start)} A {IRIS} {IRIS} 0 0 1 '
                      f'{point(IRIS, end)} Z" fill="{VGA["t" if k % 2 else "o"]}"/>')
    corner = OPENING / math.cos(math.pi / 6)
    hexagon = " ".join(point(corner, k * math.pi / 3) for k in range(6))
    parts = [circle(RIM, "k"), circle(BARREL, "s"), shade, circle(RING, "k"), *blades,
             f'<polygon points="{hexagon}" fill="{VGA["n"]}"/>', circle(GLINT, "B")]
    body = "\n  ".join(parts)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
            f'viewBox="0 0 32 32">\n  {body}\n</svg>\n')


def main():
    colours = dict(VGA)
    write_xpm("close_glyph", door(), colours)
    write_xpm("help_glyph", question(), colours)
    rows, c = defaults_glyph()
    write_xpm("defaults_glyph", rows, c)
    rows, c = aperture_icon()
    write_xpm("mainicon", rows, c)
    (OUT / "linux" / "calvora.svg").write_text(aperture_svg())


if __name__ == "__main__":
    main()
