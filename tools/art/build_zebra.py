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
  frames 3 to the last the jump, up on 13; it ends on its frame-2 pose),
  `parrot` (rings like a telephone on 9), `sparrow` (chirps on 2), `lotus1`,
  `lotus2`, `lotus3` (open on 2), `fish1` (jumps from the pond, splashes back
  on 23; hidden by the code while it rests), `water` (a tap area over the
  pond), `marker` (where zebra3 comes in, off the right edge) right of
  `marker1` (where it waits), `arrow1`-`arrow8`.
- Scene 2 (aspect, width-scaled and centred on wide screens: y 126..674
  shows at 19.5:9; x 0..1056 at 4:3): `zebra1` (frame 1 a walk cycle by
  itself, for walking in and running off; frame 2 stands; frame 3 waits and
  the head-shake runs from 3 to the last, 60 frames, shaking on 4, 16, 25, 34,
  43, 52), `zebra2`, `zebra3` (frame 1 holds `zebra2_1` / `zebra3_1`, a walk
  cycle whose frame 1 is a mid-stride pose; frames 2 to the last a gallop,
  a hoof down on 4), `zebra4` (the starter: pops its confetti gun on 16,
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
  skater: jumps with its board on 13), `car` (122 frames: frames 1-60 drive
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
import kit_characters as kc
import zebra_parts as zp
from rig import Anim, Part, Rig
from svgkit import *  # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")
art = ArtWriter(os.path.join(SCENES, "art", "zebra"), "art/zebra")
symbols = {}

CENTRED = (-600, -400, 1200, 800)   # viewBox of scenery drawn about a fill container's centre
CANVAS = (0, 0, 1200, 800)
WALK_PERIOD = 16
STAND = dict(neck=0, head=0, body=0, body__y=0, hb=4, hb_l=0, hn=-4, hn_l=0, fb=-4, fb_l=0, fn=4, fn_l=0, tail=8)
STRIDE = dict(STAND, hb=-14, hn=12, fb=14, fn=-14, fn_l=10)   # mid-stride: stands as well as it walks
ARROW_SCALE = 0.7


def clip(name, frames, children):
    symbols[name] = {"frames": frames, "children": children}
    return name


def c(symbol, x=0, y=0, **kw):
    d = {"symbol": symbol, "x": round(x, 2), "y": round(y, 2)}
    d.update(kw)
    return d


def tap_area(cx, cy, rx, ry, frames=None, name=None):
    d = {"symbol": "tap_area", "x": cx, "y": cy, "scale_x": rx / 50, "scale_y": ry / 50, "alpha": 0}
    if frames:
        d["frames"] = frames
    if name:
        d["name"] = name
    return d


def blink(period):
    name = f"z_blink_{period}"
    if name not in symbols:
        clip(name, period, [{"symbol": "z_eyes", "frames": f"1-{period - 4}"},
                            {"symbol": "z_eyes_closed", "frames": f"{period - 3}-{period - 1}"},
                            {"symbol": "z_eyes", "frames": f"{period}"}])
    return name


def zebra(period, coat="z", **kw):
    return zp.rig(coat, eyes=blink(period), **kw)


def stand(a, f, **more):
    a.key(f, **dict(STAND, **more))


def walk(a, f0, f1, period=WALK_PERIOD, swing=22, lift=34, bob=3):
    """Walk cycle between frames f0 and f1: diagonal legs together, a small bob."""
    for f in range(f0, f1 + 1):
        t = (f - f0) / period * 2 * math.pi
        s, s2 = math.sin(t), math.sin(t + math.pi)
        l1, l2 = max(0, math.cos(t)) * lift, max(0, math.cos(t + math.pi)) * lift
        a.key(f, ease="lin", fn=-swing * s, fn_l=l1, hb=swing * s, hb_l=-l1 * 0.6,
              fb=-swing * s2, fb_l=l2, hn=swing * s2, hn_l=-l2 * 0.6,
              body__y=-bob * abs(math.cos(t)), head=2 * math.sin(2 * t), tail=8 + 6 * s)


def gallop(a, f0, f1, period=12):
    """A gallop between frames f0 and f1: the legs reach out and gather, the body rocks; hooves strike
    on the cycle's frames 3 and 9 (counted from f0 = 1)."""
    for f in range(f0, f1 + 1):
        t = (f - f0) / period * 2 * math.pi
        s = math.sin(t)
        a.key(f, ease="lin", fn=-40 * s, fn_l=max(0, -s) * 60, fb=-40 * math.sin(t - 0.5), fb_l=max(0, -math.sin(t - 0.5)) * 60,
              hn=34 * s, hn_l=-max(0, s) * 40, hb=34 * math.sin(t - 0.5), hb_l=-max(0, math.sin(t - 0.5)) * 40,
              body=-5 * s, body__y=-10 * abs(math.cos(t)), neck=10 + 6 * s, head=-6 * s, tail=40 + 10 * s)


def walk_clip(name, coat="z", period=WALK_PERIOD, from_stride=False):
    """A walk cycle in place that plays by itself."""
    if name not in symbols:
        a = Anim(period)
        walk(a, 1, period, period)
        if from_stride:
            # the cycle starts from the mid-stride pose, so its frame 1 is also a waiting pose
            a.key(1, **STRIDE).key(2, **STRIDE, ease="lin")
        a.key(1, mouth__sym="z_mouth")
        clip(name, period, a.children(zebra(61 + len(symbols) % 7, coat)))
    return name


def arrow(name, x, y, rot=0, scale=ARROW_SCALE):
    return {"symbol": "arrow", "name": name, "x": x, "y": y, "rotation": rot, "scale": scale}


def tappable(symbol, name, x, y, scale=1.0, flip=False, plays=False):
    d = {"symbol": symbol, "name": name, "x": round(x, 2), "y": round(y, 2)}
    if not plays:
        d["plays"] = False
    if flip:
        d["scale_x"], d["scale_y"] = -scale, scale
    elif scale != 1:
        d["scale"] = scale
    return d


def marker(name, x, y):
    return {"symbol": "z_marker", "name": name, "x": x, "y": y, "visible": False}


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
    kids = a.children(rig)
    kids.append(tap_area(40, -180, 150, 140))
    return clip("z_neigher", 40, kids)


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
    kids = a.children(rig)
    kids.append(tap_area(40, -180, 150, 140))
    return clip("z_drinker", 50, kids)


JUMP_FRAMES = 32
Z3_OFFSET = 172   # scene 1 zebra3 is drawn this far right of its origin (own units), so markers stay on the canvas


def jumper():
    """scene 1 zebra3: frame 1 walks in place (the code slides it), frame 2 waits, 3-32 the jump:
    crouch, up on 13, a kick of joy at the top, land and settle. Faces left."""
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
    a.key(18, root__y=-130, body=-4, hb=60, hn=64, hb_l=-20, hn_l=-20, fb=-30, fn=-26, tail=60, ease="io")
    a.key(22, root__y=0, body=6, body__y=0, hb=10, hn=6, hb_l=0, hn_l=0, fb=10, fb_l=0, fn=14, fn_l=0, neck=10, head=6, tail=20, ease="in")
    a.key(22, mouth__sym="z_mouth", eyes__sym="z_eyes_happy")
    a.key(25, body__y=10, body=2).key(29, eyes__sym=blink(67))
    stand(a, JUMP_FRAMES, root__y=0)
    kids = a.children(rig)
    kids.insert(0, {"symbol": walk_clip("z_walk_cycle"), "frames": "1", "x": Z3_OFFSET, "scale_x": -1, "scale_y": 1})
    kids.append(tap_area(Z3_OFFSET - 40, -180, 150, 140))
    for dx in (40, -110):
        kids.append({"symbol": "puff", "frames": "22-30", "keys": [
            {"frame": 22, "x": Z3_OFFSET + dx, "y": -6, "scale": 0.4, "alpha": 1},
            {"frame": 30, "x": Z3_OFFSET + dx * 1.4, "y": -20, "scale": 0.9, "alpha": 0}]})
    return clip("z_jumper", JUMP_FRAMES, kids)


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
    kids = a.children(rig)
    for i, f in enumerate((9, 14, 18)):
        kids.append({"symbol": "z_ring", "frames": f"{f}-{f + 8}", "keys": [
            {"frame": f, "x": 70, "y": -130, "scale": 0.5, "alpha": 1, "rotation": 20 + 10 * i},
            {"frame": f + 8, "x": 100, "y": -160, "scale": 1.1, "alpha": 0, "rotation": 20 + 10 * i}]})
    kids.append(tap_area(20, -80, 80, 80))
    return clip("z_parrot", 40, kids)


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
    kids = a.children(rig)
    kids.append({"symbol": "note", "frames": "2-14", "keys": [
        {"frame": 2, "x": 60, "y": -100, "alpha": 1, "scale": 0.5}, {"frame": 14, "x": 96, "y": -160, "alpha": 0, "scale": 0.9}]})
    kids.append(tap_area(0, -50, 70, 60))
    return clip(name, 26, kids)


def lotus_clip():
    """scene 1 lotus1-3: the flower opens wide with a sparkle on 2, sways and closes; 30 frames."""
    a = Anim(30)
    a.key(1, petals__s=1, inner__s=1, flower=0, flower__y=0)
    a.key(2, petals__s=1.3, inner__s=1.35, flower__y=-8, ease="out").key(8, flower=-8).key(14, flower=8).key(20, flower=0)
    a.key(22, petals__s=1.3, inner__s=1.35).key(30, petals__s=1, inner__s=1, flower=0, flower__y=0)
    rig = Rig([Part("pad", None, (0, 0), "lily_pad"), Part("flower", None, (0, -14), None),
               Part("petals", "flower", (0, 0), "z_lotus_petals"), Part("inner", "flower", (0, 0), "z_lotus_inner")])
    kids = a.children(rig)
    kids.append({"symbol": "sparkle", "frames": "2-16", "keys": [
        {"frame": 2, "x": 30, "y": -70, "alpha": 1, "scale": 0.4}, {"frame": 16, "x": 44, "y": -110, "alpha": 0, "scale": 0.9}]})
    kids.append(tap_area(0, -30, 60, 44))
    return clip("z_lotus", 30, kids)


def fish_jump():
    """scene 1 fish1: leaps out of the pond in an arc and splashes back in on 23; 32 frames."""
    a = Anim(32)
    a.key(1, fish__x=-60, fish__y=30, fish=-60, fish__alpha=0)
    a.key(3, fish__alpha=1, ease="lin")
    for f in range(3, 24):
        t = (f - 3) / 20
        a.key(f, fish__x=-60 + 120 * t, fish__y=30 - 190 * math.sin(math.pi * t), fish=-60 + 120 * t, ease="lin")
    a.key(24, fish__alpha=0).key(32, fish__alpha=0)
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
    k = [c("z1_sky"), c("sun_glow", 250, -230, scale=0.6),
         c("cloud_drift_1", -140, -236, scale=0.5), c("cloud_drift_3", 420, -180, scale=0.4),
         c("z1_land")]
    k += [c("z_acacia", 120, -36, scale=0.36), c("z_acacia", 300, -50, scale=0.26), c("z_acacia", -220, -40, scale=0.3)]
    k += [c("z_acacia", -432, 40, scale=0.82), c("z_acacia", 470, 10, scale=0.62, scale_x=-0.62, scale_y=0.62)]
    k += [tappable(phone_parrot(), "parrot", -382, -152, 0.8)]
    k += [tappable(chirper("z_sparrow"), "sparrow", 432, -118, 0.72, flip=True)]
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
    k += [arrow("arrow1", -330, -40), arrow("arrow2", 340, -50), arrow("arrow3", 118, -160),
          arrow("arrow4", -300, -200, 90), arrow("arrow5", 370, -158, -90), arrow("arrow6", -180, 84),
          arrow("arrow7", 190, 70), arrow("arrow8", 0, 100, 0, 0.6)]
    return clip("zebra_sc_1", 1, k)


def scene1_art():
    sky = f'<rect x="-600" y="-400" width="1200" height="800" fill="url(#s)"/>'
    art.add("z1_sky", CENTRED, sky, defs=linear("s", [(0, DAYSKY), (0.45, "#CFE6EC"), (0.62, PEACH), (0.75, CREAM)]))
    far = path("M-620,-60 C-480,-96 -340,-70 -200,-86 C-60,-100 80,-74 220,-90 C360,-104 480,-80 620,-92 L620,420 L-620,420 Z",
               "#C9D7A0", w=4)
    near = path("M-620,-10 C-420,-34 -200,-20 0,-30 C200,-40 420,-22 620,-34 L620,420 L-620,420 Z", SAGE, w=4)
    near += path("M-620,120 C-400,100 -200,110 0,104 C200,98 420,112 620,100 L620,420 L-620,420 Z", "#A7CF96", stroke=False)
    for x, y in ((-520, 20), (-300, 60), (-60, 50), (240, 30), (430, 70), (560, 24)):
        near += stroke_path(f"M{x},{y} q6,-12 12,0 M{x + 10},{y + 2} q6,-14 14,-2", 3, MOSS, 0.5)
    art.add("z1_land", CENTRED, f'<g clip-path="url(#frame)">{far}{near}</g>',
            defs='<clipPath id="frame"><rect x="-600" y="-400" width="1200" height="800"/></clipPath>')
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
    for n in (2, 3):
        if f"zebra_sc_{n}" not in symbols:
            clip(f"zebra_sc_{n}", 1, [c("z1_sky", 600, 400)])
    clip("zebra", 3, [{"symbol": f"zebra_sc_{n}", "name": f"zebra_sc_{n}", "frames": n} for n in (1, 2, 3)])
    write_scene(os.path.join(SCENES, "zebra.scene.json"), art, symbols, root="zebra", imports=["kit/kit.scene.json"])
    print("zebra:", len(art.symbols), "art,", len(symbols), "clips")


if __name__ == "__main__":
    main()
