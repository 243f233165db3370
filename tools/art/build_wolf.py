#!/usr/bin/env python3
"""Writes the wolf's scene file: assets/scenes/wolf.scene.json and
assets/scenes/art/wolf/*.svg. Run from anywhere: python3 tools/art/build_wolf.py

Scene 1 (wolf_sc_1, aspect layout, origin top-left, kept where the file puts
it): a forest path on a summer morning. Scene 2 (wolf_sc_2, fill layout, drawn
about its centre): a hillside at night. Scene 3 (wolf_sc_3, fill, about its
centre): a snowy clearing by a cabin.

What the controller relies on (check with build/lullabo-scene-tree):
- root `wolf`, 3 frames, frame N holding `wolf_sc_N`.
- Scene 1: `wolf1` the rock wolf with a guitar (80 frames: first song 1-44,
  strum on 14, back on its rest pose at 44; second song 54-80, a leap onto the
  rock and a big strum on 66); `crow1` the toucan on the left (36, squawk on
  9); `crow2` the toucan on the right (48, squawk on 2, a loop round its tree
  back onto its branch, last frame the pose of frame 1) with its wing clip
  `crow2.crow2_1` (frame 1 folded, 2-12 a beat that loops); `wolf2` throws a
  stick (100: throw on 15, frame 27 starts `wolf3`, back at rest from 70 and
  still there at 86, where `wolf3` ends); `wolf3` catches it and buries it
  (60); `wolf4` bounces on a mushroom (96: first bounce on 6, lands in the
  puddle on 80); `wolf5` the walker (36: frame 1 walks in place; 2-35 one leap
  over the log, take-off on 7; frames 35 and 36 stand at the landing, drawn so
  that with the code's walk the landing is (-280, +42) from where the leap
  began); `sun` (36, glows on 2); `fish` (36, out of the pond at the top of
  its leap on 17); tap area `water`; markers `marker` (walkers start one own
  width right of it) and `marker1` (the leap); `arrow1`-`arrow7`.
- Scene 2: `wolf1` howls (48, on 11); `moon` (36, smiles on 6); `clouds` (40,
  puff on 2); `wolf4` on a tricycle (40: frame 1 pedals in place; rings its bell
  on 15; walked by the code -5, +1.5 a tick); `wolf3` the cub (110: cries on
  25, frame 30 starts `wolf2`, soothed and at rest from 88, still at rest at
  its end); `wolf2` the mother (64: sings on 17, hugs, back at rest by 60);
  `wolf5` on a rubber ring in the stream (48: spits water on 28; floated by
  the code -1.4, +1.1 a tick); `bird` (60, chirps on 2, a flight back to its
  branch, last frame its rest pose) with `bird.bird_1` (wings: 1 folded, 2-12
  a beat); markers `marker`, `marker1`, `marker1_1`; `arrow1`-`arrow4`.
- Scene 3: `wolf1` at the cabin window (40: opens the shutters, waves on 22);
  `wolf2` at the grill (64: gulps on 38, 45 and 55); `snow` (40: a clump falls
  from the branch on 2, onto `wolf5`); `wolf5` (96: snowed under on 8, shakes
  on 63 and 83); `wolf6` the walker (24, a walking loop that plays by itself;
  walked by the code -5, +0.5 a tick); `wolf_tug` (90: the left wolf wins
  1-46, tug on 8; the right one wins 47-90, tug on 51; 1, 46, 47 and 90 the
  same rest pose) under tap areas `cover1` (left wolf) and `cover2` (right);
  `snow_man` (36, hat hop on 18); `tree1`-`tree4` each holding `tree1_1` (30,
  shakes off its snow on 2); marker `marker`; `arrow1`-`arrow7`.
Every tappable clip rests on frame 1 and ends on its frame-1 pose.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bounds
import kit_characters as kc
import wolf_parts as wp
from rig import Anim, Part, Rig
from scene_build import CANVAS, CENTRED, SceneBuilder, c, with_eyes
from svgkit import *  # noqa: F401,F403

scene = SceneBuilder("wolf", arrow_scale=0.6, marker="wf_marker")
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker
W1 = 4
SKYBLUE = "#7FB2E0"   # the toucan's eye ring and feet


def blink(P, period):
    return scene.blink(period, P + "eyes", stem=P)


def wolf(P, period, **kw):
    return with_eyes(wp.wolf_rig(P, **kw), blink(P, period))


STRIDE = 12       # frames of one walking step cycle
SWING = 24        # degrees each leg swings either way


def walk_legs(P):
    """Self-playing leg clips for walkers: each leg swings about its hip, near and far legs in opposite phase."""
    names = {}
    for leg, art_, phase in (("leg_f", "leg", 0), ("leg_bf", "leg_far", 0), ("leg_b", "leg", 1), ("leg_ff", "leg_far", 1)):
        name = f"{P}walk_{leg}"
        if name not in scene.symbols:
            s = SWING if phase == 0 else -SWING
            a = Anim(STRIDE).key(1, l=s).key(STRIDE // 2 + 1, l=-s).key(STRIDE, l=s * 0.8)
            clip(name, STRIDE, a.children(Rig([Part("l", None, (0, 0), P + art_)])))
        names[leg] = name
    return names


def walking(a, f, P, on=True):
    """From frame f the legs walk by themselves (on) or stand still (off)."""
    legs = walk_legs(P)
    for leg, name in legs.items():
        art_ = P + ("leg_far" if leg in ("leg_bf", "leg_ff") else "leg")
        a.key(f, **{leg + "__sym": name if on else art_, leg: 0})


STAND = dict(root__x=0, root__y=0, root=0, body=0, head=0, body__sy=1, tail=0, leg_f=0, leg_b=0, leg_ff=0, leg_bf=0)


def still(a, *frames):
    for f in frames:
        a.key(f, **STAND)


def wag(a, f0, f1, step=4, amp=18):
    for f in range(f0, f1, step):
        a.key(f, tail=amp if (f - f0) // step % 2 == 0 else -amp * 0.5)
    a.key(f1, tail=0)


def hop(a, crouch, takeoff, land, height, settle=6, dx=0.0):
    """A four-legged hop in place (or `dx` forwards): crouch, stretch, tuck, land, settle."""
    x0 = a.value("root.x", crouch, 0.0)
    a.key(crouch, root__y=0, body__sy=1).key(takeoff - 1, body__sy=0.86, leg_f=16, leg_b=-16, root__y=4)
    a.key(takeoff, root__y=0, body__sy=1.05, ease="out")
    mid = (takeoff + land) // 2
    a.key(mid, root__y=-height, root__x=x0 + dx / 2, leg_f=-40, leg_b=40, leg_ff=-30, leg_bf=30, body=-6, ease="out")
    a.key(land, root__y=0, root__x=x0 + dx, body__sy=0.88, leg_f=0, leg_b=0, leg_ff=0, leg_bf=0, body=0, ease="in")
    a.key(land + settle, body__sy=1)


def say(a, f, length, P, period, mouth="wf_mouth_open", head=-14, eyes="eyes_happy"):
    """Mouth open from f for `length` frames, head lifted, eyes happy."""
    a.key(max(1, f - 4), head=0).key(f, head=head, mouth__sym=mouth, eyes__sym=P + eyes)
    a.key(f + length, head=0, mouth__sym="wf_mouth", eyes__sym=blink(P, period))


WOLF_TAP = (0, -90, 100, 80)   # a standing wolf's tap area (cx, cy, rx, ry), from its feet


def wolf_clip(name, a, rig, tap=WOLF_TAP, extra=()):
    return scene.rig_clip(name, a, rig, tap, extra)


# ============================================================ scene 1 =====
def path_y(x):
    """The walking line of scene 1: the code walks wolf5 -5, +1 a tick from `marker`'s y."""
    return WALK_Y + (WALK_START - x) / 5


MARKER = (1180, 170)
WALK_Y = MARKER[1]
WALKER_SCALE = 0.72
WALK_START = MARKER[0] + 184   # marker.x + wolf5's width in the container; main() measures the width
MARKER1_X = 720
JUMP_FRAMES = 36
LAND = (-280, 42)         # the code's landing offset from where the leap began
LOG_X = 585


def rock_wolf():
    """scene 1 wolf1: sits on its rock with a guitar. First song 1-44 (strum on 14, rest at 44); second 54-80
    (hops up, the big strum on 66, sits again by 80)."""
    P = "wf_"
    guitar = Part("guitar", "body", (52, -70), "wf_guitar", rot=-24)
    paw = Part("paw", "body", (36, -84), P + "leg", rot=-60)
    notes = [Part(f"n{i}", None, (40 + 36 * i, -200), None) for i in range(3)]
    rig = wolf(P, 91, extra_top=(guitar, paw) + tuple(notes))
    a = Anim(80)
    rest = dict(STAND, paw=-30, guitar=0)
    a.key(1, **rest, body__sym="wf_body_sit").key(1, mouth__sym="wf_mouth")
    a.key(1, leg_f__sym=None, leg_ff__sym=None, leg_b__sym=None, leg_bf__sym=None)
    # first song: a few strums, a sway, a sung note
    for i, f in enumerate(range(8, 38, 6)):
        a.key(f, paw=-48, body=-3 if i % 2 else 3).key(f + 3, paw=-8)
    say(a, 14, 20, P, 91)
    a.key(14, eyes__sym=P + "eyes_happy")
    wag(a, 10, 40, 5, 20)
    a.key(40, **rest).key(44, **rest)
    a.key(54, **rest)
    # second song: up onto its feet on the rock, a big swing of the paw on 66 with sparkles
    a.key(58, root__y=6, body__sy=0.9).key(63, root__y=-40, body__sy=1.06, paw=-70, head=-10, ease="out")
    a.key(66, paw=6, root__y=-44, guitar=10, head=-22, ease="in")
    a.key(66, mouth__sym="wf_mouth_howl", eyes__sym=P + "eyes_happy")
    a.key(72, root__y=-20, paw=-30, guitar=0, head=-8).key(76, root__y=0, body__sy=0.92, head=0).key(80, **rest)
    a.key(76, mouth__sym="wf_mouth", eyes__sym=blink(P, 91))
    for i, n in enumerate(notes):
        for start in (15 + 6 * i, 66 + 2 * i):
            a.key(start - 1, **{n.name + "__sym": None})
            a.key(start, **{n.name + "__sym": "note", n.name + "__alpha": 1, n.name + "__y": 40, n.name + "__x": 0, n.name + "__s": 0.6})
            a.key(start + 12, **{n.name + "__y": -30, n.name + "__x": 24, n.name + "__alpha": 0, n.name + "__s": 1}, ease="out")
            a.key(start + 13, **{n.name + "__sym": None})
    return wolf_clip("wf_rock_wolf", a, rig, tap=(20, -100, 90, 80))


def toucan_rig():
    """The kit parrot's joints with the toucan's own body and beak."""
    rig = kc.parrot_rig()
    rig.by_name["body"].symbol = "wf_toucan_body"
    rig.by_name["beak"].symbol = "wf_toucan_beak"
    return rig


def toucan_left():
    """scene 1 crow1: leans out and squawks on 9, flaps, settles. 36 frames."""
    a = Anim(36).key(1, body=0, wing=0, root__y=0).key(1, beak__sym="wf_toucan_beak")
    a.key(6, body=-12).key(9, body=8, ease="out").key(9, beak__sym="wf_toucan_beak_open").key(18, beak__sym="wf_toucan_beak")
    for f in (10, 16, 22):
        a.key(f, wing=-60, root__y=-8).key(f + 3, wing=10, root__y=0)
    a.key(28, body=0, wing=0).key(36, body=0, wing=0, root__y=0)
    return clip("wf_toucan_l", 36, a.children(toucan_rig()) + [tap_area(10, -70, 60, 90)])


def toucan_wings():
    """crow2.crow2_1: frame 1 folded, 2-12 one beat, looping while the toucan flies."""
    a = Anim(12).key(1, w=0).key(2, w=-80).key(7, w=30).key(12, w=-70)
    return clip("wf_toucan_wings", 12, a.children(Rig([Part("w", None, (0, 0), "parrot_wing")])))


def toucan_right():
    """scene 1 crow2: squawks on 2 and flies a loop round its tree, back onto the branch by 44. 48 frames."""
    rig = toucan_rig()
    rig.by_name["wing"].symbol = "wf_toucan_wings"
    a = Anim(48).key(1, root__x=0, root__y=0, body=0, root__sx=1).key(1, beak__sym="wf_toucan_beak")
    a.key(2, beak__sym="wf_toucan_beak_open").key(10, beak__sym="wf_toucan_beak")
    loop = [(2, 0, 0), (8, 60, -70), (16, 150, -40), (24, 120, 60), (30, 0, 40), (36, -80, -30), (42, -20, -10), (45, 0, 0)]
    for f, x, y in loop:
        a.key(f, root__x=x, root__y=y, ease="io" if f in (2, 45) else "lin")
    a.key(1, root__sx=1, ease="hold").key(20, root__sx=-1, ease="hold").key(38, root__sx=1, ease="hold")
    a.key(2, body=0).key(8, body=-20).key(30, body=-10).key(42, body=10).key(45, body=0).key(48, body=0, root__x=0, root__y=0)
    kids = a.children(rig, names={"wing": "crow2_1"})
    kids.append(tap_area(10, -70, 60, 90))
    return clip("wf_toucan_r", 48, kids)


def stick_thrower():
    """scene 1 wolf2: picks up the stick, throws it on 15 (it lands at wolf3's feet by 27), watches, rests from 70."""
    P = "wf_"
    stick = Part("stick", "head", (52, -2), "wf_stick")
    flying = Part("fly", None, MOUTH, None)
    rig = wolf(P, 83, in_mouth=(stick,), extra_top=(flying,))
    a = Anim(100)
    still(a, 1, 100)
    a.key(1, stick__sym=None, fly__sym=None, mouth__sym="wf_mouth")
    a.key(4, head=30, body=4).key(7, head=36).key(8, stick__sym="wf_stick", stick=0)
    a.key(10, head=10, body=0).key(13, head=-30, body=-6, root__y=4).key(15, head=-40, ease="out")
    a.key(15, stick__sym=None, fly__sym="wf_stick", fly=0, fly__x=0, fly__y=0, mouth__sym="wf_mouth_open", eyes__sym=P + "eyes_happy")
    # in the air, turning, down to wolf3's spot (wolf3 stands THROW units to the right)
    tx, ty = THROW
    for f in range(16, 28):
        t = (f - 15) / 12
        a.key(f, fly__x=tx * t, fly__y=-170 * math.sin(math.pi * t) + ty * t, fly=540 * t, ease="lin")
    a.key(28, fly__sym=None)
    a.key(20, head=0, body=0, root__y=0, mouth__sym="wf_mouth")
    a.key(34, eyes__sym=blink(P, 83))
    wag(a, 28, 66, 4, 22)
    a.key(40, root__y=0).key(44, root__y=-14, ease="out").key(48, root__y=0, ease="in").key(52, root__y=-10, ease="out").key(56, root__y=0, ease="in")
    still(a, 70)
    return wolf_clip("wf_stick_thrower", a, rig)


WOLF2_X, WOLF3_X, PAIR_Y = 360, 560, 470
WOLF2_SCALE, WOLF3_SCALE = 0.78, 0.72
MOUTH = (110, -98)    # where a wolf holds a stick, from its feet in its own units
# from wolf2's mouth to wolf3's (turned round, facing it), in wolf2's own units
THROW = ((WOLF3_X - MOUTH[0] * WOLF3_SCALE - WOLF2_X) / WOLF2_SCALE - MOUTH[0], (MOUTH[1] * WOLF3_SCALE) / WOLF2_SCALE - MOUTH[1])
WOLF4_X, WOLF4_SCALE, MUSH_X, PUDDLE_X = 890, 0.78, 790, 690


def stick_fetcher():
    """scene 1 wolf3: catches the stick on 2, hops with joy, digs a hole and buries it, rests by 60."""
    P = "wp_"
    stick = Part("stick", "head", (52, -2), "wf_stick")
    dirt = [Part(f"d{i}", None, (60 + 14 * i, -10), None) for i in range(2)]
    mound = Part("mound", None, (110, 0), None)
    rig = wolf(P, 79, in_mouth=(stick,), extra_top=tuple(dirt))
    rig = rig.extended([mound], before="leg_bf")
    a = Anim(60)
    still(a, 1, 60)
    a.key(1, stick__sym=None, mound__sym=None, mouth__sym="wf_mouth")
    a.key(2, stick__sym="wf_stick", stick=0, head=-16, eyes__sym=P + "eyes_happy").key(4, head=0)
    hop(a, 4, 8, 18, 50)
    wag(a, 6, 28, 3, 24)
    # digging: the head goes down, front paws scrape, dirt flies back
    a.key(24, head=0).key(28, head=40, body=8, root__y=4).key(30, stick__sym=None, mound__sym="wf_mound", mound__s=0.4)
    for f in range(30, 46, 4):
        a.key(f, leg_f=-40).key(f + 2, leg_f=30)
    a.key(46, mound__s=1, ease="out")
    for i, d in enumerate(dirt):
        for f in (31 + 4 * i, 39 + 4 * i):
            a.key(f - 1, **{d.name + "__sym": None}).key(f, **{d.name + "__sym": "puff", d.name + "__x": 40, d.name + "__y": -10, d.name + "__s": 0.3, d.name + "__alpha": 1})
            a.key(f + 6, **{d.name + "__x": -60, d.name + "__y": -50, d.name + "__s": 0.6, d.name + "__alpha": 0}, ease="out").key(f + 7, **{d.name + "__sym": None})
    a.key(48, head=0, body=0, root__y=0, leg_f=0).key(50, eyes__sym=P + "eyes_happy").key(56, eyes__sym=blink(P, 79))
    a.key(52, mound__alpha=1).key(58, mound__alpha=0).key(59, mound__sym=None)
    still(a, 56)
    return wolf_clip("wf_stick_fetcher", a, rig)


def mushroom_wolf():
    """scene 1 wolf4: jumps onto the mushroom on 6, bounces three times, hops off into the puddle on 80
    (splash), shakes and stands again by 96."""
    P = "wf_"
    splash = Part("splash", "root", (0, 0), None)
    rig = wolf(P, 87, extra_top=(splash,))
    a = Anim(96)
    still(a, 1, 96)
    a.key(1, splash__sym=None, mouth__sym="wf_mouth")
    # the wolf stands right of the mushroom, turned to face it: the cap and the puddle are ahead of it
    MUSH = ((WOLF4_X - MUSH_X) / WOLF4_SCALE, -150 / WOLF4_SCALE)
    pud = (WOLF4_X - PUDDLE_X) / WOLF4_SCALE
    a.key(2, root__y=4, body__sy=0.88).key(4, root__y=0, body__sy=1)
    a.key(6, root__x=MUSH[0] / 2, root__y=MUSH[1] - 40, leg_f=-40, leg_b=40, ease="out")
    a.key(6, eyes__sym=P + "eyes_happy", mouth__sym="wf_mouth_open")
    a.key(10, root__x=MUSH[0], root__y=MUSH[1], leg_f=0, leg_b=0, body__sy=0.86, ease="in")
    for i, f in enumerate((10, 26, 42)):
        h = 60 + 20 * i
        a.key(f + 2, body__sy=1.06, root__y=MUSH[1], ease="out").key(f + 8, root__y=MUSH[1] - h, leg_f=-36, leg_b=36, body=-10 + 20 * (i % 2), ease="out")
        a.key(f + 15, root__y=MUSH[1], leg_f=0, leg_b=0, body=0, body__sy=0.86, ease="in")
    a.key(62, body__sy=1).key(66, root__y=MUSH[1] + 4)
    # off the cap and down into the puddle in front
    a.key(70, root__x=(MUSH[0] + pud) / 2, root__y=MUSH[1] - 60, leg_f=-40, leg_b=40, ease="out")
    a.key(80, root__x=pud, root__y=0, leg_f=0, leg_b=0, body__sy=0.84, ease="in")
    a.key(79, splash__sym=None).key(80, splash__sym="splash", splash__s=0.5, splash__alpha=1)
    a.key(86, splash__s=1.1, splash__alpha=0, ease="out").key(87, splash__sym=None)
    a.key(80, eyes__sym=P + "eyes_closed", mouth__sym="wf_mouth_open")
    for f in (84, 86, 88):
        a.key(f, body=-5, head=-6).key(f + 1, body=5, head=6)
    a.key(90, body=0, head=0, body__sy=1, eyes__sym=blink(P, 87), mouth__sym="wf_mouth")
    a.key(92, root__x=pud).key(96, root__x=0, ease="io")
    return wolf_clip("wf_mushroom_wolf", a, rig)


def walker():
    """scene 1 wolf5: frame 1 walks in place (the code walks it); 2-35 one leap, take-off on 7; 35-36 the landing."""
    P = "wf_"
    rig = wolf(P, 77)
    a = Anim(JUMP_FRAMES)
    still(a, 1, JUMP_FRAMES)
    walking(a, 1, P)
    walking(a, 2, P, on=False)
    walking(a, JUMP_FRAMES - 1, P)
    a.key(1, mouth__sym="wf_mouth")
    # the drawn leap plus the code's walk meet the landing offset on the last drawn frame (35)
    k = JUMP_FRAMES - 2
    land_x = -(LAND[0] + 5 * k) / WALKER_SCALE   # the instance is turned round to walk left
    land_y = (LAND[1] - 1 * k) / WALKER_SCALE
    a.key(2, root__x=0, root__y=0, body__sy=1).key(6, body__sy=0.86, root__y=4, leg_f=16, leg_b=-16)
    a.key(7, body__sy=1.06, root__y=0, eyes__sym=P + "eyes_happy", mouth__sym="wf_mouth_open", ease="out")
    a.key(19, root__x=land_x / 2, root__y=land_y / 2 - 110, leg_f=-50, leg_b=50, leg_ff=-40, leg_bf=40, body=-8, tail=20, ease="out")
    a.key(31, root__x=land_x, root__y=land_y, leg_f=0, leg_b=0, leg_ff=0, leg_bf=0, body=4, body__sy=0.88, tail=0, ease="in")
    a.key(34, body=0, body__sy=1, eyes__sym=blink(P, 77), mouth__sym="wf_mouth")
    a.key(JUMP_FRAMES - 1, **dict(STAND, root__x=land_x, root__y=land_y))
    a.key(JUMP_FRAMES, **dict(STAND, root__x=land_x, root__y=land_y))
    return wolf_clip("wf_walker", a, rig)


def sun_clip():
    """scene 1 sun: glows and grows on 2, settles by 36."""
    a = Anim(36).key(1, s__s=1, s=0).key(2, s__s=1.02).key(8, s__s=1.18, s=10, ease="out").key(16, s__s=1.04, s=-6)
    a.key(24, s__s=1.1, s=4).key(36, s__s=1, s=0)
    a.key(1, g__alpha=0, g__s=0.9).key(2, g__alpha=0.2).key(8, g__alpha=0.8, g__s=1.3, ease="out").key(30, g__alpha=0, g__s=1.5)
    rig = Rig([Part("g", None, (0, 0), "wf_sun_halo"), Part("s", None, (0, 0), "sun_smile")])
    return clip("wf_sun", 36, a.children(rig))


def fish_clip():
    """scene 1 fish: rises in the pond, leaps out and is at the top of its arc on 17, dives back by 30. 36 frames."""
    a = Anim(36)
    a.key(1, f__x=-30, f__y=30, f=40, f__alpha=0).key(8, f__alpha=0).key(9, f__alpha=1, f__x=-40, f__y=10, f=-60)
    a.key(17, f__x=0, f__y=-110, f=0, ease="out").key(26, f__x=40, f__y=10, f=70, ease="in").key(27, f__alpha=0)
    a.key(36, f__alpha=0, f__x=-30, f__y=30, f=40)
    a.key(1, r__alpha=0, r__s=0.4).key(4, r__alpha=1, r__s=0.6).key(10, r__alpha=0, r__s=1.2, ease="out")
    a.key(26, r__alpha=0, r__s=0.4).key(27, r__alpha=1, r__s=0.6, r__x=40).key(34, r__alpha=0, r__s=1.3, ease="out")
    a.key(26, p__alpha=0, p__s=0.3, p__x=40).key(27, p__alpha=1, p__s=0.6).key(32, p__alpha=0, p__s=1, ease="out")
    rig = Rig([Part("r", None, (0, 0), "ripple"), Part("f", None, (0, 0), "wf_fish"), Part("p", None, (0, -10), "splash")])
    return clip("wf_fish_clip", 36, a.children(rig))


def scene1_art():
    # the ground: far hills, the near slope the path runs down, and the meadow in front
    g = ""
    pts = [(x, 250 - 30 * math.sin(x / 210 + 0.6) - 14 * math.sin(x / 90)) for x in range(0, 1201, 20)]
    g += path("M0,800 " + " ".join(f"L{x:.0f},{y:.0f}" for x, y in pts) + " L1200,800 Z", SAGE, w=W1)
    pts = [(x, 330 - 0.16 * (x - 600) - 16 * math.sin(x / 130 + 1.2)) for x in range(0, 1201, 20)]
    g += path("M0,800 " + " ".join(f"L{x:.0f},{y:.0f}" for x, y in pts) + " L1200,800 Z", LEAF, w=W1)
    g += stroke_path(" ".join(("M" if i == 0 else "L") + f"{x:.0f},{y + 7:.0f}" for i, (x, y) in enumerate(pts)), 6, WHITE, 0.25)
    # the path, wide under the walker's feet
    top = [(x, path_y(x) - 20) for x in range(-20, 1221, 40)]
    bot = [(x, path_y(x) + 20 + 10 * math.sin(x / 80)) for x in range(1220, -21, -40)]
    d = "M" + " L".join(f"{x:.0f},{y:.0f}" for x, y in top + bot) + " Z"
    g += path(d, SAND, w=3) + stroke_path("M" + " L".join(f"{x:.0f},{y + 4:.0f}" for x, y in top), 5, WHITE, 0.3)
    for x in range(40, 1200, 130):
        g += ellipse(x, path_y(x) + 6, 7, 3, COCOA, stroke=False, opacity=0.25)
    # the meadow in front, low and round
    pts = [(x, 560 - 12 * math.sin(x / 150 + 0.3)) for x in range(0, 1201, 20)]
    g += path("M0,800 " + " ".join(f"L{x:.0f},{y:.0f}" for x, y in pts) + " L1200,800 Z", SAGE, w=W1)
    art.add("wf_s1_ground", CANVAS, g)
    # the pond on the left, its water a tap area
    pond = "M20,470 C30,430 250,424 280,462 C300,500 200,524 130,522 C60,520 10,504 20,470 Z"
    art.add("wf_pond", CANVAS, path(pond, "url(#w)", w=W1) + stroke_path("M60,462 q40,-8 80,0 M170,500 q30,-6 60,0", 4, WHITE, 0.5),
            defs=linear("w", [(0, WATER), (1, SEAGREEN)]))
    # a log lying across the path (the walker leaps it)
    lg = rect(-70, -34, 140, 34, COCOA, rx=17, w=W1) + ellipse(70, -17, 12, 17, FUR, w=W1) + ellipse(70, -17, 6, 9, COCOA, w=2)
    lg += stroke_path("M-50,-22 q30,-6 60,0 M-40,-10 q20,-4 40,0", 3, INK, 0.3) + path("M-20,-34 q4,-16 14,-18 q-2,10 -6,18 Z", LEAF, w=3)
    art.add("wf_log", (-76, -56, 162, 60), lg)
    # the rock the guitarist sits on
    rk = path("M-80,0 C-90,-40 -60,-80 -10,-84 C40,-88 84,-56 86,-14 C86,-4 80,0 70,0 Z", LAVENDER, w=W1)
    rk += shade("M30,-80 C70,-66 88,-40 86,-14 C86,-4 80,0 70,0 L30,0 C50,-30 46,-60 30,-80 Z", 0.2)
    rk += light("M-60,-50 C-50,-70 -30,-78 -10,-80 C-30,-70 -46,-60 -60,-50 Z", 0.5)
    art.add("wf_rock", (-94, -92, 186, 96), rk)
    # the big spotted mushroom
    m = path("M-22,0 C-18,-40 -16,-80 -14,-100 L14,-100 C16,-80 18,-40 22,0 Z", CREAM, w=W1)
    m += path("M-90,-96 C-90,-150 -40,-176 0,-176 C40,-176 90,-150 90,-96 C60,-108 -60,-108 -90,-96 Z", BERRY, w=W1)
    for x, y, r in ((-50, -130, 12), (-8, -154, 10), (40, -132, 13), (68, -108, 7), (-76, -106, 6)):
        m += circle(x, y, r, CREAM, w=3)
    m += light("M-70,-130 C-60,-152 -40,-164 -20,-168 C-40,-156 -56,-144 -70,-130 Z", 0.4)
    art.add("wf_mushroom", (-96, -182, 192, 186), m)
    art.add("wf_mushroom_small", (-40, -70, 80, 74), path("M-8,0 L-6,-36 L6,-36 L8,0 Z", CREAM, w=3)
            + path("M-34,-34 C-34,-60 -14,-66 0,-66 C14,-66 34,-60 34,-34 C20,-40 -20,-40 -34,-34 Z", APRICOT, w=3)
            + circle(-12, -50, 5, CREAM, w=2) + circle(12, -52, 4, CREAM, w=2))
    art.add("wf_puddle", (-70, -14, 140, 28), ellipse(0, 0, 64, 10, WATER, w=3) + stroke_path("M-30,-2 q20,-4 40,0", 3, WHITE, 0.6))
    art.add("wf_mound", (-36, -22, 72, 26), path("M-32,0 C-26,-20 26,-20 32,0 Z", COCOA, w=3) + ellipse(-6, -10, 6, 3, FUR, stroke=False))
    # the fish: origin at its middle, facing right
    f = path("M-30,0 C-20,-18 16,-20 30,0 C16,20 -20,18 -30,0 Z", APRICOT, w=W1)
    f += path("M-28,0 L-48,-16 C-44,-6 -44,6 -48,16 Z", HONEY, w=3) + path("M-6,-14 C0,-26 10,-24 12,-16 Z", HONEY, w=3)
    f += eye(16, -4, 4.5) + stroke_path("M22,6 q4,2 6,-1", 2.5) + stroke_path("M-8,-8 q6,8 0,16", 2.5, INK, 0.4)
    art.add("wf_fish", (-52, -30, 88, 52), f)
    art.add("wf_sun_halo", (-110, -110, 220, 220), circle(0, 0, 100, SUN, stroke=False, opacity=0.5)
            + circle(0, 0, 80, HONEY, stroke=False, opacity=0.4))
    # the toucan: a round indigo body with a cream bib, a blue ring round the eye, a short tail; feet at 0,0
    shape_ = [("e", 0, -58, 34, 46, -12), ("c", 16, -110, 30)]
    tb = path("M-20,-26 C-30,6 -34,36 -30,60 C-22,62 -16,60 -12,56 C-10,32 -4,6 4,-18 Z", INDIGO, w=4)
    tb += stroke_path("M-8,-10 L-10,0 M-18,1 L-2,1 M8,-10 L8,0 M0,1 L16,1", 5, SKYBLUE)
    defs, inner = clipped("t", shape_, f'<ellipse cx="20" cy="-14" rx="50" ry="24" fill="{INK}" opacity="0.18"/>'
                          f'<ellipse cx="-4" cy="-144" rx="30" ry="12" fill="{WHITE}" opacity="0.3"/>')
    tb += union(shape_, TWILIGHT, 4) + inner
    tb += path("M14,-118 C34,-124 46,-104 40,-84 C34,-64 14,-54 4,-62 C16,-80 14,-100 14,-118 Z", CREAM, stroke=False)
    tb += path("M6,-60 C14,-54 26,-56 32,-62 C26,-50 14,-48 6,-60 Z", APRICOT, stroke=False)
    tb += circle(26, -114, 11, SKYBLUE, w=3) + eye(27, -114, 6)
    art.add("wf_toucan_body", (-50, -160, 100, 228), tb, defs=defs)
    # the toucan's big beak
    beak = "M0,-12 C30,-20 64,-12 70,2 C60,8 30,12 0,6 Z"
    art.add("wf_toucan_beak", (-4, -22, 80, 34), path(beak, APRICOT, w=3.5) + path("M0,-12 C14,-16 24,-14 30,-12 L28,4 C18,6 8,6 0,6 Z", SUN, stroke=False)
            + stroke_path(beak, 3.5) + circle(62, -2, 3, INK, stroke=False, opacity=0.5))
    art.add("wf_toucan_beak_open", (-4, -30, 80, 52), path("M0,-14 C30,-26 64,-22 70,-10 C60,-6 30,-4 0,-2 Z", APRICOT, w=3.5)
            + path("M0,2 C28,4 56,10 62,18 C40,20 18,16 0,10 Z", SUN, w=3.5) + ellipse(12, 2, 8, 4, ROSE, stroke=False))
    # the guitar: body at its origin, neck up to the right
    gt = rect(0, -6, 80, 12, COCOA, rx=4, w=3) + rect(76, -10, 16, 20, INK, rx=4, stroke=False)
    gt += path("M-30,-26 C-14,-30 -6,-20 0,-14 C8,-24 20,-22 22,-8 C24,10 8,26 -14,26 C-40,26 -50,6 -46,-10 C-44,-20 -38,-26 -30,-26 Z", APRICOT, w=W1)
    gt += circle(-10, 0, 7, INK, stroke=False) + stroke_path("M-30,-2 L90,-2 M-30,2 L90,2", 1.2, CREAM, 0.8)
    art.add("wf_guitar", (-52, -32, 148, 64), gt)
    # the sitting body: haunches down at the back, chest up at the front
    fur, dark, belly = wp.COATS["wf_"]
    sit = ellipse(-20, -40, 50, 40, fur, w=W) + ellipse(24, -70, 40, 54, fur, w=W)
    sit += path("M34,-118 C60,-116 70,-90 64,-64 C60,-44 48,-30 36,-26 C46,-56 50,-92 34,-118 Z", belly, w=W)
    sit += ellipse(-30, -6, 26, 10, fur, w=W) + ellipse(36, -6, 18, 9, fur, w=W) + ellipse(56, -6, 16, 8, fur, w=W)
    sit += shade("M-60,-30 C-50,-10 0,-4 20,-14 C0,-6 -40,-8 -60,-30 Z", 0.2)
    art.add("wf_body_sit", (-76, -130, 150, 142), sit)


W = 4


def scene1_clips():
    rock_wolf(); toucan_left(); toucan_wings(); toucan_right(); stick_thrower(); stick_fetcher()
    mushroom_wolf(); walker(); sun_clip(); fish_clip()


def scene1():
    k = [c("sky_day"), c("cloud_drift_1", 330, 110, scale=0.5), c("cloud_drift_3", 1000, 170, scale=0.45)]
    k += [tappable("wf_sun", "sun", 790, 164, 0.7)]
    k += [c("wf_s1_ground")]
    k += [c("tree_round_sage", 1080, 240, scale=0.45), c("tree_round", 930, 226, scale=0.62)]
    k += [c("tree_round", 118, 420, scale=0.8)]
    k += [tappable("wf_toucan_l", "crow1", 150, 250, 0.62)]
    k += [tappable("wf_toucan_r", "crow2", 870, 180, 0.55, flip=True)]
    k += [c("wf_rock", 300, 330, scale=0.9), tappable("wf_rock_wolf", "wolf1", 290, 268, 0.75)]
    k += [c("wf_log", LOG_X, path_y(LOG_X) + 8, scale=0.8)]
    k += [tappable("wf_walker", "wolf5", 1000, path_y(1000), WALKER_SCALE, flip=True)]
    k += [marker("marker", *MARKER), marker("marker1", MARKER1_X, path_y(MARKER1_X))]
    k += [c("wf_pond"), c("lily_pad", 220, 490, scale=0.6), c("wf_fish_clip", 130, 486, plays=False, name="fish")]
    k += [tap_area(150, 470, 130, 46, name="water")]
    k += [c("wf_mushroom", MUSH_X, 470, scale=0.85), c("wf_puddle", PUDDLE_X, 480, scale=0.8)]
    k += [tappable("wf_mushroom_wolf", "wolf4", WOLF4_X, 476, WOLF4_SCALE, flip=True)]
    k += [tappable("wf_stick_thrower", "wolf2", WOLF2_X, PAIR_Y, WOLF2_SCALE)]
    k += [tappable("wf_stick_fetcher", "wolf3", WOLF3_X, PAIR_Y, WOLF3_SCALE, flip=True)]
    k += [c("wf_mushroom_small", 300, 480, scale=0.8), c("grass", 470, 560, scale=0.9), 
          c("flower_rose", 620, 610, scale=0.8), c("grass", 760, 640), c("flower_sun", 980, 620, scale=0.8), c("stone_small", 860, 700, scale=0.7),
          c("grass", 1150, 690, scale=1.1), c("flower_berry", 240, 690, scale=0.8), c("bush_flowers", 120, 796, scale=0.9),
          c("bush", 700, 797, scale=0.7), c("grass", 420, 740, scale=1.1), c("flower_rose", 1080, 760, scale=0.7)]
    k += [arrow("arrow1", 146, 140), arrow("arrow2", 788, 126, -90), arrow("arrow3", 330, 150), arrow("arrow4", 410, 340),
          arrow("arrow5", 600, 350), arrow("arrow6", 880, 330), arrow("arrow7", 200, 420, 90)]
    return clip("wolf_sc_1", 1, k)


# ============================================================ scene 2 =====
S2_MARKER = (594, -150)     # the tricycle starts here and rolls down the road, -5, +1.5 a tick
S2_MARKER1 = (300, -250)    # the ring starts at the spring and floats down the stream, -1.4, +1.1 a tick


def road_y(x):
    return S2_MARKER[1] + (S2_MARKER[0] - x) * 0.3


def stream_y(x):
    return S2_MARKER1[1] + (S2_MARKER1[0] - x) * 1.1 / 1.4


BRIDGE_X = (S2_MARKER[1] - S2_MARKER1[1] + 0.3 * S2_MARKER[0] - 1.1 / 1.4 * S2_MARKER1[0]) / (0.3 - 1.1 / 1.4)


def stream_banks(widen=0.0):
    """The stream's two banks, from the spring down past the bottom left: it bends gently either
    side of the ring's line (never so far that the ring leaves the water) and widens as it goes."""
    L = math.hypot(1.4, 1.1)
    nx, ny = 1.1 / L, 1.4 / L          # across the stream, to its right bank
    left, right = [], []
    for x in range(S2_MARKER1[0] + 10, -760, -24):
        d = S2_MARKER1[0] - x
        bend = 16 * math.sin(d / 110) * min(1, d / 90)
        hw = 24 + 0.04 * d + 4 * math.sin(x / 37) + widen
        cx, cy = x, stream_y(x)
        left.append((cx + nx * (bend - hw), cy + ny * (bend - hw)))
        right.append((cx + nx * (bend + hw + 3 * math.sin(x / 29)), cy + ny * (bend + hw + 3 * math.sin(x / 29))))
    return left, right, (nx, ny)


def howler():
    """scene 2 wolf1: sits on its rock and howls at the moon from 11 to 36, then settles. 48 frames."""
    P = "wf_"
    rig = wolf(P, 97)
    a = Anim(48)
    rest = dict(STAND, body=-10)
    a.key(1, **rest, body__sym="wf_body_sit", leg_f__sym=None, leg_ff__sym=None, leg_b__sym=None, leg_bf__sym=None)
    a.key(1, mouth__sym="wf_mouth")
    a.key(8, head=-40, body=-16, root__y=-4).key(11, head=-56, ease="out")
    a.key(11, mouth__sym="wf_mouth_howl", eyes__sym=P + "eyes_closed")
    for f in range(14, 36, 6):
        a.key(f, head=-60).key(f + 3, head=-52)
    a.key(36, mouth__sym="wf_mouth", eyes__sym=P + "eyes_happy").key(44, eyes__sym=blink(P, 97))
    wag(a, 12, 36, 6, 14)
    a.key(40, **rest).key(48, **rest)
    notes = Part("n", None, (110, -230), None)
    rig = rig.extended([notes])
    a.key(12, n__sym=None).key(13, n__sym="notes", n__alpha=1, n__s=0.5, n__x=0, n__y=30).key(34, n__y=-40, n__x=30, n__alpha=0, n__s=1.1, ease="out").key(35, n__sym=None)
    return wolf_clip("wf_howler", a, rig, tap=(20, -100, 90, 80))


def moon_clip():
    """scene 2 moon: wakes and smiles on 6 (the full moon), glows, nods off again by 36."""
    a = Anim(36).key(1, m__s=1, m=0, m__sym="moon").key(6, m__sym="moon_full", m__s=1.1, ease="out").key(12, m__s=1.02, m=-6)
    a.key(20, m=6).key(28, m=0, m__s=1).key(30, m__sym="moon").key(36, m__s=1, m=0)
    a.key(1, g__alpha=0, g__s=0.8).key(6, g__alpha=0.9, g__s=1, ease="out").key(30, g__alpha=0, g__s=1.1)
    return clip("wf_moon", 36, a.children(Rig([Part("g", None, (0, 0), "wf_moon_halo"), Part("m", None, (0, 0), "moon")])))


def clouds_clip():
    """scene 2 clouds: two clouds puff up on 2 and shed sparkles, bob and settle by 40."""
    a = Anim(40)
    for n, d in (("a", 1), ("b", -1)):
        a.key(1, **{n + "__s": 1, n + "__y": 0, n + "__x": 0}).key(2, **{n + "__s": 1.12, n + "__y": -8}, ease="out")
        a.key(10, **{n + "__s": 0.96, n + "__x": 10 * d}).key(20, **{n + "__s": 1.04, n + "__x": -6 * d}).key(32, **{n + "__s": 1, n + "__x": 0, n + "__y": 0})
        a.key(40, **{n + "__s": 1, n + "__x": 0, n + "__y": 0})
    for i in range(3):
        n = f"sp{i}"
        a.key(1, **{n + "__sym": None}).key(2, **{n + "__sym": "sparkle", n + "__alpha": 1, n + "__s": 0.3, n + "__y": 0})
        a.key(20 + 4 * i, **{n + "__alpha": 0, n + "__s": 0.8, n + "__y": 60 + 10 * i}, ease="out").key(21 + 4 * i, **{n + "__sym": None})
    rig = Rig([Part("b", None, (130, 24), "cloud_2", scale=(0.7, 0.7)), Part("a", None, (0, 0), "cloud_1")]
              + [Part(f"sp{i}", None, (-80 + 80 * i, 10), None) for i in range(3)])
    return clip("wf_clouds", 40, a.children(rig) + [tap_area(50, -40, 170, 70)])


def wheel():
    a = Anim(12).key(1, w=0).key(12, w=330, ease="lin")
    return clip("wf_wheel_spin", 12, a.children(Rig([Part("w", None, (0, 0), "wf_wheel")])))


def tricycle():
    """scene 2 wolf4: pedals in place on frame 1 (the code rolls it down the road); rings its bell on 15,
    waves, and pedals on by 40."""
    P = "wp_"
    front = Part("front", None, (80, -38), "wf_wheel_spin", scale=(1.3, 1.3))
    back = Part("back", None, (-58, -26), "wf_wheel_spin", scale=(0.9, 0.9))
    frame = Part("trike", None, (0, 0), "wf_trike", scale=(1.3, 1.3))
    bell = Part("bell", None, (74, -150), "wf_bell")
    ring = Part("ring", None, (70, -150), None)
    rig = wolf(P, 89)
    parts = [p for p in rig.parts if p.name not in ("leg_f", "leg_ff", "leg_b", "leg_bf")]
    rig = Rig([back, front, frame] + parts + [bell, ring])
    rig.by_name["body"].at = (-14, -58)
    rig.by_name["body"].symbol = P + "body_sit"
    a = Anim(40)
    a.key(1, body=0, head=0, tail=0, bell=0, root__y=0).key(1, ring__sym=None, mouth__sym="wf_mouth")
    a.key(10, head=-10, body=-4).key(13, bell=-20).key(15, bell=20, head=-16, ease="out").key(17, bell=-16).key(19, bell=12).key(22, bell=0)
    a.key(14, ring__sym=None).key(15, ring__sym="sparkle", ring__alpha=1, ring__s=0.4).key(26, ring__s=1.2, ring__alpha=0, ease="out").key(27, ring__sym=None)
    a.key(15, eyes__sym=P + "eyes_happy", mouth__sym="wf_mouth_open").key(28, eyes__sym=blink(P, 89), mouth__sym="wf_mouth")
    a.key(22, root__y=-6).key(26, root__y=0)
    wag(a, 14, 34, 5, 20)
    a.key(32, head=0, body=0).key(40, head=0, body=0, bell=0, root__y=0)
    return clip("wf_tricycle", 40, a.children(rig) + [tap_area(10, -80, 100, 80)])


def cub():
    """scene 2 wolf3, the cub: sniffs, then cries on 25; its frame 30 starts the mother; rocked in her song from
    about 47, smiling by 60, at rest from 88 to its end (110; the mother ends at its 93)."""
    P = "wp_"
    tears = [Part(f"t{i}", "head", (18 + 6 * i, -22), None) for i in range(2)]
    rig = wolf(P, 71, head_top=tuple(tears))
    a = Anim(110)
    rest = dict(STAND)
    a.key(1, **rest, body__sym=P + "body_sit", leg_f__sym=None, leg_ff__sym=None, leg_b__sym=None, leg_bf__sym=None)
    a.key(1, mouth__sym="wf_mouth")
    a.key(8, head=20).key(12, head=10).key(16, head=24).key(20, head=0)
    a.key(22, head=0, body=0).key(25, head=-26, body=-6, ease="out")
    a.key(25, mouth__sym="wf_mouth_howl", eyes__sym=P + "eyes_closed")
    for f in range(27, 46, 4):
        a.key(f, head=-30, root__y=-4).key(f + 2, head=-22, root__y=0)
    for i, t in enumerate(tears):
        n = t.name
        for f0 in (26 + 3 * i, 36 + 3 * i):
            a.key(f0 - 1, **{n + "__sym": None}).key(f0, **{n + "__sym": "drop", n + "__alpha": 1, n + "__y": 0, n + "__s": 0.3})
            a.key(f0 + 8, **{n + "__y": 40, n + "__alpha": 0}, ease="in").key(f0 + 9, **{n + "__sym": None})
    a.key(48, head=-6, body=0, mouth__sym="wf_mouth", eyes__sym=P + "eyes_closed")
    for f in range(50, 86, 12):
        a.key(f, body=-5, head=-10).key(f + 6, body=5, head=-2)
    a.key(60, eyes__sym=P + "eyes_happy")
    wag(a, 60, 84, 5, 16)
    a.key(86, eyes__sym=blink(P, 71))
    a.key(88, **rest).key(110, **rest)
    return wolf_clip("wf_cub", a, rig, tap=(20, -70, 70, 60))


def mother():
    """scene 2 wolf2, the mother: leans to her cub, sings on 17, nuzzles and rocks it, at rest again by 60 (64)."""
    P = "wf_"
    note = Part("n", None, (130, -200), None)
    rig = wolf(P, 101, head_top=(Part("flower", "head", (-10, -82), "flower_rose", scale=(0.5, 0.5), rot=-20),), extra_top=(note,))
    a = Anim(64)
    still(a, 1, 64)
    a.key(1, mouth__sym="wf_mouth", n__sym=None)
    a.key(10, head=20, body=6, leg_f=-10).key(14, head=16)
    a.key(17, mouth__sym="wf_mouth_open", eyes__sym=P + "eyes_closed", head=10)
    for f in range(20, 52, 8):
        a.key(f, head=22, body=8).key(f + 4, head=12, body=4)
    a.key(17, n__sym="notes", n__alpha=1, n__s=0.5, n__x=0, n__y=20).key(44, n__alpha=0, n__x=-40, n__y=-50, n__s=1, ease="out").key(45, n__sym=None)
    a.key(50, mouth__sym="wf_mouth", eyes__sym=P + "eyes_happy").key(58, eyes__sym=blink(P, 101))
    wag(a, 20, 56, 6, 14)
    still(a, 60)
    return wolf_clip("wf_mother", a, rig)


def ring_float():
    """scene 2 wolf5 on its rubber ring: bobs; puffs its cheeks and spits a fountain of water on 28; 48 frames
    (the code floats it down the stream)."""
    P = "wf_"
    ring_b = Part("ring_b", None, (0, 0), "wf_ring_back")
    head = Part("head", None, (-36, 12), P + "head")
    eyes = Part("eyes", "head", (0, 0), blink(P, 61))
    mouth = Part("mouth", "head", (0, 0), "wf_mouth")
    ring_f = Part("ring_f", None, (0, 0), "wf_ring_front")
    paw_l = Part("paw_l", None, (-30, 14), "wf_paw")
    paw_r = Part("paw_r", None, (36, 12), "wf_paw")
    drops = [Part(f"d{i}", "head", (62, -20), None) for i in range(3)]
    rig = Rig([ring_b, head, eyes, mouth, ring_f, paw_l, paw_r] + drops)
    a = Anim(48)
    a.key(1, head=0, head__sx=1, root__y=0, paw_l=0, paw_r=0, paw_l__y=0, paw_r__y=0)
    a.key(20, paw_l__y=-6, paw_r__y=-6).key(28, paw_l__y=-12, paw_r__y=-12, ease="out").key(40, paw_l__y=0, paw_r__y=0).key(1, mouth__sym="wf_mouth")
    a.key(16, head=-6).key(18, mouth__sym="wf_mouth_chew", head__sx=1.06).key(26, head__sx=1.1, head=-12)
    a.key(28, head__sx=1, head=-20, mouth__sym="wf_mouth_howl", eyes__sym=P + "eyes_happy", ease="out")
    for i, d in enumerate(drops):
        n = d.name
        a.key(27, **{n + "__sym": None}).key(28, **{n + "__sym": "drop", n + "__alpha": 1, n + "__x": 0, n + "__y": 0, n + "__s": 0.5})
        a.key(36, **{n + "__x": 50 + 30 * i, n + "__y": -90 + 20 * i, n + "__s": 0.8}, ease="out")
        a.key(44, **{n + "__x": 80 + 40 * i, n + "__y": 10, n + "__alpha": 0}, ease="in").key(45, **{n + "__sym": None})
    a.key(38, mouth__sym="wf_mouth", eyes__sym=blink(P, 61)).key(40, head=0)
    for f in (4, 16, 30, 40):
        a.key(f, root__y=-4).key(f + 6, root__y=2)
    a.key(48, head=0, head__sx=1, root__y=0)
    return clip("wf_ring_wolf", 48, a.children(rig) + [tap_area(0, -60, 90, 70)])


def bird2():
    """scene 2 bird: chirps on 2, flies a loop over the tree and lands on its branch again by 56; holds 60."""
    rig = kc.songbird_rig("blue")
    rig.by_name["wing"].symbol = "wf_bird_wings"
    a = Anim(60).key(1, root__x=0, root__y=0, body=0, root__sx=1).key(1, beak__sym="songbird_blue_beak")
    a.key(2, beak__sym="songbird_blue_beak_open").key(9, beak__sym="songbird_blue_beak")
    for f, x, y in ((3, 0, 0), (12, -80, -60), (22, -200, -20), (32, -140, 60), (42, -20, 30), (52, 20, -10), (56, 0, 0)):
        a.key(f, root__x=x, root__y=y, ease="io" if f in (3, 56) else "lin")
    a.key(1, root__sx=1, ease="hold").key(4, root__sx=-1, ease="hold").key(30, root__sx=1, ease="hold")
    a.key(60, root__x=0, root__y=0, body=0)
    kids = a.children(rig, names={"wing": "bird_1"}) + [tap_area(0, -46, 60, 50)]
    return clip("wf_bird", 60, kids)


def bird_wings():
    a = Anim(12).key(1, w=0).key(2, w=-70).key(7, w=30).key(12, w=-60)
    return clip("wf_bird_wings", 12, a.children(Rig([Part("w", None, (0, 0), "songbird_blue_wing")])))


def scene2_art():
    def band(fill, pts, rim=True):
        d = "M-620,420 " + " ".join(f"L{x:.0f},{y:.0f}" for x, y in pts) + " L620,420 Z"
        out = path(d, fill, w=W1)
        if rim:
            out += stroke_path("M" + " L".join(f"{x:.0f},{y + 7:.0f}" for x, y in pts), 6, WHITE, 0.2)
        return out
    xs = range(-620, 621, 20)
    g = band(SAGE, [(x, -150 - 40 * math.sin(x / 180 + 0.4) - 12 * math.sin(x / 70)) for x in xs])
    g += band(LEAF, [(x, road_y(x) - 60 - 14 * math.sin(x / 120 + 1.0)) for x in xs])
    # the road the tricycle rolls down
    top = [(x, road_y(x) - 16) for x in range(-640, 761, 40)]
    bot = [(x, road_y(x) + 18 + 6 * math.sin(x / 60)) for x in range(760, -641, -40)]
    g += path("M" + " L".join(f"{x:.0f},{y:.0f}" for x, y in top + bot) + " Z", SAND, w=3)
    # the stream from the spring down to the bottom left, bending and wider as it goes: a sandy
    # bank under the water, the water, then the ripples along its bends
    left, right, (nx, ny) = stream_banks(widen=6)
    g += path(smooth(left) + " L" + smooth(list(reversed(right)))[1:] + " Z", "#9E9A7E", w=3)
    left, right, _ = stream_banks()
    g += path(smooth(left) + " L" + smooth(list(reversed(right)))[1:] + " Z", "url(#st)", w=W1)
    for (lx, ly), (rx, ry) in list(zip(left, right))[2::4]:
        mx, my = (lx + rx) / 2, (ly + ry) / 2
        g += stroke_path(f"M{mx - 12:.0f},{my - 3:.0f} q12,-6 24,0", 3, WHITE, 0.5)
    for (lx, ly) in left[5::7]:
        g += ellipse(lx - nx * 6, ly - ny * 6, 9, 5, LIGHTFUR, w=2.5)
    for (rx, ry) in right[3::6]:
        g += stroke_path(f"M{rx + 6:.0f},{ry + 4:.0f} q-2,-14 2,-24 M{rx + 12:.0f},{ry + 6:.0f} q4,-10 10,-16", 3.5, MOSS)
    g += ellipse(S2_MARKER1[0] + 10, S2_MARKER1[1] - 6, 70, 26, LAVENDER, w=W1) + ellipse(S2_MARKER1[0] - 50, S2_MARKER1[1] + 4, 30, 16, LAVENDER, w=W1)
    art.add("wf_s2_ground", CENTRED, g, defs=linear("st", [(0, WATER), (1, SEAGREEN)]))
    # the bridge where the road crosses the stream
    b = path("M-80,0 Q0,-40 80,0 L80,14 Q0,-24 -80,14 Z", COCOA, w=W1)
    for x in range(-60, 80, 30):
        b += stroke_path(f"M{x},{-20 + abs(x) * 0.24:.0f} l0,18", 3, FUR)
    b += stroke_path("M-80,-24 Q0,-64 80,-24", 5, COCOA) + stroke_path("M-70,-24 l0,24 M70,-24 l0,24", 5, COCOA)
    art.add("wf_bridge", (-86, -70, 172, 90), b)
    fur, dark, belly = wp.COATS["wp_"]
    for P in ("wp_", "wf_"):
        fur, dark, belly = wp.COATS[P]
        if P + "body_sit" in art.symbols:
            continue
        sit = ellipse(-20, -40, 50, 40, fur, w=W) + ellipse(24, -70, 40, 54, fur, w=W)
        sit += path("M34,-118 C60,-116 70,-90 64,-64 C60,-44 48,-30 36,-26 C46,-56 50,-92 34,-118 Z", belly, w=W)
        sit += ellipse(-30, -6, 26, 10, fur, w=W) + ellipse(36, -6, 18, 9, fur, w=W) + ellipse(56, -6, 16, 8, fur, w=W)
        sit += shade("M-60,-30 C-50,-10 0,-4 20,-14 C0,-6 -40,-8 -60,-30 Z", 0.2)
        art.add(P + "body_sit", (-76, -130, 150, 142), sit)
    # tricycle: the frame between the wheels, the seat under the rider
    t = stroke_path("M-46,-22 L0,-40 L64,-30 M0,-40 L50,-100", 7, BERRY) + rect(-34, -54, 56, 12, COCOA, rx=6, w=3)
    t += stroke_path("M40,-104 L70,-108", 6, INK)
    art.add("wf_trike", (-56, -116, 134, 84), t)
    art.add("wf_wheel", (-34, -34, 68, 68), circle(0, 0, 28, CREAM, w=6) + circle(0, 0, 20, "none", w=2)
            + stroke_path("M-20,0 L20,0 M0,-20 L0,20", 2.5, INK, 0.6) + circle(0, 0, 6, SUN, w=2))
    art.add("wf_bell", (-12, -14, 24, 24), circle(0, 0, 9, SUN, w=3) + circle(0, 6, 3, INK, stroke=False))
    # the rubber ring, back half and front half, with the wolf between
    ring = lambda half: ('<g>' + ellipse(0, 0, 70, 26, ROSE, w=W1) + ellipse(0, 0, 40, 12, WATER, w=3) + '</g>')
    art.add("wf_ring_back", (-76, -32, 152, 64), ellipse(0, 0, 70, 26, ROSE, w=W1) + ellipse(0, -2, 42, 12, SEAGREEN, w=3))
    front = path("M-70,0 C-70,16 -40,26 0,26 C40,26 70,16 70,0 C60,10 40,14 0,14 C-40,14 -60,10 -70,0 Z", ROSE, w=W1)
    front += path("M-30,14 L-20,26 L10,26 L20,14 Z", CREAM, stroke=False) + path("M40,10 L50,20 L62,14 L56,6 Z", CREAM, stroke=False)
    front += light("M-60,4 C-50,12 -30,16 -10,16 C-30,12 -50,8 -60,4 Z", 0.5)
    art.add("wf_ring_front", (-76, -4, 152, 36), front)
    fur = wp.COATS["wf_"][0]
    art.add("wf_paw", (-18, -12, 36, 24), ellipse(0, 0, 14, 8, fur, w=W) + stroke_path("M-4,2 l0,5 M4,2 l0,5", 2.5, INK, 0.5))
    art.add("wf_fire_glow", (-90, -90, 180, 180), circle(0, 0, 88, "url(#fg)", stroke=False),
            defs=radial("fg", [(0, SUN, 0.7), (0.5, HONEY, 0.35), (1, HONEY, 0)]))
    art.add("wf_fire_logs", (-46, -20, 92, 26), rect(-40, -14, 80, 14, COCOA, rx=7, w=3, extra='transform="rotate(-10)"')
            + rect(-40, -14, 80, 14, FUR, rx=7, w=3, extra='transform="rotate(10)"') + ellipse(0, 2, 40, 4, INK, stroke=False, opacity=0.3))
    art.add("wf_flames", (-30, -70, 60, 74), path("M0,-64 C18,-44 26,-26 22,-10 C18,2 -18,2 -22,-10 C-26,-26 -14,-34 -8,-48 C-4,-36 2,-36 0,-64 Z", APRICOT, w=3)
            + path("M0,-40 C10,-28 12,-16 8,-8 C4,-2 -4,-2 -8,-8 C-10,-16 -6,-24 0,-40 Z", SUN, stroke=False))
    # a little tent with a lantern in its door
    t = path("M-90,0 L0,-120 L90,0 Z", SEAGREEN, w=W1) + path("M0,-120 L-30,0 L30,0 Z", INK, w=3)
    t += path("M0,-120 L-30,0 L-48,0 Z", TWILIGHT, stroke=False, opacity=0.8) + circle(0, -24, 10, SUN, w=3) + circle(0, -24, 24, SUN, stroke=False, opacity=0.3)
    t += stroke_path("M0,-120 L0,-136 M-90,0 L-104,6 M90,0 L104,6", 3)
    art.add("wf_tent", (-108, -140, 216, 150), t)
    art.add("wf_moon_halo", (-120, -120, 240, 240), circle(0, 0, 110, STAR, stroke=False, opacity=0.25) + circle(0, 0, 80, STAR, stroke=False, opacity=0.3))
    art.add("wf_rock_night", (-94, -92, 186, 96), path("M-80,0 C-90,-40 -60,-80 -10,-84 C40,-88 84,-56 86,-14 C86,-4 80,0 70,0 Z", LAVENDER, w=W1)
            + shade("M30,-80 C70,-66 88,-40 86,-14 C86,-4 80,0 70,0 L30,0 C50,-30 46,-60 30,-80 Z", 0.25))


def campfire():
    """A small fire by the cub and its mother: the flames flicker by themselves, a loop of 24 frames."""
    a = Anim(24).key(1, f__sy=1, f__sx=1, f=0).key(7, f__sy=1.12, f__sx=0.94, f=3).key(13, f__sy=0.94, f__sx=1.04, f=-2)
    a.key(19, f__sy=1.08, f__sx=0.97, f=2).key(24, f__sy=1, f__sx=1, f=0)
    a.key(1, g__s=1, g__alpha=0.8).key(12, g__s=1.06, g__alpha=1).key(24, g__s=1, g__alpha=0.8)
    rig = Rig([Part("g", None, (0, -20), "wf_fire_glow"), Part("l", None, (0, 0), "wf_fire_logs"), Part("f", None, (0, -6), "wf_flames")])
    return clip("wf_campfire", 24, a.children(rig))


def scene2_clips():
    campfire(); howler(); moon_clip(); clouds_clip(); wheel(); tricycle(); cub(); mother(); ring_float(); bird_wings(); bird2()


def scene2():
    O = (-600, -400)
    k = [c("sky_night", *O)]
    k += [c("star_twinkle", x, y, scale=0.5) for x, y in ((-480, -330), (-120, -300), (220, -320), (380, -250), (-10, -180), (520, -330))]
    k += [c("wf_s2_ground"), c("tree_round_sage", 510, -40, scale=0.62), c("bush", -520, 396, scale=0.8), c("bush_flowers", 530, 396, scale=0.7)]
    k += [c("veil_night", *O)]
    k += [tappable("wf_moon", "moon", -150, -172, 0.9), tappable("wf_clouds", "clouds", 215, -194, 0.7)]
    k += [c("star_twinkle", x, y, scale=0.4) for x, y in ((-300, 150), (-120, 260), (40, 160), (-460, 230))]
    k += [tappable("wf_bird", "bird", 470, -150, 0.7)]
    k += [c("wf_tent", -420, 236, scale=0.9), c("wf_campfire", 90, 196, scale=0.8)]
    k += [c("wf_rock_night", -360, 46, scale=0.9), tappable("wf_howler", "wolf1", -385, -14, 0.8)]
    k += [tappable("wf_ring_wolf", "wolf5", *S2_MARKER1, 0.7)]
    k += [c("wf_bridge", BRIDGE_X, road_y(BRIDGE_X) + 14, rotation=round(-math.degrees(math.atan(0.3)), 2))]
    k += [tappable("wf_tricycle", "wolf4", 420, road_y(420), 0.6, flip=True)]
    k += [marker("marker", *S2_MARKER), marker("marker1", *S2_MARKER1), marker("marker1_1", S2_MARKER1[0] - 200, stream_y(S2_MARKER1[0] - 200))]
    k += [tappable("wf_cub", "wolf3", 236, 200, 0.68)]
    k += [tappable("wf_mother", "wolf2", 424, 210, 0.78, flip=True)]
    k += [c("grass", -520, 300), c("flower_berry", -420, 330, scale=0.8), c("grass", 560, 320), c("stone_small", 100, 330, scale=0.7),
          c("grass", -200, 380, scale=1.1), c("flower_rose", 300, 390, scale=0.7)]
    k += [arrow("arrow1", -340, -190), arrow("arrow2", 240, 40), arrow("arrow3", 420, 30), arrow("arrow4", 410, -200, 90)]
    # the characters in the light of the sky
    return clip("wolf_sc_2", 1, scene.in_light(k, "night", INDIGO, 0.22, kit=0.45))


# ============================================================ scene 3 =====
S3_MARKER = (594, -40)      # the walker starts here and walks -5, +0.5 a tick


def walk_y(x):
    return S3_MARKER[1] + (S3_MARKER[0] - x) * 0.1


def window_wolf():
    """scene 3 wolf1: looks out of the cabin window, ducks, pops up and waves on 22, settles by 40."""
    P = "wf_"
    head = Part("head", None, (0, 0), P + "head")
    eyes = Part("eyes", "head", (0, 0), blink(P, 93))
    mouth = Part("mouth", "head", (0, 0), "wf_mouth")
    paw = Part("paw", None, (40, 10), "wf_paw_up")   # beside the muzzle, waving
    rig = Rig([head, eyes, mouth, paw])
    a = Anim(40).key(1, head=0, head__y=0, paw=0, paw__y=40, paw__alpha=0).key(1, mouth__sym="wf_mouth")
    a.key(1, paw__x=56)
    a.key(6, head__y=30, head=10).key(12, head__y=40).key(20, head__y=-10, head=-10, ease="out")
    a.key(16, paw__alpha=0, paw__y=40).key(17, paw__alpha=1).key(22, paw__y=-40, paw=-20, ease="out")
    for f in (22, 26, 30):
        a.key(f, paw=-20).key(f + 2, paw=20)
    a.key(22, mouth__sym="wf_mouth_open", eyes__sym=P + "eyes_happy").key(32, mouth__sym="wf_mouth", eyes__sym=blink(P, 93))
    a.key(34, paw=0, paw__y=40, head__y=0, head=0).key(35, paw__alpha=0).key(40, head=0, head__y=0, paw__alpha=0)
    return clip("wf_window_wolf", 40, a.children(rig))


def griller():
    """scene 3 wolf2 at the grill: sniffs, takes a sausage and gulps it on 38, 45 and 55; new sausages by 62 (64)."""
    P = "wf_"
    sausages = [Part(f"s{i}", None, (120 + 26 * i, -66), "wf_sausage") for i in range(3)]
    grill = Part("grill", None, (150, 0), "wf_grill")
    smoke = Part("smoke", None, (150, -110), "wf_smoke")
    rig = wolf(P, 85, head_top=(Part("hat", "head", (10, -74), "wf_chef_hat"),))
    rig = Rig(rig.parts + [grill] + sausages + [smoke])
    a = Anim(64)
    still(a, 1, 64)
    a.key(1, mouth__sym="wf_mouth", smoke__y=0, smoke__alpha=0.8)
    for f in range(1, 65, 16):
        a.key(f, smoke__y=0, smoke__alpha=0.8).key(f + 15, smoke__y=-40, smoke__alpha=0.2, ease="lin")
    a.key(8, head=20).key(14, head=30, eyes__sym=P + "eyes_happy").key(20, head=10)
    for i, (f, sz) in enumerate(zip((38, 45, 55), sausages)):
        n = sz.name
        a.key(f - 6, head=30, root__x=10).key(f - 3, head=36)
        a.key(f - 3, **{n + "__x": 0, n + "__y": 0, n + "__alpha": 1}).key(f, **{n + "__x": -40 - 26 * i, n + "__y": -36, n + "__alpha": 0}, ease="in")
        a.key(f, head=-20, root__x=0, mouth__sym="wf_mouth_open", eyes__sym=P + "eyes_closed", body__sy=1.04)
        a.key(f + 3, mouth__sym="wf_mouth_chew", body__sy=1).key(f + 5, eyes__sym=P + "eyes_happy")
        a.key(58, **{n + "__alpha": 0, n + "__y": -30}).key(61 + i, **{n + "__alpha": 1, n + "__y": 0, n + "__x": 0}, ease="in")
    a.key(58, head=0, mouth__sym="wf_mouth").key(60, eyes__sym=blink(P, 85))
    wag(a, 40, 60, 5, 18)
    still(a, 60)
    return wolf_clip("wf_griller", a, rig, tap=(40, -90, 130, 80))


def snow_clip():
    """scene 3 snow: the clump on the bough falls on 2, bursts on the wolf below by 8, settles on the bough again by 36."""
    a = Anim(40).key(1, c__y=0, c__alpha=1, c__s=1, c=0).key(2, c__y=10, c=10).key(8, c__y=FALL, c=30, c__s=1.2, ease="in")
    a.key(9, c__alpha=0).key(28, c__alpha=0, c__y=-10, c__s=0.6, c=0).key(36, c__alpha=1, c__y=0, c__s=1)
    a.key(1, p__alpha=0, p__s=0.5).key(8, p__alpha=0, p__s=0.6).key(9, p__alpha=1, p__s=1).key(20, p__alpha=0, p__s=1.6, ease="out")
    rig = Rig([Part("bough", None, (0, 0), "wf_bough"), Part("c", None, (0, -16), "wf_snow_clump"), Part("p", None, (0, FALL - 30), "puff")])
    return clip("wf_snow", 40, a.children(rig) + [tap_area(0, -10, 80, 40)])


FALL = 150     # from the bough down to wolf5's back, in the snow clip's units


def snowed_wolf():
    """scene 3 wolf5: looks up, is snowed under on 8, peeks out, shakes the snow off on 63, shivers on 83, rests by 96."""
    P = "wp_"
    pile = Part("pile", None, (0, 0), None)
    flakes = [Part(f"f{i}", None, (-60 + 50 * i, -90), None) for i in range(4)]
    rig = wolf(P, 75, head_top=(Part("scarf", "head", (-8, 6), "wf_scarf"),))
    rig = Rig(rig.parts + [pile] + flakes)
    a = Anim(96)
    still(a, 1, 96)
    a.key(1, pile__sym=None, mouth__sym="wf_mouth")
    a.key(3, head=-24).key(7, head=-30)
    a.key(7, pile__sym=None).key(8, pile__sym="wf_snowpile", pile__sy=0.3, pile__sx=0.8).key(12, pile__sy=1, pile__sx=1, ease="out")
    a.key(8, eyes__sym=P + "eyes_closed", head=0, body__sy=0.9)
    a.key(30, eyes__sym=P + "eyes", eyes__alpha=1).key(44, eyes__sym=blink(P, 75))
    a.key(56, pile__sy=1).key(60, pile__sy=1.06).key(62, pile__sy=0.9)
    a.key(62, pile__sym="wf_snowpile").key(63, pile__sym=None, body__sy=1)
    for i, fl in enumerate(flakes):
        n = fl.name
        for f0 in (63, 83):
            a.key(f0 - 1, **{n + "__sym": None}).key(f0, **{n + "__sym": "puff", n + "__alpha": 1, n + "__x": 0, n + "__y": 0, n + "__s": 0.4})
            a.key(f0 + 8, **{n + "__x": (i - 1.5) * 50, n + "__y": -60, n + "__alpha": 0, n + "__s": 0.9}, ease="out").key(f0 + 9, **{n + "__sym": None})
    for f0 in (63, 83):
        for f in range(f0, f0 + 8, 2):
            a.key(f, body=-6, head=-8, tail=20).key(f + 1, body=6, head=8, tail=-20)
    a.key(63, eyes__sym=P + "eyes_happy", mouth__sym="wf_mouth_open").key(72, body=0, head=0, tail=0, mouth__sym="wf_mouth")
    a.key(83, mouth__sym="wf_mouth_open").key(92, body=0, head=0, tail=0, mouth__sym="wf_mouth", eyes__sym=blink(P, 75))
    still(a, 92)
    return wolf_clip("wf_snowed_wolf", a, rig)


def walker3():
    """scene 3 wolf6: a walking loop of 24 frames that plays by itself (the code walks it across)."""
    P = "wf_"
    rig = wolf(P, 69, head_top=(Part("hat", "head", (8, -70), "wf_hat"),))
    a = Anim(24)
    still(a, 1)
    for f0 in (1, 13):
        a.key(f0, leg_f=SWING, leg_bf=SWING, leg_b=-SWING, leg_ff=-SWING, root__y=0, head=2)
        a.key(f0 + 3, root__y=-5).key(f0 + 6, leg_f=-SWING, leg_bf=-SWING, leg_b=SWING, leg_ff=SWING, root__y=0, head=-2)
        a.key(f0 + 9, root__y=-5)
    a.key(24, leg_f=SWING * 0.8, leg_bf=SWING * 0.8, leg_b=-SWING * 0.8, leg_ff=-SWING * 0.8, root__y=0, head=1)
    wag(a, 1, 24, 6, 14)
    return wolf_clip("wf_walker3", a, rig)


TUG_GAP = 170    # from each wolf's feet to the middle of the stick, in the clip's units


def tug():
    """scene 3 wolf_tug: two wolves pull a stick. 1-46 the left one wins (the big pull on 8, the right one tumbles
    and laughs); 47-90 the right one wins (its pull on 51). Frames 1, 46, 47 and 90 the same rest pose."""
    L, R = "wf_", "wp_"
    left = wp.wolf_rig(L)
    right = wp.wolf_rig(R)
    parts = []
    for side, rig in (("l", left), ("r", right)):
        for p in rig.parts:
            par = None if p.parent is None else f"{side}_{p.parent}"
            q = Part(f"{side}_{p.name}", par if par else f"{side}_root", p.at, p.symbol, p.rot0, p.scale0)
            parts.append(q)
        parts.insert(len(parts) - len(rig.parts), Part(f"{side}_root", None, (-TUG_GAP if side == "l" else TUG_GAP, 0), None,
                                                        scale=(1, 1) if side == "l" else (-1, 1)))
    rig = Rig(parts)
    rig.by_name["l_eyes"].symbol = blink(L, 81)
    rig.by_name["r_eyes"].symbol = blink(R, 73)
    a = Anim(90)
    rest = {}
    for side in "lr":
        rest.update({f"{side}_body": 0, f"{side}_head": 0, f"{side}_leg_f": 0, f"{side}_leg_b": 0, f"{side}_tail": 0,
                     f"{side}_root__x": 0, f"{side}_root__y": 0})
    for f in (1, 46, 47, 90):
        a.key(f, **rest)
    a.key(1, l_mouth__sym="wf_mouth", r_mouth__sym="wf_mouth")

    def contest(start, winner, loser, big):
        w, l_ = winner, loser
        back = -1 if w == "l" else 1   # the winner pulls towards its own side
        for f in range(start + 1, big - 1, 2):
            a.key(f, **{f"{w}_root__x": 6 * back, f"{l_}_root__x": 6 * back})
            a.key(f + 1, **{f"{w}_root__x": 0, f"{l_}_root__x": 0})
        a.key(big - 1, **{f"{w}_body": 8, f"{w}_leg_f": 30, f"{l_}_leg_f": 30})
        a.key(big, **{f"{w}_root__x": 30 * back, f"{w}_body": -10, f"{w}_head": -16, f"{w}_leg_f": 40, f"{w}_leg_b": -20,
                      f"{l_}_root__x": 24 * back, f"{l_}_root__y": -20, f"{l_}_body": 16, f"{l_}_head": 20, f"{l_}_leg_f": -40}, ease="out")
        a.key(big, **{f"{w}_eyes__sym": (L if w == "l" else R) + "eyes_happy"})
        a.key(big + 8, **{f"{l_}_root__y": 0, f"{l_}_body": 26, f"{l_}_head": 30, f"{l_}_leg_f": -50}, ease="in")
        a.key(big + 12, **{f"{l_}_mouth__sym": "wf_mouth_open", f"{l_}_eyes__sym": (L if l_ == "l" else R) + "eyes_happy"})
        for f in range(big + 4, big + 30, 6):
            a.key(f, **{f"{w}_tail": 24, f"{l_}_tail": 18}).key(f + 3, **{f"{w}_tail": -10, f"{l_}_tail": -8})
        end = 46 if start == 1 else 90
        a.key(end - 8, **rest)
        a.key(end - 8, **{f"{side}_{k}__sym": v for side, P in (("l", L), ("r", R)) for k, v in (("mouth", "wf_mouth"), ("eyes", blink(P, 81 if side == "l" else 73)))})
    contest(1, "l", "r", 8)
    contest(47, "r", "l", 51)
    a.key(46, **rest).key(47, **rest)
    # the stick runs from mouth to mouth while both pull, then stays in the winner's mouth
    from rig import apply as ap, compose as co
    at = (-(TUG_GAP - MOUTH[0]) - 6, MOUTH[1])
    for f in range(1, 91):
        world = a.world(rig, f)
        mouths = {side: ap(co(*world[f"{side}_head"][1]), 52, -2) for side in "lr"}
        (lx, ly), (rx, ry) = mouths["l"], mouths["r"]
        big, winner = (8, "l") if f < 47 else (51, "r")
        held_by_both = f < big or f in (46, 90) or f >= (38 if f < 47 else 82)
        if held_by_both:
            ang = math.degrees(math.atan2(ry - ly, rx - lx))
            x0, y0 = lx - 6 * math.cos(math.radians(ang)), ly - 6 * math.sin(math.radians(ang))
        else:
            ang = 0.0
            x0, y0 = (lx - 6, ly) if winner == "l" else (rx - 126, ry)
        a.key(f, stick__x=x0 - at[0], stick__y=y0 - at[1], stick=ang, ease="lin")
    rig = Rig(rig.parts + [Part("stick", None, at, "wf_stick_long")])
    return clip("wf_tug", 90, a.children(rig))


def snowman():
    """scene 3 snow_man: wiggles, its hat hops off its head and back on 18, a happy face; 36 frames."""
    a = Anim(36).key(1, hat__y=0, hat=0, b=0, arm_l=0, arm_r=0).key(1, face__sym="wf_snowman_face")
    a.key(10, b=-4).key(14, b=4).key(16, b=0, hat__y=0).key(18, hat__y=-60, hat=-14, ease="out").key(18, face__sym="wf_snowman_face_happy")
    a.key(24, hat__y=0, hat=0, ease="in").key(26, hat__y=-8).key(28, hat__y=0)
    for f in (18, 22, 26):
        a.key(f, arm_l=-20, arm_r=20).key(f + 2, arm_l=10, arm_r=-10)
    a.key(32, face__sym="wf_snowman_face", arm_l=0, arm_r=0).key(36, hat__y=0, hat=0, b=0, arm_l=0, arm_r=0)
    rig = Rig([Part("arm_l", "b", (-40, -110), "wf_twig", scale=(-1, 1)), Part("arm_r", "b", (40, -110), "wf_twig"),
               Part("b", None, (0, 0), "wf_snowman"), Part("face", "b", (0, 0), "wf_snowman_face"), Part("hat", "b", (0, -196), "wf_snowman_hat")])
    return clip("wf_snowman_clip", 36, a.children(rig) + [tap_area(0, -110, 70, 110)])


def tree_shake():
    """tree1_1 of each tree: the snowy canopy shakes on 2, snow puffs fall off, it settles by 30."""
    a = Anim(30).key(1, t=0).key(2, t=-5).key(5, t=5).key(8, t=-4).key(12, t=3).key(17, t=-1).key(24, t=0).key(30, t=0)
    for i in range(3):
        n = f"p{i}"
        a.key(1, **{n + "__sym": None}).key(2, **{n + "__sym": "puff", n + "__alpha": 1, n + "__y": 0, n + "__s": 0.4})
        a.key(18 + 2 * i, **{n + "__y": 90 + 20 * i, n + "__alpha": 0, n + "__s": 0.8}, ease="in").key(19 + 2 * i, **{n + "__sym": None})
    rig = Rig([Part("t", None, (0, 0), "wf_pine")] + [Part(f"p{i}", None, (-60 + 60 * i, -120 + 30 * (i % 2)), None) for i in range(3)])
    inner = clip("wf_pine_shake", 30, a.children(rig))
    return clip("wf_tree", 1, [c("wf_pine_trunk"), {"symbol": inner, "name": "tree1_1", "plays": False}])


def scene3_art():
    xs = range(-620, 621, 20)

    def band(fill, pts, rim=True):
        d = "M-620,420 " + " ".join(f"L{x:.0f},{y:.0f}" for x, y in pts) + " L620,420 Z"
        return path(d, fill, w=W1) + (stroke_path("M" + " L".join(f"{x:.0f},{y + 8:.0f}" for x, y in pts), 8, LAVENDER, 0.35) if rim else "")
    g = band("#E6E8F2", [(x, -120 - 36 * math.sin(x / 200 + 0.8) - 10 * math.sin(x / 80)) for x in xs])
    g += band(WHITE, [(x, walk_y(x) - 50 - 12 * math.sin(x / 110 + 0.4)) for x in xs])
    top = [(x, walk_y(x) - 14) for x in range(-640, 641, 40)]
    bot = [(x, walk_y(x) + 18 + 5 * math.sin(x / 50)) for x in range(640, -641, -40)]
    g += path("M" + " L".join(f"{x:.0f},{y:.0f}" for x, y in top + bot) + " Z", "#DADDEB", stroke=False)
    for x in range(-600, 600, 36):
        g += ellipse(x, walk_y(x) + 2, 5, 3, LAVENDER, stroke=False, opacity=0.5)
    g += band(WHITE, [(x, 130 - 10 * math.sin(x / 140 + 2)) for x in xs])
    art.add("wf_s3_ground", CENTRED, g)
    # the cabin: origin at its bottom middle, the window at 0,-110
    h = rect(-110, -170, 220, 170, COCOA, rx=6, w=W1)
    for y in range(-150, 0, 30):
        h += stroke_path(f"M-106,{y} L106,{y}", 3, INK, 0.3)
    h += path("M-140,-160 L0,-270 L140,-160 Z", BERRY, w=W1) + path("M-150,-160 C-120,-190 -60,-240 0,-282 C60,-240 120,-190 150,-160 C120,-150 -120,-150 -150,-160 Z", WHITE, w=W1)
    h += rect(50, -270, 30, 60, FUR, rx=4, w=W1) + ellipse(65, -272, 20, 9, WHITE, w=3)
    h += rect(-46, -150, 92, 80, HONEY, rx=8, w=W1)
    h += rect(-30, -70, 0, 0, INK)
    art.add("wf_cabin", (-156, -290, 312, 296), h)
    art.add("wf_cabin_front", (-156, -160, 312, 166), rect(-52, -76, 104, 14, WHITE, rx=7, w=3)
            + rect(-92, -150, 40, 80, SEAGREEN, rx=4, w=W1) + rect(52, -150, 40, 80, SEAGREEN, rx=4, w=W1)
            + rect(60, -60, 40, 60, FUR, rx=4, w=W1) + path("M-150,0 C-140,-16 -110,-18 -100,0 Z", WHITE, w=3))
    # the head in the window is drawn through a frame cut: the wall below the sill is in front (cabin_front)
    art.add("wf_paw_up", (-14, -50, 28, 60), rect(-9, -46, 18, 50, wp.COATS["wf_"][0], rx=9, w=W) + ellipse(0, -44, 12, 9, wp.COATS["wf_"][0], w=W))
    # the grill and its sausages
    gr = rect(-56, -64, 112, 20, SLATE, rx=8, w=W1) + stroke_path("M-40,-44 L-50,0 M40,-44 L50,0 M0,-44 L0,-6", 5, SLATE)
    gr += path("M-50,-64 L50,-64", SUN, w=0) + stroke_path("M-46,-66 L46,-66", 3, APRICOT)
    art.add("wf_grill", (-64, -72, 128, 76), gr)
    art.add("wf_sausage", (-16, -8, 32, 16), rect(-13, -6, 26, 12, BERRY, rx=6, w=3) + stroke_path("M-6,-2 l4,0 M2,2 l4,0", 2, CREAM, 0.7))
    art.add("wf_smoke", (-30, -40, 60, 50), circle(-6, -10, 14, WHITE, stroke=False, opacity=0.6) + circle(10, -24, 10, WHITE, stroke=False, opacity=0.5))
    art.add("wf_chef_hat", (-26, -50, 52, 54), union([("c", -12, -30, 14), ("c", 10, -34, 16), ("r", -16, -24, 32, 24, 4)], WHITE, 3)
            + stroke_path("M-16,-4 L16,-4", 3, INK, 0.4))
    # snow: a bough, its clump, the heap that buries a wolf
    # a fir bough reaching out of the tree: a twig under drooping tufts of needles, closed at its tip
    tufts = [("e", 70 - 34 * i, 4 + 2 * i, 26 - 1.5 * i, 9 + 0.8 * i, -6 + 2 * i) for i in range(5)] + [("e", -86, 12, 12, 7, 10)]
    defs, inner = clipped("bg", tufts, f'<ellipse cx="0" cy="18" rx="110" ry="8" fill="{INK}" opacity="0.2"/>')
    bough = stroke_path("M92,-2 C40,-6 -20,0 -92,12", 6, COCOA) + union(tufts, MOSS, W1) + inner
    bough += stroke_path("M-70,14 l-6,8 M-36,12 l-4,9 M0,10 l-3,9 M36,8 l-2,9", 3, INK, 0.35)
    art.add("wf_bough", (-104, -40, 200, 70), bough, defs=defs)
    art.add("wf_snow_clump", (-56, -36, 112, 58), union([("e", 0, 0, 50, 16), ("c", -24, -8, 18), ("c", 18, -12, 20)], WHITE, 3)
            + ellipse(0, 8, 44, 6, LAVENDER, stroke=False, opacity=0.35))
    art.add("wf_snowpile", (-110, -160, 220, 164), union([("e", 0, -50, 104, 50), ("c", -30, -100, 46), ("c", 34, -96, 50), ("c", 70, -70, 36)], WHITE, W1)
            + ellipse(20, -20, 70, 12, LAVENDER, stroke=False, opacity=0.3))
    art.add("wf_stick_long", (-16, -16, 160, 30), rect(-12, -5, 144, 10, COCOA, rx=5, w=3) + stroke_path("M50,-4 l10,-8 M90,4 l8,8", 4, COCOA))
    # the snowman: origin at its base
    sm = circle(0, -56, 60, WHITE, w=W1) + circle(0, -150, 44, WHITE, w=W1)
    sm += ellipse(-18, -80, 30, 20, LAVENDER, stroke=False, opacity=0.3) + circle(0, -40, 6, INK, stroke=False) + circle(0, -70, 6, INK, stroke=False)
    sm += path("M-40,-118 C-20,-108 20,-108 40,-118 L44,-106 C20,-96 -20,-96 -44,-106 Z", BERRY, w=3)
    art.add("wf_snowman", (-66, -200, 132, 206), sm)
    art.add("wf_snowman_face", (-30, -176, 70, 52), eye(-14, -160, 6) + eye(14, -160, 6) + path("M0,-148 L36,-142 L0,-138 Z", APRICOT, w=3)
            + stroke_path("M-12,-132 Q0,-124 12,-132", 3))
    art.add("wf_snowman_face_happy", (-30, -176, 70, 52), closed_eye(-14, -160, 7, 3.5, happy=True) + closed_eye(14, -160, 7, 3.5, happy=True)
            + path("M0,-148 L36,-142 L0,-138 Z", APRICOT, w=3) + path("M-12,-134 Q0,-118 12,-134 Z", INK, w=2.5))
    art.add("wf_snowman_hat", (-40, -46, 80, 50), rect(-36, -8, 72, 12, INK, rx=5, stroke=False) + rect(-24, -44, 48, 40, INK, rx=6, stroke=False)
            + rect(-24, -18, 48, 8, BERRY, stroke=False))
    art.add("wf_twig", (-6, -20, 70, 30), stroke_path("M0,0 L60,-10 M40,-6 l10,-12", 5, COCOA))
    # a snowy pine: trunk apart, so the canopy can shake on its own
    art.add("wf_pine_trunk", (-20, -40, 40, 44), rect(-12, -40, 24, 42, COCOA, rx=5, w=W1))
    pine = ""
    for i, (w_, y) in enumerate(((96, -30), (78, -90), (58, -146), (36, -196))):
        pine += path(f"M{-w_},{y} L0,{y - 90} L{w_},{y} C{w_ // 2},{y + 10} {-w_ // 2},{y + 10} {-w_},{y} Z", LEAF if i % 2 else MOSS, w=W1)
        pine += path(f"M{-w_ * 0.8:.0f},{y - 10} C{-w_ // 2},{y - 26} {w_ // 2},{y - 26} {w_ * 0.8:.0f},{y - 10} C{w_ // 3},{y - 36} {-w_ // 3},{y - 36} {-w_ * 0.8:.0f},{y - 10} Z", WHITE, w=3)
    pine += union([("c", -6, -282, 16), ("c", 8, -278, 12)], WHITE, 3)
    art.add("wf_pine", (-104, -304, 208, 290), pine)
    art.add("wf_flake", (-12, -12, 24, 24), circle(0, 0, 8, WHITE, w=2.5).replace(INK, LAVENDER))


SNOW_FRAMES = 144   # one fall of a flake from the top of the canvas to the bottom


def snowfall():
    """Flakes drifting down over the clearing, each on its own phase; a loop that plays by itself."""
    flakes = []
    a = Anim(SNOW_FRAMES)
    top, bottom = -388, 386
    for i in range(14):
        n = f"f{i}"
        x = -560 + 86 * i + (i % 3) * 14
        phase = (i * 37) % SNOW_FRAMES           # the frame at which this flake is back at the top
        y_at_1 = top + (bottom - top) * ((SNOW_FRAMES - phase) % SNOW_FRAMES) / SNOW_FRAMES
        flakes.append(Part(n, None, (x, 0), "wf_flake", scale=(0.6 + 0.1 * (i % 4),) * 2))
        if phase <= 1:
            a.key(1, **{n + "__y": top}, ease="lin").key(SNOW_FRAMES, **{n + "__y": bottom})
        else:
            a.key(1, **{n + "__y": y_at_1}, ease="lin").key(phase - 1, **{n + "__y": bottom}, ease="hold")
            a.key(phase, **{n + "__y": top}, ease="lin").key(SNOW_FRAMES, **{n + "__y": y_at_1 - (bottom - top) / SNOW_FRAMES})
        for f in range(1, SNOW_FRAMES + 1, 24):
            a.key(f, **{n + "__x": 10 * math.sin((f + 11 * i) / 12)})
    return clip("wf_snowfall", SNOW_FRAMES, a.children(Rig(flakes)))


def scene3_clips():
    snowfall(); window_wolf(); griller(); snow_clip(); snowed_wolf(); walker3(); tug(); snowman(); tree_shake()


CABIN = (-430, 40)
TUG_X, TUG_SCALE = 356, 0.56
SNOWED = (76, 214)


def scene3():
    O = (-600, -400)
    k = [c("sky_day", *O), c("sun_glow", 270, -206, scale=0.5), c("cloud_drift_2", -200, -230, scale=0.5)]
    k += [c("wf_s3_ground")]
    k += [tappable("wf_tree", "tree1", -250, -56, 0.6), tappable("wf_tree", "tree2", -30, -50, 0.62),
          tappable("wf_tree", "tree4", 450, -64, 0.6)]
    k += [c("wf_cabin", *CABIN, scale=0.9), tappable("wf_window_wolf", "wolf1", CABIN[0] - 6, CABIN[1] - 90, 0.62),
          c("wf_cabin_front", *CABIN, scale=0.9)]
    k += [c("wf_snowfall")]
    k += [tappable("wf_walker3", "wolf6", 300, walk_y(300), 0.66, flip=True, plays=True)]
    k += [marker("marker", *S3_MARKER)]
    k += [tappable("wf_snow", "snow", SNOWED[0] + 78, SNOWED[1] - FALL * 0.8 - 40, 0.8)]
    k += [tappable("wf_tree", "tree3", 214, 200, 0.8)]
    k += [tappable("wf_griller", "wolf2", -410, 214, 0.68)]
    k += [tappable("wf_snowman_clip", "snow_man", -170, 214, 0.8)]
    k += [tappable("wf_snowed_wolf", "wolf5", *SNOWED, 0.68)]
    k += [tappable("wf_tug", "wolf_tug", TUG_X, 220, TUG_SCALE)]
    k += [tap_area(TUG_X - TUG_GAP * TUG_SCALE, 170, 56, 60, name="cover1"), tap_area(TUG_X + TUG_GAP * TUG_SCALE, 170, 56, 60, name="cover2")]
    k += [c("grass", -540, 360), c("stone_small", -220, 320, scale=0.7), c("grass", 560, 340)]
    k += [arrow("arrow1", -436, -130), arrow("arrow2", -370, 70), arrow("arrow3", -170, 20), arrow("arrow4", 100, 84),
          arrow("arrow5", TUG_X - 64, 90), arrow("arrow6", TUG_X + 64, 90), arrow("arrow7", -170, -160, 90)]
    return clip("wolf_sc_3", 1, k)


def main():
    art.add("wf_marker", (-4, -4, 8, 8), circle(0, 0, 4, ROSE, stroke=False))
    wp.build(art)
    scene1_art(); scene1_clips(); scene1()
    scene2_art(); scene2_clips(); scene2()
    scene3_art(); scene3_clips(); scene3()
    scene.root("wolf_sc_")
    out = scene.write()
    # the walking line starts one walker's width right of `marker`: measure the width, draw scene 1 again
    global WALK_START
    lib = {}
    bounds.load(out, lib)
    x0, _, x1, _ = bounds.extent(bounds.box(lib, "wf_walker", 1))
    WALK_START = MARKER[0] + (x1 - x0) * WALKER_SCALE
    scene1_art(); scene1()
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
