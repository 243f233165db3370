"""The squirrel as parts with a rig (side view, facing right; flip with root.sx = -1).

Units with the middle of the feet at 0,0, about 150 tall to the ear tufts:
tail -26,-26 (it stands up behind the back, curling forward at the top);
haunch -4,-26 (the big back leg with its foot forward); body from the feet;
head 14,-94 (snout to the right, the tufted ears on top); eyes and mouth
ride the head; front paws 24,-64 (near) and 16,-64 (far, darker), 34 from the
shoulder to the paw's middle.
Coats: "r" russet (the common squirrel), "w" white, "k" a kit's small russet
(the same art, drawn at scale 0.6 by the scenes).
"""
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 4
RUSSET, RUSSET_DARK = "#C0693C", "#9A4E2C"   # the squirrel's own fur, between apricot and cocoa
COATS = {
    # key: fur, tail, belly, inner ear
    "r": (RUSSET, RUSSET, CREAM, ROSE),
    "w": (WHITE, WOOL, CREAM, ROSE),
}


def tail_shape():
    return ("M0,0 C-40,-4 -72,-40 -70,-86 C-68,-130 -36,-156 0,-150 C26,-146 34,-120 20,-104 "
            "C10,-94 -8,-100 -18,-90 C-30,-76 -20,-50 -4,-34 C6,-24 12,-10 0,0 Z")


def build(art, P="sq_"):
    for key, (fur, tail_c, belly, ear_in) in COATS.items():
        # tail: a bushy S from its joint; fluff lines and a light tip
        t = path(tail_shape(), tail_c, w=W)
        t += shade("M0,0 C-40,-4 -72,-40 -70,-86 C-60,-50 -36,-20 0,0 Z", 0.18)
        t += light("M-40,-130 C-24,-150 4,-152 16,-136 C0,-144 -22,-142 -40,-130 Z", 0.5)
        t += stroke_path("M-54,-70 q10,-6 18,2 M-50,-108 q12,-4 18,6 M-30,-40 q8,-8 18,-2", 3, INK, 0.25)
        art.add(f"{P}{key}_tail", (-80, -160, 124, 168), t)
        # body: a round pear with a cream belly
        b = ellipse(4, -54, 32, 44, fur, rot=-12, w=W)
        b += ellipse(14, -48, 18, 32, belly, rot=-12, stroke=False)
        b += shade("M-26,-40 C-24,-10 0,0 20,-8 C0,-6 -18,-18 -26,-40 Z", 0.2)
        art.add(f"{P}{key}_body", (-36, -104, 76, 108), b)
        # haunch with the foot forward, from its hip joint
        h = ellipse(0, 4, 24, 22, fur, w=W) + path("M4,20 C14,18 30,18 34,24 C34,30 20,30 4,28 Z", fur, w=3.5)
        h += shade("M-22,10 C-18,24 0,28 16,22 C0,22 -14,18 -22,10 Z", 0.2)
        art.add(f"{P}{key}_haunch", (-28, -22, 66, 56), h)
        # front paws: a slim arm ending in a round paw, from the shoulder
        for k2, dark in (("arm", False), ("arm_far", True)):
            a_ = rect(-6, -4, 12, 32, fur, rx=6, w=3.5) + circle(0, 30, 7, fur, w=3.5)
            if dark:
                a_ += rect(-6, -4, 12, 32, INK, rx=6, stroke=False, opacity=0.25) + circle(0, 30, 7, INK, stroke=False, opacity=0.25)
            art.add(f"{P}{key}_{k2}", (-10, -8, 20, 48), a_)
        # head from the neck: round skull, snout forward, tufted ears
        hd = ""
        for ex, ey, rot in ((-10, -44, -14), (8, -48, 10)):
            hd += path(f"M{ex - 10},{ey + 14} C{ex - 12},{ey - 4} {ex - 6},{ey - 16} {ex},{ey - 22} "
                       f"C{ex + 6},{ey - 16} {ex + 12},{ey - 4} {ex + 10},{ey + 14} Z", fur, w=W)
            hd += path(f"M{ex - 5},{ey + 10} C{ex - 6},{ey} {ex - 3},{ey - 8} {ex},{ey - 12} "
                       f"C{ex + 3},{ey - 8} {ex + 6},{ey} {ex + 5},{ey + 10} Z", ear_in, stroke=False)
            hd += path(f"M{ex - 2},{ey - 20} C{ex - 8},{ey - 30} {ex - 4},{ey - 36} {ex - 2},{ey - 38} "
                       f"C{ex + 2},{ey - 32} {ex + 6},{ey - 30} {ex + 2},{ey - 20} Z", fur, w=3)
        shape_ = [("c", 4, -20, 30), ("e", 28, -10, 20, 15)]
        defs, inner = clipped(f"h{key}", shape_, f'<ellipse cx="10" cy="14" rx="50" ry="14" fill="{INK}" opacity="0.14"/>'
                              f'<ellipse cx="-6" cy="-46" rx="24" ry="10" fill="{WHITE}" opacity="0.4"/>')
        hd += union(shape_, fur, W) + inner
        hd += ellipse(30, -2, 14, 9, belly, stroke=False)
        hd += ellipse(46, -12, 5.5, 4.5, INK, stroke=False) + circle(44.5, -13.5, 1.6, WHITE, stroke=False)
        hd += ellipse(16, 0, 7, 4.5, ROSE, stroke=False, opacity=0.75)
        art.add(f"{P}{key}_head", (-28, -90, 82, 118), hd, defs=defs)
    art.add(P + "eyes", (10, -36, 26, 26), eye(22, -23, 8))
    art.add(P + "eyes_closed", (10, -28, 26, 14), closed_eye(22, -22, 8, 3.5))
    art.add(P + "eyes_happy", (10, -30, 26, 16), closed_eye(22, -22, 8, 3.5, happy=True))
    art.add(P + "mouth", (30, -6, 20, 12), stroke_path("M34,-1 Q39,4 44,-1", 3))
    art.add(P + "mouth_open", (28, -8, 22, 22), path("M32,-3 Q39,-6 46,-3 Q45,10 39,10 Q33,10 32,-3 Z", INK, w=2.5)
            + ellipse(39, 6, 4, 2.5, ROSE, stroke=False) + rect(35, -3, 7, 4, WHITE, rx=1, stroke=False))
    art.add(P + "mouth_chew", (30, -6, 22, 12), stroke_path("M32,0 q3,-4 6,0 q3,4 6,0", 3))


def rig(coat="r", eyes=None, P="sq_", in_paw=(), extra_top=(), extra_under=()):
    """A sitting squirrel. `in_paw`: parts held in the near paw (parented to `arm`)."""
    return Rig([
        ground_shadow(80),
        *extra_under,
        Part("tail", "body", (-26, -26), f"{P}{coat}_tail"),
        Part("arm_b", "body", (14, -64), f"{P}{coat}_arm_far"),
        Part("body", None, (0, 0), f"{P}{coat}_body"),
        Part("haunch", "body", (-4, -26), f"{P}{coat}_haunch"),
        Part("head", "body", (14, -94), f"{P}{coat}_head"),
        Part("eyes", "head", (0, 0), eyes or P + "eyes"),
        Part("mouth", "head", (0, 0), P + "mouth"),
        *in_paw,
        Part("arm", "body", (24, -64), f"{P}{coat}_arm"),
        *extra_top,
    ])
