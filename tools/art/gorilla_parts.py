"""The gorilla: parts in SVG and its two rigs (front view and side view).

Joints (gorilla units, the hips at 0,0): neck 0,-122; shoulders -66,-100 and
66,-100 (side view: both at 8,-100); hips -36,-4 and 36,-4 (side: 0,-8).
Upper arm 58 long to the elbow; forearm 62 to the middle of the hand.
"""
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

TORSO = ("M-50,12 C-80,4 -90,-62 -76,-98 C-64,-130 -30,-140 0,-140 C30,-140 64,-130 76,-98 "
         "C90,-62 80,4 50,12 C25,22 -25,22 -50,12 Z")
SKULL = "M-56,-40 C-60,-80 -32,-104 0,-104 C32,-104 60,-80 56,-40 C54,-8 30,6 0,6 C-30,6 -54,-8 -56,-40 Z"
W = 5  # outline: the gorilla is drawn at about 0.75 in its scenes


def build(art):
    P = "g_"
    # torso
    defs, inner = clipped("k", [("p", TORSO)], f'<ellipse cx="66" cy="-40" rx="46" ry="110" fill="{INK}" opacity="0.18"/>'
                          f'<ellipse cx="-46" cy="-118" rx="40" ry="22" fill="{WHITE}" opacity="0.28"/>')
    body = path(TORSO, SLATE, w=W) + inner + ellipse(0, -46, 42, 50, LIGHTFUR, w=4) \
        + light("M-28,-80 a30,34 0 0 1 20,-12 a34,38 0 0 0 -20,12 Z", 0.5) \
        + stroke_path("M-20,-30 q6,6 12,0 M8,-50 q6,6 12,0", 3, INK, 0.3)
    art.add(P + "body", (-98, -150, 196, 178), body, defs=defs)
    # back-view-ish torso for the side rig is the same shape
    # head
    ears = "".join(circle(x, -46, 14, SLATE, w=W) + circle(x, -46, 7, LIGHTFUR, stroke=False) for x in (-56, 56))
    defs, inner = clipped("k", [("p", SKULL)], f'<ellipse cx="54" cy="-30" rx="26" ry="70" fill="{INK}" opacity="0.16"/>'
                          f'<ellipse cx="-26" cy="-98" rx="30" ry="12" fill="{WHITE}" opacity="0.3"/>')
    mask = [("c", -19, -56, 21), ("c", 19, -56, 21), ("e", 0, -26, 36, 25)]
    head = ears + path(SKULL, SLATE, w=W) + inner + stroke_path("M-10,-102 q6,-14 16,-6 q6,-10 12,2", 4)
    head += union(mask, LIGHTFUR, 3.5)
    head += path("M-44,-62 C-40,-86 -6,-86 0,-74 C6,-86 40,-86 44,-62 C30,-72 10,-72 0,-66 C-10,-72 -30,-72 -44,-62 Z", SLATE, w=3.5)
    head += ellipse(0, -37, 14, 8, SLATE, w=3) + ellipse(-6, -36, 3, 2.2, INK, stroke=False) + ellipse(6, -36, 3, 2.2, INK, stroke=False)
    head += ellipse(-31, -24, 8, 5, ROSE, stroke=False, opacity=0.75) + ellipse(31, -24, 8, 5, ROSE, stroke=False, opacity=0.75)
    art.add(P + "head", (-76, -116, 152, 128), head, defs=defs)
    # eyes and mouths share the head's origin
    art.add(P + "eyes", (-32, -66, 64, 28), eye(-19, -52, 9) + eye(19, -52, 9))
    art.add(P + "eyes_closed", (-32, -62, 64, 20), closed_eye(-19, -54, 10, 4) + closed_eye(19, -54, 10, 4))
    art.add(P + "eyes_happy", (-32, -66, 64, 24), closed_eye(-19, -52, 10, 4, happy=True) + closed_eye(19, -52, 10, 4, happy=True))
    art.add(P + "eyes_wide", (-34, -68, 68, 32), circle(-19, -52, 13, WHITE, w=3) + circle(19, -52, 13, WHITE, w=3)
            + eye(-19, -51, 7) + eye(19, -51, 7))
    art.add(P + "mouth", (-20, -26, 40, 20), stroke_path("M-13,-20 Q0,-10 13,-20", 4))
    art.add(P + "mouth_open", (-20, -28, 40, 30), path("M-15,-22 Q0,-25 15,-22 Q13,-3 0,-3 Q-13,-3 -15,-22 Z", INK, w=3)
            + ellipse(0, -9, 7, 4, ROSE, stroke=False))
    art.add(P + "mouth_o", (-12, -26, 24, 22), ellipse(0, -15, 6, 7, INK, w=2))
    art.add(P + "mouth_chew", (-18, -24, 36, 16), stroke_path("M-12,-16 q6,-6 12,0 q6,6 12,0", 4))
    art.add(P + "mouth_strain", (-18, -26, 36, 18), rect(-12, -22, 24, 10, WHITE, rx=5, w=3) + stroke_path("M-6,-22 L-6,-12 M0,-22 L0,-12 M6,-22 L6,-12", 2))
    # arms: upper arm from the shoulder, forearm with the hand from the elbow
    for key, extra in (("", 0), ("_back", 0.14)):
        ua = rect(-20, -18, 40, 90, SLATE, rx=20, w=W) + shade("M6,-16 Q20,-16 20,0 L20,52 Q20,72 6,72 Z", 0.16 + extra)
        if extra:
            ua += rect(-20, -18, 40, 90, INK, rx=20, stroke=False, opacity=extra)
        art.add(P + "arm" + key, (-24, -22, 48, 98), ua)
        fa = rect(-18, -14, 36, 66, SLATE, rx=18, w=W) + circle(0, 62, 22, SLATE, w=W)
        fa += ellipse(0, 66, 14, 11, LIGHTFUR, stroke=False) + stroke_path("M-8,80 L-8,74 M0,82 L0,76 M8,80 L8,74", 3, INK, 0.6)
        fa += shade("M6,-12 Q18,-12 18,2 L18,44 Q10,50 6,48 Z", 0.16)
        if extra:
            fa += rect(-18, -14, 36, 66, INK, rx=18, stroke=False, opacity=extra) + circle(0, 62, 22, INK, stroke=False, opacity=extra)
        art.add(P + "forearm" + key, (-26, -18, 52, 110), fa)
        leg = rect(-22, -16, 44, 62, SLATE, rx=22, w=W) + ellipse(10, 48, 30, 16, SLATE, w=W)
        leg += ellipse(13, 50, 20, 10, LIGHTFUR, stroke=False) + "".join(circle(x, 40, 4.5, LIGHTFUR, stroke=False) for x in (22, 31))
        leg += shade("M8,-14 Q22,-14 22,0 L22,30 Q14,34 8,32 Z", 0.16)
        if extra:
            leg += rect(-22, -16, 44, 62, INK, rx=22, stroke=False, opacity=extra) + ellipse(10, 48, 30, 16, INK, stroke=False, opacity=extra)
        art.add(P + "leg" + key, (-28, -20, 72, 90), leg)


def front_rig(prefix="g_", extra_top=(), extra_under_arms=()):
    """Facing the viewer. arm_l / leg_l are on the viewer's left."""
    parts = [
        Part("leg_l", "body", (-36, -4), prefix + "leg", scale=(-1, 1)),
        Part("leg_r", "body", (36, -4), prefix + "leg"),
        Part("body", None, (0, 0), prefix + "body"),
        Part("head", "body", (0, -122), prefix + "head"),
        Part("eyes", "head", (0, 0), prefix + "eyes"),
        Part("mouth", "head", (0, 0), prefix + "mouth"),
        *extra_under_arms,
        Part("arm_l", "body", (-66, -100), prefix + "arm", rot=12),
        Part("fore_l", "arm_l", (0, 58), prefix + "forearm", rot=4),
        Part("arm_r", "body", (66, -100), prefix + "arm", rot=-12),
        Part("fore_r", "arm_r", (0, 58), prefix + "forearm", rot=-4),
        *extra_top,
    ]
    return Rig(parts)


def side_rig(prefix="g_", extra_top=()):
    """Facing right (flip with root.sx = -1); the b limbs are behind the body, the f limbs in front."""
    return Rig([
        Part("arm_b", "body", (14, -100), prefix + "arm_back"),
        Part("fore_b", "arm_b", (0, 58), prefix + "forearm_back"),
        Part("leg_b", "body", (-10, -8), prefix + "leg_back"),
        Part("body", None, (0, 0), prefix + "body"),
        Part("leg_f", "body", (10, -8), prefix + "leg"),
        Part("head", "body", (6, -122), prefix + "head"),
        Part("eyes", "head", (0, 0), prefix + "eyes"),
        Part("mouth", "head", (0, 0), prefix + "mouth"),
        Part("arm_f", "body", (2, -100), prefix + "arm"),
        Part("fore_f", "arm_f", (0, 58), prefix + "forearm"),
        *extra_top,
    ])
