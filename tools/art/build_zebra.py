#!/usr/bin/env python3
"""Writes the zebra's scene file: assets/scenes/zebra.scene.json and
assets/scenes/art/zebra/*.svg. Run from anywhere: python3 tools/art/build_zebra.py

Scene 1: a lotus pond on the savanna in the morning. Scene 2: an afternoon
race on the meadow. Scene 3: a park at sunset, with skaters and a little car.

What zebra_act relies on (checked with build/lullabo-scene-tree):
- root `zebra`, 3 frames, holding `zebra_sc_1`, `zebra_sc_2`, `zebra_sc_3`.
- Scene 1 (fill layout: drawn about its centre, -600..600 x -400..400; at
  19.5:9 only y -274..274 shows, at 4:3 only x -528..528): `zebra1` (neighs on
  16), `zebra2` (drinks, neighs on 33), `zebra3` (frame 1 walking, a walk cycle
  playing by itself while the code moves it left by 5 a tick; frame 2 waits;
  frames 3 to the last (56) the jump, up on 13, then a gallop off past the
  left edge, where the code takes over; drawn 172 own units right of its
  origin so that `marker` stays on the canvas; its last frame is its
  resting pose),
  `parrot` (rings like a telephone on 9), `sparrow` (chirps on 2), `lotus1`,
  `lotus2`, `lotus3` (open on 2), `fish1` (jumps from the pond, splashes back
  on 23; hidden by the code while it rests), `water` (a tap area over the
  pond), `marker` (x 596: zebra3 comes in from there unseen) right of
  `marker1` (x 40, where it waits), `arrow1`-`arrow8` (on the characters at
  the pond: zebra3 is still walking in while they show).
- Scene 2 (aspect, width-scaled and centred on wide screens: y 126..674
  shows at 19.5:9; x 0..1056 at 4:3): `zebra1` (frame 1 a walk cycle by
  itself, for walking in and running off; frame 2 stands; frame 3 waits and
  the head-shake runs from 3 to the last, 60 frames, shaking on 4, 16, 25, 34,
  43, 52), `zebra2`, `zebra3` (frame 1 holds `zebra2_1` / `zebra3_1`, a walk
  cycle whose frame 1 is a mid-stride pose; frames 2 to the last a gallop,
  a hoof down on 4), `zebra4` (the starter: pops its party popper on 16,
  lowers it by 21; 30 frames), `para` (a zebra under a parachute, kicks and
  calls on 12), `cloud` (puffs on 2), `fruits` (the basket's fruits hop on 26,
  32, 34, 40, 47) under the tap area `cover`, `bird` (frame 1 perched, flies a
  loop and back) with `bird_1` (frame 1 folded, 2 to the last the wing beat),
  start markers `marker1`, `marker2`, `marker3` (x 0, on the lanes) left of
  the stop markers `marker1_1`, `marker2_1`, `marker3_1`; `marker` (near the
  right edge: the parachute's turn on wide screens and the footsteps' end),
  `marker4` / `marker4_1` (the parachute's start on narrow / wide screens),
  `marker4_2` (its turn on narrow screens), `arrow1`-`arrow4`.
- Scene 3 (aspect, top-aligned on wide screens: y 0..546 shows at 19.5:9;
  x 0..1035 at 4:3): `zebra1` (the blender whirs on 19), `zebra2` (eats a
  watermelon slice, munches on 35), `zebra3` (the purple skater: frame 1
  skates; its tap wobbles and falls on 12, up again), `zebra4` (the red
  skater: jumps with its board on 13; drawn 170 own units right of its
  origin, so it comes in from `marker` unseen), `car` (122 frames: frames 1-60 drive
  from the left spot to the right one, horn on 2; 61-122 turn and drive back,
  horn on 62; frame 122 is frame 1's place) holding `car_1` (the driver
  waves, 24 frames) holding `car_2` with `wheel1`, `wheel2` (12-frame turns),
  `sun` (beams on 2), `cloud` (puffs on 2), `marker` (right, where zebra4
  starts) and `marker1` (left, where zebra3 starts), `arrow1`-`arrow4`.
Every tappable clip starts and ends on its resting pose.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import four_legs
import kit_characters as kc
import zebra_parts as zp
from rig import Anim, Part, Rig
from scene_build import CANVAS, CENTRED, SceneBuilder, c, mix
from svgkit import *  # noqa: F401,F403

scene = SceneBuilder("zebra", arrow_scale=0.7, marker="z_marker")
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker
WALK_PERIOD = 16
STAND = dict(neck=0, head=0, body=0, body__y=0, hb=4, hb_l=0, hn=-4, hn_l=0, fb=-4, fb_l=0, fn=4, fn_l=0, tail=8)
STRIDE = dict(STAND, hb=-14, hn=12, fb=14, fn=-14, fn_l=10)   # mid-stride: stands as well as it walks


def blink(period):
    return scene.blink(period, "z_eyes", stem="z_")


def zebra(period, coat="z", **kw):
    return zp.rig(coat, eyes=blink(period), **kw)


def stand(a, f, **more):
    a.key(f, **dict(STAND, **more))


def gallop(a, f0, f1, period=12, tail=40):
    """A gallop between frames f0 and f1: the legs reach out and gather, the body rocks, the tail flies
    out about `tail` degrees; hooves strike on the cycle's frames 3 and 9 (counted from f0 = 1)."""
    for f in range(f0, f1 + 1):
        t = (f - f0) / period * 2 * math.pi
        s = math.sin(t)
        a.key(f, ease="lin", fn=-40 * s, fn_l=max(0, -s) * 60, fb=-40 * math.sin(t - 0.5), fb_l=max(0, -math.sin(t - 0.5)) * 60,
              hn=34 * s, hn_l=-max(0, s) * 40, hb=34 * math.sin(t - 0.5), hb_l=-max(0, math.sin(t - 0.5)) * 40,
              body=-5 * s, body__y=-10 * abs(math.cos(t)), neck=10 + 6 * s, head=-6 * s, tail=tail + 10 * s)


def walk_clip(name, coat="z", period=WALK_PERIOD, from_stride=False):
    """A walk cycle in place that plays by itself."""
    if name not in scene.symbols:
        a = Anim(period)
        four_legs.walk(a, 1, period, period, tail=STAND["tail"])
        if from_stride:
            # the cycle starts from the mid-stride pose, so its frame 1 is also a waiting pose
            a.key(1, **STRIDE).key(2, **STRIDE, ease="lin")
        a.key(1, mouth__sym="z_mouth")
        scene.rig_clip(name, a, zebra(61 + len(scene.symbols) % 7, coat))
    return name


# ============================================================ scene 1 =====
def neigher():
    """scene 1 zebra1: tosses its head and neighs on 16, stamps, swishes its tail; 40 frames. Faces right."""
    rig = zebra(73)
    a = Anim(40)
    stand(a, 1)
    a.key(1, mouth__sym="z_mouth")
    a.key(6, neck=10, head=12, body=2).key(10, neck=-18, head=-20, body=-3, eyes__sym="z_eyes_happy")
    a.key(16, neck=-34, head=-34, body=-5, fn=-30, fn_l=50, mouth__sym="z_mouth_open", eyes__sym="z_eyes_closed", ease="out")
    a.key(22, neck=-30, head=-26, fn=-20, fn_l=40).key(26, fn=4, fn_l=0, neck=-10, head=-6, body=0, mouth__sym="z_mouth", ease="in")
    a.key(26, eyes__sym="z_eyes_happy").key(34, eyes__sym=blink(73))
    a.key(20, tail=40).key(26, tail=-16).key(32, tail=24).key(36, tail=8)
    stand(a, 40)
    return scene.rig_clip("z_neigher", a, rig, tap=(40, -180, 150, 140))


def drinker():
    """scene 1 zebra2: bends to drink from the pond, lifts its head and neighs on 33; 50 frames. Faces left."""
    rig = zebra(79, extra_top=(Part("drops", "head", (80, 40), None),))
    a = Anim(50)
    stand(a, 1, root__sx=-1)
    a.key(1, mouth__sym="z_mouth", drops__sym=None)
    a.key(10, neck=56, head=6, body=10, fn=-18, fb=-20, hn=8, hb=10, ease="io").key(12, mouth__sym="z_mouth_chew")
    for f in (14, 18, 22):
        a.key(f, head=12).key(f + 2, head=4)
    a.key(24, neck=56, head=6, mouth__sym="z_mouth")
    a.key(30, neck=-28, head=-30, body=-4, fn=4, fb=-4, eyes__sym="z_eyes_happy", ease="io")
    a.key(30, drops__sym="drop", drops__s=0.6).key(38, drops__sym=None)
    a.key(33, neck=-36, head=-38, mouth__sym="z_mouth_open", eyes__sym="z_eyes_closed", ease="out")
    a.key(40, neck=-14, head=-10, mouth__sym="z_mouth", eyes__sym="z_eyes_happy").key(46, eyes__sym=blink(79))
    a.key(30, tail=8).key(36, tail=36).key(42, tail=-10).key(48, tail=8)
    stand(a, 50)
    return scene.rig_clip("z_drinker", a, rig, tap=(40, -180, 150, 140))


JUMP_FRAMES = 56
DASH_FROM, DASH_TO, DASH_DX = 27, 55, 1400   # scene 1 zebra3 gallops off to the left after its jump (own units)
Z3_OFFSET = 172   # scene 1 zebra3 is drawn this far right of its origin (own units), so markers stay on the canvas


def jumper():
    """scene 1 zebra3: frame 1 walks in place (the code slides it), frame 2 waits, 3-56 the jump:
    crouch, up on 13, a kick of joy at the top, land, then a gallop off past the left edge of every
    screen (27-55), where the code takes it on; 56 (never shown) is its resting pose. Faces left."""
    rig = zebra(67)
    a = Anim(JUMP_FRAMES)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    stand(a, 1, root__sx=-1, root__y=0, root__x=Z3_OFFSET)
    a.key(1, mouth__sym="z_mouth")
    stand(a, 2, root__y=0)
    stand(a, 3, root__y=0)
    a.key(9, body__y=14, body=4, hb=-20, hb_l=40, hn=-16, hn_l=40, fb=20, fb_l=-30, fn=16, fn_l=-30, neck=20, head=10, root__y=0)
    a.key(9, eyes__sym="z_eyes_happy")
    a.key(13, root__y=-120, body__y=-4, body=-10, hb=40, hb_l=10, hn=44, hn_l=10, fb=-50, fb_l=80, fn=-46, fn_l=80,
          neck=-24, head=-20, mouth__sym="z_mouth_open", eyes__sym="z_eyes_wide", ease="out")
    a.key(18, root__y=-130, body=-4, hb=40, hn=44, hb_l=-12, hn_l=-12, fb=-30, fn=-26, tail=28, ease="io")
    a.key(22, root__y=0, body=6, body__y=0, hb=10, hn=6, hb_l=0, hn_l=0, fb=10, fb_l=0, fn=14, fn_l=0, neck=10, head=6, tail=20, ease="in")
    a.key(22, mouth__sym="z_mouth", eyes__sym="z_eyes_happy")
    a.key(25, body__y=10, body=2)
    a.key(1, root__x=Z3_OFFSET).key(DASH_FROM, root__x=Z3_OFFSET, ease="in").key(DASH_TO, root__x=Z3_OFFSET - DASH_DX, ease="hold")
    gallop(a, DASH_FROM, DASH_TO, tail=24)     # a lower tail as it sets off, inside the screen's right edge
    a.key(DASH_TO, mouth__sym="z_mouth_open", eyes__sym="z_eyes_happy")
    stand(a, JUMP_FRAMES, root__y=0, root__x=Z3_OFFSET)
    a.key(JUMP_FRAMES, mouth__sym="z_mouth", eyes__sym=blink(67))
    walking = {"symbol": walk_clip("z_walk_cycle"), "frames": "1", "x": Z3_OFFSET, "scale_x": -1, "scale_y": 1}
    puffs = [{"symbol": "puff", "frames": "22-30", "keys": [
        {"frame": 22, "x": Z3_OFFSET + dx, "y": -6, "scale": 0.4, "alpha": 1},
        {"frame": 30, "x": Z3_OFFSET + dx * 1.4, "y": -20, "scale": 0.9, "alpha": 0}]} for dx in (40, -110)]
    tap = tap_area(Z3_OFFSET - 40, -180, 150, 140, frames=f"1-{DASH_FROM - 1}")
    return scene.rig_clip("z_jumper", a, rig, under=[walking], extra=[tap] + puffs)


def phone_parrot():
    """scene 1 parrot: its telephone rings, it lifts the handset to its head and rings like one on 9; 40 frames."""
    rig = kc.parrot_rig().extended([Part("base", None, (58, 0), "z_phone_base"), Part("phone", None, (58, -30), "z_phone")])
    a = Anim(40)
    a.key(1, body=0, wing=0, beak__sym="parrot_beak", root__y=0, base=0, phone=0, phone__x=0, phone__y=0)
    for f in (2, 4):
        a.key(f, base=-8, phone=-10, ease="lin").key(f + 1, base=8, phone=10, ease="lin")
    a.key(6, base=0, phone=0)
    a.key(7, wing=-60, body=-4, phone=-96, phone__x=-56, phone__y=-78, ease="io")
    a.key(9, wing=-70, body=-10, phone=-100, phone__x=-58, phone__y=-86, beak__sym="parrot_beak_open", ease="out")
    for f in (12, 16, 20):
        a.key(f, beak__sym="parrot_beak").key(f + 2, beak__sym="parrot_beak_open", body=-8 if f % 8 else -12)
    a.key(26, beak__sym="parrot_beak", body=0, wing=-60, phone=-96, phone__x=-56, phone__y=-80)
    a.key(32, wing=0, phone=0, phone__x=0, phone__y=0, ease="io")
    a.key(40, body=0, wing=0, root__y=0, base=0, phone=0, phone__x=0, phone__y=0)
    rings = [{"symbol": "z_ring", "frames": f"{f}-{f + 8}", "keys": [
        {"frame": f, "x": 70, "y": -110, "scale": 0.5, "alpha": 1, "rotation": 20 + 10 * i},
        {"frame": f + 8, "x": 104, "y": -126, "scale": 1.0, "alpha": 0, "rotation": 20 + 10 * i}]} for i, f in enumerate((9, 14, 18))]
    return scene.rig_clip("z_parrot", a, rig, tap=(20, -80, 80, 80), extra=rings)


def chirper(name, col="blue"):
    """scene 1 sparrow: chirps on 2, hops and flutters; 26 frames."""
    rig = kc.songbird_rig(col)
    a = Anim(26)
    b = f"songbird_{col}"
    a.key(1, body=0, wing=0, root__y=0, beak__sym=b + "_beak")
    a.key(2, body=-14, wing=-30, beak__sym=b + "_beak_open", ease="out").key(8, beak__sym=b + "_beak", body=0, wing=0)
    a.key(10, root__y=0).key(14, root__y=-30, wing=-60, ease="out").key(16, wing=10).key(18, root__y=0, wing=0, ease="in")
    a.key(20, beak__sym=b + "_beak_open").key(23, beak__sym=b + "_beak")
    a.key(26, body=0, wing=0, root__y=0)
    note = {"symbol": "note", "frames": "2-14", "keys": [
        {"frame": 2, "x": 60, "y": -100, "alpha": 1, "scale": 0.5}, {"frame": 14, "x": 96, "y": -160, "alpha": 0, "scale": 0.9}]}
    return scene.rig_clip(name, a, rig, tap=(0, -50, 70, 60), extra=[note])


def lotus_clip():
    """scene 1 lotus1-3: the flower opens wide with a sparkle on 2, sways and closes; 30 frames."""
    a = Anim(30)
    a.key(1, petals__s=1, inner__s=1, flower=0, flower__y=0)
    a.key(2, petals__s=1.3, inner__s=1.35, flower__y=-8, ease="out").key(8, flower=-8).key(14, flower=8).key(20, flower=0)
    a.key(22, petals__s=1.3, inner__s=1.35).key(30, petals__s=1, inner__s=1, flower=0, flower__y=0)
    rig = Rig([Part("pad", None, (0, 0), "lily_pad"), Part("flower", None, (0, -14), None),
               Part("petals", "flower", (0, 0), "z_lotus_petals"), Part("inner", "flower", (0, 0), "z_lotus_inner")], idle="float")
    sparkle = {"symbol": "sparkle", "frames": "2-16", "keys": [
        {"frame": 2, "x": 30, "y": -70, "alpha": 1, "scale": 0.4}, {"frame": 16, "x": 44, "y": -110, "alpha": 0, "scale": 0.9}]}
    return scene.rig_clip("z_lotus", a, rig, tap=(0, -30, 60, 44), extra=[sparkle])


def fish_jump():
    """scene 1 fish1: leaps out of the pond in an arc and splashes back in on 23; 32 frames."""
    a = Anim(32)
    a.key(1, fish__x=-60, fish__y=30, fish=-60, fish__alpha=0)
    a.key(3, fish__alpha=1, ease="lin")
    for f in range(3, 24):
        t = (f - 3) / 20
        a.key(f, fish__x=-60 + 120 * t, fish__y=30 - 190 * math.sin(math.pi * t), fish=-60 + 120 * t, ease="lin")
    a.key(23, fish__alpha=1).key(24, fish__alpha=0).key(32, fish__alpha=0)
    kids = [{"symbol": "splash", "frames": "2-9", "keys": [
        {"frame": 2, "x": -60, "y": 10, "scale": 0.4, "alpha": 1}, {"frame": 9, "x": -60, "y": 0, "scale": 0.9, "alpha": 0}]}]
    kids += a.children(Rig([Part("fish", None, (0, 0), "z_fish")]))
    kids.append({"symbol": "splash", "frames": "23-32", "keys": [
        {"frame": 23, "x": 60, "y": 10, "scale": 0.5, "alpha": 1}, {"frame": 32, "x": 60, "y": -4, "scale": 1.1, "alpha": 0}]})
    kids.append({"symbol": "ripple_ring", "frames": "23-32", "x": 60, "y": 20, "scale": 0.7})
    return clip("z_fish_jump", 32, kids)


S1 = dict(zebra1=(-370, 180, 0.7), zebra2=(380, 170, 0.7), zebra3_y=10, zebra3_scale=0.58)
ZEBRA3_FIRST, ZEBRA3_START, ZEBRA3_WAIT = 400, 596, 40   # its first place, marker.x (drawn off the right edge), marker1.x
POND = (0, 110, 290, 84)                  # centre, radii


def scene1():
    k = [c("z1_backdrop"), c("sun_glow", 250, -230, scale=0.6),
         c("cloud_drift_1", -140, -236, scale=0.5), c("cloud_drift_3", 420, -180, scale=0.4)]
    k += [c("z_acacia", 120, -36, scale=0.36), c("z_acacia", 300, -50, scale=0.26), c("z_acacia", -220, -40, scale=0.3)]
    k += [c("z_acacia", -432, 40, scale=0.82), c("z_acacia", 470, 10, scale=0.62, scale_x=-0.62, scale_y=0.62)]
    k += [tappable(phone_parrot(), "parrot", -407, -52, 0.8)]
    k += [tappable(chirper("z_sparrow"), "sparrow", 432, -77, 0.72, flip=True)]
    k += [c("z_bush", -100, 30, scale=0.5), c("z_bush", 300, 40, scale=0.42)]
    k += [tappable(jumper(), "zebra3", ZEBRA3_FIRST, S1["zebra3_y"], S1["zebra3_scale"])]
    k += [marker("marker", ZEBRA3_START, S1["zebra3_y"]), marker("marker1", ZEBRA3_WAIT, S1["zebra3_y"])]
    k += [c("z1_pond")]
    k += [tap_area(POND[0], POND[1], POND[2], POND[3], name="water")]
    k += [{"symbol": fish_jump(), "name": "fish1", "x": -30, "y": POND[1], "plays": False}]
    lotus_clip()
    k += [tappable("z_lotus", "lotus1", -180, POND[1], 0.75), tappable("z_lotus", "lotus2", 30, POND[1] + 50, 0.8),
          tappable("z_lotus", "lotus3", 190, POND[1] - 16, 0.7)]
    k += [c("z1_reeds")]
    k += [tappable(neigher(), "zebra1", S1["zebra1"][0], S1["zebra1"][1], S1["zebra1"][2])]
    k += [tappable(drinker(), "zebra2", S1["zebra2"][0], S1["zebra2"][1], S1["zebra2"][2])]
    k += [c("grass", -540, 330, scale=1.0), c("flower_rose", -220, 330, scale=0.8), c("grass", 120, 350, scale=1.1),
          c("flower_sun", 300, 330, scale=0.8), c("grass", 520, 330, scale=1.0), c("flower_berry", -420, 380, scale=0.8),
          c("stone_small", 470, 380, scale=0.8), c("grass", -40, 390, scale=1.2)]
    # zebra3 walks in while the arrows show, so they point at the pond's characters instead
    k += [arrow("arrow1", -330, -40), arrow("arrow2", 340, -50), arrow("arrow3", 30, POND[1] + 6),
          arrow("arrow4", -325, -100, 90), arrow("arrow5", 370, -117, -90), arrow("arrow6", -180, POND[1] - 28),
          arrow("arrow7", 190, POND[1] - 44), arrow("arrow8", -90, POND[1] + 36, 0, 0.55)]
    return clip("zebra_sc_1", 1, k)


def scene1_art():
    sky = f'<rect x="-600" y="-400" width="1200" height="800" fill="url(#s)"/>'
    far = path("M-620,-60 C-480,-96 -340,-70 -200,-86 C-60,-100 80,-74 220,-90 C360,-104 480,-80 620,-92 L620,420 L-620,420 Z",
               "#C9D7A0", w=4)
    near = path("M-620,-10 C-420,-34 -200,-20 0,-30 C200,-40 420,-22 620,-34 L620,420 L-620,420 Z", SAGE, w=4)
    near += path("M-620,120 C-400,100 -200,110 0,104 C200,98 420,112 620,100 L620,420 L-620,420 Z", "#A7CF96", stroke=False)
    for x, y in ((-520, 20), (-300, 60), (-60, 50), (240, 30), (430, 70), (560, 24)):
        near += stroke_path(f"M{x},{y} q6,-12 12,0 M{x + 10},{y + 2} q6,-14 14,-2", 3, MOSS, 0.5)
    # sky and land are one layer: the sun and the clouds keep to the sky above the hills
    art.add("z1_backdrop", CENTRED, f'{sky}<g clip-path="url(#frame)">{far}{near}</g>',
            defs=linear("s", [(0, DAYSKY), (0.45, "#CFE6EC"), (0.62, PEACH), (0.75, CREAM)])
            + '<clipPath id="frame"><rect x="-600" y="-400" width="1200" height="800"/></clipPath>')
    cx, cy, rx, ry = POND
    pond = ellipse(cx, cy + 6, rx + 26, ry + 20, SAND, w=4)
    pond += ellipse(cx, cy, rx, ry, "url(#w)", w=4)
    for x, y, ln in ((-200, -30, 90), (60, -40, 110), (-60, 50, 100), (140, 40, 80)):
        pond += stroke_path(f"M{x},{cy + y} q{ln / 2},-7 {ln},0", 4, WHITE, 0.5)
    pond += ellipse(-60, cy - 60, 150, 12, WHITE, stroke=False, opacity=0.3)
    for x, y, r in ((-290, 50, 16), (-260, 76, 11), (282, 50, 14), (306, 28, 10), (-120, 98, 12), (150, 100, 13)):
        pond += ellipse(x, cy + y, r * 1.5, r, LIGHTFUR, w=3.5)
    art.add("z1_pond", CENTRED, pond, defs=linear("w", [(0, DAYSKY), (1, WATER)]))
    # reeds at the pond's ends, each blade its own rounded shape
    r = ""
    for x0, sgn in ((-330, -1), (330, 1)):
        for i, (dx, hgt, lean) in enumerate(((-20, 80, -8), (0, 110, 4), (18, 94, -4), (36, 120, 8), (52, 86, 10))):
            x = x0 + sgn * dx
            base = POND[1] + 20 + (i % 2) * 8
            d = f"M{x},{base} Q{x + sgn * lean * 0.5},{base - hgt * 0.6} {x + sgn * lean},{base - hgt}"
            r += stroke_path(d, 10, INK) + stroke_path(d, 5, LEAF)
            if i % 2:
                r += ellipse(x + sgn * lean, base - hgt + 6, 7, 18, COCOA, w=3.5, rot=sgn * lean)
        r += ellipse(x0 + sgn * 20, POND[1] + 26, 60, 14, MOSS, w=4)
    art.add("z1_reeds", CENTRED, r)


# ============================================================ scene 2 =====
LANES = {"zebra1": (452, 0.5), "zebra2": (544, 0.56), "zebra3": (640, 0.62)}   # lane y and scale
STOPS = {"zebra1": 290, "zebra2": 356, "zebra3": 422}                            # markerN_1.x
RUN_PERIOD = 12


def head_shaker():
    """scene 2 zebra1: frame 1 a brisk walk cycle by itself (walking in and running off); 2 stands;
    3 waits; from 3 the head-shake, the head swung on 4, 16, 25, 34, 43, 52; 60 = 3. Faces right."""
    rig = zebra(71)
    a = Anim(60)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    stand(a, 1)
    a.key(1, mouth__sym="z_mouth")
    stand(a, 2)
    stand(a, 3)
    prev = 3
    for i, f in enumerate((4, 16, 25, 34, 43, 52)):
        side = 1 if i % 2 == 0 else -1
        a.key(max(prev + 1, f - 3), head=0, neck=-4, ease="io")
        a.key(max(prev + 1, f - 3), head__sx=1)
        a.key(f, head=-14 * side, head__sx=0.72, neck=-10 + 6 * side, mouth__sym="z_mouth_open", eyes__sym="z_eyes_closed", ease="out")
        a.key(f + 2, head__sx=1)
        a.key(f + 3, head=12 * side, head__sx=0.8, neck=-2, mouth__sym="z_mouth", eyes__sym="z_eyes_happy")
        a.key(f + 5, head=-4 * side, head__sx=1)
        a.key(f, tail=30 * side).key(f + 4, tail=8)
        prev = f + 5
    a.key(58, eyes__sym=blink(71))
    stand(a, 60)
    a.key(60, head=0, neck=0, head__sx=1)
    a.key(1, head__sx=1)
    trotting = {"symbol": walk_clip("z_trot", period=RUN_PERIOD), "frames": "1"}
    return scene.rig_clip("z_head_shaker", a, rig, tap=(30, -180, 150, 140), under=[trotting])


def runner(name, coat="z"):
    """scene 2 zebra2 / zebra3: frame 1 holds the walk cycle `<name>_1` (its frame 1 mid-stride, so it
    also waits in it); frames 2-13 the gallop, a hoof down on 4. Faces right."""
    inner = walk_clip(f"z_{name}_walk", coat, from_stride=True)
    rig = zebra(63 + len(name), coat)
    frames = 1 + RUN_PERIOD
    a = Anim(frames)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    stand(a, 1)
    a.key(1, mouth__sym="z_mouth").key(2, mouth__sym="z_mouth_open")
    gallop(a, 2, frames + 1, RUN_PERIOD)
    walking = {"symbol": inner, "name": f"{name}_1", "frames": "1"}
    puff = {"symbol": "puff", "frames": "4-9", "keys": [
        {"frame": 4, "x": -70, "y": -4, "scale": 0.5, "alpha": 1}, {"frame": 9, "x": -130, "y": -14, "scale": 0.9, "alpha": 0}]}
    return scene.rig_clip(f"z_runner_{name}", a, rig, tap=(30, -180, 150, 140), under=[walking], extra=[puff])


GUN_UP = -150   # the gun's turn at the hoof that points it at the sky while the leg is raised


def starter():
    """scene 2 zebra4: holds the party popper up, pops it on 16, lowers it by 21; 30 frames. Faces left."""
    gun = Part("gun", "fn_l", (0, 62), "z_popgun", rot=-90)
    cap = Part("cap", "head", (0, 0), "z_cap")
    rig = zebra(69, head_top=(cap,), extra_top=(gun,))
    a = Anim(30)
    held = dict(STAND, fn=-70, fn_l=-30, neck=-6, head=-4)
    a.key(1, root__sx=-1, **held)
    a.key(1, mouth__sym="z_mouth", gun=0)
    a.key(8, fn=-92, fn_l=0, neck=-20, head=-22, body=-4, gun=GUN_UP + 2, ease="io")
    a.key(13, fn=-96, eyes__sym="z_eyes_closed", mouth__sym="z_mouth_open")
    a.key(16, fn=-88, fn_l=-6, body=-2, gun=GUN_UP + 10, ease="out").key(19, fn=-92, fn_l=-6, gun=GUN_UP + 2)
    a.key(21, fn=-90, fn_l=-30, neck=-6, head=-4, body=0, gun=0, eyes__sym="z_eyes_happy", mouth__sym="z_mouth", ease="io")
    a.key(27, eyes__sym=blink(69))
    a.key(30, **held)
    # the pop at the gun's mouth: a flash, confetti and streamers
    tip = (-230, -220)
    pop = [{"symbol": "sparkle", "frames": "16-20", "keys": [
        {"frame": 16, "x": tip[0], "y": tip[1], "scale": 0.8, "alpha": 1, "rotation": 0},
        {"frame": 20, "x": tip[0], "y": tip[1] - 20, "scale": 2.0, "alpha": 0, "rotation": 45}]}]
    for i, (dx, dy, rot) in enumerate(((-60, -80, 40), (10, -110, -30), (60, -70, 80), (-100, -30, -60), (30, -40, 20))):
        pop.append({"symbol": "z_confetti_" + str(i % 3), "frames": "16-29", "keys": [
            {"frame": 16, "x": tip[0], "y": tip[1], "scale": 0.4, "alpha": 1, "rotation": 0},
            {"frame": 21, "x": tip[0] + dx, "y": tip[1] + dy, "scale": 1, "alpha": 1, "rotation": rot},
            {"frame": 29, "x": tip[0] + dx * 1.3, "y": tip[1] + dy + 90, "scale": 1, "alpha": 0, "rotation": rot * 2}]})
    return scene.rig_clip("z_starter", a, rig, tap=(-30, -180, 150, 150), extra=pop)


HARNESS_Y, RIDER_AT, RIDER_SCALE = 170, (0, 60), 0.6   # the rider's body hangs RIDER_AT below the harness


def parachute():
    """scene 2 para: a zebra hanging under a parachute sways; on 12 it kicks its legs and calls; 36 frames.
    Origin at the middle of the parachute, so the drift's turning tests read its half width."""
    rz = zebra(59)
    parts = [Part("chute", None, (0, 0), "z_chute")]
    # the rider: a small zebra rig hung from the harness, facing the viewer's right
    for p in rz.parts:
        at = p.at if p.parent else RIDER_AT
        parts.append(Part("r_" + p.name, "r_" + p.parent if p.parent else "harness", at, p.symbol, rot=p.rot0, scale=p.scale0))
    parts.insert(1, Part("harness", "chute", (0, HARNESS_Y), "z_harness", scale=(RIDER_SCALE, RIDER_SCALE)))
    rig = Rig(parts)
    a = Anim(36)
    hang = {("r_" + k.split("__")[0]) + ("__" + k.split("__")[1] if "__" in k else ""): v for k, v in
            dict(STAND, hb=30, hn=24, fb=-20, fn=-26, hn_l=-20, hb_l=-20, fn_l=20, fb_l=20, tail=30).items()}
    a.key(1, chute=0, **hang)
    a.key(1, r_mouth__sym="z_mouth")
    a.key(6, chute=4).key(9, **{"r_fn": -70, "r_fb": -60, "r_hn": 60, "r_hb": 50, "r_neck": -20, "r_head": -16})
    a.key(12, **{"r_fn": -90, "r_fn_l": 40, "r_fb": -80, "r_hn": 76, "r_hb": 66, "r_neck": -30, "r_head": -26}, ease="out")
    a.key(12, r_mouth__sym="z_mouth_open", r_eyes__sym="z_eyes_wide", chute=-6)
    for f in (15, 19, 23):
        a.key(f, r_fn=-40, r_hn=40).key(f + 2, r_fn=-90, r_hn=76)
    a.key(26, r_mouth__sym="z_mouth", r_eyes__sym="z_eyes_happy", chute=3)
    a.key(32, r_eyes__sym=blink(59))
    a.key(36, chute=0, **hang)
    return scene.rig_clip("z_para", a, rig, tap=(0, 60, 110, 150))


def cloud_puff(name, symbol):
    """A cloud that puffs up with a sparkle on 2 and drifts back; 30 frames."""
    a = Anim(30).key(1, c__x=0, c__sx=1, c__sy=1).key(2, c__sx=1.12, c__sy=0.9, ease="out").key(6, c__sx=0.96, c__sy=1.06)
    a.key(10, c__sx=1, c__sy=1).key(18, c__x=30).key(30, c__x=0, c__sx=1, c__sy=1)
    sparkles = [{"symbol": "sparkle", "frames": f"{f}-{f + 12}", "keys": [
        {"frame": f, "x": x, "y": -50, "scale": 0.3, "alpha": 1}, {"frame": f + 12, "x": x * 1.4, "y": -90, "scale": 0.8, "alpha": 0}]}
        for x, f in ((-50, 2), (40, 4), (0, 6))]
    return scene.rig_clip(name, a, Rig([Part("c", None, (0, 0), symbol)]), tap=(0, -20, 100, 50), extra=sparkles)


FRUIT_HOPS = (26, 32, 34, 40, 47)


def fruit_basket():
    """scene 2 fruits: the basket wobbles, then its fruits hop out and drop back one by one on 26, 32,
    34, 40 and 47; 56 frames."""
    fruit = (("apple", -30, -40), ("orange", 6, -46), ("banana", 36, -40), ("mango", -6, -34), ("grapes", 24, -30))
    parts = [Part("back", "basket", (0, 0), "basket_back")]
    parts += [Part(f"f{i}", "basket", (x, y), sym, scale=(0.8, 0.8)) for i, (sym, x, y) in enumerate(fruit)]
    parts += [Part("front", "basket", (0, 0), "basket_front")]
    rig = Rig([Part("basket", None, (0, 0), None)] + parts)
    a = Anim(56)
    a.key(1, basket=0, basket__sy=1)
    for f in (4, 10, 16):
        a.key(f, basket=-6).key(f + 3, basket=6)
    a.key(22, basket=0, basket__sy=1).key(24, basket__sy=0.9).key(26, basket__sy=1)
    for i, f in enumerate(FRUIT_HOPS):
        n = f"f{i}"
        a.key(1, **{n + "__y": 0, n: 0}).key(f - 2, **{n + "__y": 4})
        a.key(f, **{n + "__y": -40}, ease="out").key(f + 5, **{n + "__y": -110, n: 180 * (1 if i % 2 else -1)}, ease="out")
        a.key(f + 9, **{n + "__y": 0, n: 360 * (1 if i % 2 else -1)}, ease="in").key(f + 10, **{n: 0})
    a.key(56, basket=0, basket__sy=1)
    return scene.rig_clip("z_fruits", a, rig)


def bird_flight():
    """scene 2 bird: frame 1 perched; flies a loop over the meadow and lands again on its last; 84 frames.
    Its `bird_1` folds its wings on 1 and beats them on 2-9."""
    col = "sun"
    rig = kc.songbird_rig(col)
    a = Anim(9)
    a.key(1, wing=0, body=0, beak__sym=f"songbird_{col}_beak")
    a.key(2, wing=-70, body=-6).key(4, wing=20).key(6, wing=-70).key(8, wing=20).key(9, wing=-30)
    scene.rig_clip("z_bird_wings", a, rig, tap=(0, -50, 70, 60))
    path_ = Anim(84)
    pts = ((1, 0, 0), (2, 0, -6), (16, 200, -100), (30, 480, -124), (44, 700, -70), (52, 660, -20), (62, 420, -90),
           (74, 160, -80), (83, 10, -8), (84, 0, 0))
    for f, x, y in pts:
        path_.key(f, b__x=x, b__y=y, ease="io" if f in (1, 84) else "lin")
    path_.key(1, b__sx=1).key(52, b__sx=1, ease="hold").key(53, b__sx=-1).key(83, b__sx=-1, ease="hold").key(84, b__sx=1)
    # the flight moves the named wing clip itself
    kids = path_.children(Rig([Part("b", None, (0, 0), "z_bird_wings")]))
    kids[0].update(name="bird_1", plays=False)
    kids.append({"symbol": "note", "frames": "2-14", "keys": [
        {"frame": 2, "x": 50, "y": -100, "alpha": 1, "scale": 0.5}, {"frame": 14, "x": 120, "y": -200, "alpha": 0, "scale": 0.9}]})
    return clip("z_bird", 84, kids)


def scene2():
    k = [c("sky_day"), c("cloud_drift_3", 330, 190, scale=0.45)]
    k += [tappable(cloud_puff("z_cloud2", "cloud_1"), "cloud", 930, 232, 0.9)]
    k += [c("cloud_drift_2", 360, 170, scale=0.5)]
    k += [c("z2_ground")]
    k += [c("tree_round", 150, 404, scale=0.5)]
    k += [tappable(bird_flight(), "bird", 196, 268, 0.55)]
    k += [c("z_bush", 1080, 406, scale=0.55), c("z_bunting")]
    k += [tappable(fruit_basket(), "fruits", 880, 408, 0.9), tap_area(880, 370, 80, 56, name="cover")]
    k += [tappable(starter(), "zebra4", 560, 404, 0.46)]
    for n, inner in (("zebra1", head_shaker()), ("zebra2", runner("zebra2", "zr")), ("zebra3", runner("zebra3", "zp"))):
        y, sc = LANES[n]
        i = n[-1]
        k += [marker(f"marker{i}", 0, y), marker(f"marker{i}_1", STOPS[n], y)]
        k += [tappable(inner, n, STOPS[n], y, sc)]
    k += [marker("marker", 1180, 300)]
    k += [marker("marker4", PARA_NARROW, PARA_Y), marker("marker4_1", PARA_WIDE, PARA_Y), marker("marker4_2", PARA_TURN, PARA_Y)]
    k += [tappable(parachute(), "para", PARA_NARROW, PARA_Y, PARA_SCALE)]
    k += [c("grass", 60, 720, scale=1.1), c("flower_rose", 260, 730, scale=0.8), c("grass", 700, 770, scale=1.2),
          c("flower_sun", 1000, 710, scale=0.8), c("grass", 1140, 720), c("flower_berry", 480, 770, scale=0.8)]
    k += [arrow("arrow1", 560, 258), arrow("arrow2", 830, 222, -90), arrow("arrow3", 880, 296), arrow("arrow4", 200, 216)]
    return clip("zebra_sc_2", 1, k)


PARA_Y, PARA_SCALE = 222, 0.45
PARA_NARROW, PARA_WIDE, PARA_TURN = 760, 700, 940   # marker4, marker4_1, marker4_2


def scene2_art():
    land = path("M-20,300 C160,280 300,296 460,286 C620,276 780,300 960,290 C1080,284 1160,292 1220,288 L1220,372 L-20,380 Z",
                 "#C9D7A0", w=4)
    land += path("M-20,372 C200,352 420,374 640,362 C860,350 1040,368 1220,358 L1220,820 L-20,820 Z", SAGE, w=4)
    # the race track: a sandy band with white lane lines and a slanted start line
    # its near edge lies below the widest phone's view (y 680 there), so no outline runs along the screen's bottom
    t = path("M-20,404 C300,398 900,398 1220,404 L1220,700 C900,706 300,706 -20,700 Z", SAND, w=4)
    for y in (494, 588):
        t += stroke_path(f"M-20,{y} C300,{y - 4} 900,{y - 4} 1220,{y}", 5, WHITE, 0.85)
    x0, x1 = STOPS["zebra1"] + 48, STOPS["zebra3"] + 58
    t += stroke_path(f"M{x0 - 6},408 L{x1 + 6 + (x1 - x0 + 12) * 32 / 256:.1f},696", 8, WHITE, 0.95)
    for x, y in ((120, 460), (520, 620), (760, 470), (980, 610), (1100, 520)):
        t += ellipse(x, y, 12, 4, COCOA, stroke=False, opacity=0.25)
    t += path("M-20,700 C300,706 900,706 1220,700 L1220,820 L-20,820 Z", "#A7CF96", stroke=False)
    t += stroke_path("M-20,700 C300,706 900,706 1220,700", 4)
    # one layer for the meadow and the track: what stands at the track's far edge stands on it
    art.add("z2_ground", CANVAS, f'<g clip-path="url(#frame)">{land}{t}</g>',
            defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')
    # bunting on two poles behind the track
    b = rect(426, 250, 12, 160, LIGHTFUR, rx=6, w=3.5) + rect(1150, 240, 12, 170, LIGHTFUR, rx=6, w=3.5)
    b += stroke_path("M432,256 Q800,320 1156,246", 3)
    cols = (ROSE, SUN, DAYSKY, SEAGREEN, APRICOT)
    for i in range(14):
        t_ = (i + 0.5) / 14
        x = (1 - t_) ** 2 * 432 + 2 * (1 - t_) * t_ * 800 + t_ ** 2 * 1156
        y = (1 - t_) ** 2 * 256 + 2 * (1 - t_) * t_ * 320 + t_ ** 2 * 246
        b += path(f"M{x - 14:.1f},{y - 2:.1f} L{x + 14:.1f},{y - 2:.1f} L{x:.1f},{y + 26:.1f} Z", cols[i % 5], w=3)
    art.add("z_bunting", CANVAS, b)
    # the starter's party popper: a striped paper cone held at its tip, opening upwards, with a
    # little flag on a stick standing out of its mouth
    cone = "M-5,2 L5,2 L17,-66 L-17,-66 Z"
    g = path(cone, SUN, w=3.5)
    g += path("M-3.5,-8 L3.5,-8 L7,-28 L-7,-28 Z M-9,-40 L9,-40 L12,-54 L-12,-54 Z", ROSE, stroke=False)
    g += stroke_path(cone, 3.5) + light("M-3,-2 L-14,-62 L-9,-62 L0,-2 Z", 0.45)
    g += ellipse(0, -66, 17, 5, BERRY, w=3.5)
    g += stroke_path("M0,-66 L0,-100", 3.5, COCOA) + path("M0,-100 Q14,-96 28,-90 Q14,-86 0,-80 Z", DAYSKY, w=3)
    g += circle(0, -101, 3, SUN, w=2)
    art.add("z_popgun", (-22, -108, 56, 114), g)
    for i, col in enumerate((ROSE, SUN, DAYSKY)):
        art.add(f"z_confetti_{i}", (-12, -8, 24, 16), rect(-9, -5, 18, 10, col, rx=3, w=2.5) if i != 2
                else stroke_path("M-9,0 q4,-8 9,0 q4,8 9,0", 4, col))
    cap = path("M-24,-40 C-22,-62 10,-66 24,-48 Z", ROSE, w=3.5) + path("M20,-50 Q40,-52 48,-44 Q36,-40 20,-44 Z", ROSE, w=3.5)
    art.add("z_cap", (-30, -70, 84, 34), cap)
    # the parachute: a striped canopy, lines to the harness at 0,250
    cp = "M-150,0 C-150,-100 -80,-140 0,-140 C80,-140 150,-100 150,0 C120,-16 100,-16 75,0 C50,-16 25,-16 0,0 C-25,-16 -50,-16 -75,0 C-100,-16 -120,-16 -150,0 Z"
    defs, inner = clipped("cp", [("p", cp)], "".join(
        rect(x, -150, 50, 160, col, stroke=False) for x, col in ((-150, ROSE), (-100, CREAM), (-50, SUN), (0, CREAM), (50, ROSE), (100, CREAM)))
        + light("M-120,-60 C-110,-100 -60,-126 -10,-130 C-60,-116 -100,-90 -120,-60 Z", 0.5))
    ch = stroke_path(f"M-150,0 L-20,{HARNESS_Y} M-75,-6 L-8,{HARNESS_Y} M0,-6 L0,{HARNESS_Y} M75,-6 L8,{HARNESS_Y} M150,0 L20,{HARNESS_Y}", 2.5, INK, 0.8)
    ch += path(cp, WHITE, w=4) + inner + path(cp, "none", w=4)
    art.add("z_chute", (-156, -146, 312, HARNESS_Y + 156), ch, defs=defs)
    art.add("z_harness", (-40, -14, 80, 28), rect(-36, -8, 72, 14, COCOA, rx=7, w=3.5))

# ============================================================ scene 3 =====
BOARD_H = 16   # the skaters stand this high on their boards


def skate_glide(name, coat):
    """Frame 1 of a skater: glides with a little push of a hind leg and a sway, by itself; 24 frames."""
    if name not in scene.symbols:
        rig = zebra(57, coat, extra_under=(Part("board", None, (0, 0), "z_board"),))
        a = Anim(24)
        stand(a, 1, root__y=-BOARD_H)
        a.key(1, mouth__sym="z_mouth", board__y=BOARD_H)
        a.key(6, hn=20, hn_l=-10, body=-2).key(12, hn=-4, hn_l=0, body=0, body__y=-3).key(18, body=2, neck=-6).key(24, **STAND)
        scene.rig_clip(name, a, rig)
    return name


def skater_fall():
    """scene 3 zebra3: frame 1 glides; the tap wobbles it, it sits down hard on 12, laughs and stands up
    again on its board; 44 frames. Faces right."""
    rig = zebra(61, "zp", extra_under=(Part("board", None, (0, 0), "z_board"),),
                extra_top=(Part("stars", "head", (0, -70), None),))
    a = Anim(44)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    stand(a, 1, root__y=-BOARD_H)
    a.key(1, mouth__sym="z_mouth", board__x=0, board__y=BOARD_H, board=0, root=0, stars__sym=None)
    stand(a, 2, root__y=-BOARD_H)
    for f, r in ((4, -10), (6, 10), (8, -14), (10, 12)):
        a.key(f, root=r, neck=-r, eyes__sym="z_eyes_wide", mouth__sym="z_mouth_open")
    a.key(12, root=0, root__y=-BOARD_H + 60, body=-24, hn=-80, hn_l=120, hb=-80, hb_l=120, fn=-40, fb=-30,
          neck=-20, head=-10, board__x=80, board__y=BOARD_H - 60, board=-20, eyes__sym="z_eyes_closed", ease="in")
    a.key(12, stars__sym="sparkle", stars__s=0.6).key(20, stars__s=1).key(24, stars__sym=None)
    a.key(18, mouth__sym="z_mouth_open", eyes__sym="z_eyes_happy", head=-20).key(24, head=-6).key(28, head=-20)
    a.key(30, board__x=0, board__y=BOARD_H - 60, board=0)
    a.key(32, body=-24, root__y=-BOARD_H + 60, mouth__sym="z_mouth")
    a.key(38, root__y=-BOARD_H, body=0, board__y=BOARD_H, **{k: v for k, v in STAND.items() if k != "body"}, ease="io")
    a.key(40, eyes__sym=blink(61))
    stand(a, 44, root__y=-BOARD_H)
    a.key(44, root=0, board__x=0, board__y=BOARD_H, board=0)
    gliding = {"symbol": skate_glide("z_glide_p", "zp"), "frames": "1"}
    return scene.rig_clip("z_skater_fall", a, rig, tap=(30, -170, 150, 140), under=[gliding])


SKATER4_OFFSET = 170   # scene 3 zebra4 is drawn this far right of its origin, so it starts at `marker` unseen


def skater_jump():
    """scene 3 zebra4: frame 1 glides; the tap crouches and jumps with the board, up on 13, a spin of
    the board, lands by 22; 32 frames. Faces left, drawn SKATER4_OFFSET right of its origin."""
    rig = zebra(65, "zr", extra_under=(Part("board", None, (0, 0), "z_board"),))
    a = Anim(32)
    a.key(1, root__alpha=0, ease="hold").key(2, root__alpha=1)
    stand(a, 1, root__y=-BOARD_H, root__sx=-1, root__x=SKATER4_OFFSET)
    a.key(1, mouth__sym="z_mouth", board__y=BOARD_H, board=0)
    stand(a, 2, root__y=-BOARD_H)
    a.key(8, root__y=-BOARD_H, body__y=14, hb=-20, hb_l=40, hn=-16, hn_l=40, fb=20, fb_l=-30, fn=16, fn_l=-30, neck=16, head=8)
    a.key(13, root__y=-BOARD_H - 92, body__y=-4, hb=30, hn=26, hb_l=20, hn_l=20, fb=-40, fn=-36, fb_l=60, fn_l=60, neck=-20,
          head=-16, board=-16, mouth__sym="z_mouth_open", eyes__sym="z_eyes_wide", ease="out")
    a.key(17, root__y=-BOARD_H - 110, board=-8, eyes__sym="z_eyes_happy")
    a.key(22, root__y=-BOARD_H, body__y=8, board=0, ease="in", **{k: v for k, v in STAND.items() if k != "body__y"})
    a.key(24, mouth__sym="z_mouth").key(26, body__y=0).key(29, eyes__sym=blink(65))
    stand(a, 32, root__y=-BOARD_H)
    a.key(32, board=0)
    gliding = {"symbol": skate_glide("z_glide_r", "zr"), "frames": "1", "x": SKATER4_OFFSET, "scale_x": -1, "scale_y": 1}
    return scene.rig_clip("z_skater_jump", a, rig, tap=(SKATER4_OFFSET - 30, -170, 150, 140), under=[gliding])


def blender_cook():
    """scene 3 zebra1: presses the blender's button, the blender whirs on 19 and shakes, the zebra sips
    the smoothie; 48 frames. Faces right, the table in front of it."""
    rig = zebra(75, extra_top=(Part("table", None, (150, 0), "z_table"), Part("jar", "table", (0, -96), "z_blender_jar"),
                               Part("base", "table", (0, -96), "z_blender_base")))
    a = Anim(48)
    stand(a, 1)
    a.key(1, mouth__sym="z_mouth", jar=0, jar__y=0, jar__sym="z_blender_jar")
    a.key(10, fn=-70, fn_l=-40, neck=14, head=10, ease="io").key(15, fn=-78, fn_l=-30)
    a.key(17, fn=-40, fn_l=-10, neck=0, head=-4, eyes__sym="z_eyes_wide")
    a.key(19, jar__sym="z_blender_jar_spin", ease="hold")
    for f in range(19, 34, 2):
        a.key(f, jar=-5, jar__y=-3, ease="lin").key(f + 1, jar=5, jar__y=0, ease="lin")
    a.key(19, mouth__sym="z_mouth_open").key(24, eyes__sym="z_eyes_happy").key(26, fn=4, fn_l=0)
    a.key(35, jar=0, jar__y=0, jar__sym="z_blender_jar_full", mouth__sym="z_mouth")
    a.key(38, neck=24, head=20).key(42, neck=24, head=24, mouth__sym="z_mouth_chew").key(46, eyes__sym=blink(75))
    a.key(47, jar__sym="z_blender_jar", ease="hold")
    stand(a, 48)
    a.key(48, jar=0, jar__y=0)
    notes = [{"symbol": "note", "frames": f"{f}-{f + 10}", "keys": [
        {"frame": f, "x": 150 + 40 * (i - 1), "y": -250, "alpha": 1, "scale": 0.5},
        {"frame": f + 10, "x": 150 + 60 * (i - 1), "y": -320, "alpha": 0, "scale": 0.9}]} for i, f in enumerate((19, 23, 27))]
    return scene.rig_clip("z_cook", a, rig, tap=(60, -170, 200, 150), extra=notes)


def melon_eater():
    """scene 3 zebra2: lowers its head to the watermelon slice and bites on 35, munches, and a fresh
    slice is there again by the end; 54 frames. Faces left."""
    rig = zebra(81, extra_top=(Part("melon", None, (124, -6), "watermelon_slice", scale=(0.9, 0.9)),))
    a = Anim(54)
    stand(a, 1, root__sx=-1)
    a.key(1, mouth__sym="z_mouth", melon__sym="watermelon_slice", melon__alpha=1)
    a.key(10, neck=10, head=6, eyes__sym="z_eyes_happy").key(14, neck=-8, head=-10).key(20, eyes__sym="z_eyes")
    a.key(30, neck=58, head=10, body=10, fn=-18, fb=-20, ease="io")
    a.key(33, mouth__sym="z_mouth_open")
    a.key(35, neck=62, head=16, mouth__sym="z_mouth_chew", melon__sym="watermelon_slice_bitten", ease="in")
    a.key(40, neck=-6, head=-8, body=0, fn=4, fb=-4, ease="io")
    for f in (41, 44, 47):
        a.key(f, mouth__sym="z_mouth").key(f + 1, mouth__sym="z_mouth_chew")
    a.key(48, melon__alpha=1).key(49, melon__alpha=0, ease="hold").key(50, melon__sym="watermelon_slice", melon__alpha=0).key(54, melon__alpha=1)
    a.key(50, mouth__sym="z_mouth", eyes__sym=blink(81))
    stand(a, 54)
    return scene.rig_clip("z_melon_eater", a, rig, tap=(40, -170, 170, 150))


CAR_FRAMES, CAR_HALF, CAR_DRIVE = 122, 60, 300


def car_clips():
    """scene 3 car: frames 1-60 drive from the left spot to the right one (horn on 2), 61-122 turn and
    drive back (horn on 62); frame 122 is frame 1's pose. car_1 (24 frames) bounces the car and waves the
    driver's hoof; car_2 holds the body and the wheels wheel1, wheel2 (12-frame turns)."""
    a = Anim(12).key(1, w=0, ease="lin").key(12, w=330, ease="lin")
    scene.rig_clip("z_wheel", a, Rig([Part("w", None, (0, 0), "z_wheel_art")]))
    clip("z_car_2", 1, [c("z_car_body"), {"symbol": "z_wheel", "name": "wheel1", "x": -62, "y": -22},
                        {"symbol": "z_wheel", "name": "wheel2", "x": 62, "y": -22}])
    drv = zebra(55)
    rig = Rig([Part("driver", None, (-30, -52), None, scale=(0.5, 0.5))] +
              [Part("d_" + p.name, "d_" + p.parent if p.parent != "body" else "driver", p.at, p.symbol, rot=p.rot0)
               for p in drv.parts if p.name in ("neck", "head", "eyes", "mouth", "fn", "fn_l")] +
              [Part("car", None, (0, 0), None)])
    a = Anim(24)
    a.key(1, d_neck=0, d_head=0, d_fn=-100, d_fn_l=0, driver__y=0, d_mouth__sym="z_mouth")
    a.key(3, d_fn=-150, d_fn_l=-20, d_mouth__sym="z_mouth_open", driver__y=-6).key(6, d_fn=-130).key(9, d_fn=-150)
    a.key(12, d_fn=-130, d_head=-10).key(16, d_fn=-100, d_fn_l=0, d_head=0, driver__y=0, d_mouth__sym="z_mouth")
    a.key(24, d_fn=-100)
    kids = a.children(rig)
    bump = [{"frame": 1, "y": 0}, {"frame": 3, "y": -8}, {"frame": 6, "y": 0}, {"frame": 9, "y": -4}, {"frame": 12, "y": 0}]
    kids.append({"symbol": "z_car_2", "name": "car_2", "keys": bump})
    clip("z_car_1", 24, kids)
    keys = [{"frame": 1, "x": 0, "scale_x": 1, "scale_y": 1}, {"frame": CAR_HALF, "x": CAR_DRIVE, "hold": True},
            {"frame": CAR_HALF + 1, "x": CAR_DRIVE, "scale_x": -1}, {"frame": CAR_FRAMES - 1, "x": 0, "scale_x": -1, "hold": True},
            {"frame": CAR_FRAMES, "x": 0, "scale_x": 1}]
    kids = [{"symbol": "z_car_1", "name": "car_1", "plays": False, "keys": keys}]
    for f0, x, sx in ((2, 0, 1), (62, CAR_DRIVE, -1)):
        kids.append({"symbol": "puff", "frames": f"{f0}-{f0 + 10}", "keys": [
            {"frame": f0, "x": x - 110 * sx, "y": -20, "scale": 0.5, "alpha": 1},
            {"frame": f0 + 10, "x": x - 170 * sx, "y": -40, "scale": 1, "alpha": 0}]})
        kids.append({"symbol": "z_beep", "frames": f"{f0}-{f0 + 8}", "keys": [
            {"frame": f0, "x": x + 120 * sx, "y": -90, "scale": 0.6, "alpha": 1},
            {"frame": f0 + 8, "x": x + 140 * sx, "y": -110, "scale": 1, "alpha": 0}]})
    return clip("z_car", CAR_FRAMES, kids)


def sun_clip():
    """scene 3 sun: smiles and beams out on 2, its rays turn; 36 frames."""
    a = Anim(36).key(1, rays=0, rays__s=1, rays__alpha=0, sun__s=1).key(2, rays__s=1.25, rays__alpha=1, sun__s=1.08, ease="out")
    a.key(30, rays=90, rays__s=1.1, rays__alpha=1, sun__s=1).key(36, rays=90, rays__s=1, rays__alpha=0, sun__s=1)
    # the evening sun, low over the park in a warm haze: the kit's sun in the deep orange of a sunset
    sun, rays = scene.tinted("sun_smile", "z_sun_evening", EVENING_SUN, 0.45), scene.tinted("sun_rays", "z_sun_rays_evening", EVENING_SUN, 0.5)
    a.key(1, sun__sym=sun)
    a.key(1, haze__s=1, haze__alpha=0.9).key(18, haze__s=1.08, haze__alpha=1).key(36, haze__s=1, haze__alpha=0.9)
    return scene.rig_clip("z_sun", a, Rig([Part("haze", None, (0, 0), "z_sun_haze"), Part("rays", None, (0, 0), rays),
                                           Part("sun", None, (0, 0), sun)]))


EVENING_SUN = "#F0703C"   # the low sun's orange
SUN_AT = (880, 112)       # low over the far lawn, its foot behind the horizon


ROAD_Y, STAND_Y = 396, 488
SKATE = {"marker1": (0, 200), "marker": (1196, 220)}


def scene3():
    k = [c("sky_evening")]
    k += [c("star_twinkle", x, y, scale=sc) for x, y, sc in ((80, 60, 0.7), (520, 40, 0.6), (700, 120, 0.5), (1120, 70, 0.7), (230, 190, 0.5))]
    k += [tappable(sun_clip(), "sun", *SUN_AT, 0.5)]
    k += [c("cloud_drift_2", 620, 90, scale=0.45)]
    k += [tappable(cloud_puff("z_cloud3", "cloud_2"), "cloud", 330, 96, 0.8)]
    k += [c("z3_ground"), c("tree_round", 90, 180, scale=0.32), c("tree_round_sage", 560, 170, scale=0.26),
          c("tree_round", 1110, 176, scale=0.3), c("z_bush", 760, 170, scale=0.36)]
    k += [marker("marker1", *SKATE["marker1"]), marker("marker", *SKATE["marker"])]
    k += [tappable(skater_fall(), "zebra3", 240, SKATE["marker1"][1] + 24, 0.5)]
    k += [tappable(skater_jump(), "zebra4", 760, SKATE["marker"][1] + 26, 0.5)]
    k += [tappable(blender_cook(), "zebra1", 130, STAND_Y, 0.57)]
    k += [tappable(melon_eater(), "zebra2", 900, STAND_Y, 0.57)]
    k += [tappable(car_clips(), "car", 380, ROAD_Y + 16, 0.8)]
    k += [c("grass", 60, 720, scale=1.1), c("flower_rose", 300, 640, scale=0.8), c("grass", 640, 760, scale=1.2),
          c("flower_sun", 900, 620, scale=0.8), c("grass", 1120, 730), c("flower_berry", 460, 770, scale=0.8),
          c("z_bush", 760, 700, scale=0.6), c("flower_rose", 1040, 600, scale=0.7), c("grass", 200, 600), c("stone_small", 560, 640),
          c("z_bench", 300, 640), c("z_lamp", 660, 768), c("z_lamp", 50, 760, scale=0.9)]
    k += [arrow("arrow1", 200, 290), arrow("arrow2", 832, 290), arrow("arrow3", 380, 312), arrow("arrow4", SUN_AT[0] - 80, SUN_AT[1] - 10, -90)]
    # the characters in the light of the sky
    return clip("zebra_sc_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2, also=("z_bush", "z_bench"), kit=0.32))


def scene3_art():
    land = path("M-20,152 C200,128 420,148 640,134 C860,120 1040,142 1220,130 L1220,820 L-20,820 Z", "#6F9C7C", w=4)
    land += path("M-20,170 C240,158 520,170 800,162 C980,158 1120,166 1220,162 L1220,820 L-20,820 Z", SAGE, w=4)
    # the skaters' plaza: a wide paved band between the lawns, its edges soft curves
    pl = path("M-20,184 C300,174 900,194 1220,194 L1220,340 C900,332 300,328 -20,334 Z", mix(CREAM[1:], TWILIGHT, 0.3), w=4)
    for x in range(40, 1200, 120):
        pl += stroke_path(f"M{x},{186 + x * 0.01:.0f} L{x - 20},{332 + x * 0.005:.0f}", 3, LIGHTFUR, 0.6)
    pl += stroke_path("M-20,258 C300,252 900,264 1220,266", 3, LIGHTFUR, 0.6)
    rd = path(f"M-20,{ROAD_Y - 40} C300,{ROAD_Y - 46} 900,{ROAD_Y - 46} 1220,{ROAD_Y - 40} L1220,{ROAD_Y + 40} "
              f"C900,{ROAD_Y + 46} 300,{ROAD_Y + 46} -20,{ROAD_Y + 40} Z", LIGHTFUR, w=4)
    rd += "".join(rect(x, ROAD_Y - 3, 50, 7, WHITE, rx=3, stroke=False, opacity=0.8) for x in range(20, 1200, 110))
    rd += path(f"M-20,{ROAD_Y + 40} C300,{ROAD_Y + 46} 900,{ROAD_Y + 46} 1220,{ROAD_Y + 40} L1220,820 L-20,820 Z", "#A7CF96", stroke=False)
    rd += stroke_path(f"M-20,{ROAD_Y + 40} C300,{ROAD_Y + 46} 900,{ROAD_Y + 46} 1220,{ROAD_Y + 40}", 4)
    # one layer for the lawns, the plaza and the road: the skaters keep above the road's edge
    # the evening light lies in the ground's own picture (a veil over the whole canvas would cost a
    # full-screen blend every frame where quads are drawn whole)
    dusk = path("M-20,152 C200,128 420,148 640,134 C860,120 1040,142 1220,130 L1220,820 L-20,820 Z", TWILIGHT, stroke=False, opacity=0.28)
    art.add("z3_ground", CANVAS, f'<g clip-path="url(#frame)">{land}{pl}{rd}{dusk}</g>',
            defs='<clipPath id="frame"><rect width="1200" height="800"/></clipPath>')
    # skateboard, origin at the middle of the deck's underside
    bd = path("M-80,-14 Q-92,-14 -92,-6 Q-90,2 -78,2 L78,2 Q90,2 92,-6 Q92,-14 80,-14 Z", APRICOT, w=3.5)
    bd += circle(-56, 10, 8, SLATE, w=3) + circle(56, 10, 8, SLATE, w=3)
    art.add("z_board", (-98, -20, 196, 40), bd)
    # the blender's table, jar and base; origin of the table at its feet
    t = rect(-60, -100, 120, 12, COCOA, rx=5, w=3.5) + rect(-50, -90, 10, 90, COCOA, rx=4, w=3.5) + rect(40, -90, 10, 90, COCOA, rx=4, w=3.5)
    art.add("z_table", (-66, -106, 132, 110), t)
    art.add("z_blender_base", (-30, -30, 60, 34), rect(-26, -26, 52, 26, BERRY, rx=8, w=3.5) + circle(0, -13, 6, SUN, w=2.5))
    jar = path("M-22,-30 L-26,-96 L26,-96 L22,-30 Z", WHITE, w=3.5, opacity=None)
    lid = rect(-28, -104, 56, 12, BERRY, rx=5, w=3.5)
    for key, fill in (("", None), ("_spin", "spin"), ("_full", ROSE)):
        body = jar
        if key == "":
            body += circle(-8, -44, 9, APRICOT, w=2.5) + circle(8, -46, 8, ROSE, w=2.5) + path("M-6,-58 q8,-10 16,0 q-8,6 -16,0 Z", SUN, w=2.5)
        elif key == "_spin":
            body += path("M-22,-32 L-24,-70 Q0,-60 24,-70 L22,-32 Z", APRICOT, stroke=False, opacity=0.9)
            body += stroke_path("M-16,-50 q16,-10 32,0 M-14,-40 q14,8 28,0", 3, WHITE, 0.9)
        else:
            body += path("M-22,-32 L-25,-80 L25,-80 L22,-32 Z", ROSE, stroke=False, opacity=0.9) + circle(10, -80, 4, WHITE, stroke=False)
        body += light("M-18,-90 L-14,-40 L-10,-40 L-14,-90 Z", 0.6) + lid
        art.add("z_blender_jar" + key, (-32, -108, 64, 82), body)
    # the car: a round little car, origin at the middle of the road under it
    cb = path("M40,-72 L58,-104 L66,-102 L54,-72 Z", DAYSKY, w=3.5)  # the windscreen
    cb += path("M-100,-30 C-104,-60 -80,-72 -50,-72 L54,-72 C86,-70 104,-60 100,-30 C98,-16 88,-12 80,-12 "
               "L-80,-12 C-92,-12 -98,-18 -100,-30 Z", BERRY, w=4)
    cb += light("M-80,-62 C-60,-68 -20,-68 20,-66 C-20,-62 -60,-60 -80,-62 Z", 0.7)
    cb += stroke_path("M-92,-42 L92,-42", 6, CREAM, 0.9) + circle(92, -52, 8, SUN, w=3) + rect(-104, -58, 14, 10, ROSE, rx=4, w=3)
    cb += shade("M-100,-30 C-98,-16 -92,-12 -80,-12 L80,-12 C88,-12 98,-16 100,-30 Z", 0.18)
    art.add("z_car_body", (-108, -116, 216, 108), cb)
    wh = circle(0, 0, 22, SLATE, w=4) + circle(0, 0, 9, LIGHTFUR, w=3) + stroke_path("M0,-18 L0,-10 M0,10 L0,18", 3, LIGHTFUR)
    art.add("z_wheel_art", (-26, -26, 52, 52), wh)
    bench = rect(-80, -56, 160, 14, COCOA, rx=6, w=3.5) + rect(-80, -34, 160, 14, COCOA, rx=6, w=3.5)
    bench += rect(-70, -24, 10, 24, SLATE, rx=4, w=3) + rect(60, -24, 10, 24, SLATE, rx=4, w=3)
    bench += rect(-66, -80, 10, 60, SLATE, rx=4, w=3) + rect(56, -80, 10, 60, SLATE, rx=4, w=3)
    bench += rect(-80, -84, 160, 16, FUR, rx=6, w=3.5)
    art.add("z_bench", (-86, -90, 172, 94), bench)
    lamp = ellipse(0, -150, 44, 44, SUN, stroke=False, opacity=0.25) + ellipse(0, -150, 26, 26, STAR, stroke=False, opacity=0.5)
    lamp += rect(-6, -140, 12, 140, SLATE, rx=5, w=3.5) + rect(-16, -8, 32, 10, SLATE, rx=4, w=3)
    lamp += path("M-16,-134 L16,-134 L12,-166 L-12,-166 Z", STAR, w=3.5) + path("M-20,-166 L20,-166 L0,-182 Z", SLATE, w=3.5)
    art.add("z_lamp", (-46, -196, 92, 200), lamp)
    art.add("z_beep", (-24, -24, 48, 48), stroke_path("M-10,-14 Q4,0 -10,14", 4, BERRY) + stroke_path("M2,-20 Q20,0 2,20", 4, BERRY, 0.6))
    art.add("z_sun_haze", (-150, -150, 300, 300), circle(0, 0, 148, "url(#hz)", stroke=False),
            defs=radial("hz", [(0, EVENING_SUN, 0.8), (0.45, APRICOT, 0.45), (1, ROSE, 0)]))


# ============================================================ props =====
def props_art():
    art.add("z_marker", (0, 0, 4, 4), f'<rect width="4" height="4" fill="{ROSE}"/>')
    # acacia: a slim trunk with a broad flat crown; origin at the foot of the trunk
    t = path("M-14,0 C-10,-80 -6,-160 -30,-240 L-14,-244 C6,-180 10,-120 12,-80 C30,-150 60,-200 96,-236 L108,-226 "
             "C70,-190 36,-130 18,0 Z", COCOA, w=5)
    crown = [("e", -40, -262, 150, 34), ("e", 80, -252, 120, 30), ("e", -10, -290, 120, 26), ("e", 120, -274, 70, 20)]
    defs, inner = clipped("k", crown, f'<ellipse cx="20" cy="-236" rx="260" ry="18" fill="{INK}" opacity="0.18"/>'
                          f'<ellipse cx="-20" cy="-304" rx="140" ry="10" fill="{WHITE}" opacity="0.3"/>')
    t += union(crown, LEAF, 5) + inner
    art.add("z_acacia", (-200, -326, 400, 332), t, defs=defs)
    # a round bush with a soft underside (ends in its own outline)
    bush = [("c", -50, -40, 44), ("c", 0, -62, 52), ("c", 54, -40, 42), ("e", 0, -24, 96, 26)]
    defs, inner = clipped("b", bush, f'<ellipse cx="0" cy="-4" rx="110" ry="22" fill="{INK}" opacity="0.16"/>')
    art.add("z_bush", (-104, -120, 208, 124), union(bush, SAGE, 4) + inner + circle(-30, -60, 6, ROSE, w=2.5)
            + circle(30, -76, 6, WHITE, w=2.5) + circle(60, -40, 6, ROSE, w=2.5), defs=defs)
    # the parrot's telephone handset, held at its middle
    ph = path("M-30,-8 C-34,-20 -22,-26 -16,-18 L-12,-10 L12,-10 L16,-18 C22,-26 34,-20 30,-8 C26,4 16,6 10,0 "
              "L-10,0 C-16,6 -26,4 -30,-8 Z", ROSE, w=3.5) + light("M-24,-18 q4,-4 8,0 Z", 0.6)
    art.add("z_phone", (-36, -30, 72, 40), ph)
    base = path("M-30,0 C-32,-20 -24,-30 0,-30 C24,-30 32,-20 30,0 Z", ROSE, w=3.5) + circle(0, -16, 9, CREAM, w=3)
    base += circle(0, -16, 3, BERRY, stroke=False) + shade("M12,-28 C26,-24 32,-14 30,0 L16,0 C18,-12 16,-22 12,-28 Z", 0.2)
    art.add("z_phone_base", (-36, -36, 72, 40), base)
    ring = stroke_path("M-16,-10 Q0,-24 16,-10", 4, BERRY) + stroke_path("M-26,-2 Q0,-34 26,-2", 4, BERRY, 0.6)
    art.add("z_ring", (-30, -30, 60, 34), ring)
    # lotus: outer petals and the heart, origin at the flower's base
    petals = ""
    for ang in (-70, -40, 40, 70, -12, 12):
        petals += f'<g transform="rotate({ang})">' + path("M0,0 C-14,-16 -12,-40 0,-52 C12,-40 14,-16 0,0 Z", ROSE if abs(ang) > 30 else CREAM, w=3) + "</g>"
    art.add("z_lotus_petals", (-60, -60, 120, 66), petals)
    inner = path("M0,0 C-10,-12 -10,-30 0,-40 C10,-30 10,-12 0,0 Z", PEACH, w=3) + circle(0, -14, 6, SUN, w=2.5)
    art.add("z_lotus_inner", (-14, -44, 28, 48), inner)
    # a little round fish, facing right, origin at its middle
    f = path("M-30,0 C-20,-22 14,-24 30,0 C14,24 -20,22 -30,0 Z", APRICOT, w=3.5)
    f += path("M-28,0 L-46,-14 Q-42,0 -46,14 Z", HONEY, w=3.5) + path("M-4,-16 Q4,-26 12,-18 Z", HONEY, w=3)
    f += eye(16, -4, 4.5) + stroke_path("M-6,-8 q4,8 0,16", 3, INK, 0.4) + ellipse(12, 6, 4, 2.5, ROSE, stroke=False)
    art.add("z_fish", (-50, -28, 86, 52), f)


def main():
    zp.build(art)
    props_art()
    scene1_art()
    scene1()
    scene2_art()
    scene2()
    scene3_art()
    scene3()
    scene.root("zebra_sc_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
