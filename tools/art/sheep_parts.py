"""The sheep's characters as parts with rigs: the sheep itself and a rabbit;
`build` also draws the people its scenes use (the man and the woman of
people.py).

Sheep (side view, facing right; units with the middle of the feet at 0,0):
neck 62,-104; tail -84,-104; legs hang from hips at 44,-48 (front) and
-44,-48 (back), 48 long to the hoof; far legs 8 further back and drawn darker.
Rabbit (front view, feet at 0,0): neck 0,-70; ears -14,-50 and 14,-50 from
the neck; arms -22,-58 and 22,-58; forearm-less paws 30 long.
"""
import people
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 4
FACE = LIGHTFUR  # the grey-beige face of the home screen's tile
MUZZLE = "#CDBDB7"
WOOL_BODY = [("e", 0, -96, 84, 50), ("c", -58, -118, 30), ("c", -20, -138, 32), ("c", 24, -138, 30),
             ("c", 60, -116, 28), ("c", 70, -84, 26), ("c", 40, -62, 28), ("c", -6, -58, 30), ("c", -52, -64, 28),
             ("c", -80, -90, 26)]


def wool_body(key, tint=None):
    """The woolly body; `tint` dresses it (a goalkeeper's jersey band, a scarf)."""
    defs, inner = clipped(f"k{key}", WOOL_BODY, f'<ellipse cx="20" cy="-40" rx="110" ry="34" fill="{INK}" opacity="0.14"/>'
                          f'<ellipse cx="-30" cy="-150" rx="60" ry="22" fill="{WHITE}" opacity="0.6"/>')
    g = union(WOOL_BODY, WOOL, W) + inner
    for x, y in ((-40, -100), (0, -112), (36, -96), (-10, -84), (-56, -88), (20, -76)):
        g += stroke_path(f"M{x - 8},{y} q8,-9 16,0", 3, INK, 0.22)
    if tint:
        g += tint
    return defs, g


def sheep_art(art, P="sh_"):
    defs, g = wool_body("b")
    art.add(P + "body", (-118, -176, 228, 150), g, defs=defs)
    # a goalkeeper: the same wool in a jersey with a number-less stripe
    jersey = ('<g clip-path="url(#kj)">' + rect(-90, -112, 180, 30, SUN, stroke=False, opacity=0.9)
              + rect(-90, -112, 180, 30, "none", w=3) + "</g>")
    defs_j, _ = clipped("kj", WOOL_BODY, "")
    defs, g = wool_body("g", jersey)
    art.add(P + "body_keeper", (-118, -176, 228, 150), g, defs=defs + defs_j)
    # legs: from the hip joint down to the hoof
    for key, col in (("leg", FACE), ("leg_far", None)):
        leg = rect(-8, -6, 16, 50, FACE, rx=8, w=W) + path("M-10,38 L10,38 Q12,50 8,52 L-8,52 Q-12,50 -10,38 Z", INK, w=3)
        if col is None:
            leg += rect(-8, -6, 16, 50, INK, rx=8, stroke=False, opacity=0.28)
        art.add(P + key, (-14, -10, 28, 66), leg)
    # tail: a small wool puff
    art.add(P + "tail", (-36, -22, 44, 40), union([("c", -14, 0, 16), ("c", -2, -8, 10)], WOOL, W)
            + light("M-24,-6 a10,8 0 0 1 10,-8 a12,10 0 0 0 -10,8 Z", 0.6))
    # head from the neck joint: a long soft face, ears, a wool cap
    face = "M-8,-30 C8,-54 46,-50 58,-24 C68,-4 62,18 44,24 C26,30 4,20 -4,6 C-12,-8 -14,-20 -8,-30 Z"
    h = ellipse(-6, -24, 24, 10, FACE, rot=-24, w=W) + ellipse(-8, -24, 14, 5, ROSE, rot=-24, stroke=False)
    h += path(face, FACE, w=W)
    h += shade("M20,20 C34,26 54,20 60,2 C62,14 56,22 44,24 C34,28 26,26 20,20 Z", 0.2)
    h += ellipse(46, 8, 17, 13, MUZZLE, stroke=False)
    h += path("M48,2 L57,2 Q58,7 52.5,10 Q47,7 48,2 Z", COCOA, w=2)
    h += union([("c", 2, -44, 16), ("c", 20, -52, 16), ("c", 36, -46, 13)], WOOL, W)
    h += ellipse(30, 8, 7, 4.5, ROSE, stroke=False, opacity=0.8)
    art.add(P + "head", (-36, -72, 104, 102), h)
    art.add(P + "eyes", (16, -24, 26, 26), eye(28, -12, 7.5))
    art.add(P + "eyes_closed", (16, -18, 28, 16), closed_eye(29, -12, 8, 3.5))
    art.add(P + "eyes_happy", (16, -20, 28, 16), closed_eye(29, -12, 8, 3.5, happy=True))
    art.add(P + "mouth", (36, 10, 26, 16), stroke_path("M42,17 Q48,22 54,16", 3))
    art.add(P + "mouth_open", (34, 8, 30, 26), path("M40,14 Q48,10 56,14 Q56,28 48,28 Q40,28 40,14 Z", INK, w=2.5)
            + ellipse(48, 24, 5, 3, ROSE, stroke=False))
    art.add(P + "mouth_chew", (36, 10, 26, 14), stroke_path("M40,16 q4,-4 8,0 q4,4 8,0", 3))
    # goalkeeper gloves (worn on the front hooves' place when the keeper stands up)
    art.add(P + "glove", (-18, -18, 36, 36), circle(0, 0, 14, SUN, w=W) + rect(-8, 8, 16, 8, BERRY, rx=3, w=3))


def sheep_rig(P="sh_", body="body", extra_top=(), head_top=()):
    """Facing right; flip with root.sx = -1. leg_bf/leg_ff are the far legs (behind the body)."""
    return Rig([
        ground_shadow(170, 4),
        Part("leg_bf", "body", (-36, -48), P + "leg_far"),
        Part("leg_ff", "body", (52, -48), P + "leg_far"),
        Part("tail", "body", (-84, -104), P + "tail"),
        Part("body", None, (0, 0), P + body),
        Part("leg_b", "body", (-44, -48), P + "leg"),
        Part("leg_f", "body", (44, -48), P + "leg"),
        Part("head", "body", (62, -104), P + "head"),
        Part("eyes", "head", (0, 0), P + "eyes"),
        Part("mouth", "head", (0, 0), P + "mouth"),
        *head_top,
        *extra_top,
    ])


# ----------------------------------------------------------------- rabbit ---
def rabbit_art(art, P="rb_"):
    fur, belly = LIGHTFUR, CREAM
    body = ellipse(0, -34, 30, 36, fur, w=W) + ellipse(0, -28, 18, 24, belly, stroke=False)
    body += ellipse(-16, -4, 16, 8, fur, w=W) + ellipse(16, -4, 16, 8, fur, w=W)
    body += shade("M16,-66 C30,-56 34,-30 26,-10 C22,-30 22,-50 16,-66 Z", 0.18)
    art.add(P + "body", (-36, -76, 72, 86), body)
    ear = ellipse(0, -30, 12, 32, fur, w=W) + ellipse(0, -28, 6, 22, ROSE, stroke=False, opacity=0.8)
    art.add(P + "ear", (-16, -66, 32, 72), ear)
    head = circle(0, -26, 28, fur, w=W) + ellipse(0, -14, 14, 9, belly, stroke=False)
    head += ellipse(0, -18, 5, 3.5, ROSE, w=2) + stroke_path("M-4,-12 Q0,-8 4,-12", 2.5)
    head += stroke_path("M-10,-16 L-30,-20 M-10,-12 L-30,-10 M10,-16 L30,-20 M10,-12 L30,-10", 2, INK, 0.5)
    head += ellipse(-18, -14, 5, 3.5, ROSE, stroke=False, opacity=0.7) + ellipse(18, -14, 5, 3.5, ROSE, stroke=False, opacity=0.7)
    art.add(P + "head", (-34, -58, 68, 64), head)
    art.add(P + "eyes", (-16, -38, 32, 16), eye(-10, -30, 5) + eye(10, -30, 5))
    art.add(P + "eyes_happy", (-16, -36, 32, 12), closed_eye(-10, -30, 5.5, 3, happy=True) + closed_eye(10, -30, 5.5, 3, happy=True))
    art.add(P + "paw", (-10, -8, 20, 44), rect(-7, -4, 14, 34, fur, rx=7, w=W))


def rabbit_rig(P="rb_"):
    return Rig([
        Part("ear_l", "head", (-12, -46), P + "ear", rot=-10),
        Part("ear_r", "head", (12, -46), P + "ear", rot=10),
        Part("body", None, (0, 0), P + "body"),
        Part("head", "body", (0, -66), P + "head"),
        Part("eyes", "head", (0, 0), P + "eyes"),
        Part("paw_l", "body", (-20, -56), P + "paw", rot=20),
        Part("paw_r", "body", (20, -56), P + "paw", rot=-20),
    ])


def build(art):
    sheep_art(art)
    people.build(art, ("man", "woman"))
    rabbit_art(art)
