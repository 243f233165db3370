#!/usr/bin/env python3
"""Writes the app's icon as SVG: the title's sleepy moon and two of its stars
on a rounded square of the night sky, all drawn from the library's own art.

    compose_icon.py MOON.svg STAR.svg OUT.svg
"""
import re
import sys

SIZE = 512
CORNER = 112
SKY_TOP, SKY_BOTTOM = "#2E3A6B", "#8E8CC8"
# (x, y, side) of each piece, in icon units.
MOON = (76, 84, 360)
STARS = [(60, 52, 96), (372, 332, 84)]


def body(svg_text):
    """The inside of an SVG file and its viewBox, ready to nest."""
    view_box = re.search(r'viewBox="([^"]+)"', svg_text).group(1)
    inner = re.sub(r"^.*?<svg[^>]*>", "", svg_text, count=1, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner)
    return view_box, inner


def nested(svg_text, x, y, side):
    view_box, inner = body(svg_text)
    return f'<svg x="{x}" y="{y}" width="{side}" height="{side}" viewBox="{view_box}">{inner}</svg>'


def main(moon_path, star_path, out_path):
    moon = open(moon_path, encoding="utf-8").read()
    star = open(star_path, encoding="utf-8").read()
    pieces = [nested(moon, *MOON)] + [nested(star, *s) for s in STARS]
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIZE} {SIZE}" width="{SIZE}" height="{SIZE}">\n'
        f'<defs><linearGradient id="iconSky" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{SKY_TOP}"/><stop offset="1" stop-color="{SKY_BOTTOM}"/>'
        f"</linearGradient></defs>\n"
        f'<rect width="{SIZE}" height="{SIZE}" rx="{CORNER}" fill="url(#iconSky)"/>\n'
        + "\n".join(pieces)
        + "\n</svg>\n"
    )
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
