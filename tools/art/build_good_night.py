#!/usr/bin/env python3
"""Draws the art of the good-night screen and of the parents' corner into
assets/scenes/art/library/: the night sky, the ten animals' faces asleep (each
face of the home screen with its eyes closed), the pillow clouds they sleep on,
the parents' button and the pills of the parents' choices.
The screens' library (tools/art-preview/library_scene.py) lays them out.

  python3 tools/art/build_good_night.py
"""
import math
import os
import random
import re

from svgkit import (CREAM, HONEY, INDIGO, INK, LAVENDER, STAR, TWILIGHT, WHITE, BERRY, circle, closed_eye,
                    ellipse, fmt, linear, path, radial, rect, stroke_path, svg)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LIB = os.path.join(ROOT, "assets", "scenes", "art", "library")
KEYS = ["sheep", "elephant", "gorilla", "moose", "kangaroo", "ox", "wolf", "zebra", "pig", "squirrel"]
MIDNIGHT = "#1B2147"  # the sky's top: INDIGO in shadow

# An eye of the home screen's faces: a dark ellipse and its white highlight.
EYE = re.compile(r'<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="([\d.]+)" ry="[\d.]+" fill="#3E2F3A"/>'
                 r'<circle cx="[\d.]+" cy="[\d.]+" r="[\d.]+" fill="#FFFFFF"/>')


def write(name, text):
    with open(os.path.join(LIB, name), "w") as fh:
        fh.write(text)


def asleep(key):
    src = open(os.path.join(LIB, "face-%s.svg" % key)).read()
    n = 0

    def close(m):
        nonlocal n
        n += 1
        cx, cy, rx = float(m.group(1)), float(m.group(2)), float(m.group(3))
        return closed_eye(cx, cy + 2, rx + 2, w=5.5)

    out = EYE.sub(close, src)
    if n != 2:
        raise SystemExit("face-%s.svg: found %d eyes, not 2" % (key, n))
    out = out.replace("<svg ", "<svg ", 1).replace("-->", "--> <!-- asleep -->", 1)
    write("face-%s-asleep.svg" % key, out)


def sky():
    w, h = 2048, 1536
    rnd = random.Random(7)
    body = [rect(0, 0, w, h, "url(#night)", stroke=False)]
    body.append(circle(1540, 420, 330, "url(#glow)", stroke=False))
    for _ in range(90):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h * 0.62)
        if math.hypot(x - 1540, y - 420) < 260:
            continue
        r = rnd.choice([2.5, 3, 3.5, 4.5, 6])
        body.append(circle(round(x, 1), round(y, 1), r, STAR, stroke=False, opacity=round(rnd.uniform(0.45, 0.95), 2)))
    for x, y, s in [(310, 260, 1.0), (820, 170, 0.8), (1120, 420, 0.7), (560, 560, 0.6), (1880, 820, 0.7),
                    (180, 700, 0.75), (1300, 150, 0.6)]:
        d = "M0 -34 Q5 -5 34 0 Q5 5 0 34 Q-5 5 -34 0 Q-5 -5 0 -34 Z"
        body.append(f'<g transform="translate({x} {y}) scale({s})">' + path(d, STAR, w=4) + "</g>")
    # a crescent moon, asleep too
    body.append(path("M1600 250 A190 190 0 1 0 1640 620 A150 150 0 1 1 1600 250 Z", STAR, w=8))
    body.append(closed_eye(1515, 430, 20, w=7))
    body.append(ellipse(1500, 475, 18, 10, "#E88FA3", stroke=False, opacity=0.6))
    # soft hills far off, then near
    body.append(path("M0 1080 C300 960 620 1000 900 1060 C1200 1120 1500 960 2048 1020 L2048 1536 L0 1536 Z",
                     TWILIGHT, w=6))
    body.append(path("M0 1220 C380 1120 760 1160 1060 1230 C1360 1300 1700 1150 2048 1200 L2048 1536 L0 1536 Z",
                     "#3B4A86", w=6))
    defs = (linear("night", [(0, MIDNIGHT), (0.55, INDIGO), (1, TWILIGHT)])
            + radial("glow", [(0, STAR, 0.35), (1, STAR, 0)]))
    write("good-night-sky.svg", svg((0, 0, w, h), "".join(body), defs))


def pillow():
    # a pillow cloud, 300 x 150, the face lies on its upper middle
    puffs = [(70, 95, 52), (130, 70, 60), (195, 72, 58), (245, 98, 46), (150, 108, 62)]
    outline = "".join(circle(x, y, r + 5, INK, stroke=False) for x, y, r in puffs)
    fill = "".join(circle(x, y, r, "#D9D6F2", stroke=False) for x, y, r in puffs)
    shine = stroke_path("M92 66 Q112 44 140 42", w=7, color=WHITE, opacity=0.7)
    write("night-pillow.svg", svg((0, 0, 300, 175), outline + fill + shine))


def zzz():
    body = ("<g font-family=\"sans-serif\"></g>"
            + stroke_path("M4 10 H30 L4 40 H30", w=7, color=STAR)
            + stroke_path("M42 0 H60 L42 22 H60", w=6, color=STAR, opacity=0.8))
    write("night-zzz.svg", svg((-6, -6, 74, 54), body))


def pill(name, width, fill, height=110):
    r = height / 2
    body = (rect(6, 14, width - 12, height - 12, INK, rx=r - 6, stroke=False, opacity=0.25)
            + rect(6, 6, width - 12, height - 12, fill, rx=r - 6, w=6))
    write(name, svg((0, 0, width, height + 8), body))


def parents_button():
    w, h = 600, 170
    body = (rect(6, 18, 588, 148, INK, rx=74, stroke=False, opacity=0.28)
            + rect(6, 6, 588, 148, LAVENDER, rx=74, w=6)
            + rect(18, 18, 564, 124, "none", rx=62, stroke=False)
            + circle(86, 80, 56, MIDNIGHT, w=6)
            + path("M96 44 A40 40 0 1 0 112 112 A30 30 0 1 1 96 44 Z", STAR, w=5)
            + circle(60, 62, 4, STAR, stroke=False) + circle(118, 58, 3, STAR, stroke=False))
    write("parents-button.svg", svg((0, 0, w, h), body))


if __name__ == "__main__":
    for k in KEYS:
        asleep(k)
    sky()
    pillow()
    zzz()
    parents_button()
    # the parents' choices: one pill width for each row's kind of word
    for width in (180, 240, 360):
        pill("choice-off-%d.svg" % width, width, CREAM)
        pill("choice-on-%d.svg" % width, width, BERRY)
    print("wrote the good-night and parents' art into", LIB)
