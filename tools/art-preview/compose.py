#!/usr/bin/env python3
"""Composes whole screens from the library symbols, by eye.

For each screen and screen size it writes a temporary scene file that places
the library symbols with the app's layout formulas, draws it with
lullabo-preview and crops the picture to the screen. Nothing here goes into the
app; the pictures land in the output folder (default /tmp/lullabo-screens).

  python3 tools/art-preview/compose.py [--build build-lib] [--out DIR] [--sizes 1024x768,1920x1080]
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "assets", "scenes")
LIB = json.load(open(os.path.join(SCENES, "library.scene.json")))["symbols"]
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
from rig import compose, mul  # noqa: E402
from bounds import runs  # noqa: E402

KEYS = ["sheep", "elephant", "gorilla", "moose", "kangaroo", "ox", "wolf", "zebra", "pig", "squirrel"]


# ---- bounds of library symbols at frame 1, as the app measures them ------------
def viewbox(path):
    text = open(os.path.join(SCENES, path)).read()
    m = re.search(r'viewBox="([^"]+)"', text)
    return [float(v) for v in m.group(1).replace(",", " ").split()]


def apply(m, rect):
    x0, y0, x1, y1 = rect
    pts = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
    xs = [m[0] * px + m[2] * py + m[4] for px, py in pts]
    ys = [m[1] * px + m[3] * py + m[5] for px, py in pts]
    return (min(xs), min(ys), max(xs), max(ys))


def unite(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def bounds(name, m=(1, 0, 0, 1, 0, 0)):
    d = LIB[name]
    if "svg" in d:
        vx, vy, vw, vh = viewbox(d["svg"])
        o = d.get("origin", [0, 0])
        if o == "center":
            o = [vx + vw / 2, vy + vh / 2]
        return apply(m, (vx - o[0], vy - o[1], vx + vw - o[0], vy + vh - o[1]))
    out = None
    for c in d["children"]:
        if runs(c, 1)[0][0] != 1:  # not shown on frame 1
            continue
        s = c.get("scale", 1)
        cm = compose(c.get("x", 0), c.get("y", 0), c.get("scale_x", s), c.get("scale_y", s), c.get("rotation", 0))
        out = unite(out, bounds(c["symbol"], mul(m, cm)))
    return out


def size(name):
    b = bounds(name)
    return b[2] - b[0], b[3] - b[1]


# ---- placing symbols by the layout formulas -----------------------------------
class Screen:
    def __init__(self, w, h):
        self.w, self.h, self.children = w, h, []
        self.aspect = w / h

    def put(self, name, x, y, sx, sy=None, **extra):
        c = {"symbol": name, "x": x, "y": y, "scale_x": sx, "scale_y": sx if sy is None else sy}
        c.update(extra)
        self.children.append(c)

    # scalingwidth / scalingheight: the scale that gives the fraction
    def by_width(self, name, f):
        return f * self.w / size(name)[0]

    def by_height(self, name, f):
        return f * self.h / size(name)[1]

    def cover(self, name, f):
        s = self.by_width(name, f)
        if size(name)[1] * s < self.h:
            s = self.by_height(name, f)
        return s


def home_bg(sc):
    s = sc.cover("HomeBg", 1)
    sc.put("HomeBg", sc.w / 2, sc.h / 2, s)


def animal_bg(sc):
    s = sc.cover("AnimalBackground", 1.05)
    sc.put("AnimalBackground", sc.w / 2, size("AnimalBackground")[1] * s / 2, s)


def splash_logo(sc):
    home_bg(sc)
    s = sc.by_width("quillmoor_logo", 0.7 if sc.aspect < 1.5 else 0.5)
    sc.put("quillmoor_logo", sc.w / 2, sc.h / 2, s)


def splash_title(sc):
    home_bg(sc)
    s = sc.by_width("LullaboLogo", 0.7) if sc.aspect < 1.5 else sc.by_height("LullaboLogo", 0.6)
    sc.put("LullaboLogo", sc.w / 2 + 0.05 * sc.w, sc.h / 2 + 0.05 * sc.h, s)


def home(sc):
    animal_bg(sc)
    s = sc.by_height("AnimalSongsLogo", 0.15)
    sc.put("AnimalSongsLogo", sc.w / 2, 0.12 * sc.h, s)
    s = sc.by_width("animalSongsBtn", 0.95)
    sc.put("animalSongsBtn", sc.w / 2, sc.h / 2 + 0.1 * size("animalSongsBtn")[1] * s, s)
    s = sc.by_height("HelpBtn", 0.07)
    hw, hh = size("HelpBtn")[0] * s, size("HelpBtn")[1] * s
    sc.put("HelpBtn", sc.w - hw / 2 - 10, hh / 2 + 10, s)


def help_screen(sc):
    home_bg(sc)
    s = sc.by_height("BackBtn", 0.1)
    sc.put("BackBtn", 10, 10, s)


def player(sc, shown, scene="AnimalBackground", highlight=2):
    if scene:
        s = sc.cover(scene, 1.05)
        sc.put(scene, sc.w / 2, size(scene)[1] * s / 2, s)
    ts = sc.by_width("AnimalScroll", 1.1)
    th = size("AnimalScroll")[1] * ts
    ps = sc.by_width("Animals", 0.98)
    ph = size("Animals")[1] * ps
    sc.put("AnimalScroll", sc.w / 2, 0.75 * th if shown else 0, ts)
    sc.put("PreviewAnimals%d" % highlight, sc.w / 2, ph / 2 - 0.03 * sc.h if shown else -ph / 2, ps)
    bs = sc.by_height("btnPause", 0.1)
    bw, bh = size("btnPause")[0] * bs, size("btnPause")[1] * bs
    sc.put("btnPause", sc.w - bw / 2 - 10, 10 + bh / 2 + (0.75 * th if shown else 0), bs)
    hs = sc.by_height("homeButton", 0.1)
    sc.put("homeButton", 10, 10 + (0.75 * th if shown else 0), hs)
    return th


def paused(sc):
    player(sc, False)
    sc.put("bgcover_link", 0, 0, sc.w / size("bgcover_link")[0], sc.h / size("bgcover_link")[1])
    s = sc.by_height("btnResume", 0.1)
    sc.put("btnResume", sc.w / 2, sc.h / 2, s)


def dialog(sc):
    player(sc, False)
    sc.put("bgcover_link", 0, 0, sc.w / size("bgcover_link")[0], sc.h / size("bgcover_link")[1])
    s = sc.by_height("dialogbox", 0.4) if sc.aspect < 1.5 else sc.by_width("dialogbox", 0.6)
    sc.put("dialogbox", sc.w / 2, sc.h / 2, s)


SCREENS = {
    "splash-logo": splash_logo,
    "splash-title": splash_title,
    "home": home,
    "help": help_screen,
    "player-shown": lambda sc: player(sc, True),
    "player-hidden": lambda sc: player(sc, False),
    "paused": paused,
    "dialog": dialog,
}


def preview_animals():
    """Copies of Animals with only one entry's highlightCover showing, as the code leaves it."""
    extra = {}
    for hi in range(10):
        entries = []
        for c in LIB["Animals"]["children"]:
            c = dict(c)
            if c.get("name") in KEYS:
                key = c["name"]
                sym = "PreviewEntry_%s_%d" % (key, hi)
                kids = []
                for k in LIB[c["symbol"]]["children"]:
                    k = dict(k)
                    if k.get("name") == "highlightCover" and KEYS.index(key) != hi:
                        k["alpha"] = 0.0
                    kids.append(k)
                extra[sym] = {"frames": 1, "children": kids}
                c["symbol"] = sym
            entries.append(c)
        extra["PreviewAnimals%d" % hi] = {"frames": 1, "children": entries}
    return extra


def render(build, out, name, fn, w, h, ticks):
    sc = Screen(w, h)
    fn(sc)
    # a folder outside the repository that sees the library and its art through links
    tmp = tempfile.mkdtemp(prefix="lullabo-compose-")
    os.symlink(os.path.join(SCENES, "library.scene.json"), os.path.join(tmp, "library.scene.json"))
    os.symlink(os.path.join(SCENES, "art"), os.path.join(tmp, "art"))
    try:
        symbols = preview_animals()
        symbols["ScreenFrame"] = {"svg": "frame.svg"}
        symbols["Screen"] = {"frames": 1, "children": [{"symbol": "ScreenFrame"}] + sc.children}
        with open(os.path.join(tmp, "frame.svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d"><rect width="%d" height="%d" fill="#000"/></svg>' % (w, h, w, h))
        with open(os.path.join(tmp, "screen.scene.json"), "w") as f:
            json.dump({"lullabo-scene": 1, "import": ["library.scene.json"], "symbols": symbols}, f)
        # the union of everything, to draw at one pixel per unit and crop to the screen
        LIB.update(symbols)
        LIB["ScreenFrame"] = {"svg": os.path.join(tmp, "frame.svg")}
        b = bounds("Screen")
        bw, bh = math.ceil(b[2] - b[0]), math.ceil(b[3] - b[1])
        full = os.path.join(tmp, "full.png")
        cmd = [os.path.join(build, "lullabo-preview"), os.path.join(tmp, "screen.scene.json"), "Screen", full,
               "--size", "%dx%d" % (bw, bh), "--ticks", str(ticks)]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit(r.stdout + r.stderr)
        sx = (bw - (b[2] - b[0])) / 2 - b[0]
        sy = (bh - (b[3] - b[1])) / 2 - b[1]
        png = os.path.join(out, "%s-%dx%d.png" % (name, w, h))
        subprocess.run(["convert", full, "-crop", "%dx%d+%d+%d" % (w, h, round(sx), round(sy)), "+repage", png], check=True)
        return png
    finally:
        shutil.rmtree(tmp)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build-lib"))
    ap.add_argument("--out", default="/tmp/lullabo-screens")
    ap.add_argument("--sizes", default="1024x768,1920x1080")
    ap.add_argument("--only", default="")
    ap.add_argument("--ticks", type=int, default=83, help="ticks played before drawing (the title's last frame by default)")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for size in a.sizes.split(","):
        w, h = (int(v) for v in size.split("x"))
        for name, fn in SCREENS.items():
            if a.only and name not in a.only.split(","):
                continue
            print(render(a.build, a.out, name, fn, w, h, a.ticks))


if __name__ == "__main__":
    main()
