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
Every tappable clip rests on frame 1 and ends on its frame-1 pose.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit_characters as kc
import squirrel_parts as qp
from rig import Anim, Part, Rig
from rig import apply as rig_apply, compose as rig_compose
from svgkit import *  # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")
art = ArtWriter(os.path.join(SCENES, "art", "squirrel"), "art/squirrel")
symbols = {}
CENTRED = (-600, -400, 1200, 800)   # viewBox of scenery drawn about a fill container's centre
O = (-600, -400)                    # where the kit's 1200 x 800 art goes in a fill container
W1 = 4
ARROW_SCALE = 0.6


def clip(name, frames, children):
    symbols[name] = {"frames": frames, "children": children}
    return name


def c(symbol, x=0, y=0, **kw):
    d = {"symbol": symbol, "x": round(x, 2), "y": round(y, 2)}
    d.update(kw)
    return d


def tap_area(cx, cy, rx, ry):
    return {"symbol": "tap_area", "x": cx, "y": cy, "scale_x": rx / 50, "scale_y": ry / 50, "alpha": 0}


def arrow(name, x, y, rot=0, scale=ARROW_SCALE):
    return {"symbol": "arrow", "name": name, "x": x, "y": y, "rotation": rot, "scale": scale}


def tappable(symbol, name, x, y, scale=1.0, flip=False):
    d = {"symbol": symbol, "name": name, "x": x, "y": y, "plays": False}
    if flip:
        d["scale_x"], d["scale_y"] = -scale, scale
    elif scale != 1:
        d["scale"] = scale
    return d


def marker(name, x, y):
    return {"symbol": "sq_marker", "name": name, "x": x, "y": y, "visible": False}


def blink(period):
    name = f"sq_blink_{period}"
    if name not in symbols:
        clip(name, period, [{"symbol": "sq_eyes", "frames": f"1-{period - 4}"},
                            {"symbol": "sq_eyes_closed", "frames": f"{period - 3}-{period - 1}"},
                            {"symbol": "sq_eyes", "frames": f"{period}"}])
    return name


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


def follow(a, rig, part, symbol, offset, frames, **extra):
    """A child that rides with a part of the rig (a tap area) without turning."""
    keys = []
    for f in range(1, frames + 1):
        _, (x, y, sx, sy, r), _ = a.world(rig, f)[part]
        px, py = rig_apply(rig_compose(x, y, sx, sy, r), *offset)
        keys.append({"frame": f, "x": round(px, 2), "y": round(py, 2)})
    return {"symbol": symbol, "keys": keys, **extra}


def body_tap(a, rig, frames, rx=70, ry=80):
    return follow(a, rig, "body", "tap_area", (6, -70), frames, scale_x=rx / 50, scale_y=ry / 50, alpha=0)


def hidden(a, *names):
    a.key(1, **{n + "__sym": None for n in names})


def fly(a, name, sym, f0, f1, start, end, s0=1.0, s1=1.0, ease="out"):
    """A prop that appears on f0 at `start`, moves to `end` by f1 (fading out) and is gone after."""
    a.key(f0, **{name + "__sym": sym, name + "__x": start[0], name + "__y": start[1], name + "__s": s0, name + "__alpha": 1})
    a.key(f1 - 2, **{name + "__alpha": 1})
    a.key(f1, **{name + "__x": end[0], name + "__y": end[1], name + "__s": s1, name + "__alpha": 0}, ease=ease)
    a.key(f1 + 1, **{name + "__sym": None})


# ============================================================ scene 1 =====
def river_y(x):
    """The middle line of scene 1's river (the boat's line)."""
    return 40 + x / 4


MARKER_X, MARKER2_X = -596, 596
MARKER_Y = -190          # the parachutist's start height (its feet)
BOAT_Y = river_y(MARKER_X) - 4
CHUTE_SCALE, BOAT_SCALE, BIRD_SCALE = 0.8, 0.8, 0.9
BIRD_Y = -214
DIVER = (420, 206, 0.8)   # the white squirrel's rock; it dives into the river a little up and to the left
ENTRY = (150, -(DIVER[1] - river_y(DIVER[0] - 150 * DIVER[2])) / DIVER[2])


def parachute():
    """scene 1 squirrel7: hangs under its canopy; the canopy puffs and it swings on 9 (whee). 30 frames.
    Drawn left of its origin (its right edge), so at `marker` it waits just off the left edge."""
    canopy = Part("canopy", "hang", (0, 40), "sq_canopy")
    rig = carried(squirrel(61, extra_top=(canopy,)), "hang", (-110, -200), (0, 200))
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
    kids = a.children(rig)
    kids.append(follow(a, rig, "body", "tap_area", (0, -80), 30, scale_x=1.1, scale_y=1.8, alpha=0))
    return clip("sq_parachute", 30, kids)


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
    kids = a.children(rig)
    kids.append(tap_area(60, -50, 110, 60))
    return clip("sq_boat_clip", 36, kids)


def bird_wings():
    a = Anim(12).key(1, w=-60).key(7, w=30).key(12, w=-60)
    return clip("sq_wings", 12, a.children(Rig([Part("w", None, (0, 0), "songbird_blue_wing")])))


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
    kids = a.children(rig)
    kids.append(follow(a, rig, "body", "tap_area", (0, -44), 24, scale_x=1.5, scale_y=1.0, alpha=0))
    return clip("sq_bird", 24, kids)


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
    kids = a.children(rig)
    kids.append(body_tap(a, rig, 48))
    return clip("sq_mother", 48, kids)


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
    kids = a.children(rig)
    kids.append(follow(a, rig, "body", "tap_area", (10, -50), 36, scale_x=1.4, scale_y=1.2, alpha=0))
    return clip("sq_baby", 36, kids)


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
    kids = a.children(rig)
    kids.append(tap_area(46, -70, 56, 76))
    return clip(name, frames, kids)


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
    kids = a.children(rig)
    kids.append(body_tap(a, rig, 52))
    return clip("sq_white_diver", 52, kids)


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
    kids = a.children(rig)
    kids.append(body_tap(a, rig, 40))
    return clip("sq_jumper", 40, kids)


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
    kids = a.children(rig)
    kids.append(follow(a, rig, "pail", "tap_area", (0, 66), 48, scale_x=0.8, scale_y=0.7, alpha=0))
    return clip("sq_bucket_clip", 48, kids)


def scene1_clips():
    parachute(); boat(); bird(); mother(); baby(); white_diver(); jumper(); bucket()
    door_peek("sq_door_peek", 36, "sq_door", 3, 79)


def scene1():
    k = [c("sky_day", *O), c("sun_glow", 120, -300, scale=0.5),
         c("cloud_drift_1", -60, -250, scale=0.5), c("cloud_drift_3", 300, -290, scale=0.45),
         c("hills_far", -600, -440), c("tree_round_sage", -120, -50, scale=0.36), c("tree_round_sage", 120, -40, scale=0.3)]
    k += [c("sq_s1_land"), c("sq_s1_right_tree"), c("tree_canopy", 340, -270, scale=0.8), c("tree_canopy", 452, -240, scale=1.05)]
    k += [tappable("sq_bucket_clip", "bucket", 240, -92, 1.0)]
    k += [tappable("sq_jumper", "squirrel5", 370, -92, 0.8, flip=True)]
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
    k += [arrow("arrow1", -316, 90), arrow("arrow2", -190, 130), arrow("arrow3", -430, 170, 90), arrow("arrow4", 420, 60),
          arrow("arrow5", 370, -230), arrow("arrow6", 170, -60, -90)]
    return clip("squirrel_sc_1", 1, k)


def scene1_art():
    # the far bank from the hills down to the river, the river, the near bank in front
    top, bottom = lambda x: river_y(x) - 56, lambda x: river_y(x) + 58
    xs = list(range(-600, 601, 100))
    wave = lambda f, x, a: f(x) + a * math.sin(x / 37.0)
    land = "M-600,-60 C-300,-90 200,-70 600,-50 L600," + fmt(top(600) + 20) + " L-600," + fmt(top(-600) + 20) + " Z"
    art.add("sq_s1_land", CENTRED, path(land, SAGE, w=W1) + shade("M-600,-20 C-200,-40 200,-30 600,-10 L600,130 L-600,-60 Z", 0.06))
    upper = "M" + " L".join(f"{x},{fmt(wave(top, x, 3))}" for x in xs)
    lower = " L".join(f"{x},{fmt(wave(bottom, x, 4))}" for x in reversed(xs))
    r = path(upper + " L" + lower + " Z", "url(#w)", stroke=False)
    r += stroke_path(upper, 4)
    for x, ln in ((-520, 70), (-300, 110), (-80, 90), (160, 120), (380, 90), (520, 60)):
        y = river_y(x) + (10 if x % 200 else -14)
        r += stroke_path(f"M{x},{fmt(y)} l{ln},{fmt(ln / 4 - 8)}", 6, WHITE, 0.45)
    art.add("sq_s1_river", CENTRED, r, defs=linear("w", [(0, WATER), (1, SEAGREEN)]))
    near = "M" + " L".join(f"{x},{fmt(wave(bottom, x, 4))}" for x in xs) + " L600,400 L-600,400 Z"
    nb = path(near, LEAF, w=W1) + stroke_path("M" + " L".join(f"{x},{fmt(wave(bottom, x, 4) + 8)}" for x in xs), 6, WHITE, 0.22)
    nb += shade("M-600,300 C-200,280 200,300 600,290 L600,400 L-600,400 Z", 0.1)
    art.add("sq_s1_bank", CENTRED, nb)
    # the right oak with a long branch reaching left over the bank (the bucket hangs from its end)
    t = path("M440,70 C452,0 456,-120 450,-230 L500,-230 C500,-120 508,0 526,70 C500,80 460,80 440,70 Z", COCOA, w=W1)
    t += shade("M486,-230 L500,-230 C500,-120 508,0 526,70 C512,76 500,76 494,76 C494,0 490,-120 486,-230 Z", 0.22)
    t += path("M456,-110 C400,-100 300,-96 220,-98 C210,-92 212,-82 222,-80 C300,-78 400,-80 454,-86 Z", COCOA, w=W1)
    t += path("M300,-97 C290,-112 282,-120 268,-124 C264,-118 270,-112 286,-100 Z", COCOA, w=3)
    t += stroke_path("M470,-40 q8,-8 14,-2 M466,-170 q8,-8 14,-2", 3, INK, 0.5)
    art.add("sq_s1_right_tree", CENTRED, t)
    # the big oak at the left edge with its door in the trunk (the door clip hangs at -500,246)
    oak = path("M-600,300 L-600,-220 C-560,-250 -460,-250 -420,-220 C-424,-100 -430,120 -380,300 C-440,316 -560,316 -600,300 Z", COCOA, w=W1)
    oak += shade("M-450,-230 C-420,-220 -424,-100 -430,120 C-420,200 -400,260 -380,300 C-400,306 -420,308 -440,308 C-460,200 -456,0 -450,-230 Z", 0.2)
    oak += stroke_path("M-380,300 C-360,306 -340,312 -330,318 M-560,-120 q10,-10 20,-2 M-520,40 q10,-10 20,-2 M-470,-60 q8,-8 16,-2", 4, INK, 0.7)
    oak += path("M-506,240 L-506,120 C-506,84 -414,84 -414,120 L-414,240 Z", INK, w=W1)
    oak += path("M-500,240 L-500,122 C-500,94 -420,94 -420,122 L-420,240 Z", COCOA, stroke=False, opacity=0.6)
    oak += rect(-516, 240, 112, 10, FUR, rx=5, w=3)
    art.add("sq_s1_oak", CENTRED, oak)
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


def main():
    qp.build(art)
    scene1_art()
    scene1_clips()
    scene1()
    containers = ["squirrel_sc_1"]
    clip("squirrel", 3, [{"symbol": s, "name": s, "frames": n} for n, s in enumerate(containers, 1)])
    out = os.path.join(SCENES, "squirrel.scene.json")
    write_scene(out, art, symbols, root="squirrel", imports=["kit/kit.scene.json"])
    print("squirrel:", len(art.symbols), "art,", len(symbols), "clips")


if __name__ == "__main__":
    main()
