#!/usr/bin/env python3
"""Writes the kangaroo's scene file: assets/scenes/kangaroo.scene.json and
assets/scenes/art/kangaroo/*.svg. Run from anywhere: python3 tools/art/build_kangaroo.py

Scene 1: a river in the outback at midday. Scene 2: sports day by a lotus
pond in the afternoon. Scene 3: a game of ball at dusk.

The wide screens show only the top of each canvas (the container is scaled by
width and stays at the top), down to y 537 at 19.5:9, so every tappable
character stands with its middle above y 470; the narrow screens show x 30 to
1076 of scene 1 and the bottom of the canvas, drawn as foreground.

What the controller relies on (checked with build/lullabo-scene-tree and
build/lullabo-framing):
- root `kangaroo` with three frames holding `kangaroo_scene_1`, `_2`, `_3`.
- Scene 1: groups `kangaroo1_2` > `kangaroo1_1` > `kangaroo1` and
  `kangaroo2_2` > `kangaroo2_1` > `kangaroo2` (outer and inner clips run by
  themselves; the tap clip rests on frame 1 and holds its inner clip on
  frame 1; eating cue at 11, falling cue at 22); `kangaroo3` (spit 1-56, cue
  32; frame 57 is the resting pose; laugh 58-84, cue 71); `kangaroo4` (snore
  on 5); `crocodile` (snap on 6; frame 8 sets `kangaroo3` laughing); `car`
  (a tractor, toot on 2) and `birds1`, `birds2` (flying loops) with their
  origin at their left edge, moved by code leftwards from `marker2` (near
  the right edge, invisible) to off the left edge; `fish1` (splash on 25)
  and `fish2`, hidden at rest; `water` a tap area over the river;
  `arrow1`..`arrow4`.
- Scene 2: `kangaroo1` (boxers: punch 6, hit back 24, push away 43),
  `kangaroo2` (golf: swing 20, the ball rolls from 40), `kangaroo3` (goggles on 14),
  group `kangaroo4_2` > `kangaroo4_1` > `kangaroo4` (falling on 21),
  `kangaroo5` (joey peeks on 5), `board` (banner flaps on 2), `lotus`
  (opens on 2), `fish1` (21) and `fish2` (19), hidden at rest; `water`;
  `arrow1`..`arrow7`.
- Scene 3: `kangaroo1` (stands up on 2), `kangaroo2_2` (runs by itself) >
  `kangaroo2` (binoculars 2-56 with its cue on 2; frame 57 resting; sits down
  58-80 with its cue on 72), `parrot1` (a toucan flying up, wing beats on 4,
  20, 30), `parrot2` (a toucan calling on a leaf phone, 14 and 30),
  `kangaroo3_2` > `kangaroo3_1` (96-frame ball loop; frame 25 is a catch)
  and `kangaroo4_2` > `kangaroo4_1` (96 frames in step; frame 65 is a
  catch), their outer clips resting on 1-10 and bumped by the ball from 11
  (`kangaroo3_2`) and 12 (`kangaroo4_2`) with the bump on 21; `fish1` (21),
  hidden at rest; `water`; `arrow1`..`arrow6`.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kangaroo_parts as kp
import kit_characters as kc
from rig import Anim, Part, Rig, apply, compose
from scene_build import SceneBuilder, c, with_eyes
from svgkit import *  # noqa: F401,F403

CW, CH = 1200, 800
K_SCALE = 0.62  # a grown kangaroo in its scenes
scene = SceneBuilder("kangaroo", arrow_scale=0.7, marker="k_marker", scale=K_SCALE)
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker


def blink(period):
    return scene.blink(period, "k_eyes", stem="k_")


def rig(period, **kw):
    return with_eyes(kp.side_rig(**kw), blink(period))


def head_loop(period):
    """A head that blinks and flicks an ear by itself: the inner clip of a kangaroo group."""
    name = f"k_head_loop_{period}"
    if name not in scene.symbols:
        a = Anim(period).key(1, head=0).key(period // 2, head=-4).key(period // 2 + 6, head=2).key(period, head=0)
        r = Rig([Part("head", None, (0, 0), "k_head"), Part("eyes", "head", (0, 0), blink(period))])
        clip(name, period, a.children(r))
    return name


def sway(name, inner, inner_name, frames, lift=3):
    """An outer clip that breathes by itself around its tap clip."""
    a = Anim(frames).key(1, t__sy=1, t__y=0).key(frames // 2, t__sy=1.025, t__y=-lift).key(frames, t__sy=1, t__y=0)
    kids = a.children(Rig([Part("t", None, (0, 0), inner)]), names={"t": inner_name})
    kids[0]["plays"] = False
    return clip(name, frames, kids)


STAND = dict(body=0, head=0, tail=0, leg_f=0, leg_b=0, arm_f=0, arm_b=0, root__y=0, root__x=0, root=0)


def still(a, f, **extra):
    a.key(f, **dict(STAND, **extra))


# ============================================================ scene 1 =====
def eater():
    """kangaroo1_2 > kangaroo1_1 > kangaroo1, "eating kangaroo": picks a tuft and munches it on 11. 34 frames."""
    tuft = Part("tuft", "arm_f", (12, 44), "k_tuft")
    r = kp.side_rig(extra_top=(tuft,))
    r.by_name["head"].symbol = head_loop(67)
    r.by_name["eyes"].symbol = None
    a = Anim(34)
    still(a, 1)
    a.key(1, tuft__s=0.01, tuft__alpha=0)
    a.key(6, body=24, head=10, arm_f=-20, arm_b=-10, tail=-6, root__y=6)
    a.key(6, tuft__s=0.01, tuft__alpha=0).key(7, tuft__s=1, tuft__alpha=1)
    a.key(10, body=0, head=-8, arm_f=-118, arm_b=-40, tail=0, root__y=0, ease="out")
    a.key(10, tuft__s=1)
    a.key(11, mouth__sym="k_mouth_chew", tuft__s=0.7).key(13, mouth__sym="k_mouth", tuft__s=0.5)
    for f in (15, 19, 23):
        a.key(f, mouth__sym="k_mouth_chew", head=-4).key(f + 2, mouth__sym="k_mouth", head=-8)
    a.key(14, arm_f=-118, tuft__s=0.5, tuft__alpha=1).key(16, arm_f=-40, tuft__s=0.01, tuft__alpha=0)
    a.key(26, head=-8, arm_b=-40).key(30, head=6, body=-3, arm_f=-10, arm_b=0).key(34, **STAND)
    a.key(1, mouth__sym="k_mouth").key(34, mouth__sym="k_mouth")
    kids = a.children(r, names={"head": "kangaroo1"})
    kids.append(tap_area(10, -110, 90, 110))
    clip("k_eater_tap", 34, kids)
    return sway("k_eater", "k_eater_tap", "kangaroo1_1", 58)


def faller(name="k_faller", inner_name="kangaroo2", tap_name="kangaroo2_1", land=22):
    """kangaroo2_2 > kangaroo2_1 > kangaroo2 (scene 1, on its back on 22) and kangaroo4_2 > kangaroo4_1 >
    kangaroo4 (scene 2, on 21), "falling kangaroo": a big hop, a tumble, down on `land`. 42 frames."""
    stars = Part("stars", "head", (0, -70), None)
    r = kp.side_rig(extra_top=(stars,))
    r.by_name["head"].symbol = head_loop(73)
    r.by_name["eyes"].symbol = None
    a = Anim(42)
    still(a, 1)
    a.key(5, root__y=0, body=20, leg_f=-10, leg_b=-10, tail=-10, arm_f=-20)
    a.key(12, root__y=-150, root__x=30, body=-10, leg_f=30, leg_b=30, tail=20, arm_f=-90, arm_b=-80, ease="out")
    a.key(16, root=-40, root__y=-120, root__x=46, ease="io")
    a.key(land, root=-70, root__y=-26, root__x=56, body=-20, leg_f=-30, leg_b=-30, arm_f=-120, arm_b=-100, tail=10, ease="in")
    a.key(land + 2, root=-64, root__y=-30, ease="out").key(land + 4, root=-70, root__y=-26, ease="in")
    a.key(12, mouth__sym="k_mouth_open").key(land, mouth__sym="k_mouth_open").key(30, mouth__sym="k_mouth")
    a.key(1, stars__sym=None).key(land + 1, stars__sym="k_stars", stars__s=0.6).key(30, stars__s=1).key(32, stars__sym=None)
    a.key(30, root=-70, root__x=56, root__y=-26, head=0)
    a.key(34, root=-10, root__y=-50, root__x=30, body=0, leg_f=10, leg_b=10, arm_f=-30, ease="out")
    a.key(38, root=0, root__y=0, root__x=8, ease="in")
    a.key(42, **STAND)
    a.key(1, mouth__sym="k_mouth")
    kids = a.children(r, names={"head": inner_name})
    kids.append(tap_area(10, -110, 90, 110))
    clip(name + "_tap", 42, kids)
    return sway(name, name + "_tap", tap_name, 64, lift=4)


SPIT_FROM = (60, -154)  # the middle kangaroo's mouth, in its own units, as it leans to the water


def middle():
    """kangaroo3, "middle kangaroo": drinks and spits a jet at the water on 32 (1-56), frame 57 at rest;
    laughs at the crocodile from 58, loudest on 71. 84 frames."""
    jet = [Part(f"jet{i}", None, SPIT_FROM, None) for i in range(4)]
    r = rig(79, extra_top=tuple(jet))
    a = Anim(84)
    still(a, 1)
    # bend down to the water and drink
    a.key(8, body=38, head=30, arm_f=-30, tail=-8, root__y=4)
    for f in (12, 17, 22):
        a.key(f, head=34).key(f + 2, head=28)
    a.key(26, body=10, head=-6, ease="out")
    a.key(26, mouth__sym="k_mouth_chew")
    a.key(30, body=14, head=6)
    a.key(32, body=4, head=-4, mouth__sym="k_mouth_open", ease="out")
    for i, p in enumerate(jet):
        n = p.name
        a.key(1, **{n + "__sym": None})
        a.key(32, **{n + "__sym": "drop", n + "__x": 0, n + "__y": 0, n + "__s": 0.7, n + "__alpha": 1})
        a.key(40 + i, **{n + "__x": 80 + i * 34, n + "__y": -20 + i * 30 + i * i * 6, n + "__s": 1, n + "__alpha": 0.9}, ease="out")
        a.key(44 + i, **{n + "__y": 60 + i * 30, n + "__alpha": 0}, ease="in")
        a.key(45 + i, **{n + "__sym": None})
    a.key(38, mouth__sym="k_mouth", eyes__sym="k_eyes_happy").key(48, eyes__sym=blink(79))
    a.key(50, body=-4, head=4).key(56, **STAND)
    still(a, 57)
    # the laugh: a hop, the paws on the belly, head back
    a.key(60, body=-10, head=-12, arm_f=-60, arm_b=-50)
    a.key(60, mouth__sym="k_mouth_open", eyes__sym="k_eyes_happy")
    for f in (64, 68, 71, 74):
        a.key(f, root__y=-18, body=-16, head=-20, ease="out").key(f + 2, root__y=0, body=-8, head=-10, ease="in")
    a.key(71, root__y=-26, head=-24)
    a.key(78, mouth__sym="k_mouth", eyes__sym=blink(79))
    a.key(84, **STAND)
    a.key(1, mouth__sym="k_mouth").key(57, mouth__sym="k_mouth", eyes__sym=blink(79))
    return scene.rig_clip("k_middle", a, r, tap=(10, -110, 90, 110))


def sleeper():
    """kangaroo4, "sleeping kangaroo": asleep against the tree; a big snore on 5. 48 frames."""
    zzz = Part("zzz", "head", (30, -70), None)
    r = kp.side_rig(extra_top=(zzz,))
    a = Anim(48)
    rest = dict(STAND, body=-14, head=36, arm_f=-30, arm_b=-20, tail=6)
    a.key(1, **rest, body__sy=1)
    a.key(1, eyes__sym="k_eyes_closed", mouth__sym="k_mouth", zzz__sym="k_zzz_float", zzz__s=1)
    a.key(4, body=-20, head=20, body__sy=1.05, ease="out")
    a.key(5, mouth__sym="k_mouth_open", zzz__sym="k_zzz_big")
    a.key(12, body=-16, head=28, body__sy=1.02)
    a.key(20, body=-20, head=24, body__sy=1.05).key(22, mouth__sym="k_mouth")
    a.key(30, body=-14, head=34, body__sy=1)
    a.key(36, zzz__sym="k_zzz_float")
    a.key(48, **rest, body__sy=1)
    return scene.rig_clip("k_sleeper", a, r, tap=(10, -100, 90, 100))


def crocodile():
    """crocodile, "aligator": rises, opens wide and snaps shut on 6; bobs. 30 frames."""
    r = Rig([Part("jaw", "head", (40, -6), "k_croc_jaw"),
             Part("head", None, (0, 0), "k_croc_head"),
             Part("top", "head", (40, -6), "k_croc_top"),
             Part("eye", "head", (0, 0), "k_croc_eyes"),
             Part("wave", None, (0, 0), "k_croc_water")])
    a = Anim(30)
    a.key(1, head__y=0, head=0, top=0, jaw=0, wave__x=0)
    a.key(4, head__y=-26, head=-6, top=-34, jaw=10, ease="out")
    a.key(6, head__y=-20, head=0, top=0, jaw=0, ease="in")
    a.key(6, eye__sym="k_croc_eyes_happy")
    a.key(8, head__y=-8).key(12, head__y=-16, head=3).key(18, head__y=-6, head=-2)
    a.key(22, eye__sym="k_croc_eyes")
    a.key(1, wave__x=0).key(15, wave__x=-8).key(30, wave__x=0)
    a.key(30, head__y=0, head=0, top=0, jaw=0)
    return scene.rig_clip("k_croc", a, r, tap=(40, -30, 150, 50))


def tractor():
    """car, a little tractor: a toot and a puff on 2, a happy bounce. 24 frames. Origin: its left edge."""
    r = Rig([Part("body", None, (90, -60), "k_tractor"),
             Part("back", "body", (-36, 12), "k_wheel_big_spin"),
             Part("front", "body", (48, 30), "k_wheel_small_spin"),
             Part("puff", "body", (26, -66), None)])
    a = Anim(24)
    a.key(1, body__y=0, body=0, puff__y=0, puff__s=0.5, puff__alpha=1)
    a.key(1, puff__sym=None)
    a.key(2, body__y=-10, body=-4, puff__sym="puff", puff__s=0.6, puff__x=0, ease="out")
    a.key(5, body__y=0, body=0, ease="in").key(7, body__y=-5, body=2).key(9, body__y=0, body=0)
    a.key(12, puff__y=-60, puff__x=16, puff__s=1.3, puff__alpha=0, ease="out").key(13, puff__sym=None)
    a.key(24, body__y=0, body=0)
    return scene.rig_clip("k_car", a, r, tap=(90, -60, 90, 70))


def flyer(name, key, period, lift):
    """A songbird flying left, flapping by itself. Origin: its left edge (beak)."""
    r = kc.songbird_rig(key)
    a = Anim(period).key(1, root__sx=-1, root__x=70, root__y=0, wing=20, body=-6)
    a.key(period // 2, wing=-70, root__y=-lift, ease="io").key(period, wing=20, root__y=0)
    return scene.rig_clip(name, a, r, tap=(80, -50, 90, 60))


def fish(name, frames, splash_at, dx, high):
    """A fish that leaps from the water and splashes back on splash_at; invisible at rest."""
    r = Rig([Part("fish", None, (0, 0), "k_fish"), Part("ring", None, (dx, 0), None), Part("up", None, (0, 0), None)])
    a = Anim(frames)
    a.key(1, fish__alpha=0, fish__x=0, fish__y=20, fish=-60)
    a.key(1, ring__sym=None)
    a.key(3, fish__alpha=1, fish__y=10, fish=-60)
    # the water stirs where the fish comes up: the first frame is what a tap shows at once
    a.key(1, up__sym="splash", up__s=0.4, up__alpha=1).key(3, up__s=0.6).key(9, up__s=1.1, up__alpha=0).key(10, up__sym=None)
    apex = (3 + splash_at) // 2
    a.key(apex, fish__x=dx / 2, fish__y=-high, fish=0, ease="out")
    a.key(splash_at, fish__x=dx, fish__y=10, fish=70, fish__alpha=1, ease="in")
    a.key(splash_at + 1, fish__alpha=0)
    # the splash settles into rings that are still fading on the last frame, so something shows on every one
    a.key(splash_at, ring__sym="splash", ring__s=0.7, ring__alpha=1).key(splash_at + 6, ring__s=1.2, ring__alpha=0.5, ease="out")
    a.key(splash_at + 7, ring__sym="ripple", ring__s=0.8).key(frames, ring__s=1.4, ring__alpha=0.15, ease="out")
    a.key(frames, fish__alpha=0, fish__x=0, fish__y=20, fish=-60)
    return clip(name, frames, a.children(r))


def scene1():
    k = [c("sky_day"), c("sun_glow", 1040, 110, scale=0.8),
         c("cloud_drift_1", 300, 120, scale=0.7), c("cloud_drift_3", 820, 80, scale=0.6),
         c("k_land1_back")]
    k += [c("k_gum_tree", 1000, 330, scale=0.5), c("bush", 120, 330, scale=0.45), c("bush_flowers", 720, 332, scale=0.4)]
    k += [tappable("k_car", "car", 420, 332, 0.62)]
    k += [c("k_river1")]
    # the water's tap area lies under the crocodile, so a tap on the crocodile is the crocodile's
    k += [tap_area(560, 400, 500, 44, name="water")]
    k += [tappable("k_croc", "crocodile", 500, 414, 0.7)]
    k += [tappable("k_fish_a", "fish1", 770, 420, 0.7), tappable("k_fish_b", "fish2", 900, 410, 0.7)]
    k += [c("ripple_ring", 300, 410, scale=0.7), c("ripple_ring", 1040, 420, scale=0.8)]
    k += [c("lily_pad", 1040, 690), c("lily_pad", 1140, 610, scale=0.8), c("ripple_ring", 1000, 760), c("ripple_ring", 1150, 700, scale=0.7)]
    k += [c("k_land1_front")]
    k += [c("k_gum_tree", 1060, 505, scale=0.8), c("k_big_gum")]
    k += [c("bush", 262, 480, scale=0.5), c("grass", 240, 490, scale=0.7), c("grass", 110, 505, scale=0.8)]
    k += [tappable("k_eater", "kangaroo1_2", 180, 515, K_SCALE * 1.08, plays=None)]   # the grown-ups a little bigger than the young
    k += [tappable("k_faller", "kangaroo2_2", 380, 488, 0.58, plays=None)]
    k += [tappable("k_middle", "kangaroo3", 700, 500, K_SCALE * 0.92, flip=True)]
    k += [tappable("k_sleeper", "kangaroo4", 900, 505, flip=True)]
    k += [c("grass", 520, 520, scale=0.9), c("flower_sun", 780, 524, scale=0.7)]
    # the foreground the narrow screens show below the characters
    k += [c("stone_flat", 260, 650, scale=0.9), c("grass", 150, 720, scale=1.2), c("flower_rose", 380, 700),
          c("grass", 620, 730, scale=1.1), c("flower_berry", 780, 660, scale=0.9), c("grass", 890, 700, scale=1.1),
          c("flower_sun", 500, 770, scale=0.8), c("stone_small", 840, 770)]
    k += [tappable("k_bird_a", "birds1", 560, 150, 0.7, plays=None), tappable("k_bird_b", "birds2", 760, 210, 0.6, plays=None)]
    k += [marker("marker2", 1160, 200)]
    k += [arrow("arrow1", 200, 315), arrow("arrow2", 400, 300), arrow("arrow3", 690, 300), arrow("arrow4", 880, 330)]
    return clip("kangaroo_scene_1", 1, k)


# ============================================================ scene 2 =====
def boxers():
    """kangaroo1, two boxers: "boxing kangaroo", the left one's punch lands on 6; "boxing hit back" on 24;
    "push away kangaroo", a two-paw shove on 43. 56 frames. Origin: between their feet."""
    left = rig(71, glove=True)
    right = rig(83, glove=True)
    parts = [Part("L" + p.name, ("L" + p.parent) if p.parent else "Lroot", p.at, p.symbol, p.rot0) for p in left.parts]
    parts += [Part("R" + p.name, ("R" + p.parent) if p.parent else "Rroot", p.at, p.symbol, p.rot0) for p in right.parts]
    parts += [Part("Lroot", None, (-110, 0), None), Part("Rroot", None, (110, 0), None, scale=(-1, 1)), Part("boom", None, (0, -150), None)]
    r = Rig(parts)
    a = Anim(56)
    guard = dict(arm_f=-70, arm_b=-60, body=6)
    for s in "LR":
        a.key(1, **{s + k: v for k, v in guard.items()}, **{s + "root__y": 0, s + "root__x": 0, s + "head": 0})
    a.key(1, boom__sym=None)
    # the left one jabs: the glove reaches the other's chest on 6
    a.key(3, Larm_f=-40, Lbody=-4).key(6, Larm_f=-100, Lbody=18, Lroot__x=24, Rroot__x=6, Rhead=-12, Rbody=-8, ease="out")
    a.key(6, boom__sym="boom", boom__x=-20, boom__s=0.6).key(9, boom__sym=None)
    a.key(12, **{"L" + k: v for k, v in guard.items()}, Lroot__x=0, Rroot__x=0, Rhead=0, Rbody=6)
    # a bounce on both feet, then the right one hits back on 24
    a.key(16, Lroot__y=-14, Rroot__y=-14, ease="out").key(19, Lroot__y=0, Rroot__y=0, ease="in")
    a.key(21, Rarm_f=-40, Rbody=-4).key(24, Rarm_f=-100, Rbody=18, Rroot__x=-24, Lroot__x=-6, Lhead=-12, Lbody=-8, ease="out")
    a.key(24, boom__sym="boom", boom__x=20, boom__s=0.6).key(27, boom__sym=None)
    a.key(24, Lmouth__sym="k_mouth_open", Leyes__sym="k_eyes_closed").key(32, Lmouth__sym="k_mouth", Leyes__sym=blink(71))
    a.key(30, **{"R" + k: v for k, v in guard.items()}, Rroot__x=0, Lroot__x=0, Lhead=0, Lbody=6)
    # both lean in, and the left one shoves the other away on 43
    a.key(38, Larm_f=-60, Larm_b=-50, Lroot__x=10, Lbody=10)
    a.key(43, Larm_f=-92, Larm_b=-86, Lroot__x=30, Lbody=22, Rroot__x=60, Rroot__y=-20, Rbody=-20, Rhead=-16, ease="out")
    a.key(43, Rmouth__sym="k_mouth_open", Reyes__sym="k_eyes_wide").key(50, Rmouth__sym="k_mouth", Reyes__sym=blink(83))
    a.key(47, Rroot__y=0, ease="in")
    for s in "LR":
        a.key(56, **{s + k: v for k, v in guard.items()}, **{s + "root__y": 0, s + "root__x": 0, s + "head": 0})
    a.key(1, Lmouth__sym="k_mouth", Rmouth__sym="k_mouth")
    return scene.rig_clip("k_boxers", a, r, tap=(0, -110, 190, 110))


HOLE_X = 150  # the golf flag, right of the golfer


def rig_matrix(a, r, part, f):
    """Where a part of a rig stands on frame f, as a matrix in the clip's units."""
    _, (x, y, sx, sy, rot), _ = a.world(r, f)[part]
    return compose(x, y, sx, sy, rot)


def golfer():
    """kangaroo2, "golfstick": the club hits the ball on 20, a lob onto the green; "ballroll": from 40 the ball
    rolls the last bit and drops into the hole on 47. 60 frames."""
    club = Part("club", "arm_f", (12, 40), "k_club", rot=-20, scale=(0.8, 0.8))
    ball = Part("ball", None, (0, 0), "ball", scale=(0.22, 0.22))
    r = rig(61, extra_top=(club,))
    r = Rig([Part("flag", None, (HOLE_X, 0), "k_flag")] + r.parts + [ball])
    a = Anim(60)
    still(a, 1, arm_f=-6, arm_b=-4, body=14, head=16)
    a.key(1, club=0, ball__x=0, ball__y=0, ball=0, ball__alpha=1)
    a.key(12, arm_f=70, arm_b=60, body=4, head=22, club=20, ease="io")
    a.key(14, arm_f=76)
    a.key(20, arm_f=-6, arm_b=-4, body=14, head=16, club=0, ease="in")  # back through the address: the club meets the ball
    a.key(24, arm_f=-90, arm_b=-80, body=2, head=4, club=-40, ease="out")
    # the ball waits just in front of the club's head as it stands at rest
    m = rig_matrix(a, r, "club", 1)
    hx, hy = apply(m, 22, 114)
    ball.at = (round(hx + 8, 1), round(min(hy, 0) - 6, 1))
    hole = HOLE_X - ball.at[0]
    for f in range(20, 37):  # the lob
        t = (f - 20) / 16
        a.key(f, ball__x=min(56, hole - 30) * t, ball__y=-4 * 56 * t * (1 - t), ball=360 * t, ease="lin")
    a.key(38, ball__x=62, ball__y=-12, ease="out").key(40, ball__x=min(66, hole - 24), ball__y=0, ease="in")
    a.key(47, ball__x=hole, ball__y=0, ball=720, ease="out")
    a.key(47, ball__alpha=1).key(48, ball__y=6, ball__alpha=0)
    a.key(1, flag=0).key(46, flag=0).key(47, flag=-8).key(50, flag=6).key(53, flag=0)
    a.key(24, eyes__sym="k_eyes_wide", mouth__sym="k_mouth").key(47, eyes__sym="k_eyes_happy", mouth__sym="k_mouth_open")
    a.key(47, root__y=0).key(49, root__y=-20, ease="out").key(52, root__y=0, ease="in").key(55, eyes__sym=blink(61), mouth__sym="k_mouth")
    a.key(55, ball__x=0, ball__y=0, ball__alpha=0, ball=0).key(60, ball__alpha=1)
    still(a, 60, arm_f=-6, arm_b=-4, body=14, head=16)
    a.key(60, club=0)
    a.key(1, mouth__sym="k_mouth")
    return scene.rig_clip("k_golfer", a, r, tap=(20, -110, 90, 110))


def swimmer():
    """kangaroo3, "kangaroo goggles": pulls the goggles down over its eyes on 14, ready to swim. 40 frames."""
    gog = Part("gog", "head", (0, 0), "k_goggles")
    r = rig(57, extra_top=(gog,))
    a = Anim(40)
    still(a, 1)
    a.key(1, gog__y=-26, gog=0)
    a.key(8, arm_f=-150, arm_b=-140, head=-8, gog__y=-26)
    a.key(14, arm_f=-120, arm_b=-112, head=4, gog__y=0, ease="in")
    a.key(14, eyes__sym="k_eyes_happy", mouth__sym="k_mouth_open")
    a.key(18, arm_f=-30, arm_b=-20, head=0, root__y=0, body=0).key(22, root__y=-26, body=-6, ease="out").key(25, root__y=0, body=0, ease="in")
    a.key(26, mouth__sym="k_mouth").key(30, eyes__sym=blink(57))
    a.key(32, gog__y=0).key(38, gog__y=-26)
    still(a, 40)
    a.key(1, mouth__sym="k_mouth")
    return scene.rig_clip("k_swimmer", a, r, tap=(10, -110, 90, 110))


def mother():
    """kangaroo5, "baby kangaroo": the joey pops out of the pouch on 5, waves and ducks back. 40 frames."""
    wave = Part("paw", "joey", (18, -16), None)
    r = rig(89, extra_top=(wave,))
    a = Anim(40)
    still(a, 1, arm_f=-20, arm_b=-14)
    a.key(1, joey__sym="k_joey", joey__y=26, joey__s=0.85, joey=0, paw__sym=None)
    a.key(4, arm_f=-80, arm_b=-70).key(26, arm_f=-80, arm_b=-70)
    a.key(5, joey__y=-4, joey=-6, ease="out").key(5, head=10, eyes__sym="k_eyes_happy", mouth__sym="k_mouth_open")
    a.key(7, paw__sym="k_joey_paw", paw=0).key(10, paw=-40).key(13, paw=0).key(16, paw=-40).key(19, paw=0).key(20, paw__sym=None)
    a.key(24, joey__y=-4, joey=-6, head=10).key(30, joey__y=26, joey=0, head=0, ease="in")
    a.key(26, eyes__sym=blink(89), mouth__sym="k_mouth")
    still(a, 40, arm_f=-20, arm_b=-14)
    a.key(1, mouth__sym="k_mouth")
    return scene.rig_clip("k_mother", a, r, tap=(10, -110, 90, 110))


def banner_board():
    """board, "banner": the bunting flaps on 2 and swings. 30 frames. Origin: the foot of the left post."""
    r = Rig([Part("posts", None, (0, 0), "k_board_posts")] + [Part(f"p{i}", None, (30 + i * 52, -186 + abs(i - 3.5) * 3), "k_pennant_" + PENNANTS[i % 4]) for i in range(8)]
            + [Part("cloth", None, (0, -130), "k_board_cloth")])
    a = Anim(30)
    a.key(1, cloth__sy=1, cloth=0, cloth__y=0)
    for i in range(8):
        a.key(1, **{f"p{i}": 0})
        a.key(2, **{f"p{i}": 24 if i % 2 else -24}, ease="out").key(8, **{f"p{i}": -14 if i % 2 else 14})
        a.key(14, **{f"p{i}": 8 if i % 2 else -8}).key(22, **{f"p{i}": 0})
    a.key(2, cloth__sy=0.9, cloth__y=4, ease="out").key(6, cloth__sy=1.04, cloth__y=-2).key(12, cloth__sy=1, cloth__y=0)
    a.key(30, cloth__sy=1)
    return scene.rig_clip("k_board", a, r, tap=(220, -150, 230, 70))


PENNANTS = ("rose", "sun", "sky", "sea")


def lotus():
    """lotus, "lotus": the bud opens on 2, stays open and closes again. 36 frames. Origin: the middle of its pad."""
    r = Rig([Part("pad", None, (0, 0), "lily_pad"), Part("bud", None, (0, -6), "k_lotus_bud"), Part("open", None, (0, -6), None),
             Part("spark", None, (0, -60), None)])
    a = Anim(36)
    a.key(1, bud__sym="k_lotus_bud", open__sym=None, spark__sym=None, bud__s=1, open__s=0.6, pad__s=1.2)
    a.key(2, bud__sym=None, open__sym="k_lotus_open", open__s=0.7, spark__sym="sparkle", spark__s=0.5, spark__alpha=1, spark__y=0)
    a.key(6, open__s=1.08, ease="overshoot").key(8, open__s=1)
    a.key(12, spark__s=1.2, spark__alpha=0, spark__y=-20).key(13, spark__sym=None)
    a.key(28, open__s=1).key(32, open__s=0.6).key(33, open__sym=None, bud__sym="k_lotus_bud", bud__s=0.9).key(36, bud__s=1)
    return scene.rig_clip("k_lotus", a, r, tap=(0, -20, 70, 50))


def scene2():
    k = [c("sky_day"), c("k_sky_warm"), c("sun_glow", 170, 190, scale=0.8), c("cloud_drift_2", 900, 90, scale=0.7), c("cloud_drift_1", 480, 70, scale=0.55),
         c("k_land2"),
         c("k_gum_tree", 1000, 300, scale=0.42), c("tree_round_sage", 80, 300, scale=0.45), c("bush_flowers", 300, 302, scale=0.4)]
    k += [tappable("k_board", "board", 360, 320, 0.8)]
    k += [tappable("k_mother", "kangaroo5", 730, 360, 0.5)]
    k += [c("k_pond2", -80)]
    k += [tap_area(815, 446, 150, 38, name="water")]
    k += [tappable("k_fish_c", "fish1", 740, 450, 0.6), tappable("k_fish_d", "fish2", 880, 440, 0.6, flip=True)]
    k += [tappable("k_lotus", "lotus", 820, 432, 0.8)]
    k += [c("k_pond2_rim", -80)]
    k += [tappable("k_faller2", "kangaroo4_2", 150, 470, 0.56, plays=None)]
    k += [tappable("k_boxers", "kangaroo1", 380, 500, 0.58)]
    k += [tappable("k_golfer", "kangaroo2", 600, 497, 0.58)]
    k += [tappable("k_swimmer", "kangaroo3", 935, 500, 0.58, flip=True)]
    k += [c("grass", 60, 510, scale=0.8), c("flower_rose", 520, 530, scale=0.7)]
    # a picnic beside the track, which the narrow screens show below the games
    k += [c("k_blanket", 250, 712), c("basket", 200, 700, scale=0.6), c("banana_bunch", 290, 690, scale=0.5),
          c("apple", 330, 712, scale=0.7), c("watermelon_slice", 250, 730, scale=0.5), c("ball", 640, 660, scale=0.9)]
    k += [c("grass", 60, 720, scale=1.2), c("flower_sun", 470, 690), c("grass", 560, 770, scale=1.1),
          c("flower_berry", 800, 700, scale=0.9), c("grass", 960, 730, scale=1.2), c("flower_rose", 1040, 660, scale=0.9)]
    k += [arrow("arrow1", 380, 330), arrow("arrow2", 610, 340), arrow("arrow3", 925, 330), arrow("arrow4", 160, 300),
          arrow("arrow5", 740, 205), arrow("arrow6", 620, 160), arrow("arrow7", 820, 370)]
    return clip("kangaroo_scene_2", 1, k)


def scene2_art():
    land = path("M0,290 C200,262 420,286 640,272 C860,258 1040,280 1200,268 L1200,800 L0,800 Z", SAGE, w=4)
    land += path("M0,318 C300,306 700,312 1200,300 L1200,800 L0,800 Z", "url(#g)", w=4)
    # the running track's lanes sweep across the foreground
    for dy in (0, 46, 92):
        land += stroke_path(f"M-20,{586 + dy} C300,{560 + dy} 800,{560 + dy * 1.2} 1220,{600 + dy * 1.3}", 6, WHITE, 0.45)
    art.add("k_land2", (0, 250, 1200, 550), land, defs='<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="320" x2="0" y2="800">'
            f'<stop offset="0" stop-color="{SAGE}"/><stop offset="1" stop-color="{LEAF}"/></linearGradient>')
    pond = [("e", 895, 444, 178, 56)]
    defs, inner = clipped("k", pond, f'<ellipse cx="895" cy="500" rx="200" ry="40" fill="{SEAGREEN}" opacity="0.6"/>'
                          + "".join(stroke_path(f"M{x},{y} q30,-5 60,0", 4, WHITE, 0.5) for x, y in ((760, 430), (980, 420), (860, 470))))
    art.add("k_pond2", (700, 380, 390, 128), union(pond, WATER, 4) + inner, defs=defs)
    rim = "M722,452 C760,490 840,504 900,504 C980,504 1040,490 1074,450 C1060,500 980,516 900,516 C820,516 740,504 722,452 Z"
    art.add("k_pond2_rim", (700, 440, 390, 84), path(rim, SAND, w=4) + "".join(ellipse(x, 508 - abs(x - 900) * 0.04, 10, 6, LIGHTFUR, w=3) for x in (760, 830, 960, 1030)))
    posts = rect(-8, -200, 16, 200, COCOA, rx=7, w=4) + rect(432, -200, 16, 200, COCOA, rx=7, w=4)
    posts += stroke_path("M0,-186 C140,-170 300,-170 440,-186", 3.5, COCOA)
    art.add("k_board_posts", (-12, -210, 464, 214), posts)
    cloth = path("M10,-44 C140,-54 300,-54 430,-44 L430,40 C300,30 140,30 10,40 Z", CREAM, w=4)
    cloth += "".join(circle(80 + i * 94, -2, 16, col, w=3) for i, col in enumerate((ROSE, SUN, DAYSKY, SEAGREEN)))
    cloth += path("M10,30 C140,20 300,20 430,30 L430,40 C300,30 140,30 10,40 Z", INK, stroke=False, opacity=0.12)
    art.add("k_board_cloth", (4, -60, 432, 106), cloth)
    for key, col in zip(PENNANTS, (ROSE, SUN, DAYSKY, SEAGREEN)):
        art.add("k_pennant_" + key, (-18, -4, 36, 44), path("M-14,0 L14,0 L0,36 Z", col, w=3))
    flag = stroke_path("M0,0 L0,-90", 4.5, COCOA) + path("M0,-90 L40,-78 L0,-64 Z", BERRY, w=3.5) + ellipse(0, 2, 16, 5, INK, stroke=False, opacity=0.5)
    art.add("k_flag", (-20, -96, 66, 104), flag)
    art.add("k_lotus_bud", (-22, -50, 44, 56), path("M0,0 C-18,-10 -16,-34 0,-46 C16,-34 18,-10 0,0 Z", ROSE, w=3.5)
            + path("M0,0 C-6,-12 -6,-28 0,-40 C6,-28 6,-12 0,0 Z", CREAM, stroke=False, opacity=0.6))
    petals = "".join(f'<g transform="rotate({a_})">' + path("M0,0 C-14,-10 -12,-34 0,-46 C12,-34 14,-10 0,0 Z", ROSE if abs(a_) > 20 else CREAM, w=3.5) + "</g>"
                     for a_ in (-70, 70, -40, 40, 0))
    art.add("k_lotus_open", (-52, -54, 104, 60), petals + circle(0, -8, 9, SUN, w=3))
    # the late afternoon: a warm light low in the sky
    art.add("k_sky_warm", (0, 0, 1200, 800), '<rect width="1200" height="800" fill="url(#sw)"/>',
            defs=linear("sw", [(0, HONEY, 0), (0.22, HONEY, 0.12), (0.42, APRICOT, 0.42), (1, APRICOT, 0.42)]))
    blanket = path("M-150,-40 C-60,-52 60,-52 150,-40 L170,30 C60,44 -60,44 -170,30 Z", CREAM, w=4)
    for i in range(-2, 3):
        x = i * 56
        blanket += path(f"M{x - 14},-46 L{x + 14},-46 L{x * 1.14 + 16},36 L{x * 1.14 - 16},36 Z", ROSE, stroke=False, opacity=0.55)
    blanket += path("M-158,-6 C-60,-14 60,-14 158,-6 L162,8 C60,0 -60,0 -162,8 Z", ROSE, stroke=False, opacity=0.55)
    blanket += stroke_path("M-150,-40 C-60,-52 60,-52 150,-40 L170,30 C60,44 -60,44 -170,30 Z", 4)
    art.add("k_blanket", (-176, -58, 352, 104), blanket)
    art.add("k_joey_paw", (-8, -24, 16, 28), path("M-4,0 C-6,-10 -4,-18 0,-20 C4,-18 6,-10 4,0 Z", APRICOT, w=3))


# ============================================================ scene 3 =====
def stander():
    """kangaroo1, "standing kangaroo": up from a crouch onto its toes and tail from 2, looks about. 36 frames."""
    r = rig(77)
    a = Anim(36)
    crouch = dict(STAND, body=26, head=18, arm_f=-20, arm_b=-14, tail=-4)
    a.key(1, **crouch)
    a.key(2, body=12, head=6, root__y=-6, ease="out")
    a.key(7, body=-12, head=-10, root__y=-34, leg_f=16, leg_b=16, tail=12, arm_f=-40, arm_b=-30, ease="out")
    a.key(7, eyes__sym="k_eyes_wide", mouth__sym="k_mouth_open")
    a.key(12, head=-22).key(18, head=4).key(24, head=-10)
    a.key(22, eyes__sym=blink(77), mouth__sym="k_mouth")
    a.key(26, body=-12, root__y=-34, leg_f=16, leg_b=16, tail=12)
    a.key(34, **crouch).key(36, **crouch)
    a.key(1, mouth__sym="k_mouth")
    return scene.rig_clip("k_stander", a, r, tap=(10, -110, 90, 110))


def binocular_mother():
    """kangaroo2_2 > kangaroo2: "binocularbaby", the joey comes up with binoculars from 2 (1-56), frame 57
    at rest; "sitting kangaroo", the mother stretches tall and sits down with a bump on 72 (58-80)."""
    bino = Part("bino", "joey", (12, -10), None)
    dust = Part("dust", None, (-40, 0), None)
    r = rig(87, extra_top=(bino, dust))
    a = Anim(80)
    still(a, 1, arm_f=-24, arm_b=-16)
    a.key(1, joey__sym="k_joey", joey__y=30, joey=0, bino__sym=None, dust__sym=None)
    a.key(2, joey__y=22).key(6, joey__y=-6, ease="out")
    a.key(9, bino__sym="k_binoculars", bino__s=1)
    a.key(6, arm_f=-90, arm_b=-80)
    for f, turn in ((12, -6), (20, 10), (28, -8), (36, 12), (44, 0)):
        a.key(f, joey=turn)
    a.key(16, head=8).key(30, head=-6).key(44, head=0)
    a.key(46, bino__sym=None).key(48, joey__y=-6).key(54, joey__y=30, ease="in")
    a.key(52, arm_f=-24, arm_b=-16)
    still(a, 56, arm_f=-24, arm_b=-16)
    still(a, 57, arm_f=-24, arm_b=-16)
    a.key(57, joey__y=30)
    # the sitting: up tall, then down with a bump on 72 and a little dust
    a.key(60, body=-6, head=-8, root__y=-10)
    a.key(66, body=-14, head=-14, root__y=-40, leg_f=20, leg_b=20, tail=16, arm_f=-50, arm_b=-40, ease="out")
    a.key(66, eyes__sym="k_eyes_happy", mouth__sym="k_mouth_open")
    a.key(72, body=4, head=6, root__y=8, leg_f=-6, leg_b=-6, tail=-4, arm_f=-10, arm_b=-6, body__sy=0.9, ease="in")
    a.key(72, dust__sym="puff", dust__s=0.5, dust__alpha=1).key(78, dust__s=1.2, dust__alpha=0, dust__x=-30, ease="out").key(79, dust__sym=None)
    a.key(75, body__sy=1.02, root__y=0).key(78, eyes__sym=blink(87), mouth__sym="k_mouth")
    still(a, 80, arm_f=-24, arm_b=-16)
    a.key(1, body__sy=1, mouth__sym="k_mouth").key(60, body__sy=1).key(80, body__sy=1)
    kids = a.children(r)
    kids.append(tap_area(10, -110, 90, 110))
    clip("k_bino_inner", 80, kids)
    return sway("k_bino", "k_bino_inner", "kangaroo2", 60)


def toucan_rig(extra=()):
    r = kc.parrot_rig()
    r.by_name["beak"].symbol = "k_toucan_beak"
    return Rig(r.parts + list(extra))


def toucan_flyer():
    """parrot1, "flying toucan": off the branch with wing beats on 4, 20 and 30, a round and back. 44 frames."""
    r = toucan_rig()
    a = Anim(44)
    a.key(1, root__x=0, root__y=0, wing=0, body=0, root__sx=1)
    path_ = [(4, 30, -70), (12, 120, -110), (20, 170, -40), (26, 120, 0), (30, 40, -30), (38, 0, -10), (42, 0, 0)]
    for f, x, y in path_:
        a.key(f, root__x=x, root__y=y, ease="io")
    for f in (4, 20, 30):
        a.key(f - 2, wing=-10).key(f, wing=-110, body=-10, ease="out").key(f + 3, wing=-20, body=-4)
    a.key(16, wing=-60).key(18, wing=-20).key(24, wing=-70).key(27, wing=-20)
    a.key(20, root__sx=1, ease="hold").key(21, root__sx=-1, ease="hold").key(37, root__sx=-1, ease="hold").key(38, root__sx=1, ease="hold")
    a.key(4, beak__sym="k_toucan_beak_open").key(9, beak__sym="k_toucan_beak").key(30, beak__sym="k_toucan_beak_open").key(34, beak__sym="k_toucan_beak")
    a.key(1, beak__sym="k_toucan_beak")
    a.key(42, wing=0, body=0).key(44, root__x=0, root__y=0, wing=0, body=0)
    return scene.rig_clip("k_toucan_fly", a, r, tap=(0, -70, 70, 100))


def toucan_phone():
    """parrot2, "phone toucan": lifts a leaf to its ear like a telephone and chatters on 14 and 30. 44 frames."""
    phone = Part("phone", "wing", (-4, 32), None)
    r = toucan_rig((phone,))
    a = Anim(44)
    a.key(1, wing=0, body=0, phone__sym=None, root__y=0)
    a.key(1, beak__sym="k_toucan_beak")
    a.key(4, phone__sym="k_leaf_phone", phone=0)
    a.key(10, wing=-172, body=-6, phone=200, ease="io").key(12, root__y=0)
    for f in (14, 30):
        a.key(f, beak__sym="k_toucan_beak_open", body=-10, root__y=-4).key(f + 2, beak__sym="k_toucan_beak", body=-4, root__y=0)
        a.key(f + 4, beak__sym="k_toucan_beak_open").key(f + 6, beak__sym="k_toucan_beak", body=-6)
    a.key(22, body=4).key(26, body=-6)
    a.key(36, wing=-172, phone=200).key(41, wing=0, phone=0, body=0).key(42, phone__sym=None)
    a.key(44, wing=0, body=0, root__y=0)
    return scene.rig_clip("k_toucan_phone", a, r, tap=(0, -70, 70, 100))


BALL_LOOP = 96
KEEPIE = {  # frame of each touch of the ball and what touches it; the loop's frame 1 is the first touch again
    3: [(1, "paw"), (18, "knee"), (35, "head"), (52, "paw"), (70, "knee"), (85, "paw")],
    4: [(1, "paw"), (20, "paw"), (40, "knee"), (57, "paw"), (74, "head")],
}
TOUCH = {"paw": (58, -110), "knee": (40, -70), "head": (50, -236)}
SPOT = (72, -140)  # where the ball would hang between touches, from the kangaroo's feet


def keepie(n, period):
    """kangaroo{n}_2's inner loop kangaroo{n}_1: keeping a ball up with paws, knee and head. 96 frames."""
    ball = Part("ball", None, (0, 0), "ball", scale=(0.8, 0.8))
    r = rig(period, extra_top=(ball,))
    a = Anim(BALL_LOOP)
    touches = KEEPIE[n] + [(BALL_LOOP + 1, KEEPIE[n][0][1])]
    pose = {"paw": dict(arm_f=-70, arm_b=-60, body=4, head=10, leg_f=0),
            "knee": dict(arm_f=-40, arm_b=-30, body=10, head=14, leg_f=-34),
            "head": dict(arm_f=-30, arm_b=-24, body=-6, head=-16, leg_f=0)}
    for (f0, w0), (f1, w1) in zip(touches, touches[1:]):
        x0, y0 = TOUCH[w0]
        x1, y1 = TOUCH[w1]
        top = min(y0, y1) - 90
        for f in range(f0, min(f1, BALL_LOOP + 1)):
            t = (f - f0) / (f1 - f0)
            x = x0 + (x1 - x0) * t
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * top + t * t * y1
            a.key(f, ball__x=x, ball__y=y, ease="lin")
        if f0 <= BALL_LOOP:
            a.key(f0, **pose[w0], root__y=0)
            mid = (f0 + f1) // 2
            if mid <= BALL_LOOP:
                a.key(mid, arm_f=-30, arm_b=-24, body=2, head=-6, leg_f=0, root__y=-8)
    a.key(BALL_LOOP, **pose[touches[0][1]], root__y=0)
    a.key(1, mouth__sym="k_mouth")
    head_touch = [f for f, w in KEEPIE[n] if w == "head"][0]
    a.key(head_touch, mouth__sym="k_mouth_open", eyes__sym="k_eyes_happy").key(head_touch + 6, mouth__sym="k_mouth", eyes__sym=blink(period))
    return clip(f"k_keepie_{n}", BALL_LOOP, a.children(r))


def ball_player(n, hit_from, period):
    """kangaroo{n}_2 around its loop kangaroo{n}_1: at rest on 1 to hit_from - 1; from hit_from the ball comes
    down hard on its head ("hurtball" on 21: its loop's head touch then falls on that frame), stars, a wobble. 40 frames."""
    inner = keepie(n, period)
    stars = Part("stars", "me", (50, -250), None)
    r = Rig([Part("me", None, (0, 0), inner), stars])
    a = Anim(40)
    a.key(1, me__sy=1, me__sx=1, me=0, me__y=0, stars__sym=None)
    a.key(hit_from, me__sy=1, me__sx=1, me=0)
    a.key(19, me__sy=1.03, me__sx=0.98)
    a.key(21, me__sy=0.84, me__sx=1.1, ease="in").key(21, stars__sym="k_stars", stars__s=0.7)
    a.key(24, me__sy=1.04, me__sx=0.97, ease="out").key(26, me__sy=1, me__sx=1)
    for f, t in ((25, -6), (28, 5), (31, -4), (34, 3), (37, 0)):
        a.key(f, me=t)
    a.key(30, stars__s=1.1).key(36, stars__s=0.8).key(37, stars__sym=None)
    a.key(40, me__sy=1, me__sx=1, me=0)
    kids = a.children(r, names={"me": f"kangaroo{n}_1"})
    kids.append(tap_area(30, -120, 100, 130))
    return clip(f"k_player_{n}", 40, kids)


def scene3():
    k = [c("sky_evening"), c("moon", 980, 110, scale=0.8)]
    k += [c("star_twinkle", x, y, scale=s) for x, y, s in ((220, 70, 0.7), (420, 120, 0.6), (700, 60, 0.8), (860, 170, 0.6), (1100, 210, 0.7))]
    k += [c("cloud_drift_3", 520, 200, scale=0.5), c("k_land3")]
    k += [c("k_gum_tree", 1060, 330, scale=0.42), c("bush", 700, 334, scale=0.4)]
    # the dusk veil takes taps where it draws, so the water's tap area and the fish lie over it
    k += [c("k_creek3"), c("k_creek3_rim"), c("veil_dusk")]
    k += [tap_area(1000, 430, 110, 34, name="water")]
    k += [tappable("k_fish_e", "fish1", 960, 440, 0.6)]
    k += [c("k_perch_tree", 0, 0)]
    k += [tappable("k_toucan_fly", "parrot1", 290, 260, 0.6), tappable("k_toucan_phone", "parrot2", 170, 216, 0.6)]
    k += [tappable("k_stander", "kangaroo1", 190, 510, 0.6)]
    k += [tappable("k_bino", "kangaroo2_2", 380, 500, 0.62, plays=None)]
    k += [tappable("k_player_3", "kangaroo3_2", 580, 500, 0.6), tappable("k_player_4", "kangaroo4_2", 840, 500, 0.6, flip=True)]
    k += [c("grass", 470, 520, scale=0.8), c("flower_sun", 720, 530, scale=0.7), c("grass", 1100, 500, scale=0.9)]
    # fireflies over the grass
    k += [c("star_twinkle", x, y, scale=0.5, rotation=r) for x, y, r in ((470, 400, 0), (690, 360, 20), (760, 440, 10), (1110, 380, 30),
                                                                          (300, 600, 15), (880, 620, 0), (620, 700, 25))]
    k += [c("grass", 90, 700, scale=1.2), c("flower_rose", 280, 660), c("stone_flat", 520, 680), c("grass", 700, 750, scale=1.1),
          c("flower_berry", 880, 680, scale=0.9), c("grass", 1080, 720, scale=1.2)]
    k += [arrow("arrow1", 200, 320), arrow("arrow2", 400, 310), arrow("arrow3", 380, 170, 60), arrow("arrow4", 232, 112, 60),
          arrow("arrow5", 600, 330), arrow("arrow6", 820, 330)]
    # the characters in the light of the sky
    return clip("kangaroo_scene_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2))


def scene3_art():
    land = path("M0,300 C160,280 360,300 560,288 C760,276 980,300 1200,286 L1200,800 L0,800 Z", SAGE, w=4)
    land += path("M0,330 C300,320 700,326 1200,316 L1200,800 L0,800 Z", "url(#g)", w=4)
    art.add("k_land3", (0, 270, 1200, 530), land, defs='<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="330" x2="0" y2="800">'
            f'<stop offset="0" stop-color="{SAND}"/><stop offset="0.5" stop-color="{SAGE}"/><stop offset="1" stop-color="{LEAF}"/></linearGradient>')
    creek = [("e", 1010, 432, 150, 46)]
    defs, inner = clipped("k", creek, f'<ellipse cx="1010" cy="480" rx="170" ry="30" fill="{SEAGREEN}" opacity="0.6"/>'
                          + "".join(stroke_path(f"M{x},{y} q24,-4 48,0", 4, STAR, 0.5) for x, y in ((920, 420), (1040, 414), (980, 452))))
    art.add("k_creek3", (850, 380, 320, 104), union(creek, WATER, 4) + inner, defs=defs)
    rim = "M862,440 C900,470 960,484 1010,484 C1070,484 1130,470 1158,438 C1150,486 1080,500 1010,500 C940,500 870,488 862,440 Z"
    art.add("k_creek3_rim", (850, 430, 320, 76), path(rim, SAND, w=4) + "".join(ellipse(x, 492 - abs(x - 1010) * 0.05, 9, 5, LIGHTFUR, w=3) for x in (900, 960, 1060, 1120)))
    # the toucans' tree at the left: a trunk and two branches, canopy above
    t = path("M20,600 C40,590 50,560 56,520 C60,420 56,320 40,180 L100,180 C96,320 100,420 110,520 C116,560 130,590 150,600 C110,606 60,606 20,600 Z", COCOA, w=5)
    t += shade("M80,180 L100,180 C96,320 100,420 110,520 C116,560 130,590 150,600 C130,603 110,604 100,603 C96,560 84,440 80,180 Z", 0.22)
    t += path("M80,270 C160,262 240,258 330,262 C340,268 338,276 330,278 C240,276 160,282 86,300 Z", COCOA, w=5)
    t += path("M96,226 C130,216 170,212 206,214 C214,218 214,226 206,228 C170,228 130,232 96,246 Z", COCOA, w=5)
    canopy = [("c", 70, 110, 100), ("c", 190, 120, 70), ("c", -20, 150, 70), ("c", 280, 160, 40)]
    defs, inner = clipped("k", canopy, f'<ellipse cx="100" cy="190" rx="240" ry="50" fill="{INK}" opacity="0.2"/>')
    t += union(canopy, MOSS, 5) + inner
    art.add("k_perch_tree", (0, 0, 360, 610), f'<g clip-path="url(#frame)">{t}</g>',
            defs=defs + '<clipPath id="frame"><rect width="360" height="610"/></clipPath>')
    beak = "M0,-14 C24,-22 60,-16 70,-2 C72,4 66,8 60,6 C40,2 20,4 0,8 Z"
    art.add("k_toucan_beak", (-4, -24, 80, 38), path(beak, APRICOT, w=3.5) + path("M40,-18 C54,-16 66,-10 70,-2 C64,-4 52,-6 40,-6 Z", SUN, stroke=False)
            + circle(62, -2, 3, BERRY, stroke=False))
    art.add("k_toucan_beak_open", (-4, -30, 80, 52), path("M0,-16 C24,-26 60,-22 70,-10 C70,-4 64,-2 58,-4 C40,-8 20,-6 0,-2 Z", APRICOT, w=3.5)
            + path("M0,4 C20,6 44,10 56,18 C46,22 20,18 0,14 Z", HONEY, w=3.5) + ellipse(12, 4, 6, 3, ROSE, stroke=False))
    art.add("k_leaf_phone", (-24, -30, 48, 40), path("M-18,0 C-18,-20 8,-28 18,-24 C16,-8 6,6 -18,0 Z", LEAF, w=3.5) + stroke_path("M-14,-2 L12,-20", 2.5, MOSS))


# ============================================================ art =====
def props_art():
    art.add("k_marker", (-4, -4, 8, 8), circle(0, 0, 4, BERRY, stroke=False))
    t = "".join(path(f"M0,0 C{dx * 0.4},-10 {dx},-{h * 0.6} {dx * 1.2},-{h}", "none", w=5) for dx, h in ((-10, 30), (0, 36), (10, 30)))
    tuft = "".join(stroke_path(f"M0,0 C{dx * 0.4},-10 {dx},-{h * 0.6} {dx * 1.2},-{h}", 7, INK) + stroke_path(f"M0,0 C{dx * 0.4},-10 {dx},-{h * 0.6} {dx * 1.2},-{h}", 3.5, LEAF)
                   for dx, h in ((-12, 28), (0, 36), (12, 28)))
    del t
    art.add("k_tuft", (-24, -42, 48, 48), tuft + circle(0, 0, 6, SAGE, w=3))
    stars = "".join(f'<g transform="translate({x},{y}) scale({s})">' + path("M0,-12 L3.5,-4 L12,-3 L5.5,3 L7,12 L0,7 L-7,12 L-5.5,3 L-12,-3 L-3.5,-4 Z", SUN, w=3) + "</g>"
                    for x, y, s in ((-30, 0, 1), (0, -16, 1.2), (30, 0, 1)))
    art.add("k_stars", (-48, -36, 96, 56), stars)
    # fish: a round honey fish with rose fins, facing right
    f = path("M-30,0 L-44,-14 C-46,-4 -46,4 -44,14 Z", ROSE, w=3.5)
    f += ellipse(0, 0, 30, 18, HONEY, w=3.5) + path("M-4,-16 C2,-26 12,-24 14,-14 Z", ROSE, w=3)
    f += eye(16, -4, 4) + stroke_path("M-6,-8 q6,8 0,16", 3, APRICOT) + stroke_path("M24,6 q3,2 5,-1", 2.5)
    art.add("k_fish", (-50, -30, 90, 52), f)
    # crocodile: a friendly green head resting in the water, facing right
    head = path("M-110,10 C-110,-30 -70,-44 -30,-40 C0,-38 30,-26 40,-10 L40,16 L-110,16 Z", SEAGREEN, w=4)
    head += "".join(ellipse(x, -36 + abs(x + 60) * 0.05, 10, 7, LEAF, w=3) for x in (-90, -64, -38))
    head += shade("M-110,4 C-60,-6 0,-6 40,2 L40,16 L-110,16 Z", 0.14)
    art.add("k_croc_head", (-116, -50, 162, 72), head)
    art.add("k_croc_eyes", (-30, -64, 56, 40), circle(-14, -40, 13, SEAGREEN, w=3.5) + circle(12, -38, 12, SEAGREEN, w=3.5)
            + eye(-12, -42, 6) + eye(14, -40, 5.5))
    art.add("k_croc_eyes_happy", (-30, -64, 56, 40), circle(-14, -40, 13, SEAGREEN, w=3.5) + circle(12, -38, 12, SEAGREEN, w=3.5)
            + closed_eye(-14, -42, 7, 3.5, happy=True) + closed_eye(12, -40, 6, 3.5, happy=True))
    top = path("M-4,-14 C30,-22 80,-20 104,-10 C114,-6 114,4 104,6 L-4,6 Z", SEAGREEN, w=4)
    top += "".join(path(f"M{x},5 l5,8 l5,-8 Z", WHITE, w=2.5) for x in (20, 44, 68, 90))
    top += circle(100, -10, 3, INK, stroke=False) + circle(92, -11, 3, INK, stroke=False)
    top += ellipse(34, -4, 8, 4, ROSE, stroke=False, opacity=0.7)
    art.add("k_croc_top", (-8, -26, 128, 44), top)
    jaw = path("M-4,4 L100,6 C110,8 110,18 100,20 C70,24 30,22 -4,16 Z", SEAGREEN, w=4) + path("M6,8 L96,9 C90,14 40,15 6,12 Z", ROSE, stroke=False)
    art.add("k_croc_jaw", (-8, 0, 120, 26), jaw)
    # the water over the crocodile's body: opaque at the surface, fading into the river below, so it has no edge
    wave = ('<path d="M-140,0 C-120,-8 -100,8 -80,0 C-60,-8 -40,8 -20,0 C0,-8 20,8 40,0 C60,-8 80,8 100,0 C120,-8 140,8 160,0 '
            'C160,20 120,34 10,34 C-100,34 -140,20 -140,0 Z" fill="url(#cw)" stroke="none"/>')
    wave += stroke_path("M-140,0 C-120,-8 -100,8 -80,0 C-60,-8 -40,8 -20,0 C0,-8 20,8 40,0 C60,-8 80,8 100,0 C120,-8 140,8 160,0", 3.5, WHITE, 0.7)
    art.add("k_croc_water", (-144, -10, 308, 54), f'<g transform="translate(0,6)">{wave}</g>',
            defs=linear("cw", [(0, WATER), (0.55, WATER, 0.9), (1, WATER, 0)]))
    # the little tractor: honey bonnet, berry cab, a chimney; wheels are separate to spin
    t = path("M-60,-30 L-60,-86 C-60,-94 -54,-98 -46,-98 L-6,-98 C2,-98 6,-92 6,-84 L6,-30 Z", BERRY, w=4)
    t += rect(-52, -90, 50, 34, DAYSKY, rx=8, w=3.5) + light("M-46,-84 l18,0 l-18,20 Z", 0.5)
    t += path("M-70,-30 L-70,10 C-70,20 -62,26 -52,26 L70,26 C80,26 84,18 84,8 L80,-24 C78,-30 72,-34 64,-34 L-60,-34 C-66,-34 -70,-32 -70,-30 Z", HONEY, w=4)
    t += rect(18, -74, 14, 40, SLATE, rx=5, w=3.5) + rect(14, -80, 22, 10, SLATE, rx=4, w=3)
    t += stroke_path("M46,-20 L46,10 M58,-20 L58,10 M70,-18 L70,10", 3, INK, 0.35) + circle(80, -12, 6, SUN, w=3)
    t += shade("M-70,8 C-70,20 -62,26 -52,26 L70,26 C80,26 84,18 84,8 Z", 0.15)
    art.add("k_tractor", (-76, -104, 166, 136), t)
    for key, r, hub in (("big", 38, 14), ("small", 22, 8)):
        w = circle(0, 0, r, SLATE, w=4) + circle(0, 0, r - 10, CREAM, w=3) + circle(0, 0, hub * 0.6, BERRY, w=3)
        w += "".join(stroke_path(f"M{(r - 10) * math.cos(t_)},{(r - 10) * math.sin(t_)} L{r * 0.3 * math.cos(t_)},{r * 0.3 * math.sin(t_)}", 3) for t_ in (0, 2.09, 4.19))
        art.add(f"k_wheel_{key}", (-r - 4, -r - 4, 2 * r + 8, 2 * r + 8), w)
        spin = Anim(24).key(1, w=0, ease="lin").key(24, w=-345, ease="lin")
        clip(f"k_wheel_{key}_spin", 24, spin.children(Rig([Part("w", None, (0, 0), f"k_wheel_{key}")])))
    # snoring: a small zzz floating by itself, a big one on the snore
    a = Anim(48).key(1, z__y=0, z__x=0, z__alpha=0, z__s=0.5).key(8, z__alpha=1).key(40, z__alpha=1)
    a.key(48, z__y=-50, z__x=24, z__alpha=0, z__s=0.9, ease="lin")
    clip("k_zzz_float", 48, a.children(Rig([Part("z", None, (0, 0), "zzz")])))
    a = Anim(31).key(1, z__y=0, z__x=0, z__alpha=1, z__s=0.8).key(30, z__y=-70, z__x=40, z__alpha=0, z__s=1.5, ease="out")
    clip("k_zzz_big", 31, a.children(Rig([Part("z", None, (0, 0), "zzz")])))


def gum_tree_art():
    """A gum tree with a pale trunk and a cloud of sage leaves; origin at the foot of the trunk."""
    t = path("M-22,0 C-14,-80 -20,-160 -40,-240 L-20,-246 C0,-180 6,-200 20,-250 L40,-244 C20,-160 16,-80 24,0 Z", WOOL, w=5)
    t += shade("M6,0 C10,-80 14,-160 30,-246 L40,-244 C20,-160 16,-80 24,0 Z", 0.18)
    t += stroke_path("M-6,-60 q6,-6 0,-14 M4,-130 q-6,-6 0,-14", 3, LIGHTFUR)
    crown = [("c", -60, -270, 70), ("c", 40, -290, 80), ("c", -10, -340, 70), ("c", 110, -250, 50), ("c", -120, -240, 46)]
    defs, inner = clipped("k", crown, f'<ellipse cx="0" cy="-200" rx="200" ry="50" fill="{INK}" opacity="0.18"/>'
                          f'<ellipse cx="-30" cy="-380" rx="90" ry="30" fill="{WHITE}" opacity="0.2"/>')
    t += union(crown, SAGE, 5) + inner
    art.add("k_gum_tree", (-174, -416, 340, 420), t, defs=defs)


def big_gum_art():
    """The gum tree at the left edge of scene 1: its trunk meets the canvas bottom, its crown the top-left corner."""
    t = path("M10,800 C30,640 44,460 40,300 C36,220 30,160 20,100 L96,100 C100,170 104,240 104,320 C104,480 112,640 130,800 Z", WOOL, w=5)
    t += shade("M70,100 L96,100 C100,170 104,240 104,320 C104,480 112,640 130,800 L96,800 C84,640 76,480 76,320 C76,240 74,170 70,100 Z", 0.2)
    t += stroke_path("M56,420 q8,-8 0,-18 M64,600 q-8,-8 0,-18 M50,250 q8,-8 0,-16", 3, LIGHTFUR)
    t += path("M96,200 C150,180 210,170 270,176 C278,182 276,190 268,192 C212,190 156,200 100,226 Z", WOOL, w=5)
    crown = [("c", 50, 40, 120), ("c", 200, 30, 90), ("c", -30, 160, 80), ("c", 300, 90, 60), ("c", 130, 110, 70)]
    defs, inner = clipped("k", crown, f'<ellipse cx="140" cy="170" rx="260" ry="50" fill="{INK}" opacity="0.18"/>'
                          f'<ellipse cx="120" cy="-20" rx="140" ry="40" fill="{WHITE}" opacity="0.18"/>')
    t += union(crown, SAGE, 5) + inner
    t += stroke_path("M90,60 q14,-14 28,-4 M230,40 q12,-12 24,-4 M20,150 q12,-12 24,-4", 4, INK, 0.3)
    art.add("k_big_gum", (0, 0, 380, 800), f'<g clip-path="url(#frame)">{t}</g>',
            defs=defs + '<clipPath id="frame"><rect width="380" height="800"/></clipPath>')


def land1_art():
    back = path("M0,300 C150,250 320,276 480,262 C640,248 800,280 960,258 C1060,246 1140,262 1200,270 L1200,800 L0,800 Z", SAGE, w=4)
    back += path("M0,330 C300,316 600,320 900,322 C1000,322 1100,318 1200,316 L1200,800 L0,800 Z", SAND, w=4)
    back += stroke_path("M0,342 C300,332 600,336 900,338 C1000,338 1100,334 1200,332", 6, HONEY, 0.7)
    art.add("k_land1_back", (0, 240, 1200, 560), back)
    river = "M0,352 C300,340 600,344 900,346 C1000,346 1100,342 1200,340 L1200,800 L0,800 Z"
    r = f'<path d="{river}" fill="url(#w)" stroke="{INK}" stroke-width="4"/>'
    for x, y, ln in ((60, 380, 90), (260, 372, 110), (620, 384, 80), (820, 376, 120), (1060, 380, 90), (420, 410, 70), (980, 420, 80)):
        r += stroke_path(f"M{x},{y} q{ln / 2},-6 {ln},0", 5, WHITE, 0.45)
    art.add("k_river1", (0, 336, 1200, 464), r, defs='<linearGradient id="w" gradientUnits="userSpaceOnUse" x1="0" y1="350" x2="0" y2="470">'
            f'<stop offset="0" stop-color="{WATER}"/><stop offset="1" stop-color="{SEAGREEN}"/></linearGradient>')
    # the near bank, with the river opening towards the bottom right corner
    bank = ("M0,446 C150,432 300,452 460,446 C620,440 760,458 920,450 C1040,444 1130,440 1200,446 L1200,540 "
            "C1100,556 1010,590 960,650 C920,700 900,750 896,800 L0,800 Z")
    edge = ("M0,458 C150,444 300,464 460,458 C620,452 760,470 920,462 C1040,456 1130,452 1200,458 M1200,552 "
            "C1104,568 1020,600 974,656 C936,704 916,752 912,800")
    f = path(bank, "url(#g)", w=4) + stroke_path(edge, 8, SAND, 0.9)
    f += light("M0,470 C300,470 600,480 900,476 C1000,474 1100,470 1200,472 L1200,490 C900,496 300,490 0,488 Z", 0.16)
    art.add("k_land1_front", (0, 426, 1200, 374), f, defs='<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="450" x2="0" y2="800">'
            f'<stop offset="0" stop-color="{SAGE}"/><stop offset="1" stop-color="{LEAF}"/></linearGradient>')


def main():
    kp.build(art)
    props_art(); gum_tree_art(); big_gum_art(); land1_art()
    eater(); faller(); middle(); sleeper(); crocodile(); tractor()
    flyer("k_bird_a", "sun", 12, 8); flyer("k_bird_b", "blue", 14, 6)
    fish("k_fish_a", 36, 25, 70, 110); fish("k_fish_b", 40, 28, -60, 90)
    scene1()
    scene2_art()
    faller("k_faller2", "kangaroo4", "kangaroo4_1", 21); boxers(); golfer(); swimmer(); mother(); banner_board(); lotus()
    fish("k_fish_c", 34, 21, 70, 80); fish("k_fish_d", 32, 19, 60, 70)
    scene2()
    scene3_art()
    stander(); binocular_mother(); toucan_flyer(); toucan_phone(); ball_player(3, 11, 81); ball_player(4, 12, 93)
    fish("k_fish_e", 34, 21, -70, 80)
    scene3()
    scene.root("kangaroo_scene_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
