#!/usr/bin/env python3
"""bounds.py FILE CONTAINER [FRAMES]: which children of a container reach outside its 1200 x 800 canvas.

The canvas is 0,0-1200,800, or -600,-400-600,400 for a container drawn about its
centre (its first child, the sky or backdrop, covering -600,-400 to 600,400).

Works from the JSON and the SVG viewBoxes, the way the app sums bounds (every
child's art box, invisible markers and alpha-0 tap areas included). Checks the
container's children on frame 1 and each clip child on every one of its own
frames (its nested clips on frame 1), so it also finds art that only leaves the
canvas while an animation plays.
"""
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rig import compose, mul, apply  # noqa: E402


def load(path, lib):
    d = json.load(open(path))
    base = os.path.dirname(path)
    for imp in d.get("import", []):
        load(os.path.join(base, imp), lib)
    for n, s in d["symbols"].items():
        if "svg" in s:
            text = open(os.path.join(base, s["svg"])).read()
            vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]
            o = s.get("origin", [0, 0])
            if o == "center":
                o = [vb[0] + vb[2] / 2, vb[1] + vb[3] / 2]
            lib[n] = ("art", (vb[0] - o[0], vb[1] - o[1], vb[2], vb[3]))
        else:
            lib[n] = ("clip", s)
    return d


def runs(ch, total):
    fr = ch.get("frames")
    if fr is None:
        return [(1, total)]
    if isinstance(fr, int):
        return [(fr, fr)]
    out = []
    for part in fr.split(","):
        a, _, b = part.partition("-")
        out.append((int(a), int(b or a)))
    return out


def pose_at(ch, f):
    base = {"x": 0, "y": 0, "scale_x": 1, "scale_y": 1, "rotation": 0, "alpha": 1}
    def rd(k, p):
        p = dict(p)
        for key in ("x", "y", "rotation", "alpha", "scale_x", "scale_y"):
            if key in k:
                p[key] = k[key]
        if "scale" in k:
            p["scale_x"] = p["scale_y"] = k["scale"]
        return p
    p0 = rd(ch, base)
    keys = [(runs(ch, 10 ** 6)[0][0], p0, True)]
    prev = p0
    for k in ch.get("keys", []):
        prev = rd(k, prev)
        if k["frame"] == keys[0][0] and len(keys) == 1:
            keys[0] = (k["frame"], prev, not k.get("hold", False))
        else:
            keys.append((k["frame"], prev, not k.get("hold", False)))
    cur = keys[0]
    for k in keys:
        if k[0] > f:
            if not cur[2]:
                return cur[1]
            t = (f - cur[0]) / (k[0] - cur[0])
            return {n: cur[1][n] + (k[1][n] - cur[1][n]) * t for n in cur[1]}
        cur = k
    return cur[1]


def box(lib, name, frame=1):
    kind, s = lib[name]
    if kind == "art":
        x, y, w, h = s
        return [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
    pts = []
    for ch in s.get("children", []):
        if not any(a <= frame <= b for a, b in runs(ch, s["frames"])):
            continue
        p = pose_at(ch, frame)
        m = compose(p["x"], p["y"], p["scale_x"], p["scale_y"], p["rotation"])
        for (x, y) in box(lib, ch["symbol"], 1):
            pts.append(apply(m, x, y))
    return pts


def extent(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def main():
    lib = {}
    load(sys.argv[1], lib)
    cont = lib[sys.argv[2]][1]
    first = cont["children"][0]
    p = pose_at(first, 1)
    m = compose(p["x"], p["y"], p["scale_x"], p["scale_y"], p["rotation"])
    x0, y0, _, _ = extent([apply(m, x, y) for x, y in box(lib, first["symbol"], 1)])
    ox, oy = (-600, -400) if (round(x0), round(y0)) == (-600, -400) else (0, 0)
    bad = 0
    for i, ch in enumerate(cont["children"]):
        kind, s = lib[ch["symbol"]]
        frames = range(1, s["frames"] + 1) if kind == "clip" else [1]
        p = pose_at(ch, 1)
        m = compose(p["x"], p["y"], p["scale_x"], p["scale_y"], p["rotation"])
        worst = None
        for f in frames:
            pts = [apply(m, x, y) for x, y in box(lib, ch["symbol"], f)]
            if not pts:
                continue
            x0, y0, x1, y1 = extent(pts)
            out = max(ox - x0, oy - y0, x1 - ox - 1200, y1 - oy - 800)
            if out > 0.5 and (worst is None or out > worst[0]):
                worst = (out, f, (round(x0), round(y0), round(x1), round(y1)))
        if worst:
            bad += 1
            print(f"children[{i}] {ch.get('name', ch['symbol'])}: {worst[0]:.0f} outside on its frame {worst[1]}: {worst[2]}")
    print("all inside" if not bad else f"{bad} children reach outside")


if __name__ == "__main__":
    main()
