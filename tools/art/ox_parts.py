"""The ox's characters as parts with rigs: the ox in its coats and the props
its people use; `build` also draws the people its scenes use (the farmer,
the ploughman and the boatman of people.py).

Ox (side view, facing right; units with the middle of the hooves at 0,0, about
190 tall to the horn tips): body centre 0,-112 (214 x 112); neck 96,-138;
tail -104,-144; legs hang from hips at 54,-80 (front) and -74,-80 (back),
78 long to the hoof; far legs at 90,-80 and -38,-80 and drawn darker; the yoke
sits on the neck at 84,-170.
"""
import people
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 4

# coat: body, muzzle, patches (None: none), horns
COATS = {
    "brown": (FUR, LIGHTFUR, COCOA, CREAM),
    "white": (WOOL, PEACH, None, HONEY),
    "black": (SLATE, LIGHTFUR, None, CREAM),
    "gray": (LIGHTFUR, CREAM, FUR, CREAM),
    "patched": (CREAM, PEACH, FUR, HONEY),
}
PLOUGH_YOKE = (422, -112)  # where the beam meets the yoke, in the ploughman's units
BODY = [("e", 0, -112, 108, 58), ("c", 62, -140, 50), ("c", -72, -116, 46), ("e", 0, -82, 84, 34)]


def ox_art(art, coat, colors, P="ox_"):
    fur, muzzle, patch, horn = colors
    dark = f'<ellipse cx="10" cy="-70" rx="120" ry="30" fill="{INK}" opacity="0.16"/>'
    dark += f'<ellipse cx="-20" cy="-166" rx="80" ry="16" fill="{WHITE}" opacity="0.3"/>'
    if patch:
        dark += ellipse(-40, -120, 34, 24, patch, stroke=False, opacity=0.85) + ellipse(30, -150, 22, 14, patch, stroke=False, opacity=0.85)
    defs, inner = clipped(f"b{coat}", BODY, dark)
    body = union(BODY, fur, W) + inner + stroke_path("M60,-92 q10,8 22,4", 3, INK, 0.3)
    art.add(f"{P}{coat}_body", (-120, -182, 240, 130), body, defs=defs)
    # legs from the hip to the hoof
    for key, extra in (("leg", 0), ("leg_far", 0.28)):
        leg = path("M-17,-10 C-17,-20 17,-20 17,-10 L14,40 C15,50 14,58 13,64 L-13,64 C-14,58 -15,50 -14,40 Z", fur, w=W)
        leg += path("M-15,62 L15,62 Q17,78 12,80 L-12,80 Q-17,78 -15,62 Z", INK, w=3)
        if extra:
            leg += rect(-13, -10, 26, 72, INK, rx=13, stroke=False, opacity=extra)
        art.add(f"{P}{coat}_{key}", (-22, -22, 44, 106), leg)
    # tail: a rope with a tuft, hanging from its root
    tail = stroke_path("M0,0 C-10,20 -12,44 -8,66", 7, INK) + stroke_path("M0,0 C-10,20 -12,44 -8,66", 3.5, fur)
    tail += path("M-8,60 C-20,66 -20,86 -8,92 C4,86 6,66 -8,60 Z", patch or COCOA, w=3)
    art.add(f"{P}{coat}_tail", (-26, -6, 40, 104), tail)
    # head from the neck joint: ears, horns curving up, a broad face and soft muzzle
    h = ellipse(-12, -44, 22, 10, fur, rot=-20, w=W) + ellipse(-12, -44, 12, 5, ROSE, rot=-20, stroke=False)
    for x, s in ((4, -1), (50, 1)):
        h += path(f"M{x},-48 C{x + s * 6},-70 {x + s * 22},-82 {x + s * 30},-76 C{x + s * 22},-70 {x + s * 14},-62 {x + s * 12},-46 Z", horn, w=3.5)
    h += path("M-2,-40 C0,-62 52,-64 58,-40 C64,-16 70,6 60,22 L8,22 C0,6 -6,-16 -2,-40 Z", fur, w=W)
    if patch:
        h += path("M14,-54 C26,-60 40,-58 46,-48 C36,-44 24,-44 14,-54 Z", patch, stroke=False, opacity=0.8)
    h += ellipse(34, 20, 36, 24, muzzle, w=W) + ellipse(22, 18, 4, 5, INK, stroke=False) + ellipse(46, 18, 4, 5, INK, stroke=False)
    h += ellipse(6, -2, 7, 4.5, ROSE, stroke=False, opacity=0.7) + ellipse(62, -2, 7, 4.5, ROSE, stroke=False, opacity=0.7)
    h += light("M8,-46 a26,14 0 0 1 26,-10 a30,16 0 0 0 -26,10 Z", 0.35)
    art.add(f"{P}{coat}_head", (-38, -90, 124, 140), h)


def ox_faces(art, P="ox_"):
    """Eyes and mouths share the head's origin."""
    art.add(P + "eyes", (10, -34, 50, 22), eye(20, -22, 7) + eye(48, -22, 7))
    art.add(P + "eyes_closed", (10, -28, 50, 14), closed_eye(20, -22, 7.5, 3.5) + closed_eye(48, -22, 7.5, 3.5))
    art.add(P + "eyes_happy", (10, -30, 50, 16), closed_eye(20, -22, 7.5, 3.5, happy=True) + closed_eye(48, -22, 7.5, 3.5, happy=True))
    art.add(P + "mouth", (20, 28, 30, 14), stroke_path("M24,34 Q34,40 44,34", 3))
    art.add(P + "mouth_open", (18, 26, 34, 28), path("M22,32 Q34,28 46,32 Q44,50 34,50 Q24,50 22,32 Z", INK, w=2.5)
            + ellipse(34, 44, 6, 3.5, ROSE, stroke=False))
    art.add(P + "mouth_chew", (20, 28, 30, 14), stroke_path("M22,34 q6,-5 12,0 q6,5 12,0", 3))


def ox_rig(coat, P="ox_", eyes=None, extra_top=(), head_top=(), under=()):
    """Facing right; flip with root.sx = -1. leg_bf / leg_ff are the far legs (behind the body)."""
    return Rig([
        ground_shadow(240, 8),
        *under,
        Part("leg_bf", "body", (-38, -80), f"{P}{coat}_leg_far"),
        Part("leg_ff", "body", (90, -80), f"{P}{coat}_leg_far"),
        Part("tail", "body", (-104, -144), f"{P}{coat}_tail", rot=8),
        Part("body", None, (0, 0), f"{P}{coat}_body"),
        Part("leg_b", "body", (-74, -80), f"{P}{coat}_leg"),
        Part("leg_f", "body", (54, -80), f"{P}{coat}_leg"),
        Part("head", "body", (96, -138), f"{P}{coat}_head", scale=(1.2, 1.2)),
        Part("eyes", "head", (0, 0), eyes or P + "eyes"),
        Part("mouth", "head", (0, 0), P + "mouth"),
        *head_top,
        *extra_top,
    ])


def props_art(art, P="ox_"):
    # yoke: a curved wooden bar over the neck with two bows; origin at its middle
    y = path("M-34,-8 C-20,-16 20,-16 34,-8 L34,4 C20,-4 -20,-4 -34,4 Z", COCOA, w=3.5)
    y += stroke_path("M-22,0 C-26,22 -10,34 0,34 C10,34 26,22 22,0", 4, HONEY)
    art.add(P + "yoke", (-40, -20, 80, 60), y)
    # a cow bell on a strap, hanging from its top
    b = stroke_path("M0,-6 L0,4", 3) + path("M-10,4 C-10,-2 10,-2 10,4 L14,24 L-14,24 Z", SUN, w=3) + circle(0, 26, 4, INK, stroke=False)
    art.add(P + "bell", (-18, -10, 36, 42), b)
    # plough, drawn in the ploughman's own units (his hips at 0,0): the handle in his right hand,
    # the share at his feet, the beam up to the oxen's yoke
    p = stroke_path(f"M112,40 L{PLOUGH_YOKE[0]},{PLOUGH_YOKE[1]}", 11, INK) + stroke_path(f"M112,40 L{PLOUGH_YOKE[0]},{PLOUGH_YOKE[1]}", 6, COCOA)
    p += stroke_path("M80,-54 L126,76", 11, INK) + stroke_path("M80,-54 L126,76", 6, COCOA)
    p += path("M108,66 L150,74 L160,92 L114,90 Z", SLATE, w=3) + rect(70, -62, 22, 12, COCOA, rx=5, w=3)
    art.add(P + "plough", (60, PLOUGH_YOKE[1] - 10, PLOUGH_YOKE[0] - 50, 112 - PLOUGH_YOKE[1]), p)
    # painter's easel with a canvas; the picture grows on it in strokes
    e = stroke_path("M-40,90 L0,-70 L40,90 M0,-70 L0,90", 6, COCOA) + rect(-54, -56, 108, 84, CREAM, rx=4, w=W)
    art.add(P + "easel", (-60, -76, 120, 172), e)
    art.add(P + "stroke_sun", (-20, -20, 40, 40), circle(0, 0, 14, SUN, w=3))
    art.add(P + "stroke_hill", (-46, -16, 92, 30), path("M-42,12 C-26,-14 -6,-14 6,0 C18,-12 34,-10 42,12 Z", SAGE, w=3))
    art.add(P + "stroke_heart", (-16, -14, 32, 30), path("M0,12 C-22,-2 -14,-16 0,-6 C14,-16 22,-2 0,12 Z", ROSE, w=3))
    art.add(P + "brush", (-6, -6, 60, 12), stroke_path("M0,0 L44,0", 5, COCOA) + ellipse(50, 0, 7, 4, BERRY, w=2))
    # hay for the eater
    h = path("M-60,0 C-64,-30 -34,-54 0,-54 C34,-54 64,-30 60,0 Z", HONEY, w=W)
    for x, yy in ((-34, -20), (-8, -38), (18, -24), (40, -10)):
        h += stroke_path(f"M{x},{yy} l12,-8 M{x + 4},{yy + 8} l14,-4", 3, APRICOT)
    art.add(P + "hay", (-66, -60, 132, 64), h)
    art.add(P + "straw", (-12, -4, 24, 8), stroke_path("M-9,0 L9,0", 4, HONEY))


def build(art):
    for coat, colors in COATS.items():
        ox_art(art, coat, colors)
    ox_faces(art)
    props_art(art)
    people.build(art, ("farmer", "ploughman", "boatman"))
