#!/usr/bin/env python3
"""Writes the sheep's scene file: assets/scenes/sheep.scene.json and
assets/scenes/art/sheep/*.svg. Run from anywhere: python3 tools/art/build_sheep.py

Scene 1 (sheep_sc_1, fill layout, drawn about its centre): a farm in the
morning. Scene 2 (sheep_sc_2, fill layout, about its centre): a football
afternoon on the meadow. Scene 3 (sheep_sc_3, aspect layout, origin top-left):
the farm at sunset.

What the controller relies on (check with build/lullabo-scene-tree):
- root `sheep`, 3 frames, frame N holding `sheep_sc_N`.
- Scene 1: `man` (72 frames: violin sound on 30, starts the bird on 38 and
  the sheep on 40); `bird` (110: first flight 1-77, resting on a fence post
  at 77; second flight 78-110 back to the barn roof; beak open on 2, 32, 58
  and 78) with its wing clip `bird.bird_1` (frame 1 folded, 2-12 a flapping
  loop); `windmill` (48, sails start on 2) under its tap area `cover1`;
  `door` (36, swings on 3); `heystack` (36, hay bursts on 6); `airBalloon`
  holding `balloon` (60, burner on 2) and `leg` (60); `sheep1` (48, baa on
  36), `sheep2` (30, baa-baa on 6), `sheep3` (36, jumps on 15), `sheep4`
  (40, long baa on 9), `sheep5` (44, long baa on 15); `arrow1`-`arrow10`.
- Scene 2: `sheep1` (140: throws popcorn on 40, laughs on 123); `sheep2`
  (48: waves the banner on 9 and 27); `sheep3` (60: bends to the flower,
  its frame 29 starts `flower` (40), chews on 33); `sheep4` (130: walks in
  place 1-67, stops 68-78, holds 93, kicks 95-102, the hoof on the ball on
  102, cheers to the end, last frame the same stand as 93); `sheep5` (170:
  walks in place 1-84, stops 85-94, holds 125, jumps 126-170 with take-offs
  on 132 and 154, last frame the stand of 125); `sheep6` the goalkeeper
  (60: dives and lands on 28); `ball` (100: rolls out of the goal to the
  spot 1-69, kicked 70, in the net on 77, back on the spot from 92);
  `cloud1` to `cloud3` (36, 40, 44: puff on 2); markers `marker` (the
  walkers start one own width right of it and walk 66 ticks x 15 and 83 x 10
  to the left) and `marker1`; `arrow1`-`arrow5`.
- Scene 3: `house` (36, door on 5), `sun` (36, glows on 2), `woman` (48)
  and `sheep3` (48, falls asleep on 20), `man` (60, the sheep he shears baas
  on 6, snips on 11 and 41), `sheep1` (24, wheelie on 11; ridden across by
  the code, +5 a tick from `marker` until past `marker1`), `sheep2` (30,
  baa on 11), `sheep4` (40, dance steps on 2 and 27), `rabbit` (36, hello on
  3), `clouds` (36, rain on 2); markers `marker`, `marker1`; `arrow1`-`arrow9`.
Every tappable clip rests on frame 1 and ends on its frame-1 pose (the
walkers and the ball: on the poses their holding frames show).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bounds
import sheep_parts as sp
import kit_characters as kc
import people
import props
from rig import Anim, Part, Rig
from scene_build import CANVAS, CENTRED, SceneBuilder, c, with_eyes
from svgkit import *  # noqa: F401,F403

scene = SceneBuilder("sheep", arrow_scale=0.6, marker="sb_marker")
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker


def blink(period, P="sh_"):
    return scene.blink(period, P + "eyes", stem=P)


def sheep(period, **kw):
    return with_eyes(sp.sheep_rig(**kw), blink(period))


def adult(key, period, **kw):
    return people.adult_rig(key, eyes=blink(period, "ad_"), **kw)


STAND = dict(root__x=0, root__y=0, body=0, head=0, body__sy=1, tail=0, leg_f=0, leg_b=0, leg_ff=0, leg_bf=0)


def still_sheep(a, frames, *holds):
    """The standing pose every sheep rests in: on its first and last frames and on any frame a rule holds."""
    for f in (1, frames) + holds:
        a.key(f, **STAND)


def baa(a, f, length, period, head_up=-18):
    """Mouth open from f for `length` frames, head lifted, eyes happy."""
    a.key(max(1, f - 4), head=0).key(f, head=head_up, mouth__sym="sh_mouth_open", eyes__sym="sh_eyes_happy")
    for g in range(f + 3, f + length - 2, 4):
        a.key(g, head=head_up + (4 if (g - f) % 8 else -4))
    a.key(f + length, head=0, mouth__sym="sh_mouth", eyes__sym=blink(period))


def hop(a, crouch, takeoff, land, height, settle=6, spin=0):
    a.key(crouch, root__y=0, body__sy=1).key(takeoff - 1, body__sy=0.86, leg_f=20, leg_b=-20, root__y=6)
    a.key(takeoff, root__y=0, body__sy=1.06, ease="out")
    mid = (takeoff + land) // 2
    a.key(mid, root__y=-height, leg_f=-30, leg_b=30, leg_ff=-24, leg_bf=24, body=-8 + spin, ease="out")
    a.key(land, root__y=0, body__sy=0.88, leg_f=0, leg_b=0, leg_ff=0, leg_bf=0, body=0, ease="in")
    a.key(land + settle, body__sy=1)


def walk_cycle(a, f0, f1, step=8, swing=26):
    """Legs swinging in place (the code moves the walker)."""
    for f in range(f0, f1 + 1, step):
        s = swing if ((f - f0) // step) % 2 == 0 else -swing
        a.key(f, leg_f=s, leg_bf=s, leg_b=-s, leg_ff=-s, root__y=0, head=2, ease="io")
        a.key(min(f1, f + step // 2), root__y=-6, head=-2)
    a.key(f1, leg_f=0, leg_b=0, leg_ff=0, leg_bf=0, root__y=0, head=0)


# ============================================================ scene 1 =====
def fiddler():
    """scene 1 man: lifts the bow and plays from 30 (violin); 72 frames. The controller starts the bird on 38 and the sheep on 40."""
    violin = Part("violin", "body", (-34, -146), "sb_violin", rot=-6)
    bow = Part("bow", "fore_r", (0, 48), "sb_bow")
    notes = [Part(f"n{i}", None, (-60 + 50 * i, -330), None) for i in range(3)]
    rig = adult("man", 97, in_hand_r=(bow,), extra_top=tuple(notes))
    rig = rig.extended([violin], before="fore_l")  # the hand comes up from below and holds the neck
    a = Anim(72)
    hold = dict(arm_l=50, fore_l=56, head=-8)
    bow_in = dict(arm_r=-40, fore_r=-146, bow=11)   # the hand at the chin, the bow across the strings
    bow_out = dict(arm_r=-60, fore_r=-96, bow=-23)  # drawn out to the right
    rest_bow = dict(arm_r=-14, fore_r=-10, bow=-70)
    a.key(1, **hold, **rest_bow, body=0, body__y=0, leg_l=0, leg_r=0)
    a.key(1, mouth__sym="ad_mouth")
    # a tap of the foot, then the bow comes up to the strings
    a.key(6, leg_r=-10, body=-2).key(10, leg_r=0, body=0).key(14, leg_r=-10, body=2).key(18, leg_r=0, body=0)
    a.key(22, arm_r=-50, fore_r=-110, bow=-10, head=-12)
    a.key(29, **bow_in)
    a.key(29, eyes__sym="ad_eyes_closed")
    # playing: long strokes from 30, a sway with each one
    for i, f in enumerate(range(30, 64, 8)):
        out = i % 2 == 0
        a.key(f + 7, **(bow_out if out else bow_in), body=(3 if out else -3), head=(-14 if out else -4), body__y=(2 if out else -2))
    a.key(30, mouth__sym="ad_mouth_o").key(40, eyes__sym="ad_eyes_happy", mouth__sym="ad_mouth").key(62, eyes__sym=blink(97, "ad_"))
    for i, n in enumerate(notes):
        f = 32 + i * 8
        a.key(1, **{n.name + "__sym": None})
        a.key(f, **{n.name + "__sym": "note", n.name + "__alpha": 1, n.name + "__y": 40, n.name + "__s": 0.7})
        a.key(f + 16, **{n.name + "__y": -30, n.name + "__x": 20, n.name + "__alpha": 0, n.name + "__s": 1.1}, ease="out")
        a.key(f + 17, **{n.name + "__sym": None})
    a.key(64, leg_r=0, body__y=0)
    a.key(72, **hold, **rest_bow, body=0, body__y=0)
    return scene.rig_clip("sb_fiddler", a, rig, tap=(0, -160, 100, 170))


def bird_wings():
    """bird.bird_1: frame 1 folded; 2-12 one wing beat, looped by the controller while the bird flies."""
    a = Anim(12).key(1, w=0).key(2, w=-70).key(7, w=30).key(12, w=-60)
    return clip("sb_wings", 12, a.children(Rig([Part("w", None, (0, 0), "songbird_sun_wing")])))


BARN_DROP = 24  # the barn stands a little low, so its ridge is in view on the widest phones
BIRD_HOME = (295, -6 + BARN_DROP)  # on the barn's left window, in the container (below the picker's panel)
BIRD_SCALE = 0.8
# the flights in the container's units; the clip stores them from home, at the bird's scale
# (the loop stays below y -186: the widest phones show from y -277, and the flying bird with its wings up is 90 tall)
FLIGHT_1 = [(2, *BIRD_HOME), (8, 340, -180), (20, 160, -178), (32, -60, -176), (40, -220, -140), (46, -300, -90),
            (52, -250, -40), (58, -120, -70), (66, 20, -40), (72, 96, 14), (74, 100, 24)]  # ends on a fence post
FLIGHT_2 = [(78, 100, 24), (84, 150, -60), (92, 260, -190), (100, 350, -182), (106, 392, -190), (108, *BIRD_HOME)]


def from_home(x, y):
    return (x - BIRD_HOME[0]) / BIRD_SCALE, (y - BIRD_HOME[1]) / BIRD_SCALE


def bird():
    """scene 1 bird: beak open on 2, 32, 58 (first flight: a loop over the meadow, resting at 77 on a fence post)
    and 78 (second flight, home to the barn's ridge). 110 frames."""
    rig = kc.songbird_rig("sun")
    rig.by_name["wing"].symbol = "sb_wings"
    a = Anim(110)
    a.key(1, root__x=0, root__y=0, body=0, root__sx=1)
    a.key(1, beak__sym="songbird_sun_beak")
    for f in (2, 32, 58, 78):
        a.key(f, beak__sym="songbird_sun_beak_open").key(f + 5, beak__sym="songbird_sun_beak")
    # out to the left, round the loop and back to the right onto the post
    a.key(1, root__sx=1, ease="hold").key(2, root__sx=-1, ease="hold").key(49, root__sx=-1, ease="hold").key(50, root__sx=1, ease="hold")
    for path_, ends in ((FLIGHT_1, (2, 74)), (FLIGHT_2, (78, 108))):
        for f, x, y in path_:
            hx, hy = from_home(x, y)
            a.key(f, root__x=hx, root__y=hy, ease="io" if f in ends else "lin")
    a.key(2, body=0).key(8, body=-20).key(46, body=-30).key(52, body=-10).key(70, body=10).key(76, body=0).key(77, body=0)
    a.key(79, body=-20).key(104, body=-8).key(108, body=10).key(110, body=0, root__x=0, root__y=0)
    kids = a.children(rig, names={"wing": "bird_1"})
    kids.append(scene.follow_tap(a, rig, "body", 0, -46, 75, 60))
    return clip("sb_bird", 110, kids)


def door():
    """scene 1 door: swings open on 3; a lamb looks out; it closes by 34. 36 frames."""
    lamb = Part("lamb", None, (44, -34), "sh_head", scale=(0.72, 0.72), rot=-10)
    eyes = Part("leyes", "lamb", (0, 0), "sh_eyes")
    panel = Part("panel", None, (0, 0), "sb_door")
    a = Anim(36)
    a.key(1, panel__sx=1, lamb__alpha=0, lamb__x=-10, leyes__alpha=0)
    a.key(3, panel__sx=0.96).key(9, panel__sx=0.14, ease="out").key(12, panel__sx=0.2).key(14, panel__sx=0.14)
    a.key(9, lamb__alpha=0, lamb__x=-10, leyes__alpha=0).key(10, lamb__alpha=1, leyes__alpha=1).key(14, lamb__x=0)
    a.key(18, lamb=-20).key(22, lamb=-4).key(24, lamb__x=0, lamb__alpha=1, leyes__alpha=1).key(27, lamb__x=-10, lamb__alpha=0, leyes__alpha=0)
    a.key(26, panel__sx=0.14).key(33, panel__sx=1.02, ease="in").key(35, panel__sx=1)
    a.key(36, panel__sx=1)
    return clip("sb_door_clip", 36, a.children(Rig([lamb, eyes, panel])))


def haystack():
    """scene 1 heystack: squashes and bursts on 6 as a lamb pops out of the top. 36 frames."""
    lamb = Part("lamb", None, (0, -80), "sh_head", rot=-70, scale=(0.8, 0.8))
    eyes = Part("leyes", "lamb", (0, 0), "sh_eyes_happy")
    mouth = Part("lmouth", "lamb", (0, 0), "sh_mouth_open")
    hay = Part("hay", None, (0, 0), "sb_hay")
    straws = [Part(f"s{i}", None, (x, -100), "sb_straw", rot=r) for i, (x, r) in enumerate(((-50, -30), (-10, 10), (30, 40), (60, -60)))]
    a = Anim(36)
    a.key(1, hay__sy=1, hay__sx=1, lamb__y=60, lamb__alpha=0, leyes__alpha=0, lmouth__alpha=0)
    a.key(4, hay__sy=0.9, hay__sx=1.06).key(6, hay__sy=1.1, hay__sx=0.96, ease="out").key(9, hay__sy=0.96, hay__sx=1.02).key(12, hay__sy=1, hay__sx=1)
    a.key(5, lamb__y=60, lamb__alpha=0, leyes__alpha=0, lmouth__alpha=0).key(6, lamb__alpha=1, leyes__alpha=1, lmouth__alpha=1)
    a.key(9, lamb__y=-78, ease="out").key(12, lamb__y=-66).key(16, lamb=-60).key(20, lamb=-80).key(24, lamb=-70)
    a.key(26, lamb__y=-66, lamb__alpha=1, leyes__alpha=1, lmouth__alpha=1).key(31, lamb__y=60, lamb__alpha=0, leyes__alpha=0, lmouth__alpha=0, ease="in")
    a.key(26, hay__sy=1).key(31, hay__sy=0.94).key(34, hay__sy=1)
    for i, s in enumerate(straws):
        n = s.name
        dx = (-90, -30, 40, 100)[i]
        a.key(1, **{n + "__alpha": 0})
        a.key(5, **{n + "__alpha": 0, n + "__x": 0, n + "__y": 20}).key(6, **{n + "__alpha": 1})
        a.key(12, **{n + "__x": dx, n + "__y": -70 - 10 * i, n: 90 * (1 if i % 2 else -1)}, ease="out")
        a.key(24, **{n + "__x": dx * 1.3, n + "__y": 60, n: 200 * (1 if i % 2 else -1), n + "__alpha": 1}, ease="in")
        a.key(28, **{n + "__alpha": 0})
    a.key(36, hay__sy=1, hay__sx=1)
    kids = a.children(Rig([lamb, eyes, mouth, hay] + straws))
    kids.append(tap_area(0, -60, 100, 70))
    return clip("sb_haystack", 36, kids)


def balloon_drift(f):
    """The balloon's lift after the burner, shared by the balloon and the passenger's leg."""
    if f <= 2:
        return 0.0, 0.0
    t = (f - 2) / 58
    return 16 * math.sin(t * 2 * math.pi), -30 * math.sin(t * math.pi)


def air_balloon():
    """scene 1 airBalloon.balloon: the burner roars on 2 and the balloon lifts and sways; .leg: the passenger's hoof waves. 60 frames each."""
    flame = Part("flame", None, (6, 74), None)
    env = Part("env", None, (0, 0), "sb_balloon")
    pas = Part("pas", None, (-16, 86), "sh_head", rot=-8, scale=(0.56, 0.56))
    pe = Part("pe", "pas", (0, 0), "sh_eyes")
    pm = Part("pm", "pas", (0, 0), "sh_mouth")
    basket = Part("basket", None, (0, 0), "sb_basket")
    a = Anim(60)
    for f in range(1, 61):
        dx, dy = balloon_drift(f)
        for p in ("env", "pas", "basket", "flame"):
            a.key(f, **{p + "__x": dx, p + "__y": dy}, ease="lin")
    a.key(1, flame__sym=None).key(2, flame__sym="sb_flame", flame__s=0.6).key(5, flame__s=1.2).key(12, flame__s=1).key(16, flame__sym=None)
    a.key(1, pe__sym="sh_eyes", pm__sym="sh_mouth").key(4, pe__sym="sh_eyes_happy", pm__sym="sh_mouth_open").key(30, pe__sym="sh_eyes", pm__sym="sh_mouth")
    a.key(1, pas=-8).key(10, pas=-24).key(30, pas=4).key(50, pas=-8)
    kids = a.children(Rig([env, pas, pe, pm, flame, basket]))
    balloon = clip("sb_balloon_clip", 60, kids)
    leg = Part("hoof", None, (20, 96), "sh_leg", rot=-140, scale=(0.56, 0.56))
    b = Anim(60)
    for f in range(1, 61):
        dx, dy = balloon_drift(f)
        b.key(f, hoof__x=dx, hoof__y=dy, ease="lin")
    b.key(1, hoof=0)
    for f in range(6, 50, 8):
        b.key(f, hoof=30).key(f + 4, hoof=-10)
    b.key(56, hoof=0).key(60, hoof=0)
    leg_clip = clip("sb_balloon_leg", 60, b.children(Rig([leg])))
    return clip("sb_air_balloon", 1, [{"symbol": balloon, "name": "balloon", "plays": False},
                                      {"symbol": leg_clip, "name": "leg", "plays": False},
                                      tap_area(0, -40, 80, 110)])


def sheep_clip(name, frames, period, cues):
    """A sheep of scene 1: `cues` is what it does and when."""
    rig = sheep(period)
    a = Anim(frames)
    still_sheep(a, frames)
    a.key(1, mouth__sym="sh_mouth")
    for kind, f in cues:
        if kind == "baa":
            baa(a, f, 8, period)
        elif kind == "baa_baa":
            baa(a, f, 5, period, head_up=-12)
            baa(a, f + 9, 6, period, head_up=-22)
        elif kind == "baaaa":
            baa(a, f, 20, period, head_up=-26)
            a.key(f, tail=0).key(f + 4, tail=30).key(f + 8, tail=-10).key(f + 12, tail=30).key(f + 16, tail=0)
        elif kind == "graze":
            a.key(f, head=0).key(f + 6, head=40, body=4).key(f + 10, head=46, mouth__sym="sh_mouth_chew").key(f + 13, head=40)
            a.key(f + 16, head=46).key(f + 19, head=40, mouth__sym="sh_mouth").key(f + 24, head=0, body=0)
        elif kind == "jump":
            hop(a, f - 7, f, f + 12, 110, spin=-6)
            a.key(f, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open").key(f + 16, eyes__sym=blink(period), mouth__sym="sh_mouth")
        elif kind == "wiggle":
            for g in range(f, f + 12, 4):
                a.key(g, tail=30).key(g + 2, tail=-20)
            a.key(f + 12, tail=0)
    return scene.rig_clip(name, a, rig, tap=(0, -90, 110, 80))


def scene1_clips():
    sheep_clip("sb_sheep1", 48, 89, [("graze", 6), ("baa", 36)])
    sheep_clip("sb_sheep2", 30, 79, [("baa_baa", 6)])
    sheep_clip("sb_sheep3", 36, 83, [("jump", 15)])
    sheep_clip("sb_sheep4", 40, 73, [("baaaa", 9)])
    sheep_clip("sb_sheep5", 44, 93, [("wiggle", 2), ("baaaa", 15)])


def scene1():
    O = (-600, -400)
    k = [c("sky_day", *O), c("sun_glow", -190, -236, scale=0.62),
         c("cloud_drift_2", 200, -250, scale=0.6), c("cloud_drift_1", 450, -300, scale=0.5),
         c("hills_far", *O), c("tree_round_sage", -140, -30, scale=0.4), c("tree_round_sage", 200, -36, scale=0.34),
         c("hills_near", *O)]
    k += [tappable("sb_windmill", "windmill", -400, 30, 0.84)]
    k += [c("sb_barn", 0, BARN_DROP), c("sb_fence")]
    k += [tappable("sb_door_clip", "door", 356, 96 + BARN_DROP)]
    k += [tappable("sb_air_balloon", "airBalloon", 90, -92, 0.75)]
    k += [c("meadow", *O), c("bush_flowers", -10, 150, scale=0.6)]
    k += [tappable("sb_haystack", "heystack", -250, 132)]
    k += [tappable("sb_sheep2", "sheep2", 30, 150, 0.66, flip=True)]
    k += [tappable("sb_sheep5", "sheep5", 220, 160, 0.66)]
    k += [tappable("sb_bird", "bird", *BIRD_HOME, BIRD_SCALE)]
    k += [tappable("sb_sheep1", "sheep1", -436, 248, 0.74)]
    k += [tappable("sb_fiddler", "man", -140, 236, 0.74)]
    k += [tappable("sb_sheep3", "sheep3", 120, 240, 0.74)]
    k += [tappable("sb_sheep4", "sheep4", 400, 250, 0.74, flip=True)]
    k += [tap_area(-400, -70, 120, 120) | {"name": "cover1"}]
    k += [c("grass", -470, 372), c("stone_small", -330, 330, scale=0.7), c("grass", 470, 360, scale=0.9), c("flower_berry", -40, 380, scale=0.8),
          c("flower_rose", 420, 384, scale=0.7)]
    k += [c("grass", -552, 390, scale=1.1), c("flower_rose", -300, 380, scale=0.8), c("grass", 552, 390, scale=1.1),
          c("flower_sun", 280, 390, scale=0.8)]
    k += [arrow("arrow1", -140, 12), arrow("arrow2", -264, -150, 90), arrow("arrow3", 400, -30), arrow("arrow4", 176, -180, 90),
          arrow("arrow5", 218, -20 + BARN_DROP, -90), arrow("arrow6", -250, 30), arrow("arrow7", -450, 130), arrow("arrow8", 30, 60),
          arrow("arrow9", 120, 140), arrow("arrow10", 220, 60)]
    return clip("sheep_sc_1", 1, k)


def scene1_art():
    props.windmill_art(art, "sb_")
    # the barn at the right, its doorway dark behind the door clip (hinge at 356,96)
    b = path("M250,96 L250,-70 L390,-190 L530,-70 L530,96 Z", BERRY, w=W1)
    b += shade("M440,-146 L530,-70 L530,96 L470,96 L470,-120 Z", 0.14)
    b += path("M232,-62 L390,-214 L548,-62 L530,-48 L390,-186 L250,-48 Z", CREAM, w=W1)
    b += circle(390, -110, 22, CREAM, w=W1) + circle(390, -110, 13, INK, stroke=False, opacity=0.6)
    b += rect(356, -14, 88, 110, INK, rx=4, w=W1) + rect(362, -8, 76, 104, COCOA, stroke=False, opacity=0.7)
    b += rect(270, -30, 50, 44, CREAM, rx=6, w=3) + rect(276, -24, 38, 32, DAYSKY, rx=4, stroke=False)
    b += rect(466, -30, 50, 44, CREAM, rx=6, w=3) + rect(472, -24, 38, 32, DAYSKY, rx=4, stroke=False)
    art.add("sb_barn", (-600, -400 - BARN_DROP, 1200, 800), b)  # placed BARN_DROP low, it ends at the canvas bottom
    d = rect(0, -110, 88, 110, APRICOT, rx=4, w=W1) + stroke_path("M6,-104 L82,-6 M82,-104 L6,-6", 5, CREAM)
    d += rect(0, -110, 88, 110, "none", rx=4, w=W1) + circle(74, -56, 4, INK, stroke=False)
    art.add("sb_door", (-4, -114, 96, 118), d)
    # a fence across the middle, ending at the barn
    f = ""
    for y in (44, 74):
        f += rect(-640, y, 890, 12, FUR, rx=6, w=3)
    for x in range(-560, 250, 110):
        f += rect(x - 9, 24, 18, 80, FUR, rx=8, w=3) + shade(f"M{x + 2},26 L{x + 9},26 L{x + 9},102 L{x + 2},102 Z", 0.2)
    art.add("sb_fence", CENTRED, f)
    # hay: a round stack; straws; origin at the base
    h = path("M-92,0 C-100,-60 -60,-118 0,-118 C60,-118 100,-60 92,0 Z", HONEY, w=W1)
    h += shade("M30,-110 C70,-96 98,-56 92,0 L50,0 C60,-40 56,-80 30,-110 Z", 0.14)
    for x, y in ((-50, -40), (-20, -80), (20, -56), (50, -24), (-10, -20), (30, -96)):
        h += stroke_path(f"M{x},{y} l14,-8 M{x + 4},{y + 8} l16,-4", 3, APRICOT)
    art.add("sb_hay", (-104, -126, 208, 130), h)
    art.add("sb_straw", (-14, -4, 28, 8), stroke_path("M-10,0 L10,0", 4, HONEY) + stroke_path("M-10,0 L10,0", 1.5, APRICOT))
    # hot-air balloon: envelope, basket and the burner's flame
    env = path("M0,-90 C60,-90 76,-40 64,-4 C54,22 30,40 18,58 L-18,58 C-30,40 -54,22 -64,-4 C-76,-40 -60,-90 0,-90 Z", SUN, w=W1)
    env += path("M0,-90 C26,-90 30,-40 26,-4 C22,22 12,40 8,58 L-8,58 C-12,40 -22,22 -26,-4 C-30,-40 -26,-90 0,-90 Z", ROSE, w=3)
    env += light("M-44,-60 C-36,-80 -16,-86 -6,-84 C-24,-76 -36,-64 -44,-60 Z", 0.55)
    env += stroke_path("M-16,58 L-22,92 M16,58 L22,92", 3)
    art.add("sb_balloon", (-80, -96, 160, 192), env)
    art.add("sb_basket", (-32, 86, 64, 44), rect(-28, 90, 56, 36, APRICOT, rx=8, w=W1)
            + stroke_path("M-24,102 L24,102 M-24,114 L24,114", 2.5, COCOA, 0.6))
    art.add("sb_flame", (-16, -30, 32, 44), path("M0,-26 C12,-10 14,4 0,10 C-14,4 -12,-10 0,-26 Z", APRICOT, w=3)
            + path("M0,-12 C6,-4 6,4 0,6 C-6,4 -6,-4 0,-12 Z", SUN, stroke=False))
    # the fiddle and its bow: the violin's body at its origin, neck to the left; the bow from the hand
    v = path("M0,-22 C14,-22 20,-14 18,-6 C26,-4 28,14 16,20 C6,26 -8,24 -14,16 C-22,10 -20,-4 -12,-8 C-18,-16 -12,-22 0,-22 Z", COCOA, w=3.5)
    v += rect(-96, -5, 84, 10, INK, rx=4, stroke=False) + circle(-98, 0, 7, COCOA, w=3)
    v += stroke_path("M-90,-2 L14,-2 M-90,2 L14,2", 1.2, CREAM, 0.8) + ellipse(2, 2, 3, 6, INK, stroke=False)
    art.add("sb_violin", (-110, -28, 142, 56), v)
    art.add("sb_bow", (-6, -6, 150, 14), stroke_path("M0,0 L140,0", 4, INK) + stroke_path("M6,4 L138,4", 1.5, CREAM) + rect(-4, -4, 14, 10, COCOA, rx=3, w=2))


# ============================================================ scene 2 =====
MARKER_X = 590          # the walkers start one own width right of it
WALK4, WALK5 = 15 * 66, 10 * 83  # how far the code walks them
KICKER, JUMPER = 0.7, 0.62
KICK_Y, JUMP_Y = 214, 150
SPOT = (-290, 193)      # where the ball waits for the kick
NET = (-420, 70)        # where it lands in the goal


def cap_rig(period):
    rig = sheep(period, head_top=(Part("cap", "head", (0, 0), "sb_cap"),))
    return rig


def kicker():
    """scene 2 sheep4: walks in place 1-67, stops by 78, stands 79-94 (93 held), winds up 95-101, the hoof hits the
    ball on 102, cheers and stands again by 130 (held)."""
    rig = sheep(71)
    a = Anim(130)
    walk_cycle(a, 1, 67)
    still_sheep(a, 130, 78, 93, 94)
    a.key(1, mouth__sym="sh_mouth")
    a.key(72, root__y=-3, body__sy=1.02)
    a.key(99, leg_f=48, body=-4, head=6).key(101, leg_f=56)
    a.key(102, leg_f=-64, body=6, head=-4, ease="in").key(106, leg_f=-30).key(110, leg_f=0, body=0)
    hop(a, 108, 112, 124, 70)
    a.key(112, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open").key(126, eyes__sym=blink(71), mouth__sym="sh_mouth")
    a.key(130, leg_f=0, head=0, body=0, root__y=0)
    return scene.rig_clip("sb_kicker", a, rig, tap=(0, -90, 110, 80))


def jumper():
    """scene 2 sheep5: walks in place 1-84, stops by 94, stands 95-125 (125 held), jumps off on 132 and 154, stands again by 170."""
    rig = sheep(83)
    a = Anim(170)
    walk_cycle(a, 1, 84, step=10, swing=22)
    still_sheep(a, 170, 94, 125, 126)
    a.key(1, mouth__sym="sh_mouth")
    a.key(89, root__y=-3)
    hop(a, 126, 132, 144, 120)
    hop(a, 148, 154, 166, 150, settle=4)
    a.key(132, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open").key(146, eyes__sym=blink(83), mouth__sym="sh_mouth")
    a.key(154, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open").key(168, eyes__sym=blink(83), mouth__sym="sh_mouth")
    a.key(154, tail=0).key(158, tail=30).key(162, tail=-20).key(166, tail=0)
    return scene.rig_clip("sb_jumper", a, rig, tap=(0, -90, 110, 80))


def keeper():
    """scene 2 sheep6, the goalkeeper: sways, dives too late and lands on 28 (the thump), gets up by 60."""
    rig = cap_rig(67)
    a = Anim(60)
    still_sheep(a, 60)
    a.key(1, mouth__sym="sh_mouth")
    for f in (2, 6, 10):
        a.key(f, root__x=-10, body=-4).key(f + 2, root__x=10, body=4)
    a.key(13, root__x=0, body=0, body__sy=0.88, root__y=4)
    a.key(20, root__x=70, root__y=-70, body=-14, leg_f=-70, leg_ff=-60, leg_b=70, leg_bf=60, body__sy=1, ease="out")
    a.key(20, eyes__sym="sh_eyes_closed", mouth__sym="sh_mouth_open")
    a.key(28, root__x=110, root__y=34, body=0, leg_f=-86, leg_ff=-80, leg_b=86, leg_bf=80, body__sy=0.92, ease="in")
    a.key(30, root__y=26, body__sy=1).key(33, root__y=34)
    a.key(36, eyes__sym="sh_eyes", mouth__sym="sh_mouth")
    a.key(40, root__x=110, root__y=34, head=-10).key(44, head=10).key(48, head=-6)
    a.key(54, root__x=40, root__y=0, body=0, leg_f=0, leg_ff=0, leg_b=0, leg_bf=0, head=0, ease="io")
    a.key(54, eyes__sym=blink(67))
    a.key(60, root__x=0)
    return scene.rig_clip("sb_keeper", a, rig, tap=(0, -90, 110, 80))


def ball():
    """scene 2 ball: rolls out of the goal to the spot and waits there 60-69; kicked on 70, in the net on 77,
    drops, and is back on the spot from 92 to 100 (the controller holds 70 between kicks)."""
    nx, ny = NET[0] - SPOT[0], NET[1] - SPOT[1]
    a = Anim(100)
    a.key(1, b__x=nx, b__y=ny + 40, b=0, b__s=0.8)
    bounces = [(12, 0.2, 80), (24, 0.5, 60), (34, 0.75, 30), (42, 0.9, 12)]
    prev = 1
    for f, t, h in bounces:
        a.key((prev + f) // 2, b__y=ny + 40 + (0 - ny - 40) * t - h, ease="out")
        a.key(f, b__x=nx * (1 - t), b__y=ny + 40 + (0 - ny - 40) * t, ease="in")
        prev = f
    a.key(12, b__s=0.86).key(42, b__s=1)
    a.key(60, b__x=0, b__y=0, b=-720, ease="out").key(69, b__x=0, b__y=0, b=-720)
    a.key(70, b__x=0, b__y=0, b=-720, b__s=1)
    for f in range(71, 78):
        t = (f - 70) / 7
        a.key(f, b__x=nx * t, b__y=ny * t - 140 * math.sin(math.pi * t * 0.8), b=-720 - 200 * t, b__s=1 - 0.2 * t, ease="lin")
    a.key(82, b__x=nx - 8, b__y=ny + 40, ease="in").key(86, b__y=ny + 30, ease="out").key(89, b__y=ny + 40, ease="in")
    a.key(89, b__alpha=1).key(91, b__alpha=0, ease="hold")
    a.key(92, b__x=0, b__y=0, b=-720, b__s=0.3, b__alpha=0).key(100, b__x=0, b__y=0, b__s=1, b__alpha=1, b=-720, ease="out")
    kids = a.children(Rig([Part("b", None, (0, 0), "ball", scale=(0.62, 0.62))]))
    return clip("sb_ball", 100, kids)


def popcorn():
    """scene 2 sheep1 in the stand: munches, tosses popcorn on 40, watches, laughs on 123. 140 frames."""
    box = Part("box", None, (130, -36), "sb_popcorn")
    corns = [Part(f"p{i}", None, (130, -90), None) for i in range(5)]
    rig = sheep(101, extra_top=(box,) + tuple(corns))
    a = Anim(140)
    still_sheep(a, 140)
    a.key(1, mouth__sym="sh_mouth", box=0, box__y=0)
    for f in range(4, 30, 8):
        a.key(f, head=34, mouth__sym="sh_mouth_chew").key(f + 4, head=10, mouth__sym="sh_mouth")
    a.key(32, head=0).key(36, head=30, box=0).key(40, head=-30, box=-30, box__y=-20, body=-4, ease="out")
    a.key(40, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open").key(52, eyes__sym=blink(101), mouth__sym="sh_mouth")
    a.key(48, head=0, box=0, box__y=0, body=0)
    for i, p in enumerate(corns):
        n = p.name
        a.key(1, **{n + "__sym": None})
        a.key(40, **{n + "__sym": "sb_corn", n + "__x": 0, n + "__y": 0, n + "__alpha": 1, n: 0})
        a.key(48, **{n + "__x": -60 + 30 * i, n + "__y": -90 - 12 * (i % 3), n: 120}, ease="out")
        a.key(60, **{n + "__x": -80 + 40 * i, n + "__y": 10, n + "__alpha": 0, n: 300}, ease="in")
        a.key(61, **{n + "__sym": None})
    for f in range(64, 110, 10):
        a.key(f, head=20, mouth__sym="sh_mouth_chew").key(f + 5, head=4, mouth__sym="sh_mouth")
    a.key(116, head=0)
    a.key(123, head=-24, body=-6, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open", ease="out")
    for f in range(125, 136, 3):
        a.key(f, body__sy=0.95 if f % 2 else 1.03, head=-28 if f % 2 else -20)
    a.key(137, mouth__sym="sh_mouth", eyes__sym=blink(101))
    a.key(140, head=0, body=0, body__sy=1)
    return scene.rig_clip("sb_popcorn_sheep", a, rig, tap=(10, -100, 120, 80))


def banner():
    """scene 2 sheep2 in the stand: lifts its banner and waves it on 9 and 27. 48 frames."""
    flag = Part("flag", "head", (44, 14), "sb_banner", rot=-6)
    rig = sheep(77, extra_top=(flag,))
    a = Anim(48)
    still_sheep(a, 48)
    a.key(1, mouth__sym="sh_mouth", flag=-6, flag__s=1)
    a.key(6, head=-26, body=-8, root__y=-10).key(9, flag=-40, head=-32, ease="out")
    a.key(9, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open")
    for f in (13, 17, 21):
        a.key(f, flag=20 if f % 2 else -30, head=-20 if f % 2 else -32)
    a.key(27, flag=-44, head=-34, root__y=-16, ease="out").key(31, flag=16, head=-20).key(35, flag=-30).key(39, flag=10)
    a.key(40, eyes__sym=blink(77), mouth__sym="sh_mouth")
    a.key(44, head=0, body=0, root__y=0, flag=-6)
    return scene.rig_clip("sb_banner_sheep", a, rig, tap=(0, -90, 110, 80))


def grazer():
    """scene 2 sheep3: looks round, bends to the flower (29 sets it going), chews from 33. 60 frames."""
    rig = sheep(87)
    a = Anim(60)
    still_sheep(a, 60)
    a.key(1, mouth__sym="sh_mouth")
    a.key(8, head=-16).key(16, head=-10).key(22, head=0)
    a.key(29, head=54, body=8, leg_f=-6, ease="io")
    a.key(33, mouth__sym="sh_mouth_chew", eyes__sym="sh_eyes_happy")
    for f in range(33, 48, 4):
        a.key(f, head=50).key(f + 2, head=56)
    a.key(48, mouth__sym="sh_mouth").key(54, head=-8, body=0, leg_f=0).key(54, eyes__sym=blink(87))
    return scene.rig_clip("sb_grazer", a, rig, tap=(0, -90, 110, 80))


def flower():
    """scene 2 flower: nibbled away by 8, grows back 24-40."""
    a = Anim(40).key(1, f__sy=1, f__sx=1, f=0).key(3, f=8).key(5, f=-8).key(8, f__sy=0.25, f__sx=0.7, f=0, ease="in")
    a.key(24, f__sy=0.25, f__sx=0.7).key(36, f__sy=1.12, f__sx=1.04, ease="out").key(40, f__sy=1, f__sx=1)
    kids = a.children(Rig([Part("f", None, (0, 0), "flower_rose")]))
    kids.append({"symbol": "sparkle", "frames": "34-40", "x": 10, "y": -80, "keys": [{"frame": 34, "alpha": 1, "scale": 0.5},
                                                                                     {"frame": 40, "alpha": 0, "scale": 1}]})
    return clip("sb_flower", 40, kids)


def cloud(name, symbol, frames):
    """scene 2 clouds: puff up on 2 and bob; each its own length so they settle one after another."""
    puffs = [Part(f"p{i}", None, (x, -30), None) for i, x in enumerate((-90, 90))]
    a = Anim(frames)
    a.key(1, c__s=1, c__y=0, c__sx=1).key(2, c__s=1.12, c__sx=1.08, c__y=-6, ease="out").key(8, c__s=0.96, c__sx=1, c__y=4)
    a.key(14, c__s=1.04, c__y=-4).key(frames - 8, c__s=1, c__y=0).key(frames, c__s=1, c__y=0)
    for i, p in enumerate(puffs):
        n = p.name
        a.key(1, **{n + "__sym": None}).key(2, **{n + "__sym": "puff", n + "__alpha": 1, n + "__s": 0.5, n + "__x": 0})
        a.key(12, **{n + "__alpha": 0, n + "__s": 1.1, n + "__x": -30 if i == 0 else 30}, ease="out").key(13, **{n + "__sym": None})
    return clip(name, frames, a.children(Rig([Part("c", None, (0, 0), symbol)] + puffs)))


def scene2_clips():
    kicker(); jumper(); keeper(); ball(); popcorn(); banner(); grazer(); flower()
    cloud("sb_cloud1", "cloud_1", 36); cloud("sb_cloud2", "cloud_2", 40); cloud("sb_cloud3", "cloud_3", 44)


def scene2(widths):
    """`widths`: the walkers' own widths on their first frame, as the controller measures them at scene entry."""
    O = (-600, -400)
    k = [c("sky_day", *O), c("sun_glow", 430, -168, scale=0.5),
         c("hills_far", -600, -450), c("tree_round", -250, -40, scale=0.4), c("tree_round_sage", -40, -50, scale=0.36),
         c("tree_fruit", 520, -40, scale=0.42)]
    k += [tappable("sb_cloud1", "cloud1", -300, -160, 0.8), tappable("sb_cloud2", "cloud2", 150, -190, 0.75),
          tappable("sb_cloud3", "cloud3", 260, -150, 0.7)]
    k += [c("sb_pitch")]
    k += [tappable("sb_banner_sheep", "sheep2", 150, -6, 0.62), tappable("sb_popcorn_sheep", "sheep1", 370, -8, 0.62, flip=True)]
    k += [c("sb_stand")]
    k += [c("sb_goal_back"), tappable("sb_keeper", "sheep6", -410, 116, 0.56), c("sb_goal_front")]
    k += [tappable("sb_grazer", "sheep3", 330, 140, 0.62), tappable("sb_flower", "flower", 410, 142, 0.7)]
    # drawn where they arrive: the controller starts them at marker + own width and walks them in
    k += [{"symbol": "sb_jumper", "name": "sheep5", "x": MARKER_X + JUMPER * widths["sb_jumper"] - WALK5, "y": JUMP_Y,
           "scale_x": -JUMPER, "scale_y": JUMPER}]
    k += [{"symbol": "sb_kicker", "name": "sheep4", "x": MARKER_X + KICKER * widths["sb_kicker"] - WALK4, "y": KICK_Y,
           "scale_x": -KICKER, "scale_y": KICKER}]
    k += [{"symbol": "sb_ball", "name": "ball", "x": SPOT[0], "y": SPOT[1]}]
    k += [marker("marker", MARKER_X, KICK_Y), marker("marker1", MARKER_X, JUMP_Y)]
    k += [c("grass", -540, 390), c("flower_sun", -380, 392, scale=0.7), c("grass", 540, 390), c("flower_berry", 200, 392, scale=0.7)]
    k += [arrow("arrow1", 370, -116), arrow("arrow2", 150, -116), arrow("arrow3", 330, 40), arrow("arrow4", 0, -146, 180),
          arrow("arrow5", -400, 2)]
    return clip("sheep_sc_2", 1, k)


def scene2_art():
    # the pitch: a flat meadow in mown stripes with chalk lines, from the foot of the hills down
    top = "M-600,-20 C-300,-34 300,-34 600,-20 L600,400 L-600,400 Z"
    defs, inner = clipped("k", [("p", top)], "".join(
        f'<rect x="{x}" y="-60" width="100" height="470" fill="{WHITE}" opacity="0.08" transform="skewX({-x / 30:.1f})"/>'
        for x in range(-600, 600, 200)))
    p = path(top, SAGE, w=W1) + inner
    p += stroke_path("M-600,40 C-480,44 -330,60 -280,120 C-250,170 -310,250 -600,262", 5, WHITE, 0.8)
    p += stroke_path("M60,-14 C40,80 40,260 80,400", 5, WHITE, 0.6) + f'<ellipse cx="60" cy="180" rx="120" ry="60" fill="none" stroke="{WHITE}" stroke-width="5" stroke-opacity="0.6"/>'
    art.add("sb_pitch", CENTRED, p, defs=defs)
    # the stand the two watchers sit behind
    s = rect(40, -30, 430, 22, FUR, rx=8, w=W1) + rect(40, 4, 430, 52, COCOA, rx=10, w=W1)
    for x in (70, 180, 290, 400):
        s += rect(x, 6, 70, 44, FUR, rx=6, stroke=False, opacity=0.6)
    s += rect(56, 50, 20, 30, COCOA, rx=6, w=3) + rect(434, 50, 20, 30, COCOA, rx=6, w=3)
    art.add("sb_stand", CENTRED, s)
    # the goal: the net behind the keeper, the posts in front
    n = path("M-510,-10 L-370,-10 L-330,100 L-530,110 Z", WHITE, stroke=False, opacity=0.35)
    for i in range(9):
        n += stroke_path(f"M{-510 + 17.5 * i},-10 L{-530 + 25 * i},{110 - 1.2 * i}", 2, WHITE, 0.8)
    for j in range(6):
        y = -10 + 20 * j
        n += stroke_path(f"M{-510 - 4 * j},{y} L{-370 + 8 * j},{y - 0.2 * j}", 2, WHITE, 0.8)
    art.add("sb_goal_back", CENTRED, n)
    g = rect(-524, -26, 16, 160, WHITE, rx=8, w=W1) + rect(-346, -26, 16, 156, WHITE, rx=8, w=W1) + rect(-524, -32, 194, 16, WHITE, rx=8, w=W1)
    art.add("sb_goal_front", CENTRED, g)
    art.add("sb_marker", (-4, -4, 8, 8), circle(0, 0, 4, ROSE, stroke=False))
    # props
    art.add("sb_popcorn", (-30, -60, 60, 70), path("M-22,-40 L22,-40 L16,6 L-16,6 Z", WHITE, w=3)
            + stroke_path("M-10,-40 L-8,6 M8,-40 L6,6", 6, ROSE) + union([("c", -12, -44, 10), ("c", 2, -50, 11), ("c", 14, -44, 9)], CREAM, 3))
    art.add("sb_corn", (-10, -10, 20, 20), union([("c", -3, 0, 5), ("c", 3, -2, 5), ("c", 1, 3, 4)], CREAM, 2.5))
    fl = stroke_path("M0,-170 L0,12", 7, INK) + stroke_path("M0,-170 L0,12", 4, COCOA)
    fl += path("M2,-168 L130,-160 Q120,-130 134,-100 L2,-106 Z", SUN, w=W1)
    fl += f'<g transform="translate(60,-134) scale(0.42)">' + circle(0, 0, 34, WHITE, w=5) + stroke_path("M0,-34 C-22,-20 -22,20 0,34 M0,-34 C22,-20 22,20 0,34", 4) + "</g>"
    fl += path("M104,-150 l4,8 9,1 -7,6 2,9 -8,-5 -8,5 2,-9 -7,-6 9,-1 Z", BERRY, w=2)
    art.add("sb_banner", (-8, -178, 150, 196), fl)
    art.add("sb_cap", (-14, -80, 96, 48), path("M-6,-46 C0,-76 48,-78 56,-48 Z", SUN, w=W1) + path("M50,-52 C64,-54 76,-48 78,-42 C66,-40 56,-42 50,-46 Z", BERRY, w=3))


# ============================================================ scene 3 =====
ROAD_Y = 500            # the rider's wheels
START_X, END_X = 6, 1194  # marker and marker1: the rider's nose starts at the left edge and turns back past the right


def wheel_spin():
    a = Anim(8).key(1, w=0).key(8, w=315, ease="lin")
    return clip("sb_wheel_spin", 8, a.children(Rig([Part("w", None, (0, 0), "sb_wheel")])))


def rider():
    """scene 3 sheep1 on its bicycle: pops a wheelie on 11 and comes down by 24. Origin at the front wheel's nose, so the
    code's x is where the bike ends; the bike rides on to the right by the code."""
    bike = Part("bike", None, (-150, -32), "sb_bike")
    rw = Part("rw", "bike", (0, 0), "sb_wheel_spin")
    fw = Part("fw", "bike", (110, 0), "sb_wheel_spin")
    rig = sheep(79)
    for p in rig.parts:
        if p.parent is None:
            p.parent = "bike"
    body = rig.by_name["body"]
    body.at, body.scale0, body.rot0 = (34, 0), (0.5, 0.5), -14
    body.symbol = "sh_body_keeper"   # a bright jersey sets the rider apart from the flock it rides past
    # the far legs pedal behind the frame, the near legs in front of it, each set apart by the frame's outline
    rig = Rig([rw, fw] + [rig.by_name[n] for n in ("leg_bf", "leg_ff")] + [bike]
              + [rig.by_name[n] for n in ("tail", "body", "leg_b", "leg_f", "head", "eyes", "mouth")]
              + [Part("bar", "bike", (0, 0), "sb_handlebar")])
    a = Anim(24)
    a.key(1, bike=0, leg_f=-96, leg_ff=-86, head=4, body=0)
    a.key(1, mouth__sym="sh_mouth")
    for f in (1, 5, 9, 13, 17, 21):  # pedalling
        a.key(f, leg_b=-10 if f % 8 == 1 else 16, leg_bf=16 if f % 8 == 1 else -10)
    a.key(24, leg_b=-10, leg_bf=16)
    a.key(6, bike=4, head=8).key(11, bike=-24, head=-16, body=-4, ease="out")
    a.key(11, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open")
    a.key(15, bike=-20).key(20, bike=2, head=6, body=0, ease="in").key(22, bike=-2).key(24, bike=0, head=4)
    a.key(20, eyes__sym=blink(79), mouth__sym="sh_mouth")
    return scene.rig_clip("sb_rider", a, rig, tap=(-90, -70, 90, 70))


def house():
    """scene 3 house: the door opens on 5 and the lamp inside glows; shut again by 32. 36 frames."""
    glow = Part("glow", None, (120, -50), "sb_house_glow")
    dr = Part("dr", None, (92, 0), "sb_house_door")
    a = Anim(36).key(1, dr__sx=1, glow__alpha=0.35).key(4, dr__sx=0.98).key(5, dr__sx=0.9).key(10, dr__sx=0.16, glow__alpha=1, ease="out")
    a.key(24, dr__sx=0.16, glow__alpha=1).key(32, dr__sx=1, glow__alpha=0.35, ease="in").key(36, dr__sx=1)
    kids = [c("sb_house")] + a.children(Rig([glow, dr]))
    kids.append(tap_area(130, -110, 130, 110))
    return clip("sb_house_clip", 36, kids)


def sun():
    """scene 3 sun: beams and smiles on 2, sinks back to a doze. 36 frames."""
    a = Anim(36).key(1, s__s=1, s__sym="sun").key(2, s__sym="sun_smile").key(2, s__s=1).key(8, s__s=1.18, ease="out")
    a.key(16, s__s=1.05).key(24, s__s=1.12).key(32, s__s=1).key(33, s__sym="sun").key(36, s__s=1)
    kids = a.children(Rig([Part("s", None, (0, 0), "sun")]))
    kids.append({"symbol": "sparkle", "frames": "3-14", "x": -70, "y": -60, "keys": [{"frame": 3, "alpha": 1, "scale": 0.4}, {"frame": 14, "alpha": 0, "scale": 1}]})
    kids.append({"symbol": "sparkle", "frames": "6-18", "x": 76, "y": -40, "keys": [{"frame": 6, "alpha": 1, "scale": 0.4}, {"frame": 18, "alpha": 0, "scale": 1}]})
    return clip("sb_sun", 36, kids)


def cloud_pair():
    """scene 3 clouds: they bump together on 2 and sprinkle a little rain. 36 frames."""
    drops = [Part(f"d{i}", None, (x, 10), None) for i, x in enumerate((-100, -40, 30, 90))]
    a = Anim(36)
    a.key(1, l__x=0, r__x=0, l__s=1, r__s=1).key(2, l__x=24, r__x=-24, ease="in").key(4, l__x=10, r__x=-10, l__s=1.08, r__s=1.08)
    a.key(12, l__s=1, r__s=1).key(30, l__x=0, r__x=0).key(36, l__x=0, r__x=0)
    for i, p in enumerate(drops):
        n = p.name
        f = 3 + 3 * i
        a.key(1, **{n + "__sym": None}).key(f, **{n + "__sym": "drop", n + "__y": 0, n + "__alpha": 1, n + "__s": 0.5})
        a.key(f + 14, **{n + "__y": 90, n + "__alpha": 0}, ease="in").key(f + 15, **{n + "__sym": None})
    kids = a.children(Rig(drops + [Part("l", None, (-70, 0), "cloud_1", scale=(0.8, 0.8)), Part("r", None, (70, -10), "cloud_2", scale=(0.7, 0.7))]))
    return clip("sb_clouds", 36, kids)


def rabbit():
    """scene 3 rabbit: hops up out of its burrow and waves hello on 3. 36 frames."""
    rig = sp.rabbit_rig()
    a = Anim(36)
    a.key(1, root__y=0, paw_r=-20, ear_l=-10, ear_r=10, head=0)
    a.key(1, eyes__sym="rb_eyes")
    a.key(3, root__y=-24, paw_r=-150, ear_l=-20, ear_r=20, ease="out").key(3, eyes__sym="rb_eyes_happy")
    for f in (7, 11, 15, 19):
        a.key(f, paw_r=-120 if f % 4 == 3 else -160, head=6 if f % 4 == 3 else -6)
    a.key(8, root__y=0, ease="in")
    a.key(22, ear_l=-10, ear_r=30).key(26, ear_r=10)
    a.key(28, paw_r=-20, head=0, eyes__sym="rb_eyes").key(36, root__y=0, paw_r=-20)
    kids = [c("sb_burrow", 0, 6)] + a.children(rig)
    kids.append(tap_area(0, -60, 60, 70))
    return clip("sb_rabbit", 36, kids)


def shearer():
    """scene 3 man with shears and a woolly sheep: the sheep baas on 6; snips on 11 and 41; the wool grows back. 60 frames."""
    shears = Part("shears", "fore_r", (0, 48), "sb_shears")
    rig = adult("man", 91, in_hand_r=(shears,))
    ew = []
    for q in sheep(67).parts:  # the sheep he shears, facing him; its parts carry an s_ prefix
        at, sc = ((190, 0), (-1.1, 1.1)) if q.parent is None else (q.at, q.scale0)
        ew.append(Part("s_" + q.name, q.parent and "s_" + q.parent, at, q.symbol, rot=q.rot0, scale=sc))
    rig = Rig(ew + rig.parts + [Part(f"t{i}", None, (160 + 30 * i, -120), None) for i in range(3)])
    a = Anim(60)
    rest = dict(arm_r=-20, fore_r=-20, arm_l=10, fore_l=4)
    a.key(1, **rest, shears=-30, body__s=1, head=0, leg_l=0, leg_r=0)
    a.key(1, mouth__sym="ad_mouth", shears__sym="sb_shears")
    # the sheep baas on 6; its wool shrinks with each snip and puffs back at the end
    a.key(1, s_mouth__sym="sh_mouth", s_head=0, s_body__sy=1, s_body__sx=1)
    a.key(2, s_head=0).key(6, s_head=-24, s_mouth__sym="sh_mouth_open", s_eyes__sym="sh_eyes_happy", ease="out")
    a.key(16, s_head=0, s_mouth__sym="sh_mouth", s_eyes__sym=blink(67))
    a.key(11, s_body__sy=1).key(13, s_body__sy=0.9, s_body__sx=0.94).key(41, s_body__sy=0.9).key(43, s_body__sy=0.84, s_body__sx=0.9)
    a.key(52, s_body__sy=0.84, s_body__sx=0.9).key(57, s_body__sy=1.06, s_body__sx=1.04, ease="out").key(60, s_body__sy=1, s_body__sx=1)
    a.key(4, head=14).key(6, head=20, ease="out")
    a.key(11, arm_r=-80, fore_r=-30).key(11, shears__sym="sb_shears_shut").key(14, shears__sym="sb_shears")
    for f in (18, 26, 34):
        a.key(f - 3, arm_r=-70, fore_r=-50).key(f, arm_r=-86, fore_r=-24)
    a.key(41, arm_r=-80, fore_r=-30).key(41, shears__sym="sb_shears_shut").key(44, shears__sym="sb_shears")
    a.key(11, eyes__sym="ad_eyes_happy", mouth__sym="ad_mouth_open").key(46, eyes__sym=blink(91, "ad_"), mouth__sym="ad_mouth")
    a.key(48, **rest)
    a.key(52, head=0)
    for i in range(3):
        n = f"t{i}"
        f = (11, 26, 41)[i]
        a.key(1, **{n + "__sym": None}).key(f, **{n + "__sym": "sb_tuft", n + "__x": 0, n + "__y": 0, n + "__alpha": 1, n: 0})
        a.key(f + 12, **{n + "__x": 30 + 20 * i, n + "__y": -90, n + "__alpha": 0, n: 120}, ease="out").key(f + 13, **{n + "__sym": None})
    return scene.rig_clip("sb_shearer", a, rig, tap=(60, -150, 170, 150))


def dancer():
    """scene 3 sheep4: a dance on its hind legs, steps on 2 and 27. 40 frames."""
    rig = sheep(73)
    a = Anim(40)
    still_sheep(a, 40)
    a.key(1, mouth__sym="sh_mouth")
    a.key(2, root__y=-14, body=-10, leg_f=-30, ease="out").key(2, eyes__sym="sh_eyes_happy", mouth__sym="sh_mouth_open")
    for f in range(6, 26, 5):
        a.key(f, root__y=0 if f % 2 else -16, body=-14 if f % 2 else -4, leg_f=-50 if f % 2 else 10, leg_ff=10 if f % 2 else -50,
              tail=30 if f % 2 else -20, head=-10 if f % 2 else 6)
    a.key(14, root__sx=1, ease="hold").key(15, root__sx=-1, ease="hold").key(26, root__sx=-1, ease="hold").key(27, root__sx=1, ease="hold")
    a.key(27, root__y=-30, body=-12, ease="out").key(31, root__y=0, body=0, ease="in")
    a.key(34, eyes__sym=blink(73), mouth__sym="sh_mouth").key(40, leg_f=0, leg_ff=0, tail=0, head=0)
    return scene.rig_clip("sb_dancer", a, rig, tap=(0, -90, 110, 80))


def sleeper():
    """scene 3 sheep3: yawns, lies down and is asleep on 20; wakes and stands by 48."""
    zzz = Part("zzz", "body", (40, -190), None)
    rig = sheep(81, extra_top=(zzz,))
    a = Anim(48)
    still_sheep(a, 48)
    a.key(1, mouth__sym="sh_mouth", zzz__sym=None)
    a.key(6, head=-20).key(8, mouth__sym="sh_mouth_open", eyes__sym="sh_eyes_closed").key(14, mouth__sym="sh_mouth", head=10)
    a.key(20, root__y=34, leg_f=-86, leg_ff=-80, leg_b=86, leg_bf=80, head=24, ease="io")
    a.key(20, zzz__sym="sb_zzz_float")
    a.key(36, root__y=34, leg_f=-86, leg_ff=-80, leg_b=86, leg_bf=80, head=24)
    a.key(38, zzz__sym=None, eyes__sym="sh_eyes")
    a.key(46, root__y=0, leg_f=0, leg_ff=0, leg_b=0, leg_bf=0, head=0).key(46, eyes__sym=blink(81))
    return scene.rig_clip("sb_sleeper", a, rig, tap=(0, -90, 110, 80))


def tucker():
    """scene 3 woman: bends to the sheep, strokes it and sings it to sleep (mouth open 10-30). 48 frames."""
    notes = [Part(f"n{i}", None, (40 + 30 * i, -330), None) for i in range(2)]
    rig = adult("woman", 87, extra_top=tuple(notes))
    a = Anim(48)
    rest = dict(arm_l=10, fore_l=4, arm_r=-10, fore_r=-4)
    a.key(1, **rest, body=0, head=0)
    a.key(1, mouth__sym="ad_mouth")
    a.key(8, body=-10, head=-10, arm_r=-60, fore_r=-20)
    for f in (12, 18, 24, 30):
        a.key(f, arm_r=-70 if f % 12 else -50, fore_r=-30 if f % 12 else -10)
    a.key(10, mouth__sym="ad_mouth_o", eyes__sym="ad_eyes_closed").key(32, mouth__sym="ad_mouth", eyes__sym="ad_eyes_happy")
    a.key(40, eyes__sym=blink(87, "ad_"))
    a.key(38, body=0, head=0, **rest).key(48, body=0, head=0, **rest)
    for i, n in enumerate(notes):
        f = 12 + 10 * i
        a.key(1, **{n.name + "__sym": None}).key(f, **{n.name + "__sym": "note", n.name + "__alpha": 1, n.name + "__y": 40, n.name + "__s": 0.6})
        a.key(f + 14, **{n.name + "__y": -20, n.name + "__x": 20, n.name + "__alpha": 0}, ease="out").key(f + 15, **{n.name + "__sym": None})
    return scene.rig_clip("sb_tucker", a, rig, tap=(0, -160, 90, 170))


def scene3_clips():
    wheel_spin(); rider(); house(); sun(); cloud_pair(); rabbit(); shearer(); dancer(); sleeper(); tucker()
    sheep_clip("sb_left_sheep", 30, 85, [("wiggle", 2), ("baa", 11)])
    a = Anim(48).key(1, z__y=0, z__x=0, z__alpha=0, z__s=0.6).key(8, z__alpha=1).key(40, z__alpha=1)
    a.key(48, z__y=-50, z__x=24, z__alpha=0, z__s=1.1, ease="lin")
    clip("sb_zzz_float", 48, a.children(Rig([Part("z", None, (0, 0), "zzz")])))


def scene3():
    k = [c("sky_evening"), c("star_twinkle", 240, 70, scale=0.6), c("star_twinkle", 700, 60, scale=0.5), c("star_twinkle", 860, 110, scale=0.6)]
    k += [tappable("sb_sun", "sun", 1000, 262, 0.72)]
    k += [c("hills_far", 0, -30), c("tree_round_sage", 560, 330, scale=0.3), c("tree_round", 1120, 360, scale=0.36),
          c("hills_near", 0, -70), c("meadow", 0, 0)]
    # the foreground lies below everyone, so it goes under the dusk veil with the land
    k += [c("sb_pond"), c("lily_pad", 300, 652, scale=0.7), c("lily_pad", 460, 676, scale=0.55), c("ripple_ring", 380, 664, scale=0.8),
          c("stone_small", 560, 648, scale=0.6), c("grass", 160, 650), c("flower_rose", 620, 690, scale=0.8), c("grass", 1100, 720),
          c("flower_sun", 960, 700, scale=0.8), c("flower_berry", 800, 736, scale=0.8), c("grass", 700, 770, scale=0.8),
          c("flower_rose", 1040, 760, scale=0.7), c("grass", 860, 640, scale=0.7)]
    k += [c("sb_yard"), c("veil_dusk")]
    k += [tappable("sb_clouds", "clouds", 560, 170, 0.85)]
    k += [tappable("sb_house_clip", "house", 186, 404, 0.8)]
    k += [tappable("sb_rabbit", "rabbit", 556, 424, 0.9)]
    k += [tappable("sb_left_sheep", "sheep2", 262, 494, 0.62)]
    k += [tappable("sb_dancer", "sheep4", 438, 496, 0.62, flip=True)]
    k += [tappable("sb_tucker", "woman", 648, 492, 0.64)]
    k += [tappable("sb_sleeper", "sheep3", 780, 498, 0.62, flip=True)]
    k += [tappable("sb_shearer", "man", 924, 492, 0.64)]
    k += [tappable("sb_rider", "sheep1", 1120, ROAD_Y + 8, 0.8)]
    k += [marker("marker", START_X, ROAD_Y + 8), marker("marker1", END_X, ROAD_Y + 8)]
    k += [arrow("arrow1", 282, 196), arrow("arrow2", 1000, 204), arrow("arrow3", 648, 270), arrow("arrow4", 780, 374),
          arrow("arrow5", 924, 290), arrow("arrow6", 262, 378), arrow("arrow7", 438, 380), arrow("arrow8", 556, 256), arrow("arrow9", 690, 160, 90)]
    # the characters in the light of the sky
    return clip("sheep_sc_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2))


def scene3_art():
    # the cottage: origin at its bottom-left corner; the door hangs at 92,0
    h = rect(0, -160, 240, 160, CREAM, rx=6, w=W1) + shade("M170,-160 L240,-160 L240,0 L170,0 Z", 0.14)
    h += path("M-20,-150 L120,-250 L260,-150 Z", APRICOT, w=W1) + stroke_path("M10,-170 L120,-240 L230,-170", 3, COCOA, 0.4)
    h += rect(180, -240, 30, 60, BERRY, rx=4, w=W1)
    h += rect(90, -96, 60, 96, INK, rx=4, w=W1) + rect(24, -120, 46, 44, HONEY, rx=6, w=3) + rect(170, -120, 46, 44, HONEY, rx=6, w=3)
    h += stroke_path("M47,-120 L47,-76 M24,-98 L70,-98 M193,-120 L193,-76 M170,-98 L216,-98", 3, COCOA)
    art.add("sb_house", (-28, -258, 296, 264), h)
    art.add("sb_house_glow", (-40, -56, 80, 112), ellipse(0, 0, 34, 50, SUN, stroke=False, opacity=0.8) + ellipse(0, 10, 18, 30, WHITE, stroke=False, opacity=0.5))
    art.add("sb_house_door", (-4, -100, 64, 104), rect(0, -96, 56, 96, COCOA, rx=4, w=W1) + circle(46, -48, 4, SUN, w=2)
            + stroke_path("M8,-80 L48,-80 M8,-30 L48,-30", 3, FUR))
    # the yard: a path of packed earth for the rider and a low fence behind the people
    y = path("M0,496 C300,480 900,480 1200,496 L1200,530 C900,514 300,514 0,530 Z", SAND, stroke=False, opacity=0.7)
    y += stroke_path("M0,496 C300,480 900,480 1200,496", 3, COCOA, 0.3)
    art.add("sb_yard", CANVAS, y)
    # a pond in the meadow below the yard
    pond = "M180,650 C200,610 560,606 600,648 C620,690 480,712 380,710 C260,708 170,690 180,650 Z"
    pd = path(pond, "url(#w)", w=W1) + stroke_path("M230,640 q40,-8 80,0 M420,630 q40,-8 80,0 M300,690 q30,-6 60,0", 4, WHITE, 0.45)
    art.add("sb_pond", CANVAS, pd, defs=linear("w", [(0, WATER), (1, SEAGREEN)]))
    art.add("sb_burrow", (-60, -26, 120, 34), path("M-56,0 C-50,-24 50,-24 56,0 Z", COCOA, w=W1) + ellipse(0, -2, 34, 9, INK, stroke=False))
    # bicycle: rear hub at 0,0, front hub at 110,0
    frame = "M0,0 L40,-46 L96,-46 L110,0 M40,-46 L56,0 L0,0 M96,-46 L56,0"
    b = stroke_path(frame, 11, INK) + stroke_path(frame, 6, BERRY) + stroke_path("M6,-4 L40,-42 L92,-42", 2, WHITE, 0.4)
    b += rect(26, -60, 34, 10, COCOA, rx=5, w=3) + circle(56, 0, 8, SUN, w=3)
    art.add("sb_bike", (-10, -66, 130, 78), b)
    art.add("sb_handlebar", (84, -98, 46, 58), stroke_path("M96,-46 L104,-84 L120,-88", 6, INK) + stroke_path("M96,-46 L104,-84 L120,-88", 3, SLATE))
    art.add("sb_wheel", (-36, -36, 72, 72), circle(0, 0, 30, "none", w=8) + circle(0, 0, 30, "none", w=4).replace(INK, SLATE)
            + stroke_path("M-26,0 L26,0 M0,-26 L0,26 M-18,-18 L18,18 M-18,18 L18,-18", 2, INK, 0.6) + circle(0, 0, 5, SUN, w=2))
    # shears and a tuft of wool
    art.add("sb_shears", (-20, -14, 92, 40), stroke_path("M0,0 L60,-10 M0,0 L60,12", 6, SLATE) + circle(-6, -6, 8, "none", w=4) + circle(-6, 8, 8, "none", w=4))
    art.add("sb_shears_shut", (-20, -14, 92, 32), stroke_path("M0,0 L64,0 M0,2 L64,2", 5, SLATE) + circle(-6, -6, 8, "none", w=4) + circle(-6, 8, 8, "none", w=4))
    art.add("sb_tuft", (-24, -20, 48, 40), union([("c", -8, 0, 12), ("c", 8, -4, 13), ("c", 4, 8, 9)], WOOL, 3))


W1 = 4


def main():
    sp.build(art)
    scene1_art()
    fiddler(); bird_wings(); bird(); props.windmill(scene, "sb_"); door(); haystack(); air_balloon(); scene1_clips()
    scene1()
    scene2_art(); scene2_clips(); scene2({"sb_jumper": 250, "sb_kicker": 250})
    scene3_art(); scene3_clips(); scene3()
    scene.root("sheep_sc_")
    out = scene.write()
    # the walkers are drawn where they arrive, which depends on their measured widths: measure, place, write again
    lib = {}
    bounds.load(out, lib)
    scene2({n: bounds.extent(bounds.box(lib, n, 1))[2] - bounds.extent(bounds.box(lib, n, 1))[0] for n in ("sb_jumper", "sb_kicker")})
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
