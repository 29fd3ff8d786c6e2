#!/usr/bin/env python3
"""Draws the application icon as a 32 x 32 XPM file in resources/ and as a scalable picture
for the desktop's icon theme in resources/linux/, and the main window's glyphs as scalable
pictures in resources/pictures/. The glyphs and the icon are rendered from their scalable
pictures with rsvg-convert (Debian's librsvg2-bin) as PNG files at 1x and 2x (name@2x), on a
transparent ground, so that Qt picks the one drawn for the screen's density.

Run from anywhere: python3 scripts/draw_pictures.py. The output is committed; rerun after a change.
"""

import math
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources"

# The 16 colours of the classic VGA palette; every picture uses only these (and the amber
# stripes of the defaults glyph).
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


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n  ' + "\n  ".join(body) + "\n</svg>\n")


def door_svg():
    """The doorway of the close glyph on an 18-unit grid: frame, dark opening, the door leaf
    swung out to the right with its knob, the threshold."""
    return svg(18, [
        f'<rect x="3.5" y="1.5" width="9" height="15" fill="{VGA["n"]}" stroke="{VGA["k"]}"/>',
        f'<path d="M 8.5 2.5 L 15.5 3.5 L 15.5 15 L 8.5 16.5 Z" fill="{VGA["o"]}" '
        f'stroke="{VGA["k"]}" stroke-linejoin="round"/>',
        f'<circle cx="10.5" cy="9.5" r="1" fill="{VGA["Y"]}"/>',
        f'<rect x="1" y="16" width="16" height="1" fill="{VGA["k"]}"/>',
    ])


def question_svg():
    """The help glyph's question mark: a blue stroke outlined in navy, and its dot."""
    hook = "M 6 6.2 C 6 2.2 12 2.2 12 6 C 12 8.6 9 8.8 9 11.5"
    return svg(18, [
        f'<path d="{hook}" fill="none" stroke="{VGA["n"]}" stroke-width="3.6" '
        'stroke-linecap="round"/>',
        f'<path d="{hook}" fill="none" stroke="{VGA["B"]}" stroke-width="2" '
        'stroke-linecap="round"/>',
        f'<circle cx="9" cy="15" r="1.8" fill="{VGA["n"]}"/>',
        f'<circle cx="9" cy="15" r="1" fill="{VGA["B"]}"/>',
    ])


def defaults_svg():
    """The defaults glyph: a triangle striped red and amber, outlined in black, point down,
    running on as a thin stem that slants to the bottom edge."""
    stripes = "".join(
        f'<path d="M {x} 0 l 3 0 l -9 12 l -3 0 Z" fill="#FFC000"/>' for x in (3, 9, 15, 21))
    return svg(16, [
        '<defs><clipPath id="t"><path d="M 1.5 1.5 L 14.5 1.5 L 8 10 Z"/></clipPath></defs>',
        f'<g clip-path="url(#t)"><rect width="16" height="16" fill="{VGA["R"]}"/>{stripes}</g>',
        f'<path d="M 1.5 1.5 L 14.5 1.5 L 8 10 Z" fill="none" stroke="{VGA["k"]}" '
        'stroke-linejoin="round"/>',
        f'<path d="M 8 10 L 10.5 15.5" stroke="{VGA["k"]}" stroke-linecap="round"/>',
    ])


def render(svg_path, png_path, size):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(png_path),
                    str(svg_path)], check=True)


def draw_for_densities():
    """The scalable pictures and their renderings for the window: each glyph at its designed
    size and twice it; the icon at 16, 24, 32 and 48 pixels, each with its 2x."""
    folder = OUT / "pictures"
    folder.mkdir(exist_ok=True)
    glyphs = {"close": (door_svg(), 18), "help": (question_svg(), 18),
              "defaults": (defaults_svg(), 16)}
    for name, (text, size) in glyphs.items():
        source = folder / f"{name}.svg"
        source.write_text(text)
        render(source, folder / f"{name}.png", size)
        render(source, folder / f"{name}@2x.png", 2 * size)
    icon = OUT / "linux" / "calvora.svg"
    for size in (16, 24, 32, 48):
        render(icon, folder / f"icon-{size}.png", size)
        render(icon, folder / f"icon-{size}@2x.png", 2 * size)


def main():
    rows, c = aperture_icon()
    write_xpm("mainicon", rows, c)
    (OUT / "linux" / "calvora.svg").write_text(aperture_svg())
    draw_for_densities()


if __name__ == "__main__":
    main()
