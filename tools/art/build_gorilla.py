#!/usr/bin/env python3
"""Writes the gorilla's scene file: assets/scenes/gorilla.scene.json and
assets/scenes/art/gorilla/*.svg. Run from anywhere: python3 tools/art/build_gorilla.py

Scene 1: a jungle by a river. Scene 2: a fruit grove. Scene 3: a playful evening.
Each tappable clip rests on frame 1 and ends on its frame-1 pose; the frames
where its sounds fall are noted beside each animation.
"""
import copy
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gorilla_parts as gp
import kit_characters as kc
from rig import Anim, Part, Rig
from scene_build import SceneBuilder, c, with_eyes
from svgkit import *  # noqa: F401,F403

scene = SceneBuilder("gorilla", arrow_scale=0.8)
art, clip, tap_area, arrow, tappable = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable


def blink(period):
    return scene.blink(period, "g_eyes", stem="g_")


def front(period, **kw):
    return with_eyes(gp.front_rig(**kw), blink(period))


# ============================================================ scene 1 =====
def crawl():
    """monkey1, "crawling gorilla": a hand comes down on 7, 23, 39 and 55. 62 frames."""
    rig = with_eyes(gp.side_rig(), blink(77))
    a = Anim(62)
    B = 66  # the body leans forward
    def w(v):  # a limb's angle measured from straight down, to its joint's local angle
        return v - B
    a.key(1, body=B, head=-B + 4, body__y=0, root__x=0, root__sx=1)
    neutral = dict(arm_f=w(-4), fore_f=0, arm_b=w(6), fore_b=0, leg_f=w(-8), leg_b=w(10))
    a.key(1, **neutral)
    # step 1: the front hand reaches and lands on 7
    a.key(4, arm_f=w(-20), fore_f=50, body__y=-6, leg_b=w(-4))
    a.key(7, arm_f=w(-18), fore_f=0, body__y=0, root__x=14, leg_b=w(-12), ease="in")
    # step 2: the body goes on, the back hand reaches and lands on 23
    a.key(15, arm_f=w(6), arm_b=w(-16), fore_b=55, body__y=-7, leg_f=w(-18), leg_b=w(12), root__x=40)
    a.key(23, arm_b=w(-18), fore_b=0, body__y=0, root__x=60, leg_f=w(-6), ease="in")
    a.key(23, arm_f=w(10))
    # a happy hop and a turn
    a.key(26, head=-B + 6, eyes__sym=None)
    a.key(29, body__y=-26, arm_f=w(-10), arm_b=w(-6), fore_f=30, fore_b=30, ease="out")
    a.key(29, root__sx=1, ease="hold").key(30, root__sx=-1, ease="hold")
    a.key(33, body__y=0, **dict(neutral, fore_f=40), ease="in")
    a.key(33, root__x=60)
    # step 3 (now facing left): front hand lands on 39
    a.key(36, arm_f=w(-20), fore_f=50, body__y=-6)
    a.key(39, arm_f=w(-18), fore_f=0, body__y=0, root__x=46, ease="in")
    # step 4: back hand lands on 55
    a.key(47, arm_f=w(6), arm_b=w(-16), fore_b=55, body__y=-7, leg_f=w(-18), leg_b=w(12), root__x=24)
    a.key(55, arm_b=w(-18), fore_b=0, body__y=0, root__x=4, leg_f=w(-6), ease="in")
    a.key(55, arm_f=w(10))
    # turn back to face right, ending in the frame-1 pose
    a.key(58, body__y=-18, ease="out")
    a.key(58, root__sx=-1, ease="hold").key(59, root__sx=1, ease="hold")
    a.key(62, body__y=0, root__x=0, **neutral, ease="in")
    a.key(1, mouth__sym="g_mouth").key(26, mouth__sym="g_mouth_open").key(34, mouth__sym="g_mouth")
    a.key(26, eyes__sym="g_eyes_happy").key(34, eyes__sym=blink(77))
    return scene.rig_clip("g_crawl", a, rig, tap=(40, -70, 120, 90))


def drummer():
    """monkey2, "gorilla with drum": a hand strikes the drum on 13, 20, 25, 34, 39 and 46. 52 frames."""
    drum = Part("drum", None, (0, 52), "drum", scale=(0.8, 0.8))
    boom = Part("boom", None, (0, -36), None)
    rig = front(83, extra_top=(boom,), extra_under_arms=(drum,))
    a = Anim(52)
    rest = dict(arm_l=-24, fore_l=-52, arm_r=24, fore_r=52)
    a.key(1, leg_l=-58, leg_r=58, body__y=0, **rest)
    a.key(1, drum__sy=1, drum__sx=1)
    hits = [(13, "r"), (20, "l"), (25, "r"), (34, "l"), (39, "r"), (46, "b")]
    prev = 1
    for f, side in hits:
        up = max(prev + 2, f - 4)
        raise_ = {}
        hit = {}
        for s in ("l", "r") if side == "b" else (side,):
            sign = 1 if s == "l" else -1
            raise_[f"arm_{s}"] = sign * 70
            raise_[f"fore_{s}"] = sign * 60
            hit[f"arm_{s}"] = rest[f"arm_{s}"]
            hit[f"fore_{s}"] = rest[f"fore_{s}"]
        a.key(up, **raise_, head=(-5 if side == "r" else 5), body__y=-4)
        a.key(f, **hit, ease="in")
        a.key(f, head=0, body__y=2)
        a.key(f - 1, drum__sy=1, drum__sx=1).key(f, drum__sy=0.88, drum__sx=1.06).key(f + 2, drum__sy=1, drum__sx=1)
        a.key(f, boom__sym="boom").key(f + 3, boom__sym=None)
        a.key(f, mouth__sym="g_mouth_o").key(f + 3, mouth__sym="g_mouth")
        prev = f
    a.key(1, boom__sym=None, boom__s=1)
    a.key(46, eyes__sym="g_eyes_happy", mouth__sym="g_mouth_open").key(51, eyes__sym=blink(83), mouth__sym="g_mouth")
    a.key(46, boom__s=1.4)
    a.key(52, **rest, head=0, body__y=0)
    return scene.rig_clip("g_drummer", a, rig, tap=(0, -110, 110, 140))


def swinger():
    """monkey3, "swinging gorilla": swings off on frame 5 (passing the bottom, fast). 44 frames.
    Origin: where the vine hangs from the branch. He hangs by his right hand and waves the left."""
    base = with_eyes(gp.front_rig(), blink(91))
    order = ["leg_l", "leg_r", "arm_r", "fore_r", "body", "head", "eyes", "mouth", "arm_l", "fore_l"]
    vine = Part("vine", None, (0, 0), "g_vine")
    grip = Part("grip", "vine", (0, 222), None)
    rig = Rig([vine, grip] + [base.by_name[n] for n in order])
    rig.by_name["body"].parent = "grip"
    rig.by_name["body"].at = (-44, 222)
    a = Anim(44)
    a.key(1, vine=0, grip=0, leg_l=-6, leg_r=6, arm_r=176, fore_r=8, arm_l=30, fore_l=-10)
    a.key(3, vine=9, grip=-6, leg_l=14, leg_r=-4, ease="out")
    a.key(5, vine=0, grip=4, ease="in")  # fastest through the bottom: the whoosh
    swings = [(10, -36), (17, 30), (24, -22), (31, 14), (37, -7), (44, 0)]
    for f, v in swings:
        a.key(f, vine=v, grip=-v * 0.3, leg_l=-6 + v * 0.7, leg_r=6 + v * 0.7, ease="io")
    a.key(44, leg_l=-6, leg_r=6, grip=0)
    a.key(1, mouth__sym="g_mouth")
    a.key(5, mouth__sym="g_mouth_open", eyes__sym="g_eyes_happy").key(22, mouth__sym="g_mouth", eyes__sym=blink(91))
    # the free hand waves while he flies
    a.key(6, arm_l=30, fore_l=-10).key(10, arm_l=140, fore_l=30).key(13, arm_l=150, fore_l=-10).key(16, arm_l=140, fore_l=30)
    a.key(19, arm_l=150, fore_l=-10).key(26, arm_l=30, fore_l=-10)
    return scene.rig_clip("g_swinger", a, rig, tap=(0, 330, 110, 170))


def bather():
    """monkey4, "gorilla in water": slaps the water on 11 and 31. 44 frames."""
    water = Part("water", None, (0, -34), "g_water_front")
    splash_l = Part("splash_l", None, (-96, -40), None)
    splash_r = Part("splash_r", None, (96, -40), None)
    rig = front(69, extra_under_arms=(water,), extra_top=(splash_l, splash_r))
    a = Anim(44)
    rest = dict(arm_l=34, fore_l=-40, arm_r=-34, fore_r=40)
    a.key(1, body__y=0, **rest, head=0)
    for f in (11, 31):
        a.key(f - 7, arm_l=120, fore_l=40, arm_r=-120, fore_r=-40, body__y=-8, head=-3)
        a.key(f - 3, arm_l=140, fore_l=50, arm_r=-140, fore_r=-50, body__y=-10)
        a.key(f, **rest, body__y=6, head=3, ease="in")
        a.key(f + 3, body__y=0, head=0)
        for s in ("splash_l", "splash_r"):
            a.key(f, **{s + "__sym": "splash", s + "__s": 0.6, s + "__alpha": 1})
            a.key(f + 5, **{s + "__s": 1.5, s + "__alpha": 0.0, s + "__y": -10}, ease="out")
            a.key(f + 6, **{s + "__sym": None, s + "__s": 0.6, s + "__y": 0})
        a.key(f, eyes__sym="g_eyes_happy", mouth__sym="g_mouth_open").key(f + 8, eyes__sym=blink(69), mouth__sym="g_mouth")
    a.key(1, mouth__sym="g_mouth", leg_l__sym=None, leg_r__sym=None)
    for s in ("splash_l", "splash_r"):
        a.key(1, **{s + "__sym": None})
    a.key(44, **rest, body__y=0)
    return scene.rig_clip("g_bather", a, rig, tap=(0, -120, 130, 130))


def white_bird():
    """bird, "white bird": sings on 46. 58 frames."""
    note = Part("note", "body", (40, -100), None)
    rig = kc.songbird_rig("white").extended([note])
    a = Anim(58)
    a.key(1, root__y=0, body=0, wing=0, body__sy=1, body__sx=1)
    a.key(3, body__sy=0.9, body__sx=1.06).key(7, root__y=-34, body__sy=1.06, body__sx=0.96, ease="out")
    a.key(11, root__y=0, body__sy=0.9, body__sx=1.06, ease="in").key(14, body__sy=1, body__sx=1)
    a.key(16, root__sx=1).key(18, root__sx=-1).key(28, root__sx=-1).key(30, root__sx=1)
    a.key(20, body=-8).key(26, body=-8).key(30, body=0)
    a.key(31, wing=0).key(33, wing=-40).key(35, wing=-5).key(37, wing=-40).key(39, wing=0)
    a.key(40, body__s=1).key(45, body__s=1.1, body=-6).key(46, body__s=1.06).key(54, body__s=1, body=0)
    a.key(1, beak__sym="songbird_white_beak").key(46, beak__sym="songbird_white_beak_open").key(53, beak__sym="songbird_white_beak")
    a.key(1, note__sym=None).key(46, note__sym="note", note__y=0, note__x=0, note__alpha=1, note__s=0.7)
    a.key(56, note__y=-50, note__x=20, note__alpha=0, note__s=1.1).key(57, note__sym=None)
    a.key(58, root__y=0, body=0, wing=0, body__s=1)
    return scene.rig_clip("g_white_bird", a, rig, tap=(0, -50, 80, 70))


# ============================================================ scene 2 =====
def cheer_left():
    """scene 2 monkey1, "left side gorilla": jumps and cheers, mouth wide, on 11. 24 frames."""
    rig = front(73)
    a = Anim(24)
    rest = dict(arm_l=12, fore_l=8, arm_r=-12, fore_r=-8)
    a.key(1, root__y=0, body__sy=1, leg_l=0, leg_r=0, **rest)
    a.key(5, root__y=10, body__sy=0.92, leg_l=-20, leg_r=20, arm_l=30, arm_r=-30)
    a.key(9, root__y=-60, body__sy=1.04, leg_l=10, leg_r=-10, arm_l=150, fore_l=20, arm_r=-150, fore_r=-20, ease="out")
    a.key(11, root__y=-66, arm_l=165, arm_r=-165)
    a.key(15, root__y=0, body__sy=0.94, leg_l=-10, leg_r=10, ease="in")
    a.key(18, body__sy=1.02, arm_l=60, arm_r=-60).key(24, root__y=0, body__sy=1, leg_l=0, leg_r=0, **rest)
    a.key(1, mouth__sym="g_mouth").key(9, mouth__sym="g_mouth_open", eyes__sym="g_eyes_happy")
    a.key(18, mouth__sym="g_mouth", eyes__sym=blink(73))
    return scene.rig_clip("g_cheer", a, rig, tap=(0, -110, 110, 140))


SLEEPER_Y = 614  # where the sleeper sits in scene 2; the fruit lands on him from the shaker's branch
FRUIT_FALL = [  # (symbol, hanging x, y on the branch, landing x, y, lands on): on the sleeper's head, belly and around him
    ("mango", 120, 6, 50, 309, 41),
    ("banana", 180, 10, -90, 515, 44),
    ("apple", 240, 4, 40, 415, 49),
    ("orange", 290, 0, 170, 511, 50),
    ("mango", 330, -4, -30, 521, 52),
]


def shaker():
    """scene 2 monkey2, "fruits": the gorilla on the branch shakes it; fruit lands on 41, 44, 49, 50, 52. 64 frames.
    Origin: the branch's root at the trunk."""
    branch = Part("branch", None, (0, 0), "g_branch")
    fruits = [Part(f"fruit{i}", None, (x, y), s) for i, (s, x, y, gx, gy, f) in enumerate(FRUIT_FALL)]
    rig = front(79)
    for p in rig.parts:
        if p.parent is None:
            p.parent = "branch"
    body = rig.by_name["body"]
    body.at = (60, -30)
    rig = Rig([branch] + [rig.by_name[n] for n in ("leg_l", "leg_r", "body", "head", "eyes", "mouth")]
              + fruits + [rig.by_name[n] for n in ("arm_l", "fore_l", "arm_r", "fore_r")])
    for p in rig.parts:
        if p.name.startswith("fruit"):
            p.parent = None
    a = Anim(64)
    rest = dict(arm_l=40, fore_l=-30, arm_r=-40, fore_r=30)
    a.key(1, branch=0, body__y=0, leg_l=-60, leg_r=60, **rest, body__s=0.8)
    for i, f in enumerate(range(8, 38, 6)):
        a.key(f, body__y=-22, branch=-1.5, arm_l=70, arm_r=-70, ease="out")
        a.key(f + 3, body__y=0, branch=2.5, arm_l=40, arm_r=-40, ease="in")
    a.key(40, branch=0, body__y=0, **rest)
    a.key(1, mouth__sym="g_mouth").key(8, mouth__sym="g_mouth_open", eyes__sym="g_eyes_happy")
    a.key(38, mouth__sym="g_mouth_o", eyes__sym="g_eyes_wide").key(54, mouth__sym="g_mouth", eyes__sym=blink(79))
    for i, (s, x, y, gx, gy, land) in enumerate(FRUIT_FALL):
        n = f"fruit{i}"
        start = land - 9
        a.key(1, **{n + "__x": 0, n + "__y": 0, n + "__s": 1, n + "__alpha": 1, n: 0})
        for f in range(8, start, 6):  # swinging with the branch
            a.key(f, **{n: 14}).key(f + 3, **{n: -10})
        a.key(start, **{n + "__x": 0, n + "__y": 0, n: 0})
        a.key(land, **{n + "__x": gx - x, n + "__y": gy - y, n: (gx - x) * 0.6}, ease="in")
        a.key(land + 2, **{n + "__y": gy - y - 12}, ease="out").key(land + 4, **{n + "__y": gy - y}, ease="in")
        a.key(56, **{n + "__x": gx - x, n + "__y": gy - y, n + "__alpha": 1, n + "__s": 1})
        a.key(59, **{n + "__x": gx - x, n + "__y": gy - y, n + "__alpha": 0, n + "__s": 1}, ease="hold")
        a.key(60, **{n + "__x": 0, n + "__y": 0, n: 0, n + "__s": 0.2, n + "__alpha": 0})
        a.key(64, **{n + "__s": 1, n + "__alpha": 1}, ease="out")
    a.key(64, **rest)
    return scene.rig_clip("g_shaker", a, rig, tap=(90, -80, 120, 90))


def sleeper():
    """scene 2 monkey3, "sleeping gorilla": fruit falls on him; on 55 he wakes with a big yawn. 72 frames."""
    zzz = Part("zzz", "body", (60, -260), None)
    rig = front(999, extra_top=(zzz,))
    a = Anim(72)
    rest = dict(arm_l=30, fore_l=-50, arm_r=-30, fore_r=50)
    a.key(1, body=-8, head=-14, leg_l=-62, leg_r=62, **rest, body__sy=1)
    a.key(1, eyes__sym="g_eyes_closed", mouth__sym="g_mouth", zzz__sym="g_zzz_float")
    for f in range(1, 40, 12):
        a.key(f, body__sy=1).key(f + 6, body__sy=1.03)
    a.key(40, body__sy=1)
    for f in (41, 44, 49, 50, 52):
        a.key(f, head=-6).key(f + 1, head=-14)
    a.key(41, zzz__sym=None)
    a.key(53, body=-8, head=-14, **rest)
    a.key(55, body=0, head=-4, arm_l=150, fore_l=30, arm_r=-150, fore_r=-30, body__sy=1.05, ease="out")
    a.key(55, eyes__sym="g_eyes_closed", mouth__sym="g_mouth_open")
    a.key(60, mouth__sym="g_mouth", eyes__sym="g_eyes").key(64, eyes__sym="g_eyes_happy")
    a.key(61, arm_l=150, arm_r=-150, body__sy=1.03).key(66, body=-8, head=-14, **rest, body__sy=1)
    a.key(68, eyes__sym="g_eyes_closed", zzz__sym="g_zzz_float")
    a.key(72, body=-8, head=-14, **rest)
    return scene.rig_clip("g_sleeper", a, rig, tap=(0, -110, 110, 120))


def lifter():
    """scene 2 monkey4, "right side gorilla" and "weight": the weight lands on 32; a proud chest-beat shout on 41. 56 frames."""
    bar = Part("bar", None, (0, 40), "g_barbell")
    rig = front(67, extra_top=(bar,))
    a = Anim(56)
    rest = dict(arm_l=14, fore_l=6, arm_r=-14, fore_r=-6)
    a.key(1, body__y=0, leg_l=0, leg_r=0, **rest, bar__y=0, bar=0)
    # squat and take hold
    a.key(7, body__y=26, leg_l=-30, leg_r=30, arm_l=-8, fore_l=0, arm_r=8, fore_r=0, body=0)
    a.key(7, bar__y=0)
    a.key(7, mouth__sym="g_mouth_strain", eyes__sym="g_eyes_closed")
    # up to the chest
    a.key(16, body__y=4, leg_l=-10, leg_r=10, arm_l=-30, fore_l=-120, arm_r=30, fore_r=120, bar__y=-150)
    # overhead, wobbling
    a.key(23, body__y=0, leg_l=-14, leg_r=14, arm_l=165, fore_l=10, arm_r=-165, fore_r=-10, bar__y=-250, ease="out")
    a.key(25, bar=4, body=2).key(27, bar=-5, body=-3).key(29, bar=3, body=1)
    a.key(23, eyes__sym="g_eyes_wide", mouth__sym="g_mouth_o")
    # lets go: the weight falls in front and lands on 32
    a.key(29, bar__y=-250, arm_l=165, arm_r=-165)
    a.key(32, bar__y=0, bar=0, ease="in").key(34, bar__y=-10, ease="out").key(36, bar__y=0, ease="in")
    a.key(31, arm_l=110, fore_l=0, arm_r=-110, fore_r=0, body=0)
    # chest beat and a shout on 41
    a.key(35, arm_l=28, fore_l=-150, arm_r=-28, fore_r=150, eyes__sym="g_eyes_happy", mouth__sym="g_mouth")
    for f in (37, 41, 45):
        a.key(f - 1, arm_l=40, fore_l=-140, arm_r=-40, fore_r=140).key(f, arm_l=22, fore_l=-162, arm_r=-22, fore_r=162)
    a.key(41, mouth__sym="g_mouth_open", head=-6).key(48, mouth__sym="g_mouth", head=0, eyes__sym=blink(67))
    a.key(56, **rest, body__y=0, leg_l=0, leg_r=0, body=0)
    kids = a.children(rig)
    kids.append(tap_area(0, -100, 130, 140))
    kids.append({"symbol": "g_puff_burst", "frames": "32-40", "x": 0, "y": 52, "plays": True})
    return clip("g_lifter", 56, kids)


def parrot_squawk(frames, calls, name):
    """A parrot flapping and squawking on the given frames."""
    rig = kc.parrot_rig()
    a = Anim(frames)
    a.key(1, body=0, wing=0, root__y=0, body__s=1)
    a.key(1, beak__sym="parrot_beak")
    for f in calls:
        a.key(max(1, f - 2), wing=0, body=0).key(f, wing=-60, body=-8, root__y=-8).key(f + 2, wing=-10).key(f + 4, wing=-55)
        a.key(f + 6, wing=0, body=0, root__y=0)
        a.key(f, beak__sym="parrot_beak_open").key(f + 4, beak__sym="parrot_beak")
    a.key(frames, body=0, wing=0, root__y=0)
    return scene.rig_clip(name, a, rig, tap=(0, -60, 70, 110))


# ============================================================ scene 3 =====
def cartwheel():
    """scene 3 monkey1, "left side gorilla": a cartwheel, landing arms up with a shout on 10. 24 frames."""
    rig = front(71)
    a = Anim(24)
    rest = dict(arm_l=12, fore_l=8, arm_r=-12, fore_r=-8)
    a.key(1, root=0, root__y=0, root__x=0, **rest, leg_l=0, leg_r=0, body__y=0)
    a.key(3, root__y=8, arm_l=150, arm_r=-150, fore_l=10, fore_r=-10)
    a.key(3, root=0)
    a.key(9, root=360, root__y=0, root__x=60, leg_l=-40, leg_r=40, ease="io")
    a.key(6, root__y=-170, ease="out")  # upside down above the grass, in view on the widest phones
    a.key(10, root__y=0, leg_l=0, leg_r=0, arm_l=150, arm_r=-150, ease="in")
    a.key(9, mouth__sym="g_mouth_open", eyes__sym="g_eyes_happy").key(18, mouth__sym="g_mouth", eyes__sym=blink(71))
    a.key(1, mouth__sym="g_mouth")
    a.key(16, root=360, root__x=60, arm_l=60, arm_r=-60)
    a.key(24, root=360, root__x=0, **rest)
    return scene.rig_clip("g_cartwheel", a, rig, tap=(0, -110, 110, 140))


def ball_path(t):
    return t


def baller():
    """scene 3 monkey2, "basket ball gorilla" throws on 21; "basket ball": in the basket on 28. 56 frames.
    The basket hangs from the tree at (260, -330) from the gorilla's hips."""
    bx, by = 250, -300  # basket's rim
    ball = Part("ball", None, (0, 0), "ball")
    basket_back = Part("bback", None, (bx, by), "g_hoop_back")
    basket_front = Part("bfront", None, (bx, by), "g_hoop_front")
    rig = front(81)
    rig = Rig([basket_back] + rig.parts + [ball, basket_front])
    a = Anim(56)
    rest = dict(arm_l=-28, fore_l=-96, arm_r=28, fore_r=96)
    hold = (0, -60)
    a.key(1, **rest, body__y=0, leg_l=0, leg_r=0, root__y=0, bback=0, bfront=0)
    a.key(1, ball__x=hold[0], ball__y=hold[1])
    # crouch, aim
    a.key(10, body__y=14, leg_l=-20, leg_r=20, arm_l=-14, fore_l=-120, arm_r=14, fore_r=120)
    a.key(10, ball__x=0, ball__y=-30)
    a.key(14, eyes__sym="g_eyes_wide")
    # jump and throw: the ball leaves the hands on 21
    a.key(21, body__y=-30, leg_l=6, leg_r=-6, arm_l=170, fore_l=10, arm_r=-170, fore_r=-10, ease="out")
    a.key(21, ball__x=0, ball__y=-330, ease="out")
    a.key(21, mouth__sym="g_mouth_open").key(27, mouth__sym="g_mouth_o")
    a.key(25, body__y=0, leg_l=0, leg_r=0, ease="in")
    # ball flight 21 -> 28 (a parabola), into the basket
    sx, sy = 0, -330
    peak = -440
    for f in range(22, 29):
        t = (f - 21) / 7
        x = sx + (bx - sx) * t
        y = (1 - t) ** 2 * sy + 2 * (1 - t) * t * (peak - 40) + t * t * (by + 10)
        a.key(f, ball__x=x, ball__y=y, ease="lin")
    a.key(28, bback=6, bfront=6).key(31, bback=-5, bfront=-5).key(34, bback=3, bfront=3).key(37, bback=0, bfront=0)
    a.key(28, eyes__sym="g_eyes_happy", mouth__sym="g_mouth_open")
    # through the basket, down to the ground, and bouncing back into the gorilla's hands
    a.key(32, ball__x=bx, ball__y=by + 40, ease="in")
    a.key(38, ball__x=bx - 20, ball__y=30, ease="in")
    a.key(44, ball__x=bx - 120, ball__y=-120, ease="out")
    a.key(50, ball__x=hold[0] + 30, ball__y=hold[1] + 10, ease="in")
    a.key(44, **dict(rest, arm_l=-40, arm_r=40, fore_l=-70, fore_r=70))
    a.key(50, **rest)
    a.key(52, ball__x=hold[0], ball__y=hold[1])
    a.key(50, mouth__sym="g_mouth", eyes__sym=blink(81))
    a.key(56, **rest, body__y=0)
    a.key(1, mouth__sym="g_mouth")
    return scene.rig_clip("g_baller", a, rig, tap=(0, -110, 110, 140))


def melon_eater():
    """scene 3 monkey3, "watermelon gorilla": the big bite on 10. 36 frames."""
    s1 = Part("slice1", None, (0, 0), "watermelon_slice")
    s2 = Part("slice2", None, (0, 0), "watermelon_slice")
    base = front(63)
    # the slice is held in front of the body, the hands over its sides
    order = ["leg_l", "leg_r", "body", "head", "eyes", "mouth", "arm_l", "arm_r"]
    rig = Rig([base.by_name[n] for n in order] + [s1, s2, base.by_name["fore_l"], base.by_name["fore_r"]])
    pile = (-150, 20)
    a = Anim(36)
    rest = dict(arm_l=-30, fore_l=-84, arm_r=30, fore_r=84)
    up = dict(arm_l=-30, fore_l=-140, arm_r=30, fore_r=140)
    a.key(1, **rest, leg_l=-60, leg_r=60, head=0)
    a.key(1, slice1__sym="watermelon_slice", slice2__sym=None)
    a.key(8, **dict(up, fore_l=-134, fore_r=134), head=-6)
    a.key(8, mouth__sym="g_mouth_open")
    a.key(10, **up, head=6, ease="in")
    a.key(10, slice1__sym="watermelon_slice_bitten", mouth__sym="g_mouth_chew", eyes__sym="g_eyes_happy")
    for f in range(12, 24, 3):
        a.key(f, head=(3 if f % 2 else -3))
        a.key(f, mouth__sym=("g_mouth" if (f // 3) % 2 else "g_mouth_chew"))
    a.key(15, **rest)
    a.key(23, **rest, head=0)
    # the slice follows the hands up to frame 24
    for f in range(1, 25):
        w = a.world(rig, f)
        ml = w["fore_l"][1]
        mr = w["fore_r"][1]
        from rig import compose as _c, apply as _ap
        hl = _ap(_c(ml[0], ml[1], ml[2], ml[3], ml[4]), 0, 62)
        hr = _ap(_c(mr[0], mr[1], mr[2], mr[3], mr[4]), 0, 62)
        a.key(f, slice1__x=(hl[0] + hr[0]) / 2, slice1__y=(hl[1] + hr[1]) / 2 + 24, slice1=0, ease="lin")
    home = (a.value("slice1.x", 1, 0), a.value("slice1.y", 1, 0))
    # toss the rind over the shoulder (it flies off and fades), take a new slice from the pile
    a.key(24, arm_r=-120, fore_r=-20, ease="out")
    a.key(24, slice1__alpha=1)
    a.key(30, slice1__x=home[0] + 120, slice1__y=home[1] - 220, slice1=300, slice1__alpha=0, ease="out")
    a.key(31, slice1__sym=None)
    a.key(28, arm_r=30, fore_r=84)
    a.key(24, eyes__sym=blink(63), mouth__sym="g_mouth")
    a.key(25, arm_l=40, fore_l=-10)
    a.key(26, slice2__sym="watermelon_slice", slice2__x=pile[0], slice2__y=pile[1], slice2__alpha=0, slice2=-20)
    a.key(29, slice2__alpha=1, arm_l=50, fore_l=-10).key(30, slice2__x=pile[0], slice2__y=pile[1], slice2=-20)
    a.key(35, slice2__x=home[0], slice2__y=home[1], slice2=0, arm_l=-30, fore_l=-84, arm_r=30, fore_r=84)
    a.key(36, slice2__x=home[0], slice2__y=home[1], slice2=0, **rest)
    return scene.rig_clip("g_melon", a, rig, tap=(0, -110, 110, 130))


def stone_sitter():
    """scene 3 monkey4, "gorilla on stone": hops and lands back on the stone with a bump on 12. 24 frames."""
    rig = front(75)
    a = Anim(24)
    rest = dict(arm_l=30, fore_l=-20, arm_r=-30, fore_r=20)
    a.key(1, root__y=0, body__sy=1, leg_l=-55, leg_r=55, **rest)
    a.key(3, root__y=6, body__sy=0.92, arm_l=50, arm_r=-50)
    a.key(7, root__y=-80, body__sy=1.05, arm_l=140, fore_l=20, arm_r=-140, fore_r=-20, leg_l=-20, leg_r=20, ease="out")
    a.key(12, root__y=0, body__sy=0.88, leg_l=-55, leg_r=55, arm_l=60, fore_l=-10, arm_r=-60, fore_r=10, ease="in")
    a.key(15, body__sy=1.04).key(18, body__sy=0.98).key(24, body__sy=1, **rest, root__y=0)
    a.key(1, mouth__sym="g_mouth").key(4, mouth__sym="g_mouth_open", eyes__sym="g_eyes_happy")
    a.key(12, mouth__sym="g_mouth_o", eyes__sym="g_eyes_wide").key(18, mouth__sym="g_mouth", eyes__sym=blink(75))
    return scene.rig_clip("g_stone_sitter", a, rig, tap=(0, -110, 110, 130), extra=[
        {"symbol": "g_puff_burst", "frames": "12-20", "x": 0, "y": 20, "plays": True},
    ])


def eagle_loop():
    """scene 3 eagle: calls on 9 and 25 while it flies a loop and flaps. 36 frames."""
    rig = kc.eagle_rig()
    a = Anim(36)
    a.key(1, root__x=0, root__y=0, root=0, wing__sy=0.45, wing_far__sy=0.4)
    for f in range(1, 37, 9):
        a.key(f, wing__sy=1, wing_far__sy=0.9).key(min(36, f + 5), wing__sy=-0.7, wing_far__sy=-0.5)
    a.key(36, wing__sy=0.45, wing_far__sy=0.4)
    for f in range(2, 36):
        t = (f - 1) / 35 * 2 * math.pi
        a.key(f, root__x=-150 * math.sin(t), root__y=-50 * math.sin(2 * t) * 0.8 + 30 * (1 - math.cos(t)), root=-12 * math.cos(t) + 12, ease="lin")
    a.key(36, root__x=0, root__y=0, root=0)
    a.key(1, root__sx=1).key(10, root__sx=1).key(13, root__sx=-1).key(26, root__sx=-1).key(30, root__sx=1)
    a.key(1, beak__sym="eagle_beak")
    for f in (9, 25):
        a.key(f, beak__sym="eagle_beak_open").key(f + 5, beak__sym="eagle_beak")
    return scene.rig_clip("g_eagle", a, rig, tap=(0, -30, 110, 80))


# ============================================================ gorilla-only art ====
def gorilla_art():
    gp.build(art)
    # vine of the swing: from the branch down to the gorilla's hands (220)
    v = stroke_path("M0,0 C10,60 -10,140 0,226", 16, INK) + stroke_path("M0,0 C10,60 -10,140 0,226", 9, MOSS)
    for y, s in ((40, 1), (100, -1), (160, 1)):
        v += path(f"M{4 * s},{y} q{18 * s},-14 {30 * s},-4 q-{12 * s},14 -{30 * s},4 Z", LEAF, w=3)
    art.add("g_vine", (-40, -8, 80, 242), v)
    # water in front of the bathing gorilla
    top = "M-150,0 Q-125,-10 -100,0 Q-75,10 -50,0 Q-25,-10 0,0 Q25,10 50,0 Q75,-10 100,0 Q125,10 150,0"
    wf = path(top + " L150,60 Q0,76 -150,60 Z", WATER, stroke=False) + stroke_path(top, 5, WHITE, 0.9)
    wf += stroke_path("M-110,26 q30,-8 60,0 M30,34 q30,-8 60,0 M-40,50 q30,-8 60,0", 5, WHITE, 0.45)
    art.add("g_water_front", (-154, -14, 308, 92), wf)
    # the branch the fruit gorilla shakes: origin at the trunk; fruit hangs along it
    br = path("M0,-14 C80,-24 200,-30 300,-22 C310,-14 306,-6 296,-4 C200,-4 80,4 0,16 Z", COCOA, w=5)
    br += shade("M0,8 C80,0 200,-6 296,-4 C200,2 80,10 0,16 Z", 0.25)
    for x, y, r in ((80, -30, 40), (170, -36, 48), (260, -30, 38), (320, -20, 30)):
        br += union([("c", x, y - 10, r), ("c", x - r * 0.8, y, r * 0.7), ("c", x + r * 0.8, y, r * 0.7)], LEAF, 4)
    for x in (-120, -30, 60, 140, 210):
        pass
    art.add("g_branch", (-10, -100, 366, 124), br)
    # barbell: a stick with a watermelon at each end; origin at its middle, on the ground
    bb = rect(-120, -48, 240, 14, COCOA, rx=7, w=4)
    for x in (-120, 120):
        melon = f'<g transform="translate({x},-40) scale(0.62)">'
        melon += ellipse(0, 0, 62, 46, SEAGREEN, w=6)
        for dx in (-36, -12, 12, 36):
            melon += f'<path d="M{dx},-44 C{dx - 10},-20 {dx - 10},20 {dx},44" fill="none" stroke="{MOSS}" stroke-width="8" stroke-linecap="round"/>'
        melon += ellipse(0, 0, 62, 46, "none", w=6) + "</g>"
        bb += melon
    art.add("g_barbell", (-164, -72, 328, 64), bb)
    # the hanging basket used as a hoop: rope up to the branch, back half and front half
    art.add("g_hoop_back", (-56, -220, 112, 240), stroke_path("M-40,0 L0,-210 L40,0", 4, COCOA)
            + ellipse(0, 0, 48, 14, COCOA, w=4))
    front = "M-48,0 C-46,30 -34,54 -20,58 L20,58 C34,54 46,30 48,0 C30,12 -30,12 -48,0 Z"
    weave = "".join(stroke_path(f"M{-44 + i * 4},{14 + i * 14} L{44 - i * 4},{14 + i * 14}", 3, COCOA, 0.6) for i in range(3))
    art.add("g_hoop_front", (-54, -8, 108, 72), path(front, HONEY, w=4) + weave
            + path("M-50,0 C-30,14 30,14 50,0 C50,6 -50,6 -50,0 Z", APRICOT, w=3))
    # a floating zzz that keeps going by itself
    a = Anim(48).key(1, z__y=0, z__x=0, z__alpha=0, z__s=0.6).key(8, z__alpha=1).key(40, z__alpha=1)
    a.key(48, z__y=-50, z__x=24, z__alpha=0, z__s=1.1, ease="lin")
    clip("g_zzz_float", 48, a.children(Rig([Part("z", None, (0, 0), "zzz")])))
    a = Anim(9).key(1, p__s=0.5, p__alpha=1, l__x=-30, r__x=30).key(9, p__s=1.4, p__alpha=0, l__x=-80, r__x=80, ease="out")
    a.key(1, l__alpha=1, r__alpha=1, l__s=0.6, r__s=0.6).key(9, l__alpha=0, r__alpha=0, l__s=1.1, r__s=1.1)
    clip("g_puff_burst", 9, a.children(Rig([Part("p", None, (0, 0), "puff"), Part("l", None, (0, -4), "puff"),
                                            Part("r", None, (0, -4), "puff")])))


# ============================================================ scenes =====
# Each scene is drawn on the full canvas, then drawn together towards a point
# at or near the top so that the characters stand inside the band that every screen
# shows (the widest phones show only a strip of the canvas). The sky stays as it
# is; ground bands (named with their top line) keep the full width and stretch
# down so they still reach the canvas bottom; everything else scales about the
# point, tappable clips and arrows included, so whatever touches stays touching.
def framed(children, s, cx, cy, bands):
    out = []
    for d in children:
        d = dict(d)
        sym = d["symbol"]
        if sym.startswith("sky_") or sym.startswith("veil_"):
            pass
        elif sym in bands:
            top = bands[sym]
            a = round((CH - (cy + (top - cy) * s)) / (CH - top), 4)
            d["y"] = math.floor((CH - CH * a) * 100) / 100  # the bottom edge never past the canvas
            d["scale_y"] = a
            d.setdefault("scale_x", d.pop("scale", 1))
        else:
            d["x"] = round(cx + (d.get("x", 0) - cx) * s, 2)
            d["y"] = round(cy + (d.get("y", 0) - cy) * s, 2)
            if "scale_x" in d:
                d["scale_x"] = round(d["scale_x"] * s, 4)
                d["scale_y"] = round(d["scale_y"] * s, 4)
            else:
                d["scale"] = round(d.get("scale", 1) * s, 4)
        out.append(d)
    return out


CW, CH = 1200, 800
SC1_DRAW = 0.86
SC3_DRAW, SC3_DRAW_X = 0.87, 300
KIT_BANDS = {"hills_far": 360, "hills_near": 470, "meadow": 560, "sand_bank": 620}


def scene1():
    k = [c("sky_day"),
         c("sun_glow", 1060, 120, scale=0.9),
         c("cloud_drift_1", 700, 110, scale=0.9), c("cloud_drift_3", 420, 70, scale=0.7), c("cloud_drift_2", 960, 250, scale=0.6),
         c("hills_far", 0, 0), c("tree_round_sage", 640, 380, scale=0.55), c("tree_round_sage", 880, 370, scale=0.45),
         c("palm", 1030, 430, scale=0.72),
         c("hills_near", 0, 0)]
    # the bush stands on the far bank: the water covers its foot
    k += [c("bush", 560, 490, scale=0.8)]
    k += [c("g_river_bed", 0, 0)]
    k += [c("ripple_ring", 900, 560), c("ripple_ring", 1080, 650, scale=1.2)]
    k += [c("g_bank", 0, 0)]
    # the big tree at the left with the swing branch
    k += [c("g_big_tree", 0, 0)]
    k += [c("grass", 470, 630), c("grass", 60, 640, scale=1.2), c("flower_rose", 120, 660),
          c("flower_sun", 660, 650, scale=0.9), c("stone_small", 720, 660, scale=0.9)]
    k += [tappable("g_swinger", "monkey3", 432, 142, 0.6)]
    k += [tappable("g_drummer", "monkey2", 262, 612, 0.76)]
    k += [tappable("g_crawl", "monkey1", 540, 572, 0.76)]
    k += [tappable("g_bather", "monkey4", 860, 600, 0.74)]
    k += [c("stone_big", 860, 360, scale=0.5)]
    k += [tappable("g_white_bird", "bird", 862, 318, 1.2)]
    k += [c("grass", 960, 770, scale=1.3), c("leaves_sway", 40, 650)]
    k += [arrow("arrow1", 620, 430, 0), arrow("arrow2", 262, 424, 0), arrow("arrow3", 474, 300, 70),
          arrow("arrow4", 860, 400, 0), arrow("arrow5", 748, 258, -90)]
    # drawn together towards the top-left corner, where the big tree's trunk and canopy meet the edges
    k = framed(k, SC1_DRAW, 0, 0, dict(KIT_BANDS, g_river_bed=470, g_bank=640))
    # what that brings into view: the right-hand shore and the near bank and water
    k[1:1] = [c("tree_round", 1120, 380, scale=0.48)]
    k += [c("grass", 150, 790, scale=1.1), c("flower_sun", 250, 780, scale=0.8), c("grass", 560, 792),
          c("lily_pad", 1010, 740), c("ripple_ring", 1130, 560)]
    return clip("Monkey_scene_1", 1, k)


def scene2():
    k = [c("sky_day"),
         c("cloud_drift_2", 300, 90, scale=0.8), c("cloud_drift_1", 900, 130, scale=0.8),
         c("hills_far", 0, 0),
         c("tree_fruit", 150, 420, scale=0.6), c("tree_fruit", 1050, 410, scale=0.65), c("tree_round_sage", 870, 400, scale=0.5),
         c("meadow", 0, 0)]
    k += [c("g_grove_tree", 0, 0)]
    # the bushes' feet stand in the grass
    k += [c("bush_flowers", 1080, 560, scale=0.8), c("bush", 140, 560, scale=0.7),
          c("grass", 1050, 572, scale=0.9), c("grass", 1120, 574, scale=0.8), c("grass", 120, 572, scale=0.8), c("grass", 175, 570, scale=0.7)]
    k += [tappable("g_sleeper", "monkey3", 560, SLEEPER_Y, 0.68)]
    k += [tappable("g_shaker", "monkey2", 520, 250, 0.8)]
    k += [tappable("g_cheer", "monkey1", 250, 600, 0.64)]   # a smaller, younger gorilla than the lifter
    k += [tappable("g_lifter", "monkey4", 900, 600, 0.75)]
    k += [c("g_perch", 0, 0)]
    k += [tappable("g_parrot2", "bird", 1000, 300, 0.9)]
    k += [c("basket", 380, 700, scale=0.7), c("banana_bunch", 360, 664, scale=0.6), c("mango", 400, 672, scale=0.8),
          c("grass", 80, 720, scale=1.2), c("grass", 1140, 730, scale=1.2), c("flower_berry", 760, 720),
          c("flower_rose", 180, 740, scale=0.9)]
    k += [arrow("arrow1", 250, 350, 0), arrow("arrow2", 636, 176, 90), arrow("arrow3", 440, 500, 30),
          arrow("arrow4", 900, 420, 0), arrow("arrow5", 946, 214, -90)]
    # drawn together towards a point above the sleeper: the shaker's head comes down from under the
    # picker's tab, the sleeper's face up from under the lyric line
    k = framed(k, 0.8, 600, 300, KIT_BANDS)
    k += [c("grass", 60, 785, scale=1.1), c("flower_rose", 300, 770, scale=0.9), c("grass", 700, 790),
          c("flower_sun", 940, 775, scale=0.8), c("grass", 1150, 784, scale=1.1)]
    return clip("Monkey_scene_2", 1, k)


def scene3():
    # The stars, the moon and the cloud shine over the dusk's veil, so that all
    # that lies under the veil stands still and is drawn once as the background.
    k = [c("sky_evening"),
         c("hills_far", 0, 0), c("hills_near", 0, 0),
         c("grass", 60, 760, scale=1.2), c("grass", 1120, 760, scale=1.2), c("flower_sun", 560, 740), c("bush", 1110, 660, scale=0.7),
         c("veil_dusk"),
         c("star_twinkle", 300, 90), c("star_twinkle", 520, 60, scale=0.7), c("star_twinkle", 700, 120, scale=0.8),
         c("star_twinkle", 1120, 80), c("star_twinkle", 1000, 260, scale=0.6), c("moon", 1010, 150, scale=0.9),
         c("cloud_drift_3", 420, 210, scale=0.55, alpha=0.8)]
    k += [c("g_evening_tree", 0, 0)]
    k += [c("stone_big", 940, 600, scale=1.05)]
    k += [c("watermelon", 790, 600, scale=0.55), c("watermelon", 830, 620, scale=0.45)]
    k += [tappable("g_melon", "monkey3", 680, 586, 0.7)]
    k += [tappable("g_baller", "monkey2", 380, 600, 0.66)]
    k += [tappable("g_cartwheel", "monkey1", 240, 594, 0.58)]
    k += [tappable("g_stone_sitter", "monkey4", 950, 540, 0.64)]
    k += [tappable("g_parrot3", "parrot", 250, 290, 0.8)]
    k += [tappable("g_eagle", "eagle", 760, 190, 0.7)]
    k += [arrow("arrow1", 240, 440, 0), arrow("arrow2", 380, 440, 0), arrow("arrow3", 680, 440, 0),
          arrow("arrow4", 950, 380, 0), arrow("arrow5", 320, 170, -30), arrow("arrow6", 880, 190, 90)]
    # drawn together towards a point on the top edge left of the middle: the evening tree still meets the edges
    k = framed(k, SC3_DRAW, SC3_DRAW_X, 0, KIT_BANDS)
    # what that brings into view, under the veil with the rest of the ground; grass hides the bushes' feet
    veil = next(i for i, d in enumerate(k) if d["symbol"] == "veil_dusk")
    k[veil:veil] = [c("bush", 1130, 600, scale=0.6), c("grass", 1100, 612), c("grass", 1160, 614, scale=0.8),
                    c("grass", 990, 584, scale=0.8), c("grass", 1040, 588, scale=0.7),
                    c("grass", 100, 790, scale=1.1), c("flower_rose", 420, 780, scale=0.8), c("grass", 760, 792),
                    c("flower_sun", 1000, 770, scale=0.8)]
    # the characters in the light of the sky
    return clip("Monkey_scene_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2))


def scenery_art():
    # river bed across the middle, opening towards the right
    d = "M0,520 C200,500 400,470 620,460 C800,452 1000,440 1200,430 L1200,800 L900,800 C880,720 800,680 700,660 C500,630 250,640 0,650 Z"
    river = f'<path d="{d}" fill="url(#w)"/>' + stroke_path("M0,520 C200,500 400,470 620,460 C800,452 1000,440 1200,430", 4)
    for x, y, ln in ((80, 560, 90), (300, 540, 120), (560, 520, 90), (760, 520, 110), (980, 500, 100), (700, 600, 80), (1050, 560, 90), (860, 700, 80)):
        river += stroke_path(f"M{x},{y} q{ln / 2},-8 {ln},0", 6, WHITE, 0.4)
    art.add("g_river_bed", (0, 426, 1200, 374), river, defs='<linearGradient id="w" gradientUnits="userSpaceOnUse" x1="0" y1="640" x2="0" y2="800">'
            f'<stop offset="0" stop-color="{WATER}"/><stop offset="1" stop-color="{SEAGREEN}"/></linearGradient>')
    bank = "M0,640 C250,628 500,620 700,650 C800,666 880,720 900,800 L0,800 Z"
    b = path(bank, SAGE, w=4) + stroke_path("M0,652 C250,640 500,632 696,662 C790,678 866,726 884,800", 8, SAND, 1.0)
    b += light("M0,660 C250,648 500,642 690,670 C600,660 250,660 0,672 Z", 0.25)
    art.add("g_bank", (0, 616, 1200, 184), b)
    # big tree: trunk on the left, a long branch over the swing
    # the scene draws the tree together towards the top-left corner (SC1_DRAW), so it reaches
    # below the canvas by as much: its trunk still meets the canvas bottom
    low = math.floor(CH / SC1_DRAW * 100) / 100
    t = path(f"M40,800 L34,{low} L206,{low} L200,800 C170,600 160,300 170,0 L60,0 C70,300 60,600 40,800 Z", COCOA, w=5)
    t += shade(f"M130,0 L170,0 C160,300 170,600 200,800 L206,{low} L166,{low} L160,800 C140,600 136,300 130,0 Z", 0.22)
    t += path("M150,150 C260,130 380,120 460,132 C470,140 466,150 456,152 C380,148 260,160 150,190 Z", COCOA, w=5)
    canopy = [("c", 60, 20, 130), ("c", 220, 40, 100), ("c", 360, 70, 80), ("c", 480, 100, 60), ("c", -10, 150, 90), ("c", 160, -40, 110)]
    defs, inner = clipped("k", canopy, f'<ellipse cx="260" cy="200" rx="320" ry="80" fill="{INK}" opacity="0.16"/>'
                          f'<ellipse cx="180" cy="0" rx="160" ry="60" fill="{WHITE}" opacity="0.15"/>')
    t += union(canopy, LEAF, 5) + inner
    t += stroke_path("M100,60 q14,-14 28,-4 M260,60 q14,-14 28,-4 M400,110 q10,-10 22,-2 M20,140 q12,-12 24,-4", 4, INK, 0.35)
    art.add("g_big_tree", (0, 0, 1200, low), f'<g clip-path="url(#frame)">{t}</g>',
            defs=defs + f'<clipPath id="frame"><rect width="1200" height="{low}"/></clipPath>')
    # grove tree for scene 2: the shaker's branch grows out of this trunk at (520, 250)
    g = path("M450,720 C470,600 480,400 470,200 L540,200 C540,400 550,600 590,720 Z", COCOA, w=5)
    g += shade("M510,200 L540,200 C540,400 550,600 590,720 L560,720 C530,600 516,400 510,200 Z", 0.22)
    canopy = [("c", 500, 130, 120), ("c", 380, 170, 80), ("c", 630, 170, 80), ("c", 430, 70, 90), ("c", 590, 80, 90)]
    defs, inner = clipped("k", canopy, f'<ellipse cx="500" cy="260" rx="260" ry="70" fill="{INK}" opacity="0.16"/>'
                          f'<ellipse cx="460" cy="40" rx="120" ry="40" fill="{WHITE}" opacity="0.16"/>')
    g += union(canopy, LEAF, 5) + inner
    for x, y in ((400, 150), (460, 90), (560, 120), (620, 180), (500, 200), (380, 220), (600, 60)):
        g += circle(x, y, 13, APRICOT, w=3) + light(f"M{x - 7},{y - 3} a7,7 0 0 1 7,-7 a8,8 0 0 0 -7,7 Z", 0.6)
    art.add("g_grove_tree", (0, -40, 1200, 840), g, defs=defs)
    # the parrot's perch in scene 2: a stick on a post
    p = rect(1070, 300, 18, 420, COCOA, rx=9, w=4) + rect(940, 296, 160, 16, COCOA, rx=8, w=4)
    p += union([("c", 1080, 300, 30), ("c", 1110, 320, 22)], LEAF, 4)
    art.add("g_perch", (0, 0, 1200, 800), p)
    # evening tree for scene 3 at the left edge; its branch holds the basket and the parrot
    # drawn together towards (SC3_DRAW_X, 0) by SC3_DRAW, the tree reaches as far past the left
    # edge and the bottom as that takes back, so it still meets both
    left = math.ceil((SC3_DRAW_X - SC3_DRAW_X / SC3_DRAW) * 100) / 100
    low = math.floor(CH / SC3_DRAW * 100) / 100
    e = path(f"M-10,800 L-16,{low} L166,{low} L160,800 C120,600 110,400 110,120 L10,120 C20,400 10,600 -10,800 Z", COCOA, w=5)
    e += shade(f"M80,120 L110,120 C110,400 120,600 160,800 L166,{low} L136,{low} L130,800 C100,600 90,400 80,120 Z", 0.25)
    e += path("M90,330 C250,300 450,296 640,310 C650,318 646,330 636,332 C450,326 250,334 100,370 Z", COCOA, w=5)
    canopy = [("c", 40, 90, 120), ("c", 190, 70, 90), ("c", -40, 210, 80), ("c", 300, 110, 60), ("c", 600, 300, 44), ("c", 650, 316, 30)]
    defs, inner = clipped("k", canopy, f'<ellipse cx="200" cy="220" rx="320" ry="80" fill="{INK}" opacity="0.2"/>')
    e += union(canopy, MOSS, 5) + inner
    art.add("g_evening_tree", (left, 0, 1200 - left, low), f'<g clip-path="url(#frame)">{e}</g>',
            defs=defs + f'<clipPath id="frame"><rect x="{left}" width="{1200 - left}" height="{low}"/></clipPath>')


def main():
    gorilla_art()
    scenery_art()
    crawl(); drummer(); swinger(); bather(); white_bird()
    cheer_left(); shaker(); sleeper(); lifter(); parrot_squawk(30, (9, 20), "g_parrot2")
    cartwheel(); baller(); melon_eater(); stone_sitter(); parrot_squawk(24, (3, 15), "g_parrot3"); eagle_loop()
    scene1(); scene2(); scene3()
    scene.root("Monkey_scene_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
