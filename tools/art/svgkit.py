"""Palette and small SVG helpers for Lullabo's hand-drawn art.

Every SVG the art scripts write goes through `svg()`, so all art shares the
palette, the warm-dark outline and the round caps and joins of docs/art-style.md.
Shading is the outline colour at low opacity and light is white at low
opacity, so nothing leaves the palette.
"""
import json
import os
import re

# Palette (docs/art-style.md)
INDIGO, TWILIGHT, LAVENDER, STAR = "#2E3A6B", "#4A5A9A", "#8E8CC8", "#FFF1B8"
HONEY, APRICOT, PEACH, CREAM = "#F6C667", "#F4A261", "#F7C8A8", "#FFF4DE"
DAYSKY, WATER, SAGE, LEAF, MOSS, SAND = "#A8D8EA", "#7EC4CF", "#8FBF8F", "#5E9E6E", "#3F7A5A", "#E9D8A6"
COCOA, FUR, LIGHTFUR, SLATE, WOOL = "#6D4C41", "#8D6E63", "#BCAAA4", "#55556A", "#F5F0E6"
ROSE, BERRY, SUN, SEAGREEN, WHITE = "#E88FA3", "#C2577A", "#FFD966", "#4FB39A", "#FFFFFF"
INK = "#3E2F3A"  # outline: warm dark, never black

SHADE = 0.16     # opacity of INK used as the one shade of a flat colour
LIGHT = 0.35     # opacity of WHITE used for rim light and highlights


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{fmt(v)}"')
    return " ".join(out)


def line_style(w=4, color=INK):
    return f'stroke="{color}" stroke-width="{fmt(w)}" stroke-linecap="round" stroke-linejoin="round"'


def shape(tag, fill=INK, stroke=True, w=4, opacity=None, extra="", **geo):
    st = line_style(w) if stroke else 'stroke="none"'
    op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
    return f'<{tag} {attrs(**geo)} fill="{fill}" {st}{op} {extra}/>'


def circle(cx, cy, r, fill, **kw):
    return shape("circle", fill, cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, fill, rot=None, **kw):
    extra = f'transform="rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})"' if rot else ""
    return shape("ellipse", fill, cx=cx, cy=cy, rx=rx, ry=ry, extra=extra, **kw)


def path(d, fill, **kw):
    return shape("path", fill, d=d, **kw)


def rect(x, y, w_, h, fill, rx=0, **kw):
    return shape("rect", fill, x=x, y=y, width=w_, height=h, rx=rx, **kw)


def stroke_path(d, w=4, color=INK, opacity=None):
    op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
    return f'<path d="{d}" fill="none" {line_style(w, color)}{op}/>'


def smooth(pts, closed=False):
    """Path data through the points as one smooth curve (Catmull-Rom drawn as cubic Béziers)."""
    n = len(pts)
    at = (lambda i: pts[i % n]) if closed else (lambda i: pts[min(max(i, 0), n - 1)])
    d = f"M{fmt(round(pts[0][0], 1))},{fmt(round(pts[0][1], 1))}"
    for i in range(n if closed else n - 1):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C" + " ".join(f"{fmt(round(x, 1))},{fmt(round(y, 1))}" for x, y in (c1, c2, p2))
    return d + (" Z" if closed else "")


def shade(d, opacity=SHADE):
    return f'<path d="{d}" fill="{INK}" stroke="none" opacity="{fmt(opacity)}"/>'


def light(d, opacity=LIGHT):
    return f'<path d="{d}" fill="{WHITE}" stroke="none" opacity="{fmt(opacity)}"/>'


def eye(cx, cy, r, looking=(0, 0)):
    """A big kind eye: warm dark pupil with two white highlights."""
    px, py = cx + looking[0] * r * 0.25, cy + looking[1] * r * 0.25
    return (circle(px, py, r, INK, stroke=False)
            + circle(px - r * 0.35, py - r * 0.38, r * 0.36, WHITE, stroke=False)
            + circle(px + r * 0.3, py + r * 0.32, r * 0.15, WHITE, stroke=False))


def closed_eye(cx, cy, r, w=4, happy=False):
    """Closed eye: a soft downward arc (asleep) or an upward one (happy)."""
    if happy:
        return stroke_path(f"M{fmt(cx - r)},{fmt(cy + r * 0.3)} Q{fmt(cx)},{fmt(cy - r * 0.9)} {fmt(cx + r)},{fmt(cy + r * 0.3)}", w)
    return stroke_path(f"M{fmt(cx - r)},{fmt(cy)} Q{fmt(cx)},{fmt(cy + r * 0.8)} {fmt(cx + r)},{fmt(cy)}", w)


def svg(viewbox, body, defs=""):
    x, y, w, h = viewbox
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" width="{fmt(w)}" height="{fmt(h)}">{d}{body}</svg>\n')


def stop_elements(stops):
    """<stop>s from (offset, colour) or (offset, colour, opacity) tuples."""
    return "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"{"" if a is None else f" stop-opacity=" + chr(34) + fmt(a) + chr(34)}/>'
                   for o, c, a in ((t + (None,))[:3] for t in stops))


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = stop_elements(stops)
    return f'<linearGradient id="{id_}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = stop_elements(stops)
    return f'<radialGradient id="{id_}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{s}</radialGradient>'


def write_scene(path, art, clips, root=None, imports=()):
    """Writes a scene file: the art's symbols, then the clips, with its imports and root clip if any."""
    doc = {"lullabo-scene": 1}
    if imports:
        doc["import"] = list(imports)
    if root:
        doc["root"] = root
    # the idle-life clips (rig.py) that the clips use, with the closed eyes the file can show
    import rig
    known = set(art.symbols) | set(clips)
    for name in imports:
        with open(os.path.join(os.path.dirname(path), name)) as f:
            known |= set(json.load(f).get("symbols", {}))
    idle = rig.resolve_idle(clips, known)
    doc["symbols"] = {**art.symbols, **clips, **idle}
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


CANVAS_EDGES_X = (0, 1200, -600, 600)   # the canvas's sides, drawn from the top-left or about the centre
CANVAS_EDGES_Y = (0, 800, -400, 400)
BLEED = 12
_NUM = r"-?\d+(?:\.\d+)?(?:e-?\d+)?"


def bleed_edges(body, viewbox):
    """Scenery as wide as the canvas, with every absolute path point that lies on a side of the canvas
    (and of the picture) moved BLEED beyond it: an outlined shape closed along the edge then draws its
    outline outside the picture, where nothing shows, instead of a dark line down the screen's edge."""
    x0, y0, w, h = viewbox
    xs = [v for v in (x0, x0 + w) if v in CANVAS_EDGES_X]
    ys = [v for v in (y0, y0 + h) if v in CANVAS_EDGES_Y]

    def push_x(v):
        for e in xs:
            if abs(v - e) < 0.5:
                return e - BLEED if e == x0 else e + BLEED
        return v

    def push_y(v):
        for e in ys:
            if abs(v - e) < 0.5:
                return e - BLEED if e == y0 else e + BLEED
        return v

    def fix_d(d):
        toks = re.findall(r"[A-Za-z]|" + _NUM, d)
        res, cmd, k = [], None, 0
        for t in toks:
            if t.isalpha():
                cmd, k = t, 0
                res.append(t)
                continue
            v = float(t)
            if cmd in "MLCQST":
                v = push_x(v) if k % 2 == 0 else push_y(v)
            elif cmd == "H":
                v = push_x(v)
            elif cmd == "V":
                v = push_y(v)
            elif cmd == "A" and k % 7 in (5, 6):
                v = push_x(v) if k % 7 == 5 else push_y(v)
            k += 1
            res.append(fmt(float(v)) if v != float(t) else t)
        if res == toks:
            return d
        out_d = ""
        for t in res:
            if out_d and not t.isalpha() and not out_d[-1].isalpha():
                out_d += " "
            out_d += t
        return out_d

    if w < 1100 or not (xs or ys):
        return body
    return re.sub(r'(<path d=")([^"]+)(")', lambda m: m.group(1) + fix_d(m.group(2)) + m.group(3), body)


class ArtWriter:
    """Writes SVG files into one folder and remembers their symbol entries."""

    def __init__(self, folder, rel_prefix):
        self.folder = folder
        self.rel = rel_prefix  # path of the folder relative to the scene file
        self.symbols = {}
        os.makedirs(folder, exist_ok=True)

    def add(self, name, viewbox, body, defs="", origin=None):
        fname = name.replace("_", "-") + ".svg"
        # librsvg 2.54 cannot draw group opacity under a rotation that is not a
        # multiple of 90 degrees (and spoils the draws after it), so every
        # opacity becomes fill and stroke opacity, which need no group.
        body = bleed_edges(body, viewbox)
        text = re.sub(r'(?<![-\w])opacity="([^"]*)"', r'fill-opacity="\1" stroke-opacity="\1"', svg(viewbox, body, defs))
        with open(os.path.join(self.folder, fname), "w") as f:
            f.write(text)
        entry = {"svg": f"{self.rel}/{fname}" if self.rel else fname}
        if origin is not None:
            entry["origin"] = origin
        self.symbols[name] = entry
        return name


def prim_svg(p, fill, stroke_w=None, opacity=None):
    """One primitive: ('c', cx, cy, r) | ('e', cx, cy, rx, ry[, rot]) | ('r', x, y, w, h, rx) | ('p', d)."""
    st = f'stroke="{INK}" stroke-width="{fmt(stroke_w)}" stroke-linejoin="round" stroke-linecap="round"' if stroke_w else 'stroke="none"'
    op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
    k = p[0]
    if k == "c":
        return f'<circle cx="{fmt(p[1])}" cy="{fmt(p[2])}" r="{fmt(p[3])}" fill="{fill}" {st}{op}/>'
    if k == "e":
        rot = f' transform="rotate({fmt(p[5])} {fmt(p[1])} {fmt(p[2])})"' if len(p) > 5 and p[5] else ""
        return f'<ellipse cx="{fmt(p[1])}" cy="{fmt(p[2])}" rx="{fmt(p[3])}" ry="{fmt(p[4])}" fill="{fill}" {st}{op}{rot}/>'
    if k == "r":
        return f'<rect x="{fmt(p[1])}" y="{fmt(p[2])}" width="{fmt(p[3])}" height="{fmt(p[4])}" rx="{fmt(p[5])}" fill="{fill}" {st}{op}/>'
    return f'<path d="{p[1]}" fill="{fill}" {st}{op}/>'


def union(prims, fill, w=4):
    """Several overlapping shapes drawn as one outlined shape (outline pass, then fill pass)."""
    return ("".join(prim_svg(p, INK, stroke_w=w * 2) for p in prims)
            + "".join(prim_svg(p, fill) for p in prims))


def clipped(clip_id, prims, body):
    """`body` clipped to the union of `prims` (for shade and light inside a shape)."""
    cp = "".join(prim_svg(p, "#000") for p in prims)
    return f'<clipPath id="{clip_id}">{cp}</clipPath>', f'<g clip-path="url(#{clip_id})">{body}</g>'
