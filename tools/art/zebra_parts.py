"""The zebra: parts in SVG and its side-view rig (facing right; flip with root.sx = -1).

Joints (zebra units, the hooves at 0,0 when it stands): body centre 0,-150;
hips -64,-128 and shoulders 64,-128 (22 below the body centre); knee 60 below
the hip, hoof 68 below the knee; neck 72,-174; head 34,-70 from the neck
(106,-244); tail -96,-170. The head's art: skull about its origin, the face
forward and down to the muzzle at 72,40; eye at 14,-8; the ear rises from
-12,-30. The far legs are drawn behind the body, a shade darker.

Coats (`COATS`): the same white zebra with bold stripes in warm dark ("z"),
in twilight purple ("zp") or in berry red ("zr"); every part of a coat has its
prefix (`z_body`, `zp_body`, ...). Faces are shared by all coats (`z_eyes`...).
"""
from four_legs import Joints, side_rig
from svgkit import *  # noqa: F401,F403

W = 5  # outline: the zebra is drawn at about 0.6 to 0.8 in its scenes
COATS = {"z": INK, "zp": TWILIGHT, "zr": BERRY}
COAT = WOOL
MUZZLE = SLATE
STRIPE = 13

BARREL = ("M-100,4 C-108,-26 -92,-46 -60,-46 C-24,-50 30,-52 62,-48 C92,-44 108,-24 102,2 "
          "C98,30 76,44 44,44 C6,48 -40,48 -70,40 C-92,34 -98,22 -100,4 Z")
NECK = "M-24,0 C-26,-34 -6,-66 24,-78 C46,-80 58,-66 52,-46 C44,-22 30,4 16,20 C2,28 -18,22 -24,0 Z"
FACE = ("M-28,-14 C-30,-36 -8,-44 10,-38 C34,-30 62,-6 80,16 C90,30 84,48 66,50 "
        "C50,52 34,42 24,32 C8,32 -14,24 -24,8 C-30,0 -30,-8 -28,-14 Z")


def bands(xs, d_of, col, w=STRIPE):
    return "".join(stroke_path(d_of(x), w, col) for x in xs)


def build(art):
    faces(art)
    for P, s in COATS.items():
        coat(art, P + "_", s)


def coat(art, P, s):
    # body: a rounded barrel with curved stripes, a rim of light along the back
    body_stripes = bands(range(-78, 90, 30), lambda x: f"M{x - 6},-52 C{x + 8},-24 {x - 8},10 {x + 4},50", s)
    body_stripes += stroke_path("M-112,-10 C-96,-18 -84,-16 -74,-8", 10, s)
    defs, inner = clipped("k", [("p", BARREL)], body_stripes
                          + f'<ellipse cx="0" cy="48" rx="120" ry="30" fill="{INK}" opacity="0.16"/>'
                          + f'<ellipse cx="20" cy="-50" rx="76" ry="12" fill="{WHITE}" opacity="0.5"/>')
    art.add(P + "body", (-112, -58, 224, 114), path(BARREL, COAT, w=W) + inner + path(BARREL, "none", w=W), defs=defs)
    # neck with the mane along its crest
    neck_stripes = bands(range(-20, 60, 20), lambda x: f"M{x - 30},{-x - 8} C{x - 10},{-x - 4} {x + 10},{-x + 8} {x + 34},{-x + 14}", s, 11)
    defs, inner = clipped("n", [("p", NECK)], neck_stripes + f'<ellipse cx="40" cy="10" rx="30" ry="50" fill="{INK}" opacity="0.14"/>')
    crest = [("c", x, y, r) for x, y, r in ((-32, -8, 12), (-33, -28, 13), (-26, -48, 13), (-12, -64, 13), (6, -76, 13), (26, -84, 12))]
    neck = union(crest, s, 4)
    neck += "".join(circle(x - 3, y - 4, 4, WHITE, stroke=False, opacity=0.25) for _, x, y, _r in crest)
    neck += path(NECK, COAT, w=W) + inner + path(NECK, "none", w=W)
    art.add(P + "neck", (-40, -104, 100, 134), neck, defs=defs)
    # head: a long kind face, a soft dark muzzle, the ear and the forelock
    head_stripes = bands((-18, -2, 14), lambda x: f"M{x - 8},-46 C{x + 2},-30 {x - 4},-14 {x + 8},2", s, 9)
    head_stripes += stroke_path("M30,-30 C36,-20 38,-10 34,0 M46,-20 C52,-10 52,2 48,10", 8, s)
    defs, inner = clipped("h", [("p", FACE)], head_stripes + f'<ellipse cx="56" cy="48" rx="50" ry="14" fill="{INK}" opacity="0.14"/>')
    head = path("M-14,-28 C-26,-52 -22,-70 -12,-76 C-2,-66 2,-46 0,-32 Z", COAT, w=4)  # ear
    head += path("M-11,-34 C-18,-50 -16,-62 -11,-68 C-6,-58 -5,-46 -6,-36 Z", ROSE, stroke=False, opacity=0.8)
    head += path(FACE, COAT, w=W) + inner + path(FACE, "none", w=W)
    head += path("M46,6 C62,14 80,20 86,32 C90,44 80,52 66,50 C52,50 38,42 32,32 C32,20 38,10 46,6 Z", MUZZLE, w=4)
    head += ellipse(78, 28, 5.5, 4, INK, stroke=False, rot=30) + light("M52,14 q12,2 20,10 q-10,-4 -20,-10 Z", 0.5)
    head += path("M-6,-40 C4,-52 18,-52 26,-44 C16,-44 8,-40 2,-32 Z", s, w=3.5)  # forelock
    head += ellipse(30, 14, 9, 6, ROSE, stroke=False, opacity=0.7)
    art.add(P + "head", (-34, -84, 128, 142), head, defs=defs)
    # legs: upper leg from the hip, shin with the hoof from the knee
    for key, extra in (("", 0.0), ("_far", 0.22)):
        up = rect(-14, -14, 28, 80, COAT, rx=14, w=W)
        up_in = bands((12, 32, 50), lambda y: f"M-16,{y} Q0,{y + 6} 16,{y}", s, 9)
        defs_u, inner_u = clipped("u", [("r", -14, -14, 28, 80, 14)], up_in)
        up += inner_u + rect(-14, -14, 28, 80, "none", rx=14, w=W)
        lo = rect(-10, -8, 20, 70, COAT, rx=10, w=W)
        defs_l, inner_l = clipped("l", [("r", -10, -8, 20, 70, 10)], bands((8, 24, 40), lambda y: f"M-12,{y} Q0,{y + 5} 12,{y}", s, 7))
        lo += inner_l + rect(-10, -8, 20, 70, "none", rx=10, w=W)
        lo += path("M-12,52 L12,52 L14,68 Q0,72 -14,68 Z", INK, w=4)  # hoof
        if extra:
            up += rect(-14, -14, 28, 80, INK, rx=14, stroke=False, opacity=extra)
            lo += rect(-10, -8, 20, 70, INK, rx=10, stroke=False, opacity=extra)
        art.add(P + "leg" + key, (-20, -20, 40, 92), up, defs=defs_u)
        art.add(P + "shin" + key, (-20, -14, 40, 90), lo, defs=defs_l)
    tail = stroke_path("M0,0 C-10,14 -14,30 -12,46", 7, INK) + stroke_path("M0,0 C-10,14 -14,30 -12,46", 3, COAT)
    tail += path("M-12,40 C-24,50 -22,70 -12,76 C-2,70 0,52 -12,40 Z", s, w=3.5)
    art.add(P + "tail", (-30, -6, 40, 88), tail)


def faces(art):
    """Eyes and mouths share the head's origin; every coat uses them."""
    P = "z_"
    art.add(P + "eyes", (0, -24, 30, 30), circle(14, -8, 12, WHITE, w=3) + eye(15, -8, 8.5))
    art.add(P + "eyes_closed", (0, -18, 30, 18), closed_eye(14, -8, 10, 4))
    art.add(P + "eyes_happy", (0, -22, 30, 22), closed_eye(14, -8, 10, 4, happy=True))
    art.add(P + "eyes_up", (0, -26, 30, 30), circle(14, -8, 12, WHITE, w=3) + eye(15, -10, 8.5, looking=(0.4, -1)))
    art.add(P + "eyes_wide", (-2, -28, 34, 34), circle(14, -8, 14, WHITE, w=3) + eye(15, -8, 9.5))
    art.add(P + "mouth", (48, 34, 36, 18), stroke_path("M54,42 Q64,48 74,42", 4))
    art.add(P + "mouth_open", (44, 30, 44, 32), path("M50,40 Q64,34 78,40 Q74,58 62,58 Q50,56 50,40 Z", INK, w=3)
            + ellipse(63, 51, 8, 4.5, ROSE, stroke=False))
    art.add(P + "mouth_chew", (48, 34, 36, 18), stroke_path("M52,42 q6,-6 12,0 q6,6 12,0", 4))


JOINTS = Joints(hn=(-62, 22), hb=(-64, 22), fn=(66, 22), fb=(64, 22), knee=(0, 60), tail=(-96, -20), tail_rot=8,
                neck=(72, -24), head=(34, -70))


def rig(P="z_", extra_top=(), extra_under=(), eyes=None, head_top=()):
    """Facing right, in the coat `P`; channels as `four_legs.side_rig`. Every coat has the same face."""
    P = P if P.endswith("_") else P + "_"
    return side_rig(P, JOINTS, eyes or "z_eyes", "z_mouth", head_top=head_top, extra_top=extra_top, extra_under=extra_under)
