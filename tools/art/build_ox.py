#!/usr/bin/env python3
"""Writes the ox's scene file: assets/scenes/ox.scene.json and
assets/scenes/art/ox/*.svg. Run from anywhere: python3 tools/art/build_ox.py

Scene 1 (`ox_sc_1`, top-left origin): a windmill farm in the morning.
Scene 2 (`ox_sc_2`, drawn about its centre): a field being ploughed at noon.
Scene 3 (`ox_sc_3`, top-left origin): a lake at sunset.

What the rules rely on (checked with build/lullabo-scene-tree):
- scene 1: `windmill1`, `windmill2` (sails turn from 2) under the tap areas
  `cover1`, `cover2`; `sun` (glows on 3); `bird1` (a loop from the mill and
  home again, chirps on 2) with its wing clip `bird1.bird1_1` (folded on 1,
  beating from 2); `bird2` (170 frames: chirps on 2, flies from windmill1's
  cap to the brown ox's back, sits there from 92 and waits on 100; the second
  half takes off at 101 and lands home on 170; its wings glide from 140 and
  beat again from 145) with `bird2.bird2_1`; `man`, the farmer, and `ox2`, the
  white ox he pats (moos on 21, turns to the brown ox on 40); `ox1`, the brown
  ox (moos on 2, shrugs the bird off on 16); `man1`, a boy walking on the spot
  by his legs' own loop (the code walks him 5 right and 1 down a tick) who
  waves hello on 9; the group `clouds` with `cloud1`, `cloud3` (blow on 2, 48
  frames each) and `cloud2` (puffs on 2); `marker`, where the boy starts;
  `arrow1` to `arrow8`.
- scene 2: the group `boy_girl` (code walks it 4 left a tick) with `ox1`
  (a white ox walking on the spot, moos on 2), `boy` riding it (blows a bubble
  that pops on 47) and `girl` behind him (her balloon bobs up on 11); `bird1`
  (flaps by itself; drawn high above its origin so that the climb the code
  gives it ends above the sky); `bird2` (a sunbird that loops round the sun,
  72 frames); `sun` (shines on 2); `clouds.cloud1` to `cloud4` (puff on 2);
  the ploughing team: `man` and `oxes` (260 frames each: out to the right,
  a turn, back along a second furrow, a turn home; frame 1 and the last frame
  the same pose) with `man.man_1` (calls "hey" on 13, takes the handles by
  49, walking loop 50 to 65) and `oxes.oxes_1` (bells ring on 2 and 16, back
  at rest by 31; walking loop 45 to 60); `dig_line` (260 frames: the furrows
  open behind the plough's share); `marker`, `marker1` (the bird), `marker2`,
  `marker3` (the group); `arrow1`, `arrow2`.
- scene 3: `ox1`, a black ox and a grey one (the black one bumps on 17, the
  grey one bumps back on 38); `ox2`, the white ox painting (brush on 14 and
  54, a stamp of a hoof on 64; 72 frames); `ox3`, a patched ox eating hay
  (munches on 20); `ox4`, a brown ox that walks a step forward and back
  (36 frames, its last frame its first) with `ox4.ox4_1`, its legs (standing
  on 1, a stride from 2 to 17); `boat` with the boatman (sneezes on 15), its
  bounds the same on every frame so that the code's shrinking reads evenly;
  the group `clouds` with `cloud1` (never tapped), `cloud2`, `cloud3`;
  `marker` (the boat's start, low on the lake), `marker1` (the far shore line
  where it starts over, above `marker`); `arrow1` to `arrow4`.
Every tappable clip rests on frame 1 and ends on its frame-1 pose.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit_characters as kc
import kit_children as kch
import ox_parts as op
from rig import Anim, Part, Rig, apply as rig_apply, compose as rig_compose
from svgkit import *  # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")
art = ArtWriter(os.path.join(SCENES, "art", "ox"), "art/ox")
symbols = {}
CW, CH = 1200, 800
ARROW_SCALE = 0.7


def clip(name, frames, children):
    symbols[name] = {"frames": frames, "children": children}
    return name


def c(symbol, x=0, y=0, **kw):
    d = {"symbol": symbol, "x": round(x, 2), "y": round(y, 2)}
    d.update(kw)
    return d


def tap_area(cx, cy, rx, ry):
    return {"symbol": "tap_area", "x": cx, "y": cy, "scale_x": round(rx / 50, 4), "scale_y": round(ry / 50, 4), "alpha": 0}


def blink(period, eyes, closed):
    name = f"{eyes}_blink_{period}"
    if name not in symbols:
        clip(name, period, [{"symbol": eyes, "frames": f"1-{period - 4}"},
                            {"symbol": closed, "frames": f"{period - 3}-{period - 1}"},
                            {"symbol": eyes, "frames": f"{period}"}])
    return name


def ox(coat, period, **kw):
    return op.ox_rig(coat, eyes=blink(period, "ox_eyes", "ox_eyes_closed"), **kw)


def adult(key, period, **kw):
    return op.adult_rig(key, eyes=blink(period, "ad_eyes", "ad_eyes_closed"), **kw)


def child(key, period):
    rig = kch.child_rig(key)
    rig.by_name["eyes"].symbol = blink(period, "child_eyes", "child_eyes_closed")
    return rig


def follow(a, rig, part, symbol, offset, frames, **extra):
    """A child that rides with a part of the rig (a tap area) without turning."""
    keys = []
    for f in range(1, frames + 1):
        _, (x, y, sx, sy, r), _ = a.world(rig, f)[part]
        px, py = rig_apply(rig_compose(x, y, sx, sy, r), *offset)
        keys.append({"frame": f, "x": round(px, 2), "y": round(py, 2)})
    return {"symbol": symbol, "keys": keys, **extra}


def arrow(name, x, y, rot=0):
    return {"symbol": "arrow", "name": name, "x": x, "y": y, "rotation": rot, "scale": ARROW_SCALE}


def tappable(symbol, name, x, y, scale=1.0, flip=False, plays=False):
    d = {"symbol": symbol, "name": name, "x": x, "y": y, "plays": plays}
    if flip:
        d["scale_x"], d["scale_y"] = -scale, scale
    elif scale != 1:
        d["scale"] = scale
    return d


def marker(name, x, y):
    return {"symbol": "ox_marker", "name": name, "x": x, "y": y, "visible": False}


def band(symbol, top, kit_top, x0=0, y0=0):
    """A kit ground band (drawn from `kit_top` to the canvas bottom) stretched to start at `top`."""
    a = round((CH - (top - y0)) / (CH - kit_top), 4)
    return c(symbol, x0, round(top - kit_top * a, 2), scale_x=1, scale_y=a)


OX_STAND = dict(root__x=0, root__y=0, body=0, body__y=0, head=0, tail=0, leg_f=0, leg_b=0, leg_ff=0, leg_bf=0)


def still(a, frames, pose, *holds):
    for f in (1, frames) + holds:
        a.key(f, **pose)


def moo(a, f, length, period, lift=-16):
    a.key(max(1, f - 3), head=0).key(f, head=lift, mouth__sym="ox_mouth_open", eyes__sym="ox_eyes_happy")
    a.key(f + length, head=0, mouth__sym="ox_mouth", eyes__sym=blink(period, "ox_eyes", "ox_eyes_closed"))


def ox_walk(a, f0, f1, step=8, swing=22):
    """The legs stride on the spot (the code or the outer clip moves the ox)."""
    for f in range(f0, f1 + 1, step):
        s = swing if ((f - f0) // step) % 2 == 0 else -swing
        a.key(f, leg_f=s, leg_bf=s, leg_b=-s, leg_ff=-s, body__y=0, head=3)
        a.key(min(f1, f + step // 2), body__y=-4, head=-2)


def wing_loop(name, symbol, frames=12):
    """Frame 1 folded; 2 to the last one wing beat, looped."""
    a = Anim(frames).key(1, w=0).key(2, w=-70).key(frames // 2 + 1, w=30).key(frames, w=-60)
    return clip(name, frames, a.children(Rig([Part("w", None, (0, 0), symbol)])))


def puff_cloud(name, symbol, frames, blow=False):
    """Clouds puff up on 2 and bob back; a blowing cloud puffs its cheeks and sends out a gust."""
    puffs = [Part(f"p{i}", None, (x, -30), None) for i, x in enumerate((-80, 80))]
    face = [Part("eyes", "c", (0, -34), "ox_cloud_eyes"), Part("mouth", "c", (0, -14), "ox_cloud_mouth")]
    a = Anim(frames)
    a.key(1, c__s=1, c__y=0, c__sx=1).key(2, c__s=1.1, c__sx=1.08, c__y=-6, ease="out").key(8, c__s=0.96, c__sx=1, c__y=4)
    a.key(14, c__s=1.04, c__y=-4).key(frames - 8, c__s=1, c__y=0).key(frames, c__s=1, c__y=0, c__sx=1)
    if blow:
        a.key(1, mouth__sym="ox_cloud_mouth").key(2, mouth__sym="ox_cloud_blow").key(26, mouth__sym="ox_cloud_mouth")
    for i, p in enumerate(puffs):
        n = p.name
        a.key(1, **{n + "__sym": None}).key(2, **{n + "__sym": "puff", n + "__alpha": 1, n + "__s": 0.5, n + "__x": 0})
        a.key(14, **{n + "__alpha": 0, n + "__s": 1.1, n + "__x": -30 if i == 0 else 30}, ease="out").key(15, **{n + "__sym": None})
    kids = a.children(Rig([Part("c", None, (0, 0), symbol)] + face + puffs))
    return clip(name, frames, kids)


# ============================================================ scene 1 =====
MILL1, MILL2 = (162, 352), (400, 322)        # foot of each windmill
MILL_SCALE1, MILL_SCALE2 = 0.8, 0.6
BIRD2_HOME = (70, 248)                       # on the signpost by the lane
OX1_AT, OX1_SCALE = (700, 530), 0.78         # the brown ox
OX1_BACK = (684, 398)                        # where bird2 sits, on its back
FARMER_AT, FARMER_SCALE = (262, 492), 0.5
OX2_AT, OX2_SCALE = (446, 528), 0.74         # the white ox, facing the farmer
BOY_MARKER = (0, 300)                        # the lane the boy walks, 1 down for every 5 across
BOY_SCALE = 0.62
BIRD1_HOME = (960, 400)                      # on the fence post at the right
SUN1 = (850, 142)


def windmill():
    """scene 1 windmills: the sails start turning on 2; one slow turn and a half. 48 frames."""
    a = Anim(48).key(1, s=0).key(2, s=4, ease="in").key(40, s=520, ease="lin").key(48, s=540, ease="out")
    kids = [c("ox_mill_tower")] + a.children(Rig([Part("s", None, (0, -196), "ox_mill_sails")]))
    return clip("ox_windmill", 48, kids)


def sun_clip(name, frames, glow_at):
    """A smiling sun that swells and beams on `glow_at` and settles by the end."""
    rays = Part("rays", None, (0, 0), "ox_sun_rays")
    face = Part("face", None, (0, 0), "sun_smile")
    a = Anim(frames).key(1, rays=0, rays__s=1, face__s=1).key(glow_at, rays=20, rays__s=1.12, face__s=1.06, ease="out")
    a.key(glow_at + 12, rays=40, rays__s=1.1, face__s=1).key(frames, rays=60, rays__s=1, face__s=1)
    return clip(name, frames, a.children(Rig([rays, face])))


def bird_flight(name, wing_name, color, frames, path_, chirps, sx_keys=(), glide=()):
    """A songbird flying along `path_` [(frame, dx, dy, tilt)] from its perch at 0,0; beak open at `chirps`."""
    rig = kc.songbird_rig(color)
    rig.by_name["wing"].symbol = wing_name
    a = Anim(frames)
    a.key(1, root__x=0, root__y=0, body=0, root__sx=1)
    a.key(1, beak__sym=f"songbird_{color}_beak")
    for f in chirps:
        a.key(f, beak__sym=f"songbird_{color}_beak_open").key(f + 6, beak__sym=f"songbird_{color}_beak")
    for f, x, y, tilt in path_:
        a.key(f, root__x=x, root__y=y, body=tilt)
    for f, v in sx_keys:
        a.key(f, root__sx=v, ease="hold")
    kids = a.children(rig, names={"wing": wing_name.split("ox_")[-1]})
    kids.append(follow(a, rig, "body", "tap_area", (-10, -46), frames, scale_x=1.4, scale_y=1.2, alpha=0))
    return clip(name, frames, kids)


def bird1():
    """scene 1 bird1: chirps on 2, loops round the sky from the fence post and lands home. 96 frames."""
    s = 1 / 0.7
    pts = [(1, 0, 0, 0), (2, 0, 0, 0), (8, -40, -70, -20), (24, -220, -190, -10), (40, -430, -150, 10), (52, -520, -60, 20),
           (64, -380, 10, 0), (78, -150, -40, -10), (90, -20, -20, 10), (96, 0, 0, 0)]
    pts = [(f, x * s, y * s, t) for f, x, y, t in pts]
    return bird_flight("ox_bird1", "ox_bird1_1", "blue", 96, pts, (2, 60), sx_keys=((1, 1), (2, -1), (58, -1), (59, 1)))


def bird2():
    """scene 1 bird2: chirps on 2; first half from windmill1's cap to the brown ox's back (sits from 92, waits on 100);
    second half from 101 home again (glides 140-144, beats from 145), landing on 170. 170 frames."""
    s = 1 / 0.7
    bx, by = OX1_BACK[0] - BIRD2_HOME[0], OX1_BACK[1] - BIRD2_HOME[1]
    pts = [(1, 0, 0, 0), (2, 0, 0, 0), (10, 50, -60, -20), (30, 200, -100, 0), (50, 380, -60, -10), (70, 520, 30, 10),
           (86, bx + 10, by - 30, 10), (92, bx, by, 0), (100, bx, by, 0),
           (101, bx, by, 0), (108, bx - 30, by - 80, -20), (125, bx - 250, by - 170, -10), (140, 250, -60, 0),
           (145, 200, -50, 0), (160, 60, -20, 10), (170, 0, 0, 0)]
    pts = [(f, x * s, y * s, t) for f, x, y, t in pts]
    return bird_flight("ox_bird2", "ox_bird2_1", "sun", 170, pts, (2, 101), sx_keys=((101, 1), (102, -1), (165, -1), (166, 1)))


def brown_ox():
    """scene 1 ox1: moos on 2 (head up, mouth open); on 16 shrugs its back and swishes its tail. 40 frames."""
    rig = ox("brown", 89)
    a = Anim(40)
    still(a, 40, OX_STAND)
    a.key(1, mouth__sym="ox_mouth")
    moo(a, 2, 11, 89)
    a.key(14, body__y=0, tail=0).key(16, body__y=-10, body=-3, tail=40, ease="out").key(19, body__y=0, body=0, tail=-20)
    a.key(24, tail=30).key(30, tail=0)
    kids = a.children(rig)
    kids.append(tap_area(20, -110, 140, 90))
    return clip("ox_brown_ox", 40, kids)


def white_ox():
    """scene 1 ox2: the farmer pats it (with man); it moos on 21, turns to the brown ox on 40. 56 frames. Faces left."""
    rig = ox("white", 83)
    a = Anim(56)
    still(a, 56, OX_STAND)
    a.key(1, mouth__sym="ox_mouth")
    a.key(8, head=10).key(14, head=4)  # leans into the pat
    moo(a, 21, 12, 83, lift=-20)
    # on 40 it looks round over its back at the brown ox, then back
    a.key(36, root__sx=1, ease="hold").key(37, root__sx=-1, ease="hold").key(48, root__sx=-1, ease="hold").key(49, root__sx=1, ease="hold")
    a.key(40, head=-10, mouth__sym="ox_mouth_open").key(46, head=0, mouth__sym="ox_mouth")
    kids = a.children(rig)
    kids.append(tap_area(20, -110, 140, 90))
    return clip("ox_white_ox", 56, kids)


def farmer():
    """scene 1 man: reaches out and pats the white ox (8-16), waves his hat-hand, laughs. 48 frames."""
    rig = adult("farmer", 97)
    a = Anim(48)
    rest = dict(arm_l=10, fore_l=4, arm_r=-10, fore_r=-4, head=0, body=0, body__y=0, leg_l=0, leg_r=0)
    a.key(1, **rest).key(1, mouth__sym="ad_mouth")
    a.key(6, arm_r=-80, fore_r=-10, body=3)
    for f in (9, 13, 17):  # three pats on the ox's neck
        a.key(f, arm_r=-92, fore_r=-30).key(f + 2, arm_r=-80, fore_r=-8)
    a.key(20, mouth__sym="ad_mouth_open", eyes__sym="ad_eyes_happy")
    a.key(24, arm_r=-20, fore_r=-4, body=0).key(28, arm_l=150, fore_l=20, head=-6).key(32, arm_l=130, fore_l=40)
    a.key(36, arm_l=150, fore_l=20).key(40, mouth__sym="ad_mouth", eyes__sym=blink(97, "ad_eyes", "ad_eyes_closed"))
    a.key(44, arm_l=10, fore_l=4, head=0)
    a.key(48, **rest)
    kids = a.children(rig)
    kids.append(tap_area(0, -170, 90, 170))
    return clip("ox_farmer", 48, kids)


def boy_stride():
    """The walker's legs: a step each 8 frames, looping by itself."""
    rig = Rig([Part("leg_l", None, (-14, -4), "child_boy_leg", scale=(-1, 1)), Part("leg_r", None, (14, -4), "child_boy_leg")])
    a = Anim(16).key(1, leg_l=8, leg_r=-2, leg_l__y=-9, leg_r__y=0).key(9, leg_l=2, leg_r=-8, leg_l__y=0, leg_r__y=-9)
    a.key(16, leg_l=7, leg_r=-3, leg_l__y=-8, leg_r__y=-1)
    return clip("ox_boy_stride", 16, a.children(rig))


def walking_boy():
    """scene 1 man1: walks on his legs' own loop (the code carries him); waves hello on 9, mouth open. 36 frames."""
    rig = child("boy", 71)
    rig.by_name["leg_l"].symbol = "ox_boy_stride"
    rig.by_name["leg_l"].at = (0, 0)
    rig.by_name["leg_l"].scale0 = (1, 1)
    rig.by_name["leg_r"].symbol = None
    a = Anim(36)
    rest = dict(arm_l=16, fore_l=4, arm_r=-16, fore_r=-4, head=0, body=0)
    a.key(1, **rest).key(1, mouth__sym="child_mouth", leg_r__sym=None)
    a.key(6, arm_r=-120, fore_r=-10, head=-4).key(9, arm_r=-160, fore_r=10, mouth__sym="child_mouth_open", eyes__sym="child_eyes_happy")
    a.key(13, fore_r=10).key(17, fore_r=-40).key(21, fore_r=10)
    a.key(26, mouth__sym="child_mouth", eyes__sym=blink(71, "child_eyes", "child_eyes_closed"))
    a.key(30, **rest).key(36, **rest)
    kids = a.children(rig)
    kids.append(tap_area(0, -90, 60, 110))
    return clip("ox_walking_boy", 36, kids)


def scene1_clips():
    windmill(); sun_clip("ox_sun1", 36, 3)
    wing_loop("ox_bird1_1", "songbird_blue_wing"); wing_loop("ox_bird2_1", "songbird_sun_wing")
    bird1(); bird2(); brown_ox(); white_ox(); farmer(); boy_stride(); walking_boy()
    puff_cloud("ox_cloud_blow_a", "cloud_1", 48, blow=True); puff_cloud("ox_cloud_blow_b", "cloud_3", 48, blow=True)
    puff_cloud("ox_cloud_mid", "cloud_2", 40)
    clip("ox_clouds1", 1, [tappable("ox_cloud_blow_a", "cloud1", 300, 150, 0.8), tappable("ox_cloud_mid", "cloud2", 560, 120, 0.8),
                           tappable("ox_cloud_blow_b", "cloud3", 720, 190, 0.7)])


def scene1():
    k = [c("sky_day")]
    k += [tappable("ox_sun1", "sun", *SUN1, 0.5)]
    k += [c("ox_clouds1", 0, 0, name="clouds")]
    k += [band("hills_far", 250, 322.21), c("tree_round_sage", 560, 280, scale=0.36), c("tree_round_sage", 1080, 270, scale=0.4)]
    k += [tappable("ox_windmill", "windmill2", *MILL2, MILL_SCALE2), tappable("ox_windmill", "windmill1", *MILL1, MILL_SCALE1)]
    k += [band("hills_near", 300, 445.74)]
    k += [c("ox_lane1", 0, 0), c("ox_fence1", 0, 0), c("ox_signpost", *BIRD2_HOME)]
    k += [tappable("ox_bird1", "bird1", *BIRD1_HOME, 0.7)]
    k += [tappable("ox_walking_boy", "man1", 160, BOY_MARKER[1] + 32, BOY_SCALE)]
    k += [c("bush_flowers", 880, 420, scale=0.6)]
    k += [tappable("ox_brown_ox", "ox1", *OX1_AT, OX1_SCALE)]
    k += [tappable("ox_white_ox", "ox2", *OX2_AT, OX2_SCALE, flip=True)]
    k += [tappable("ox_farmer", "man", *FARMER_AT, FARMER_SCALE)]
    k += [tappable("ox_bird2", "bird2", *BIRD2_HOME, 0.7)]
    k += [tap_area(MILL1[0], MILL1[1] - 140, 110, 160) | {"name": "cover1"},
          tap_area(MILL2[0], MILL2[1] - 110, 90, 125) | {"name": "cover2"}]
    k += [c("grass", 60, 560, scale=1.1), c("flower_rose", 160, 590, scale=0.8), c("grass", 540, 600), c("flower_sun", 760, 640, scale=0.8),
          c("grass", 980, 620, scale=1.1), c("flower_berry", 380, 700), c("grass", 200, 760, scale=1.2), c("grass", 860, 770, scale=1.2),
          c("flower_rose", 1120, 720, scale=0.9), c("stone_small", 640, 720),
          c("ox_hay", 110, 700, scale=1.2), c("ox_hay", 200, 730, scale=0.9), c("bush", 1010, 690, scale=0.8)]
    k += [marker("marker", *BOY_MARKER)]
    k += [arrow("arrow1", OX1_AT[0] + 40, 300), arrow("arrow2", FARMER_AT[0], 296), arrow("arrow3", OX2_AT[0] - 40, 330),
          arrow("arrow4", MILL1[0] + 100, 200, 90), arrow("arrow5", MILL2[0] + 80, 230, 90), arrow("arrow6", SUN1[0] - 80, 120, -90),
          arrow("arrow7", BIRD1_HOME[0], 262), arrow("arrow8", BIRD2_HOME[0] + 14, 180)]
    return clip("ox_sc_1", 1, k)


def scene1_art():
    # windmill: a round tower with a cap; the sails turn about the hub at 0,-196
    t = path("M-44,0 L-30,-170 Q0,-184 30,-170 L44,0 Z", CREAM, w=W4)
    t += shade("M12,-176 Q24,-174 30,-170 L44,0 L22,0 Z", 0.16)
    t += path("M-40,-168 Q0,-236 40,-168 Q0,-156 -40,-168 Z", BERRY, w=W4)
    t += rect(-12, -52, 24, 52, COCOA, rx=12, w=W4) + circle(0, -120, 12, SUN, w=3)
    art.add("ox_mill_tower", (-50, -220, 100, 226), t)
    s = ""
    for ang in (0, 90, 180, 270):
        s += f'<g transform="rotate({ang})">' + rect(-5, -130, 10, 124, COCOA, rx=5, w=3)
        s += rect(5, -126, 34, 96, CREAM, rx=6, w=3) + stroke_path("M5,-94 L39,-94 M5,-62 L39,-62 M22,-126 L22,-30", 2.5, COCOA, 0.7) + "</g>"
    s += circle(0, 0, 13, COCOA, w=W4) + circle(-3, -3, 4, WHITE, stroke=False, opacity=0.5)
    art.add("ox_mill_sails", (-140, -140, 280, 280), s)
    rays = "".join(f'<g transform="rotate({a})">' + path("M-14,-128 L0,-170 L14,-128 Z", SUN, w=3) + "</g>" for a in range(0, 360, 30))
    art.add("ox_sun_rays", (-180, -180, 360, 360), rays)
    # the country lane the boy walks: down to the right, one in five
    x0, y0 = BOY_MARKER
    def lane_y(x):
        return y0 + (x - x0) / 5
    d = f"M0,{lane_y(0) - 16} L1200,{lane_y(1200) - 30} L1200,{lane_y(1200) + 22} L0,{lane_y(0) + 8} Z"
    art.add("ox_lane1", (0, 240, 1200, 560), path(d, SAND, w=3) + stroke_path(f"M40,{lane_y(40) - 2} L1160,{lane_y(1160) - 6}", 3, APRICOT, 0.5))
    # a fence along the far side of the lane, with the post bird1 sits on
    f = ""
    for yy in (-54, -28):
        f += stroke_path(f"M800,{lane_y(800) + yy - 14} L1200,{lane_y(1200) + yy - 14}", 10, INK) + stroke_path(f"M800,{lane_y(800) + yy - 14} L1200,{lane_y(1200) + yy - 14}", 6, FUR)
    for x in range(820, 1200, 70):
        top = lane_y(x) - 84 if x != 960 else BIRD1_HOME[1]
        f += rect(x - 8, top, 16, lane_y(x) - 10 - top, FUR, rx=7, w=3)
    art.add("ox_fence1", (780, 300, 420, 300), f)
    sp = rect(-9, 0, 18, 110, COCOA, rx=8, w=3) + path("M-30,18 L34,18 L46,34 L34,50 L-30,50 Z", HONEY, w=3)
    sp += path("M30,62 L-34,62 L-46,78 L-34,94 L30,94 Z", APRICOT, w=3)
    art.add("ox_signpost", (-52, -4, 104, 118), sp)
    art.add("ox_marker", (0, 0, 8, 8), circle(4, 4, 4, ROSE, stroke=False))
    art.add("ox_cloud_eyes", (-30, -10, 60, 20), closed_eye(-14, 0, 7, 3, happy=True) + closed_eye(14, 0, 7, 3, happy=True))
    art.add("ox_cloud_mouth", (-12, -6, 24, 14), stroke_path("M-6,0 Q0,5 6,0", 3))
    art.add("ox_cloud_blow", (-14, -10, 28, 20), ellipse(0, 0, 7, 7, INK, w=2) + ellipse(-20, 0, 10, 6, CREAM, stroke=False, opacity=0.6))


W4 = 4


def main():
    op.build(art)
    scene1_art()
    scene1_clips()
    scene1()
    clip("ox", 3, [{"symbol": f"ox_sc_{n}", "name": f"ox_sc_{n}", "frames": n} for n in (1,)])
    write_scene(os.path.join(SCENES, "ox.scene.json"), art, symbols, root="ox", imports=["kit/kit.scene.json"])
    print("ox:", len(art.symbols), "art,", len(symbols), "clips")


if __name__ == "__main__":
    main()
