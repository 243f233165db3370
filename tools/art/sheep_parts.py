"""The sheep's characters as parts with rigs: the sheep itself, adult people
(a farmer and a woman; any animal's scenes can reuse them) and a rabbit.

Sheep (side view, facing right; units with the middle of the feet at 0,0):
neck 62,-104; tail -84,-104; legs hang from hips at 44,-48 (front) and
-44,-48 (back), 48 long to the hoof; far legs 8 further back and drawn darker.
Adult (front view, hips at 0,0, about 330 tall): neck 0,-150; shoulders
-44,-138 and 44,-138; hips -20,-4 and 20,-4; upper arm 52 to the elbow,
forearm 48 to the middle of the hand; legs 82 to the sole.
Rabbit (front view, feet at 0,0): neck 0,-70; ears -14,-50 and 14,-50 from
the neck; arms -22,-58 and 22,-58; forearm-less paws 30 long.
"""
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 4
FACE = COCOA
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
    h += shade("M20,20 C34,26 54,20 60,2 C62,14 56,22 44,24 C34,28 26,26 20,20 Z", 0.3)
    h += ellipse(46, 10, 16, 12, LIGHTFUR, stroke=False, opacity=0.55)
    h += ellipse(52, 6, 3, 2.4, INK, stroke=False)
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


# ----------------------------------------------------------------- adults ---
ADULTS = {
    # name: skin, hair, top, bottom (None: a dress), shoes, style
    "man": (PEACH, COCOA, SEAGREEN, TWILIGHT, COCOA, "hat"),
    "woman": (FUR, INK, BERRY, None, HONEY, "bun"),
}


def adult_art(art, key, colors, P="ad_"):
    skin, hair_c, top, bottom, shoes, style = colors
    head = circle(-44, -50, 10, skin, w=W) + circle(44, -50, 10, skin, w=W)
    head += rect(-12, -10, 24, 16, skin, rx=6, w=W)
    head += ellipse(0, -56, 44, 50, skin, w=W)
    head += ellipse(-26, -36, 8, 5, ROSE, stroke=False, opacity=0.7) + ellipse(26, -36, 8, 5, ROSE, stroke=False, opacity=0.7)
    head += ellipse(0, -48, 6, 5, skin, w=3)
    if style == "hat":  # a straw hat over short hair
        head += path("M-44,-60 C-46,-92 -20,-104 0,-100 C24,-104 48,-90 44,-60 C34,-80 -34,-80 -44,-60 Z", hair_c, w=W)
        head += ellipse(0, -92, 72, 14, HONEY, w=W) + path("M-38,-94 C-38,-140 38,-140 38,-94 Z", HONEY, w=W)
        head += path("M-38,-98 C-20,-90 20,-90 38,-98 L38,-106 C20,-98 -20,-98 -38,-106 Z", BERRY, w=3)
        head += stroke_path("M-26,-124 q6,-6 12,0 M8,-126 q6,-6 12,0", 3, COCOA, 0.5)
    else:  # hair in a bun
        head += circle(0, -112, 22, hair_c, w=W)
        head += path("M-46,-48 C-52,-96 -20,-110 0,-108 C20,-110 52,-96 46,-48 C40,-70 20,-80 0,-74 C-20,-80 -40,-70 -46,-48 Z", hair_c, w=W)
        head += circle(18, -126, 6, ROSE, w=3)
    head += light("M-30,-90 a34,34 0 0 1 20,-12 a38,38 0 0 0 -20,12 Z", 0.3)
    art.add(f"{P}{key}_head", (-78, -148, 156, 158), head)
    if bottom:  # shirt, braces and trousers
        body = path("M-36,-146 C-54,-146 -56,-124 -52,-96 L-44,-14 L44,-14 L52,-96 C56,-124 54,-146 36,-146 Z", top, w=W)
        body += stroke_path("M-30,-120 L30,-120 M-36,-90 L36,-90 M-40,-60 L40,-60 M-10,-146 L-16,-14 M14,-146 L18,-14", 3, WHITE, 0.35)
        body += path("M-46,-18 L46,-18 L48,8 C24,14 -24,14 -48,8 Z", bottom, w=W)
        body += stroke_path("M-26,-144 L-30,-18 M26,-144 L30,-18", 5, bottom)
        body += stroke_path("M-14,-144 Q0,-130 14,-144", 3)
    else:
        body = path("M-34,-146 C-50,-146 -52,-124 -46,-100 C-56,-64 -66,-20 -68,10 C-30,20 30,20 68,10 C66,-20 56,-64 46,-100 "
                    "C52,-124 50,-146 34,-146 Z", top, w=W)
        body += path("M-40,-50 L40,-50 C50,-20 56,0 58,8 C30,14 -30,14 -58,8 C-56,0 -50,-20 -40,-50 Z", CREAM, w=3)
        body += stroke_path("M-14,-144 Q0,-130 14,-144", 3) + circle(0, -116, 5, WHITE, w=2)
    body += shade("M20,-144 C42,-144 52,-130 50,-96 L46,-16 L26,-16 C32,-60 36,-110 20,-144 Z", 0.12)
    art.add(f"{P}{key}_body", (-74, -152, 148, 176), body)
    art.add(f"{P}{key}_arm", (-18, -14, 36, 74), rect(-13, -10, 26, 66, top, rx=13, w=W))
    art.add(f"{P}{key}_forearm", (-16, -12, 32, 76), rect(-9, -8, 18, 48, skin, rx=9, w=W) + circle(0, 48, 13, skin, w=W))
    leg = rect(-11, -6, 22, 84, bottom or skin, rx=11, w=W)
    leg += ellipse(7, 82, 19, 10, shoes, w=W) + light("M-4,78 a10,5 0 0 1 14,-2 a12,6 0 0 0 -14,2 Z", 0.5)
    art.add(f"{P}{key}_leg", (-18, -10, 48, 106), leg)


def adult_faces(art, P="ad_"):
    art.add(P + "eyes", (-30, -70, 60, 24), eye(-17, -60, 7.5) + eye(17, -60, 7.5))
    art.add(P + "eyes_closed", (-30, -66, 60, 16), closed_eye(-17, -60, 8, 3.5) + closed_eye(17, -60, 8, 3.5))
    art.add(P + "eyes_happy", (-30, -68, 60, 18), closed_eye(-17, -60, 8, 3.5, happy=True) + closed_eye(17, -60, 8, 3.5, happy=True))
    art.add(P + "mouth", (-16, -34, 32, 16), stroke_path("M-10,-28 Q0,-19 10,-28", 3.5))
    art.add(P + "mouth_open", (-16, -36, 32, 24), path("M-11,-30 Q0,-32 11,-30 Q10,-14 0,-14 Q-10,-14 -11,-30 Z", INK, w=2.5)
            + ellipse(0, -19, 5, 3, ROSE, stroke=False))
    art.add(P + "mouth_o", (-10, -34, 20, 20), ellipse(0, -24, 5, 6, INK, w=2))


def adult_rig(key, P="ad_", eyes=None, extra_top=(), in_hand_l=(), in_hand_r=()):
    """Facing the viewer; arm_l / leg_l on the viewer's left. Things held go after the forearm they hang from."""
    return Rig([
        Part("leg_l", "body", (-20, -4), f"{P}{key}_leg", scale=(-1, 1)),
        Part("leg_r", "body", (20, -4), f"{P}{key}_leg"),
        Part("body", None, (0, 0), f"{P}{key}_body"),
        Part("head", "body", (0, -150), f"{P}{key}_head"),
        Part("eyes", "head", (0, 0), eyes or P + "eyes"),
        Part("mouth", "head", (0, 0), P + "mouth"),
        Part("arm_l", "body", (-44, -138), f"{P}{key}_arm", rot=10),
        Part("fore_l", "arm_l", (0, 52), f"{P}{key}_forearm", rot=4),
        *in_hand_l,
        Part("arm_r", "body", (44, -138), f"{P}{key}_arm", rot=-10),
        Part("fore_r", "arm_r", (0, 52), f"{P}{key}_forearm", rot=-4),
        *in_hand_r,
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
    for key, colors in ADULTS.items():
        adult_art(art, key, colors)
    adult_faces(art)
    rabbit_art(art)
