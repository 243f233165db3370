"""The kangaroo: parts in SVG and its rig, a side view facing right.

Joints (kangaroo units, the ground under the hips at 0,0): hips 0,-48 (the
body's origin); in the body's units the neck is 34,-118, the shoulders 36,-92
(near) and 28,-96 (far), the hips -4,-2 (near leg) and 6,-6 (far leg), the
tail's root -36,-4 and the pouch's lip 34,-34. The foot's sole lies 48 below
the hips, so a standing kangaroo's feet are on the ground at y 0; the tail's
tip rests on the ground too. A joey in the pouch is the part `joey`.
"""
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 5  # outline: the kangaroo is drawn at about 0.6 to 0.8 in its scenes
TORSO = ("M-44,10 C-62,-22 -50,-82 -12,-118 C8,-136 44,-136 56,-110 C66,-84 60,-40 48,-10 "
         "C38,14 -26,26 -44,10 Z")
HAUNCH = ("e", -6, -4, 40, 46, 20)
FOOT = "M-30,24 C-34,44 -20,50 -8,50 L70,50 C84,50 84,36 72,34 L6,26 Z"
TAIL = "M0,-18 C-40,-14 -92,10 -128,42 C-134,50 -126,54 -118,52 C-80,40 -30,24 6,16 Z"
ARM = "M-8,-4 C-10,14 -6,30 4,42 C10,48 20,46 20,38 C14,28 10,12 10,-4 C8,-12 -6,-12 -8,-4 Z"
SKULL = [("c", 4, -30, 31), ("e", 34, -20, 26, 17, 8)]
FAR = 0.14  # the far limbs lie in the body's shadow


def _far(body, prims=(), paths=()):
    shadow = "".join(prim_svg(p, INK, opacity=FAR) for p in prims)
    shadow += "".join(path(d, INK, stroke=False, opacity=FAR) for d in paths)
    return body + shadow


def _leg():
    defs, inner = clipped("k", [HAUNCH], f'<ellipse cx="18" cy="10" rx="30" ry="50" fill="{INK}" opacity="0.16"/>'
                          f'<ellipse cx="-22" cy="-34" rx="20" ry="12" fill="{WHITE}" opacity="0.3"/>')
    foot = path(FOOT, APRICOT, w=W) + path("M6,40 L70,42", "none", w=3, opacity=0.35)
    foot += stroke_path("M60,50 l0,-7 M68,50 l0,-7", 3, INK, 0.4)
    return defs, foot + union([HAUNCH], APRICOT, W / 2 + 0.5) + inner


def build(art):
    P = "k_"
    # body with a cream belly and the pouch's lip
    defs, inner = clipped("k", [("p", TORSO)], f'<ellipse cx="-40" cy="-40" rx="30" ry="90" fill="{INK}" opacity="0.15"/>'
                          f'<ellipse cx="20" cy="-120" rx="36" ry="16" fill="{WHITE}" opacity="0.3"/>')
    body = path(TORSO, APRICOT, w=W) + inner
    body += ellipse(30, -50, 24, 56, PEACH, rot=-14, stroke=False)
    body += path("M8,-30 C14,-16 46,-16 56,-32 C48,-24 18,-22 8,-30 Z", APRICOT, w=3)
    body += stroke_path("M10,-30 Q32,-18 54,-32", 3.5)
    art.add(P + "body", (-72, -142, 140, 174), body, defs=defs)
    # tail, legs and arms (near and far)
    tail = path(TAIL, APRICOT, w=W) + path("M-128,42 C-100,24 -60,8 -20,0 C-60,16 -100,34 -118,52 Z", INK, stroke=False, opacity=0.12)
    art.add(P + "tail", (-140, -26, 152, 86), tail)
    d, leg = _leg()
    art.add(P + "leg", (-52, -58, 142, 114), leg, defs=d)
    d, leg = _leg()
    art.add(P + "leg_far", (-52, -58, 142, 114), _far(leg, [HAUNCH], [FOOT]), defs=d)
    arm = path(ARM, APRICOT, w=4) + ellipse(12, 42, 9, 7, APRICOT, w=3.5)
    art.add(P + "arm", (-16, -16, 42, 70), arm)
    art.add(P + "arm_far", (-16, -16, 42, 70), _far(arm, paths=[ARM]) + ellipse(12, 42, 9, 7, INK, stroke=False, opacity=FAR))
    glove = path(ARM, APRICOT, w=4) + circle(12, 44, 16, BERRY, w=4) + light("M4,36 a8,8 0 0 1 10,-6 a10,10 0 0 0 -10,6 Z", 0.5)
    art.add(P + "arm_glove", (-16, -16, 50, 82), glove)
    art.add(P + "arm_glove_far", (-16, -16, 50, 82), _far(glove, [("c", 12, 44, 16)], [ARM]))
    # head: long ears behind the skull, a soft snout to the right
    ears = (ellipse(-14, -70, 11, 30, APRICOT, rot=-24, w=W) + ellipse(-14, -70, 5, 20, ROSE, rot=-24, stroke=False)
            + ellipse(6, -76, 12, 32, APRICOT, rot=8, w=W) + ellipse(6, -74, 6, 22, ROSE, rot=8, stroke=False))
    defs, inner = clipped("k", SKULL, f'<ellipse cx="-20" cy="-20" rx="20" ry="40" fill="{INK}" opacity="0.14"/>'
                          f'<ellipse cx="10" cy="-56" rx="20" ry="9" fill="{WHITE}" opacity="0.35"/>')
    head = ears + union(SKULL, APRICOT, W / 2 + 0.5) + inner
    head += ellipse(40, -14, 18, 10, PEACH, stroke=False) + ellipse(57, -26, 6, 4.5, INK, stroke=False)
    head += ellipse(22, -12, 7, 4.5, ROSE, stroke=False, opacity=0.75)
    art.add(P + "head", (-36, -114, 100, 150), head, defs=defs)
    art.add(P + "eyes", (8, -46, 22, 22), eye(19, -35, 7.5))
    art.add(P + "eyes_closed", (8, -40, 24, 14), closed_eye(19, -34, 8, 4))
    art.add(P + "eyes_happy", (8, -44, 24, 18), closed_eye(19, -35, 8, 4, happy=True))
    art.add(P + "eyes_wide", (4, -50, 30, 30), circle(19, -35, 11, WHITE, w=3) + eye(21, -35, 6))
    art.add(P + "mouth", (30, -16, 30, 14), stroke_path("M36,-10 Q44,-4 52,-12", 3.5))
    art.add(P + "mouth_open", (30, -18, 30, 22), path("M34,-12 Q44,-14 54,-14 Q50,2 42,2 Q34,0 34,-12 Z", INK, w=3)
            + ellipse(43, -3, 5, 3, ROSE, stroke=False))
    art.add(P + "mouth_chew", (30, -16, 30, 14), stroke_path("M34,-10 q5,-5 10,0 q5,5 10,0", 3.5))
    # a joey peeking from the pouch (origin at the pouch's lip), and its face
    jsk = [("c", 0, -18, 16), ("e", 14, -14, 12, 9, 8)]
    joey = (ellipse(-8, -40, 6, 15, APRICOT, rot=-24, w=3.5) + ellipse(2, -42, 6, 16, APRICOT, rot=8, w=3.5)
            + ellipse(2, -41, 3, 10, ROSE, rot=8, stroke=False) + union(jsk, APRICOT, 2)
            + ellipse(24, -18, 3.5, 2.5, INK, stroke=False) + eye(8, -22, 4) + ellipse(12, -10, 4, 2.5, ROSE, stroke=False, opacity=0.8)
            + stroke_path("M15,-8 Q19,-5 23,-9", 2.5))
    art.add(P + "joey", (-20, -60, 52, 64), joey)
    # what they hold: binoculars (at the joey's eyes), goggles (on the head), a golf club (in the paw)
    bino = rect(0, -30, 14, 16, SLATE, rx=5, w=3) + rect(0, -14, 14, 16, SLATE, rx=5, w=3) + circle(16, -22, 5, DAYSKY, w=2.5) + circle(16, -6, 5, DAYSKY, w=2.5)
    art.add(P + "binoculars", (-4, -34, 26, 40), bino)
    gog = stroke_path("M-24,-36 C-10,-44 10,-44 30,-38", 5, SEAGREEN) + ellipse(20, -36, 10, 8, DAYSKY, w=3.5) + light("M14,-38 a5,5 0 0 1 6,-4 a6,6 0 0 0 -6,4 Z", 0.7)
    art.add(P + "goggles", (-28, -48, 62, 24), gog)
    club = stroke_path("M0,0 L0,112", 5, COCOA) + path("M-4,108 L24,110 C28,112 28,120 22,120 L-2,118 Z", SLATE, w=3.5)
    club += rect(-5, -6, 10, 22, BERRY, rx=4, w=3)
    art.add(P + "club", (-10, -10, 40, 134), club)


def side_rig(prefix="k_", extra_top=(), extra_under_arm=(), glove=False):
    """Facing right (flip with root.sx = -1). Channels: body (lean), head, tail, leg_f/leg_b, arm_f/arm_b."""
    arm = prefix + ("arm_glove" if glove else "arm")
    return Rig([
        ground_shadow(150, 4),
        Part("tail", "body", (-36, -4), prefix + "tail"),
        Part("leg_b", "body", (6, -6), prefix + "leg_far"),
        Part("arm_b", "body", (28, -96), arm + "_far", rot=-10),
        Part("body", None, (0, -48), prefix + "body"),
        Part("joey", "body", (34, -34), None),
        Part("leg_f", "body", (-4, -2), prefix + "leg"),
        Part("head", "body", (34, -118), prefix + "head"),
        Part("eyes", "head", (0, 0), prefix + "eyes"),
        Part("mouth", "head", (0, 0), prefix + "mouth"),
        *extra_under_arm,
        Part("arm_f", "body", (36, -92), arm),
        *extra_top,
    ])
