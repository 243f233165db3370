#!/usr/bin/env python3
"""Writes the pig's scene file: assets/scenes/pig.scene.json and
assets/scenes/art/pig/*.svg. Run from anywhere: python3 tools/art/build_pig.py

Scene 1: a farm lane in the morning. Scene 2: the pigs' yard at noon. Scene 3:
an evening orchard. Every container is 1200 x 800 with its origin top-left.

What pig_act relies on (checked with build/lullabo-scene-tree):
- root `pig`, 3 frames, holding `pig_scene_1`, `pig_scene_2`, `pig_scene_3`.
- Scene 1 (centred on wide screens, left-aligned on narrow ones: tappable art
  in x < 1040 and y 140..650): `pig1` (40: yoyo; throws it on 22, it bonks
  its head on 24; its frame 21 starts pig2 at 29), `pig2` (52: frames 1-28
  pushes the toy car, off on 5, frame 28 = the rest pose; 29-52 looks up at
  pig1 and laughs at the bonk, pig2's frame f being pig1's f - 8), `pig3`
  (48: wobbles on the hay bale, falls on 18, climbs back), `pig4` (36:
  asleep, snores on 11), `pig5` (30: the truck, honks on 2; origin at the
  truck's left end and bottom, wheels turning by themselves; moved -5 a tick
  by the code from marker.x + its width), `bird` (runs by itself: a flapping
  loop; moved by the code from marker.x + its width), `yellow_house` (30: the
  door opens on 2, shuts on 14), `clouds` (36: the sleepy cloud yawns on 2),
  `windmill` (100: idle 1-50, a quarter turn, frame 50 = frame 1; spin
  51-100, starting on 51, frame 100 = frame 1) under the tap area `cover1`;
  `marker` (1200, right edge); `arrow1`-`arrow7`. pig5 and bird stand
  inside the canvas in the file (the code puts them at the marker after the
  layout), so the container's bounds stay the canvas.
- Scene 2 (top-aligned on wide screens: tappable art in y < 540): the pairs
  drawn so that both clips of a pair end on the same tick. `pig1` (120: in
  the mud; 1-81 laughs at pig2, 81 = rest; 82-120 jumps and splashes on 104)
  and `pig2` (120: on the chair; 1-81 tips it back on 27, 81 = rest; 82-120
  gets the mud and laughs); `pig3` (96: on the ladder; 1-49 paints a heart,
  the brush on 7, 49-55 = rest; 56-96 wobbles) and `pig4` (96: holds the
  ladder, in its clip; 1-49 cheers, 49-55 = rest; 56-96 grabs the wobbling
  ladder on 61); `bird1`, `bird2` (30: parrots, squawk on 6 and 17);
  `board` (48, runs by itself: the banner piglet, idle 1-20 with frame 20 =
  frame 1; 21-48 the banner pops up on 22); `arrow1`-`arrow7`.
- Scene 3 (x = (W / 2) x 1.05 - w / 2 on narrow screens, so 4:3 shows x
  51..1097; top-aligned on wide ones): `pig1` (48: hides behind the tree,
  whose trunk is in its clip; jumps out on 33), `pig2_2` (72, runs by
  itself: the mother's pram walk) holding `pig2_1` (30: kisses the baby on
  10, the baby giggles on 12), `pig3` (48: dozing, snores on 17 and 36),
  `basket` (30: the lid pops on 5), `car` (24, runs by itself: the engine's
  bob) holding `car_1` (24: the headlights on 2), `clouds` (36: rain on 2),
  `helicopter` (80: origin at the top of its rotor; idle loop 1-46 with
  frame 46 = frame 1; 47-80 a loop in the air, off on 48; drawn where it
  stops, y 152); `arrow1`-`arrow4`.
Every tappable clip starts and ends on its resting pose.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import kit_characters as kc
import pig_parts as pp
from rig import Anim, Part, Rig
from scene_build import CANVAS, SceneBuilder, c
from svgkit import *  # noqa: F401,F403

W1 = 4          # scenery outline
W = pp.W        # outline of the pigs and what they hold
PIG_S = 0.7     # pigs' scale in the scenes
HAND = (0, 44)  # the hoof at the end of an arm
STAND = pp.STAND

scene = SceneBuilder("pig", arrow_scale=0.7, marker="pg_marker", scale=PIG_S)
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker


def blink(period):
    return scene.blink(period, "pg_eyes", stem="pg_")


BREATH = 0.025  # how far a resting pig's belly rises


def breathe(period, coat):
    """The body's art breathing by itself, so a pig held on its resting frame still looks alive."""
    name = f"pg_{coat}_breathe_{period}"
    if name not in scene.symbols:
        keys = [{"frame": 1, "scale_y": 1}, {"frame": period // 2, "scale_y": 1 + BREATH}, {"frame": period, "scale_y": 1}]
        clip(name, period, [{"symbol": f"pg_{coat}_body", "keys": keys}])
    return name


def pig(period, coat="p", **kw):
    """A pig that blinks every `period` frames and breathes a little slower."""
    rig = pp.rig(coat, eyes=blink(period), **kw)
    rig.by_name["body"].symbol = breathe(period * 3 // 2, coat)
    return rig


def pose(a, f, base=STAND, **more):
    a.key(f, **dict(base, **more))


def face(a, f, eyes, mouth, back_at=None, period=None):
    """Eyes and mouth from frame f; back to the resting face at `back_at`."""
    a.key(f, eyes__sym=eyes, mouth__sym=mouth)
    if back_at:
        a.key(back_at, eyes__sym=blink(period), mouth__sym="pg_mouth")


def laugh(a, f0, f1, amp=6):
    """Shaking with laughter between f0 and f1: the body bobs, the head rocks."""
    for i, f in enumerate(range(f0, f1, 3)):
        a.key(f, body__y=-amp if i % 2 else 0, head=-8 if i % 2 else -2)


# ============================================================ scene 1 =====
def yoyo_pig():
    """pig1: plays with its yoyo, flings it out on 22, the yoyo snaps back and bonks its head on 24. 40 frames.
    Its frame 21 starts pig2's laugh."""
    rig = pig(70, in_hand_r=[Part("string", "arm_r", HAND, "pg_string"), Part("yoyo", "arm_r", HAND, "pg_yoyo")])
    a = Anim(40)
    pose(a, 1, arm_r=-20, string__sy=0.3, yoyo__y=30, yoyo__x=0)
    for f0 in (2, 10):  # two yoyo drops, the hoof flicking
        a.key(f0, arm_r=-30, string__sy=0.3, yoyo__y=30, yoyo=0).key(f0 + 4, arm_r=-10, string__sy=0.8, yoyo__y=80, yoyo=360, ease="in")
        a.key(f0 + 8, arm_r=-30, string__sy=0.3, yoyo__y=30, yoyo=720, ease="out")
    a.key(2, head=0).key(6, head=8).key(10, head=0).key(14, head=8).key(18, head=0)
    face(a, 2, "pg_eyes_wide", "pg_mouth_open")
    # the big throw: the arm swings out, the yoyo flies far out in front
    a.key(18, arm_r=-30, body=0).key(20, arm_r=-100, body=-4, ease="back").key(22, arm_r=-150, body=-6)
    a.key(18, string__sy=0.3, yoyo__y=30, yoyo__x=0).key(22, string__sy=1.4, yoyo__y=140, yoyo__x=0, ease="out")
    a.key(23, string__sy=0.8, yoyo__y=80).key(24, string__sy=0.05, yoyo__y=28, yoyo__x=95, ease="in")  # on the top of its head
    # bonk: dizzy, rubbing the head
    face(a, 24, "pg_eyes_dizzy", "pg_mouth_o")
    a.key(24, head=-14, body=4, arm_l=20).key(28, head=10, arm_l=150).key(32, head=-8).key(36, head=0, arm_l=20, body=0)
    a.key(26, string__sy=0.3, yoyo__y=30, yoyo__x=0)
    a.key(36, arm_r=-20)
    face(a, 34, blink(70), "pg_mouth")
    pose(a, 40, arm_r=-20, string__sy=0.3, yoyo__y=30, yoyo__x=0, yoyo=720)
    return scene.rig_clip("pg_yoyo_pig", a, rig, extra=[bump("pg_bump", 24, 34, (-4, -160))])


def bump(symbol, f0, f1, at):
    """A mark that pops up over a character from f0 to f1 (stars on a bonk, a puff)."""
    return {"symbol": symbol, "frames": f"{f0}-{f1}", "x": at[0], "y": at[1],
            "keys": [{"frame": f0, "scale": 0.4, "alpha": 1}, {"frame": f0 + 3, "scale": 1.1},
                     {"frame": f1 - 3, "scale": 1, "alpha": 1}, {"frame": f1, "scale": 0.9, "alpha": 0}]}


TOY_AT = (96, 0)  # the toy car in front of the sitting pig


def car_toy_pig():
    """pig2: sits with a toy car; 1-28 pushes it off on 5, it rolls out and back (28 = rest);
    29-52 looks up at pig1 and laughs at the yoyo's bonk (pig1's 24 = pig2's 32). 52 frames."""
    rig = pig(58, extra_top=[Part("toy", None, TOY_AT, "pg_toy_car")])
    a = Anim(52)
    sit = dict(pp.SIT, arm_l=20, arm_r=-40)
    pose(a, 1, sit, toy__x=0, toy=0)
    a.key(2, arm_r=-40, body=0).key(4, arm_r=-70, body=8, toy__x=0).key(5, arm_r=-70, toy__x=6)
    a.key(14, toy__x=170, toy=0, ease="out").key(16, toy__x=174, toy=-6).key(18, toy__x=170, toy=0)
    a.key(26, toy__x=0, ease="io").key(28, toy__x=0)
    a.key(8, arm_r=-40, body=0).key(20, arm_r=-40).key(24, arm_r=-70, body=6).key(28, arm_r=-40, body=0)
    face(a, 5, "pg_eyes_happy", "pg_mouth_open", 18, 58)
    a.key(5, head=0).key(10, head=10).key(20, head=10).key(26, head=0)
    pose(a, 28, sit, toy__x=0, toy=0)
    # 29-52: looks up to the left at the yoyo pig, then laughs
    pose(a, 29, sit, toy__x=0, toy=0)
    a.key(31, head=-12, body=-4)
    face(a, 29, "pg_eyes_wide", "pg_mouth_o")
    face(a, 32, "pg_eyes_happy", "pg_mouth_open")
    a.key(32, arm_l=80, arm_r=-80)
    laugh(a, 33, 46)
    face(a, 46, blink(58), "pg_mouth")
    pose(a, 46, sit, head=-4, arm_l=40, arm_r=-40)
    pose(a, 52, sit, toy__x=0, toy=0)
    return scene.rig_clip("pg_car_toy_pig", a, rig)


BALE_H = 60  # pig units: the hay bale's top above the ground


def falling_pig():
    """pig3: balances on the hay bale, tips over backwards and falls on 18, lands on 22, climbs back. 48 frames."""
    rig = pig(64)
    a = Anim(48)
    pose(a, 1)
    a.key(2, leg_l=0, arm_l=20, arm_r=-20).key(5, leg_l=-40, arm_l=90, arm_r=-90, root=6).key(8, root=-6, arm_l=110, arm_r=-70)
    a.key(11, root=8, arm_l=70, arm_r=-110).key(13, root=-4)
    face(a, 4, "pg_eyes_wide", "pg_mouth_o")
    a.key(13, root__x=0, root__y=0).key(18, root=-70, root__x=-70, root__y=40, arm_l=150, arm_r=-150, leg_l=-30, leg_r=30, ease="in")
    a.key(22, root=-90, root__x=-110, root__y=BALE_H - 30, ease="in")
    face(a, 18, "pg_eyes_wide", "pg_mouth_open")
    face(a, 22, "pg_eyes_dizzy", "pg_mouth_o")
    # sits up dazed on the ground, shakes the head, then hops back up
    a.key(26, root=0, root__x=-110, root__y=BALE_H, body__y=22, leg_l=70, leg_r=-70, arm_l=20, arm_r=-20)
    a.key(28, head=-12).key(31, head=12).key(34, head=0)
    face(a, 32, "pg_eyes_happy", "pg_mouth_open")
    a.key(35, body__y=28, root__x=-110, root__y=BALE_H).key(37, body__y=0, leg_l=0, leg_r=0)
    a.key(38, root__x=-110, root__y=BALE_H).key(42, root__x=-50, root__y=-40, arm_l=120, arm_r=-120, ease="out")
    a.key(45, root__x=0, root__y=0, ease="in")
    face(a, 44, blink(64), "pg_mouth")
    pose(a, 48)
    return scene.rig_clip("pg_falling_pig", a, rig)


def sleeping_pig():
    """pig4: asleep on straw, tapped: breathes in and snores on 11. 36 frames."""
    rig = pig(36, extra_top=[Part("zzz", None, (48, -120), "zzz", rot=90)])  # the pig lies turned by -90
    a = Anim(36)
    lie = dict(pp.LIE, body__sy=1, zzz__alpha=0.6, zzz__x=0, zzz__s=0.6, eyes__sym="pg_eyes_closed")
    pose(a, 1, lie)
    a.key(1, mouth__sym="pg_mouth")
    a.key(2, body__sy=1).key(10, body__sy=1.1, head=-6, ease="io")
    a.key(11, mouth__sym="pg_mouth_snore").key(24, mouth__sym="pg_mouth")
    a.key(11, body__sy=1.1, zzz__alpha=1, zzz__s=0.6, zzz__x=0).key(22, body__sy=0.96, head=2, zzz__s=1.2, zzz__x=60, ease="out")
    a.key(30, body__sy=1, head=0, zzz__alpha=0.6, zzz__s=0.6, zzz__x=0)
    pose(a, 36, lie)
    return scene.rig_clip("pg_sleeping_pig", a, rig)


def wheel_spin():
    return clip("pg_wheel_spin", 12, [{"symbol": "pg_wheel", "keys": [{"frame": 1, "rotation": 0}, {"frame": 12, "rotation": -330}]}])


def truck():
    """pig5: the truck with its pig driver, facing left; honks on 2, the truck hops, the driver waves. 30 frames.
    Origin: the truck's left end, on the road."""
    wheel_spin()
    rig = Rig([Part("truck", None, (0, 0), "pg_truck_back"),
               # the driver sits in the cab: head and waving arm inside its window (x 56-110, y -150 to -92)
               Part("body", "truck", (84, -86), "pg_p_head"),
               Part("eyes", "body", (0, 0), blink(50)), Part("mouth", "body", (0, 0), "pg_mouth"),
               Part("arm", "truck", (66, -104), "pg_p_arm", scale=(0.55, 0.55)),
               Part("cab", "truck", (0, 0), "pg_truck_front"),
               Part("wheel_f", "truck", (62, -30), "pg_wheel_spin"), Part("wheel_b", "truck", (236, -30), "pg_wheel_spin"),
               Part("puff", "truck", (-10, -86), "pg_honk")])
    a = Anim(30)
    rest = dict(truck__y=0, truck=0, body=0, arm=60, puff__alpha=0, puff__s=0.4)
    a.key(1, **rest)
    a.key(1, body__s=0.5, mouth__sym="pg_mouth")
    a.key(2, puff__alpha=1, puff__s=0.5, arm=60).key(6, puff__s=1.1, arm=150, ease="out").key(12, puff__alpha=0, puff__s=1.3)
    face(a, 2, "pg_eyes_happy", "pg_mouth_open", 18, 50)
    a.key(2, truck__y=0).key(5, truck__y=-14, truck=-3, ease="out").key(8, truck__y=0, truck=0, ease="in")
    a.key(10, truck__y=-6).key(12, truck__y=0)
    a.key(12, arm=150).key(15, arm=110).key(18, arm=150).key(21, arm=110).key(26, arm=60)
    a.key(30, **rest)
    return scene.rig_clip("pg_truck", a, rig, tap=(150, -70, 160, 80), names={"wheel_f": "wheel1", "wheel_b": "wheel2"})


def bird_flight():
    """bird: flies to the left by itself, a 12-frame wing beat (the code moves it)."""
    rig = kc.songbird_rig("rose")
    a = Anim(12).key(1, wing=-60, body=-8, root__sx=-1, root__y=0).key(6, wing=30, root__y=-6).key(12, wing=-60, root__y=0)
    return scene.rig_clip("pg_bird", a, rig, tap=(-6, -50, 70, 60))


def cloud_face():
    """clouds: the sleepy cloud yawns on 2 and stretches, then dozes off again. 36 frames."""
    rig = Rig([Part("body", None, (0, 0), "pg_cloud"), Part("eyes", "body", (0, 0), "pg_cloud_eyes"),
               Part("mouth", "body", (0, 0), "pg_cloud_mouth"), Part("zzz", None, (110, -110), "zzz")])
    a = Anim(36)
    rest = dict(body__sx=1, body__sy=1, body=0, zzz__alpha=0.8, zzz__s=0.5, zzz__y=0)
    a.key(1, **rest)
    a.key(2, mouth__sym="pg_cloud_yawn", eyes__sym="pg_cloud_eyes_open", zzz__alpha=0)
    a.key(2, body__sx=1, body__sy=1).key(8, body__sx=1.12, body__sy=0.94, body=-3).key(14, body__sx=0.96, body__sy=1.06, body=3)
    a.key(20, body__sx=1.04, body__sy=0.98, body=0).key(26, body__sx=1, body__sy=1)
    a.key(18, mouth__sym="pg_cloud_mouth", eyes__sym="pg_cloud_eyes").key(24, zzz__alpha=0, zzz__s=0.3)
    a.key(36, **rest)
    return scene.rig_clip("pg_sleepy_cloud", a, rig)


def house():
    """yellow_house: the door opens on 2 and a piglet waves; the door shuts on 14; the chimney puffs. 30 frames."""
    rig = Rig([Part("house", None, (0, 0), "pg_house"),
               Part("piglet", None, (46, -8), "pg_b_head"),
               Part("eyes", "piglet", (0, 0), "pg_eyes_happy"), Part("mouth", "piglet", (0, 0), "pg_mouth_open"),
               Part("door", None, (14, 0), "pg_door"),
               Part("smoke", None, (150, -230), "puff")])
    a = Anim(30)
    rest = dict(door__sx=1, piglet__s=0.5, piglet__y=30, piglet__alpha=0, smoke__alpha=0, smoke__s=0.5, smoke__y=0)
    a.key(1, **rest)
    a.key(2, door__sx=1).key(5, door__sx=-0.35, ease="out").key(12, door__sx=-0.35).key(14, door__sx=1, ease="in")
    a.key(3, piglet__y=30, piglet__alpha=1).key(6, piglet__y=0, ease="out").key(11, piglet__y=0).key(13, piglet__y=30, piglet__alpha=1).key(14, piglet__alpha=0)
    a.key(2, smoke__alpha=0.9, smoke__y=0, smoke__s=0.5).key(20, smoke__alpha=0, smoke__y=-70, smoke__s=1.2)
    a.key(14, house__sy=1).key(16, house__sy=0.97).key(19, house__sy=1)
    a.key(30, **rest)
    return scene.rig_clip("pg_yellow_house", a, rig)


MILL_HUB = (0, -230)


def windmill():
    """windmill: idles over 1-50 (a quarter turn, frame 50 = frame 1); spins from 51 to 100 (three and a
    quarter turns, quick in the middle; frame 100 = frame 1)."""
    a = Anim(100).key(1, s=0, ease="lin").key(50, s=90, ease="hold").key(51, s=94, ease="io").key(100, s=90 + 1080)
    return scene.rig_clip("pg_windmill", a, Rig([Part("s", None, MILL_HUB, "pg_mill_sails")]), under=[c("pg_mill_tower")])


def scene1_art():
    # the windmill: a tower with a cap, the sails turning about the hub
    t = path("M-50,0 L-34,-200 Q0,-214 34,-200 L50,0 Z", CREAM, w=W1)
    t += shade("M14,-206 Q26,-204 34,-200 L50,0 L24,0 Z", 0.16)
    t += path("M-44,-198 Q0,-272 44,-198 Q0,-186 -44,-198 Z", BERRY, w=W1)
    t += rect(-14, -58, 28, 58, COCOA, rx=14, w=W1) + circle(0, -140, 13, SUN, w=3)
    art.add("pg_mill_tower", (-56, -256, 112, 262), t)
    s = ""
    for ang in (0, 90, 180, 270):
        s += f'<g transform="rotate({ang})">' + rect(-5, -136, 10, 130, COCOA, rx=5, w=3)
        s += rect(5, -132, 36, 100, WOOL, rx=6, w=3) + stroke_path("M5,-98 L41,-98 M5,-64 L41,-64 M23,-132 L23,-32", 2.5, COCOA, 0.7) + "</g>"
    s += circle(0, 0, 14, COCOA, w=W1) + circle(-3, -3, 4, WHITE, stroke=False, opacity=0.5)
    art.add("pg_mill_sails", (-146, -146, 292, 292), s)
    # the yellow house: origin at the bottom left corner of the wall
    h = rect(0, -150, 200, 150, SUN, rx=6, w=W1) + shade("M150,-150 L200,-150 L200,0 L150,0 Z", 0.12)
    h += rect(136, -236, 32, 70, BERRY, rx=4, w=W1)  # chimney
    h += path("M-22,-140 L100,-238 L222,-140 Q214,-128 204,-132 L100,-214 L-4,-132 Q-14,-128 -22,-140 Z", BERRY, w=W1)
    h += path("M-4,-132 L100,-214 L204,-132 L204,-150 L-4,-150 Z", SUN, stroke=False)
    h += circle(100, -170, 16, CREAM, w=3) + circle(100, -170, 9, DAYSKY, stroke=False)
    h += rect(110, -110, 64, 56, CREAM, rx=8, w=3.5) + rect(116, -104, 52, 44, DAYSKY, rx=5, stroke=False)
    h += stroke_path("M142,-104 L142,-60 M116,-82 L168,-82", 3.5, CREAM)
    h += light("M120,-100 l14,0 l-14,14 Z", 0.6)
    h += rect(106, -56, 72, 12, LEAF, rx=6, w=3) + "".join(circle(x, -60, 6, ROSE, w=2.5) for x in (116, 132, 148, 164))
    h += rect(14, -104, 64, 104, INK, rx=30, w=W1) + rect(20, -98, 52, 98, COCOA, rx=26, stroke=False, opacity=0.8)
    h += stroke_path("M-6,0 L206,0", W1)
    art.add("pg_house", (-28, -244, 256, 250), h)
    d = rect(0, -104, 64, 104, APRICOT, rx=30, w=W1) + stroke_path("M10,-72 L54,-72 M10,-40 L54,-40", 3.5, COCOA, 0.5)
    d += circle(52, -52, 4.5, INK, stroke=False)
    art.add("pg_door", (-6, -110, 76, 114), d)
    # the sleepy cloud with a face
    puffs = [("c", -70, -40, 44), ("c", -20, -74, 58), ("c", 44, -66, 50), ("c", 86, -34, 38), ("e", 4, -26, 110, 30)]
    defs, inner = clipped("cl", puffs, f'<ellipse cx="10" cy="0" rx="130" ry="22" fill="{LAVENDER}" opacity="0.35"/>')
    art.add("pg_cloud", (-122, -138, 250, 146), union(puffs, WHITE, W1) + inner
            + ellipse(-44, -26, 12, 7, ROSE, stroke=False, opacity=0.5) + ellipse(52, -26, 12, 7, ROSE, stroke=False, opacity=0.5), defs=defs)
    art.add("pg_cloud_eyes", (-40, -58, 80, 20), closed_eye(-22, -46, 10, 4) + closed_eye(26, -46, 10, 4))
    art.add("pg_cloud_eyes_open", (-40, -64, 80, 30), eye(-22, -48, 7.5) + eye(26, -48, 7.5))
    art.add("pg_cloud_mouth", (-14, -34, 30, 16), stroke_path("M-6,-26 Q2,-20 10,-26", 4))
    art.add("pg_cloud_yawn", (-18, -40, 40, 34), ellipse(2, -22, 13, 15, INK, w=3) + ellipse(2, -14, 7, 4, ROSE, stroke=False))
    # the truck: a cab at the left, a flatbed of hay; the front (cab frame, bonnet) goes over the driver
    back = rect(110, -112, 190, 66, HONEY, rx=10, w=W1)
    back += "".join(rect(x, -150, 54, 40, SAND, rx=8, w=3.5) + stroke_path(f"M{x + 8},-138 l38,0 M{x + 8},-126 l38,0", 2.5, HONEY) for x in (130, 190, 244))
    back += rect(44, -150, 70, 70, DAYSKY, rx=14, stroke=False)  # the window behind the driver
    art.add("pg_truck_back", (0, -160, 306, 116), back)
    front = path("M0,-40 L0,-84 Q0,-96 14,-98 L44,-100 L44,-156 Q44,-164 54,-164 L112,-164 Q122,-164 122,-154 "
                 "L122,-40 Z M56,-150 L56,-92 L110,-92 L110,-150 Z", APRICOT, w=W1, extra='fill-rule="evenodd"')
    front += rect(-6, -58, 22, 14, CREAM, rx=6, w=3) + circle(8, -76, 8, SUN, w=3)
    front += rect(0, -46, 300, 16, COCOA, rx=8, w=W1)
    front += light("M60,-158 l46,0 l0,4 l-46,0 Z", 0.6)
    art.add("pg_truck_front", (-12, -170, 318, 146), front)
    wl = circle(0, 0, 28, INK, w=W1) + circle(0, 0, 13, LIGHTFUR, w=3) + stroke_path("M0,-13 L0,13 M-13,0 L13,0", 3, INK, 0.6)
    art.add("pg_wheel", (-34, -34, 68, 68), wl)
    art.add("pg_honk", (-40, -30, 60, 60), stroke_path("M-8,-18 l-20,-8 M-10,0 l-24,0 M-8,18 l-20,8", 5, INK, 0.8))
    # props: yoyo, bump, toy car, hay bale, straw
    art.add("pg_string", (-3, -2, 6, 104), stroke_path("M0,0 L0,100", 2.5))
    art.add("pg_yoyo", (-20, -20, 40, 40), circle(0, 0, 16, BERRY, w=3.5) + circle(0, 0, 6, SUN, w=2.5) + light("M-10,-6 a12,12 0 0 1 8,-8 Z", 0.6))
    art.add("pg_bump", (-40, -30, 80, 60), "".join(
        path(f"M{x},{y - 12} L{x + 4},{y - 4} L{x + 12},{y - 3} L{x + 6},{y + 3} L{x + 8},{y + 11} L{x},{y + 7} "
             f"L{x - 8},{y + 11} L{x - 6},{y + 3} L{x - 12},{y - 3} L{x - 4},{y - 4} Z", SUN, w=2.5) for x, y in ((-22, 2), (0, -12), (22, 4))))
    toy = path("M-34,-10 L-34,-26 Q-32,-34 -20,-36 L-10,-50 L18,-50 L28,-36 L34,-34 Q40,-30 38,-10 Z", SEAGREEN, w=3.5)
    toy += rect(-6, -46, 20, 10, DAYSKY, rx=3, stroke=False)
    toy += circle(-20, -8, 9, INK, w=3) + circle(22, -8, 9, INK, w=3) + circle(-20, -8, 3, LIGHTFUR, stroke=False) + circle(22, -8, 3, LIGHTFUR, stroke=False)
    art.add("pg_toy_car", (-42, -56, 86, 70), toy)
    bale = rect(-70, -60, 140, 60, HONEY, rx=12, w=W1) + stroke_path("M-56,-44 l40,0 M-6,-30 l50,0 M-50,-16 l34,0 M20,-48 l30,0", 3, APRICOT)
    bale += stroke_path("M-30,-60 L-30,0 M30,-60 L30,0", 4, COCOA, 0.5) + light("M-60,-54 l120,0 l0,6 l-120,0 Z", 0.4)
    art.add("pg_bale", (-76, -66, 152, 72), bale)
    straw = ellipse(0, -8, 130, 18, HONEY, w=W1) + stroke_path("M-100,-12 l30,-6 M-40,-18 l26,4 M20,-16 l34,-4 M76,-10 l24,-6", 3, APRICOT)
    art.add("pg_straw", (-136, -32, 272, 36), straw)
    # foreground props for the lower meadow (only the taller screens show them)
    pumpkins = ""
    for x, y, r in ((-40, -30, 34), (36, -26, 30), (0, -20, 40)):
        pumpkins += ellipse(x, y, r * 1.2, r, APRICOT, w=W1) + stroke_path(f"M{x - r * 0.4},{y - r * 0.9} Q{x - r * 0.5},{y} {x - r * 0.4},{y + r * 0.9} "
                                                                          f"M{x + r * 0.4},{y - r * 0.9} Q{x + r * 0.5},{y} {x + r * 0.4},{y + r * 0.9}", 3, INK, 0.35)
        pumpkins += rect(x - 4, y - r - 10, 8, 14, LEAF, rx=4, w=3)
    art.add("pg_pumpkins", (-90, -80, 180, 86), pumpkins)
    trough = path("M-90,-40 L90,-40 L74,0 L-74,0 Z", COCOA, w=W1) + ellipse(0, -40, 90, 10, HONEY, w=3.5)
    trough += "".join(circle(x, -44, 9, c_, w=2.5) for x, c_ in ((-50, BERRY), (-20, APRICOT), (14, BERRY), (46, LEAF)))
    trough += rect(-80, 0, 12, 14, COCOA, rx=4, w=3) + rect(68, 0, 12, 14, COCOA, rx=4, w=3)
    art.add("pg_trough", (-96, -60, 192, 78), trough)
    art.add("pg_firefly", (-12, -12, 24, 24), circle(0, 0, 10, STAR, stroke=False, opacity=0.35) + circle(0, 0, 4, SUN, stroke=False))
    # scenery: the lane across the farm, a fence
    road = path("M-20,452 C300,444 900,446 1220,450 L1220,500 C900,496 300,494 -20,502 Z", SAND, w=W1)
    road += stroke_path("M40,478 l50,0 M300,474 l60,-2 M620,476 l50,0 M900,474 l56,0 M1120,476 l50,0", 4, WHITE, 0.5)
    art.add("pg1_road", CANVAS, f'<g clip-path="url(#frame)">{road}</g>', defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')
    fence = ""
    for x in range(330, 700, 62):
        fence += rect(x - 7, 388, 14, 62, CREAM, rx=6, w=3.5)
    fence += rect(318, 402, 380, 11, CREAM, rx=5, w=3.5) + rect(318, 426, 380, 11, CREAM, rx=5, w=3.5)
    art.add("pg1_fence", (314, 384, 388, 70), fence)  # cropped: a texture no bigger than its art
    meadow = path("M-20,500 C300,492 900,494 1220,498 L1220,820 L-20,820 Z", "#A7CF96", w=W1)
    meadow += ellipse(600, 600, 420, 50, "#BFE0A8", stroke=False, opacity=0.7)
    art.add("pg1_meadow", CANVAS, f'<g clip-path="url(#frame)">{meadow}</g>', defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')


# ============================================================ scene 2 =====
PAIR_A, PAIR_B = 120, 96      # frame counts: each pair's two clips end on the same tick
A_FIRST_END, A_SECOND = 81, 82
B_FIRST_END, B_SECOND = 49, 56


def mud_pig():
    """pig1: sits in the mud. 1-81 (with pig2): laughs at pig2 tipping its chair (pig2's 27), 81 = rest;
    82-120 (with pig2): bounces up and lands with a big splash on 104, mud flies to pig2. 120 frames."""
    rig = pig(66, extra_top=[Part("mud", None, (0, 0), "pg_mud_front"), Part("splash", None, (0, -40), "pg_mud_splash")])
    a = Anim(PAIR_A)
    rest = dict(pp.SIT, body__y=40, arm_l=40, arm_r=-40, splash__alpha=0, splash__s=0.4, root__y=0)
    pose(a, 1, rest)
    a.key(24, head=0).key(29, head=14, body=4)  # looks over to pig2 on the chair
    face(a, 28, "pg_eyes_wide", "pg_mouth_o")
    face(a, 32, "pg_eyes_happy", "pg_mouth_open")
    a.key(32, arm_l=90, arm_r=-90)
    laugh(a, 33, 64)
    face(a, 68, blink(66), "pg_mouth")
    pose(a, 72, rest)
    pose(a, A_FIRST_END, rest)
    pose(a, A_SECOND, rest)
    a.key(86, body__y=52, arm_l=60, arm_r=-60).key(94, body__y=40, root__y=-90, arm_l=150, arm_r=-150, leg_l=20, leg_r=-20, ease="out")
    face(a, 90, "pg_eyes_happy", "pg_mouth_open")
    a.key(98, root__y=-100).key(104, root__y=0, body__y=50, arm_l=100, arm_r=-100, leg_l=70, leg_r=-70, ease="in")
    a.key(103, splash__alpha=0, splash__s=0.4).key(104, splash__alpha=1, splash__s=0.6).key(110, splash__s=1.2, ease="out")
    a.key(116, splash__alpha=0, splash__s=1.3)
    laugh(a, 106, 114)
    face(a, 114, blink(66), "pg_mouth")
    pose(a, PAIR_A, rest)
    return scene.rig_clip("pg_mud_pig", a, rig)


def chair_pig():
    """pig2: sits on a chair. 1-81 (with pig1): leans back, the chair tips onto its back legs on 27 and rocks,
    81 = rest; 82-120 (with pig1): mud from pig1's splash (pig1's 104) hits it, it wipes its face and laughs. 120 frames."""
    chair = [Part("chair", None, (0, 0), "pg_chair")]
    rig = pig(74, extra_under=chair, extra_top=[Part("spots", "head", (0, 0), "pg_mud_spots")])
    a = Anim(PAIR_A)
    rest = dict(pp.SIT, body__y=-12, root=0, arm_l=30, arm_r=-30, spots__alpha=0)
    pose(a, 1, rest)
    a.key(2, root=0).key(20, root=6, body=-6).key(27, root=22, body=-10, arm_l=120, arm_r=-120, ease="in")
    face(a, 24, "pg_eyes_wide", "pg_mouth_o")
    a.key(33, root=12).key(39, root=20).key(45, root=14).key(52, root=18)
    face(a, 36, "pg_eyes_happy", "pg_mouth_open")
    a.key(60, root=0, body=0, arm_l=30, arm_r=-30, ease="io")
    a.key(62, root=0).key(64, root=-2).key(66, root=0)
    face(a, 64, blink(74), "pg_mouth")
    pose(a, A_FIRST_END, rest)
    pose(a, A_SECOND, rest)
    a.key(96, head=0).key(100, head=-10)  # watches pig1 jump
    face(a, 96, "pg_eyes_wide", "pg_mouth_o")
    a.key(105, spots__alpha=0).key(106, spots__alpha=1, head=8, body=6, ease="out")
    face(a, 106, "pg_eyes_closed", "pg_mouth_open")
    a.key(106, arm_l=30).key(110, arm_l=150).key(113, arm_l=130).key(116, arm_l=150, spots__alpha=1).key(118, arm_l=30, spots__alpha=0)
    face(a, 112, "pg_eyes_happy", "pg_mouth_open", 118, 74)
    pose(a, PAIR_A, rest)
    return scene.rig_clip("pg_chair_pig", a, rig)


LADDER_X = 100             # pig4's units: the ladder's foot, right of pig4
STEP = (30, -132)          # pig3 stands on this rung (in pig4's units, from the ladder's foot)


def ladder_sway(a, f0, f1, amp):
    for i, f in enumerate(range(f0, f1, 4)):
        a.key(f, ladder=amp * (1 if i % 2 else -1) * (1 - (f - f0) / (f1 - f0)))


def painter():
    """pig3: on the ladder with a brush. 1-49 (with pig4): paints a heart on the wall, the brush on 7, 49 = rest;
    56-96 (with pig4): the ladder wobbles, it waves its arms, then steadies and waves. 96 frames."""
    rig = pig(62, in_hand_r=[Part("brush", "arm_r", HAND, "pg_brush")], extra_under=[Part("heart", None, (120, -130), "pg_paint_heart")])
    a = Anim(PAIR_B)
    rest = dict(STAND, arm_r=-60, brush=0, heart__alpha=0, heart__s=0.3, root=0)
    pose(a, 1, rest)
    a.key(2, arm_r=-60).key(7, arm_r=-120, body=-4, ease="out")
    a.key(7, heart__alpha=1, heart__s=0.4).key(10, arm_r=-80).key(14, arm_r=-130, heart__s=0.8).key(18, arm_r=-90).key(22, arm_r=-120, heart__s=1)
    face(a, 7, "pg_eyes_happy", "pg_mouth_open")
    a.key(26, arm_r=-60, body=0).key(28, head=0).key(32, head=-10).key(38, head=0)
    a.key(38, heart__alpha=1).key(46, heart__alpha=0, heart__s=1.1)
    face(a, 40, blink(62), "pg_mouth")
    pose(a, B_FIRST_END, rest)
    pose(a, B_SECOND, rest)
    ladder_sway(a, 57, 85, 10)
    for f in range(57, 85, 4):
        a.key(f, root=a.value("ladder.rot", f, 0) * 1.2)
    a.tracks.pop("ladder.rot", None)
    a.key(58, arm_l=150, arm_r=-150).key(62, arm_l=110, arm_r=-170).key(66, arm_l=160, arm_r=-120).key(70, arm_l=120, arm_r=-160)
    face(a, 58, "pg_eyes_wide", "pg_mouth_o")
    face(a, 80, "pg_eyes_happy", "pg_mouth_open", 94, 62)
    a.key(84, root=0, arm_l=20, arm_r=-60).key(86, arm_l=150).key(89, arm_l=120).key(92, arm_l=150).key(94, arm_l=20)
    pose(a, PAIR_B, rest)
    return scene.rig_clip("pg_painter", a, rig)


def ladder_holder():
    """pig4: holds the ladder (in its clip) with pig3 on it. 1-49 (with pig3): looks up, cheers the heart, 49 = rest;
    56-96 (with pig3): the ladder wobbles, it grabs it hard on 61 and steadies it. 96 frames."""
    rig = pig(54, extra_under=[Part("ladder", None, (LADDER_X, 0), "pg_ladder")])
    a = Anim(PAIR_B)
    rest = dict(STAND, arm_l=-40, arm_r=-100, ladder=0, head=-6)
    pose(a, 1, rest)
    a.key(6, head=-6).key(10, head=-16)
    face(a, 10, "pg_eyes_happy", "pg_mouth_open", 36, 54)
    a.key(24, arm_l=-40).key(28, arm_l=140).key(32, arm_l=100).key(36, arm_l=-40, head=-6)
    pose(a, B_FIRST_END, rest)
    pose(a, B_SECOND, rest)
    ladder_sway(a, 57, 85, 10)
    a.key(57, arm_l=-40, arm_r=-100, body=0).key(61, arm_l=-70, arm_r=-120, body=10, body__sy=0.94, ease="out")
    face(a, 61, "pg_eyes_closed", "pg_mouth_o")
    for f in range(63, 82, 4):
        a.key(f, body=10 if (f // 4) % 2 else 4)
    a.key(85, body=0, body__sy=1, arm_l=-40, arm_r=-100, ladder=0)
    face(a, 85, "pg_eyes_happy", "pg_mouth_open", 94, 54)
    pose(a, PAIR_B, rest)
    return scene.rig_clip("pg_ladder_holder", a, rig)


def parrot(name, period):
    """bird1 / bird2: a parrot on the fence; squawks on 6 and 17, flapping. 30 frames."""
    a = Anim(30).key(1, body=0, wing=0, beak__sym="parrot_beak")
    for f in (6, 17):
        a.key(f - 3, body=0, wing=0).key(f, body=-10, wing=-70, beak__sym="parrot_beak_open").key(f + 3, wing=-20)
        a.key(f + 5, body=0, wing=0, beak__sym="parrot_beak")
    a.key(30, body=0, wing=0)
    return scene.rig_clip(name, a, kc.parrot_rig(), tap=(0, -70, 60, 90))


def banner_pig():
    """board: a piglet holding up a banner; idles 1-20 (frame 20 = frame 1); tapped: 21-48, the banner pops up
    with hearts on 22, the piglet jumps and cheers. 48 frames."""
    rig = pig(48, "a", extra_under=[Part("pole", "arm_l", HAND, "pg_banner")])  # held up behind the head
    a = Anim(48)
    rest = dict(STAND, arm_l=150, arm_r=-20, pole=-170, root__y=0, pole__sy=1)
    pose(a, 1, rest)
    a.key(10, body=3, head=-4).key(20, body=0, head=0)
    pose(a, 21, rest)
    a.key(22, pole__sy=1.25, root__y=-20, arm_r=-170, ease="out").key(26, pole__sy=1, root__y=-40, ease="out")
    face(a, 22, "pg_eyes_happy", "pg_mouth_open", 44, 48)
    a.key(32, root__y=0, ease="in").key(34, root__y=-6).key(36, root__y=0)
    a.key(36, pole=-160).key(40, pole=-180).key(44, pole=-170, arm_r=-20)
    a.key(26, arm_r=-170).key(30, arm_r=-130).key(34, arm_r=-170).key(38, arm_r=-130)  # waves
    pose(a, 48, rest)
    return scene.rig_clip("pg_banner_pig", a, rig, extra=[bump("pg_hearts", 22, 40, (0, -290))])


def scene2_art():
    mud = "M-100,0 C-104,-18 -70,-26 0,-26 C70,-26 104,-18 100,0 C96,16 60,22 0,22 C-60,22 -96,16 -100,0 Z"
    art.add("pg_mud_back", (-110, -32, 220, 60), path(mud, COCOA, w=W) + ellipse(-30, -10, 40, 7, WHITE, stroke=False, opacity=0.15))
    front = "M-100,0 C-80,-8 -60,4 -40,-4 C-20,-12 0,2 20,-6 C40,-12 60,2 80,-6 C90,-8 98,-4 100,0 C96,16 60,22 0,22 C-60,22 -96,16 -100,0 Z"
    art.add("pg_mud_front", (-108, -18, 216, 46), path(front, COCOA, w=W) + ellipse(40, 8, 30, 5, WHITE, stroke=False, opacity=0.15))
    splash = "".join(ellipse(x, y, r, r * 0.8, COCOA, w=3) for x, y, r in ((-70, -40, 12), (-40, -90, 10), (0, -110, 12), (44, -86, 10), (76, -44, 12), (-20, -60, 8), (26, -56, 8)))
    art.add("pg_mud_splash", (-90, -126, 180, 104), splash)
    art.add("pg_mud_spots", (-40, -80, 80, 60), "".join(ellipse(x, y, r, r * 0.8, COCOA, w=2.5) for x, y, r in ((-26, -30, 7), (20, -64, 6), (30, -28, 8), (-8, -72, 5))))
    ch = rect(-46, -62, 92, 14, COCOA, rx=6, w=W) + rect(-40, -48, 10, 48, COCOA, rx=4, w=3.5) + rect(30, -48, 10, 48, COCOA, rx=4, w=3.5)
    ch = rect(-50, -170, 14, 120, COCOA, rx=6, w=3.5) + rect(-54, -176, 22, 70, APRICOT, rx=8, w=3.5) + ch
    art.add("pg_chair", (-60, -182, 112, 186), ch)
    lad = stroke_path("M-34,0 L40,-250 M14,10 L86,-236", 14) + stroke_path("M-34,0 L40,-250 M14,10 L86,-236", 7, HONEY)
    for t in (0.15, 0.35, 0.55, 0.75, 0.92):
        x0, y0 = -34 + 74 * t, -250 * t
        x1, y1 = 14 + 72 * t, 10 - 246 * t
        lad += stroke_path(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", 10) + stroke_path(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", 5, HONEY)
    art.add("pg_ladder", (-46, -262, 144, 280), lad)
    art.add("pg_brush", (-10, -4, 20, 70), rect(-4, 0, 8, 40, COCOA, rx=4, w=3) + path("M-9,38 L9,38 L7,60 Q0,66 -7,60 Z", ROSE, w=3))
    heart = "M0,20 C-30,0 -36,-20 -20,-28 C-10,-32 -2,-26 0,-18 C2,-26 10,-32 20,-28 C36,-20 30,0 0,20 Z"
    art.add("pg_paint_heart", (-38, -34, 76, 58), path(heart, ROSE, w=3))
    art.add("pg_hearts", (-60, -40, 120, 70), "".join(f'<g transform="translate({x},{y}) scale({s_})">{path(heart, ROSE, w=3 / s_)}</g>'
                                                        for x, y, s_ in ((-36, 0, 0.6), (0, -12, 0.8), (36, 2, 0.6))))
    pole = rect(-5, -190, 10, 200, COCOA, rx=5, w=3)
    flag = path("M5,-186 L130,-186 Q140,-160 130,-134 L5,-134 Z", CREAM, w=3.5)
    flag += "".join(f'<g transform="translate({x},-160) scale(0.34)">{path(heart, c_, w=8)}</g>' for x, c_ in ((36, ROSE), (68, BERRY), (100, ROSE)))
    art.add("pg_banner", (-10, -196, 150, 212), pole + flag)
    # the yard: the sty's wall at the right, a fence, the ground
    sty = rect(760, 200, 460, 320, PEACH, rx=8, w=W1) + shade("M1080,200 L1220,200 L1220,520 L1080,520 Z", 0.1)
    sty += path("M730,214 L990,120 L1240,214 Z", BERRY, w=W1) + rect(1080, 320, 90, 200, COCOA, rx=40, w=W1)
    sty += "".join(stroke_path(f"M{x},{y} l40,0", 3, INK, 0.2) for x, y in ((800, 240), (960, 300), (840, 460), (1000, 420), (900, 360)))
    art.add("pg2_sty", CANVAS, f'<g clip-path="url(#frame)">{sty}</g>', defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')
    fence = ""
    for x in range(30, 700, 70):
        fence += rect(x - 8, 350, 16, 90, WOOL, rx=7, w=3.5)
    fence += rect(10, 372, 700, 12, WOOL, rx=6, w=3.5) + rect(10, 406, 700, 12, WOOL, rx=6, w=3.5)
    art.add("pg2_fence", (6, 346, 708, 98), fence)
    yard = path("M-20,432 C300,424 700,428 1220,434 L1220,820 L-20,820 Z", SAND, w=W1)
    yard += ellipse(560, 640, 520, 80, "#F1E4BE", stroke=False) + "".join(ellipse(x, y, 8, 4, COCOA, stroke=False, opacity=0.25)
                                                                            for x, y in ((120, 600), (680, 560), (960, 700), (300, 720), (860, 620)))
    art.add("pg2_yard", CANVAS, f'<g clip-path="url(#frame)">{yard}</g>', defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')


GROUND_2 = 474
PIG4_X = 790


def scene2():
    k = [c("sky_day"), c("sun_glow", 560, 90, scale=0.7), c("cloud_drift_1", 300, 120, scale=0.5), c("cloud_drift_3", 860, 80, scale=0.45),
         c("hills_far"), c("tree_round", 640, 420, scale=0.36)]
    k += [c("pg2_sty"), c("pg2_yard"), c("pg2_fence")]
    k += [tappable(parrot("pg_parrot_1", 30), "bird1", 100, 354, 0.62), tappable(parrot("pg_parrot_2", 30), "bird2", 240, 354, 0.62, flip=True)]
    k += [c("pg_mud_back", 330, GROUND_2, scale=1.0)]
    k += [tappable(chair_pig(), "pig2", 505, GROUND_2 - 8)]
    k += [tappable(mud_pig(), "pig1", 330, GROUND_2)]
    k += [tappable(banner_pig(), "board", 655, GROUND_2 + 10, 0.6, plays=None)]
    k += [tappable(ladder_holder(), "pig4", PIG4_X, GROUND_2 + 6)]
    k += [tappable(painter(), "pig3", PIG4_X + (LADDER_X + STEP[0]) * PIG_S, GROUND_2 + 6 + STEP[1] * PIG_S)]
    k += [c("bush_flowers", 70, 600, scale=0.7), c("grass", 420, 640, scale=1.1), c("flower_sun", 980, 600), c("grass", 1100, 700, scale=1.2),
          c("flower_rose", 700, 700), c("stone_small", 330, 690), c("grass", 860, 760, scale=1.2),
          c("pg_trough", 150, 735), c("flower_berry", 440, 764), c("bush", 1120, 764, scale=0.7)]
    k += [arrow("arrow1", 330, 340), arrow("arrow2", 505, 280), arrow("arrow3", 960, 304, 90), arrow("arrow4", 772, 310),
          arrow("arrow5", 100, 245), arrow("arrow6", 240, 245), arrow("arrow7", 655, 300)]
    return clip("pig_scene_2", 1, k)


# ============================================================ scene 3 =====
def peekaboo_pig():
    """pig1: hides behind the apple tree (in its clip); tapped, it peeks out and jumps out with a "boo" on 33,
    then hides again. 48 frames."""
    rig = pig(80, extra_top=[Part("trunk", None, (0, 0), "pg_trunk")])
    a = Anim(48)
    rest = dict(STAND, body__x=-56, body=-10, head=-14, arm_l=20, arm_r=-20, trunk__x=0)
    pose(a, 1, rest)
    a.key(2, body__x=-56, head=-14).key(10, body__x=-70, head=-24).key(16, body__x=-56, head=-10)
    a.key(20, body__x=-60).key(26, body__x=-40, head=-26)
    face(a, 22, "pg_eyes_wide", "pg_mouth")
    a.key(29, body__x=-60, body__y=0, arm_l=20, arm_r=-20, body=-10)
    a.key(33, body__x=-104, body__y=-40, arm_l=150, arm_r=-150, body=-4, head=0, ease="out")
    face(a, 33, "pg_eyes_happy", "pg_mouth_open")
    a.key(37, body__y=0, ease="in").key(40, body__x=-104, arm_l=130, arm_r=-130)
    face(a, 42, blink(80), "pg_mouth")
    a.key(42, body__x=-100).key(46, body__x=-56, arm_l=20, arm_r=-20, body=-10, head=-14)
    pose(a, 48, rest)
    return scene.rig_clip("pg_peekaboo_pig", a, rig)


PRAM_AT = (92, 0)


def mother_and_baby():
    """pig2_2.pig2_1: the mother with the pram; tapped, she bends to the baby and kisses it on 10 and the baby
    giggles and kicks on 12. 30 frames."""
    baby = [Part("pram", None, PRAM_AT, "pg_pram_back"), Part("baby", "pram", (0, -64), "pg_b_head"),
            Part("b_eyes", "baby", (0, 0), "pg_eyes_closed"), Part("b_mouth", "baby", (0, 0), "pg_mouth"),
            Part("b_arm_l", "baby", (-30, -10), "pg_b_arm", rot=150), Part("b_arm_r", "baby", (30, -10), "pg_b_arm", rot=-150),
            Part("pram_f", None, PRAM_AT, "pg_pram_front"), Part("kiss", None, (70, -190), "pg_paint_heart")]
    rig = pig(90, "a", extra_top=baby)
    a = Anim(30)
    rest = dict(STAND, arm_r=-70, arm_l=20, baby__s=0.56, baby__y=0, b_arm_l=0, b_arm_r=0, kiss__alpha=0, kiss__s=0.3)
    pose(a, 1, rest)
    a.key(2, body=0, head=0).key(9, body=16, head=16, arm_r=-90, ease="io").key(10, body=18, head=18)
    face(a, 8, "pg_eyes_closed", "pg_mouth_o")
    a.key(10, kiss__alpha=1, kiss__s=0.3).key(16, kiss__s=0.6, kiss__y=-30).key(22, kiss__alpha=0, kiss__s=0.7)
    face(a, 14, "pg_eyes_happy", "pg_mouth_open", 26, 90)
    a.key(11, baby__y=0).key(12, baby__y=-10, b_arm_l=40, b_arm_r=-40, b_eyes__sym="pg_eyes_happy", b_mouth__sym="pg_mouth_open")
    for f in (14, 18, 22):
        a.key(f, b_arm_l=0, b_arm_r=0, baby__y=-4).key(f + 2, b_arm_l=40, b_arm_r=-40, baby__y=-10)
    a.key(24, baby__y=0, b_arm_l=0, b_arm_r=0).key(26, b_eyes__sym="pg_eyes_closed", b_mouth__sym="pg_mouth")
    a.key(16, body=16, head=12).key(24, body=0, head=0, arm_r=-70)
    pose(a, 30, rest)
    return scene.rig_clip("pg_mother_baby", a, rig, names={"root": "pig2_1"})


def pram_walk():
    """pig2_2: pushes the pram gently to and fro by itself (72 frames); holds pig2_1."""
    keys = [{"frame": 1, "x": 0}, {"frame": 36, "x": 40}, {"frame": 72, "x": 0}]
    return clip("pg_pram_walk", 72, [{"symbol": mother_and_baby(), "name": "pig2_1", "plays": False, "keys": keys}])


def sleepy_pig():
    """pig3: dozes sitting on the blanket, nodding; tapped: snores on 17 and on 36. 48 frames."""
    rig = pig(48, extra_top=[Part("zzz", None, (60, -190), "zzz")])
    a = Anim(48)
    rest = dict(pp.SIT, head=12, body=4, zzz__alpha=0.6, zzz__s=0.6, zzz__y=0, eyes__sym="pg_eyes_closed")
    pose(a, 1, rest)
    for f in (17, 36):
        a.key(f - 8, head=12, body__sy=1).key(f - 1, head=-6, body__sy=1.08)
        a.key(f, mouth__sym="pg_mouth_snore", zzz__alpha=1, zzz__s=0.6, zzz__y=0)
        a.key(f + 8, head=14, body__sy=0.98, zzz__s=1.1, zzz__y=-50, ease="out").key(f + 9, mouth__sym="pg_mouth")
        a.key(f + 10, zzz__alpha=0.6, zzz__s=0.6, zzz__y=0)
    a.key(1, mouth__sym="pg_mouth")
    pose(a, 48, rest)
    return scene.rig_clip("pg_sleepy_pig", a, rig)


def picnic_basket():
    """basket: the lid pops open on 5 and the apples bounce out and back in. 30 frames."""
    rig = Rig([Part("back", None, (0, 0), "basket_back"), Part("apple1", None, (-24, -40), "apple"),
               Part("apple2", None, (20, -44), "orange"), Part("front", None, (0, 0), "basket_front"),
               Part("lid", None, (-56, -56), "pg_basket_lid")])
    a = Anim(30)
    rest = dict(lid=0, apple1__y=0, apple2__y=0, apple1=0, apple2=0, back__sy=1, front__sy=1)
    a.key(1, **rest)
    a.key(4, lid=0, back__sy=0.94, front__sy=0.94).key(5, lid=-80, back__sy=1.04, front__sy=1.04, ease="out")
    a.key(5, apple1__y=0, apple2__y=0).key(11, apple1__y=-90, apple2__y=-70, apple1=-40, apple2=40, ease="out")
    a.key(17, apple1__y=0, apple2__y=0, apple1=-90, apple2=90, ease="in").key(19, apple1__y=-10).key(21, apple1__y=0)
    a.key(9, back__sy=1, front__sy=1).key(20, lid=-80).key(25, lid=0, ease="in").key(27, lid=8).key(29, lid=0)
    a.key(30, **dict(rest, apple1=0, apple2=0))
    return scene.rig_clip("pg_basket", a, rig)


def car_lights():
    """car.car_1: the open car with its pig driver; tapped, the headlights shine on 2, the horn toots, the driver waves. 24 frames."""
    rig = Rig([Part("car", None, (0, 0), "pg_car_back"), Part("head", "car", (96, -78), "pg_p_head"),
               Part("eyes", "head", (0, 0), blink(60)), Part("mouth", "head", (0, 0), "pg_mouth"),
               Part("body", "car", (0, 0), "pg_car"), Part("beam", "car", (192, -46), "pg_beam")])
    a = Anim(24)
    rest = dict(car__y=0, head__s=0.55, beam__alpha=0, beam__sx=0.4)
    a.key(1, **rest)
    a.key(2, beam__alpha=1, beam__sx=1, car__y=-6, ease="out").key(5, car__y=0)
    a.key(8, beam__alpha=0.3).key(10, beam__alpha=1).key(14, beam__alpha=0.3).key(16, beam__alpha=1).key(22, beam__alpha=0, beam__sx=0.6)
    face(a, 2, "pg_eyes_happy", "pg_mouth_open", 20, 60)
    a.key(2, head=0).key(6, head=-10).key(12, head=10).key(18, head=0)
    a.key(24, **rest)
    return scene.rig_clip("pg_car_lights", a, rig)


def car_idle():
    """car: idles by itself, the engine purring (a small bob, a puff at the back); holds car_1. 24 frames."""
    keys = [{"frame": 1, "y": 0}, {"frame": 3, "y": -2}, {"frame": 5, "y": 0}, {"frame": 13, "y": 0}, {"frame": 15, "y": -2}, {"frame": 17, "y": 0}]
    puff = {"symbol": "puff", "x": -20, "y": -20, "keys": [{"frame": 1, "x": -10, "scale": 0.2, "alpha": 0.8}, {"frame": 24, "x": -50, "y": -40, "scale": 0.5, "alpha": 0}]}
    return clip("pg_car_idle", 24, [puff, {"symbol": car_lights(), "name": "car_1", "plays": False, "keys": keys}])


def rain_cloud():
    """clouds: the rain cloud rumbles and lets the rain fall on 2 (with a little flash), then smiles. 36 frames."""
    rig = Rig([Part("rain", None, (0, -10), "pg_rain"), Part("body", None, (0, 0), "pg_cloud_grey"),
               Part("eyes", "body", (0, 0), "pg_cloud_eyes_open"), Part("mouth", "body", (0, 0), "pg_cloud_mouth"),
               Part("flash", None, (70, -20), "pg_flash")])
    a = Anim(36)
    rest = dict(rain__alpha=0, rain__y=0, flash__alpha=0, body__sx=1, body__sy=1)
    a.key(1, **rest)
    a.key(2, rain__alpha=1, rain__y=0, flash__alpha=1, body__sx=1.08, body__sy=0.94, mouth__sym="pg_cloud_yawn", eyes__sym="pg_cloud_eyes")
    a.key(4, flash__alpha=0).key(6, body__sx=1, body__sy=1)
    for f in range(2, 30, 6):
        a.key(f, rain__y=0, ease="lin").key(f + 5, rain__y=24, ease="hold")
    a.key(12, mouth__sym="pg_cloud_mouth", eyes__sym="pg_cloud_eyes_open")
    a.key(30, rain__alpha=1).key(34, rain__alpha=0)
    a.key(36, **rest)
    return scene.rig_clip("pg_rain_cloud", a, rig)


def helicopter():
    """helicopter: origin at the top of the rotor, the art below it. 1-46 the idle loop (rotor turning, a gentle
    bob; frame 46 = frame 1); 47-80 tapped: zooms round in a happy loop, off on 48, the pilot waving. 80 frames."""
    rig = Rig([Part("tail_rotor", "body", (-150, -6), "pg_tail_rotor"), Part("body", None, (0, 100), "pg_heli"),
               Part("head", "body", (24, -24), "pg_p_head"), Part("eyes", "head", (0, 0), blink(45)), Part("mouth", "head", (0, 0), "pg_mouth"),
               Part("glass", "body", (0, 0), "pg_heli_glass"), Part("rotor", "body", (0, -84), "pg_rotor")])
    a = Anim(80)
    rest = dict(body__y=0, body__x=0, body=0, rotor__sx=1, tail_rotor=0, head__s=0.5)
    a.key(1, **rest)
    for f in range(1, 81):  # the blades sweep round: long and short on turns
        a.key(f, rotor__sx=1 if f % 2 else ROTOR_SHORT, ease="hold")
    for f in range(1, 80, 2):
        a.key(f, tail_rotor=(f * 45) % 360, ease="lin")
    a.key(1, body__y=0).key(12, body__y=-6).key(24, body__y=0).key(35, body__y=-6).key(46, body__y=0)
    a.key(46, body__x=0, body=0).key(47, body__x=0, body=0)
    a.key(48, body=-10, body__x=20).key(54, body__x=110, body__y=-30, body=-18).key(60, body__x=40, body__y=-70, body=8)
    a.key(66, body__x=-80, body__y=-30, body=18).key(72, body__x=-30, body__y=0, body=4).key(78, body__x=0, body__y=0, body=0)
    face(a, 48, "pg_eyes_happy", "pg_mouth_open", 74, 45)
    a.key(80, **rest)
    return scene.rig_clip("pg_helicopter", a, rig, tap=(0, 100, 160, 90))


def scene3_art():
    art.add("pg_trunk", (-58, -270, 116, 276), path("M-36,0 C-30,-80 -34,-160 -40,-230 L40,-230 C34,-160 30,-80 36,0 Z", COCOA, w=W)
            + shade("M14,-228 L40,-230 C34,-160 30,-80 36,0 L16,0 Z", 0.2) + stroke_path("M-10,-60 q8,-10 0,-24 M12,-150 q-8,-12 0,-22", 3.5, INK, 0.4))
    canopy = [("c", 210, 150, 110), ("c", 120, 210, 70), ("c", 310, 210, 76), ("c", 260, 100, 70), ("c", 160, 90, 64)]
    defs, inner = clipped("oc", canopy, f'<ellipse cx="220" cy="280" rx="200" ry="50" fill="{INK}" opacity="0.2"/>')
    body = union(canopy, MOSS, W1) + inner + "".join(circle(x, y, 10, BERRY, w=3) for x, y in ((140, 190), (230, 120), (290, 210), (190, 240), (320, 160), (110, 140)))
    art.add("pg3_canopy", (36, 14, 364, 286), body, defs=defs)
    art.add("pg_b_arm", (-12, -6, 24, 34), rect(-7, 0, 14, 26, pp.COATS["b"][0], rx=7, w=3.5))
    pram = path("M-60,-40 C-60,-84 -30,-100 0,-100 L0,-40 Z", BERRY, w=W) + rect(-64, -48, 128, 52, ROSE, rx=22, w=W)
    art.add("pg_pram_back", (-70, -106, 140, 114), rect(-56, -60, 112, 30, CREAM, rx=14, w=W))
    pf = rect(-64, -48, 128, 52, ROSE, rx=22, w=W) + path("M-62,-42 C-62,-90 -30,-108 0,-108 L0,-42 Z", BERRY, w=W)
    pf += stroke_path("M60,-40 L96,-96 L112,-96", W) + circle(-40, 18, 14, INK, w=3) + circle(40, 18, 14, INK, w=3)
    pf += circle(-40, 18, 5, LIGHTFUR, stroke=False) + circle(40, 18, 5, LIGHTFUR, stroke=False)
    art.add("pg_pram_front", (-70, -114, 190, 150), pf)
    blanket = ellipse(0, 0, 150, 26, LAVENDER, w=W1) + stroke_path("M-120,-4 l240,0 M-90,10 l180,0", 4, CREAM, 0.6)
    art.add("pg_blanket", (-156, -30, 312, 60), blanket)
    art.add("pg_basket_lid", (-6, -14, 124, 24), rect(0, -8, 112, 14, APRICOT, rx=7, w=W1))
    cb = path("M0,-50 L0,-80 Q4,-92 20,-94 L160,-94 L196,-86 Q208,-80 206,-50 Z", SEAGREEN, w=W)
    cb += path("M140,-94 L150,-130 L160,-130 L162,-94 Z", DAYSKY, w=3.5, opacity=0.8)  # the windscreen
    cb += rect(0, -60, 206, 26, SEAGREEN, rx=12, w=W) + circle(44, -28, 24, INK, w=W) + circle(164, -28, 24, INK, w=W)
    cb += circle(44, -28, 10, LIGHTFUR, stroke=False) + circle(164, -28, 10, LIGHTFUR, stroke=False)
    cb += circle(196, -70, 10, STAR, w=3) + rect(-6, -60, 14, 12, BERRY, rx=5, w=3)
    art.add("pg_car", (-12, -136, 228, 140), cb)
    art.add("pg_car_back", (30, -100, 40, 12), rect(34, -98, 30, 8, COCOA, rx=4, w=3))  # the seat back
    art.add("pg_beam", (-4, -40, 150, 56), path("M0,-24 L140,-34 L140,10 L0,0 Z", STAR, stroke=False, opacity=0.55))
    grey = [("c", -70, -40, 44), ("c", -20, -74, 58), ("c", 44, -66, 50), ("c", 86, -34, 38), ("e", 4, -26, 110, 30)]
    defs, inner = clipped("gc", grey, f'<ellipse cx="10" cy="0" rx="130" ry="22" fill="{INDIGO}" opacity="0.3"/>')
    art.add("pg_cloud_grey", (-122, -138, 250, 146), union(grey, LAVENDER, W1) + inner
            + ellipse(-44, -26, 12, 7, ROSE, stroke=False, opacity=0.5) + ellipse(52, -26, 12, 7, ROSE, stroke=False, opacity=0.5), defs=defs)
    drops = "".join(path(f"M{x},{y} q6,10 0,14 q-6,-4 0,-14 Z", WATER, w=2.5) for x, y in
                    ((-70, 10), (-30, 30), (10, 12), (50, 36), (86, 14), (-50, 60), (30, 70), (70, 62), (-10, 52)))
    art.add("pg_rain", (-90, 0, 190, 90), drops)
    art.add("pg_flash", (-30, -10, 50, 80), path("M0,0 L16,0 L6,26 L18,26 L-8,66 L0,34 L-12,34 Z", SUN, w=3))
    heli = path("M-110,-6 C-110,-60 -60,-80 0,-80 C60,-80 90,-50 90,-10 C90,30 50,40 0,40 C-60,40 -110,30 -110,-6 Z", HONEY, w=W)
    heli = path("M-100,-14 L-158,-16 Q-166,-8 -158,0 L-100,4 Z", HONEY, w=W) + heli
    heli += stroke_path("M-60,40 L-70,64 M40,40 L50,64 M-100,64 L90,64", 6) + stroke_path("M-60,40 L-70,64 M40,40 L50,64 M-100,64 L90,64", 2.5, COCOA)
    heli += rect(-8, -96, 16, 18, COCOA, rx=5, w=3.5) + ellipse(-60, 0, 18, 14, CREAM, w=3.5)
    art.add("pg_heli", (-170, -104, 266, 176), heli)
    art.add("pg_heli_glass", (-10, -74, 100, 84), path("M-4,-70 C40,-72 80,-40 84,4 L-4,4 Z", DAYSKY, w=4, opacity=0.5)
            + light("M10,-60 C34,-60 54,-46 62,-30 C46,-40 30,-50 10,-60 Z", 0.7))
    art.add("pg_rotor", (-140, -10, 280, 20), rect(-134, -5, 268, 10, COCOA, rx=5, w=3.5) + circle(0, 0, 8, COCOA, w=3))
    art.add("pg_tail_rotor", (-24, -24, 48, 48), rect(-20, -4, 40, 8, COCOA, rx=4, w=3) + rect(-4, -20, 8, 40, COCOA, rx=4, w=3))
    # the orchard: a meadow under the evening sky, a lane for the car
    land = path("M-20,380 C300,368 800,376 1220,372 L1220,820 L-20,820 Z", "#7FAE84", w=W1)
    land += ellipse(400, 640, 460, 70, "#8FBF8F", stroke=False, opacity=0.7)
    # the lane comes in from the right, past the car, and winds down out of the picture at the bottom
    land += path("M1220,416 C980,424 800,446 680,490 C560,534 470,610 420,820 L590,820 C610,690 680,590 780,536 "
                 "C880,500 1020,488 1220,484 Z", SAND, w=W1)
    land += stroke_path("M1180,452 C1000,458 820,478 730,514 C630,556 560,640 520,780", 4, WHITE, 0.35)
    art.add("pg3_land", CANVAS, f'<g clip-path="url(#frame)">{land}</g>', defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')


ROTOR_SHORT = 0.45
HELI_STOP = 152   # the first y above 150 on the way down by 2 from an even start
GROUND_3 = 458


def scene3():
    k = [c("sky_evening"), c("star_twinkle", 120, 80), c("star_twinkle", 460, 56, scale=0.7), c("star_twinkle", 640, 110, scale=0.8),
         c("star_twinkle", 1140, 220), c("star_twinkle", 980, 250, scale=0.6), c("star_twinkle", 300, 190, scale=0.6),
         c("moon", 1020, 110, scale=0.8), c("hills_far", 0, 0)]
    k += [c("pg3_land"), c("tree_round_sage", 1120, 380, scale=0.3), c("veil_dusk")]
    k += [tappable(rain_cloud(), "clouds", 430, 220, 0.75)]
    k += [tappable(helicopter(), "helicopter", 760, HELI_STOP, 0.7)]
    k += [c("pg3_canopy")]
    k += [tappable(peekaboo_pig(), "pig1", 200, GROUND_3)]
    k += [c("pg_blanket", 400, GROUND_3 + 10, scale=0.9)]
    k += [tappable(sleepy_pig(), "pig3", 350, GROUND_3 + 10)]
    k += [tappable(picnic_basket(), "basket", 470, GROUND_3 + 14, 0.8)]
    k += [tappable(pram_walk(), "pig2_2", 600, GROUND_3 - 4, PIG_S, plays=None)]
    k += [tappable(car_idle(), "car", 850, GROUND_3 + 6, 0.75, plays=None)]
    k += [c("grass", 100, 640, scale=1.1), c("flower_rose", 260, 660), c("flower_berry", 740, 690), c("grass", 980, 700, scale=1.2),
          c("grass", 560, 760, scale=1.2), c("flower_sun", 1060, 620, scale=0.8), c("stone_small", 380, 720)]
    k += [c("pg_firefly", x, y) for x, y in ((240, 560), (700, 580), (930, 680), (120, 720), (470, 660), (820, 620), (1000, 760))]
    k += [arrow("arrow1", 122, 290, -90), arrow("arrow2", 610, 280), arrow("arrow3", 350, 320), arrow("arrow4", 480, 370)]
    # the characters in the light of the sky
    return clip("pig_scene_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2))


ROAD_Y = 486


def scene1():
    k = [c("sky_day"), c("sun_glow", 1010, 120, scale=0.7),
         c("cloud_drift_2", 900, 200, scale=0.5), c("cloud_drift_3", 300, 130, scale=0.45),
         c("hills_far"), c("tree_round_sage", 1080, 410, scale=0.34), c("tree_round", 700, 400, scale=0.3), c("hills_near")]
    k += [tappable(cloud_face(), "clouds", 410, 328, 0.6)]
    k += [tappable(windmill(), "windmill", 180, 452, 0.85, plays=None),
          tap_area(180, 300, 130, 100, name="cover1")]
    k += [c("pg1_fence"), tappable(house(), "yellow_house", 780, 456, 0.95)]
    k += [c("pg1_road")]
    k += [tappable(truck(), "pig5", 700, ROAD_Y, 0.6), marker("marker", 1200, ROAD_Y)]
    k += [c("pg1_meadow"), c("bush", 60, 540, scale=0.6), c("bush_flowers", 1140, 540, scale=0.6)]
    k += [c("pg_straw", 900, 584, scale=0.8), tappable(sleeping_pig(), "pig4", 940, 576)]
    k += [c("pg_bale", 290, 590, scale=PIG_S)]
    k += [tappable(falling_pig(), "pig3", 290, 590 - BALE_H * PIG_S)]
    k += [tappable(yoyo_pig(), "pig1", 450, 624)]
    k += [tappable(car_toy_pig(), "pig2", 620, 626)]
    k += [c("grass", 200, 700, scale=1.1), c("flower_rose", 120, 680), c("flower_sun", 1040, 690, scale=0.9),
          c("pg_pumpkins", 950, 724), c("grass", 760, 720, scale=1.2), c("flower_berry", 420, 740), c("grass", 1120, 770, scale=1.2),
          c("flower_rose", 600, 760, scale=0.9), c("stone_flat", 150, 764, scale=0.8)]
    k += [tappable(bird_flight(), "bird", 820, 245, 0.6, plays=None)]
    k += [arrow("arrow1", 450, 428), arrow("arrow2", 620, 470), arrow("arrow3", 290, 330), arrow("arrow4", 925, 494),
          arrow("arrow5", 880, 216), arrow("arrow6", 250, 340, 90), arrow("arrow7", 545, 230, 90)]
    return clip("pig_scene_1", 1, k)


def main():
    pp.build(art)
    art.add("pg_marker", (-8, -4, 8, 8), circle(-4, 0, 3, INK, stroke=False))  # reaches left only: it may stand on the right edge
    scene1_art()
    scene2_art()
    scene3_art()
    scene1()
    scene2()
    scene3()
    scene.root("pig_scene_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
