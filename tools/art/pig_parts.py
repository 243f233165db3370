"""The pig: parts in SVG and its rig (an upright pig seen from the front, a
little turned so that its curly tail shows at its right).

Joints (pig units, the hooves at 0,0 when it stands): hips 0,-29 (the body's
origin); legs from -24,-6 and 24,-6 of the hips, 32 to the hoof; shoulders
-46,-70 and 46,-70, arms 44 to the hoof; neck 0,-100 (the head's origin);
tail 56,-26. The head's art: a round face above the neck (centre 0,-46), the
snout at 0,-34, eyes at -20,-60 and 20,-60, the mouth under the snout.
Coats: `p` pink, `a` apricot, `b` the baby's pale pink (drawn at about 0.55).
"""
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 5  # outline: pigs are drawn at about 0.7 in their scenes
COATS = {  # coat -> (skin, snout and inner ears, cheek)
    "p": ("#F6B8C2", "#EE9AAE", BERRY),
    "a": ("#F7C4A4", "#EFA584", BERRY),
    "b": ("#FAD3DA", "#F2AEBD", ROSE),
}
BELLY = ("M-64,-30 C-70,-74 -40,-96 0,-96 C40,-96 70,-74 64,-30 C60,0 34,12 0,12 C-34,12 -60,0 -64,-30 Z")
FACE = "M-54,-46 C-56,-80 -30,-98 0,-98 C30,-98 56,-80 54,-46 C52,-14 28,0 0,0 C-28,0 -52,-14 -54,-46 Z"


def coat_art(art, coat):
    skin, snout, cheek = COATS[coat]
    P = f"pg_{coat}_"
    defs, inner = clipped(f"b{coat}", [("p", BELLY)], f'<ellipse cx="48" cy="-30" rx="34" ry="70" fill="{INK}" opacity="0.14"/>'
                          f'<ellipse cx="-30" cy="-84" rx="34" ry="14" fill="{WHITE}" opacity="0.35"/>')
    body = path(BELLY, skin, w=W) + inner + ellipse(0, -30, 34, 30, WHITE, stroke=False, opacity=0.22)
    body += stroke_path("M-6,-34 q6,5 12,0", 3, INK, 0.35)  # belly button
    art.add(P + "body", (-72, -102, 144, 120), body, defs=defs)
    ears = ""
    for s in (-1, 1):
        ear = f"M{s * 22},-88 C{s * 34},-118 {s * 56},-124 {s * 64},-118 C{s * 66},-98 {s * 56},-80 {s * 44},-74 Z"
        ears += path(ear, skin, w=W) + path(f"M{s * 30},-90 C{s * 40},-110 {s * 52},-114 {s * 58},-110 "
                                              f"C{s * 58},-98 {s * 52},-88 {s * 44},-82 Z", snout, stroke=False)
    defs, inner = clipped(f"h{coat}", [("p", FACE)], f'<ellipse cx="44" cy="-40" rx="26" ry="60" fill="{INK}" opacity="0.13"/>'
                          f'<ellipse cx="-24" cy="-88" rx="28" ry="10" fill="{WHITE}" opacity="0.4"/>')
    head = ears + path(FACE, skin, w=W) + inner
    head += ellipse(-34, -30, 10, 6, cheek, stroke=False, opacity=0.45) + ellipse(34, -30, 10, 6, cheek, stroke=False, opacity=0.45)
    head += ellipse(0, -36, 24, 17, snout, w=4) + ellipse(-8, -36, 4, 6, INK, stroke=False) + ellipse(8, -36, 4, 6, INK, stroke=False)
    head += light("M-16,-48 a18,8 0 0 1 22,-3 a20,9 0 0 0 -22,3 Z", 0.6)
    art.add(P + "head", (-72, -128, 144, 134), head, defs=defs)
    for key, dark in (("leg", 0.0), ("arm", 0.0)):
        ln = 32 if key == "leg" else 44
        limb = rect(-12, -10, 24, ln + 12, skin, rx=12, w=W)
        limb += path(f"M-12,{ln - 8} L12,{ln - 8} L12,{ln} Q0,{ln + 6} -12,{ln} Z", COCOA, w=3.5)
        limb += stroke_path(f"M0,{ln - 6} L0,{ln + 2}", 3, CREAM, 0.8)
        limb += shade(f"M4,-8 Q12,-8 12,0 L12,{ln - 10} L4,{ln - 10} Z", 0.14 + dark)
        art.add(P + key, (-18, -16, 36, ln + 26), limb)
    art.add(P + "tail", (-6, -30, 40, 40), stroke_path("M0,0 C10,2 18,-6 14,-14 C10,-22 0,-16 4,-8 C8,0 20,-2 28,-12", 9)
            + stroke_path("M0,0 C10,2 18,-6 14,-14 C10,-22 0,-16 4,-8 C8,0 20,-2 28,-12", 4.5, skin))


def face_art(art):
    """Eyes and mouths, shared by every coat; they sit at the head's origin."""
    P = "pg_"
    art.add(P + "eyes", (-32, -72, 64, 26), eye(-20, -60, 8) + eye(20, -60, 8))
    art.add(P + "eyes_closed", (-32, -68, 64, 18), closed_eye(-20, -60, 9, 4) + closed_eye(20, -60, 9, 4))
    art.add(P + "eyes_happy", (-32, -70, 64, 20), closed_eye(-20, -58, 9, 4, happy=True) + closed_eye(20, -58, 9, 4, happy=True))
    art.add(P + "eyes_wide", (-36, -76, 72, 32), circle(-20, -60, 12, WHITE, w=3) + circle(20, -60, 12, WHITE, w=3)
            + eye(-20, -59, 6.5) + eye(20, -59, 6.5))
    art.add(P + "eyes_dizzy", (-32, -72, 64, 26), stroke_path("M-26,-60 a6,6 0 1 1 6,6 a3,3 0 1 1 -3,-4", 3.5)
            + stroke_path("M14,-60 a6,6 0 1 1 6,6 a3,3 0 1 1 -3,-4", 3.5))
    art.add(P + "mouth", (-18, -22, 36, 18), stroke_path("M-12,-16 Q0,-6 12,-16", 4))
    art.add(P + "mouth_open", (-18, -24, 36, 26), path("M-14,-18 Q0,-21 14,-18 Q12,-2 0,-2 Q-12,-2 -14,-18 Z", INK, w=3)
            + ellipse(0, -7, 7, 4, "#EE9AAE", stroke=False))
    art.add(P + "mouth_o", (-12, -22, 24, 20), ellipse(0, -12, 6, 7, INK, w=2))
    art.add(P + "mouth_snore", (-14, -20, 28, 14), ellipse(0, -12, 8, 3.5, INK, w=2))


def build(art):
    for coat in COATS:
        coat_art(art, coat)
    face_art(art)


def rig(coat="p", eyes="pg_eyes", extra_top=(), extra_under=(), in_hand_r=(), in_hand_l=()):
    """Channels: body (lean at the hips), head, arm_l, arm_r, leg_l, leg_r, tail; eyes.sym, mouth.sym.
    Things held go in `in_hand_r` / `in_hand_l` (parent the arm, joint at the hoof, 0,44)."""
    P = f"pg_{coat}_"
    return Rig([
        ground_shadow(120),
        *extra_under,
        Part("leg_l", "body", (-24, -6), P + "leg"),
        Part("leg_r", "body", (24, -6), P + "leg"),
        Part("tail", "body", (56, -26), P + "tail"),
        Part("body", None, (0, -29), P + "body"),  # the hooves' soles on 0
        Part("head", "body", (0, -66), P + "head"),
        Part("eyes", "head", (0, 0), eyes),
        Part("mouth", "head", (0, 0), "pg_mouth"),
        Part("arm_l", "body", (-46, -36), P + "arm", rot=20),
        Part("arm_r", "body", (46, -36), P + "arm", rot=-20),
        *in_hand_l, *in_hand_r,
        *extra_top,
    ])


STAND = dict(root__x=0, root__y=0, root=0, body=0, body__y=0, body__sy=1, head=0, arm_l=20, arm_r=-20, leg_l=0, leg_r=0, tail=0)
SIT = dict(STAND, body__y=22, leg_l=70, leg_r=-70)          # sitting: the legs forward, the body low
LIE = dict(STAND, root=-90, root__y=-62, arm_l=-10, arm_r=10, leg_l=40, leg_r=60)  # lying on its side, curled up, asleep
