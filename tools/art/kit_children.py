"""Children for the kit: front-view parts in a few variants, and a rig.

Child units, the hips at 0,0 (a child stands about 200 tall): neck 0,-98;
shoulders -32,-88 and 32,-88; hips -14,-4 and 14,-4. Upper arm 34 long to the
elbow, forearm 32 to the middle of the hand; legs 44 to the sole.
"""
from rig import Anim, Part, Rig
from svgkit import *  # noqa: F401,F403

W = 4
VARIANTS = {
    # name: skin, hair, top, bottom, shoes, style
    "boy": (FUR, INK, SEAGREEN, TWILIGHT, BERRY, "short"),
    "girl": (FUR, INK, ROSE, None, HONEY, "puffs"),
    "kid": (PEACH, HONEY, SUN, DAYSKY, TWILIGHT, "pigtails"),
}


def hair(style, col):
    if style == "short":
        return path("M-38,-44 C-44,-80 -10,-92 10,-84 C30,-90 46,-70 38,-44 C30,-60 10,-66 -4,-62 C-14,-70 -30,-62 -38,-44 Z", col, w=W)
    if style == "puffs":
        return (circle(-36, -68, 18, col, w=W) + circle(36, -68, 18, col, w=W)
                + path("M-38,-42 C-42,-80 -12,-88 0,-86 C12,-88 42,-80 38,-42 C28,-62 -28,-62 -38,-42 Z", col, w=W))
    # pigtails
    return (path("M-36,-50 C-60,-46 -62,-20 -50,-12 C-46,-24 -40,-36 -34,-42 Z", col, w=W)
            + path("M36,-50 C60,-46 62,-20 50,-12 C46,-24 40,-36 34,-42 Z", col, w=W)
            + circle(-38, -48, 6, ROSE, w=3) + circle(38, -48, 6, ROSE, w=3)
            + path("M-38,-44 C-40,-80 -12,-86 0,-84 C12,-86 40,-80 38,-44 C30,-58 12,-62 0,-56 C-12,-62 -30,-58 -38,-44 Z", col, w=W))


def child_art(art, key, colors):
    skin, hair_c, top, bottom, shoes, style = colors
    head = circle(-37, -38, 8, skin, w=W) + circle(37, -38, 8, skin, w=W)
    head += rect(-8, -10, 16, 14, skin, rx=4, w=W)
    head += circle(0, -42, 38, skin, w=W)
    head += ellipse(-22, -28, 7, 4.5, ROSE, stroke=False, opacity=0.7) + ellipse(22, -28, 7, 4.5, ROSE, stroke=False, opacity=0.7)
    head += hair(style, hair_c)
    head += light("M-26,-70 a30,30 0 0 1 18,-10 a34,34 0 0 0 -18,10 Z", 0.35)
    art.add(f"child_{key}_head", (-64, -92, 128, 100), head)
    if bottom:  # shirt and shorts
        body = path("M-26,-96 C-40,-96 -42,-80 -38,-60 L-34,-10 L34,-10 L38,-60 C42,-80 40,-96 26,-96 Z", top, w=W)
        body += path("M-36,-12 L36,-12 L38,8 C20,12 -20,12 -38,8 Z", bottom, w=W)
        body += stroke_path("M-10,-94 Q0,-84 10,-94", 3)
    else:  # dress
        body = path("M-24,-96 C-36,-96 -38,-80 -34,-64 C-40,-40 -48,-10 -50,8 C-20,16 20,16 50,8 C48,-10 40,-40 34,-64 C38,-80 36,-96 24,-96 Z", top, w=W)
        body += stroke_path("M-44,-6 Q0,4 44,-6", 3, WHITE, 0.8) + stroke_path("M-10,-94 Q0,-84 10,-94", 3)
        body += circle(0, -70, 4, WHITE, w=2)
    body += shade("M14,-94 C30,-94 38,-84 36,-62 L34,-12 L18,-12 C24,-40 26,-70 14,-94 Z", 0.12)
    art.add(f"child_{key}_body", (-56, -102, 112, 122), body)
    art.add(f"child_{key}_arm", (-14, -12, 28, 54), rect(-10, -8, 20, 44, top, rx=10, w=W))
    art.add(f"child_{key}_forearm", (-14, -10, 28, 58), rect(-7, -6, 14, 32, skin, rx=7, w=W) + circle(0, 32, 10, skin, w=W))
    leg = rect(-8, -6, 16, 44, skin, rx=8, w=W)
    if bottom:
        leg = rect(-8, 10, 16, 30, skin, rx=8, w=W)
    leg += ellipse(5, 42, 14, 8, shoes, w=W) + light("M-2,38 a8,4 0 0 1 10,-2 a9,5 0 0 0 -10,2 Z", 0.5)
    art.add(f"child_{key}_leg", (-14, -10, 38, 64), leg)


def shared_faces(art):
    art.add("child_eyes", (-24, -50, 48, 20), eye(-14, -42, 6.5) + eye(14, -42, 6.5))
    art.add("child_eyes_closed", (-24, -48, 48, 14), closed_eye(-14, -42, 7, 3.5) + closed_eye(14, -42, 7, 3.5))
    art.add("child_eyes_happy", (-24, -50, 48, 16), closed_eye(-14, -42, 7, 3.5, happy=True) + closed_eye(14, -42, 7, 3.5, happy=True))
    art.add("child_mouth", (-14, -26, 28, 14), stroke_path("M-9,-22 Q0,-14 9,-22", 3.5))
    art.add("child_mouth_open", (-14, -28, 28, 22), path("M-10,-24 Q0,-26 10,-24 Q9,-10 0,-10 Q-9,-10 -10,-24 Z", INK, w=2.5)
            + ellipse(0, -14, 5, 3, ROSE, stroke=False))


def child_rig(key, eyes="child_eyes"):
    """Facing the viewer; arm_l / leg_l on the viewer's left. Channels as for any rig (arm_l is a rotation)."""
    return Rig([
        Part("leg_l", "body", (-14, -4), f"child_{key}_leg", scale=(-1, 1)),
        Part("leg_r", "body", (14, -4), f"child_{key}_leg"),
        Part("body", None, (0, 0), f"child_{key}_body"),
        Part("head", "body", (0, -98), f"child_{key}_head"),
        Part("eyes", "head", (0, 0), eyes),
        Part("mouth", "head", (0, 0), "child_mouth"),
        Part("arm_l", "body", (-32, -88), f"child_{key}_arm", rot=10),
        Part("fore_l", "arm_l", (0, 34), f"child_{key}_forearm", rot=4),
        Part("arm_r", "body", (32, -88), f"child_{key}_arm", rot=-10),
        Part("fore_r", "arm_r", (0, 34), f"child_{key}_forearm", rot=-4),
    ])


def build(art, clip):
    shared_faces(art)
    clip("child_blink", 80, [{"symbol": "child_eyes", "frames": "1-76"}, {"symbol": "child_eyes_closed", "frames": "77-79"},
                             {"symbol": "child_eyes", "frames": "80"}])
    for key, colors in VARIANTS.items():
        child_art(art, key, colors)
        # idle: breathing, a tilt of the head, blinking
        a = Anim(72).key(1, body__sy=1, head=0).key(36, body__sy=1.02, head=3).key(72, body__sy=1, head=0)
        clip(f"child_{key}", 72, a.children(child_rig(key, eyes="child_blink")))
        # waving with the right hand, looping
        a = Anim(24).key(1, arm_r=-150, fore_r=-20).key(7, fore_r=20).key(13, fore_r=-20).key(19, fore_r=20).key(24, fore_r=-20)
        a.key(1, mouth__sym="child_mouth_open").key(1, head=-3).key(12, head=3).key(24, head=-3)
        clip(f"child_{key}_wave", 24, a.children(child_rig(key, eyes="child_blink")))
