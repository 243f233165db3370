#!/usr/bin/env python3
"""Writes the squirrel's scene file: assets/scenes/squirrel.scene.json and
assets/scenes/art/squirrel/*.svg. Run from anywhere: python3 tools/art/build_squirrel.py

All three scenes use the fill layout, so every container is drawn about its
centre (-600..600, -400..400); at 19.5:9 only y -274..274 shows, at 4:3 only
x -528..528, so everything tappable stands inside that cross.

Scene 1 (squirrel_sc_1): a morning river between two oaks.
Scene 2 (squirrel_sc_2): a sunny afternoon on the hill road by the pond.
Scene 3 (squirrel_sc_3): the evening tree house.

What the controller relies on (check with build/lullabo-scene-tree):
- root `squirrel`, 3 frames, frame N holding `squirrel_sc_N`.
- Scene 1: `squirrel7` the parachutist (30 frames: the canopy puffs and it
  swings on 9; its art lies left of its origin, so placed at `marker` it is
  just off the left edge); `squirrel2` the dreaming baby (36: the dream rises
  on 2); `squirrel1` its mother (48: tucks it in, sits back on 26, when the
  controller starts `squirrel2`); `squirrel5` on the branch (40: jumps on 9,
  lands hard on 24, when the controller starts `bucket`); `bucket` hanging
  under the branch (48: a nut falls out on 19, 29 and 40); `squirrel4` the
  white squirrel on its rock (52: leaps with a squeak on 19, splashes into
  the river on 35, climbs back by 52); `squirrel6` in its rowing boat (36:
  waves on 9; its origin a quarter of its width from its left, placed at
  `marker1` behind the big oak's trunk, so it rows out from behind it);
  `squirrel3` behind the oak's door (36: the door opens on 3); `bird`
  (24, beak open on 2; wings flap by themselves; its origin at its left end,
  so put at x = `marker` - width it waits off the left edge); markers
  `marker`, `marker1` (on the left edge: the drifters' start line; the boat's
  y on the river's middle line) and `marker2` (on the right edge); `arrow1`-`arrow6`.
  The drifters' lines: the boat at marker1 moves (+2, +0.5) a tick, the slope
  of the river (middle line y = 40 + x / 4); the parachute falls 0.9 for 5.
- Scene 2: `truck` (30: brakes on 2, nuts hop out on 18, 19 and 21; origin at
  its front bumper, so at `marker` on the right edge it waits off screen; the
  road runs down to the left at its drift, 2.4 for 5); `squirrel1` (84:
  chatters on 23, holds the basket's lid up on 66, the frame the controller
  holds while `squirrel1_1` plays, then closes it and waves); `squirrel1_1`
  the butterflies (48, rising from the basket's mouth; `marker1` lies a
  quarter of their height below it, as the controller lifts them by that); `squirrel2` (36,
  trumpet from 4); `squirrel3` the white squirrel (36, twirls on 12);
  `squirrel4` on its stone (40, stamps on 12 and 28); `bean1` (24, jumps on
  5), `bean2` (32, spins on 12), `bean3` (24, wobbles on 2); `fish` (80,
  running: comes in 1-49, idles 50-58, leaps 59-80 with the splash on 60);
  markers `marker`, `marker1`; `arrow1`-`arrow5`.
- Scene 3: `squirrel1` the glider (70: rests on 1 and plays from 2, glides
  to the bird's branch on 22 and back on 56); `squirrel2` (36, sips on 14);
  `squirrel3` (48, climbs the trunk with a pull on 20); `squirrel4` the
  rocking chair (72, running) holding `squirrel4_1` the reader (36, turns the
  page on 14); `squirrel5` behind the curtains (36, open on 9); `bird` on its
  nest (40, shows the eggs and sings on 23); `door` (30: opens over 1-10 with
  the creak on 2, shuts over 11-30 from its knock on 11; 30 - 10 is even, so
  the controller's last-frame turn sees frame 30); `fruits` (30, hops on 10,
  11 and 15); `arrow1`-`arrow7`.
Every tappable clip rests on frame 1 and ends on its frame-1 pose.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit_characters as kc
import squirrel_parts as qp
from rig import Anim, Part, Rig
from scene_build import SceneBuilder, c
from svgkit import *  # noqa: F401,F403

O = (-600, -400)                    # where the kit's 1200 x 800 art goes in a fill container
W1 = 4

scene = SceneBuilder("squirrel", arrow_scale=0.6, marker="sq_marker")
art, clip, arrow, tappable, marker = scene.art, scene.clip, scene.arrow, scene.tappable, scene.marker


def blink(period):
    return scene.blink(period, "sq_eyes", stem="sq_")


def squirrel(period, coat="r", **kw):
    return qp.rig(coat, eyes=blink(period), **kw)


def carried(rig, pivot, at, offset=(0, 0)):
    """The squirrel rides on an invisible `pivot` part at `at` (a swing, a boat, a doorway), which the
    animation moves, turns or fades without touching the parts beside it."""
    rig = rig.extended([Part(pivot, None, at, None)], before=rig.parts[0].name)
    rig.by_name["body"].parent, rig.by_name["body"].at = pivot, offset
    return rig


REST = dict(root__x=0, root__y=0, root=0, body=0, head=0, tail=0, arm=-24, arm_b=-18, haunch=0, body__sy=1, body__sx=1)


def still(a, frames, *holds, **over):
    """The sitting pose a squirrel rests in: its first and last frames and any frame a rule holds."""
    for f in (1, frames) + holds:
        a.key(f, **{**REST, **over})


def face(a, f, period, eyes="sq_eyes_happy", mouth="sq_mouth_open"):
    a.key(f, eyes__sym=eyes, mouth__sym=mouth)


def face_back(a, f, period):
    a.key(f, eyes__sym=blink(period), mouth__sym="sq_mouth")


def chatter(a, f, length, period, head_up=-14):
    """Mouth open from f for `length` frames with a nodding head, then back."""
    a.key(max(1, f - 3), head=0).key(f, head=head_up)
    face(a, f, period)
    for g in range(f + 3, f + length - 1, 3):
        a.key(g, head=head_up + (5 if (g - f) % 6 else -3))
        a.key(g, mouth__sym="sq_mouth" if (g - f) % 6 else "sq_mouth_open")
    a.key(f + length, head=0)
    face_back(a, f + length, period)


def hop(a, crouch, takeoff, land, height, dx=0.0, settle=5):
    a.key(crouch, root__y=0, body__sy=1, haunch=0)
    a.key(takeoff - 1, body__sy=0.84, haunch=14, root__y=4, tail=-10)
    a.key(takeoff, root__y=0, body__sy=1.08, ease="out")
    mid = (takeoff + land) // 2
    a.key(mid, root__y=-height, root__x=dx / 2, haunch=-34, tail=18, arm=-90, arm_b=-80, ease="out")
    a.key(land, root__y=0, root__x=dx, body__sy=0.86, haunch=0, tail=-6, arm=-24, arm_b=-18, ease="in")
    a.key(land + settle, body__sy=1, tail=0)


def tail_wave(a, f0, f1, amp=14, step=4):
    for i, f in enumerate(range(f0, f1, step)):
        a.key(f, tail=amp if i % 2 == 0 else -amp * 0.6)
    a.key(f1, tail=0)


def body_tap(a, rig):
    """The tap area of a sitting squirrel, riding with its body."""
    return scene.follow_tap(a, rig, "body", 6, -70, 70, 80)


def hidden(a, *names):
    a.key(1, **{n + "__sym": None for n in names})


def fly(a, name, sym, f0, f1, start, end, s0=1.0, s1=1.0, ease="out"):
    """A prop that appears on f0 at `start`, moves to `end` by f1 (fading out) and is gone after."""
    a.key(f0, **{name + "__sym": sym, name + "__x": start[0], name + "__y": start[1], name + "__s": s0, name + "__alpha": 1})
    a.key(f1 - 2, **{name + "__alpha": 1})
    a.key(f1, **{name + "__x": end[0], name + "__y": end[1], name + "__s": s1, name + "__alpha": 0}, ease=ease)
    a.key(f1 + 1, **{name + "__sym": None})


# ============================================================ scene 1 =====
JUMPER = (370, -26)       # squirrel5 on the right oak's low branch, its feet on the branch's top

def river_y(x):
    """The middle line of scene 1's river (the boat's line)."""
    return 40 + x / 4


MARKER_X, MARKER2_X = -596, 596
MARKER_Y = -190          # the parachutist's start height (its feet)
BOAT_Y = river_y(MARKER_X) - 4
CHUTE_SCALE, BOAT_SCALE, BIRD_SCALE = 0.8, 0.8, 0.9
BIRD_Y = -160
DIVER = (420, 206, 0.8)   # the white squirrel's rock; it dives into the river a little up and to the left
ENTRY = (150, -(DIVER[1] - river_y(DIVER[0] - 150 * DIVER[2])) / DIVER[2])


def parachute():
    """scene 1 squirrel7: hangs under its canopy; the canopy puffs and it swings on 9 (whee). 30 frames.
    Drawn left of its origin (its right edge), so at `marker` it waits just off the left edge."""
    canopy = Part("canopy", "hang", (0, 40), "sq_canopy")
    rig = carried(squirrel(61, extra_under=(canopy,)), "hang", (-110, -200), (0, 200))  # the lines meet behind its neck
    a = Anim(30)
    up = dict(arm=-172, arm_b=-164, haunch=10, hang=0, canopy__sy=1, canopy__sx=1, head=-6)
    a.key(1, **up)
    a.key(1, mouth__sym="sq_mouth")
    a.key(4, haunch=-30, canopy__sy=0.86, canopy__sx=1.08, hang=-8).key(7, haunch=24, canopy__sy=0.92)
    a.key(9, canopy__sy=1.16, canopy__sx=0.96, hang=14, haunch=-40, head=-16, ease="out")
    face(a, 9, 61)
    a.key(14, hang=-10, haunch=20, canopy__sy=1).key(19, hang=7, haunch=-16).key(24, hang=-3, haunch=8)
    face_back(a, 22, 61)
    a.key(30, **up)
    return scene.rig_clip("sq_parachute", a, rig, extra=[scene.follow_tap(a, rig, "body", 0, -80, 55, 90)])


def boat():
    """scene 1 squirrel6: rows its boat down the river; waves and calls ahoy on 9. 36 frames.
    Its origin is a quarter of the boat's width from its left end."""
    oar = Part("oar", "arm", (0, 28), "sq_oar", rot=80)
    hull = Part("hull", "rock", (0, 0), "sq_boat")
    rig = carried(squirrel(67, in_paw=(oar,), extra_top=(hull,)), "rock", (60, 0), (-10, -16))
    a = Anim(36)
    rest = dict(arm=-40, oar=0, arm_b=-30, rock=0, head=0, body=0)
    a.key(1, **rest)
    a.key(1, mouth__sym="sq_mouth")
    a.key(4, arm=-10, oar=-20, rock=3, body=6).key(7, arm=-50, oar=10, rock=-2, body=-2)
    a.key(9, arm_b=-160, head=-16, rock=-4, ease="out")
    face(a, 9, 67)
    for f in (12, 16, 20):
        a.key(f, arm_b=-140).key(f + 2, arm_b=-170)
    a.key(22, arm_b=-150, rock=3)
    face_back(a, 24, 67)
    a.key(28, arm_b=-30, head=0, rock=-2).key(32, arm=-10, oar=-20, body=6).key(36, **rest)
    return scene.rig_clip("sq_boat_clip", a, rig, tap=(60, -50, 110, 60))


def bird_wings():
    a = Anim(12).key(1, w=-60).key(7, w=30).key(12, w=-60)
    return scene.rig_clip("sq_wings", a, Rig([Part("w", None, (0, 0), "songbird_blue_wing")]))


def bird():
    """scene 1 bird: flies right (its wings beat by themselves); a tap makes it tweet on 2 and loop. 24 frames.
    Its origin is at its left end (the tail), so it starts just off the left edge."""
    rig = kc.songbird_rig("blue")
    rig.by_name["wing"].symbol = bird_wings()
    a = Anim(24)
    a.key(1, root__x=92, root__y=0, body=-8, root=0)
    a.key(1, beak__sym="songbird_blue_beak")
    a.key(2, beak__sym="songbird_blue_beak_open").key(14, beak__sym="songbird_blue_beak_open").key(18, beak__sym="songbird_blue_beak")
    a.key(4, root__y=-20, body=-30).key(10, root__y=-44, body=-200, ease="lin").key(16, root__y=-14, body=-330, ease="lin")
    a.key(22, root__y=0, body=-368).key(24, root__x=92, root__y=0, body=-368)
    return scene.rig_clip("sq_bird", a, rig, extra=[scene.follow_tap(a, rig, "body", 0, -44, 75, 50)])


def mother():
    """scene 1 squirrel1: leans over to the baby, strokes its head and tucks it in with her tail; sits back
    on 26 (the controller starts the baby's dream there), yawns and rests by 48."""
    rig = squirrel(71)
    a = Anim(48)
    still(a, 48)
    a.key(1, mouth__sym="sq_mouth")
    a.key(6, body=16, head=10, arm=-70).key(10, arm=-90).key(13, arm=-70).key(16, arm=-92).key(19, arm=-72)
    a.key(8, tail=0).key(18, tail=36)
    a.key(12, eyes__sym="sq_eyes_happy")
    a.key(26, body=0, head=-4, arm=-24, tail=10, ease="io")
    a.key(30, head=-20, mouth__sym="sq_mouth_open", eyes__sym="sq_eyes_closed")
    a.key(36, head=0, mouth__sym="sq_mouth", eyes__sym=blink(71))
    a.key(40, tail=0)
    return scene.rig_clip("sq_mother", a, rig, extra=[body_tap(a, rig)])


def baby():
    """scene 1 squirrel2: the baby asleep under its tail; on 2 it smiles and a dream of nuts rises in
    bubbles, floats and fades by 32. 36 frames."""
    bubbles = [Part(f"b{i}", None, (30 + 14 * i, -120 - 34 * i), None) for i in range(3)]
    dream = Part("dream", None, (90, -250), None, scale=(1.5, 1.5))
    rig = qp.rig("r", eyes="sq_eyes_closed", extra_top=tuple(bubbles) + (dream,))
    a = Anim(36)
    sleep = dict(body=6, head=30, tail=30, arm=-10, arm_b=-6, haunch=0)
    a.key(1, **sleep)
    a.key(1, mouth__sym="sq_mouth")
    hidden(a, "b0", "b1", "b2", "dream")
    a.key(2, mouth__sym="sq_mouth_chew").key(6, mouth__sym="sq_mouth").key(2, head=24).key(8, head=30)
    for i, b in enumerate(bubbles):
        f = 2 + 3 * i
        a.key(f, **{b.name + "__sym": "sq_bubble", b.name + "__s": 0.3 + 0.25 * i, b.name + "__alpha": 1})
        a.key(30, **{b.name + "__alpha": 1}).key(33, **{b.name + "__alpha": 0}).key(34, **{b.name + "__sym": None})
    a.key(10, dream__sym="sq_dream", dream__s=0.2, dream__alpha=1).key(16, dream__s=1, ease="out")
    a.key(20, dream__y=-8).key(26, dream__y=0).key(30, dream__alpha=1).key(33, dream__alpha=0).key(34, dream__sym=None)
    a.key(18, tail=38).key(26, tail=30).key(36, **sleep)
    return scene.rig_clip("sq_baby", a, rig, extra=[scene.follow_tap(a, rig, "body", 10, -50, 70, 60)])


def door_peek(name, frames, panel_sym, cue, period, coat="r"):
    """A squirrel behind a door: the door swings open on `cue`, it leans out and waves, goes back, the door
    shuts by frames - 2. The door hangs at 0,0 (its hinge, the doorway's bottom-left corner)."""
    rig = carried(squirrel(period, coat), "peek", (0, 0)).extended([Part("panel", None, (0, 0), panel_sym)])
    rig.by_name["peek"].scale0 = (0.8, 0.8)
    a = Anim(frames)
    inside = dict(peek__x=44, peek__y=-2, peek__alpha=0, arm=-24, head=0, body=0)
    a.key(1, **inside, panel__sx=1)
    a.key(1, mouth__sym="sq_mouth")
    a.key(cue - 1, panel__sx=1).key(cue, panel__sx=0.9).key(cue + 5, panel__sx=0.12, ease="out").key(cue + 8, panel__sx=0.18)
    a.key(cue + 1, peek__alpha=0).key(cue + 3, peek__alpha=1, peek__x=44).key(cue + 8, peek__x=62, body=14, head=-10, arm=-150, ease="out")
    face(a, cue + 6, period)
    for f in range(cue + 10, frames - 12, 4):
        a.key(f, arm=-130).key(f + 2, arm=-165)
    face_back(a, frames - 12, period)
    a.key(frames - 10, peek__x=62, arm=-24, body=0, head=0).key(frames - 6, peek__x=44, peek__alpha=1).key(frames - 5, peek__alpha=0)
    a.key(frames - 8, panel__sx=0.18).key(frames - 2, panel__sx=1.02, ease="in").key(frames, panel__sx=1)
    a.key(frames, **inside)
    return scene.rig_clip(name, a, rig, tap=(46, -70, 56, 76))


def white_diver():
    """scene 1 squirrel4: the white squirrel on its rock wiggles, leaps with a squeak on 19, splashes into the
    river on 35, leaps back out onto the rock and shakes itself dry by 52. Drawn facing right, placed flipped."""
    drops = [Part(f"d{i}", None, (0, -60), None) for i in range(3)]
    spl = Part("spl", None, ENTRY, None)
    rig = carried(squirrel(77, "w", extra_top=tuple(drops) + (spl,)), "jump", (0, 0))
    a = Anim(52)
    still(a, 52)
    for f in (1, 13, 52):
        a.key(f, jump__x=0, jump__y=0, jump__s=1, jump__alpha=1, jump=0)
    a.key(1, mouth__sym="sq_mouth")
    hidden(a, "spl", "d0", "d1", "d2")
    tail_wave(a, 3, 12, 16, 3)
    a.key(17, body__sy=0.84, jump__y=4, haunch=14)
    a.key(19, jump__y=-14, jump__x=10, body__sy=1.1, jump=-20, haunch=-40, arm=-140, arm_b=-130, ease="out")
    face(a, 19, 77)
    a.key(27, jump__x=80, jump__y=-200, jump=20, tail=30, ease="out")
    a.key(33, jump__x=ENTRY[0] - 6, jump__y=ENTRY[1] - 40, jump=80, ease="in")
    a.key(35, jump__x=ENTRY[0], jump__y=ENTRY[1] + 10, jump__s=0.6, jump=110, jump__alpha=0.3, ease="in")
    a.key(34, jump__alpha=1).key(36, jump__alpha=0)
    a.key(35, spl__sym="splash", spl__s=0.5, spl__alpha=1).key(39, spl__s=1.2, ease="out").key(44, spl__alpha=1).key(47, spl__alpha=0).key(48, spl__sym=None)
    a.key(39, jump__alpha=0, jump__x=ENTRY[0] - 10, jump__y=ENTRY[1], jump__s=0.8, jump=-30).key(40, jump__alpha=1)
    a.key(44, jump__x=60, jump__y=-170, jump__s=1, jump=-14, ease="out").key(48, jump__x=0, jump__y=0, jump=0, ease="in")
    a.key(36, tail=0)
    face_back(a, 42, 77)
    a.key(48, body__sy=0.9).key(49, root=-6, body__sy=1).key(50, root=6).key(51, root=-3).key(52, root=0)
    for i, d in enumerate(drops):
        fly(a, d.name, "drop", 48, 52, (0, -60), (-40 + 40 * i, -110 + 20 * abs(i - 1)), 0.6, 0.7)
    return scene.rig_clip("sq_white_diver", a, rig, extra=[body_tap(a, rig)])


def jumper():
    """scene 1 squirrel5: bounces on the branch: jumps on 9, lands hard on 24 (the branch shakes the bucket),
    giggles and sits again by 40."""
    rig = squirrel(83)
    a = Anim(40)
    still(a, 40)
    a.key(1, mouth__sym="sq_mouth")
    hop(a, 3, 9, 17, 60, settle=2)
    face(a, 9, 83)
    hop(a, 18, 20, 24, 26, settle=4)
    a.key(24, body__sy=0.8)
    face(a, 26, 83, "sq_eyes_happy", "sq_mouth_chew")
    for f in (28, 32):
        a.key(f, body=-6, head=-8).key(f + 2, body=4, head=4)
    face_back(a, 36, 83)
    return scene.rig_clip("sq_jumper", a, rig, extra=[body_tap(a, rig)])


def bucket():
    """scene 1 bucket: swings on its rope under the branch and a nut drops out on 19, 29 and 40. 48 frames.
    Origin at the rope's knot on the branch."""
    nuts = [Part(f"n{i}", None, (0, 0), None) for i in range(3)]
    rig = Rig([Part("pail", None, (0, 0), "sq_bucket")] + nuts)
    a = Anim(48)
    a.key(1, pail=0)
    hidden(a, "n0", "n1", "n2")
    for f, ang in ((4, 10), (10, -14), (16, 18), (22, -16), (28, 18), (34, -16), (40, 14), (44, -6), (48, 0)):
        a.key(f, pail=ang)
    for i, f in enumerate((19, 29, 40)):
        side = 1 if i % 2 == 0 else -1
        a.key(f, **{f"n{i}__sym": "sq_acorn", f"n{i}__x": 30 * side, f"n{i}__y": 70, f"n{i}__alpha": 1, f"n{i}": 0})
        a.key(f + 5, **{f"n{i}__x": 44 * side, f"n{i}__y": 130, f"n{i}": 120 * side}, ease="in")
        a.key(f + 7, **{f"n{i}__y": 118}, ease="out").key(f + 8, **{f"n{i}__y": 130, f"n{i}__alpha": 1}, ease="in")
        a.key(min(48, f + 12), **{f"n{i}__alpha": 0, f"n{i}__x": 60 * side})
    a.key(48, n2__sym=None)
    return scene.rig_clip("sq_bucket_clip", a, rig, extra=[scene.follow_tap(a, rig, "pail", 0, 66, 40, 35)])


def scene1_clips():
    parachute(); boat(); bird(); mother(); baby(); white_diver(); jumper(); bucket()
    door_peek("sq_door_peek", 36, "sq_door", 3, 79)


def scene1():
    k = [c("sky_day", *O), c("sun_glow", 120, -300, scale=0.5),
         c("cloud_drift_1", -60, -250, scale=0.5), c("cloud_drift_3", 300, -290, scale=0.45),
         c("hills_far", -600, -440), c("tree_round_sage", -120, -50, scale=0.36), c("tree_round_sage", 120, -40, scale=0.3)]
    k += [c("sq_s1_land"), c("sq_s1_right_tree"), c("tree_canopy", 340, -270, scale=0.8), c("tree_canopy", 452, -240, scale=1.05)]
    k += [tappable("sq_bucket_clip", "bucket", 240, -92, 1.0)]
    k += [tappable("sq_jumper", "squirrel5", *JUMPER, 0.8, flip=True)]
    k += [c("sq_s1_river"), c("ripple_ring", -100, 20, scale=0.6), c("ripple_ring", 200, 100, scale=0.5)]
    k += [tappable("sq_boat_clip", "squirrel6", 40, river_y(40) - 4, BOAT_SCALE)]
    k += [c("sq_s1_bank"), c("stone_big", 420, 252, scale=0.62)]
    k += [tappable("sq_white_diver", "squirrel4", *DIVER, flip=True)]
    k += [c("sq_s1_oak"), c("tree_canopy", -300, -280, scale=0.75), c("tree_canopy", -458, -250, scale=1.0)]
    k += [tappable("sq_door_peek", "squirrel3", -503, 240, 0.88)]
    k += [tappable("sq_mother", "squirrel1", -330, 232, 0.86)]
    k += [tappable("sq_baby", "squirrel2", -190, 226, 0.6, flip=True)]
    k += [c("bush_flowers", 10, 300, scale=0.7), c("grass", -80, 330), c("grass", 260, 320, scale=0.8), c("flower_sun", 150, 330, scale=0.7),
          c("flower_rose", -30, 340, scale=0.7), c("grass", 560, 360), c("flower_berry", 520, 350, scale=0.7)]
    k += [tappable("sq_bird", "bird", -300, BIRD_Y, BIRD_SCALE)]
    k += [tappable("sq_parachute", "squirrel7", -120, -80, CHUTE_SCALE)]
    k += [marker("marker", MARKER_X, MARKER_Y), marker("marker1", MARKER_X, BOAT_Y), marker("marker2", MARKER2_X, 0)]
    k += [arrow("arrow1", -316, 90), arrow("arrow2", -190, 130), arrow("arrow3", -463, 98), arrow("arrow4", 420, 60),
          arrow("arrow5", JUMPER[0] - 65, JUMPER[1] - 68, -90), arrow("arrow6", 170, -60, -90)]
    return clip("squirrel_sc_1", 1, k)


def scene1_art():
    # the far bank from the hills down to the river, the river, the near bank in front
    top, bottom = lambda x: river_y(x) - 56, lambda x: river_y(x) + 58
    xs = list(range(-600, 601, 100))
    wave = lambda f, x, a: f(x) + a * math.sin(x / 37.0)
    land = "M-600,-60 C-300,-90 200,-70 600,-50 L600," + fmt(top(600) + 20) + " L-600," + fmt(top(-600) + 20) + " Z"
    art.add("sq_s1_land", (-600, -96, 1200, 236), path(land, SAGE, w=W1) + shade("M-600,-20 C-200,-40 200,-30 600,-10 L600,130 L-600,-60 Z", 0.06))
    upper = "M" + " L".join(f"{x},{fmt(wave(top, x, 3))}" for x in xs)
    lower = " L".join(f"{x},{fmt(wave(bottom, x, 4))}" for x in reversed(xs))
    r = path(upper + " L" + lower + " Z", "url(#w)", stroke=False)
    r += stroke_path(upper, 4)
    for x, ln in ((-520, 70), (-300, 110), (-80, 90), (160, 120), (380, 90), (520, 60)):
        y = river_y(x) + (10 if x % 200 else -14)
        r += stroke_path(f"M{x},{fmt(y)} l{ln},{fmt(ln / 4 - 8)}", 6, WHITE, 0.45)
    art.add("sq_s1_river", (-600, -172, 1200, 432), r, defs=linear("w", [(0, WATER), (1, SEAGREEN)]))
    near = "M" + " L".join(f"{x},{fmt(wave(bottom, x, 4))}" for x in xs) + " L600,400 L-600,400 Z"
    nb = path(near, LEAF, w=W1) + stroke_path("M" + " L".join(f"{x},{fmt(wave(bottom, x, 4) + 8)}" for x in xs), 6, WHITE, 0.22)
    nb += shade("M-600,300 C-200,280 200,300 600,290 L600,400 L-600,400 Z", 0.1)
    art.add("sq_s1_bank", (-600, -64, 1200, 464), nb)
    # the right oak: a long high branch reaching left over the bank (the bucket hangs from its end) and a
    # low one under it where squirrel5 sits, low enough that its hops stay clear of the picker's panel
    t = path("M440,70 C452,0 456,-120 450,-230 L500,-230 C500,-120 508,0 526,70 C500,80 460,80 440,70 Z", COCOA, w=W1)
    t += shade("M486,-230 L500,-230 C500,-120 508,0 526,70 C512,76 500,76 494,76 C494,0 490,-120 486,-230 Z", 0.22)
    t += path("M456,-110 C400,-100 300,-96 220,-98 C210,-92 212,-82 222,-80 C300,-78 400,-80 454,-86 Z", COCOA, w=W1)
    t += path("M300,-97 C290,-112 282,-120 268,-124 C264,-118 270,-112 286,-100 Z", COCOA, w=3)
    bx, by = JUMPER[0], JUMPER[1] + 6      # the low branch's top under the squirrel's feet
    t += path(f"M{bx + 96},{by - 16} C{bx + 40},{by - 6} {bx - 20},{by - 4} {bx - 58},{by - 2} C{bx - 66},{by + 4} "
              f"{bx - 62},{by + 14} {bx - 52},{by + 14} C{bx - 10},{by + 16} {bx + 44},{by + 18} {bx + 92},{by + 14} Z", COCOA, w=W1)
    t += path(f"M{bx - 30},{by - 2} C{bx - 40},{by - 16} {bx - 46},{by - 24} {bx - 58},{by - 28} "
              f"C{bx - 62},{by - 22} {bx - 56},{by - 16} {bx - 44},{by - 2} Z", COCOA, w=3)
    t += shade(f"M{bx - 52},{by + 8} C{bx - 10},{by + 10} {bx + 44},{by + 12} {bx + 92},{by + 8} L{bx + 92},{by + 14} "
               f"C{bx + 44},{by + 18} {bx - 10},{by + 16} {bx - 52},{by + 14} Z", 0.22)
    t += stroke_path("M470,-40 q8,-8 14,-2 M466,-170 q8,-8 14,-2", 3, INK, 0.5)
    art.add("sq_s1_right_tree", (210, -240, 322, 324), t)
    # the big oak at the left edge with its door in the trunk (the door clip hangs at -500,246)
    oak = path("M-600,300 L-600,-220 C-560,-250 -460,-250 -420,-220 C-424,-100 -430,120 -380,300 C-440,316 -560,316 -600,300 Z", COCOA, w=W1)
    oak += shade("M-450,-230 C-420,-220 -424,-100 -430,120 C-420,200 -400,260 -380,300 C-400,306 -420,308 -440,308 C-460,200 -456,0 -450,-230 Z", 0.2)
    oak += stroke_path("M-380,300 C-360,306 -340,312 -330,318 M-560,-120 q10,-10 20,-2 M-520,40 q10,-10 20,-2 M-470,-60 q8,-8 16,-2", 4, INK, 0.7)
    oak += path("M-506,240 L-506,120 C-506,84 -414,84 -414,120 L-414,240 Z", INK, w=W1)
    oak += path("M-500,240 L-500,122 C-500,94 -420,94 -420,122 L-420,240 Z", COCOA, stroke=False, opacity=0.6)
    oak += rect(-516, 240, 112, 10, FUR, rx=5, w=3)
    art.add("sq_s1_oak", (-600, -256, 276, 580), oak)
    art.add("sq_door", (-4, -160, 100, 164), path("M0,0 L0,-118 C0,-158 92,-158 92,-118 L92,0 Z", APRICOT, w=W1)
            + stroke_path("M23,-136 L23,-6 M46,-142 L46,-6 M69,-136 L69,-6", 3, COCOA, 0.5) + circle(78, -60, 6, SUN, w=2.5))
    art.add("sq_marker", (-4, -4, 8, 8), circle(0, 0, 4, ROSE, stroke=False))
    # props
    can = path("M-92,0 C-96,-64 -52,-104 0,-104 C52,-104 96,-64 92,0 C70,-14 46,-14 30,0 C14,-14 -14,-14 -30,0 C-46,-14 -70,-14 -92,0 Z", ROSE, w=W1)
    can += path("M-30,0 C-30,-60 -18,-100 0,-104 C18,-100 30,-60 30,0 C14,-14 -14,-14 -30,0 Z", CREAM, w=3)
    can += light("M-70,-50 C-60,-80 -30,-96 -12,-96 C-40,-84 -58,-66 -70,-50 Z", 0.5)
    can += stroke_path("M-90,0 L16,66 M-30,0 L18,66 M30,0 L20,66 M90,0 L22,66", 2.5, INK, 0.8)
    art.add("sq_canopy", (-100, -110, 200, 180), can)
    oar = rect(-4, -20, 8, 100, HONEY, rx=4, w=3) + ellipse(0, 88, 12, 22, HONEY, w=3)
    art.add("sq_oar", (-16, -24, 32, 138), oar)
    hull = path("M-112,-34 L112,-34 C106,-6 80,12 40,14 L-60,14 C-96,10 -110,-10 -112,-34 Z", BERRY, w=W1)
    hull += rect(-116, -40, 232, 12, CREAM, rx=6, w=3) + stroke_path("M-96,-8 L96,-8", 3, WHITE, 0.35)
    hull += stroke_path("M-80,20 q20,-8 40,0 q20,8 40,0 M20,22 q20,-8 40,0", 4, WHITE, 0.6)
    art.add("sq_boat", (-120, -44, 240, 72), hull)
    pail = stroke_path("M0,0 L0,36 M-26,44 Q0,22 26,44", 3, COCOA)
    pail += union([("c", -14, 46, 12), ("c", 4, 42, 13), ("c", 18, 48, 11)], COCOA, 3)
    pail += path("M-34,48 L34,48 L26,96 C14,102 -14,102 -26,96 Z", HONEY, w=W1)
    pail += stroke_path("M-32,62 L32,62 M-29,80 L29,80", 3, COCOA, 0.6) + light("M-26,52 L-18,52 L-16,94 L-22,94 Z", 0.4)
    art.add("sq_bucket", (-40, -6, 80, 110), pail)
    acorn = ellipse(0, 2, 9, 11, APRICOT, w=3) + path("M-11,-3 C-11,-12 11,-12 11,-3 Z", COCOA, w=3) + stroke_path("M0,-10 L2,-15", 3)
    art.add("sq_acorn", (-14, -18, 28, 34), acorn)
    art.add("sq_bubble", (-24, -24, 48, 48), circle(0, 0, 20, WHITE, w=3, opacity=0.9) + light("M-12,-4 a12,12 0 0 1 8,-10 a14,14 0 0 0 -8,10 Z", 0.9))
    dream = union([("c", -40, 0, 40), ("c", 0, -18, 46), ("c", 42, 0, 40), ("c", 0, 20, 40)], CREAM, 3.5)
    dream += f'<g transform="translate(-20,0) rotate(-14) scale(1.5)">{acorn}</g><g transform="translate(22,-4) rotate(18) scale(1.6)">{acorn}</g>'
    dream += path("M0,34 l3,6 7,1 -5,5 1,7 -6,-3 -6,3 1,-7 -5,-5 7,-1 Z", SUN, w=2)
    art.add("sq_dream", (-86, -70, 172, 130), dream)


# ============================================================ scene 2 =====
def road_y(x):
    """Scene 2's road, down to the left at the truck's rate (2.4 down for 5 across)."""
    return 40 - 0.48 * x


TRUCK_RIDE = 14           # the truck rides this far below the road's top line
TRUCK_MARK = (596, road_y(596) + TRUCK_RIDE)
TRUCK_SCALE = 0.9
TRUCK_TILT = -math.degrees(math.atan(0.48))   # along the road
BASKET = (-360, 104)         # squirrel1's basket in the container; the butterflies rise from its mouth
MOTH_H = 64                  # the butterflies' height on their frame 1 (they go up from marker1 by a quarter of it)


def truck():
    """scene 2 truck: drives left (its wheels turn by themselves); a tap brakes it on 2 (the nose dips, the
    driver leans), the load jumps and nuts hop out on 18, 19 and 21 and drop back; 30 frames.
    Faces left; its origin is at its front bumper on the road, so at `marker` it waits off the right edge."""
    nuts = [Part(f"n{i}", "cab", (150 + 26 * i, -92), None) for i in range(3)]
    driver = Part("driver", "cab", (40, -40), "sq_r_head", scale=(-0.7, 0.7))
    deyes = Part("deyes", "driver", (0, 0), "sq_eyes")
    dmouth = Part("dmouth", "driver", (0, 0), "sq_mouth")
    wheels = [Part(f"w{i}", None, (x, -26), "sq_wheels_turning") for i, x in enumerate((50, 200))]
    rig = Rig([Part("cab", None, (0, 0), "sq_truck"), driver, deyes, dmouth] + nuts + [Part("load", "cab", (0, 0), "sq_truck_load")] + wheels)
    a = Anim(30)
    a.key(1, cab=0, cab__y=0, driver=0, load__y=0, w0__sym="sq_wheels_turning", w1__sym="sq_wheels_turning", dmouth__sym="sq_mouth")
    hidden(a, "n0", "n1", "n2")
    a.key(2, w0__sym="sq_wheel", w1__sym="sq_wheel").key(30, w0__sym="sq_wheels_turning", w1__sym="sq_wheels_turning")
    a.key(2, cab=-1, driver=0).key(5, cab=-5, cab__y=4, driver=-20, ease="out").key(10, cab=2, cab__y=-2, driver=6).key(14, cab=0, cab__y=0, driver=0)
    a.key(2, deyes__sym="sq_eyes_happy", dmouth__sym="sq_mouth_open").key(12, deyes__sym="sq_eyes", dmouth__sym="sq_mouth")
    a.key(16, load__y=0).key(18, load__y=-12, cab__y=-3, ease="out").key(20, load__y=0, cab__y=0, ease="in").key(22, load__y=-6).key(24, load__y=0)
    for i, f in enumerate((18, 19, 21)):
        n = f"n{i}"
        a.key(f, **{n + "__sym": "sq_acorn", n + "__y": 0, n + "__x": 0, n: 0, n + "__s": 1.3})
        a.key(f + 4, **{n + "__y": -60 - 10 * i, n + "__x": -20 + 20 * i, n: 160}, ease="out")
        a.key(f + 8, **{n + "__y": 0, n + "__x": -10 + 10 * i, n: 320}, ease="in").key(f + 9, **{n + "__sym": None})
    a.key(20, dmouth__sym="sq_mouth_open", deyes__sym="sq_eyes_happy").key(28, dmouth__sym="sq_mouth", deyes__sym="sq_eyes")
    a.key(30, cab=0, cab__y=0, driver=0, load__y=0)
    return scene.rig_clip("sq_truck_clip", a, rig, tap=(130, -80, 130, 70))


def wheels():
    a = Anim(8).key(1, w=0, ease="lin").key(8, w=-315, ease="lin")
    scene.rig_clip("sq_wheels_turning", a, Rig([Part("w", None, (0, 0), "sq_wheel")]))


def basket_squirrel():
    """scene 2 squirrel1: chatters to its basket on 23, lifts the lid and holds it up on 66 (the controller shows
    the butterflies there), closes it and waves by 84."""
    lid = Part("lid", None, (BASKET_OFF[0] - 40, BASKET_OFF[1] - 66), "sq_basket_lid")
    rig = squirrel(73, extra_top=(Part("basket", None, BASKET_OFF, "sq_basket"), lid))
    a = Anim(84)
    still(a, 84, 66)
    a.key(1, mouth__sym="sq_mouth", lid=0, lid__x=0, lid__y=0)
    a.key(6, head=10, body=8).key(14, arm=-60).key(18, arm=-40)
    chatter(a, 23, 14, 73)
    a.key(40, arm=-24, body=0).key(48, body=14, arm=-80, arm_b=-70).key(54, lid=0, lid__y=0)
    a.key(60, lid=-80, lid__x=-10, lid__y=-30, arm=-150, arm_b=-140, body=-4, head=-14, ease="out")
    face(a, 58, 73, "sq_eyes_happy", "sq_mouth_open")
    a.key(66, **{**REST, "arm": -150, "arm_b": -140, "head": -14, "body": -4}, lid=-80, lid__x=-10, lid__y=-30)
    a.key(70, lid=-80, lid__x=-10, lid__y=-30).key(74, lid=0, lid__x=0, lid__y=0, arm=-60, arm_b=-40, body=8, head=0, ease="in")
    face_back(a, 74, 73)
    for f in (76, 80):
        a.key(f, arm=-150).key(f + 2, arm=-120)
    a.key(84, lid=0, lid__x=0, lid__y=0, **REST)
    a.key(66, lid=-80, lid__x=-10, lid__y=-30)
    return scene.rig_clip("sq_basket_squirrel", a, rig, extra=[body_tap(a, rig)])


def butterflies():
    """scene 2 squirrel1_1: three butterflies flutter up out of the basket and away. 48 frames."""
    flies = [Part(f"b{i}", None, (x, -20 - 12 * (i % 2)), "sq_butterfly_" + col) for i, (x, col) in enumerate(((-26, "rose"), (0, "sun"), (26, "sky")))]
    a = Anim(48)
    paths = (((-60, -90), (-120, -200), (-90, -300)), ((10, -120), (60, -210), (20, -320)), ((70, -80), (120, -180), (160, -280)))
    for b, pts in zip(flies, paths):
        n = b.name
        a.key(1, **{n + "__x": 0, n + "__y": 0, n + "__alpha": 1, n + "__s": 0.8})
        for k, (f, (x, y)) in enumerate(zip((14, 30, 44), pts)):
            a.key(f, **{n + "__x": x, n + "__y": y, n + "__s": 1}, ease="io")
        a.key(40, **{n + "__alpha": 1}).key(47, **{n + "__alpha": 0}).key(48, **{n + "__alpha": 0})
    return scene.rig_clip("sq_butterflies", a, Rig(flies))


def trumpeter():
    """scene 2 squirrel2: lifts its trumpet and plays from 4 (notes rise), lowers it by 36."""
    horn = Part("horn", "arm", (0, 30), "sq_trumpet", rot=90)
    notes = [Part(f"m{i}", None, (120, -130), None) for i in range(3)]
    rig = squirrel(89, in_paw=(horn,), extra_top=tuple(notes))
    a = Anim(36)
    still(a, 36, arm=-40)
    a.key(1, mouth__sym="sq_mouth", horn=10)
    hidden(a, "m0", "m1", "m2")
    a.key(4, arm=-140, horn=40, head=-6, ease="out")
    a.key(4, eyes__sym="sq_eyes_closed", mouth__sym="sq_mouth_chew")
    for f in range(6, 28, 4):
        a.key(f, arm=-136, head=-10, body=-4).key(f + 2, arm=-144, head=-4, body=2)
    a.key(28, arm=-140, horn=40, head=-6)
    for i, m in enumerate(notes):
        fly(a, m.name, "note", 5 + 7 * i, 19 + 7 * i, (0, 0), (30 + 14 * i, -70), 0.5, 0.9)
    a.key(30, eyes__sym=blink(89), mouth__sym="sq_mouth").key(34, arm=-40, horn=10).key(36, horn=10)
    return scene.rig_clip("sq_trumpeter", a, rig, extra=[body_tap(a, rig)])


def twirler():
    """scene 2 squirrel3, the white squirrel: wiggles, leaps and twirls round with a squeak on 12, lands by 26."""
    rig = carried(squirrel(97, "w"), "spin", (0, -60), (0, 60))
    a = Anim(36)
    still(a, 36)
    for f in (1, 8, 36):
        a.key(f, spin=0, spin__y=0)
    a.key(1, mouth__sym="sq_mouth")
    tail_wave(a, 2, 9, 12, 3)
    a.key(10, body__sy=0.86, spin__y=4).key(12, body__sy=1.06, spin__y=-30, spin=-40, arm=-150, arm_b=-140, ease="out")
    face(a, 12, 97)
    a.key(18, spin__y=-80, spin=-220, ease="lin").key(24, spin__y=-10, spin=-360, ease="in").key(25, spin=0)
    a.key(26, spin__y=0, body__sy=0.9, arm=-24, arm_b=-18).key(30, body__sy=1)
    face_back(a, 30, 97)
    return scene.rig_clip("sq_twirler", a, rig, extra=[body_tap(a, rig)])


def stone_dancer():
    """scene 2 squirrel4: dances on its stone: a stamping hop on 12 and another on 28; sits again by 40."""
    rig = squirrel(101)
    a = Anim(40)
    still(a, 40)
    a.key(1, mouth__sym="sq_mouth")
    for f0 in (2, 18):
        a.key(f0 + 1, body=-4, arm=-120, arm_b=-60).key(f0 + 4, body=5, arm=-60, arm_b=-120)
    hop(a, 6, 8, 12, 40, settle=3)
    a.key(12, body__sy=0.82)
    face(a, 12, 101)
    hop(a, 22, 24, 28, 50, settle=3)
    a.key(28, body__sy=0.82)
    a.key(30, arm=-150, arm_b=-150).key(34, arm=-24, arm_b=-18)
    face_back(a, 34, 101)
    return scene.rig_clip("sq_stone_dancer", a, rig, extra=[body_tap(a, rig)])


def acorn(name, frames, cue, move):
    """scene 2 bean1-bean3: a little acorn with a face; `move` what it does on `cue`."""
    rig = Rig([Part("nut", None, (0, 0), "sq_nut_body"), Part("cap", "nut", (0, -44), "sq_nut_cap"),
               Part("face", "nut", (0, 0), "sq_nut_face")])
    a = Anim(frames)
    rest = dict(nut=0, nut__y=0, nut__x=0, nut__sy=1, cap=0, cap__y=0)
    a.key(1, **rest, face__sym="sq_nut_face")
    a.key(frames, **rest)
    if move == "jump":
        a.key(cue - 3, nut__sy=0.84).key(cue, nut__sy=1.1, nut__y=-10, ease="out").key(cue + 6, nut__y=-70, nut__sy=1, cap__y=-14, ease="out")
        a.key(cue + 12, nut__y=0, nut__sy=0.86, cap__y=0, ease="in").key(cue + 15, nut__sy=1)
    elif move == "spin":
        a.key(cue - 4, nut=0, nut__sy=1).key(cue, nut=-16, nut__y=-20, ease="out")
        a.key(cue + 4, nut=120, nut__y=-40, ease="lin").key(cue + 10, nut=360, nut__y=0, ease="in").key(cue + 11, nut=0).key(cue + 14, nut__sy=0.9).key(cue + 17, nut__sy=1)
    else:
        a.key(cue, nut__sy=0.8, cap__y=-18, ease="out").key(cue + 3, nut__sy=1.12, cap__y=-6)
        for f in range(cue + 5, frames - 4, 3):
            a.key(f, nut=12 if f % 2 else -12)
        a.key(frames - 3, nut=0, cap__y=0)
    a.key(cue, face__sym="sq_nut_face_happy").key(min(frames - 1, cue + 14), face__sym="sq_nut_face")
    return scene.rig_clip(name, a, rig, extra=[scene.follow_tap(a, rig, "nut", 0, -30, 35, 35)])


def fish():
    """scene 2 fish: 1-49 swims in under the water from the right and comes up for air; 50-58 an idle bob
    (looped by the controller); 59-80: leaps out with a splash on 60, dives back in and is gone by 80."""
    rig = Rig([Part("fish", None, (0, 0), "sq_fish"), Part("spl", None, (0, 6), None), Part("rip", None, (0, 10), None)])
    a = Anim(80)
    a.key(1, fish__x=150, fish__y=30, fish__alpha=0, fish=0, fish__s=0.8)
    hidden(a, "spl")
    a.key(8, fish__alpha=0.5).key(30, fish__x=40, fish__y=24, fish__alpha=0.6, ease="lin")
    a.key(44, fish__x=0, fish__y=8, fish__alpha=1, fish__s=1, fish=-10).key(49, fish__x=0, fish__y=0, fish=0)
    a.key(1, rip__sym=None).key(44, rip__sym="ripple", rip__alpha=1, rip__s=0.5).key(52, rip__s=1, rip__alpha=0.4)
    for f in (50, 54, 58):
        a.key(f, fish__y=0, fish=0)
    a.key(52, fish__y=-8, fish=-6)
    a.key(56, fish__y=-6, fish=4)
    a.key(59, fish__y=4, fish=20, ease="in").key(60, fish__y=-20, fish__x=-10, fish=40, ease="out")
    a.key(60, spl__sym="splash", spl__s=0.5, spl__alpha=1).key(66, spl__s=1.1, spl__alpha=0, ease="out").key(67, spl__sym=None)
    a.key(66, fish__x=-60, fish__y=-120, fish=0, ease="out").key(72, fish__x=-110, fish__y=-10, fish=-70, fish__alpha=1, ease="in")
    a.key(74, fish__x=-120, fish__y=20, fish__alpha=0, fish=-80, ease="lin").key(80, fish__x=150, fish__y=30, fish__alpha=0, fish=0, fish__s=0.8)
    a.key(72, rip__sym="ripple", rip__x=-110, rip__alpha=1, rip__s=0.4).key(80, rip__x=-110, rip__alpha=0, rip__s=1)
    return scene.rig_clip("sq_fish_clip", a, rig, extra=[scene.follow_tap(a, rig, "fish", 0, -10, 50, 30)])


def scene2_clips():
    wheels(); truck(); basket_squirrel(); butterflies(); trumpeter(); twirler(); stone_dancer(); fish()
    acorn("sq_bean1", 24, 5, "jump"); acorn("sq_bean2", 32, 12, "spin"); acorn("sq_bean3", 24, 2, "wobble")


BASKET_OFF = (96, 0)   # the basket beside squirrel1, in its own units
S2_SQ1 = (BASKET[0] - BASKET_OFF[0] * 0.85, BASKET[1], 0.85)


def scene2():
    k = [c("sky_day", *O), c("sun_glow", -240, -290, scale=0.55), c("cloud_drift_2", 100, -280, scale=0.5),
         c("cloud_drift_1", 420, -250, scale=0.4), c("hills_far", -600, -470), c("tree_round", -420, -120, scale=0.4),
         c("tree_fruit", 300, -110, scale=0.36)]
    k += [c("sq_s2_hill"), c("sq_s2_pond")]
    k += [tappable("sq_bean1", "bean1", -150, -4, 0.9), tappable("sq_bean2", "bean2", -60, -40, 0.9),
          tappable("sq_bean3", "bean3", 30, -76, 0.9)]
    k += [tappable("sq_basket_squirrel", "squirrel1", S2_SQ1[0], S2_SQ1[1], S2_SQ1[2])]
    k += [{"symbol": "sq_butterflies", "name": "squirrel1_1", "x": BASKET[0], "y": BASKET[1] - 60}]
    k += [tappable("sq_trumpeter", "squirrel2", -250, 10, 0.8)]
    k += [tappable("sq_twirler", "squirrel3", 120, 210, 0.8)]
    k += [c("stone_big", 424, 120, scale=0.55), tappable("sq_stone_dancer", "squirrel4", 414, 80, 0.8, flip=True)]
    k += [{"symbol": "sq_fish_clip", "name": "fish", "x": 310, "y": 182}]
    k += [c("sq_s2_pond_front")]
    k += [tappable("sq_truck_clip", "truck", 200, road_y(200) + TRUCK_RIDE, TRUCK_SCALE) | {"rotation": TRUCK_TILT}]
    k += [c("grass", -560, 370), c("flower_rose", -440, 380, scale=0.8), c("grass", 560, 380), c("flower_sun", -120, 392, scale=0.7)]
    k += [marker("marker", *TRUCK_MARK), marker("marker1", BASKET[0], BASKET[1] - 66 + MOTH_H / 4)]
    k += [arrow("arrow1", S2_SQ1[0] + 10, -30), arrow("arrow2", -250, -130), arrow("arrow3", 120, 70), arrow("arrow4", 414, -60),
          arrow("arrow5", -60, -110)]
    return clip("squirrel_sc_2", 1, k)


def scene2_art():
    # the hillside with the road running down it to the left
    hill = "M-600,-150 C-300,-190 200,-200 600,-170 L600,400 L-600,400 Z"
    h = path(hill, SAGE, w=W1) + shade("M-600,200 C-200,150 200,220 600,180 L600,400 L-600,400 Z", 0.08)
    x0, x1 = 640, -640
    up = lambda x: road_y(x) - 8
    dn = lambda x: road_y(x) + 34 + (x0 - x) * 0.03
    road = f"M{x0},{fmt(up(x0))} L{x1},{fmt(up(x1))} L{x1},{fmt(dn(x1))} L{x0},{fmt(dn(x0))} Z"
    defs, inner = clipped("hk", [("p", hill)], path(road, SAND, w=W1) + stroke_path(
        " ".join(f"M{x},{fmt(road_y(x) + 14)} l-40,{fmt(0.48 * 40)}" for x in range(600, -640, -120)), 5, WHITE, 0.7))
    h += inner
    art.add("sq_s2_hill", (-600, -204, 1200, 604), h, defs=defs)
    pond = "M160,200 C150,150 260,120 360,124 C470,128 540,160 530,210 C520,256 420,270 330,268 C230,266 170,244 160,200 Z"
    art.add("sq_s2_pond", (150, 116, 390, 160), path(pond, "url(#w)", w=W1) + stroke_path("M220,170 q40,-8 80,0 M380,150 q40,-8 80,0", 4, WHITE, 0.5),
            defs=linear("w", [(0, WATER), (1, SEAGREEN)]))
    # the pond's near rim and a few reeds, in front of the fish
    front = "M160,200 C170,244 230,266 330,268 C420,270 520,256 530,210 C536,250 460,290 340,292 C220,292 150,250 160,200 Z"
    f = path(front, SAGE, w=W1)
    for x in (180, 200, 500, 516):
        f += stroke_path(f"M{x},{250 if x < 300 else 240} q-6,-40 4,-70", 5, LEAF) + ellipse(x + 4, 176 if x < 300 else 166, 5, 14, COCOA, w=2.5)
    art.add("sq_s2_pond_front", (146, 150, 394, 146), f)
    # the truck, facing left: body from its front bumper (origin) back to the load bed
    t = path("M0,-20 C0,-60 10,-70 30,-72 L80,-74 L96,-118 C98,-124 104,-126 110,-126 L140,-126 L146,-72 L260,-72 L260,-20 Z", SEAGREEN, w=W1)
    t += path("M104,-116 L136,-116 L138,-78 L92,-78 Z", DAYSKY, w=3) + rect(0, -40, 260, 16, CREAM, rx=8, w=3)
    t += circle(10, -52, 7, SUN, w=3) + light("M20,-66 L74,-68 L72,-62 L22,-60 Z", 0.5)
    art.add("sq_truck", (-8, -132, 276, 120), t)
    load = union([("c", 160, -82, 16), ("c", 186, -90, 18), ("c", 214, -86, 17), ("c", 240, -80, 14)], COCOA, 3)
    for x, y in ((166, -90), (194, -98), (222, -92)):
        load += f'<g transform="translate({x},{y})">' + ellipse(0, 2, 9, 11, APRICOT, w=3) + path("M-11,-3 C-11,-12 11,-12 11,-3 Z", COCOA, w=3) + "</g>"
    art.add("sq_truck_load", (140, -116, 124, 50), load)
    art.add("sq_wheel", (-30, -30, 60, 60), circle(0, 0, 26, INK, w=W1) + circle(0, 0, 12, LIGHTFUR, w=3)
            + stroke_path("M0,-12 L0,12 M-12,0 L12,0", 3, INK, 0.6) + circle(-4, -16, 3, WHITE, stroke=False, opacity=0.4))
    # squirrel1's basket (origin at its base) and its lid (origin at the hinge, its left end)
    b = path("M-44,0 L-50,-62 L50,-62 L44,0 C20,6 -20,6 -44,0 Z", HONEY, w=W1)
    b += stroke_path("M-48,-44 L48,-44 M-46,-24 L46,-24 M-24,-62 L-22,0 M0,-62 L0,2 M24,-62 L22,0", 3, COCOA, 0.5)
    art.add("sq_basket", (-56, -68, 112, 76), b)
    art.add("sq_basket_lid", (-6, -22, 100, 30), path("M0,0 C10,-16 70,-16 80,0 Z", APRICOT, w=W1) + circle(40, -14, 6, COCOA, w=3))
    for col, wing in (("rose", ROSE), ("sun", SUN), ("sky", DAYSKY)):
        bf = ellipse(-9, -6, 10, 12, wing, rot=-20, w=3) + ellipse(9, -6, 10, 12, wing, rot=20, w=3)
        bf += ellipse(-7, 8, 7, 8, wing, rot=20, w=3) + ellipse(7, 8, 7, 8, wing, rot=-20, w=3) + ellipse(0, 0, 3, 11, INK, stroke=False)
        bf += stroke_path("M-1,-10 q-4,-8 -8,-10 M1,-10 q4,-8 8,-10", 2)
        art.add("sq_butterfly_" + col, (-22, -24, 44, 44), bf)
    tr = path("M0,0 L70,-4 L70,4 Z", SUN, w=3) + path("M66,-4 C76,-16 84,-18 88,-18 L88,18 C84,18 76,16 66,4 Z", SUN, w=3)
    tr += rect(20, -10, 8, 10, HONEY, rx=2, w=2) + rect(34, -10, 8, 10, HONEY, rx=2, w=2) + rect(-6, -4, 8, 8, COCOA, rx=2, w=2)
    art.add("sq_trumpet", (-10, -22, 102, 44), tr)
    # the acorns of the hillside: body, cap, face
    art.add("sq_nut_body", (-30, -50, 60, 54), path("M-26,-40 C-28,-10 -12,2 0,2 C12,2 28,-10 26,-40 Z", APRICOT, w=W1)
            + light("M-18,-34 C-18,-18 -12,-8 -6,-4 C-14,-12 -16,-24 -18,-34 Z", 0.5))
    art.add("sq_nut_cap", (-34, -26, 68, 34), path("M-30,4 C-32,-18 32,-18 30,4 C10,10 -10,10 -30,4 Z", COCOA, w=W1)
            + stroke_path("M0,-12 L4,-22", 5) + stroke_path("M-20,-2 l8,-4 M-4,-6 l8,-4 M12,-2 l8,-4", 2.5, INK, 0.4))
    nf = eye(-9, -24, 4.5) + eye(9, -24, 4.5) + stroke_path("M-5,-12 Q0,-8 5,-12", 2.5) + ellipse(-15, -14, 4, 2.5, ROSE, stroke=False)
    art.add("sq_nut_face", (-20, -32, 40, 26), nf + ellipse(15, -14, 4, 2.5, ROSE, stroke=False))
    art.add("sq_nut_face_happy", (-20, -32, 40, 28), closed_eye(-9, -24, 5, 2.5, happy=True) + closed_eye(9, -24, 5, 2.5, happy=True)
            + path("M-6,-14 Q0,-16 6,-14 Q4,-7 0,-7 Q-4,-7 -6,-14 Z", INK, w=2))
    fb = path("M-40,0 C-30,-22 20,-26 36,-6 L54,-22 C56,-8 56,8 54,20 L36,6 C20,26 -30,22 -40,0 Z", APRICOT, w=W1)
    fb += path("M-6,-20 C0,-30 12,-30 18,-20 Z", SUN, w=3) + stroke_path("M4,-12 q6,10 0,20", 3, INK, 0.5)
    fb += eye(-22, -4, 5) + stroke_path("M-36,6 q4,2 8,0", 2.5) + light("M-28,-12 C-16,-20 6,-20 18,-14 C4,-16 -14,-16 -28,-12 Z", 0.5)
    art.add("sq_fish", (-46, -34, 106, 64), fb)


# ============================================================ scene 3 =====
DECK_Y = 0                    # the tree house's deck, where the house and its people stand
GLIDE_HOME = (-404, -100)     # squirrel1's branch at the left; it glides to the bird's branch and back
GLIDE_AWAY = (318, -118)
GLIDER_SCALE = 0.8
GLIDE_TILT = 14               # the glider dips its nose as it glides
CLIMB = (126, 246, 0.8)       # squirrel3 at the trunk's foot, facing it


def glider():
    """scene 3 squirrel1: rests on frame 1 (the tap plays it from 2): wiggles, glides across on 22 (limbs
    spread) to the bird's branch, sits there facing home, glides back on 56 and sits again by 70."""
    rig = squirrel(103, extra_top=(Part("glide", None, (0, -70), None),))
    sitting = {"tail": "sq_r_tail", "arm_b": "sq_r_arm_far", "body": "sq_r_body", "haunch": "sq_r_haunch",
               "head": "sq_r_head", "eyes": blink(103), "mouth": "sq_mouth", "arm": "sq_r_arm"}
    a = Anim(70)
    a.key(1, glide__sym=None)
    dx = (GLIDE_AWAY[0] - GLIDE_HOME[0]) / GLIDER_SCALE
    dy = (GLIDE_AWAY[1] - GLIDE_HOME[1]) / GLIDER_SCALE
    still(a, 70)
    a.key(1, mouth__sym="sq_mouth", root__sx=1)
    a.key(2, **REST)
    tail_wave(a, 4, 16, 14, 3)
    a.key(18, body__sy=0.84, root__y=4, haunch=14, head=-8)
    spread = dict(arm=-170, arm_b=-150, haunch=-70, tail=-30, body=0, head=-20, body__sy=1)
    for f0, x0, x1, sx in ((22, 0, dx, 1), (56, dx, 0, -1)):
        y0, y1 = (0, dy) if sx == 1 else (dy, 0)
        a.key(f0 - 1, root=0)
        a.key(f0 + 1, root__x=x0 + (x1 - x0) * 0.05, root__y=y0 + 16, root=GLIDE_TILT * sx, **spread, ease="out")
        a.key(f0 + 10, root=GLIDE_TILT * sx).key(f0 + 13, root=0)
        face(a, f0, 103)
        # in the air it spreads out flat: its sitting parts give way to the gliding shape
        a.key(f0 + 2, glide__sym="sq_r_glide", **{k + "__sym": None for k in sitting})
        a.key(f0 + 12, glide__sym=None, **{k + "__sym": v for k, v in sitting.items()})
        a.key(f0 + 6, root__x=x0 + (x1 - x0) * 0.35, root__y=(y0 + y1) / 2 + 110, ease="lin")
        a.key(f0 + 10, root__x=x0 + (x1 - x0) * 0.7, root__y=(y0 + y1) / 2 + 90, ease="lin")
        a.key(f0 + 13, **{**REST, "root__x": x1, "root__y": y1, "body__sy": 0.86}, ease="in")
        a.key(f0 + 15, body__sy=1)
    a.key(21, root__x=0, root__y=0, root__sx=1, ease="hold").key(22, root__sx=1, ease="hold")
    a.key(37, root__sx=1, root__x=dx, root__y=dy, ease="hold").key(38, root__sx=-1, root__x=dx, root__y=dy, ease="hold")
    a.key(52, root__sx=-1, root__x=dx, root__y=dy, ease="hold").key(53, body__sy=0.84, root__y=dy + 4, haunch=14)
    a.key(69, root__sx=-1, root__x=0, root__y=0, ease="hold").key(70, root__sx=1, root__x=0, root__y=0)
    return scene.rig_clip("sq_glider", a, rig, extra=[body_tap(a, rig)])


def tea():
    """scene 3 squirrel2: lifts its cup and sips on 14 (steam curls up), puts it down by 30. 36 frames."""
    cup = Part("cup", "arm", (0, 30), "sq_cup", rot=24)
    steam = Part("steam", "cup", (8, -26), None)
    rig = squirrel(107, in_paw=(cup, steam))
    a = Anim(36)
    still(a, 36, arm=-60)
    a.key(1, mouth__sym="sq_mouth", cup=0)
    hidden(a, "steam")
    a.key(8, arm=-120, cup=-54, head=-6).key(14, arm=-140, cup=-70, head=-18, ease="out")
    a.key(14, eyes__sym="sq_eyes_closed", mouth__sym="sq_mouth_chew").key(14, steam__sym="sq_steam", steam__alpha=1, steam__y=0)
    a.key(20, head=-14).key(24, steam__y=-30, steam__alpha=0).key(25, steam__sym=None)
    a.key(22, eyes__sym="sq_eyes_happy", mouth__sym="sq_mouth").key(30, arm=-60, cup=0, head=0).key(32, eyes__sym=blink(107))
    return scene.rig_clip("sq_tea", a, rig, extra=[body_tap(a, rig)])


def climber():
    """scene 3 squirrel3: scampers to the trunk, climbs it with a big pull on 20, looks round from up there,
    slides down and hops back by 48. Drawn facing right (towards the trunk), placed flipped."""
    rig = carried(squirrel(109), "climb", (0, 0))
    a = Anim(48)
    still(a, 48)
    for f in (1, 4, 44, 48):
        a.key(f, climb=0, climb__x=0, climb__y=0)
    a.key(1, mouth__sym="sq_mouth")
    a.key(8, climb__x=40, climb__y=-20, ease="out").key(11, climb=-8, climb__x=74, climb__y=-40)
    for f, y in ((14, -70), (17, -90), (20, -150), (24, -170), (27, -200)):
        a.key(f, climb__y=y, climb__x=74, climb=-8, haunch=-30 if f % 2 else 10, arm=-170 if f % 2 else -140, arm_b=-140 if f % 2 else -170)
    face(a, 20, 109)
    a.key(30, head=-30).key(34, head=20).key(36, head=0)
    face_back(a, 34, 109)
    a.key(38, climb__y=-200, climb=-8).key(42, climb__y=-40, climb=-8, ease="in").key(44, climb__x=74).key(46, climb__x=20, climb__y=-10, climb=0)
    a.key(44, arm=-24, haunch=0)
    return scene.rig_clip("sq_climber", a, rig, extra=[body_tap(a, rig)])


def reader():
    """scene 3 squirrel4.squirrel4_1: reads its paper in the rocking chair; lowers it, turns the page with a
    rustle on 14, peeks over it with a smile and lifts it again by 36."""
    paper = Part("paper", "arm", (0, 30), "sq_paper", rot=-30)
    page = Part("page", "paper", (0, 0), None)
    rig = squirrel(113, in_paw=(paper, page))
    a = Anim(36)
    still(a, 36, arm=-70)
    a.key(1, mouth__sym="sq_mouth", paper=0)
    hidden(a, "page")
    a.key(8, arm=-40, paper=20, head=6)
    a.key(13, page__sym=None).key(14, page__sym="sq_page", page__sx=1, page__alpha=1).key(18, page__sx=-1, ease="io").key(19, page__sym=None)
    face(a, 14, 113, "sq_eyes", "sq_mouth_open")
    a.key(22, head=-10, eyes__sym="sq_eyes_happy", mouth__sym="sq_mouth").key(28, head=0, eyes__sym=blink(113))
    a.key(30, arm=-70, paper=0)
    return scene.rig_clip("sq_reader", a, rig, extra=[body_tap(a, rig)])


def rocking_chair():
    """scene 3 squirrel4: the rocking chair, rocking by itself, with its reader `squirrel4_1` riding it. 72 frames."""
    a = Anim(72).key(1, chair=-4).key(36, chair=4).key(72, chair=-4)
    rig = Rig([Part("chair", None, (0, 0), "sq_chair_back"), Part("who", "chair", (0, -30), None), Part("front", "chair", (0, 0), "sq_chair_front")])
    kids = a.children(rig)
    keys = []
    for f in range(1, 73):
        _, (x, y, sx, sy, r), _ = a.world(rig, f)["who"]
        keys.append({"frame": f, "x": round(x, 2), "y": round(y, 2)})  # it rides the rock without turning: cheaper to draw
    kids.insert(1, {"symbol": "sq_reader", "name": "squirrel4_1", "plays": False, "keys": keys})
    return clip("sq_rocking_chair", 72, kids)


def curtains():
    """scene 3 squirrel5: the curtains of the window fly open on 9, a squirrel waves out, they close by 34."""
    rig = carried(squirrel(117), "inside", (0, 0))
    rig.by_name["inside"].scale0 = (0.8, 0.8)
    rig = rig.extended([Part("sill", None, (0, 0), "sq_window_sill"), Part("cl", None, (-52, -150), "sq_curtain"),
                        Part("cr", None, (52, -150), "sq_curtain", scale=(-1, 1)), Part("frame", None, (0, 0), "sq_window_frame")])
    rig = rig.extended([Part("glow", None, (0, 0), "sq_window_glow")], before=rig.parts[0].name)
    a = Anim(36)
    still(a, 36)
    for f in (1, 36):
        a.key(f, inside__y=30, inside__alpha=0)
    a.key(1, mouth__sym="sq_mouth", cl__sx=1, cr__sx=1, tail__sym=None)
    a.key(9, inside__alpha=0, inside__y=30).key(11, inside__alpha=1).key(30, inside__alpha=1)
    a.key(8, cl__sx=1, cr__sx=1).key(9, cl__sx=0.8, cr__sx=0.8).key(13, cl__sx=0.3, cr__sx=0.3, ease="out")
    a.key(10, inside__y=30).key(14, inside__y=0, ease="out")
    face(a, 12, 117)
    for f in range(15, 26, 4):
        a.key(f, arm=-150).key(f + 2, arm=-120)
    face_back(a, 26, 117)
    a.key(28, arm=-24, inside__y=0).key(31, inside__y=30).key(32, inside__alpha=0)
    a.key(28, cl__sx=0.3, cr__sx=0.3).key(34, cl__sx=1, cr__sx=1, ease="in")
    a.key(36, inside__y=30)
    return scene.rig_clip("sq_curtains", a, rig, tap=(0, -90, 70, 70))


def nest_bird():
    """scene 3 bird: sits on its nest; stands up on 10, shows its eggs and sings on 23, settles again by 36. 40 frames."""
    rig = kc.songbird_rig("rose").extended([Part("nest", None, (0, 0), "sq_nest_front")])
    rig = rig.extended([Part("eggs", None, (0, 0), "sq_eggs")], before="body")
    a = Anim(40)
    sit = dict(body__y=10, body=0, wing=0)
    a.key(1, **sit).key(40, **sit)
    a.key(1, beak__sym="songbird_rose_beak")
    a.key(10, body__y=-34, body=-6, ease="out").key(14, wing=-50).key(18, wing=10).key(22, wing=-40)
    a.key(28, body__y=-34).key(23, beak__sym="songbird_rose_beak_open", body=-14).key(30, beak__sym="songbird_rose_beak", body=-6, wing=0)
    a.key(36, body__y=10, body=0, ease="in")
    return scene.rig_clip("sq_nest_bird", a, rig, tap=(10, -40, 70, 50))


def door3():
    """scene 3 door: swings open over 2-10 (creak on 2) and stays there; plays on from 11 (swings shut, the
    knock on 11) to 30. 30 - 10 is even, so the controller's last-frame turn sees frame 30."""
    rig = Rig([Part("panel", None, (0, 0), "sq_house_door")])
    a = Anim(30)
    a.key(1, panel__sx=1).key(2, panel__sx=0.94).key(9, panel__sx=0.14, ease="out").key(10, panel__sx=0.16)
    a.key(11, panel__sx=0.16).key(12, panel__sx=0.2).key(24, panel__sx=1.04, ease="in").key(26, panel__sx=0.97).key(28, panel__sx=1).key(30, panel__sx=1)
    return scene.rig_clip("sq_door_clip", a, rig, tap=(44, -66, 50, 70))


def fruit_bowl():
    """scene 3 fruits: the bowl's apple hops on 10, the orange on 11, the grapes bounce on 15; all settle by 28."""
    parts = [Part("apple", None, (-24, -34), "apple", scale=(0.7, 0.7)), Part("orange", None, (20, -34), "orange", scale=(0.7, 0.7)),
             Part("grapes", None, (0, -48), "grapes", scale=(0.6, 0.6))]
    rig = Rig(parts[2:] + parts[:2] + [Part("bowl", None, (0, 0), "sq_bowl")])
    a = Anim(30)
    for n in ("apple", "orange", "grapes"):
        a.key(1, **{n + "__y": 0, n: 0}).key(30, **{n + "__y": 0, n: 0})
    for n, f, h, spin in (("apple", 10, 60, -30), ("orange", 11, 70, 40), ("grapes", 15, 40, 0)):
        a.key(f - 1, **{n + "__y": 0, n: 0}).key(f + 4, **{n + "__y": -h, n: spin}, ease="out").key(f + 9, **{n + "__y": 0, n: 0}, ease="in")
        a.key(f + 11, **{n + "__y": -8}).key(f + 13, **{n + "__y": 0})
    return scene.rig_clip("sq_fruit_bowl", a, rig, tap=(0, -40, 60, 50))


def scene3_clips():
    glider(); tea(); climber(); reader(); rocking_chair(); curtains(); nest_bird(); door3(); fruit_bowl()


def scene3():
    k = [c("sky_evening", *O), c("moon", -300, -300, scale=0.5), c("star_twinkle", -120, -330, scale=0.5),
         c("star_twinkle", 160, -300, scale=0.4), c("star_twinkle", 460, -330, scale=0.5),
         c("hills_far", -600, -420), c("hills_near", -600, -430), c("veil_dusk", *O)]
    k += [c("tree_canopy_sage", -250, -210, scale=1.0), c("tree_canopy_sage", 200, -220, scale=1.1), c("tree_canopy", 0, -236, scale=1.15)]
    k += [c("sq_s3_tree")]
    k += [tappable("sq_nest_bird", "bird", 420, -128, 0.8, flip=True)]
    k += [c("sq_s3_house")]
    k += [tappable("sq_curtains", "squirrel5", -118, -60, 0.7)]
    k += [tappable("sq_door_clip", "door", 8, DECK_Y)]
    k += [{"symbol": "sq_rocking_chair", "name": "squirrel4", "x": -262, "y": DECK_Y, "scale": 0.85}]
    k += [tappable("sq_tea", "squirrel2", 190, DECK_Y, 0.8)]
    k += [c("sq_table", 290, DECK_Y)]
    k += [tappable("sq_fruit_bowl", "fruits", 290, DECK_Y - 64, 0.9)]
    k += [c("sq_s3_deck")]
    k += [tappable("sq_climber", "squirrel3", *CLIMB, flip=True)]
    k += [c("flower_berry", -430, 300, scale=0.8), c("grass", -480, 320), c("grass", -250, 300), c("flower_rose", 300, 300, scale=0.8), c("grass", 420, 290),
          c("flower_sun", -140, 320, scale=0.7), c("grass", 560, 340)]
    k += [tappable("sq_glider", "squirrel1", *GLIDE_HOME, GLIDER_SCALE)]
    k += [arrow("arrow1", GLIDE_HOME[0] + 10, -186), arrow("arrow2", 190, -140), arrow("arrow3", 126, 104), arrow("arrow4", -252, -150),
          arrow("arrow5", -118, -176), arrow("arrow6", 396, -194), arrow("arrow7", 52, -140)]
    # the characters in the light of the sky
    return clip("squirrel_sc_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2))


def glide_art():
    """The glider spread flat in the air, facing right, about its middle."""
    g = path("M-40,-6 C-70,-34 -124,-40 -146,-16 C-156,0 -140,16 -120,10 C-96,4 -70,14 -40,10 Z", qp.RUSSET, w=W1)
    g += light("M-130,-24 C-116,-34 -90,-32 -74,-24 C-92,-26 -112,-26 -130,-24 Z", 0.45)
    for x, y in ((-50, -26), (54, -28), (-44, 18), (48, 18)):
        g += circle(x, y, 9, qp.RUSSET, w=3.5)
    wing = "M-50,-22 C-40,-40 -10,-36 0,-34 C20,-38 44,-40 54,-24 C62,-6 56,10 48,14 C20,24 -20,24 -44,14 C-58,6 -58,-10 -50,-22 Z"
    g += path(wing, qp.RUSSET, w=W1) + path("M-44,12 C-20,22 20,22 48,12 C30,16 -24,18 -44,12 Z", CREAM, stroke=False)
    g += stroke_path("M-36,-8 q10,-6 18,0 M8,-12 q10,-6 18,0", 3, INK, 0.25)
    for ex in (56, 70):
        g += path(f"M{ex - 7},-20 C{ex - 8},-36 {ex - 2},-44 {ex},-50 C{ex + 3},-44 {ex + 7},-36 {ex + 7},-20 Z", qp.RUSSET, w=3.5)
    g += circle(70, -8, 22, qp.RUSSET, w=W1) + ellipse(88, 0, 14, 11, qp.RUSSET, w=W1) + ellipse(86, 4, 10, 7, CREAM, stroke=False)
    g += ellipse(100, -4, 4.5, 3.5, INK, stroke=False) + eye(78, -12, 6) + ellipse(70, 4, 6, 4, ROSE, stroke=False, opacity=0.75)
    g += path("M86,6 Q91,12 97,6 Q95,14 91,14 Q87,14 86,6 Z", INK, w=2)
    art.add("sq_r_glide", (-160, -56, 270, 86), g)


def scene3_art():
    glide_art()
    # the great tree: its trunk from the ground up through the deck, branches left and right
    t = path("M-600,250 C-300,220 300,230 600,240 L600,400 L-600,400 Z", SAGE, w=W1)
    t += path("M-110,400 C-90,300 -84,150 -80,-60 L20,-60 C24,150 30,300 50,400 Z", COCOA, w=W1)
    t += shade("M-10,-60 L20,-60 C24,150 30,300 50,400 L10,400 C6,300 -4,150 -10,-60 Z", 0.22)
    t += path("M-80,-90 C-200,-96 -380,-100 -500,-96 C-510,-90 -506,-82 -496,-80 C-380,-80 -200,-70 -80,-50 Z", COCOA, w=W1)
    t += path("M16,-100 C150,-110 330,-120 480,-134 C492,-128 490,-118 478,-116 C330,-100 150,-84 18,-70 Z", COCOA, w=W1)
    t += stroke_path("M-60,160 q10,-10 20,-2 M-40,300 q10,-10 20,-2 M-50,60 q8,-8 16,-2", 4, INK, 0.6)
    t += stroke_path("M-110,400 C-130,390 -150,392 -170,398 M50,400 C70,390 90,392 110,398", 4)
    art.add("sq_s3_tree", (-600, -140, 1200, 540), t)
    # the house on the deck: walls, roof, the window's hole and the lit doorway behind the door
    h = rect(-200, -200, 300, 200, HONEY, rx=8, w=W1) + shade("M40,-200 L100,-200 L100,0 L40,0 Z", 0.14)
    for y in range(-170, 0, 34):
        h += stroke_path(f"M-196,{y} L96,{y}", 3, COCOA, 0.3)
    h += path("M-236,-190 L-50,-300 L136,-190 Z", BERRY, w=W1) + stroke_path("M-200,-206 L-50,-286 L100,-206", 3, WHITE, 0.3)
    h += rect(8, -132, 88, 132, SUN, rx=6, w=W1) + rect(20, -120, 64, 120, WHITE, rx=4, stroke=False, opacity=0.35)
    h += rect(60, -250, 30, 50, COCOA, rx=4, w=W1)
    art.add("sq_s3_house", (-240, -304, 380, 308), h)
    d = rect(-360, 0, 720, 22, FUR, rx=8, w=W1) + stroke_path("M-300,4 L-300,18 M-180,4 L-180,18 M-60,4 L-60,18 M60,4 L60,18 M180,4 L180,18 M300,4 L300,18", 3, INK, 0.4)
    d += stroke_path("M-340,22 L-300,90 M340,22 L300,90", 8, COCOA) + stroke_path("M-340,-60 L-340,0 M340,-60 L340,0 M-340,-40 L-230,-40", 6, COCOA)
    # a string of lanterns along the eaves
    d += stroke_path("M130,-196 Q260,-150 390,-122", 2.5, INK)
    for x, y in ((190, -180), (260, -162), (330, -146)):
        d += circle(x, y + 14, 11, SUN, w=3) + circle(x - 3, y + 11, 4, WHITE, stroke=False, opacity=0.6)
    art.add("sq_s3_deck", (-366, -200, 732, 296), d)
    art.add("sq_house_door", (-4, -136, 96, 140), rect(0, -132, 88, 132, APRICOT, rx=6, w=W1)
            + rect(14, -116, 60, 46, COCOA, rx=8, stroke=False, opacity=0.25) + rect(14, -56, 60, 40, COCOA, rx=8, stroke=False, opacity=0.25)
            + circle(74, -66, 6, SUN, w=2.5))
    # the window clip's parts (origin at the middle of the sill)
    art.add("sq_window_glow", (-60, -160, 120, 164), rect(-56, -156, 112, 156, SUN, rx=8, stroke=False)
            + rect(-40, -140, 80, 124, WHITE, rx=6, stroke=False, opacity=0.3))
    art.add("sq_window_sill", (-80, -6, 160, 80), rect(-76, 0, 152, 72, HONEY, rx=6, stroke=False)
            + stroke_path("M-76,26 L76,26 M-76,60 L76,60", 3, COCOA, 0.3) + rect(-70, -4, 140, 12, COCOA, rx=6, w=3))
    art.add("sq_window_frame", (-64, -164, 128, 172), rect(-58, -158, 116, 160, "none", rx=8, w=6)
            + path("M-58,-158 L58,-158 L58,-150 C20,-140 -20,-140 -58,-150 Z", BERRY, w=3))
    art.add("sq_curtain", (-6, -6, 64, 156), path("M0,0 L56,0 C50,40 40,100 10,146 L0,146 Z", ROSE, w=3)
            + stroke_path("M14,6 C16,50 12,100 6,140 M30,6 C30,50 24,90 16,130", 2.5, BERRY, 0.6))
    # the rocking chair (origin at the middle of its rockers)
    art.add("sq_chair_back", (-80, -170, 140, 176), path("M-70,-20 L-70,-160 C-70,-170 -40,-170 -40,-160 L-40,-40 Z", COCOA, w=W1)
            + rect(-72, -40, 110, 14, COCOA, rx=6, w=3))
    art.add("sq_chair_front", (-84, -48, 168, 56), stroke_path("M-80,0 Q0,16 80,0", 8, INK) + stroke_path("M-80,0 Q0,16 80,0", 4, FUR)
            + stroke_path("M-40,-30 L-50,4 M30,-30 L40,4", 6, COCOA) + rect(-46, -40, 84, 12, FUR, rx=6, w=3))
    # props
    art.add("sq_cup", (-16, -20, 34, 30), path("M-12,-16 L12,-16 L10,6 C4,10 -4,10 -10,6 Z", WHITE, w=3)
            + stroke_path("M12,-10 q8,0 6,8 q-2,6 -8,4", 3) + rect(-10, -12, 20, 4, ROSE, rx=2, stroke=False))
    art.add("sq_steam", (-14, -44, 28, 48), stroke_path("M0,0 q-10,-10 0,-20 q10,-10 0,-20", 3, WHITE, 0.8))
    pp = rect(-40, -6, 80, 96, CREAM, rx=3, w=3)
    for y in range(8, 84, 12):
        pp += stroke_path(f"M-30,{y} L{-4 if y % 24 else 30},{y}", 3, INK, 0.35)
    pp += rect(4, 8, 26, 24, LIGHTFUR, rx=2, stroke=False)
    art.add("sq_paper", (-46, -12, 92, 108), pp)
    art.add("sq_page", (-4, -10, 48, 106), rect(0, -6, 40, 96, WHITE, rx=3, w=3) + stroke_path("M8,10 L32,10 M8,22 L32,22 M8,34 L26,34", 3, INK, 0.3))
    art.add("sq_table", (-60, -70, 120, 76), rect(-56, -66, 112, 14, FUR, rx=6, w=W1) + stroke_path("M-40,-52 L-44,0 M40,-52 L44,0", 8, COCOA))
    art.add("sq_bowl", (-50, -26, 100, 32), path("M-46,-22 L46,-22 C40,0 20,2 0,2 C-20,2 -40,0 -46,-22 Z", SEAGREEN, w=W1)
            + stroke_path("M-36,-12 L36,-12", 3, WHITE, 0.4))
    art.add("sq_nest_front", (-70, -30, 140, 46), path("M-64,-20 C-60,10 60,10 64,-20 C40,-10 -40,-10 -64,-20 Z", COCOA, w=W1)
            + stroke_path("M-50,-8 q20,8 40,0 M10,-6 q20,8 40,-2 M-30,2 q20,6 40,0", 3, HONEY, 0.7))
    art.add("sq_eggs", (-50, -46, 100, 40), "".join(ellipse(x, -24, 13, 17, col, w=3) for x, col in ((-26, CREAM), (0, DAYSKY), (26, CREAM))))


def main():
    qp.build(art)
    scene1_art()
    scene1_clips()
    scene1()
    scene2_art(); scene2_clips(); scene2()
    scene3_art(); scene3_clips(); scene3()
    scene.root("squirrel_sc_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
