"""The kit's characters: birds and children, drawn as parts with rigs.

`build(art, clip)` writes the parts' SVGs and the kit's ready-made clips.
The rig functions (`songbird_rig`, `parrot_rig`, `eagle_rig`, `child_rig`)
are for animals' own scripts: they return a `rig.Rig` whose parts use the
kit's symbol names, so an animal animates a kit character with `rig.Anim`
and writes the result into its own scene file. docs/art-kit.md lists the
joints and the channels.
"""
import math

from rig import Anim, Part, Rig
from svgkit import *  # noqa: F401,F403

# ----------------------------------------------------------------- birds ---
SONGBIRDS = {
    # name: body, belly, wing, wing tip, beak
    "white": (WHITE, CREAM, WOOL, LAVENDER, HONEY),
    "blue": (DAYSKY, CREAM, TWILIGHT, INDIGO, HONEY),
    "sun": (SUN, CREAM, APRICOT, COCOA, APRICOT),
    "rose": (ROSE, CREAM, BERRY, TWILIGHT, HONEY),
}


def songbird_art(art, key, colors):
    body, belly, wing, tip, beak = colors
    shape_ = [("e", 0, -40, 40, 33), ("c", 26, -68, 26)]
    tail = "M-26,-40 C-54,-44 -76,-40 -86,-28 C-80,-18 -56,-20 -30,-24 Z"
    g = path(tail, wing, w=4) + path("M-30,-34 C-56,-34 -70,-30 -80,-26", "none", w=3)
    g += stroke_path("M-6,-10 L-8,0 M-14,1 L-2,1 M8,-10 L8,0 M2,1 L14,1", 4, COCOA)
    defs, inner = clipped("k", shape_, f'<ellipse cx="10" cy="-4" rx="60" ry="20" fill="{INK}" opacity="0.13"/>'
                          f'<ellipse cx="14" cy="-98" rx="30" ry="14" fill="{WHITE}" opacity="0.45"/>')
    g += union(shape_, body, 4) + inner
    g += ellipse(10, -30, 24, 18, belly, stroke=False)
    g += eye(34, -72, 6.5) + ellipse(30, -56, 7, 4.5, ROSE, stroke=False, opacity=0.75)
    g += stroke_path("M14,-92 q4,-10 12,-12", 4)  # a little tuft
    art.add(f"songbird_{key}_body", (-92, -100, 154, 106), g, defs=defs)
    w = "M0,0 C20,2 20,28 -4,40 C-28,48 -46,34 -42,20 C-38,6 -18,-2 0,0 Z"
    art.add(f"songbird_{key}_wing", (-50, -6, 78, 54), path(w, wing, w=4)
            + path("M-42,20 C-40,34 -24,44 -10,40 C-24,38 -34,30 -42,20 Z", tip, stroke=False)
            + stroke_path("M-6,12 C-14,20 -20,24 -30,26", 3, INK, 0.4))
    art.add(f"songbird_{key}_beak", (-4, -10, 26, 20), path("M0,-7 Q10,-5 18,0 Q10,5 0,7 Z", beak, w=3.5))
    art.add(f"songbird_{key}_beak_open", (-4, -16, 26, 30),
            path("M0,-8 Q10,-10 18,-8 Q10,-2 0,-1 Z", beak, w=3.5) + path("M0,2 Q8,4 15,10 Q6,11 0,8 Z", beak, w=3.5))


def songbird_rig(key):
    """Perched songbird facing right; origin at its feet. Channels: root.*, body, wing, beak.sym."""
    return Rig([
        Part("body", None, (0, 0), f"songbird_{key}_body"),
        Part("beak", "body", (48, -72), f"songbird_{key}_beak"),
        Part("wing", "body", (-2, -52), f"songbird_{key}_wing"),
    ])


def parrot_art(art):
    shape_ = [("e", 0, -58, 34, 46, -12), ("c", 16, -110, 30)]
    g = path("M-22,-30 C-34,10 -40,50 -38,86 C-30,88 -24,86 -20,82 C-16,50 -6,10 4,-16 Z", TWILIGHT, w=4)
    g += path("M-10,-26 C-18,14 -18,50 -12,80 C-6,82 0,80 2,76 C2,44 6,10 12,-18 Z", SEAGREEN, w=4)
    g += stroke_path("M-8,-10 L-10,0 M-18,1 L-2,1 M8,-10 L8,0 M0,1 L16,1", 5, COCOA)
    defs, inner = clipped("k", shape_, f'<ellipse cx="20" cy="-14" rx="50" ry="24" fill="{INK}" opacity="0.15"/>'
                          f'<ellipse cx="0" cy="-144" rx="34" ry="14" fill="{WHITE}" opacity="0.35"/>')
    g += union(shape_, BERRY, 4) + inner
    g += path("M14,-124 C28,-130 44,-120 42,-104 C40,-92 24,-90 16,-98 C8,-106 6,-120 14,-124 Z", CREAM, stroke=False)
    g += eye(28, -112, 7) + ellipse(22, -94, 6, 4, ROSE, stroke=False, opacity=0.8)
    g += stroke_path("M0,-138 q4,-14 16,-16 M8,-138 q8,-12 20,-10", 4)
    art.add("parrot_body", (-50, -160, 100, 252), g, defs=defs)
    w = "M0,0 C22,4 18,40 -6,62 C-18,72 -34,68 -34,52 C-34,30 -22,4 0,0 Z"
    art.add("parrot_wing", (-40, -6, 66, 80), path(w, SUN, w=4)
            + path("M-34,44 C-32,60 -20,72 -6,62 C2,54 6,44 6,36 C-6,44 -20,48 -34,44 Z", SEAGREEN, stroke=False)
            + stroke_path(w, 4) + stroke_path("M-8,20 C-14,28 -20,32 -28,34", 3, INK, 0.4))
    beak = "M0,-10 C14,-14 26,-6 24,8 C22,14 18,16 16,12 C16,4 10,0 0,2 Z"
    art.add("parrot_beak", (-4, -16, 32, 36), path(beak, HONEY, w=3.5) + path("M0,2 C8,2 12,6 14,10 C8,12 2,10 0,8 Z", COCOA, w=3))
    art.add("parrot_beak_open", (-4, -20, 32, 44), path("M0,-14 C14,-18 26,-10 24,4 C22,10 18,12 16,8 C16,0 10,-4 0,-2 Z", HONEY, w=3.5)
            + path("M0,6 C8,8 14,14 14,20 C8,22 2,18 0,14 Z", COCOA, w=3) + ellipse(6, 4, 4, 3, ROSE, stroke=False))


def parrot_rig():
    """Perched parrot facing right; origin at its feet (the tail hangs below). Channels: root.*, body, wing, beak.sym."""
    return Rig([
        Part("body", None, (0, 0), "parrot_body"),
        Part("beak", "body", (40, -112), "parrot_beak"),
        Part("wing", "body", (-6, -82), "parrot_wing"),
    ])


def eagle_art(art):
    # flying, facing right; origin at the middle of the body
    far = "M0,0 C-10,-40 -40,-110 -70,-140 C-78,-120 -78,-100 -72,-86 C-84,-92 -92,-80 -88,-66 C-98,-66 -102,-52 -94,-42 C-70,-28 -34,-8 0,0 Z"
    art.add("eagle_wing_far", (-106, -146, 112, 152), path(far, COCOA, w=4) + shade(far, 0.25))
    near = far
    art.add("eagle_wing", (-106, -146, 112, 152), path(near, FUR, w=4)
            + path("M-70,-140 C-78,-120 -78,-100 -72,-86 C-84,-92 -92,-80 -88,-66 C-98,-66 -102,-52 -94,-42 C-80,-60 -74,-100 -70,-140 Z", COCOA, stroke=False)
            + stroke_path(near, 4) + stroke_path("M-10,-10 C-30,-40 -44,-70 -56,-96", 3, INK, 0.4))
    tail = "M-50,-6 C-74,-18 -96,-14 -104,-2 C-98,8 -96,14 -100,22 C-84,22 -66,16 -50,8 Z"
    shape_ = [("e", 0, 0, 58, 26, -6), ("c", 52, -20, 26)]
    g = path(tail, WOOL, w=4)
    g += stroke_path("M-8,22 L-4,34 M6,22 L10,34", 6, HONEY)
    defs, inner = clipped("k", shape_, f'<ellipse cx="0" cy="30" rx="70" ry="18" fill="{INK}" opacity="0.18"/>')
    g += union(shape_, COCOA, 4) + inner
    g += path("M30,-24 C34,-44 64,-52 76,-30 C80,-16 74,-2 58,2 C44,4 30,-6 30,-24 Z", WOOL, stroke=False)
    g += eye(60, -26, 6.5) + ellipse(54, -10, 6, 4, ROSE, stroke=False, opacity=0.8)
    art.add("eagle_body", (-110, -52, 210, 92), g, defs=defs)
    art.add("eagle_beak", (-4, -14, 34, 30), path("M0,-10 C16,-12 28,-4 26,10 C22,8 16,4 0,6 Z", HONEY, w=3.5))
    art.add("eagle_beak_open", (-4, -18, 34, 38), path("M0,-12 C16,-14 28,-6 26,6 C22,4 16,0 0,0 Z", HONEY, w=3.5)
            + path("M0,6 C10,8 18,12 20,16 C10,18 4,14 0,12 Z", HONEY, w=3.5))


def eagle_rig():
    """Flying eagle facing right; origin at the body's middle. Flap: wing.sy from 1 (up) to -0.7 (down)."""
    return Rig([
        Part("wing_far", "body", (-4, -14), "eagle_wing_far", rot=8),
        Part("body", None, (0, 0), "eagle_body"),
        Part("beak", "body", (74, -26), "eagle_beak"),
        Part("wing", "body", (8, -12), "eagle_wing"),
    ])


def bird_clips(clip):
    for key in SONGBIRDS:
        a = Anim(72)
        a.key(1, body__sy=1, body=0).key(18, body__sy=0.97).key(36, body__sy=1, body=-6).key(44, body=0).key(72, body__sy=1)
        a.key(50, wing=0).key(54, wing=-25).key(58, wing=0)
        clip(f"songbird_{key}", 72, a.children(songbird_rig(key)))
    a = Anim(84).key(1, body=0).key(30, body=-5).key(60, body=3).key(84, body=0)
    a.key(40, wing=0).key(46, wing=-20).key(52, wing=0)
    clip("parrot", 84, a.children(parrot_rig()))
    a = Anim(16).key(1, wing__sy=1, wing_far__sy=1, body__y=0).key(9, wing__sy=-0.7, wing_far__sy=-0.5, body__y=-6)
    a.key(16, wing__sy=0.9, wing_far__sy=0.9, body__y=0)
    clip("eagle_flap", 16, a.children(eagle_rig()))


# -------------------------------------------------------------- children ---
def build(art, clip):
    for key, colors in SONGBIRDS.items():
        songbird_art(art, key, colors)
    parrot_art(art)
    eagle_art(art)
    bird_clips(clip)
    import kit_children
    kit_children.build(art, clip)
