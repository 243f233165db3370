"""The moose: parts in SVG and its side-view rig (facing right; flip with root.sx = -1).

Joints (moose units, the hooves at 0,0 when it stands): body centre 0,-150;
hips -62,-130 and shoulders 62,-130 (20 below the body centre); knee 64 below
the hip, hoof 62 below the knee; neck 70,-175; head 40,-55 from the neck
(110,-230); tail -92,-180. The head's art: skull about its origin, the long
face forward and down to the muzzle at 78,24; eye at 16,-10; antlers rise
from -6,-22. The far legs (`_far`) are drawn behind the body, a shade darker.
"""
from four_legs import Joints, side_rig
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 5  # outline: the moose is drawn at about 0.75 in its scenes
HIDE = "#5A3D34"      # body: a warm cocoa a little darker than the kit's
LEGS = LIGHTFUR
MUZZLE = FUR
ANTLER = SAND

BARREL = ("M-96,6 C-104,-22 -92,-42 -64,-44 C-30,-48 20,-60 52,-58 C86,-56 104,-36 100,-6 "
          "C98,22 82,40 50,42 C10,46 -40,46 -70,40 C-88,36 -94,24 -96,6 Z")
FACE = ("M-30,-16 C-30,-40 -6,-46 12,-40 C36,-32 66,-12 84,6 C96,18 92,38 74,42 "
        "C58,46 40,38 30,30 C14,32 -14,26 -26,10 C-32,2 -32,-8 -30,-16 Z")
NECK = "M-22,-6 C-24,-40 0,-70 30,-74 C48,-72 58,-58 56,-40 C50,-20 34,4 20,18 C6,26 -16,20 -22,-6 Z"


def build(art):
    P = "m_"
    # body: barrel with the shoulder hump; a rim of light along the back
    defs, inner = clipped("k", [("p", BARREL)], f'<ellipse cx="0" cy="44" rx="120" ry="34" fill="{INK}" opacity="0.2"/>'
                          f'<ellipse cx="30" cy="-56" rx="70" ry="14" fill="{WHITE}" opacity="0.22"/>')
    body = path(BARREL, HIDE, w=W) + inner
    body += stroke_path("M-40,-30 q14,-6 28,-2 M10,-40 q14,-6 28,-2", 3, INK, 0.3)
    art.add(P + "body", (-110, -68, 220, 120), body, defs=defs)
    # neck with the mane
    defs, inner = clipped("n", [("p", NECK)], f'<ellipse cx="40" cy="10" rx="30" ry="50" fill="{INK}" opacity="0.18"/>')
    neck = path(NECK, HIDE, w=W) + inner + path("M-14,-30 C-6,-58 14,-72 32,-76 C20,-64 6,-48 -2,-26 Z", COCOA, stroke=False)
    art.add(P + "neck", (-32, -84, 96, 114), neck, defs=defs)
    # head: long kind face, big soft nose, ear, the bell under the chin
    defs, inner = clipped("h", [("p", FACE)], f'<ellipse cx="60" cy="40" rx="50" ry="16" fill="{INK}" opacity="0.16"/>'
                          f'<ellipse cx="10" cy="-40" rx="40" ry="12" fill="{WHITE}" opacity="0.22"/>')
    head = path("M-4,20 C-8,40 -2,62 8,66 C16,60 16,40 12,26 Z", HIDE, w=4)  # the bell
    head += path("M-20,-28 C-44,-44 -62,-40 -66,-32 C-56,-20 -36,-14 -18,-16 Z", HIDE, w=4)  # ear
    head += path("M-24,-26 C-40,-34 -52,-34 -58,-31 C-48,-24 -36,-21 -24,-21 Z", ROSE, stroke=False, opacity=0.7)
    head += path(FACE, HIDE, w=W) + inner
    head += path("M40,-6 C60,4 80,10 88,22 C92,34 84,42 72,42 C58,44 44,36 34,28 C30,14 32,2 40,-6 Z", MUZZLE, w=4)
    head += ellipse(80, 16, 6, 4.5, INK, stroke=False, rot=30)  # nostril
    head += ellipse(26, 12, 9, 6, ROSE, stroke=False, opacity=0.75)
    head += light("M-18,-28 a26,14 0 0 1 30,-10 a30,16 0 0 0 -30,10 Z", 0.45)
    art.add(P + "head", (-72, -52, 170, 124), head, defs=defs)
    # eyes, mouths and tongue share the head's origin
    art.add(P + "eyes", (2, -24, 28, 28), eye(16, -10, 8.5))
    art.add(P + "eyes_closed", (4, -18, 26, 16), closed_eye(16, -10, 9, 4))
    art.add(P + "eyes_happy", (4, -20, 26, 18), closed_eye(16, -10, 9, 4, happy=True))
    art.add(P + "eyes_up", (2, -26, 28, 28), eye(16, -12, 8.5, looking=(0.4, -1)))
    art.add(P + "mouth", (50, 26, 36, 18), stroke_path("M56,34 Q68,40 78,34", 4))
    art.add(P + "mouth_open", (44, 22, 46, 36), path("M52,32 Q68,26 82,32 Q78,52 64,52 Q52,50 52,32 Z", INK, w=3)
            + ellipse(66, 44, 8, 4.5, ROSE, stroke=False))
    art.add(P + "mouth_lick", (48, 26, 44, 48), path("M54,34 Q70,28 82,34 Q80,44 70,44 Q58,44 54,34 Z", INK, w=3)
            + path("M62,40 C60,54 66,66 74,66 C82,64 82,50 78,40 Z", ROSE, w=3.5))
    art.add(P + "mouth_chew", (50, 26, 36, 18), stroke_path("M54,34 q6,-6 12,0 q6,6 12,0", 4))
    # antlers: two broad palms with soft tines, the far one darker
    palm = ("M0,0 C-10,-8 -30,-14 -50,-16 C-60,-24 -62,-36 -58,-44 C-50,-40 -46,-36 -42,-38 C-46,-50 -44,-62 -36,-68 "
            "C-30,-58 -28,-52 -24,-52 C-24,-64 -18,-74 -10,-76 C-6,-64 -6,-56 -2,-54 C2,-64 10,-70 18,-68 "
            "C18,-56 12,-46 14,-40 C20,-44 28,-44 32,-38 C24,-26 14,-16 8,-6 Z")
    far = f'<g transform="translate(18,-2) scale(0.82)">{path(palm, ANTLER, w=W / 0.82)}' \
          f'{path(palm, INK, stroke=False, opacity=0.22)}</g>'
    near = f'<g transform="translate(-4,2) rotate(-6)">{path(palm, ANTLER, w=W)}' \
           f'{light("M-52,-40 C-48,-38 -44,-36 -40,-38 C-30,-30 -20,-24 -8,-20 C-24,-20 -40,-28 -52,-40 Z", 0.6)}</g>'
    art.add(P + "antlers", (-76, -90, 128, 100), far + near)
    # legs: upper leg from the hip, lower leg with the hoof from the knee
    for key, extra in (("", 0.0), ("_far", 0.2)):
        up = rect(-15, -14, 30, 84, HIDE, rx=15, w=W) + shade("M4,-12 Q15,-12 15,0 L15,60 Q12,68 4,66 Z", 0.18)
        lo = rect(-10, -8, 20, 66, LEGS, rx=10, w=W)
        lo += path("M-13,50 L13,50 L15,66 Q0,70 -15,66 Z", COCOA, w=4)  # hoof
        lo += stroke_path("M0,54 L0,67", 3, INK, 0.6)
        if extra:
            up += rect(-15, -14, 30, 84, INK, rx=15, stroke=False, opacity=extra)
            lo += rect(-10, -8, 20, 66, INK, rx=10, stroke=False, opacity=extra)
        art.add(P + "leg" + key, (-20, -18, 40, 92), up)
        art.add(P + "shin" + key, (-20, -12, 40, 86), lo)
    art.add(P + "tail", (-22, -6, 30, 36), path("M0,0 C-10,6 -16,18 -12,26 C-4,28 4,18 4,4 Z", HIDE, w=4))


JOINTS = Joints(hn=(-60, 20), hb=(-62, 20), fn=(64, 20), fb=(62, 20), knee=(0, 64), tail=(-92, -30), tail_rot=0,
                neck=(70, -25), head=(40, -55))


def rig(prefix="m_", extra_top=(), extra_under=(), eyes=None):
    """Facing right, the antlers behind the head; channels as `four_legs.side_rig`."""
    antlers = Part("antlers", "head", (-6, -22), prefix + "antlers")
    return side_rig(prefix, JOINTS, eyes or prefix + "eyes", prefix + "mouth", behind_head=(antlers,),
                    extra_top=extra_top, extra_under=extra_under)


def lie_pose():
    """Lying down with the legs folded under: for a sleeping or a sitting moose."""
    return dict(body__y=92, hb=-70, hb_l=150, hn=-76, hn_l=150, fb=80, fb_l=-150, fn=74, fn_l=-150)


def build_duck(art):
    """A duck on the water, facing left; origin on the waterline under its middle (about 110 x 80)."""
    P = "m_duck_"
    body = [("e", 4, -22, 46, 26), ("p", "M30,-30 C44,-40 56,-46 62,-44 C60,-30 52,-16 40,-10 Z")]
    defs, inner = clipped("k", body, f'<ellipse cx="8" cy="0" rx="60" ry="12" fill="{INK}" opacity="0.18"/>')
    b = union(body, WOOL, 4) + inner
    b += stroke_path("M-38,-2 Q4,8 46,-2", 4, WATER, 0.9) + stroke_path("M-50,2 q10,-4 20,0 M38,4 q10,-4 20,0", 4, WHITE, 0.7)
    art.add(P + "body", (-56, -52, 124, 62), b, defs=defs)
    art.add(P + "wing", (-28, -14, 56, 34), path("M-22,-6 C-10,-14 14,-12 24,-2 C22,10 6,18 -6,14 C-16,10 -24,4 -22,-6 Z", CREAM, w=3.5)
            + stroke_path("M-8,2 q10,4 20,0", 3, INK, 0.35))
    head = circle(0, -20, 18, SEAGREEN, w=4) + path("M-6,-2 C-8,6 -2,12 8,12 C12,4 10,-2 8,-4 Z", SEAGREEN, w=4)
    head += stroke_path("M-4,4 Q4,8 10,4", 3.5, WHITE, 0.9) + eye(-6, -24, 4.5) + ellipse(-2, -12, 5, 3, ROSE, stroke=False, opacity=0.7)
    head += light("M-10,-34 a14,10 0 0 1 14,-4 a16,12 0 0 0 -14,4 Z", 0.5)
    art.add(P + "head", (-22, -42, 42, 58), head)
    art.add(P + "beak", (-34, -22, 22, 16), path("M-14,-18 Q-26,-18 -30,-12 Q-24,-8 -14,-8 Z", HONEY, w=3.5))
    art.add(P + "beak_open", (-36, -26, 24, 26), path("M-14,-20 Q-26,-22 -32,-18 Q-24,-13 -14,-14 Z", HONEY, w=3.5)
            + path("M-14,-11 Q-24,-8 -28,-2 Q-20,-2 -14,-6 Z", APRICOT, w=3.5))


def duck_rig():
    """Swimming duck facing left. Channels: root.*, body (a dip tilts it), head (neck joint), wing, beak.sym."""
    return Rig([
        Part("body", None, (0, 0), "m_duck_body"),
        Part("head", "body", (-30, -36), "m_duck_head"),
        Part("beak", "head", (0, 0), "m_duck_beak"),
        Part("wing", "body", (10, -26), "m_duck_wing"),
    ])
