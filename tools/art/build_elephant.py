#!/usr/bin/env python3
"""Writes the elephant's scene file: assets/scenes/elephant.scene.json and
assets/scenes/art/elephant/*.svg. Run from anywhere: python3 tools/art/build_elephant.py

Scene 1: a morning road under fruit trees. Scene 2: an afternoon show on the
meadow. Scene 3: an evening at the river. Each tappable clip rests on frame 1
and ends on its frame-1 pose; the frames where its sounds fall are noted beside
each animation.

What elephant_act relies on (checked with build/lullabo-scene-tree):
- root `elephant`, 3 frames, holding `elephant_sc_1`, `elephant_sc_2`, `elephant_sc_3`;
  containers drawn top-left on the 1200 x 800 canvas (all three are aspect layouts).
- Scene 1: `boy_girl_elephant` (self-playing group, origin at its top-left, bounds fixed
  by an invisible box) holding `elephant1` (self-playing walk on the spot), `boy` (claps
  on 10, 18, 31, 39) and `girl` (11, 18, 30, 38); `elephant2` (eats on 37), `elephant3`
  (swings on 9), `fruits` (lands on 25, 31, 33, 34, 41) under the tap area `cover1`,
  `fruits1` (14, 16, 22, 29) under `cover2`; invisible markers `marker` (left, where the
  group starts with its right edge) and `marker1` (right, where it starts over);
  `arrow1`..`arrow4`. The code moves the group 5 right and 1 down a tick, so the road
  runs down at 1 in 5 and the walk's planted feet slide back at that speed.
- Scene 2: `elephant1` (sprays on 34), `elephant2` (idle loop 1-51, frame 52 = frame 1,
  tap animation 53 to its last frame with the jump landing on 66), `elephant3` (eats on
  26), `boy` (claps on 11, 18, 28), `girl1` and `girl2` (a cheer from frame 2), `bird`
  (calls on 5 and 31; its flight ends where it began, since it holds its last frame) with
  the wing clip `bird.bird_1` (frame 1 folded, 2 to its last frame flapping);
  `arrow1`, `arrow3`..`arrow7` (no `arrow2`: the controller would never stop it).
- Scene 3: `elephant1` (frames 1-55 a fountain with the spray on 35; 56 to its last frame
  the shower for `elephant3` with the spray on 86), `elephant2` (lands in the water on
  19), `elephant3` (dunks on 8), `elephant4` with its rider (trumpets on 29), `duck`
  (the swan, calls on 20), `bird` (2), `cloud` (2), `water_fish` (no sound; its last
  frame looks like its first, since it holds it); `arrow1`..`arrow7`.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import elephant_parts as ep
import kit_characters as kc
import kit_children as kch
from rig import Anim, Part, Rig, apply, compose
from svgkit import *  # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")
art = ArtWriter(os.path.join(SCENES, "art", "elephant"), "art/elephant")
symbols = {}


def clip(name, frames, children):
    symbols[name] = {"frames": frames, "children": children}
    return name


def c(symbol, x=0, y=0, **kw):
    d = {"symbol": symbol, "x": round(x, 2), "y": round(y, 2)}
    d.update(kw)
    return d


def tap_area(cx, cy, rx, ry):
    return {"symbol": "tap_area", "x": cx, "y": cy, "scale_x": round(rx / 50, 3), "scale_y": round(ry / 50, 3), "alpha": 0}


def blink(period, closed="e_eye_closed", open_="e_eye"):
    """An eye that blinks once a period; each character gets its own period so they do not blink together."""
    name = f"{open_}_blink_{period}"
    if name not in symbols:
        clip(name, period, [{"symbol": open_, "frames": f"1-{period - 4}"},
                            {"symbol": closed, "frames": f"{period - 3}-{period - 1}"},
                            {"symbol": open_, "frames": f"{period}"}])
    return name


def side(coat, period, **kw):
    return ep.side_rig(coat, eyes=blink(period), **kw)


def child(key, period):
    return kch.child_rig(key, eyes=blink(period, "child_eyes_closed", "child_eyes"))


def arrow(name, x, y, rot=0, scale=0.7):
    return {"symbol": "arrow", "name": name, "x": x, "y": y, "rotation": rot, "scale": scale}


def tappable(symbol, name, x, y, scale=1.0, sx=None):
    d = {"symbol": symbol, "name": name, "x": x, "y": y, "plays": False}
    if sx is not None:
        d["scale_x"], d["scale_y"] = sx, scale
    elif scale != 1:
        d["scale"] = scale
    return d


def marker(name, x, y):
    return {"symbol": "e_marker", "name": name, "x": x, "y": y, "visible": False}


# the elephant's resting pose, shared by every animation that starts and ends on it
REST = dict(leg_bf=0, leg_ff=0, leg_b=0, leg_f=0, tail=8, head=0, ear=0, trunk1=0, trunk2=0, trunk3=0)


def trunk(t1, t2, t3):
    """Trunk channels for segment angles given from straight down (t1 against the head, t2 and t3 against
    the segment above; negative is forward), whatever the rig's resting curl."""
    r = {p.name: p.rot0 for p in ep.side_rig().parts}
    return dict(trunk1=t1 - r["trunk1"], trunk2=t2 - r["trunk2"], trunk3=t3 - r["trunk3"])


def trumpet(a, f0, f1):
    """The trunk goes up and the mouth opens from f0, back to rest by f1."""
    a.key(f0, **trunk(-150, -20, 10), head=-8, ear__sx=0.8, ease="out")
    a.key(f0, mouth__sym="e_mouth_open").key(f1 - 3, mouth__sym="e_mouth")
    a.key(f1, trunk1=0, trunk2=0, trunk3=0, head=0, ear__sx=1)


# ============================================================ scene 1 =====
WALK = 20          # frames of one walking cycle (two steps)
GROUP_SCALE = 0.8  # the walking elephant inside its group
SLOPE = math.degrees(math.atan2(1, 5))  # the group moves 5 right and 1 down a tick
GROUP_BOX = (340, 270)  # the group's bounds: it starts a whole width left of `marker`
GROUP_FEET = (140, 222)  # where the walking elephant stands in the group
MARKER = (8, 160)        # the group starts with its right edge here, its middle at this height
MARKER1 = (1194, 400)    # and starts over once its left edge passes this x (a quarter width more at 4:3)
ROAD_Y0 = MARKER[1] - GROUP_BOX[1] / 2 + GROUP_FEET[1] + (GROUP_BOX[0] - GROUP_FEET[0] - MARKER[0]) / 5


def walk():
    """boy_girl_elephant.elephant1: walks on the spot, looping; the group carries it. 20 frames.
    A planted foot slides back as fast as the group moves, so the feet keep to the road."""
    rig = side("g", 73)
    a = Anim(WALK)
    v = math.hypot(5, 1) / GROUP_SCALE   # elephant units a tick along its own (tilted) ground
    half = WALK // 2
    reach = v * half / 2                # a foot goes from +reach to -reach while planted
    L = 75
    pairs = (("leg_b", "leg_ff"), ("leg_bf", "leg_f"))
    for f in range(1, WALK + 1):
        keys = {}
        for n, legs in enumerate(pairs):
            t = ((f - 1 + n * half) % WALK) / half  # 0..1 planted, 1..2 swinging
            if t < 1:
                x, lift = reach - 2 * reach * t, 0.0
            else:
                u = t - 1
                x, lift = -reach + 2 * reach * (3 * u * u - 2 * u * u * u), 14 * math.sin(math.pi * u)
            ang = math.degrees(math.asin(-x / L))
            for leg in legs:
                keys[leg] = ang
                keys[leg + "__y"] = -lift
            if n == 0:
                keys["body__y"] = L * (1 - math.cos(math.radians(ang)))
        ph = 2 * math.pi * (f - 1) / WALK
        keys.update(head=2 * math.sin(2 * ph), trunk1=8 * math.sin(ph), trunk2=10 * math.sin(ph - 0.8),
                    trunk3=12 * math.sin(ph - 1.6), tail=8 + 12 * math.sin(ph), ear__sx=1 - 0.08 * (1 + math.sin(2 * ph)))
        a.key(f, ease="lin", **keys)
    return clip("e_walk", WALK, a.children(rig))


def kid_clap(name, key, frames, claps, period, sitting=False):
    """A child claps over its head on each of `claps` (the sound's frames) and ends as it began."""
    rig = child(key, period)
    a = Anim(frames)
    rest = dict(arm_l=-28, fore_l=-30, arm_r=28, fore_r=30) if sitting else dict(arm_l=0, fore_l=0, arm_r=0, fore_r=0)
    legs = dict(leg_l=-30, leg_r=30, leg_l__sy=0.85, leg_r__sy=0.85) if sitting else dict(leg_l=0, leg_r=0)
    a.key(1, **rest, **legs, head=0, body__y=0)
    a.key(1, mouth__sym="child_mouth")
    open_ = dict(arm_l=-150, fore_l=30, arm_r=150, fore_r=-30)
    shut = dict(arm_l=-168, fore_l=-22, arm_r=168, fore_r=22)
    first = claps[0]
    a.key(max(2, first - 5), **open_, body__y=-4, ease="out")
    a.key(first - 5, eyes__sym="child_eyes_happy", mouth__sym="child_mouth_open")
    prev = first - 5
    for i, f in enumerate(claps):
        mid = (prev + f) // 2 if i else f - 2
        if i:
            a.key(mid, **open_, head=0, body__y=-6)
        a.key(f, **shut, head=(-6 if i % 2 else 6), body__y=0, ease="in")
        prev = f
    last = claps[-1]
    a.key(last + 3, **open_, body__y=-4).key(frames, **rest, head=0, body__y=0)
    a.key(last + 2, eyes__sym=blink(period, "child_eyes_closed", "child_eyes"), mouth__sym="child_mouth")
    kids = a.children(rig)
    kids.append(tap_area(0, -90, 60, 100))
    return clip(name, frames, kids)


def parade():
    """boy_girl_elephant: the walking elephant with the boy and the girl on its back; code moves it.
    Its frames bob the children with the elephant's steps (the same 20 frames as the walk)."""
    m = compose(GROUP_FEET[0], GROUP_FEET[1], GROUP_SCALE, GROUP_SCALE, SLOPE)
    walk_anim = symbols["e_walk"]
    seats = {"girl": (-62, -124), "boy": (12, -130)}
    kids = [{"symbol": "e_box", "visible": False, "scale_x": GROUP_BOX[0] / 10, "scale_y": GROUP_BOX[1] / 10},
            {"symbol": "e_walk", "name": "elephant1", "x": GROUP_FEET[0], "y": GROUP_FEET[1], "scale": GROUP_SCALE,
             "rotation": round(SLOPE, 3)}]
    for who, sym in (("girl", "e_girl_ride"), ("boy", "e_boy_ride")):
        keys = []
        for f in range(1, WALK + 1):
            # the back rises and falls with the body: the walk's body offset, in the group's units
            dy = L_BOB(f)
            x, y = apply(m, seats[who][0], seats[who][1] + dy)
            keys.append({"frame": f, "x": round(x, 2), "y": round(y, 2), "rotation": round(SLOPE * 0.6, 2), "scale": 0.46})
        kids.append({"symbol": sym, "name": who, "plays": False, "keys": keys})
    del walk_anim
    return clip("e_parade", WALK, kids)


def L_BOB(f):
    """The walking elephant's body offset on frame f (as walk() solves it)."""
    half = WALK // 2
    reach = math.hypot(5, 1) / GROUP_SCALE * half / 2
    t = ((f - 1) % WALK) / half
    x = reach - 2 * reach * t if t < 1 else -reach + 2 * reach * (3 * (t - 1) ** 2 - 2 * (t - 1) ** 3)
    return 75 * (1 - math.cos(math.asin(-x / 75)))


def eater(name, frames, bite, coat, period, food="apple"):
    """An elephant reaches up with its trunk, takes a fruit and puts it in its mouth on `bite`
    (the sound's frame), chews happily and comes back to rest."""
    fruit = Part("fruit", "trunk3", (0, 34), None)
    rig = side(coat, period, extra_top=(fruit,))
    a = Anim(frames)
    a.key(1, **REST, body=0, root__y=0)
    a.key(1, fruit__sym=None, fruit__s=0.55)
    grab = round(bite * 0.42)
    # up into the branches
    a.key(grab - 4, **trunk(-140, -10, 0), head=-12, body=-3, ear__sx=0.85, leg_f=-4, leg_ff=-4, ease="out")
    a.key(grab, **trunk(-146, -14, 30), head=-14)
    a.key(grab, fruit__sym=food)
    # curl it round to the mouth, under the trunk's root
    a.key(bite - 8, **trunk(-40, 30, 40), head=0, body=0, ear__sx=1, leg_f=0, leg_ff=0)
    a.key(bite, **trunk(0, 80, 80), head=6, ease="in")
    a.key(bite, fruit__sym=None, mouth__sym="e_mouth_open", eyes__sym="e_eye_happy")
    for k, f in enumerate(range(bite + 3, frames - 8, 4)):
        a.key(f, mouth__sym="e_mouth" if k % 2 else "e_mouth_open", head=(2 if k % 2 else -2))
    a.key(bite + 3, trunk1=0, trunk2=0, trunk3=0)
    a.key(frames - 8, mouth__sym="e_mouth", eyes__sym=blink(period), head=0)
    a.key(frames, **REST, body=0)
    kids = a.children(rig)
    kids.append(tap_area(20, -120, 150, 110))
    return clip(name, frames, kids)


def swinger():
    """elephant3, "elephant swing": a board swing under the branch; the elephant flies forward with its
    trunk up on 9. 48 frames. Origin: where the ropes hang from the branch."""
    R = 180  # rope length to the board
    ropes = [Part(f"rope{i}", None, (dx, 0), "e_rope") for i, dx in ((1, -96), (2, 96))]
    board = Part("board", None, (0, R), "e_board")
    rig = side("l", 83)
    rig.by_name["body"].parent = "board"
    rig.by_name["body"].at = (-14, -4)
    rig = Rig([ropes[0], board] + rig.parts + [ropes[1]])
    a = Anim(48)
    swings = [(1, 0), (5, 14), (9, -30), (17, 24), (25, -18), (33, 12), (41, -6), (48, 0)]
    for f, ang in swings:
        r = math.radians(ang)
        a.key(f, rope1=ang, rope2=ang, board__x=-R * math.sin(r), board__y=R * math.cos(r) - R, body=ang * -0.3)
    a.key(1, **REST, body__s=0.62).key(48, **REST)
    a.key(5, leg_b=10, leg_bf=10, leg_f=-6, leg_ff=-6, ear__sx=0.9)
    trumpet(a, 9, 22)
    a.key(9, leg_f=-22, leg_ff=-22, leg_b=8, leg_bf=8, eyes__sym="e_eye_happy").key(24, eyes__sym=blink(83))
    a.key(30, leg_f=0, leg_ff=0, leg_b=0, leg_bf=0)
    kids = a.children(rig)
    kids.append({"symbol": "tap_area", "x": 0, "y": R - 70, "scale_x": 2.4, "scale_y": 1.6, "alpha": 0})
    return clip("e_swing", 48, kids)


def fruit_fall(name, frames, fruit, spots, lands, ground):
    """Fruit on a tree fall one by one, each landing on one of `lands` (the sound's frames),
    lie in the grass, fade, and grow again on the branches by the last frame."""
    parts = [Part(f"f{i}", None, xy, fruit) for i, xy in enumerate(spots)]
    a = Anim(frames)
    for i, ((x, y), land) in enumerate(zip(spots, lands)):
        p = f"f{i}"
        drop = max(2, land - 6)
        dx = (-1) ** i * 18
        a.key(1, **{p + "__x": 0, p + "__y": 0, p + "__s": 1, p + "__alpha": 1, p: 0})
        a.key(drop - 2, **{p: -12}).key(drop, **{p: 8, p + "__x": 0, p + "__y": 0})
        a.key(land, **{p + "__y": ground - y, p + "__x": dx, p: 40 * (-1) ** i}, ease="in")
        a.key(land + 3, **{p + "__y": ground - y - 22, p + "__x": dx * 1.6}, ease="out")
        a.key(land + 6, **{p + "__y": ground - y, p + "__x": dx * 2, p: 90 * (-1) ** i}, ease="in")
        a.key(frames - 12, **{p + "__alpha": 1, p + "__s": 1})
        a.key(frames - 8, **{p + "__alpha": 0, p + "__s": 0.8}, ease="lin")
        a.key(frames - 7, **{p + "__x": 0, p + "__y": 0, p: 0, p + "__s": 0.2}, ease="hold")
        a.key(frames - 6, **{p + "__alpha": 1, p + "__s": 0.2})
        a.key(frames, **{p + "__alpha": 1, p + "__s": 1, p: 0}, ease="out")
    return clip(name, frames, a.children(Rig(parts)))


# ============================================================ scenery =====
FRAME = '<clipPath id="frame"><rect width="1200" height="800"/></clipPath>'


def framed(name, body, defs=""):
    """Scenery drawn on the whole canvas, cut at its edges so the container's bounds stay the canvas."""
    art.add(name, (0, 0, 1200, 800), f'<g clip-path="url(#frame)">{body}</g>', defs=defs + FRAME)


def curve(pts):
    """A smooth path through points (Catmull-Rom as cubic Beziers)."""
    d = f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"
    for i in range(len(pts) - 1):
        p0, p1, p2 = pts[max(0, i - 1)], pts[i], pts[i + 1]
        p3 = pts[min(len(pts) - 1, i + 2)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}"
    return d


def canopy(prims, fill, shade_at, name_id):
    defs, inner = clipped(name_id, prims, f'<ellipse cx="{shade_at[0]}" cy="{shade_at[1]}" rx="260" ry="70" fill="{INK}" opacity="0.16"/>')
    return defs, union(prims, fill, 5) + inner


def road_y(x):
    """The walking elephant's feet: 5 right and 1 down a tick, from `marker` on."""
    return ROAD_Y0 + x / 5


def bushes():
    """Round bushes whose lower edge is their own outline, so they sit on any ground."""
    b = [("c", -50, -30, 34), ("c", -10, -50, 42), ("c", 36, -34, 36), ("c", 64, -18, 24), ("e", 4, -12, 84, 20)]
    for name, fill, dots in (("e_bush", LEAF, ()), ("e_bush_flowers", SAGE, ((-40, -40, ROSE), (-2, -70, WHITE), (34, -44, ROSE),
                                                                           (58, -24, WHITE), (-60, -20, WHITE), (10, -20, BERRY)))):
        defs, inner = clipped("k", b, f'<ellipse cx="10" cy="0" rx="110" ry="22" fill="{INK}" opacity="0.16"/>'
                              f'<ellipse cx="-20" cy="-74" rx="40" ry="20" fill="{WHITE}" opacity="0.2"/>')
        body = union(b, fill, 4) + inner
        body += "".join(circle(x, y, 7, col, w=2.5) + circle(x, y, 2.5, SUN, stroke=False) for x, y, col in dots)
        art.add(name, (-94, -100, 188, 112), body, defs=defs)


def scenery1():
    # the hillside the road runs down, and the road
    top = [(0, 214), (300, 262), (600, 322), (900, 370), (1200, 396)]
    hill = path(curve(top) + " L1200,800 L0,800 Z", SAGE, w=4)
    hill += stroke_path(curve([(x, y + 8) for x, y in top]), 6, WHITE, 0.25)
    up = [(x, road_y(x) - 20) for x in (-40, 1240)]
    lo = [(x, road_y(x) + 26) for x in (-40, 1240)]
    road = f"M{up[0][0]},{up[0][1]} L{up[1][0]},{up[1][1]} L{lo[1][0]},{lo[1][1]} L{lo[0][0]},{lo[0][1]} Z"
    hill += path(road, SAND, stroke=False) + stroke_path(f"M{up[0][0]},{up[0][1]} L{up[1][0]},{up[1][1]}", 4, INK, 0.5)
    hill += stroke_path(f"M{lo[0][0]},{lo[0][1]} L{lo[1][0]},{lo[1][1]}", 4, INK, 0.5)
    for x in range(40, 1200, 130):
        y = road_y(x) + 4
        hill += stroke_path(f"M{x},{y} q14,-4 28,0", 4, COCOA, 0.25)
    hill += path(curve([(0, 560), (300, 600), (700, 640), (1200, 610)]) + " L1200,800 L0,800 Z", LEAF, stroke=False, opacity=0.35)
    framed("e_hill1", hill)
    # the orange tree at the right, behind the road, with a long branch for the swing
    t = path("M1086,446 C1096,340 1096,220 1088,120 L1140,120 C1140,220 1146,340 1166,446 C1140,456 1106,456 1086,446 Z", COCOA, w=5)
    t += shade("M1120,120 L1140,120 C1140,220 1146,340 1166,446 C1150,452 1136,452 1130,450 C1128,340 1126,220 1120,120 Z", 0.22)
    t += path("M1100,150 C1000,122 900,110 800,112 C790,118 792,128 802,130 C900,132 1000,146 1096,184 Z", COCOA, w=5)
    defs, leaves = canopy([("c", 1120, 60, 110), ("c", 1000, 70, 74), ("c", 1190, 150, 80), ("c", 1060, 150, 70)],
                          LEAF, (1080, 200), "k")
    t += leaves + stroke_path("M1010,40 q12,-12 26,-4 M1120,100 q12,-12 26,-4 M1160,40 q10,-10 22,-2", 4, INK, 0.3)
    framed("e_tree_orange", t, defs)
    # the apple tree at the left, in front of the road: the parade comes out from behind it
    t = path("M150,576 C166,460 170,330 160,230 L222,230 C214,330 222,460 252,576 C220,588 180,588 150,576 Z", COCOA, w=5)
    t += shade("M200,230 L222,230 C214,330 222,460 252,576 C238,582 226,584 216,584 C206,460 202,330 200,230 Z", 0.22)
    t += stroke_path("M150,576 C138,580 128,586 120,592 M252,576 C264,580 274,586 284,594", 4)
    defs, leaves = canopy([("c", 190, 160, 130), ("c", 70, 210, 90), ("c", 310, 210, 86), ("c", 120, 80, 90), ("c", 270, 90, 84),
                           ("c", 200, 270, 80)], LEAF, (190, 300), "k")
    t += leaves + stroke_path("M90,150 q12,-12 26,-4 M230,130 q12,-12 26,-4 M160,240 q12,-12 26,-4 M300,200 q10,-10 22,-2", 4, INK, 0.3)
    framed("e_tree_apple", t, defs)


def scene1():
    k = [c("sky_day"), c("sun_glow", 700, 104, scale=0.8),
         c("cloud_drift_1", 430, 80, scale=0.7), c("cloud_drift_3", 640, 210, scale=0.5),
         c("hills_far", 0, -120), c("tree_round_sage", 560, 300, scale=0.42), c("tree_round_sage", 690, 330, scale=0.36),
         c("e_hill1"), c("e_bush", 440, 300, scale=0.5), c("e_tree_orange"),
         c("flower_sun", 980, 430, scale=0.7), c("grass", 1150, 446, scale=0.8)]
    k += [tappable("e_fruits1", "fruits1", 1060, 130, 0.75)]
    k += [tappable("e_swing", "elephant3", 880, 124, 0.9)]
    k += [{"symbol": "e_parade", "name": "boy_girl_elephant", "x": 420, "y": road_y(570) - GROUP_FEET[1]}]
    k += [marker("marker", MARKER[0], MARKER[1]), marker("marker1", MARKER1[0], MARKER1[1])]
    k += [c("e_tree_apple"), tappable("e_fruits", "fruits", 190, 180, 0.8)]
    k += [tappable("e_eat1", "elephant2", 350, 540, 0.72, sx=-0.72)]
    k += [c("e_bush_flowers", 620, 604, scale=0.8), c("grass", 520, 560), c("flower_rose", 760, 600), c("flower_berry", 90, 620, scale=0.9),
          c("stone_small", 860, 580, scale=0.8), c("grass", 1000, 660, scale=1.2), c("e_bush", 1090, 706, scale=0.9),
          c("flower_sun", 430, 700, scale=0.9), c("grass", 280, 740, scale=1.2)]
    k += [tap_area(190, 180, 140, 130) | {"name": "cover1"}, tap_area(1050, 110, 100, 100) | {"name": "cover2"}]
    k += [arrow("arrow1", 268, 372, 0), arrow("arrow2", 760, 232, -90), arrow("arrow3", 330, 130, 90), arrow("arrow4", 972, 84, -90)]
    return clip("elephant_sc_1", 1, k)


def pose_test():
    a = Anim(1).key(1, **REST)
    return clip("e_test", 1, a.children(side("g", 80)))


def elephant_art():
    ep.build(art)
    art.add("e_marker", (-6, -6, 12, 12), circle(0, 0, 5, BERRY, stroke=False))
    art.add("e_rope", (-6, -4, 12, 188), stroke_path("M0,0 L0,180", 9, INK) + stroke_path("M0,0 L0,180", 4, HONEY))
    board = rect(-112, -6, 224, 18, COCOA, rx=8, w=4)
    art.add("e_board", (-116, -10, 232, 26), board + stroke_path("M-102,-1 L102,-1", 3, WHITE, 0.3))
    art.add("e_box", (0, 0, 10, 10), rect(0, 0, 10, 10, BERRY, stroke=False))


def main():
    elephant_art()
    pose_test()
    walk()
    kid_clap("e_boy_ride", "boy", 44, (10, 18, 31, 39), 67, sitting=True)
    kid_clap("e_girl_ride", "girl", 44, (11, 18, 30, 38), 59, sitting=True)
    parade()
    eater("e_eat1", 56, 37, "p", 79)
    swinger()
    fruit_fall("e_fruits", 54, "apple", [(-90, -40), (-30, -96), (40, -30), (96, -70), (10, 20)], (25, 31, 33, 34, 41), 470)
    fruit_fall("e_fruits1", 44, "orange", [(-70, -20), (-10, -70), (60, -40), (20, 16)], (14, 16, 22, 29), 410)
    bushes()
    scenery1()
    scene1()
    clip("elephant", 3, [{"symbol": s_, "name": f"elephant_sc_{n}", "frames": n}
                         for n, s_ in ((1, "elephant_sc_1"), (2, "e_test"), (3, "e_test"))])
    write_scene(os.path.join(SCENES, "elephant.scene.json"), art, symbols, root="elephant", imports=["kit/kit.scene.json"])
    print("elephant:", len(art.symbols), "art,", len(symbols), "clips")


if __name__ == "__main__":
    main()
