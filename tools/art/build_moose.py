#!/usr/bin/env python3
"""Writes the moose's scene file: assets/scenes/moose.scene.json and
assets/scenes/art/moose/*.svg. Run from anywhere: python3 tools/art/build_moose.py

Scene 1: a river morning by a cabin. Scene 2: a sunny golf meadow at noon.
Scene 3: an evening lake, and a walk over the clouds.

What moose_act relies on (checked with build/lullabo-scene-tree):
- root `moose`, 3 frames, holding `moose_sc_1`, `moose_sc_2`, `moose_sc_3`
  (1200 x 800, origin top-left, every scene tops-aligned on wide screens: the
  action lies in y < 540 so that 19.5:9 shows it).
- Scene 1: `moose1` (thinking on 2; `mooseClipMask` with `mainClip` and
  `maskClip` from frame 3, the thought bubble, masked by the bubble's shape),
  `moose2` (calls on 6, the birds on its antlers fly up on 8 and sing on 14),
  `moose3` (frame 1: walking in place, a walk cycle playing by itself, while
  the code slides it left by 8 a tick; frames 2-30 the idle loop, 31 = 2;
  tap from 32: laps the river on 58, 68, 80, 88, barks on 107, 118 frames;
  drawn 330 units right of its origin so that it stops beside moose1 when its
  x reaches 1.05 x moose1.x), `duck1` (quacks on 6 and 29), `duck2` (paddling
  by itself, no handler), `house` (the door opens on 2), `marker` (900, 340:
  where moose3 starts, marker.x + its width, off the right edge, and where the
  ducks start over, on the river line y = 330 + (900 - x) x 0.2 that their
  -2, +0.4 drift follows), `arrow1`-`arrow3`.
- Scene 2: `moose1` (eats, calls on 14), `moose2` (golf: hits the ball on 18,
  the ball lands on moose3 on 27, laughs on 37; 50 frames), `moose3` (asleep;
  started by the code on moose2's 22, so its frame k is moose2's 21 + k: the
  ball bumps it on 7), `moose4` (frame 1 walking in place while the code moves
  it right by 5 a tick; tap: stops and calls on 21, 36 frames), `clouds` with
  `clouds1` (drifts on 2) and `clouds2` (fades on 2), `sun` (beams on 2),
  `marker` (0, 372) and `marker1` (1060, 372): moose4 starts at marker.x -
  half its width, just off the left edge, and wraps at marker1.x + its width,
  off the right edge at every aspect; `arrow1`-`arrow5`.
- Scene 3: `moose1` (stamps, splash on 28), `moose2` (sits in the water,
  splashes on 10, 22, 28, 39, 46, 55), `moose3` (rows a boat by itself; the
  code drifts it right from `marker` (0, 440) and wraps past `marker1`
  (1200, 440), off the right edge at every aspect), `moose4_boy` (192
  frames: the walk over the clouds and back; footsteps on the frames of the
  cue table; holds its last frame = its frame-1 pose) with `moose4_boy1`
  holding `moose4` (frame 1 stands, frames 2-25 the walk cycle) and `boy`
  (rides on its back, claps on 9, 19, 29, 39, 49), `bird1`, `bird2` (sing on
  17), `clouds` (puffs on 2), `arrow1`-`arrow5`.
Every tappable clip starts and ends on its resting pose.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import four_legs
import kit_characters as kc
import kit_children as kch
import moose_parts as mp
from rig import Anim, Part, Rig
from scene_build import SceneBuilder, c
from svgkit import *  # noqa: F401,F403

scene = SceneBuilder("moose", arrow_scale=0.8, marker="m_marker")
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker

RIVER_Y0, RIVER_SLOPE, DUCK_X0 = 330, 0.2, 900   # scene 1: the ducks' waterline through the marker
MOOSE3_OFFSET = 330                               # scene 1: moose3 is drawn this far right of its origin
WALK_PERIOD = 16
STAND = dict(neck=0, head=0, body=0, body__y=0, hb=4, hb_l=0, hn=-4, hn_l=0, fb=-4, fb_l=0, fn=4, fn_l=0, tail=0)


def blink(period):
    return scene.blink(period, "m_eyes", stem="m_")


def moose(period, **kw):
    return mp.rig(eyes=blink(period), **kw)


def stand(a, f, **more):
    a.key(f, **dict(STAND, **more))


# ============================================================ scene 1 =====
def thinker():
    """scene 1 moose1: looks up thinking on 2; the bubble (mooseClipMask) grows from 3. 60 frames."""
    dots = [Part(f"dot{i}", None, (190 + 110 * i, -290 - 12 * i), None) for i in range(3)]
    rig = moose(83, extra_top=tuple(dots))
    a = Anim(60)
    stand(a, 1)
    a.key(2, neck=-14, head=-12, eyes__sym="m_eyes_up", mouth__sym="m_mouth", ease="out")
    a.key(1, mouth__sym="m_mouth")
    for i, d in enumerate(dots):
        n = f"dot{i}"
        a.key(1, **{n + "__sym": None, n + "__s": 0.4})
        a.key(2 + i, **{n + "__sym": "m_thought_dot", n + "__s": 0.4}).key(5 + i, **{n + "__s": 0.8 + 0.3 * i}, ease="overshoot")
        a.key(54 - i, **{n + "__s": 0.8 + 0.3 * i}).key(57 - i, **{n + "__s": 0.2, n + "__sym": None})
    a.key(20, head=-8).key(30, head=-14).key(40, head=-8).key(50, neck=-14, head=-12)
    a.key(30, tail=10).key(34, tail=-6).key(38, tail=0)
    a.key(54, eyes__sym="m_eyes_happy").key(58, eyes__sym=blink(83))
    stand(a, 60)
    kids = a.children(rig)
    # the bubble is on every frame (the code finds mooseClipMask at entry), out of sight but on 3-56
    keys = [{"frame": 1, "scale": 0.3, "alpha": 0, "hold": True}, {"frame": 3, "scale": 0.3, "alpha": 1},
            {"frame": 9, "scale": 1.06}, {"frame": 11, "scale": 1}, {"frame": 50, "scale": 1},
            {"frame": 56, "scale": 0.3, "alpha": 1, "hold": True}, {"frame": 57, "scale": 0.3, "alpha": 0}]
    # right of the picker's tab, whatever the screen
    kids.append({"symbol": "mooseClipMask", "name": "mooseClipMask", "x": 600, "y": -320, "keys": keys})
    kids.append({"symbol": "m_bubble_rim", "x": 600, "y": -320, "frames": "3-56", "keys": keys[1:6]})
    kids.append(tap_area(30, -180, 150, 140))
    return clip("m_thinker", 60, kids)


def thought_bubble():
    """mooseClipMask: a dream of an apple tree (mainClip), shown through the bubble's shape (maskClip)."""
    a = Anim(72).key(1, pic__x=-24).key(37, pic__x=24).key(72, pic__x=-24)
    a.key(1, apple__y=0, apple__alpha=1).key(40, apple__y=0).key(52, apple__y=62, ease="in").key(56, apple__y=54, ease="out")
    a.key(60, apple__y=62, ease="in").key(66, apple__alpha=1).key(72, apple__alpha=0)
    pic = Rig([Part("pic", None, (0, 0), "m_dream"), Part("apple", "pic", (44, -20), "apple")])
    clip("m_dream_clip", 72, a.children(pic))
    clip("m_bubble_mask", 1, [c("m_bubble_shape")])
    clip("mooseClipMask", 1, [{"symbol": "m_dream_clip", "name": "mainClip"},
                              {"symbol": "m_bubble_mask", "name": "maskClip"}])


def caller():
    """scene 1 moose2: calls on 6; the two birds on its antlers fly up on 8 and sing on 14. 44 frames.
    Faces left (root flipped); the birds sit on the antlers."""
    birds = []
    for n, col, at in (("b1", "sun", (-40, -70)), ("b2", "rose", (16, -80))):
        birds += [Part(n, "head", at, f"songbird_{col}_body", scale=(0.5, 0.5)),
                  Part(n + "_beak", n, (48, -72), f"songbird_{col}_beak"),
                  Part(n + "_wing", n, (-2, -52), f"songbird_{col}_wing")]
    rig = moose(77, extra_top=tuple(birds))
    a = Anim(44)
    stand(a, 1, root__sx=-1)
    a.key(1, mouth__sym="m_mouth", b1_beak__sym="songbird_sun_beak", b2_beak__sym="songbird_rose_beak")
    a.key(1, b1__x=0, b1__y=0, b2__x=0, b2__y=0, b1_wing=0, b2_wing=0, b1=0, b2=0)
    a.key(4, neck=-26, head=-24, body=-3)
    a.key(6, neck=-30, head=-30, mouth__sym="m_mouth_open", eyes__sym="m_eyes_closed", ease="out")
    a.key(16, neck=-30, head=-28).key(20, mouth__sym="m_mouth", eyes__sym="m_eyes_happy")
    a.key(24, neck=0, head=0, body=0).key(30, eyes__sym=blink(77))
    # the birds hop up on 8, flutter and sing on 8 and 14, and land again
    for n, dx, dy in (("b1", -60, -70), ("b2", 50, -90)):
        a.key(7, **{n + "__x": 0, n + "__y": 0})
        a.key(12, **{n + "__x": dx, n + "__y": dy}, ease="out").key(26, **{n + "__x": dx * 1.1, n + "__y": dy - 10})
        a.key(36, **{n + "__x": 0, n + "__y": 0}, ease="io")
        for f in range(8, 36, 3):
            a.key(f, **{n + "_wing": -70}).key(f + 1, **{n + "_wing": 10})
        a.key(37, **{n + "_wing": 0})
    for n, col in (("b1", "sun"), ("b2", "rose")):
        for f in (8, 14):
            a.key(f, **{n + "_beak__sym": f"songbird_{col}_beak_open"}).key(f + 4, **{n + "_beak__sym": f"songbird_{col}_beak"})
        a.key(8, **{n + "__sym": f"songbird_{col}_body"})
    stand(a, 44)
    return scene.rig_clip("m_caller", a, rig, tap=(-20, -170, 150, 140))


def walk_clip(name, period=WALK_PERIOD):
    """A walk cycle in place that plays by itself (frame 1 of the walkers)."""
    if name not in scene.symbols:
        a = Anim(period)
        stand(a, 1)
        four_legs.walk(a, 1, period, period)
        a.key(1, mouth__sym="m_mouth")
        clip(name, period, a.children(moose(61)))
    return name


def wader():
    """scene 1 moose3: frame 1 walks in place; 2-30 idle; from 32 it laps the river on 58, 68, 80, 88
    and barks on 107; 118 frames. Faces left, drawn MOOSE3_OFFSET right of its origin."""
    rig = moose(59)
    a = Anim(118)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    a.key(1, root__x=MOOSE3_OFFSET, root__sx=-1)
    stand(a, 1)
    a.key(1, mouth__sym="m_mouth")
    # idle 2..30 (31 is sent back to 2): breathing, a nod, the tail
    stand(a, 2)
    a.key(9, body__y=-2, head=-3, tail=12).key(16, body__y=0, head=0, tail=0).key(23, body__y=-2, head=3).key(30, body__y=0, head=0)
    stand(a, 31)
    stand(a, 32)
    # down to the water
    a.key(44, neck=64, head=40, fn=-10, fb=-14, body=6, ease="io")
    laps = (58, 68, 80, 88)
    for f in laps:
        a.key(f - 5, head=30, mouth__sym="m_mouth").key(f, head=44, mouth__sym="m_mouth_lick", ease="in")
        a.key(f + 3, head=36)
    a.key(86, mouth__sym="m_mouth_lick").key(91, mouth__sym="m_mouth", head=40)
    a.key(92, neck=64).key(100, neck=-22, head=-24, fn=4, fb=-4, body=-4, ease="io")
    a.key(104, neck=-28, head=-30).key(107, neck=-34, head=-36, mouth__sym="m_mouth_open", eyes__sym="m_eyes_closed", ease="out")
    a.key(112, mouth__sym="m_mouth", eyes__sym="m_eyes_happy", neck=-20, head=-18)
    a.key(116, eyes__sym=blink(59))
    stand(a, 118)
    kids = a.children(rig)
    kids.insert(0, {"symbol": walk_clip("m_walk_cycle"), "frames": "1", "x": MOOSE3_OFFSET, "y": 0, "scale_x": -1, "scale_y": 1})
    for f in laps:
        kids.append({"symbol": "ripple_ring", "frames": f"{f}-{f + 9}", "x": MOOSE3_OFFSET - 196, "y": -14, "scale": 0.6})
    kids.append(tap_area(MOOSE3_OFFSET, -170, 150, 130, frames="2-118"))
    return clip("m_wader", 118, kids)


def duck_tap():
    """scene 1 duck1: quacks on 6 and 29, a flap and a dip between. 36 frames."""
    rig = mp.duck_rig()
    a = Anim(36)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    a.key(1, root__y=0, body=0, head=0, wing=0, beak__sym="m_duck_beak")
    for f in (6, 29):
        a.key(f - 3, head=8).key(f, head=-18, wing=-50, root__y=-6, beak__sym="m_duck_beak_open", ease="out")
        a.key(f + 4, head=0, wing=0, root__y=0, beak__sym="m_duck_beak")
    a.key(12, body=0, head=0).key(16, body=-34, head=-10, root__y=4).key(21, body=0, head=0, root__y=0)
    a.key(36, root__y=0, body=0, head=0, wing=0)
    kids = [{"symbol": duck_paddle("m_duck_bob"), "frames": "1"}] + a.children(rig)
    kids.append(tap_area(0, -24, 56, 40))
    return clip("m_duck_tap", 36, kids)


def duck_paddle(name):
    """A duck bobbing on the river by itself (duck2, and duck1 while it rests)."""
    if name not in scene.symbols:
        a = Anim(40).key(1, root__y=0, body=0, head=0).key(20, root__y=2, body=-3, head=4).key(40, root__y=0, body=0, head=0)
        a.key(1, beak__sym="m_duck_beak")
        clip(name, 40, a.children(mp.duck_rig()) + [tap_area(0, -24, 56, 40)])
    return name


def house_door():
    """scene 1 house: the door swings open on 2 and a kettle's puff leaves the chimney; 40 frames."""
    a = Anim(40)
    a.key(1, door__sx=1, glow__alpha=0, smoke__y=0, smoke__alpha=0, smoke__s=0.5)
    a.key(2, door__sx=0.25, glow__alpha=1, ease="out").key(30, door__sx=0.25).key(38, door__sx=1, glow__alpha=0)
    a.key(3, smoke__alpha=1, smoke__s=0.6).key(30, smoke__y=-90, smoke__alpha=0, smoke__s=1.4, ease="out")
    a.key(40, door__sx=1, glow__alpha=0, smoke__y=0, smoke__alpha=0)
    rig = Rig([Part("house", None, (0, 0), "m_house"), Part("glow", None, (0, 0), "m_house_light"),
               Part("door", None, (-22, 0), "m_house_door"), Part("smoke", None, (56, -196), "puff")])
    return scene.rig_clip("m_house_clip", a, rig, tap=(0, -100, 100, 100))


# ============================================================ scene 2 =====
def eater():
    """scene 2 moose1: nibbles the tree, raises its head and calls on 14, chews; 36 frames. Faces left."""
    rig = moose(71)
    a = Anim(36)
    stand(a, 1, root__sx=-1)
    a.key(1, mouth__sym="m_mouth")
    a.key(4, neck=-16, head=-20, mouth__sym="m_mouth_chew").key(7, head=-12).key(9, neck=-18, head=-22)
    a.key(14, neck=-34, head=-36, mouth__sym="m_mouth_open", eyes__sym="m_eyes_closed", ease="out")
    a.key(22, mouth__sym="m_mouth_chew", eyes__sym="m_eyes_happy", neck=-10, head=-6)
    for f in (24, 28, 32):
        a.key(f, mouth__sym="m_mouth").key(f + 2, mouth__sym="m_mouth_chew")
    a.key(34, mouth__sym="m_mouth", eyes__sym=blink(71))
    stand(a, 36)
    return scene.rig_clip("m_eater", a, rig, tap=(20, -170, 150, 140))


BALL_FROM = (186, -8)


def golfer(ball_to):
    """scene 2 moose2: swings the club it holds in its mouth, hits on 18, the ball flies to ball_to
    (moose3's head, in moose2's units) and arrives on 27; laughs on 37. 50 frames. Faces right."""
    club = Part("club", "head", (66, 34), "m_club")
    ball = Part("ball", None, BALL_FROM, "m_golf_ball")
    rig = moose(65, extra_top=(club, ball))
    a = Anim(50)
    stand(a, 1)
    a.key(1, club=0, mouth__sym="m_mouth", ball__x=0, ball__y=0)
    a.key(6, neck=16, head=6, club=0).key(12, neck=-8, head=-14, club=46, body=-3, ease="io")   # back swing
    a.key(15, neck=-10, head=-16, club=50)
    a.key(18, neck=30, head=14, club=-34, body=3, eyes__sym="m_eyes_closed", ease="in")       # the hit
    a.key(22, neck=20, head=0, club=-50, eyes__sym="m_eyes", ease="out")
    bx, by = ball_to[0] - BALL_FROM[0], ball_to[1] - BALL_FROM[1]
    for f in range(18, 28):
        t = (f - 18) / 9
        a.key(f, ball__x=bx * t, ball__y=by * t - 160 * math.sin(math.pi * t), ease="lin")
    a.key(28, ball__sym=None)
    a.key(30, neck=4, head=-4, club=-10)
    a.key(34, mouth__sym="m_mouth").key(37, neck=-12, head=-20, body=-4, mouth__sym="m_mouth_open", eyes__sym="m_eyes_happy", ease="out")
    for f in (39, 43):
        a.key(f, body__y=-6, head=-14).key(f + 2, body__y=0, head=-20)
    a.key(46, mouth__sym="m_mouth").key(48, eyes__sym=blink(65))
    a.key(49, ball__sym="m_golf_ball", ball__x=0, ball__y=0, ease="hold")
    stand(a, 50, club=0)
    a.key(50, ball__x=0, ball__y=0)
    return scene.rig_clip("m_golfer", a, rig, tap=(40, -170, 160, 140))


def sleeper():
    """scene 2 moose3: asleep; the ball bumps its head on 7 (started on moose2's 22); it grumbles,
    yawns and dozes off again. 44 frames. Lies facing left."""
    zzz = Part("zzz", "body", (120, -130), None)
    ball = Part("ball", "head", (-6, -40), None)
    star = Part("star", "head", (-10, -70), None)
    rig = mp.rig(extra_top=(zzz, ball, star))
    a = Anim(44)
    lie = dict(mp.lie_pose(), neck=36, head=26, body=0, tail=0)
    a.key(1, root__sx=-1, **lie)
    a.key(1, eyes__sym="m_eyes_closed", mouth__sym="m_mouth", zzz__sym="m_zzz_float", ball__sym=None, star__sym=None)
    a.key(6, zzz__sym=None)
    a.key(6, ball__sym="m_golf_ball", ball__y=0, ball__x=0)
    a.key(7, head=38, neck=44, eyes__sym="m_eyes_up", mouth__sym="m_mouth_open", star__sym="sparkle", star__s=0.6, ease="in")
    a.key(14, ball__x=-120, ball__y=-40, ease="out").key(18, ball__x=-170, ball__y=60, ease="in").key(19, ball__sym=None)
    a.key(10, star__s=1.1).key(16, star__s=0.5).key(17, star__sym=None)
    a.key(12, neck=10, head=-6, ease="out").key(16, mouth__sym="m_mouth", eyes__sym="m_eyes")
    a.key(22, head=2).key(26, head=-10, neck=0, mouth__sym="m_mouth_open", eyes__sym="m_eyes_closed").key(32, mouth__sym="m_mouth")
    a.key(38, **lie).key(38, zzz__sym="m_zzz_float")
    a.key(44, **lie)
    return scene.rig_clip("m_sleeper", a, rig, tap=(0, -110, 150, 90))


def strider():
    """scene 2 moose4: frame 1 walks in place (the code moves it); tap: stops, turns its head and calls
    on 21; 36 frames. Faces right."""
    rig = moose(67)
    a = Anim(36)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    stand(a, 1)
    a.key(1, mouth__sym="m_mouth")
    stand(a, 2)
    a.key(10, neck=-20, head=-30, ease="io").key(18, neck=-30, head=-36)
    a.key(21, neck=-36, head=-42, mouth__sym="m_mouth_open", eyes__sym="m_eyes_closed", ease="out")
    a.key(28, mouth__sym="m_mouth", eyes__sym="m_eyes_happy", neck=-20, head=-20).key(32, eyes__sym=blink(67))
    stand(a, 36)
    kids = a.children(rig)
    kids.insert(0, {"symbol": walk_clip("m_walk_cycle"), "frames": "1"})
    kids.append(tap_area(20, -170, 150, 140))
    return clip("m_strider", 36, kids)


def cloud_clips():
    a = Anim(30).key(1, c__x=0, c__sy=1, c__sx=1).key(2, c__sy=0.9, c__sx=1.06).key(6, c__sy=1, c__sx=1)
    a.key(16, c__x=90, ease="io").key(30, c__x=0, ease="io")
    clip("m_cloud_move", 30, a.children(Rig([Part("c", None, (0, 0), "cloud_1")])) + [tap_area(0, -10, 100, 50)])
    a = Anim(36).key(1, c__alpha=1, c__s=1).key(2, c__s=1.06).key(14, c__alpha=0.0, c__s=1.3, ease="out")
    a.key(20, c__alpha=0.0, c__s=0.6).key(34, c__alpha=1, c__s=1, ease="out").key(36, c__alpha=1, c__s=1)
    clip("m_cloud_fade", 36, a.children(Rig([Part("c", None, (0, 0), "cloud_3")])) + [tap_area(0, -10, 110, 50)])
    clip("m_clouds2", 1, [{"symbol": "m_cloud_move", "name": "clouds1", "x": 430, "y": 130, "plays": False},
                          {"symbol": "m_cloud_fade", "name": "clouds2", "x": 770, "y": 96, "plays": False}])


def sun_beams():
    """scene 2 sun: beams out and spins a turn on 2; 36 frames."""
    a = Anim(36).key(1, rays=0, rays__s=1, rays__alpha=0, sun__s=1).key(2, rays__s=1.25, rays__alpha=1, sun__s=1.08, ease="out")
    a.key(30, rays=180, rays__s=1.1, rays__alpha=1, sun__s=1).key(36, rays=180, rays__s=1, rays__alpha=0, sun__s=1)
    a.key(1, sun__sym="sun_smile")
    return clip("m_sun", 36, a.children(Rig([Part("rays", None, (0, 0), "sun_rays"), Part("sun", None, (0, 0), "sun_smile")])))


# ============================================================ scene 3 =====
def stamper():
    """scene 3 moose1: stands in the water, lifts a foreleg and stamps: the splash on 28. 40 frames."""
    rig = moose(73, extra_top=(Part("water", None, (0, -62), "m_water_front"), Part("splash", None, (96, -40), None)))
    a = Anim(40)
    stand(a, 1)
    a.key(1, mouth__sym="m_mouth", splash__s=0.6, splash__alpha=1)
    a.key(10, neck=-10, head=-10, fn=-44, fn_l=70, body=-4, eyes__sym="m_eyes_happy")
    a.key(22, fn=-60, fn_l=60, neck=-14, head=-14).key(28, fn=4, fn_l=0, body=2, neck=10, head=8, ease="in")
    a.key(28, splash__sym="splash", splash__s=0.6, splash__alpha=1).key(34, splash__s=1.6, splash__alpha=0.0, splash__y=-14, ease="out")
    a.key(35, splash__sym=None, splash__y=0)
    a.key(28, mouth__sym="m_mouth_open").key(34, mouth__sym="m_mouth").key(36, eyes__sym=blink(73))
    stand(a, 40)
    return scene.rig_clip("m_stamper", a, rig, tap=(30, -170, 150, 140))


def splasher():
    """scene 3 moose2: sits in the water and slaps it with a forehoof on 10, 22, 28, 39, 46, 55. 62 frames."""
    rig = moose(79, extra_top=(Part("water", None, (0, -26), "m_water_front"), Part("splash", None, (176, -14), None)))
    a = Anim(62)
    sit = dict(STAND, **mp.lie_pose())
    sit.update(root__sx=-1, fn=-40, fn_l=-20, neck=-6, head=-4)
    a.key(1, **sit)
    a.key(1, mouth__sym="m_mouth", splash__s=0.6, splash__alpha=1)
    prev = 1
    for f in (10, 22, 28, 39, 46, 55):
        up = max(prev + 2, f - 4)
        a.key(up, fn=-100, fn_l=-30, head=-10, body=-4).key(f, fn=-40, fn_l=-20, head=2, body=2, ease="in")
        a.key(f, splash__sym="splash", splash__s=0.6, splash__alpha=1)
        a.key(min(f + 5, 61), splash__s=1.5, splash__alpha=0.0, splash__y=-10, ease="out")
        a.key(min(f + 6, 62), splash__sym=None, splash__y=0, splash__s=0.6, splash__alpha=1)
        prev = f
    a.key(10, mouth__sym="m_mouth_open", eyes__sym="m_eyes_happy").key(58, mouth__sym="m_mouth", eyes__sym=blink(79))
    a.key(62, **sit)
    return scene.rig_clip("m_splasher", a, rig, tap=(-20, -70, 150, 110))


def rower():
    """scene 3 moose3: rows a little boat, by itself (the code drifts it). 24 frames. Faces right."""
    rig = moose(57, extra_under=(Part("oar_b", None, (10, -60), "m_oar"),),
                extra_top=(Part("boat", None, (0, 0), "m_boat"), Part("oar", None, (20, -56), "m_oar")))
    a = Anim(24)
    sit = dict(STAND, **mp.lie_pose())
    sit.update(body__y=20)
    a.key(1, **sit)
    a.key(1, mouth__sym="m_mouth", root__y=0, root=0, oar=-30, oar_b=-30, boat__y=0, boat=0)
    a.key(12, oar=30, oar_b=30, root__y=3, root=1.5, neck=-6, ease="io").key(24, oar=-30, oar_b=-30, root__y=0, root=0, neck=0)
    return scene.rig_clip("m_rower", a, rig, tap=(0, -90, 150, 90))


def cloud_walker():
    """scene 3 moose4 (inside the group): frame 1 stands; frames 2-25 walk (looped by the code)."""
    rig = moose(69)
    a = Anim(25)
    stand(a, 1)
    a.key(1, mouth__sym="m_mouth")
    four_legs.walk(a, 2, 25, 24, swing=20)
    return scene.rig_clip("m_cloud_walker", a, rig, tap=(20, -150, 150, 120))


def clapper():
    """scene 3 boy: rides on the moose and claps on 9, 19, 29, 39, 49. 56 frames."""
    rig = kch.child_rig("boy", eyes="child_blink")
    a = Anim(56)
    rest = dict(arm_l=30, fore_l=-60, arm_r=-30, fore_r=60, leg_l=-8, leg_r=8, head=0)
    a.key(1, **rest, mouth__sym="child_mouth")
    for f in (9, 19, 29, 39, 49):
        a.key(f - 4, arm_l=26, fore_l=-96, arm_r=-26, fore_r=96).key(f, arm_l=4, fore_l=-130, arm_r=-4, fore_r=130, ease="in")
        a.key(f + 1, head=(4 if f % 20 == 9 else -4))
    a.key(5, mouth__sym="child_mouth_open", eyes__sym="child_eyes_happy").key(52, mouth__sym="child_mouth", eyes__sym="child_blink")
    a.key(56, **rest)
    return scene.rig_clip("m_boy_clap", a, rig, tap=(0, -90, 50, 80))


WALK_DX, GROUP_FRAMES = 560, 192


def group_path():
    """scene 3 moose4_boy: the walk over the clouds and back, 192 frames; frame 1 and 192 the same pose."""
    clip("m_group", 1, [{"symbol": cloud_walker(), "name": "moose4", "plays": False},
                        {"symbol": clapper(), "name": "boy", "x": -6, "y": -190, "scale": 0.8, "plays": False}])
    keys = []
    for f, x, sx in ((1, 0, 1), (6, 0, 1), (92, WALK_DX, 1), (96, WALK_DX, 1), (97, WALK_DX, -1), (182, 0, -1),
                     (186, 0, -1), (187, 0, 1), (192, 0, 1)):
        k = {"frame": f, "x": x, "y": 0, "scale_x": sx, "scale_y": 1}
        if f in (96, 186):
            k["hold"] = True
        keys.append(k)
    return clip("m_group_path", GROUP_FRAMES, [{"symbol": "m_group", "name": "moose4_boy1", "keys": keys}])


def singer(col, name):
    """scene 3 bird1 / bird2: sings on 17, a flutter before and after; 30 frames."""
    rig = kc.songbird_rig(col)
    a = Anim(30)
    a.key(1, body=0, wing=0, root__y=0, beak__sym=f"songbird_{col}_beak")
    a.key(8, wing=-40, root__y=-6).key(11, wing=0, root__y=0).key(14, body=-10)
    a.key(17, body=-16, wing=-20, beak__sym=f"songbird_{col}_beak_open", ease="out").key(24, body=0, wing=0, beak__sym=f"songbird_{col}_beak")
    a.key(30, body=0, wing=0, root__y=0)
    kids = a.children(rig)
    kids.append(tap_area(0, -50, 70, 60))
    return clip(name, 30, kids + [{"symbol": "note", "frames": "17-27", "keys": [
        {"frame": 17, "x": 60, "y": -110, "alpha": 1, "scale": 0.6}, {"frame": 27, "x": 90, "y": -170, "alpha": 0, "scale": 1}]}])


def cloud_bank():
    """scene 3 clouds: the long cloud the moose walks on; its puffs bob on 2; 30 frames."""
    puffs = [Part(f"p{i}", None, (x, y), "m_puff_big", scale=(s, s)) for i, (x, y, s) in
             enumerate(((-320, -8, 0.8), (-160, -20, 1.0), (20, -24, 1.1), (196, -18, 0.92), (340, -6, 0.75)))]
    rig = Rig(puffs + [Part("bank", None, (0, 0), "m_cloud_bank")])
    a = Anim(30)
    for i in range(5):
        n = f"p{i}"
        a.key(1, **{n + "__y": 0, n + "__s": 1}).key(2 + i, **{n + "__y": 0})
        a.key(6 + i * 2, **{n + "__y": -18, n + "__s": 1.08}, ease="out").key(14 + i * 2, **{n + "__y": 0, n + "__s": 1}, ease="in")
        a.key(30, **{n + "__y": 0, n + "__s": 1})
    kids = a.children(rig)
    return clip("m_cloud_bank_clip", 30, kids + [{"symbol": "sparkle", "frames": "2-14", "keys": [
        {"frame": 2, "x": -260, "y": -70, "scale": 0.4, "alpha": 1}, {"frame": 14, "x": -290, "y": -110, "scale": 1, "alpha": 0}]},
        {"symbol": "sparkle", "frames": "4-16", "keys": [
            {"frame": 4, "x": 280, "y": -60, "scale": 0.4, "alpha": 1}, {"frame": 16, "x": 310, "y": -100, "scale": 0.9, "alpha": 0}]}])


# ============================================================ props =====
BUBBLE = [("e", 0, 0, 120, 70), ("c", -84, 10, 44), ("c", -46, -40, 46), ("c", 10, -52, 50), ("c", 66, -34, 46),
          ("c", 96, 12, 40), ("c", 46, 50, 42), ("c", -20, 56, 42)]


def props_art():
    # markers: a dot just inside the canvas from the marked point (right-hand markers reach left)
    art.add("m_marker", (0, 0, 4, 4), f'<rect width="4" height="4" fill="{ROSE}"/>')
    art.add("m_marker_r", (-4, 0, 4, 4), f'<rect x="-4" width="4" height="4" fill="{ROSE}"/>')
    art.add("m_thought_dot", (-16, -16, 32, 32), circle(0, 0, 11, WHITE, w=4) + light("M-6,-4 a6,6 0 0 1 5,-5 a7,7 0 0 0 -5,5 Z", 0.8))
    art.add("m_bubble_shape", (-150, -110, 300, 210), "".join(prim_svg(p, WHITE) for p in BUBBLE))
    hole = "".join(prim_svg(p, "#000") for p in BUBBLE)
    rim = (f'<g mask="url(#out)">' + "".join(prim_svg(p, "none", stroke_w=12) for p in BUBBLE) + "</g>")
    art.add("m_bubble_rim", (-150, -110, 300, 210), rim,
            defs=f'<mask id="out" maskUnits="userSpaceOnUse" x="-150" y="-110" width="300" height="210">'
                 f'<rect x="-150" y="-110" width="300" height="210" fill="#fff"/>{hole}</mask>')
    # the dream: a sunny apple tree on a hill, wider than the bubble so its shape cuts it
    d = f'<rect x="-200" y="-120" width="400" height="240" fill="url(#sky)"/>'
    d += circle(-120, -60, 26, SUN, w=4) + path("M-200,60 C-100,10 60,0 200,40 L200,120 L-200,120 Z", SAGE, w=4)
    d += rect(28, -10, 22, 70, COCOA, rx=8, w=4)
    d += union([("c", 40, -40, 44), ("c", 0, -20, 30), ("c", 80, -20, 30)], LEAF, 4)
    for x, y in ((10, -30), (60, -50), (76, -14), (30, -6)):
        d += circle(x, y, 9, BERRY, w=3)
    d += circle(-60, 40, 8, ROSE, w=3) + circle(-30, 30, 7, SUN, w=3) + circle(120, 48, 8, ROSE, w=3)
    art.add("m_dream", (-200, -120, 400, 240), d, defs=linear("sky", [(0, DAYSKY), (1, CREAM)]))
    # the cabin: origin at the middle of its base; door hinge at -22, 0
    h = rect(-96, -116, 192, 118, HONEY, rx=6, w=5)
    for y in range(-100, 0, 22):
        h += stroke_path(f"M-92,{y} L92,{y}", 3, COCOA, 0.35)
    h += rect(44, -200, 26, 60, BERRY, rx=4, w=4)
    h += path("M-118,-108 L0,-196 L118,-108 Q120,-100 110,-100 L-110,-100 Q-120,-100 -118,-108 Z", BERRY, w=5)
    h += shade("M0,-196 L118,-108 Q120,-100 110,-100 L0,-100 Z", 0.16)
    h += rect(-26, -80, 52, 82, COCOA, rx=6, w=4)  # doorway, dark until the door opens
    for x in (-70, 48):
        h += rect(x, -86, 30, 30, INDIGO, rx=5, w=4)
    h += stroke_path("M-55,-86 L-55,-56 M-70,-71 L-40,-71 M63,-86 L63,-56 M48,-71 L78,-71", 3)
    h += rect(-104, -4, 208, 10, COCOA, rx=5, w=4)
    art.add("m_house", (-124, -206, 248, 216), h)
    glow = rect(-22, -76, 44, 76, HONEY, rx=4, stroke=False) + rect(-70, -86, 30, 30, SUN, rx=5, w=4) + rect(48, -86, 30, 30, SUN, rx=5, w=4)
    glow += stroke_path("M-55,-86 L-55,-56 M-70,-71 L-40,-71 M63,-86 L63,-56 M48,-71 L78,-71", 3)
    glow += ellipse(0, -20, 10, 14, CREAM, stroke=False, opacity=0.7)
    art.add("m_house_light", (-74, -90, 156, 94), glow)
    door = rect(0, -78, 44, 78, COCOA, rx=5, w=4) + rect(6, -70, 32, 28, FUR, rx=4, w=3) + circle(36, -36, 4, SUN, w=2)
    art.add("m_house_door", (-4, -82, 52, 86), door)
    # golf
    # the club, its grip held between the moose's lips (the lower lip drawn over the grip's top)
    lip = path("M-14,-3 Q0,11 14,-3 L14,-12 L-14,-12 Z", mp.MUZZLE, stroke=False) + stroke_path("M-14,-3 Q0,11 14,-3", 4)
    art.add("m_club", (-18, -14, 48, 210), rect(-4, -4, 8, 176, LIGHTFUR, rx=4, w=3.5)
            + path("M-6,166 L22,172 Q30,182 22,190 L-4,186 Z", SLATE, w=4) + rect(-6, -6, 12, 30, BERRY, rx=5, w=3.5) + lip)
    art.add("m_golf_ball", (-14, -14, 28, 28), circle(0, 0, 10, WHITE, w=3.5) + circle(-3, -2, 1.6, LIGHTFUR, stroke=False)
            + circle(3, 2, 1.6, LIGHTFUR, stroke=False) + circle(2, -4, 1.6, LIGHTFUR, stroke=False))
    art.add("m_flag", (-10, -150, 80, 166), ellipse(0, 4, 26, 8, MOSS, w=3) + rect(-3, -140, 6, 144, WOOL, rx=3, w=3)
            + path("M3,-140 Q36,-132 62,-120 Q36,-108 3,-100 Z", ROSE, w=3.5))
    # water in front of a wading moose, the boat and its oar
    wf = "".join(stroke_path(f"M{-w},{y} Q{-w / 2},{y - 8} 0,{y} Q{w / 2},{y + 8} {w},{y}", 5, STAR, op)
                 for w, y, op in ((150, 0, 0.95), (120, 16, 0.6), (90, 30, 0.4)))
    # the lake's own colour where the moose stand, so the legs go under the water, not through it
    lake_at = "#86A7CB"
    body = path("M-150,0 Q-75,-8 0,0 Q75,8 150,0 C162,30 110,88 0,90 C-110,88 -162,30 -150,0 Z", "url(#wfg)", stroke=False)
    art.add("m_water_front", (-164, -14, 328, 110), body + wf,
            defs=linear("wfg", [(0, lake_at, 0), (0.2, lake_at, 0.88), (0.8, lake_at, 0.88), (1, lake_at, 0)], x2=1, y2=0))
    boat = path("M-150,-60 L150,-60 C140,-20 110,0 60,4 L-70,4 C-120,0 -146,-24 -150,-60 Z", APRICOT, w=5)
    boat += path("M-150,-60 L150,-60 L146,-46 L-146,-46 Z", BERRY, w=4) + shade("M-70,4 L60,4 C110,0 140,-20 146,-40 C100,-20 0,-14 -70,4 Z", 0.2)
    boat += stroke_path("M-120,-28 L-80,-28 M40,-28 L100,-28", 3, WHITE, 0.5)
    boat += stroke_path("M-170,10 q30,-10 60,0 q30,10 60,0 M20,12 q30,-10 60,0 q30,10 60,0", 5, WHITE, 0.7)
    art.add("m_boat", (-176, -66, 352, 88), boat)
    art.add("m_oar", (-12, -10, 24, 150), rect(-4, -6, 8, 110, COCOA, rx=4, w=3.5) + ellipse(0, 118, 10, 24, HONEY, w=3.5))
    # clouds of the evening walk
    puff = [("c", 0, 0, 50), ("c", -42, 18, 32), ("c", 44, 16, 34), ("c", -14, -26, 30), ("c", 22, -20, 28)]
    defs, inner = clipped("p", puff, f'<ellipse cx="0" cy="40" rx="90" ry="26" fill="{LAVENDER}" opacity="0.35"/>'
                          f'<ellipse cx="-14" cy="-34" rx="30" ry="12" fill="{WHITE}" opacity="0.6"/>')
    art.add("m_puff_big", (-84, -66, 168, 106), union(puff, WHITE, 4) + inner, defs=defs)
    # the bank: a long cloud with a lumpy top the moose walks on and a scalloped underside
    bank = [("e", 0, 4, 420, 26)]
    for i, x in enumerate(range(-400, 401, 50)):
        r = 30 + 10 * math.sin(i * 1.7) - abs(x) / 40
        bank.append(("c", x, -6 + 6 * math.cos(i * 2.3), r))
    for i, x in enumerate(range(-360, 361, 72)):
        bank.append(("c", x, 22, 22 + 5 * math.sin(i * 2.1)))
    defs, inner = clipped("k", bank, f'<ellipse cx="0" cy="46" rx="460" ry="30" fill="{LAVENDER}" opacity="0.45"/>'
                          f'<ellipse cx="-140" cy="-30" rx="220" ry="9" fill="{WHITE}" opacity="0.8"/>'
                          f'<ellipse cx="200" cy="-26" rx="120" ry="7" fill="{WHITE}" opacity="0.7"/>')
    art.add("m_cloud_bank", (-454, -50, 908, 104), union(bank, WHITE, 4) + inner, defs=defs)
    art.add("m_post", (-16, -8, 32, 220), rect(-11, -4, 22, 214, COCOA, rx=10, w=4) + shade("M2,-2 L11,-2 L11,208 L2,208 Z", 0.2)
            + ellipse(0, 0, 11, 5, FUR, w=3))
    a = Anim(48).key(1, z__y=0, z__x=0, z__alpha=0, z__s=0.5).key(8, z__alpha=1).key(40, z__alpha=1)
    a.key(48, z__y=-50, z__x=-24, z__alpha=0, z__s=1.0, ease="lin")
    clip("m_zzz_float", 48, a.children(Rig([Part("z", None, (0, 0), "zzz")])))


# ============================================================ scenery =====
def wave_edge(x0, x1, yf, amp=6, n=12, step=40):
    pts = []
    x = x0
    i = 0
    while x <= x1 + 0.1:
        pts.append((x, yf(x) + (amp if i % 2 else -amp) * 0.5))
        x += step
        i += 1
    d = f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        d += f" Q{fmt((xa + xb) / 2)},{fmt((ya + yb) / 2 + (amp if ya < yb else -amp))} {fmt(xb)},{fmt(yb)}"
    return d, pts


def hills(name, layers, defs=""):
    body = ""
    for top, col, amp, waves, ph in layers:
        pts = " ".join(f"L{x},{fmt(top + amp * math.sin(x / 1200 * waves * 2 * math.pi + ph))}" for x in range(-20, 1241, 40))
        body += path(f"M-20,820 {pts} L1240,820 Z", col, w=4)
    art.add(name, (0, 0, 1200, 800), f'<g clip-path="url(#frame)">{body}</g>',
            defs=defs + '<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')


def river_y(x):
    return RIVER_Y0 + (DUCK_X0 - x) * RIVER_SLOPE


def scenery_art():
    # scene 1: meadows and hills, the river from the upper right to the lower left
    hills("m1_land", [(250, SAGE, 18, 2.2, 0.5), (300, "#A7CF96", 14, 1.4, 2.0)])
    top, _ = wave_edge(-40, 1240, lambda x: river_y(x) - 42, 5)
    bot, _ = wave_edge(-40, 1240, lambda x: river_y(x) + 80, 5)
    bot_rev = bot.replace("M", "L", 1)
    # the band: top edge left to right, then the bottom edge right to left (redrawn reversed)
    pts = [(x, river_y(x) + 80) for x in range(1240, -41, -40)]
    back = " ".join(f"L{x},{fmt(y)}" for x, y in pts)
    band = f'<path d="{top} {back} Z" fill="url(#w)"/>'
    band += stroke_path(top, 5) + stroke_path(bot, 8, SAND) + stroke_path(bot, 4)
    for x in range(40, 1200, 150):
        y = river_y(x) + 10 + (x % 300) / 10
        band += stroke_path(f"M{x},{fmt(y)} q30,-7 60,-12", 5, WHITE, 0.45)
    art.add("m1_river", (0, 0, 1200, 800), f'<g clip-path="url(#frame)">{band}</g>',
            defs=f'<linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{DAYSKY}"/>'
                 f'<stop offset="1" stop-color="{WATER}"/></linearGradient>'
                 '<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')
    # reeds where the ducks come out: drawn over them
    r = ""
    for i, (x, hgt, lean) in enumerate(((830, 80, -8), (848, 104, 4), (866, 92, -6), (884, 116, 2), (902, 96, 8),
                                        (920, 120, -4), (938, 90, 6), (956, 108, 10), (974, 84, 2), (992, 72, 6))):
        base = river_y(x) + 16
        r += stroke_path(f"M{x},{fmt(base)} Q{x + lean * 0.5},{fmt(base - hgt * 0.6)} {x + lean},{fmt(base - hgt)}", 10, INK)
        r += stroke_path(f"M{x},{fmt(base)} Q{x + lean * 0.5},{fmt(base - hgt * 0.6)} {x + lean},{fmt(base - hgt)}", 5, LEAF)
        if i % 2:
            r += ellipse(x + lean, base - hgt + 4, 7, 18, COCOA, w=3.5, rot=lean)
    r += ellipse(910, river_y(910) + 18, 100, 14, MOSS, w=4, rot=-11)
    art.add("m1_reeds", (0, 0, 1200, 800), r)
    # scene 2: hills with a path along the ridge, the golf green
    hills("m2_land", [(300, SAGE, 16, 1.6, 1.0)])
    ridge = path("M-20,372 C300,366 700,380 1220,370 L1220,392 C700,402 300,388 -20,394 Z", SAND, w=4)
    green = path("M-20,410 C200,396 500,404 800,398 C1000,394 1120,404 1220,400 L1220,820 L-20,820 Z", "#A7CF96", w=4)
    green += ellipse(840, 556, 250, 48, "#BFE0A8", w=4) + light("M660,536 C760,516 940,516 1040,534 C940,524 760,526 660,536 Z", 0.4)
    art.add("m2_ground", (0, 0, 1200, 800), f'<g clip-path="url(#frame)">{ridge}{green}</g>',
            defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')
    t = path("M130,560 C140,470 150,400 140,330 L190,330 C186,400 190,470 210,560 Z", COCOA, w=5)
    canopy = [("c", 160, 280, 90), ("c", 90, 320, 60), ("c", 240, 320, 64), ("c", 200, 230, 60)]
    defs, inner = clipped("k", canopy, f'<ellipse cx="170" cy="380" rx="160" ry="40" fill="{INK}" opacity="0.16"/>')
    t += union(canopy, LEAF, 5) + inner
    art.add("m2_tree", (0, 0, 1200, 800), t, defs=defs)
    # scene 3: the far shore and the lake
    hills("m3_shore", [(330, "#6F9C7C", 20, 1.8, 0.2), (366, MOSS, 10, 2.6, 1.4)])
    lake = '<rect x="-20" y="392" width="1240" height="430" fill="url(#lk)"/>'
    lake += stroke_path("M-20,392 L1220,392", 4)
    for x, y, ln in ((90, 430, 120), (420, 420, 90), (640, 470, 130), (980, 440, 110), (200, 560, 110), (760, 600, 120),
                     (480, 680, 100), (1040, 660, 90)):
        lake += stroke_path(f"M{x},{y} q{ln / 2},-8 {ln},0", 5, STAR, 0.45)
    lake += ellipse(990, 430, 60, 8, STAR, stroke=False, opacity=0.5)
    art.add("m3_lake", (0, 0, 1200, 800), f'<g clip-path="url(#frame)">{lake}</g>',
            defs=f'<linearGradient id="lk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{LAVENDER}"/>'
                 f'<stop offset="0.5" stop-color="{WATER}"/><stop offset="1" stop-color="{TWILIGHT}"/></linearGradient>'
                 '<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')


# ============================================================ scenes =====
MOOSE1_X1 = 340


def scene1():
    k = [c("sky_day"), c("sun_glow", 860, 116, scale=0.75),
         c("cloud_drift_1", 520, 80, scale=0.7), c("cloud_drift_2", 1010, 180, scale=0.6), c("cloud_drift_3", 200, 150, scale=0.55),
         c("m1_land"), c("tree_round_sage", 620, 310, scale=0.4), c("tree_round", 720, 300, scale=0.34),
         c("bush", 70, 470, scale=0.7), c("m1_river")]
    k += [tappable(house_door(), "house", 175, 430, 0.8)]
    k += [tappable(thinker(), "moose1", MOOSE1_X1, 396, 0.7)]
    k += [tappable(duck_paddle("m_duck_bob"), "duck2", 550, river_y(600) + 75, 0.8, plays=None),
          tappable(duck_tap(), "duck1", 600, river_y(600), 0.8)]
    k += [c("m1_reeds"), marker("marker", DUCK_X0, RIVER_Y0 + 4)]
    k += [c("bush_flowers", 1140, 450, scale=0.6)]
    k += [tappable(caller(), "moose2", 1010, 470, 0.72)]
    k += [tappable(wader(), "moose3", round(MOOSE1_X1 * 1.05), 524, 0.8)]
    k += [c("grass", 80, 620, scale=1.1), c("flower_rose", 220, 640), c("flower_sun", 860, 600, scale=0.9),
          c("grass", 700, 700, scale=1.2), c("flower_berry", 560, 720), c("stone_small", 980, 640, scale=0.9),
          c("grass", 1120, 760, scale=1.2), c("bush", 360, 796, scale=0.9)]
    k += [arrow("arrow1", 330, 158), arrow("arrow2", 1000, 178), arrow("arrow3", 175, 252)]
    return clip("moose_sc_1", 1, k)


MOOSE2_AT, MOOSE3_AT, S2 = (560, 525), (930, 523), 0.75


def scene2():
    ball_to = ((MOOSE3_AT[0] - 96 - MOOSE2_AT[0]) / S2, (MOOSE3_AT[1] - 120 - MOOSE2_AT[1]) / S2)
    k = [c("sky_day"), tappable(sun_beams(), "sun", 1000, 134, 0.72)]
    cloud_clips()
    k += [{"symbol": "m_clouds2", "name": "clouds"}]
    k += [c("m2_land"), c("tree_round_sage", 900, 330, scale=0.32), c("tree_fruit", 1120, 340, scale=0.36), c("m2_ground")]
    k += [marker("marker", 0, 372), marker("marker1", 1060, 372)]
    k += [tappable(strider(), "moose4", 200, 386, 0.55)]
    k += [c("m2_tree"), c("bush", 90, 560, scale=0.8)]
    k += [tappable(eater(), "moose1", 370, 520, S2)]
    k += [c("m_flag", 1040, 552, scale=0.8)]
    k += [tappable(sleeper(), "moose3", MOOSE3_AT[0], MOOSE3_AT[1], S2)]
    k += [tappable(golfer(ball_to), "moose2", MOOSE2_AT[0], MOOSE2_AT[1], S2)]
    k += [c("flower_sun", 200, 640), c("grass", 300, 700, scale=1.2), c("flower_rose", 1050, 620), c("grass", 1000, 760, scale=1.3),
          c("flower_berry", 640, 730), c("bush_flowers", 1130, 600, scale=0.7)]
    k += [arrow("arrow1", 380, 262), arrow("arrow2", 600, 268), arrow("arrow3", 930, 360),
          arrow("arrow4", 900, 134, -90), arrow("arrow5", 336, 126, -90)]
    return clip("moose_sc_2", 1, k)


GROUP_AT = (300, 238)


def scene3():
    k = [c("sky_evening"), c("star_twinkle", 120, 80), c("star_twinkle", 420, 60, scale=0.7), c("star_twinkle", 760, 50, scale=0.8),
         c("star_twinkle", 1140, 200), c("star_twinkle", 880, 150, scale=0.6), c("star_twinkle", 260, 170, scale=0.6),
         c("moon", 900, 118, scale=0.85)]
    k += [c("m3_shore"), c("tree_round_sage", 470, 376, scale=0.3), c("tree_round_sage", 760, 380, scale=0.24),
          c("tree_round", 610, 374, scale=0.27), c("m3_lake")]
    k += [tappable(cloud_bank(), "clouds", 590, 266, 1.0)]
    group_path()
    k += [tappable("m_group_path", "moose4_boy", GROUP_AT[0], GROUP_AT[1], 0.5)]
    k += [marker("marker", 0, 444), marker("marker1", 1200, 444, "m_marker_r")]
    k += [tappable(rower(), "moose3", 200, 444, 0.55, plays=None)]
    k += [c("m_post", 150, 420, scale=0.8), c("m_post", 1050, 420, scale=0.8)]
    k += [tappable(singer("blue", "m_bird_left"), "bird1", 150, 422, 0.7),
          tappable(singer("sun", "m_bird_right"), "bird2", 1050, 422, 0.7, flip=True)]
    k += [c("lily_pad", 560, 600), c("lily_pad", 620, 640, scale=0.7), c("ripple_ring", 700, 520)]
    k += [tappable(stamper(), "moose1", 300, 522, 0.72)]
    k += [tappable(splasher(), "moose2", 880, 506, 0.72)]
    k += [c("lily_pad", 120, 700), c("ripple_ring", 1060, 700, scale=1.2), c("lily_pad", 1000, 740, scale=0.8)]
    k += [arrow("arrow1", 424, 334, 90), arrow("arrow2", 736, 390, -90), arrow("arrow3", 226, 190, -90),
          arrow("arrow4", 150, 350), arrow("arrow5", 1050, 350)]
    # the characters in the light of the sky
    return clip("moose_sc_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2, keep=("m_water_front",)))


def main():
    mp.build(art)
    mp.build_duck(art)
    props_art()
    scenery_art()
    thought_bubble()
    scene1(); scene2(); scene3()
    scene.root("moose_sc_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
