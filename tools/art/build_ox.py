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
import people
import props
from rig import Anim, Part, Rig
from scene_build import SceneBuilder, c
from svgkit import *  # noqa: F401,F403

scene = SceneBuilder("ox", arrow_scale=0.7, marker="ox_marker")
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker
blink = scene.blink
CW, CH = 1200, 800


def ox(coat, period, **kw):
    return op.ox_rig(coat, eyes=blink(period, "ox_eyes"), **kw)


def adult(key, period, **kw):
    return people.adult_rig(key, eyes=blink(period, "ad_eyes"), **kw)


def child(key, period):
    return kch.child_rig(key, eyes=blink(period, "child_eyes"))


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
    a.key(f + length, head=0, mouth__sym="ox_mouth", eyes__sym=blink(period, "ox_eyes"))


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
SUN1 = (850, 174)


def sun_clip(name, frames, glow_at):
    """A smiling sun that swells and beams on `glow_at` and settles by the end."""
    rays = Part("rays", None, (0, 0), "sun_rays")
    face = Part("face", None, (0, 0), "sun_smile")
    a = Anim(frames).key(1, rays=0, rays__s=1, rays__alpha=0, face__s=1)
    a.key(glow_at, rays=20, rays__s=1.25, rays__alpha=1, face__s=1.06, ease="out")
    a.key(glow_at + 12, rays=40, rays__s=1.2, rays__alpha=1, face__s=1).key(frames, rays=60, rays__s=1, rays__alpha=0, face__s=1)
    return clip(name, frames, a.children(Rig([rays, face])))


def bird_flight(name, wing_name, color, frames, path_, chirps, sx_keys=(), flap=None):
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
    if flap:  # a bird that no rule stops: its wings beat only while it flies
        a.key(1, wing__sym=f"songbird_{color}_wing").key(flap[0], wing__sym=wing_name).key(flap[1] + 1, wing__sym=f"songbird_{color}_wing")
    # the rules drive a wing clip by name; a bird no rule stops keeps its wings to itself
    kids = a.children(rig, names={} if flap else {"wing": wing_name.split("ox_")[-1]})
    kids.append(scene.follow_tap(a, rig, "body", -10, -46, 70, 60))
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
    return scene.rig_clip("ox_brown_ox", a, rig, tap=(20, -110, 140, 90))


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
    return scene.rig_clip("ox_white_ox", a, rig, tap=(20, -110, 140, 90))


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
    a.key(36, arm_l=150, fore_l=20).key(40, mouth__sym="ad_mouth", eyes__sym=blink(97, "ad_eyes"))
    a.key(44, arm_l=10, fore_l=4, head=0)
    a.key(48, **rest)
    return scene.rig_clip("ox_farmer", a, rig, tap=(0, -170, 90, 170))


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
    a.key(26, mouth__sym="child_mouth", eyes__sym=blink(71, "child_eyes"))
    a.key(30, **rest).key(36, **rest)
    return scene.rig_clip("ox_walking_boy", a, rig, tap=(0, -90, 60, 110))


def scene1_clips():
    props.windmill(scene, "ox_"); sun_clip("ox_sun1", 36, 3)
    wing_loop("ox_bird1_1", "songbird_blue_wing"); wing_loop("ox_bird2_1", "songbird_sun_wing")
    bird1(); bird2(); brown_ox(); white_ox(); farmer(); boy_stride(); walking_boy()
    puff_cloud("ox_cloud_blow_a", "cloud_1", 48, blow=True); puff_cloud("ox_cloud_blow_b", "cloud_3", 48, blow=True)
    puff_cloud("ox_cloud_mid", "cloud_2", 40)
    clip("ox_clouds1", 1, [tappable("ox_cloud_blow_a", "cloud1", 300, 168, 0.8), tappable("ox_cloud_mid", "cloud2", 760, 190, 0.8),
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
    props.windmill_art(art, "ox_")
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

# ============================================================ scene 2 =====
FLYER_SCALE = 0.5
FLYER_LIFT = 360          # bird1 is drawn this far above its origin (in the scene): its climb ends (y at most -height) above the sky
FLYER_START = (-560, 230) # marker1: bird1 starts one own width left of it
FLYER_CLIMB_X = -100      # marker: from here on it climbs
GROUP_START_X = 590       # marker3: the riders start at its x (and half their width further on when they come round)
LANE_Y = 22               # where the riders' ox walks
TEAM_SCALE_MAN, TEAM_SCALE_OX = 0.5, 0.55
TEAM_DX = 170             # the oxen walk this far ahead of the ploughman
RUN = 260                 # frames of one ploughing run (man, oxes and dig_line)
SUN2 = (300, -164)
SUNBIRD_HOME = (478, -52)


def hips_to_feet(scale):
    return 82 * scale


def team_path():
    """Per frame of a run: the ploughman's hips, his facing, the oxen's feet and their facing.
    Out to the right on the upper furrow, a turn, back on the lower furrow, a turn home."""
    y1, y2 = 130, 176
    feet = hips_to_feet(TEAM_SCALE_MAN)
    man = [(1, -430, y1), (110, 90, y1), (120, 100, y1 + 20), (130, 110, y2), (230, -210, y2), (245, -300, y1 + 30), (RUN, -430, y1)]
    oxen = [(1, -430 + TEAM_DX, y1 + feet), (110, 90 + TEAM_DX, y1 + feet), (116, 320, y1 + feet + 30), (122, 250, y2 + feet + 20),
            (127, 60, y2 + feet + 10), (130, 110 - TEAM_DX, y2 + feet), (230, -210 - TEAM_DX, y2 + feet),
            (238, -400, y2 + feet - 30), (246, -370, y1 + feet - 20), (252, -300, y1 + feet - 20), (RUN, -430 + TEAM_DX, y1 + feet)]
    man_face = [(1, 1), (120, 1), (121, -1), (245, -1), (246, 1)]
    ox_face = [(1, 1), (121, 1), (122, -1), (245, -1), (246, 1)]
    return man, oxen, man_face, ox_face


def keyed(points, faces, scale):
    keys = []
    for f, x, y in points:
        sx = [v for g, v in faces if g <= f][-1]
        keys.append({"frame": f, "x": x, "y": y, "scale_x": sx * scale, "scale_y": scale})
    # a facing changes from one frame to the next, never through zero
    for g, v in faces[1:]:
        for h in (g - 1, g):
            if not any(k["frame"] == h for k in keys):
                keys.append({"frame": h})
    keys.sort(key=lambda k: k["frame"])
    pts = {k["frame"]: k for k in keys if "x" in k}
    frames = sorted(pts)
    for k in keys:
        if "x" in k:
            continue
        f = k["frame"]
        a = max(g for g in frames if g < f)
        b = min(g for g in frames if g > f)
        t = (f - a) / (b - a)
        sx = [v for g, v in faces if g <= f][-1]
        k.update(x=round(pts[a]["x"] + (pts[b]["x"] - pts[a]["x"]) * t, 2), y=round(pts[a]["y"] + (pts[b]["y"] - pts[a]["y"]) * t, 2),
                 scale_x=sx * scale, scale_y=scale)
    return keys


def ploughman():
    """man.man_1: holds the plough; calls "hey!" on 13 (waving his free hand), takes the handles by 49;
    walks behind the plough from 50 to 65 (looped by the rules during a run). 65 frames."""
    plough = Part("plough", "body", (0, 0), "ox_plough")
    rig = adult("ploughman", 93, extra_top=(plough,))
    a = Anim(65)
    hold = dict(arm_r=-20, fore_r=-5, arm_l=14, fore_l=4, body=0, head=0, body__y=0, leg_l=0, leg_r=0, leg_l__y=0, leg_r__y=0)
    a.key(1, **hold).key(1, mouth__sym="ad_mouth")
    # a wave of the free hand high over his head with the call
    a.key(7, arm_l=124, fore_l=10, head=-8).key(10, arm_l=132, fore_l=-24).key(13, arm_l=128, fore_l=26)
    a.key(16, fore_l=-24).key(19, fore_l=26).key(22, fore_l=-16)
    a.key(13, mouth__sym="ad_mouth_open", eyes__sym="ad_eyes_happy").key(24, mouth__sym="ad_mouth", eyes__sym=blink(93, "ad_eyes"))
    a.key(28, arm_l=14, fore_l=4, head=0)
    a.key(44, body=0).key(49, **dict(hold, body=4))
    for f in range(50, 66, 8):
        a.key(f, leg_l=8, leg_r=-2, leg_l__y=-8, leg_r__y=0, body__y=0, body=4)
        a.key(min(65, f + 4), body__y=-3)
        if f + 8 <= 65:
            a.key(f + 8, leg_l=2, leg_r=-8, leg_l__y=0, leg_r__y=-8, body__y=0)
    a.key(65, leg_l=6, leg_r=-4, leg_l__y=-6, leg_r__y=-2, body__y=-1, body=4)
    return scene.rig_clip("ox_ploughman", a, rig, tap=(20, -150, 110, 170))


def ox_pair():
    """oxes.oxes_1: two yoked oxen. Bells ring on 2 and 16 (heads toss), at rest by 31; 32-44 at rest;
    a walking loop from 45 to 60 (looped by the rules during a run). 60 frames."""
    bell = Part("bell", "head", (34, 44), "ox_bell")
    yoke = Part("yoke", "body", (70, -176), "ox_yoke", scale=(1.4, 1.4))
    near = ox("brown", 91, head_top=(bell,), extra_top=(yoke,))
    far = ox("black", 77, head_top=(Part("bell", "head", (34, 44), "ox_bell"),))
    # the far ox stands a little behind and higher, drawn first
    parts = []
    for p in far.parts:
        q = Part("f_" + p.name, ("f_" + p.parent) if p.parent else "f_root", p.at, p.symbol, p.rot0, p.scale0, p.alpha0)
        parts.append(q)
    rig = Rig([Part("f_root", None, (52, -26), None, scale=(0.94, 0.94))] + parts + near.parts)
    a = Anim(60)
    for pre in ("", "f_"):
        still(a, 60, {pre + k: v for k, v in OX_STAND.items() if not k.startswith("root")}, 31, 44, 45)
        a.key(1, **{pre + "mouth__sym": "ox_mouth", pre + "bell": 0})
    for f, pre, lift in ((2, "", -18), (4, "f_", -14), (16, "", -18), (18, "f_", -14)):
        a.key(f, **{pre + "head": lift, pre + "bell": 30, pre + "mouth__sym": "ox_mouth_open"}, ease="out")
        a.key(f + 4, **{pre + "head": 6, pre + "bell": -30})
        a.key(f + 8, **{pre + "head": 0, pre + "bell": 10, pre + "mouth__sym": "ox_mouth"})
    for pre in ("", "f_"):
        a.key(28, **{pre + "bell": 0})
        ox_walk_pre(a, 45, 60, pre)
    return scene.rig_clip("ox_pair", a, rig, tap=(40, -110, 150, 100))


def ox_walk_pre(a, f0, f1, pre, step=8, swing=22):
    for f in range(f0, f1 + 1, step):
        s = swing if ((f - f0) // step) % 2 == 0 else -swing
        a.key(f, **{pre + "leg_f": s, pre + "leg_bf": s, pre + "leg_b": -s, pre + "leg_ff": -s, pre + "body__y": 0, pre + "head": 3})
        a.key(min(f1, f + step // 2), **{pre + "body__y": -4, pre + "head": -2})
    a.key(f1, **{pre + "leg_f": swing * 0.8, pre + "leg_bf": swing * 0.8, pre + "leg_b": -swing * 0.8, pre + "leg_ff": -swing * 0.8,
                 pre + "body__y": -1})


def team():
    """man and oxes, 260 frames each, and dig_line: the run the rules start on man_1's frame 50."""
    man, oxen, man_face, ox_face = team_path()
    clip("ox_team_man", RUN, [{"symbol": "ox_ploughman", "name": "man_1", "plays": False, "keys": keyed(man, man_face, TEAM_SCALE_MAN)}])
    clip("ox_team_oxen", RUN, [{"symbol": "ox_pair", "name": "oxes_1", "plays": False, "keys": keyed(oxen, ox_face, TEAM_SCALE_OX)}])
    # the furrows follow the share (at the ploughman's feet, 63 ahead of him)
    share = 126 * TEAM_SCALE_MAN
    feet = hips_to_feet(TEAM_SCALE_MAN)
    (f0, x0, y0), (f1, x1, _) = man[0], man[1]
    (g0, u0, v0), (g1, u1, _) = man[3], man[4]
    l1, l2 = (x1 - x0), (u0 - u1)
    furrow1 = {"symbol": "ox_furrow", "x": x0 + share, "y": y0 + feet - 4,
               "keys": [{"frame": 1, "scale_x": 0.01, "scale_y": 1}, {"frame": f1, "scale_x": l1 / 100, "scale_y": 1}]}
    furrow2 = {"symbol": "ox_furrow", "frames": f"{g0}-{RUN}", "x": u0 - share, "y": v0 + feet - 4,
               "keys": [{"frame": g0, "scale_x": -0.01, "scale_y": 1}, {"frame": g1, "scale_x": -l2 / 100, "scale_y": 1}]}
    clip("ox_dig_line", RUN, [furrow1, furrow2])


def stride(name, coat, frames=16, swing=20):
    """A walking ox's legs on the spot, looping by itself."""
    rig = Rig([Part(n, None, at, f"ox_{coat}_{sym}") for n, at, sym in
               (("leg_bf", (-38, -80), "leg_far"), ("leg_ff", (90, -80), "leg_far"), ("leg_b", (-74, -80), "leg"), ("leg_f", (54, -80), "leg"))])
    a = Anim(frames)
    half = frames // 2
    a.key(1, leg_f=swing, leg_bf=swing, leg_b=-swing, leg_ff=-swing).key(half + 1, leg_f=-swing, leg_bf=-swing, leg_b=swing, leg_ff=swing)
    a.key(frames, leg_f=swing * 0.8, leg_bf=swing * 0.8, leg_b=-swing * 0.8, leg_ff=-swing * 0.8)
    return clip(name, frames, a.children(rig))


def walking_white_ox():
    """boy_girl.ox1: walks on its legs' own loop (the code carries the group); moos on 2. 30 frames."""
    rig = ox("white", 87, under=(Part("stride", None, (0, 0), stride("ox_white_stride", "white")),))
    for n in ("leg_f", "leg_b", "leg_ff", "leg_bf"):
        rig.by_name[n].symbol = None
    a = Anim(30)
    still(a, 30, dict(head=0, tail=0, body=0))
    a.key(1, mouth__sym="ox_mouth")
    moo(a, 2, 12, 87)
    a.key(10, tail=30).key(18, tail=-20).key(26, tail=0)
    return scene.rig_clip("ox_walking_white", a, rig, tap=(20, -100, 140, 80))


def sitting(key, period):
    rig = child(key, period)
    rig.by_name["leg_l"].rot0, rig.by_name["leg_r"].rot0 = 28, -28  # astride: the legs hang down the ox's sides
    rig.by_name["leg_l"].scale0, rig.by_name["leg_r"].scale0 = (-1, 0.8), (1, 0.8)
    return rig


def bubble_boy():
    """boy_girl.boy: blows a bubble (14-30) that floats up and pops on 47. 60 frames."""
    bub = Part("bubble", None, (30, -150), None)
    rig = sitting("boy", 79).extended([bub])
    a = Anim(60)
    rest = dict(arm_l=16, fore_l=4, arm_r=-16, fore_r=-4, head=0)
    a.key(1, **rest).key(1, mouth__sym="child_mouth", bubble__sym=None)
    a.key(10, arm_r=-150, fore_r=-150, head=-4).key(12, mouth__sym="child_mouth_open")
    a.key(14, bubble__sym="ox_bubble", bubble__s=0.2, bubble__x=0, bubble__y=0, bubble__alpha=1)
    a.key(30, bubble__s=1, bubble__x=10, bubble__y=-10, ease="out")
    a.key(31, arm_r=-16, fore_r=-4).key(36, mouth__sym="child_mouth")
    a.key(46, bubble__x=30, bubble__y=-60, bubble__s=1.05)
    a.key(47, bubble__sym="ox_bubble_pop", bubble__s=1.1, eyes__sym="child_eyes_happy", mouth__sym="child_mouth_open")
    a.key(52, bubble__s=1.5, bubble__alpha=0, ease="out").key(53, bubble__sym=None)
    a.key(56, mouth__sym="child_mouth", eyes__sym=blink(79, "child_eyes"))
    a.key(60, **rest)
    return scene.rig_clip("ox_bubble_boy", a, rig, tap=(0, -60, 50, 80))


def balloon_girl():
    """boy_girl.girl: her balloon bobs high on its string on 11; she laughs. 40 frames."""
    string = Part("string", "fore_l", (0, 32), "ox_balloon_string", rot=-150)
    ball = Part("ball", "string", (0, -110), "ox_balloon")
    rig = sitting("girl", 73).extended([string, ball], before="arm_l")
    a = Anim(40)
    rest = dict(arm_l=150, fore_l=10, arm_r=-16, fore_r=-4, head=0, string=0, string__sy=1, ball=0)
    a.key(1, **rest).key(1, mouth__sym="child_mouth")
    a.key(7, arm_l=130, string__sy=0.9).key(11, arm_l=165, string__sy=1.25, ball=-10, ease="out")
    a.key(11, mouth__sym="child_mouth_open", eyes__sym="child_eyes_happy")
    a.key(18, string__sy=0.95, ball=8, arm_l=150).key(24, string__sy=1.08, ball=-4).key(30, string__sy=1, ball=0)
    a.key(28, mouth__sym="child_mouth", eyes__sym=blink(73, "child_eyes"))
    a.key(40, **rest)
    return scene.rig_clip("ox_balloon_girl", a, rig, tap=(0, -60, 50, 80))


def riders():
    """The group boy_girl: its origin at the ox's nose, the riders on its back."""
    walking_white_ox(); bubble_boy(); balloon_girl()
    return clip("ox_riders", 1, [
        {"symbol": "ox_walking_white", "name": "ox1", "x": 110, "y": 0, "scale_x": -0.5, "scale_y": 0.5, "plays": False},
        tappable("ox_balloon_girl", "girl", 128, -70, 0.36),
        tappable("ox_bubble_boy", "boy", 88, -76, 0.37)])


def flyer():
    """scene 2 bird1: flaps by itself, drawn FLYER_LIFT above its origin. 12 frames."""
    lift = -FLYER_LIFT / FLYER_SCALE
    kids = [c("songbird_blue_body", 0, lift), c("songbird_blue_beak", 48, lift - 72),
            c("ox_flap", -2, lift - 52), tap_area(-10, lift - 46, 70, 60)]
    return clip("ox_flyer", 12, kids)


def sunbird():
    """scene 2 bird2: flies a loop round the sun from its post and back, singing on 2 and 36. 72 frames."""
    s = 1 / 0.55
    dx, dy = SUN2[0] - SUNBIRD_HOME[0], SUN2[1] - SUNBIRD_HOME[1]
    pts = [(1, 0, 0, 0), (2, 0, 0, 0), (10, -60, -60, -20), (20, dx - 90, dy + 30, -10), (30, dx - 40, dy - 100, 10),
           (40, dx + 80, dy - 60, 20), (50, dx + 70, dy + 60, 10), (62, 20, -40, 0), (72, 0, 0, 0)]
    pts = [(f, x * s, y * s, t) for f, x, y, t in pts]
    return bird_flight("ox_sunbird", "ox_flap", "sun", 72, pts, (2, 36), sx_keys=((1, 1), (2, -1), (30, -1), (31, 1)),
                       flap=(2, 66))


def scene2_clips():
    sun_clip("ox_sun2", 36, 2)
    wing_loop("ox_flap", "songbird_blue_wing")
    ploughman(); ox_pair(); team(); riders(); flyer(); sunbird()
    for i, (sym, n) in enumerate((("cloud_1", 40), ("cloud_2", 36), ("cloud_3", 44), ("cloud_1", 38))):
        puff_cloud(f"ox_cloud2_{i + 1}", sym, n)
    clip("ox_clouds2", 1, [tappable("ox_cloud2_1", "cloud1", -420, -170, 0.6), tappable("ox_cloud2_2", "cloud2", -170, -205, 0.6),
                           tappable("ox_cloud2_3", "cloud3", 90, -176, 0.55), tappable("ox_cloud2_4", "cloud4", 446, -150, 0.5)])


def scene2():
    O = (-600, -400)
    man, oxen, _, _ = team_path()
    k = [c("sky_day", *O), tappable("ox_sun2", "sun", *SUN2, 0.38)]
    k += [c("ox_clouds2", 0, 0, name="clouds")]
    k += [band("hills_far", -110, 322.21, *O), c("tree_round_sage", -250, -70, scale=0.3), c("tree_round", 200, -84, scale=0.34)]
    k += [band("hills_near", -50, 445.74, *O), c("ox_signpost", *SUNBIRD_HOME)]
    k += [tappable("ox_sunbird", "bird2", *SUNBIRD_HOME, 0.55)]
    k += [c("ox_lane2", 0, 0)]
    k += [{"symbol": "ox_riders", "name": "boy_girl", "x": 300, "y": LANE_Y}]
    k += [{"symbol": "ox_flyer", "name": "bird1", "x": -300, "y": FLYER_START[1], "scale": FLYER_SCALE}]
    k += [c("ox_field", 0, 0)]
    k += [{"symbol": "ox_dig_line", "name": "dig_line", "plays": False}]
    k += [tappable("ox_team_man", "man", 0, 0), tappable("ox_team_oxen", "oxes", 0, 0)]
    k += [c("grass", -560, 330), c("flower_sun", -420, 360, scale=0.7), c("grass", 540, 320), c("flower_rose", 300, 372, scale=0.7),
          c("grass", -100, 390), c("bush_flowers", 520, 300, scale=0.5), c("flower_berry", 120, 380, scale=0.7)]
    k += [marker("marker", FLYER_CLIMB_X, FLYER_START[1]), marker("marker1", *FLYER_START),
          marker("marker2", GROUP_START_X, LANE_Y - 40), marker("marker3", GROUP_START_X, LANE_Y)]
    k += [arrow("arrow1", man[0][1], man[0][2] - 136), arrow("arrow2", oxen[0][1] + 40, oxen[0][2] - 124)]
    return clip("ox_sc_2", 1, k)


def scene2_art():
    art.add("ox_lane2", (-600, LANE_Y - 26, 1200, 44), path(f"M-600,{LANE_Y - 20} C-200,{LANE_Y - 26} 200,{LANE_Y - 14} 600,{LANE_Y - 22} "
                                                          f"L600,{LANE_Y + 12} C200,{LANE_Y + 16} -200,{LANE_Y + 8} -600,{LANE_Y + 14} Z", SAND, w=3))
    # the field: warm soil, darker and nearer at the bottom, ploughed in rows that widen as they come
    # nearer; the strip the team ploughs is bare, the rows above and below it are sown and sprouting
    edge = "M-560,70 C-300,56 300,56 560,70 C574,140 580,240 566,300 C300,316 -300,316 -566,300 C-580,240 -574,140 -560,70 Z"
    f = path(edge, SAND, w=4) + path(edge, "url(#soil)", stroke=False)
    rows = [66 + 244 * (i / 11) ** 1.25 for i in range(1, 12)]
    for i, y in enumerate(rows):
        half = 548 + (y - 70) * 0.07
        bow = 8 + i
        f += stroke_path(f"M{-half:.0f},{y:.0f} C-200,{y - bow:.0f} 200,{y - bow:.0f} {half:.0f},{y:.0f}", 3 + i * 0.5, WHITE, 0.22)
        f += stroke_path(f"M{-half:.0f},{y + 4 + i * 0.5:.0f} C-200,{y + 4 + i * 0.5 - bow:.0f} 200,{y + 4 + i * 0.5 - bow:.0f} "
                         f"{half:.0f},{y + 4 + i * 0.5:.0f}", 3 + i * 0.4, INK, 0.16)
        if 118 < y < 246:
            continue          # the team's strip: ploughed, not yet sown
        k = 0.45 + 0.06 * i   # sprouts grow bigger nearer the front
        for j, x in enumerate(range(-520, 521, int(44 * k + 16))):
            sx, sy = x + 7 * math.sin(j * 2.3 + i), y - bow * (1 - (x / half) ** 2) - 2
            leaf = (f"M{sx:.1f},{sy:.1f} q{-10 * k:.1f},{-4 * k:.1f} {-14 * k:.1f},{-14 * k:.1f} q{10 * k:.1f},{0:.1f} {14 * k:.1f},{14 * k:.1f} Z "
                    f"M{sx:.1f},{sy:.1f} q{10 * k:.1f},{-6 * k:.1f} {13 * k:.1f},{-17 * k:.1f} q{-11 * k:.1f},{1 * k:.1f} {-13 * k:.1f},{17 * k:.1f} Z")
            f += path(leaf, LEAF if (i + j) % 3 else SAGE, w=1 + 2 * k)
    f += shade("M-566,300 C-300,316 300,316 566,300 C570,280 572,262 570,246 C300,266 -300,266 -570,246 C-572,262 -570,280 -566,300 Z", 0.12)
    f += light("M-540,76 C-300,64 300,64 540,76 C300,72 -300,72 -540,84 Z", 0.3)
    defs = linear("soil", [(0, FUR, 0.32), (0.5, FUR, 0.48), (1, COCOA, 0.55)])
    art.add("ox_field", (-590, 50, 1180, 272), f, defs=defs)
    art.add("ox_furrow", (0, -10, 100, 20), rect(0, -7, 100, 14, COCOA, rx=7, stroke=False) + rect(0, -7, 100, 5, INK, rx=2, stroke=False, opacity=0.3))
    art.add("ox_bubble", (-22, -22, 44, 44), circle(0, 0, 18, DAYSKY, w=2.5, opacity=0.55) + light("M-10,-6 a10,10 0 0 1 8,-8 a12,12 0 0 0 -8,8 Z", 0.9))
    art.add("ox_bubble_pop", (-26, -26, 52, 52), stroke_path("M0,-22 L0,-12 M0,12 L0,22 M-22,0 L-12,0 M12,0 L22,0 M-15,-15 L-9,-9 M9,9 L15,15 M15,-15 L9,-9 M-9,9 L-15,15", 4, DAYSKY))
    art.add("ox_balloon_string", (-4, -112, 8, 114), stroke_path("M0,0 C-4,-40 4,-70 0,-110", 2.5))
    art.add("ox_balloon", (-30, -66, 60, 72), path("M0,0 C-30,-8 -30,-60 0,-60 C30,-60 30,-8 0,0 Z", BERRY, w=3)
            + light("M-14,-44 a12,14 0 0 1 10,-10 a14,16 0 0 0 -10,10 Z", 0.5) + path("M-4,4 L4,4 L0,-2 Z", BERRY, w=2))

# ============================================================ scene 3 =====
BOAT_MARKER = (780, 482)     # the boat starts half its width right of it, its keel on this line
BOAT_LINE_Y = 342            # marker1: the far shore, where it starts over
BOAT_SCALE = 0.8
FRONT_Y = 628                # where the front row of oxen stands
BUMPERS = (262, FRONT_Y)
PAINTER = (520, FRONT_Y - 6)
EATER = (900, FRONT_Y - 2)
WALKER = (420, 540)          # ox4, at the back by the water
OX3_SCALE = 0.62


def bumpers():
    """scene 3 ox1: the black ox bumps the grey one head to head on 17, the grey one bumps back on 38. 52 frames."""
    b = ox("black", 81)
    g = ox("gray", 75)
    boom = Part("boom", None, (0, -118), None)
    parts = []
    # the grey ox stands a little further off, drawn first, so the black one's face stays in front
    for pre, rig, at, s in (("g_", g, (192, -12), (-0.94, 0.94)), ("b_", b, (-192, 0), (1, 1))):
        parts.append(Part(pre + "root", None, at, None, scale=s))
        for p in rig.parts:
            parts.append(Part(pre + p.name, pre + (p.parent or "root"), p.at, p.symbol, p.rot0, p.scale0, p.alpha0))
    rig = Rig(parts + [boom])
    a = Anim(52)
    for pre in ("b_", "g_"):
        still(a, 52, {pre + k: v for k, v in OX_STAND.items() if not k.startswith("root")})
        a.key(1, **{pre + "root__x": 0, pre + "mouth__sym": "ox_mouth"})
    a.key(1, boom__sym=None, boom__s=0.6)
    fwd = {"b_": 1, "g_": -1}  # which way each ox faces
    for f, hit, hurt in ((17, "b_", "g_"), (38, "g_", "b_")):
        h, u = fwd[hit], fwd[hurt]
        a.key(f - 9, **{hit + "root__x": 0, hit + "head": 0})
        a.key(f - 4, **{hit + "root__x": -16 * h, hit + "head": -10, hit + "body": -3}, ease="out")
        a.key(f, **{hit + "root__x": 30 * h, hit + "head": 18, hit + "body": 2}, ease="in")
        a.key(f + 6, **{hit + "root__x": 0, hit + "head": 0, hit + "body": 0})
        a.key(f, **{hurt + "root__x": 0}).key(f + 3, **{hurt + "root__x": -22 * u, hurt + "body": -3}, ease="out")
        a.key(f + 10, **{hurt + "root__x": 0, hurt + "body": 0})
        a.key(f, boom__sym="ox_bump_star", boom__s=0.6).key(f + 4, boom__s=1.2).key(f + 6, boom__sym=None)
        for pre in ("b_", "g_"):
            a.key(f + 2, **{pre + "eyes__sym": "ox_eyes_happy", pre + "mouth__sym": "ox_mouth_open"})
            a.key(f + 12, **{pre + "eyes__sym": blink(81 if pre == "b_" else 75, "ox_eyes"), pre + "mouth__sym": "ox_mouth"})
    return scene.rig_clip("ox_bumpers", a, rig, tap=(0, -100, 320, 90))


def painter():
    """scene 3 ox2: the white ox paints with a brush in its mouth: a sun on 14, a heart on 34, a hill on 54;
    stamps a front hoof on 64, pleased. 72 frames."""
    brush = Part("brush", "head", (40, 36), "ox_brush", rot=-8)
    rig = ox("white", 85, head_top=(brush,))
    rig = rig.extended([Part("easel", None, (244, -60), "ox_easel", scale=(1.1, 1.1))], before="leg_bf")
    marks = [Part(n, None, at, None) for n, at in (("m_sun", (266, -108)), ("m_heart", (214, -96)), ("m_hill", (240, -62)))]
    rig = rig.extended(marks, before="leg_bf")
    a = Anim(72)
    still(a, 72, dict(OX_STAND, **{"head.x": 0}))
    a.key(1, mouth__sym="ox_mouth", m_sun__sym=None, m_heart__sym=None, m_hill__sym=None)
    for f, m in ((14, "m_sun"), (34, "m_heart"), (54, "m_hill")):
        a.key(f - 6, head=0, head__x=0, body=0)
        a.key(f - 2, head=-6, head__x=18, body=-2)
        a.key(f, head=4, head__x=26, body=-3, ease="in")
        a.key(f + 4, head=0, head__x=0, body=0)
        a.key(f, **{m + "__sym": "ox_stroke_" + m[2:], m + "__s": 0.7}).key(f + 3, **{m + "__s": 1.1}, ease="out").key(f + 5, **{m + "__s": 1})
    a.key(56, eyes__sym="ox_eyes_happy").key(68, eyes__sym=blink(85, "ox_eyes"))
    a.key(58, leg_f=0, body__y=0).key(61, leg_f=-40, body__y=-6, ease="out").key(64, leg_f=0, body__y=2, ease="in").key(67, body__y=0)
    for m in ("m_sun", "m_heart", "m_hill"):
        a.key(66, **{m + "__alpha": 1}).key(71, **{m + "__alpha": 0}).key(72, **{m + "__sym": None})
    return scene.rig_clip("ox_painter", a, rig, tap=(80, -110, 230, 100))


def eater():
    """scene 3 ox3: the patched ox lowers its head to the hay and munches from 16 (on 20 with a straw). 48 frames."""
    straw = Part("straw", "head", (30, 40), None)
    rig = ox("patched", 79, head_top=(straw,))
    rig = rig.extended([Part("hay", None, (176, 2), "ox_hay", scale=(0.9, 0.9))], before="leg_bf")
    a = Anim(48)
    still(a, 48, OX_STAND)
    a.key(1, mouth__sym="ox_mouth", straw__sym=None, head__y=0)
    a.key(6, head=0, head__y=0).key(14, head=40, head__y=30, body=2, ease="io").key(18, head=30, straw__sym="ox_straw")
    a.key(34, head__y=30).key(40, head__y=0).key(48, head__y=0)
    for f in range(16, 34, 4):
        a.key(f, mouth__sym="ox_mouth_chew" if (f // 4) % 2 else "ox_mouth").key(f + 2, head=34 if (f // 4) % 2 else 30)
    a.key(20, mouth__sym="ox_mouth_chew")
    a.key(34, head=30).key(40, head=0, body=0, mouth__sym="ox_mouth", eyes__sym="ox_eyes_happy")
    a.key(44, straw__sym=None, eyes__sym=blink(79, "ox_eyes"))
    return scene.rig_clip("ox_eater", a, rig, tap=(40, -100, 170, 90))


def walker_legs():
    """scene 3 ox4.ox4_1: standing on 1; a stride from 2 to 17, looped by the rules while ox4 plays. 17 frames."""
    rig = ox("brown", 73)
    a = Anim(17)
    still(a, 17, OX_STAND)
    ox_walk(a, 2, 17)
    a.key(17, **OX_STAND)
    kids = a.children(rig)
    return clip("ox_walker_legs", 17, kids)


def walker():
    """scene 3 ox4: a brown ox walks a few steps along the shore (from 2) and turns home; 36 frames, ending as it began."""
    keys = [{"frame": 1, "x": 0, "y": 0, "scale_x": 1, "scale_y": 1}, {"frame": 17, "x": 70, "y": 0, "scale_x": 1, "scale_y": 1},
            {"frame": 18, "x": 72, "scale_x": -1}, {"frame": 34, "x": 2, "scale_x": -1}, {"frame": 35, "x": 0, "scale_x": 1},
            {"frame": 36, "x": 0, "scale_x": 1}]
    return clip("ox_walker", 36, [{"symbol": "ox_walker_legs", "name": "ox4_1", "plays": False, "keys": keys},
                                  {"symbol": "tap_area", "x": 40, "y": -100, "scale_x": 3.4, "scale_y": 1.8, "alpha": 0}])


def boat():
    """scene 3 boat: the boatman breathes in (8-13) and sneezes on 15; the boat rocks. Its bounds are the
    same on every frame (the tap area holds everything), so the code's shrinking reads evenly. 36 frames."""
    hull = Part("hull", None, (0, 0), "ox_boat_hull")
    sail = Part("sail", "hull", (22, -40), "ox_boat_sail")
    man = adult("boatman", 67)
    for p in man.parts:
        if p.parent is None:
            p.parent = "hull"
            p.at = (-46, -40)
            p.scale0 = (0.42, 0.42)
    man.by_name["leg_l"].symbol = man.by_name["leg_r"].symbol = None
    sneeze = Part("sneeze", "hull", (-2, -120), None)
    rig = Rig([sail] + man.parts + [hull, sneeze])
    rig.parts.insert(0, rig.parts.pop(rig.parts.index(hull)))
    rig = Rig([rig.parts[0]] + [p for p in rig.parts[1:]])
    a = Anim(36)
    a.key(1, hull=0, sail=0, head=0, body=0, arm_l=10, fore_l=4, arm_r=-10, fore_r=-4).key(1, mouth__sym="ad_mouth", sneeze__sym=None)
    a.key(4, hull=2).key(8, hull=0, head=0).key(13, head=-14, body=-4, ease="out")
    a.key(8, eyes__sym="ad_eyes_closed", mouth__sym="ad_mouth_o")
    a.key(15, head=12, body=6, arm_l=40, arm_r=-40, hull=-3, ease="in").key(15, mouth__sym="ad_mouth_open")
    a.key(15, sneeze__sym="puff", sneeze__s=0.5, sneeze__alpha=1).key(21, sneeze__s=1.2, sneeze__x=30, sneeze__alpha=0, ease="out").key(22, sneeze__sym=None)
    a.key(22, head=0, body=0, arm_l=10, arm_r=-10, hull=2).key(24, eyes__sym="ad_eyes_happy", mouth__sym="ad_mouth")
    a.key(30, hull=0, eyes__sym=blink(67, "ad_eyes")).key(36, hull=0, sail=0, head=0, body=0)
    a.key(18, sail=2).key(30, sail=0)
    return scene.rig_clip("ox_boat", a, rig, tap=(0, -100, 112, 110))


def scene3_clips():
    bumpers(); painter(); eater(); walker_legs(); walker(); boat()
    for i, (sym, n) in enumerate((("cloud_2", 40), ("cloud_1", 36), ("cloud_3", 44))):
        puff_cloud(f"ox_cloud3_{i + 1}", sym, n)
    clip("ox_clouds3", 1, [tappable("ox_cloud3_1", "cloud1", 250, 230, 0.55), tappable("ox_cloud3_2", "cloud2", 470, 220, 0.6),
                           tappable("ox_cloud3_3", "cloud3", 780, 250, 0.6)])


def scene3():
    k = [c("sky_evening"), c("star_twinkle", 120, 180, scale=0.6), c("star_twinkle", 360, 160, scale=0.5), c("star_twinkle", 660, 170, scale=0.6),
         c("star_twinkle", 1060, 200, scale=0.5)]
    k += [c("ox_sunset", 0, 0)]
    k += [c("ox_clouds3", 0, 0, name="clouds")]
    k += [band("hills_far", 280, 322.21)]
    k += [c("ox_lake", 0, 0)]
    k += [tappable("ox_boat", "boat", BOAT_MARKER[0] + 90, BOAT_MARKER[1], BOAT_SCALE)]
    k += [c("ox_shore", 0, 0), c("tree_round_sage", 60, 520, scale=0.42), c("tree_round", 1110, 540, scale=0.6)]
    k += [tappable("ox_walker", "ox4", *WALKER, 0.5)]
    k += [tappable("ox_bumpers", "ox1", *BUMPERS, 0.6)]
    k += [tappable("ox_painter", "ox2", *PAINTER, 0.6)]
    k += [tappable("ox_eater", "ox3", *EATER, OX3_SCALE, flip=True)]
    k += [c("grass", 50, 700, scale=1.1), c("flower_rose", 170, 720, scale=0.8), c("grass", 620, 760), c("flower_sun", 820, 740, scale=0.8),
          c("grass", 1080, 720, scale=1.1), c("flower_berry", 420, 770, scale=0.8)]
    k += [marker("marker", *BOAT_MARKER), marker("marker1", BOAT_MARKER[0], BOAT_LINE_Y)]
    k += [arrow("arrow1", BUMPERS[0], 480), arrow("arrow2", PAINTER[0] + 70, 470), arrow("arrow3", EATER[0] - 70, 480),
          arrow("arrow4", WALKER[0] + 50, 418)]
    # the characters in the light of the sky
    return clip("ox_sc_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2))


def scene3_art():
    art.add("ox_sunset", (0, 0, 1200, 800), circle(990, 300, 90, APRICOT, w=4) + circle(990, 300, 60, HONEY, stroke=False, opacity=0.6)
            + f'<circle cx="990" cy="300" r="260" fill="url(#g)"/>', defs=radial("g", [(0.3, HONEY, 0.35), (1, HONEY, 0)]))
    lake = path("M0,330 C300,322 900,322 1200,330 L1200,640 L0,640 Z", "url(#w)", stroke=False)
    lake += stroke_path("M0,330 C300,322 900,322 1200,330", 4)
    for x, y, ln in ((120, 380, 90), (400, 360, 120), (700, 400, 100), (960, 370, 110), (300, 450, 80), (840, 470, 90), (560, 500, 100)):
        lake += stroke_path(f"M{x},{y} q{ln / 2},-6 {ln},0", 5, WHITE, 0.35)
    lake += stroke_path("M900,340 L1080,340 M920,356 L1060,356 M950,372 L1030,372", 6, HONEY, 0.6)
    art.add("ox_lake", (0, 318, 1200, 324), lake, defs=linear("w", [(0, LAVENDER), (0.5, WATER), (1, SEAGREEN)]))
    shore = "M0,498 C200,486 420,500 640,512 C800,520 1000,532 1200,524 L1200,800 L0,800 Z"
    sh = path(shore, SAGE, stroke=False) + stroke_path("M0,498 C200,486 420,500 640,512 C800,520 1000,532 1200,524", 4)
    sh += stroke_path("M0,508 C200,496 420,510 640,522 C800,530 1000,542 1200,534", 9, SAND)
    sh += f'<path d="{shore}" fill="{INDIGO}" stroke="none" opacity="0.12"/>'
    art.add("ox_shore", (0, 480, 1200, 320), sh)
    h = path("M-100,-40 L100,-40 C96,-10 70,0 50,0 L-50,0 C-70,0 -96,-10 -100,-40 Z", COCOA, w=4)
    h += stroke_path("M-92,-28 L92,-28", 3, HONEY, 0.8) + shade("M-50,0 L50,0 C70,0 96,-10 100,-40 L80,-40 C70,-16 40,-8 0,-8 Z", 0.2)
    art.add("ox_boat_hull", (-104, -44, 208, 48), h)
    sl = rect(-4, -160, 8, 160, COCOA, rx=4, w=3) + path("M6,-156 C60,-120 80,-70 84,-18 L6,-18 Z", CREAM, w=3)
    sl += path("M6,-156 C30,-130 40,-90 42,-18 L6,-18 Z", ROSE, stroke=False, opacity=0.5)
    art.add("ox_boat_sail", (-8, -164, 96, 168), sl)
    star = path("M0,-20 L6,-6 L20,-4 L9,5 L12,19 L0,11 L-12,19 L-9,5 L-20,-4 L-6,-6 Z", SUN, w=3)
    art.add("ox_bump_star", (-24, -24, 48, 48), star)


def main():
    op.build(art)
    scene1_art()
    scene1_clips()
    scene1()
    scene2_art()
    scene2_clips()
    scene2()
    scene3_art()
    scene3_clips()
    scene3()
    scene.root("ox_sc_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
