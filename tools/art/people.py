"""Grown-up people for any animal's scenes, as parts with a rig: one figure
dressed as each of the cast in `ADULTS`. Each animal's script draws the ones
its scenes use into its own folder (`build(art, ("man", "woman"))`).

Front view, hips at 0,0, about 330 tall: neck 0,-150; shoulders -44,-138 and
44,-138; hips -20,-4 and 20,-4; upper arm 52 to the elbow, forearm 48 to the
middle of the hand; legs 82 to the sole.
"""
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 4
ADULTS = {
    # name: skin, hair, top, bottom (None: a dress), shoes, headwear ("hat", "cap" or "bun": hair in a bun),
    # fine (the hat's straw weave and the shirt's seams drawn)
    "man": (PEACH, COCOA, SEAGREEN, TWILIGHT, COCOA, "hat", True),
    "woman": (FUR, INK, BERRY, None, HONEY, "bun", False),
    "farmer": (PEACH, COCOA, SEAGREEN, TWILIGHT, COCOA, "hat", False),
    "ploughman": (FUR, INK, APRICOT, COCOA, INK, "hat", False),
    "boatman": (PEACH, LIGHTFUR, DAYSKY, TWILIGHT, COCOA, "cap", False),
}


def adult_head(skin, hair_c, style, fine):
    head = circle(-44, -50, 10, skin, w=W) + circle(44, -50, 10, skin, w=W)
    head += rect(-12, -10, 24, 16, skin, rx=6, w=W)
    head += ellipse(0, -56, 44, 50, skin, w=W)
    head += ellipse(-26, -36, 8, 5, ROSE, stroke=False, opacity=0.7) + ellipse(26, -36, 8, 5, ROSE, stroke=False, opacity=0.7)
    head += ellipse(0, -48, 6, 5, skin, w=3)
    if style == "bun":
        head += circle(0, -112, 22, hair_c, w=W)
        head += path("M-46,-48 C-52,-96 -20,-110 0,-108 C20,-110 52,-96 46,-48 C40,-70 20,-80 0,-74 C-20,-80 -40,-70 -46,-48 Z", hair_c, w=W)
        head += circle(18, -126, 6, ROSE, w=3)
    else:  # short hair under a straw hat or a knitted cap with a bobble
        head += path("M-44,-60 C-46,-92 -20,-104 0,-100 C24,-104 48,-90 44,-60 C34,-80 -34,-80 -44,-60 Z", hair_c, w=W)
        if style == "hat":
            head += ellipse(0, -92, 72, 14, HONEY, w=W) + path("M-38,-94 C-38,-140 38,-140 38,-94 Z", HONEY, w=W)
            head += path("M-38,-98 C-20,-90 20,-90 38,-98 L38,-106 C20,-98 -20,-98 -38,-106 Z", BERRY, w=3)
            if fine:
                head += stroke_path("M-26,-124 q6,-6 12,0 M8,-126 q6,-6 12,0", 3, COCOA, 0.5)
        else:
            head += path("M-44,-78 C-44,-130 44,-130 44,-78 C20,-86 -20,-86 -44,-78 Z", BERRY, w=W)
            head += circle(0, -128, 12, CREAM, w=3) + stroke_path("M-40,-86 C-20,-94 20,-94 40,-86", 6, CREAM)
    return head + light("M-30,-90 a34,34 0 0 1 20,-12 a38,38 0 0 0 -20,12 Z", 0.3)


def adult_body(top, bottom, fine):
    if bottom:  # shirt, braces and trousers
        body = path("M-36,-146 C-54,-146 -56,-124 -52,-96 L-44,-14 L44,-14 L52,-96 C56,-124 54,-146 36,-146 Z", top, w=W)
        seams = " M-10,-146 L-16,-14 M14,-146 L18,-14" if fine else ""
        body += stroke_path("M-30,-120 L30,-120 M-36,-90 L36,-90 M-40,-60 L40,-60" + seams, 3, WHITE, 0.35)
        body += path("M-46,-18 L46,-18 L48,8 C24,14 -24,14 -48,8 Z", bottom, w=W)
        body += stroke_path("M-26,-144 L-30,-18 M26,-144 L30,-18", 5, bottom)
        body += stroke_path("M-14,-144 Q0,-130 14,-144", 3)
    else:
        body = path("M-34,-146 C-50,-146 -52,-124 -46,-100 C-56,-64 -66,-20 -68,10 C-30,20 30,20 68,10 C66,-20 56,-64 46,-100 "
                    "C52,-124 50,-146 34,-146 Z", top, w=W)
        body += path("M-40,-50 L40,-50 C50,-20 56,0 58,8 C30,14 -30,14 -58,8 C-56,0 -50,-20 -40,-50 Z", CREAM, w=3)
        body += stroke_path("M-14,-144 Q0,-130 14,-144", 3) + circle(0, -116, 5, WHITE, w=2)
    return body + shade("M20,-144 C42,-144 52,-130 50,-96 L46,-16 L26,-16 C32,-60 36,-110 20,-144 Z", 0.12)


def adult_art(art, key, P="ad_"):
    skin, hair_c, top, bottom, shoes, style, fine = ADULTS[key]
    art.add(f"{P}{key}_head", (-78, -148, 156, 158), adult_head(skin, hair_c, style, fine))
    art.add(f"{P}{key}_body", (-74, -152, 148, 176), adult_body(top, bottom, fine))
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


def build(art, cast, P="ad_"):
    """Draws the named adults of `ADULTS` and the faces they share."""
    for key in cast:
        adult_art(art, key, P)
    adult_faces(art, P)


def adult_rig(key, P="ad_", eyes=None, extra_top=(), in_hand_l=(), in_hand_r=(), under=()):
    """Facing the viewer; arm_l / leg_l on the viewer's left. Things held go after the forearm they hang from;
    `under` goes behind the whole figure."""
    shadow = ground_shadow(110)
    shadow.at, shadow.scale0 = (0, 86), (1.1, 0.6)   # under the soles, flat
    return Rig([
        shadow,
        *under,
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
