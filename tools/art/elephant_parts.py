"""The elephant: parts in SVG and its side-view rig, in three coats.

Elephant units, facing right, the ground under the middle of the body at 0,0
(an elephant is about 230 tall to the top of its head and 330 from tail to
trunk). Joints: legs at -62,-75 (back) and 52,-75 (front), 75 long to the
sole; neck 72,-124; in the head's units the ear at 4,-30, the eye at 50,-26
and the trunk's root at 74,6; trunk segments 40, 36 and 32 long, each
hanging straight down at rotation 0 (a negative rotation swings it forward).

Parts of coat c are named e<c>_body, e<c>_head, e<c>_ear, e<c>_leg,
e<c>_leg_far, e<c>_tail, e<c>_trunk1..3; the faces (e_eye, e_eye_closed,
e_eye_happy, e_eye_wide, e_mouth, e_mouth_open) are shared by every coat.
"""
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 5  # outline: elephants are drawn at 0.6 to 0.8 in their scenes
COATS = {
    # key: skin, ear inside
    "g": (LIGHTFUR, ROSE),
    "l": (LAVENDER, PEACH),
    "p": (PEACH, ROSE),
}
BODY = ("M-112,-92 C-118,-142 -80,-182 -10,-184 C50,-186 96,-160 104,-120 C112,-80 96,-46 60,-40 "
        "C20,-34 -40,-34 -78,-40 C-100,-46 -110,-62 -112,-92 Z")
SKULL = "M-26,-20 C-30,-62 0,-82 34,-80 C70,-78 92,-52 90,-18 C88,14 70,34 40,36 C10,38 -22,20 -26,-20 Z"
EAR = "M4,-34 C-26,-48 -68,-34 -70,4 C-72,40 -44,66 -12,62 C8,60 14,40 10,20 Z"
EAR_IN = "M-2,-20 C-24,-30 -54,-20 -56,6 C-58,32 -38,50 -16,48 C-2,46 2,30 0,14 Z"
TRUNK = ((36, 34, 29), (32, 29, 24), (30, 24, 20))  # length, width at the top, width at the bottom


def segment(length, w0, w1, tip=False):
    """A trunk segment hanging from its joint: a tapered capsule; wrinkles across it."""
    a, b = w0 / 2, w1 / 2
    d = (f"M{-a},0 C{-a},{-a * 1.1} {a},{-a * 1.1} {a},0 L{b},{length} "
         f"C{b},{length + b * 1.2} {-b},{length + b * 1.2} {-b},{length} Z")
    wr = "".join(stroke_path(f"M{-a * 0.6},{length * t} q{a * 0.6},{4} {a * 1.2},0", 2.5, INK, 0.35) for t in (0.35, 0.7))
    body = shade(f"M{a * 0.25},0 L{a},0 L{b},{length} L{b * 0.25},{length} Z", 0.14) + wr
    if tip:
        body += ellipse(0, length + b * 0.55, b * 0.5, b * 0.28, INK, stroke=False, opacity=0.55)
    return d, body


def build(art):
    # faces in the head's units
    art.add("e_eye", (36, -44, 32, 34), eye(50, -26, 9) + stroke_path("M40,-40 q6,-6 14,-6", 3))
    art.add("e_eye_closed", (36, -36, 30, 20), closed_eye(50, -28, 10, 4))
    art.add("e_eye_happy", (36, -40, 30, 22), closed_eye(50, -26, 10, 4, happy=True))
    art.add("e_eye_wide", (34, -46, 34, 38), circle(50, -26, 14, WHITE, w=3) + eye(52, -25, 7))
    art.add("e_mouth", (28, 12, 34, 26), stroke_path("M34,20 Q42,32 54,24", 4))
    art.add("e_mouth_open", (26, 8, 36, 36), path("M32,16 Q46,12 56,20 Q52,38 40,38 Q30,36 32,16 Z", INK, w=3)
            + ellipse(43, 31, 7, 4, ROSE, stroke=False))
    for key, (skin, inner) in COATS.items():
        P = f"e{key}_"
        defs, inside = clipped("k", [("p", BODY)], f'<ellipse cx="-10" cy="-30" rx="140" ry="44" fill="{INK}" opacity="0.16"/>'
                               f'<ellipse cx="-30" cy="-178" rx="70" ry="20" fill="{WHITE}" opacity="0.3"/>')
        body = path(BODY, skin, w=W) + inside
        body += stroke_path("M-60,-150 q10,-8 22,-4 M-20,-160 q10,-8 22,-4", 3, INK, 0.25)
        art.add(P + "body", (-124, -192, 236, 164), body, defs=defs)
        defs, inside = clipped("k", [("p", SKULL)], f'<ellipse cx="30" cy="40" rx="70" ry="22" fill="{INK}" opacity="0.14"/>'
                               f'<ellipse cx="24" cy="-74" rx="40" ry="14" fill="{WHITE}" opacity="0.32"/>')
        head = path(SKULL, skin, w=W) + inside + ellipse(44, 6, 10, 6, ROSE, stroke=False, opacity=0.75)
        head += stroke_path("M20,-66 q6,-10 14,-6", 3.5)  # a little tuft
        art.add(P + "head", (-34, -88, 132, 132), head, defs=defs)
        ear = path(EAR, skin, w=W) + path(EAR_IN, inner, stroke=False, opacity=0.85) + shade(EAR_IN, 0.08)
        art.add(P + "ear", (-76, -42, 96, 112), ear)
        for n, (ln, w0, w1) in enumerate(TRUNK, 1):
            d, inside = segment(ln, w0, w1, tip=n == 3)
            seg = path(d, skin, w=W - 0.5) + inside
            if n == 1:  # the root melts into the face
                seg += ellipse(0, -3, w0 / 2 - 1.5, w0 * 0.5, skin, stroke=False)
            art.add(f"{P}trunk{n}", (-w0 / 2 - 4, -w0 * 0.6 - 4, w0 + 8, ln + w0 * 1.2 + 8), seg)
        leg = rect(-23, -30, 46, 105, skin, rx=22, w=W) + shade("M8,-26 Q23,-26 23,-10 L23,60 Q18,74 8,74 Z", 0.15)
        nails = "".join(ellipse(x, 68, 6, 4.5, CREAM, w=2.5) for x in (-10, 4, 16))
        art.add(P + "leg", (-28, -35, 56, 115), leg + nails)
        art.add(P + "leg_far", (-28, -35, 56, 115), leg + rect(-23, -30, 46, 105, INK, rx=22, stroke=False, opacity=0.16))
        tail = stroke_path("M0,0 C-14,10 -20,30 -18,52", 9, INK) + stroke_path("M0,0 C-14,10 -20,30 -18,52", 4, skin)
        tail += path("M-26,48 C-28,60 -18,70 -12,62 C-8,56 -12,48 -18,46 Z", COCOA, w=3)
        art.add(P + "tail", (-34, -8, 44, 82), tail)


def side_rig(coat="g", eyes="e_eye", extra_top=(), extra_under=()):
    """Facing right (flip with root.sx = -1). Far legs behind the body, near legs in front."""
    P = f"e{coat}_"
    return Rig([
        ground_shadow(260, 14),
        *extra_under,
        Part("leg_bf", "body", (-42, -78), P + "leg_far"),
        Part("leg_ff", "body", (70, -78), P + "leg_far"),
        Part("tail", "body", (-110, -100), P + "tail"),
        Part("body", None, (0, 0), P + "body"),
        Part("leg_b", "body", (-74, -75), P + "leg"),
        Part("leg_f", "body", (40, -75), P + "leg"),
        Part("trunk3", "trunk2", (0, TRUNK[1][0]), P + "trunk3", rot=-48),
        Part("trunk2", "trunk1", (0, TRUNK[0][0]), P + "trunk2", rot=-16),
        Part("head", "body", (72, -124), P + "head"),
        Part("trunk1", "head", (74, 6), P + "trunk1", rot=12),
        Part("eyes", "head", (0, 0), eyes),
        Part("mouth", "head", (0, 0), "e_mouth"),
        Part("ear", "head", (4, -30), P + "ear"),
        *extra_top,
    ])
