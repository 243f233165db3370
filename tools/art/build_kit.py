#!/usr/bin/env python3
"""Writes the shared art kit: assets/scenes/kit/*.svg and kit/kit.scene.json.

Run from the repository root: python3 tools/art/build_kit.py
Every animal's scene file imports kit/kit.scene.json; docs/art-kit.md lists
what is in it. The art is drawn here, shape by shape, in the palette of
docs/art-style.md.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import *  # noqa: F401,F403
from rig import Anim, Part, Rig

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "kit")
art = ArtWriter(os.path.join(ROOT, "art"), "art")
clips = {}


def clip(name, frames, children):
    clips[name] = {"frames": frames, "children": children}
    return name


# ---------------------------------------------------------------- skies ----
def skies():
    for name, stops in {
        "sky_day": [(0, DAYSKY), (0.7, DAYSKY), (1, CREAM)],
        "sky_evening": [(0, TWILIGHT), (0.35, LAVENDER), (0.7, APRICOT), (1, HONEY)],
        "sky_night": [(0, INDIGO), (0.75, TWILIGHT), (1, LAVENDER)],
    }.items():
        if name == "sky_day":
            stops = [(0, DAYSKY), (0.55, DAYSKY), (1, CREAM)]
        art.add(name, (0, 0, 1200, 800), '<rect width="1200" height="800" fill="url(#g)"/>',
                defs=linear("g", stops))
    # veils laid over a finished day scene to turn it into evening or night
    art.add("veil_dusk", (0, 0, 1200, 800), f'<rect width="1200" height="800" fill="{TWILIGHT}" opacity="0.28"/>')
    art.add("veil_night", (0, 0, 1200, 800), f'<rect width="1200" height="800" fill="{INDIGO}" opacity="0.45"/>')


# ----------------------------------------------------------- sky things ----
def sky_things():
    glow = radial("glow", [(0, SUN, 0.55), (0.55, SUN, 0.25), (1, SUN, 0)])
    art.add("sun", (-120, -120, 240, 240),
            '<circle r="120" fill="url(#glow)"/>' + circle(0, 0, 58, SUN, w=4)
            + light("M-38,-22 A44,44 0 0 1 -8,-46 A52,52 0 0 0 -38,-22 Z", 0.6), defs=glow)
    face = (closed_eye(-20, -6, 9, 4, happy=True) + closed_eye(20, -6, 9, 4, happy=True)
            + ellipse(-32, 12, 9, 6, ROSE, stroke=False, opacity=0.7) + ellipse(32, 12, 9, 6, ROSE, stroke=False, opacity=0.7)
            + stroke_path("M-12,14 Q0,26 12,14", 4))
    art.add("sun_smile", (-120, -120, 240, 240),
            '<circle r="120" fill="url(#glow)"/>' + circle(0, 0, 58, SUN, w=4)
            + light("M-38,-22 A44,44 0 0 1 -8,-46 A52,52 0 0 0 -38,-22 Z", 0.6) + face, defs=glow)
    # the one style of beams a tapped sun sends out (round-ended rays round a radius-58 sun)
    ray = "M-7,-76 Q0,-82 7,-76 L4,-102 Q0,-107 -4,-102 Z"
    art.add("sun_rays", (-112, -112, 224, 224),
            "".join(f'<path d="{ray}" fill="{SUN}" {line_style(3)} transform="rotate({a})"/>' for a in range(0, 360, 30)))
    mglow = radial("glow", [(0, STAR, 0.45), (1, STAR, 0)])
    crescent = "M8,-48 A50,50 0 1 0 8,48 A40,40 0 0 1 8,-48 Z"
    art.add("moon", (-100, -100, 200, 200),
            '<circle r="100" fill="url(#glow)"/>' + path(crescent, STAR, w=4)
            + closed_eye(-22, -4, 7, 3.5) + ellipse(-28, 10, 6, 4, ROSE, stroke=False, opacity=0.6), defs=mglow)
    art.add("moon_full", (-100, -100, 200, 200),
            '<circle r="100" fill="url(#glow)"/>' + circle(0, 0, 46, STAR, w=4)
            + circle(14, -12, 9, HONEY, stroke=False, opacity=0.45) + circle(-16, 16, 6, HONEY, stroke=False, opacity=0.45),
            defs=mglow)
    star = "M0,-14 Q3,-3 14,0 Q3,3 0,14 Q-3,3 -14,0 Q-3,-3 0,-14 Z"
    art.add("star", (-18, -18, 36, 36), path(star, STAR, w=2.5))
    art.add("sparkle", (-22, -22, 44, 44), path("M0,-18 Q4,-4 18,0 Q4,4 0,18 Q-4,4 -18,0 Q-4,-4 0,-18 Z", SUN, w=3))
    # clouds: overlapping rounds drawn as one outlined shape
    shapes = {
        "cloud_1": [("c", -58, 4, 30), ("c", -22, -18, 40), ("c", 26, -14, 36), ("c", 62, 6, 26), ("r", -88, 0, 176, 34, 17)],
        "cloud_2": [("c", -34, -2, 28), ("c", 4, -20, 34), ("c", 38, 0, 24), ("r", -60, -2, 120, 30, 15)],
        "cloud_3": [("c", -80, 6, 26), ("c", -46, -16, 34), ("c", -4, -28, 40), ("c", 42, -14, 34), ("c", 80, 6, 24),
                    ("r", -104, 0, 208, 32, 16)],
    }
    for name, prims in shapes.items():
        xs = [p[1] - p[3] if p[0] == "c" else p[1] for p in prims]
        xe = [p[1] + p[3] if p[0] == "c" else p[1] + p[3] for p in prims]
        ys = [p[2] - p[3] if p[0] == "c" else p[2] for p in prims]
        x0, x1, y0 = min(xs) - 6, max(xe) + 6, min(ys) - 6
        defs, body = clipped("k", prims, f'<rect x="{x0}" y="14" width="{x1 - x0}" height="40" fill="{LAVENDER}" opacity="0.35"/>')
        art.add(name, (x0, y0, x1 - x0, 40 - y0), union(prims, WHITE, 3.5) + body, defs=defs)
    # drifting clouds: a slow sway out and back (10 s), each cloud at its own pace
    for name, cloud, frames, dx in (("cloud_drift_1", "cloud_1", 240, 40), ("cloud_drift_2", "cloud_2", 288, -34),
                                    ("cloud_drift_3", "cloud_3", 336, 30)):
        a = Anim(frames).key(1, c__x=0).key(frames // 2 + 1, c__x=dx).key(frames, c__x=dx / frames)
        clip(name, frames, a.children(Rig([Part("c", None, (0, 0), cloud)])))
    # twinkling star
    a = Anim(48).key(1, s__s=1, s__alpha=1).key(24, s__s=0.7, s__alpha=0.55).key(48, s__s=1, s__alpha=1)
    clip("star_twinkle", 48, a.children(Rig([Part("s", None, (0, 0), "star")])))
    a = Anim(96).key(1, s__s=1).key(48, s__s=1.05).key(96, s__s=1)
    clip("sun_glow", 96, a.children(Rig([Part("s", None, (0, 0), "sun_smile")])))


# --------------------------------------------------------------- ground ----
def ground():
    def band(name, fill, top, amp, waves, height=800, phase=0.0, rim=None):
        pts = []
        for i in range(0, 61):
            x = 1200 * i / 60
            y = top - amp * math.sin(2 * math.pi * waves * i / 60 + phase) - amp * 0.4 * math.sin(2 * math.pi * (waves * 2.3) * i / 60 + 1.1 + phase)
            pts.append((x, y))
        d = f"M0,{fmt(height)} L0,{fmt(pts[0][1])} " + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in pts[1:]) + f" L1200,{fmt(height)} Z"
        top_line = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        ymin = min(y for _, y in pts) - 4
        body = f'<path d="{d}" fill="{fill}"/>' + stroke_path(top_line, 4)
        if rim:
            body += stroke_path(" ".join(("M" if i == 0 else "L") + f"{fmt(x)},{fmt(y + 7)}" for i, (x, y) in enumerate(pts)), 6, WHITE, 0.25)
        art.add(name, (0, ymin, 1200, height - ymin), body)
    band("hills_far", SAGE, 360, 26, 1.6, rim=True)
    band("hills_near", LEAF, 470, 18, 1.1, phase=1.7, rim=True)
    band("meadow", SAGE, 560, 10, 1.3, phase=0.4, rim=True)
    band("sand_bank", SAND, 620, 8, 1.8, phase=2.2, rim=True)


# ---------------------------------------------------------------- trees ----
def trees():
    trunk = "M-26,0 C-20,-60 -16,-150 -14,-206 L14,-206 C16,-150 20,-60 26,0 C16,8 -16,8 -26,0 Z"
    roots = "M-26,0 C-34,2 -40,6 -44,8 M26,0 C34,2 40,6 44,8"
    art.add("tree_trunk", (-50, -212, 100, 224),
            path(trunk, COCOA, w=4) + shade("M4,-206 L14,-206 C16,-150 20,-60 26,0 C18,5 10,6 6,6 C8,-60 6,-150 4,-206 Z", 0.22)
            + stroke_path(roots, 4) + stroke_path("M-6,-120 q6,-8 10,-2 M-4,-60 q6,-8 12,-1", 3, INK, 0.6))
    canopy = [("c", -70, -10, 62), ("c", 0, -52, 78), ("c", 72, -12, 60), ("c", -30, 30, 56), ("c", 36, 30, 56)]
    for name, fill, extra in (("tree_canopy", LEAF, ""), ("tree_canopy_sage", SAGE, ""), ("tree_canopy_fruit", LEAF, "fruit")):
        defs, inner = clipped("k", canopy, f'<ellipse cx="30" cy="70" rx="170" ry="60" fill="{INK}" opacity="0.16"/>'
                              f'<ellipse cx="-50" cy="-70" rx="70" ry="50" fill="{WHITE}" opacity="0.18"/>')
        body = union(canopy, fill, 4) + inner
        body += stroke_path("M-50,-20 q10,-12 22,-6 M20,-60 q12,-12 24,-4 M40,10 q10,-10 20,-2", 3.5, INK, 0.35)
        if extra:
            for (x, y) in ((-80, -10), (-30, -60), (20, -30), (70, -10), (-20, 30), (40, 40), (0, -90), (90, 24), (-70, 40)):
                body += circle(x, y, 11, APRICOT, w=3) + light(f"M{x - 6},{y - 3} a6,6 0 0 1 6,-6 a7,7 0 0 0 -6,6 Z", 0.6)
        art.add(name, (-140, -138, 280, 232), body, defs=defs)
    # a swaying round tree: canopy on the trunk top, turning gently about it
    for name, canopy_sym, frames in (("tree_round", "tree_canopy", 120), ("tree_round_sage", "tree_canopy_sage", 132),
                                     ("tree_fruit", "tree_canopy_fruit", 144)):
        a = Anim(frames).key(1, c=0).key(frames // 2, c=1.6).key(frames, c=0)
        clip(name, frames, a.children(Rig([Part("t", None, (0, 0), "tree_trunk"), Part("c", None, (0, -200), canopy_sym)])))
    # palm: curved trunk and six soft fronds
    ptrunk = "M-18,0 C-14,-80 -2,-170 22,-250 L44,-246 C22,-170 12,-80 18,0 C8,6 -8,6 -18,0 Z"
    rings = "".join(stroke_path(f"M{fmt(-14 + t * 0.1 + (22 * t / 250) ** 2 * 0.5 * 0)},{-t} q14,4 30,-2", 3, INK, 0.45)
                    for t in range(30, 240, 34))
    art.add("palm_trunk", (-24, -256, 74, 264), path(ptrunk, FUR, w=4) + rings)
    fronds = ""
    for ang, ln, col in ((-160, 130, MOSS), (-20, 130, MOSS), (-130, 120, LEAF), (-50, 125, LEAF), (-95, 100, SEAGREEN), (-75, 110, LEAF)):
        r = math.radians(ang)
        ex, ey = ln * math.cos(r), ln * math.sin(r)
        nx, ny = -math.sin(r), math.cos(r)
        mx, my = ex * 0.5 + nx * 30, ey * 0.5 + ny * 30 + 20
        d = (f"M0,0 Q{fmt(mx + nx * 22)},{fmt(my + ny * 22)} {fmt(ex)},{fmt(ey + 30)} "
             f"Q{fmt(mx - nx * 10)},{fmt(my - ny * 10)} 0,0 Z")
        fronds += path(d, col, w=4) + stroke_path(f"M0,0 Q{fmt(mx + nx * 6)},{fmt(my + ny * 6)} {fmt(ex * 0.92)},{fmt(ey * 0.92 + 28)}", 3, INK, 0.4)
    fronds += circle(-8, 8, 12, COCOA, w=3) + circle(10, 10, 12, COCOA, w=3) + circle(1, 20, 11, COCOA, w=3)
    art.add("palm_leaves", (-150, -135, 300, 200), fronds)
    a = Anim(108).key(1, c=0).key(54, c=3).key(108, c=0)
    clip("palm", 108, a.children(Rig([Part("t", None, (0, 0), "palm_trunk"), Part("c", None, (33, -248), "palm_leaves")])))
    # bushes and grass
    b1 = [("c", -50, -22, 34), ("c", -10, -44, 42), ("c", 36, -28, 36), ("c", 64, -12, 24), ("e", 6, -2, 76, 13)]
    defs, inner = clipped("k", b1, f'<ellipse cx="10" cy="4" rx="110" ry="26" fill="{INK}" opacity="0.16"/>'
                          f'<ellipse cx="-20" cy="-66" rx="40" ry="22" fill="{WHITE}" opacity="0.2"/>')
    # a soft contact shadow on the ground under the bush's closed, rounded foot
    foot = f'<ellipse cx="6" cy="0" rx="86" ry="4" fill="{INK}" opacity="0.16"/>'
    # a contact shadow for characters' rigs (tools/art/light.py): 100 across at scale 1
    art.add("shadow", (-51, -9, 102, 18), f'<ellipse cx="0" cy="0" rx="50" ry="8" fill="{INK}" opacity="0.22"/>'
            f'<ellipse cx="0" cy="0" rx="34" ry="5" fill="{INK}" opacity="0.1"/>')
    art.add("bush", (-92, -100, 188, 104), foot + f'<g transform="translate(0,-10)">{union(b1, LEAF, 4) + inner}</g>', defs=defs)
    flowers = "".join(circle(x, y, 7, c, w=2.5) + circle(x, y, 2.5, SUN, stroke=False)
                      for x, y, c in ((-40, -34, ROSE), (-2, -62, WHITE), (34, -36, ROSE), (58, -18, WHITE), (-60, -14, WHITE)))
    defs, inner = clipped("k", b1, f'<ellipse cx="10" cy="4" rx="110" ry="26" fill="{INK}" opacity="0.16"/>')
    art.add("bush_flowers", (-92, -100, 188, 104), foot + f'<g transform="translate(0,-10)">{union(b1, SAGE, 4) + inner + flowers}</g>', defs=defs)
    # five blades whose tips and outline stay inside the tuft's picture (x -40 to 40)
    blades = [(-21.5, -40, -20), (-11.5, -56, -10), (0.5, -62, 4), (10.5, -50, 18), (20.5, -34, 21)]
    g = ""
    for x, h, lean in blades:
        d = f"M{x},0 Q{x + lean * 0.2},{h * 0.6} {x + lean * 0.6},{h}"
        g += stroke_path(d, 13, INK)
    for x, h, lean in blades:
        d = f"M{x},0 Q{x + lean * 0.2},{h * 0.6} {x + lean * 0.6},{h}"
        g += stroke_path(d, 6, SAGE if x % 2 else LEAF)
    art.add("grass", (-40, -72, 80, 80), g)
    for name, col, petal in (("flower_rose", ROSE, WHITE), ("flower_sun", SUN, CREAM), ("flower_berry", BERRY, ROSE)):
        f = stroke_path("M0,0 Q-4,-30 0,-56", 9, INK) + stroke_path("M0,0 Q-4,-30 0,-56", 4, LEAF)
        f += path("M0,-26 q-22,-6 -26,-20 q18,0 26,20 Z", LEAF, w=3)
        for i in range(5):
            a = math.radians(i * 72 - 90)
            f += circle(fmt(12 * math.cos(a)), fmt(-62 + 12 * math.sin(a)), 10, col, w=3)
        f += circle(0, -62, 8, petal if col != SUN else APRICOT, w=3)
        art.add(name, (-34, -88, 68, 92), f)
    # a hanging vine from a branch: origin at its top
    v = stroke_path("M0,0 C14,60 -14,120 4,190 C14,230 -6,260 0,300", 13, INK) + stroke_path("M0,0 C14,60 -14,120 4,190 C14,230 -6,260 0,300", 7, MOSS)
    for y, s in ((50, 1), (110, -1), (170, 1), (235, -1)):
        v += path(f"M{4 * s},{y} q{18 * s},-14 {30 * s},-4 q-{12 * s},14 -{30 * s},4 Z", LEAF, w=3)
    art.add("vine", (-36, -6, 72, 312), v)
    a = Anim(100).key(1, v=-2).key(50, v=2).key(100, v=-2)
    clip("vine_sway", 100, a.children(Rig([Part("v", None, (0, 0), "vine")])))
    # leaves to frame a scene's edge
    leaf = "M0,0 C20,-30 70,-40 110,-20 C80,10 30,20 0,0 Z"
    fl = ""
    for ang, col, sc in ((-10, LEAF, 1.0), (30, MOSS, 0.9), (70, LEAF, 1.1), (-50, SAGE, 0.8)):
        fl += f'<g transform="rotate({ang}) scale({sc})">' + path(leaf, col, w=4) + stroke_path("M6,-2 C40,-16 70,-20 100,-18", 3, INK, 0.4) + "</g>"
    art.add("leaves", (-30, -110, 160, 230), fl)
    a = Anim(90).key(1, l=0).key(45, l=4).key(90, l=0)
    clip("leaves_sway", 90, a.children(Rig([Part("l", None, (0, 0), "leaves")])))


# ---------------------------------------------------------------- stones ---
def stones():
    for name, d, vb in (
        ("stone_big", "M-96,0 C-104,-40 -70,-86 -10,-90 C56,-94 100,-54 96,-10 C94,6 60,12 0,12 C-60,12 -94,8 -96,0 Z", (-104, -98, 208, 116)),
        ("stone_flat", "M-110,-4 C-112,-34 -70,-52 0,-52 C70,-52 112,-34 110,-4 C108,10 60,14 0,14 C-60,14 -108,10 -110,-4 Z", (-118, -58, 236, 78)),
        ("stone_small", "M-40,0 C-44,-20 -24,-38 0,-38 C26,-38 44,-20 40,0 C36,8 -36,8 -40,0 Z", (-48, -44, 96, 54)),
    ):
        prims = [("p", d)]
        defs, inner = clipped("k", prims, f'<ellipse cx="40" cy="14" rx="120" ry="40" fill="{INK}" opacity="0.18"/>'
                              f'<ellipse cx="-30" cy="{vb[1] + 10}" rx="50" ry="18" fill="{WHITE}" opacity="0.3"/>')
        art.add(name, vb, path(d, LIGHTFUR, w=4) + inner + stroke_path("M-20,-20 q10,-6 20,0", 3, INK, 0.35), defs=defs)


# ----------------------------------------------------------------- water ---
def water():
    # a band of river, 1200 wide, flat colour with light streaks; top edge soft
    top = "M0,20 " + " ".join(f"Q{fmt(x + 50)},{fmt(8 if (x // 100) % 2 else 30)} {fmt(x + 100)},20" for x in range(0, 1200, 100))
    d = top + " L1200,220 L0,220 Z"
    body = f'<path d="{d}" fill="url(#w)"/>' + stroke_path(top, 4)
    for x, y, ln in ((80, 70, 90), (300, 120, 130), (560, 80, 80), (760, 150, 120), (980, 90, 100), (180, 180, 70), (1060, 190, 80), (460, 190, 90)):
        body += stroke_path(f"M{x},{y} q{ln / 2},-10 {ln},0", 6, WHITE, 0.45)
    art.add("river", (0, 4, 1200, 216), body, defs=linear("w", [(0, WATER), (1, SEAGREEN)]))
    art.add("ripple", (-62, -20, 124, 40), ellipse(0, 0, 56, 14, "none", w=0, stroke=False)
            + '<ellipse rx="56" ry="14" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.8"/>')
    a = Anim(48).key(1, r__s=0.4, r__alpha=0).key(8, r__alpha=1).key(48, r__s=1.0, r__alpha=0, ease="out")
    clip("ripple_ring", 48, a.children(Rig([Part("r", None, (0, 0), "ripple")])))
    drop = "M0,-18 C6,-8 12,0 12,6 C12,14 6,18 0,18 C-6,18 -12,14 -12,6 C-12,0 -6,-8 0,-18 Z"
    art.add("drop", (-16, -22, 32, 44), path(drop, WATER, w=3) + light("M-6,4 a5,5 0 0 1 4,-6 a6,6 0 0 0 -4,6 Z", 0.8))
    sp = ""
    for x, y, r in ((-40, -10, -30), (-20, -40, -12), (0, -52, 0), (22, -40, 12), (42, -12, 30)):
        sp += f'<g transform="translate({x},{y}) rotate({r})">' + path(drop, WATER, w=3) + light("M-6,4 a5,5 0 0 1 4,-6 a6,6 0 0 0 -4,6 Z", 0.8) + "</g>"
    sp += path("M-56,6 Q-30,-10 0,4 Q30,-10 56,6 Q30,16 0,12 Q-30,16 -56,6 Z", WHITE, w=3)
    art.add("splash", (-64, -76, 128, 96), sp)
    pad = "M0,0 C-36,-2 -52,-16 -50,-26 C-46,-40 -10,-44 0,-40 L-4,-20 L10,-40 C34,-42 54,-34 52,-22 C50,-8 30,0 0,0 Z"
    art.add("lily_pad", (-58, -48, 116, 54), path(pad, SEAGREEN, w=3.5) + stroke_path("M-2,-20 L-30,-22 M-2,-20 L24,-10", 2.5, INK, 0.4))


# ----------------------------------------------------------------- fruit ---
def fruit():
    banana = "M-34,-6 C-20,18 24,20 38,-8 C40,-12 34,-14 32,-10 C18,8 -14,8 -28,-12 C-30,-16 -36,-12 -34,-6 Z"
    art.add("banana", (-42, -20, 86, 40), path(banana, SUN, w=3.5) + stroke_path("M-22,-2 C-8,8 12,8 26,-2", 3, HONEY)
            + circle(-32, -12, 3.5, COCOA, stroke=False) + circle(36, -10, 3, COCOA, stroke=False))
    bunch = ""
    for rot, dy in ((-28, 0), (0, 4), (28, 0)):
        bunch += f'<g transform="rotate({rot} 0 -30) translate(0,{dy})">' + path("M-6,-30 C-16,-4 -12,26 0,40 C6,44 12,40 8,34 C0,20 -2,-4 6,-30 Z", SUN, w=3.5) + "</g>"
    bunch += rect(-8, -44, 16, 18, COCOA, rx=5, w=3)
    art.add("banana_bunch", (-46, -50, 92, 100), bunch)
    leaf = path("M2,-24 q14,-14 26,-8 q-12,12 -26,8 Z", LEAF, w=3)
    art.add("mango", (-28, -40, 62, 70), path("M0,-24 C20,-26 28,-6 24,8 C20,24 -2,28 -16,20 C-30,10 -24,-22 0,-24 Z", APRICOT, w=3.5)
            + light("M-14,-8 a10,10 0 0 1 10,-10 a12,12 0 0 0 -10,10 Z", 0.6) + leaf)
    art.add("apple", (-28, -40, 62, 70), path("M0,-16 C14,-26 30,-14 26,4 C22,22 8,26 0,22 C-8,26 -22,22 -26,4 C-30,-14 -14,-26 0,-16 Z", BERRY, w=3.5)
            + stroke_path("M0,-16 q2,-8 6,-14", 4, COCOA) + light("M-16,-6 a9,9 0 0 1 8,-8 a11,11 0 0 0 -8,8 Z", 0.6) + leaf)
    art.add("orange", (-28, -40, 62, 70), circle(0, 0, 24, APRICOT, w=3.5) + light("M-14,-8 a10,10 0 0 1 10,-10 a12,12 0 0 0 -10,10 Z", 0.6) + leaf)
    art.add("coconut", (-30, -30, 60, 60), circle(0, 0, 26, COCOA, w=3.5) + circle(-8, -8, 4, INK, stroke=False)
            + circle(8, -8, 4, INK, stroke=False) + circle(0, 4, 4, INK, stroke=False) + shade("M10,-22 A26,26 0 0 1 10,22 A30,30 0 0 0 10,-22 Z", 0.2))
    # watermelon, whole and in slices; slices' origin at the middle of the rind
    melon = ellipse(0, 0, 62, 46, SEAGREEN, w=4)
    for dx in (-36, -12, 12, 36):
        melon += f'<path d="M{dx},-44 C{dx - 10},-20 {dx - 10},20 {dx},44" fill="none" stroke="{MOSS}" stroke-width="8" stroke-linecap="round"/>'
    melon += ellipse(0, 0, 62, 46, "none", w=4) + light("M-44,-18 a40,30 0 0 1 30,-22 a44,34 0 0 0 -30,22 Z", 0.4)
    art.add("watermelon", (-68, -52, 136, 104), melon)
    sl = path("M-56,0 A56,52 0 0 0 56,0 Z", SEAGREEN, w=4) + path("M-48,2 A48,42 0 0 0 48,2 Z", CREAM, stroke=False)
    sl_flesh = path("M-56,0 L56,0 A52,46 0 0 1 -56,0 Z", "none", stroke=False)
    flesh = "M-52,0 L52,0 C50,-8 30,-60 0,-60 C-30,-60 -50,-8 -52,0 Z"
    seeds = "".join(ellipse(x, y, 3, 5, INK, stroke=False, rot=r) for x, y, r in ((-20, -20, -20), (0, -34, 0), (20, -20, 20), (-8, -12, 0), (10, -10, 0)))
    slice_whole = path("M-58,0 C-56,-10 -34,-68 0,-68 C34,-68 56,-10 58,0 Z", SEAGREEN, w=4) + path(flesh, ROSE, w=3) + seeds
    slice_whole = (path("M-58,0 C-56,-10 -34,-68 0,-68 C34,-68 56,-10 58,0 C40,6 -40,6 -58,0 Z", SEAGREEN, w=4)
                   + path("M-50,-2 C-48,-10 -28,-60 0,-60 C28,-60 48,-10 50,-2 C30,2 -30,2 -50,-2 Z", ROSE, w=3)
                   + seeds + light("M-36,-30 a40,40 0 0 1 20,-22 a44,44 0 0 0 -20,22 Z", 0.5))
    art.add("watermelon_slice", (-64, -74, 128, 82), slice_whole)
    bite = ("M-58,0 C-56,-10 -34,-68 0,-68 C10,-68 18,-62 24,-56 C18,-50 20,-40 30,-38 C26,-30 34,-22 44,-26 C50,-16 56,-6 58,0 C40,6 -40,6 -58,0 Z")
    bite_in = ("M-50,-2 C-48,-10 -28,-60 0,-60 C8,-60 14,-56 18,-52 C12,-46 14,-34 26,-32 C22,-24 30,-16 40,-20 C44,-12 48,-6 50,-2 C30,2 -30,2 -50,-2 Z")
    art.add("watermelon_slice_bitten", (-64, -74, 128, 82), path(bite, SEAGREEN, w=4) + path(bite_in, ROSE, w=3)
            + "".join(ellipse(x, y, 3, 5, INK, stroke=False, rot=r) for x, y, r in ((-20, -20, -20), (-8, -12, 0), (4, -30, 0))))
    grapes = "".join(circle(x, y, 11, LAVENDER, w=3) for x, y in ((-12, -10), (10, -10), (-22, 8), (0, 8), (22, 8), (-10, 26), (12, 26), (0, 42)))
    art.add("grapes", (-36, -40, 72, 96), stroke_path("M0,-22 q2,-8 8,-12", 4, COCOA) + grapes + leaf.replace("2,-24", "6,-30"))


# ----------------------------------------------------------------- props ---
def props():
    # basket in two pieces so things can sit inside: back (rim behind) and front
    art.add("basket_back", (-70, -74, 140, 80), path("M-62,-44 A62,18 0 0 1 62,-44 L58,-36 A58,12 0 0 0 -58,-36 Z", COCOA, w=4)
            + stroke_path("M-50,-46 C-50,-110 50,-110 50,-46", 9, INK) + stroke_path("M-50,-46 C-50,-110 50,-110 50,-46", 4, HONEY))
    front = "M-62,-44 C-60,-20 -52,0 -40,4 L40,4 C52,0 60,-20 62,-44 C40,-34 -40,-34 -62,-44 Z"
    weave = "".join(stroke_path(f"M{-54 + i * 3},{-30 + i * 10} L{54 - i * 3},{-30 + i * 10}", 3, COCOA, 0.6) for i in range(3))
    weave += "".join(stroke_path(f"M{x},-36 L{x * 0.7},2", 3, COCOA, 0.6) for x in (-36, -12, 12, 36))
    art.add("basket_front", (-68, -52, 136, 62), path(front, HONEY, w=4) + weave
            + path("M-64,-44 C-40,-32 40,-32 64,-44 C64,-38 -64,-38 -64,-44 Z", APRICOT, w=3))
    clip("basket", 1, [{"symbol": "basket_back"}, {"symbol": "basket_front"}])
    # hand drum: origin at the middle of its foot
    drum = path("M-54,-96 C-50,-60 -34,-40 -26,-30 L-30,0 L30,0 L26,-30 C34,-40 50,-60 54,-96 Z", BERRY, w=4)
    drum += shade("M20,-96 L54,-96 C50,-60 34,-40 26,-30 L30,0 L14,0 C20,-40 30,-70 20,-96 Z", 0.2)
    drum += "".join(stroke_path(f"M{x},-92 L{x * 0.5},-34", 4, HONEY) for x in (-40, -20, 0, 20, 40))
    drum += stroke_path("M-30,-34 Q0,-26 30,-34", 5, SUN) + stroke_path("M-30,-4 Q0,2 30,-4", 5, SUN)
    drum += ellipse(0, -96, 56, 16, CREAM, w=4) + ellipse(-14, -100, 20, 5, WHITE, stroke=False, opacity=0.7)
    art.add("drum", (-62, -116, 124, 122), drum)
    # beach ball: origin at its centre
    ball = circle(0, 0, 34, WHITE, w=0, stroke=False)
    ball += path("M0,-34 C-22,-20 -22,20 0,34 A34,34 0 0 1 0,-34 Z", ROSE, stroke=False)
    ball += path("M0,-34 C22,-20 22,20 0,34 A34,34 0 0 0 0,-34 Z", SUN, stroke=False)
    ball += path("M0,-34 C-8,-20 -8,20 0,34 C8,20 8,-20 0,-34 Z", DAYSKY, stroke=False)
    ball += circle(0, 0, 34, "none", w=4) + stroke_path("M0,-34 C-22,-20 -22,20 0,34 M0,-34 C22,-20 22,20 0,34", 3)
    ball += light("M-22,-14 a24,24 0 0 1 14,-14 a28,28 0 0 0 -14,14 Z", 0.7)
    art.add("ball", (-38, -38, 76, 76), ball)


# ----------------------------------------------------------------- marks ---
def marks():
    note = "M6,-40 L6,-4 A11,9 0 1 1 0,-12 L0,-44 Q18,-40 22,-26 Q16,-34 6,-34 Z"
    art.add("note", (-18, -50, 46, 62), path(note, BERRY, w=3))
    art.add("notes", (-22, -54, 74, 68), path("M0,-8 A11,9 0 1 1 -6,-14 L-6,-46 L38,-52 L38,-14 A11,9 0 1 1 32,-20 L32,-38 L0,-34 Z", TWILIGHT, w=3))
    z = "M-12,-12 L12,-12 L-12,12 L12,12"
    art.add("zzz", (-30, -64, 66, 84), stroke_path(z, 10, INK) + stroke_path(z, 5, LAVENDER)
            + f'<g transform="translate(18,-38) scale(0.7)">' + stroke_path(z, 10, INK) + stroke_path(z, 5, LAVENDER) + "</g>")
    puff = [("c", -16, 0, 14), ("c", 0, -8, 16), ("c", 16, 0, 13), ("r", -28, -2, 56, 14, 7)]
    art.add("puff", (-36, -30, 72, 50), union(puff, CREAM, 3))
    art.add("heart", (-26, -24, 52, 48), path("M0,18 C-30,0 -26,-22 -12,-22 C-4,-22 0,-14 0,-12 C0,-14 4,-22 12,-22 C26,-22 30,0 0,18 Z", ROSE, w=3.5)
            + light("M-14,-12 a6,6 0 0 1 6,-5 a7,7 0 0 0 -6,5 Z", 0.8))
    art.add("boom", (-70, -40, 140, 60), "".join(
        stroke_path(f"M{fmt(math.cos(math.radians(a)) * 44)},{fmt(math.sin(math.radians(a)) * 26 - 10)} L{fmt(math.cos(math.radians(a)) * 62)},{fmt(math.sin(math.radians(a)) * 32 - 10)}", 6, SUN)
        for a in (-160, -130, -90, -50, -20)))
    # tap area: a plain round that clips use at alpha 0
    art.add("tap_area", (-50, -50, 100, 100), '<circle r="50" fill="#FFFFFF"/>')
    # hint arrow: tip at the origin, pointing down (rotate the instance to aim it)
    arrow = ("M-15,-100 Q-15,-108 -7,-108 L7,-108 Q15,-108 15,-100 L15,-50 L36,-50 Q48,-50 40,-40 "
             "L7,-6 Q0,1 -7,-6 L-40,-40 Q-48,-50 -36,-50 L-15,-50 Z")
    art.add("arrow_art", (-50, -114, 100, 118), path(arrow, HONEY, w=5)
            + light("M-8,-100 L-4,-100 L-4,-50 L-8,-50 Z", 0.7) + shade("M6,-100 L15,-100 L15,-50 L36,-50 Q44,-50 40,-44 L7,-10 Z", 0.14))
    # arrow: drops in, bounces towards the tip for about three seconds, fades;
    # its last frame shows nothing. The scene's arrows all stop when arrow1 ends,
    # so this length is how long a child is shown where to tap.
    frames, bounce = 84, 12
    a = Anim(frames)
    a.key(1, a__y=-40, a__alpha=0).key(5, a__y=0, a__alpha=1, ease="in").key(5, a__sy=0.86, a__sx=1.1)
    a.key(1, a__sy=1, a__sx=1)
    for start in range(5, frames - bounce, bounce):
        a.key(start + 3, a__sy=1, a__sx=1).key(start + 6, a__y=-24, ease="out")
        a.key(start + bounce, a__y=0, ease="in").key(start + bounce, a__sy=0.86, a__sx=1.1)
    a.key(frames - 8, a__sy=1, a__sx=1, a__alpha=1).key(frames, a__alpha=0)
    clip("arrow", frames, a.children(Rig([Part("a", None, (0, 0), "arrow_art")])))


def main():
    skies()
    sky_things()
    ground()
    trees()
    stones()
    water()
    fruit()
    props()
    marks()
    import kit_characters
    kit_characters.build(art, clip)
    write_scene(os.path.join(ROOT, "kit.scene.json"), art, clips)
    print(f"kit: {len(art.symbols)} art symbols, {len(clips)} clips")


if __name__ == "__main__":
    main()
