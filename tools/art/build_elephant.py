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
from scene_build import SceneBuilder, c
from svgkit import *  # noqa: F401,F403

scene = SceneBuilder("elephant", arrow_scale=0.7, marker="e_marker")
art, clip, tap_area, arrow, tappable, marker = scene.art, scene.clip, scene.tap_area, scene.arrow, scene.tappable, scene.marker


def blink(period, eyes="e_eye"):
    return scene.blink(period, eyes)


def ear_flap(coat, period):
    """The ear as a clip of its own: a lazy double flap once a period, so a resting elephant looks alive."""
    name = f"e{coat}_ear_flap_{period}"
    if name not in scene.symbols:
        a = Anim(period).key(1, ear__sx=1, ear=0)
        a.key(period // 3, ear__sx=1, ear=0).key(period // 3 + 4, ear__sx=0.8, ear=-4).key(period // 3 + 8, ear__sx=1, ear=0)
        a.key(period // 3 + 12, ear__sx=0.84, ear=-3).key(period // 3 + 16, ear__sx=1, ear=0).key(period, ear__sx=1, ear=0)
        clip(name, period, a.children(Rig([Part("ear", None, (0, 0), f"e{coat}_ear")])))
    return name


def side(coat, period, **kw):
    rig = ep.side_rig(coat, eyes=blink(period), **kw)
    rig.by_name["ear"].symbol = ear_flap(coat, period + 19)
    return rig


def child(key, period):
    return kch.child_rig(key, eyes=blink(period, "child_eyes"))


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
            if t < 1:  # the planted pair carries the body
                keys["body__y"] = L * (1 - math.cos(math.radians(ang)))
        ph = 2 * math.pi * (f - 1) / WALK
        keys.update(head=2 * math.sin(2 * ph), trunk1=8 * math.sin(ph), trunk2=10 * math.sin(ph - 0.8),
                    trunk3=12 * math.sin(ph - 1.6), tail=8 + 12 * math.sin(ph), ear__sx=1 - 0.08 * (1 + math.sin(2 * ph)))
        a.key(f, ease="lin", **keys)
    return clip("e_walk", WALK, a.children(rig))


def kid_clap(name, key, frames, claps, period, sitting=False):
    """A child claps in front of its chest on each of `claps` (the sound's frames) and ends as it began."""
    rig = child(key, period)
    a = Anim(frames)
    rest = dict(arm_l=-28, fore_l=-30, arm_r=28, fore_r=30) if sitting else dict(arm_l=0, fore_l=0, arm_r=0, fore_r=0)
    legs = dict(leg_l=-30, leg_r=30, leg_l__sy=0.85, leg_r__sy=0.85) if sitting else dict(leg_l=0, leg_r=0)
    a.key(1, **rest, **legs, head=0, body__y=0)
    a.key(1, mouth__sym="child_mouth")
    open_ = dict(arm_l=16, fore_l=-46, arm_r=-16, fore_r=46)
    shut = dict(arm_l=0, fore_l=-84, arm_r=0, fore_r=84)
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
    a.key(last + 2, eyes__sym=blink(period, "child_eyes"), mouth__sym="child_mouth")
    return scene.rig_clip(name, a, rig, tap=(0, -90, 60, 100))


def parade():
    """boy_girl_elephant: the walking elephant with the boy and the girl on its back; code moves it.
    Its frames bob the children with the elephant's steps (the same 20 frames as the walk)."""
    m = compose(GROUP_FEET[0], GROUP_FEET[1], GROUP_SCALE, GROUP_SCALE, SLOPE)
    seats = {"girl": (-62, -124), "boy": (12, -130)}
    kids = [{"symbol": "e_box", "visible": False, "scale_x": GROUP_BOX[0] / 10, "scale_y": GROUP_BOX[1] / 10},
            {"symbol": "e_walk", "name": "elephant1", "x": GROUP_FEET[0], "y": GROUP_FEET[1], "scale": GROUP_SCALE,
             "rotation": round(SLOPE, 3)}]
    for who, sym in (("girl", "e_girl_ride"), ("boy", "e_boy_ride")):
        keys = []
        for f in range(1, WALK + 1):
            # the back rises and falls with the walk's body offset
            x, y = apply(m, seats[who][0], seats[who][1] + walk_bob(f))
            keys.append({"frame": f, "x": round(x, 2), "y": round(y, 2), "rotation": round(SLOPE * 0.6, 2), "scale": 0.46})
        kids.append({"symbol": sym, "name": who, "plays": False, "keys": keys})
    return clip("e_parade", WALK, kids)


def walk_bob(f):
    """The walking elephant's body offset on frame f (as walk() solves it: the planted pair's)."""
    half = WALK // 2
    reach = math.hypot(5, 1) / GROUP_SCALE * half / 2
    t = ((f - 1) % half) / half
    x = reach - 2 * reach * t
    return 75 * (1 - math.cos(math.asin(-x / 75)))


def eater(name, frames, bite, coat, period, food="apple", reach="up"):
    """An elephant reaches up with its trunk, takes a fruit and puts it in its mouth on `bite`
    (the sound's frame), chews happily and comes back to rest."""
    fruit = Part("fruit", "trunk3", (0, 34), None)
    rig = side(coat, period, extra_top=(fruit,))
    a = Anim(frames)
    a.key(1, **REST, body=0, root__y=0)
    a.key(1, fruit__sym=None, fruit__s=0.55)
    grab = round(bite * 0.42)
    # up into the branches
    if reach == "up":
        a.key(grab - 4, **trunk(-140, -10, 0), head=-12, body=-3, ear__sx=0.85, leg_f=-4, leg_ff=-4, ease="out")
        a.key(grab, **trunk(-146, -14, 30), head=-14)
    else:
        a.key(grab - 4, **trunk(-50, 10, 10), head=14, body=4, ear__sx=0.9, ease="out")
        a.key(grab, **trunk(-44, 20, 40), head=16, body=5)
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
    return scene.rig_clip(name, a, rig, tap=(20, -120, 150, 110))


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
    top = [(-10, 212), (300, 262), (600, 322), (900, 370), (1210, 397)]
    hill = path(curve(top) + " L1210,810 L-10,810 Z", SAGE, w=4)
    hill += stroke_path(curve([(x, y + 8) for x, y in top]), 6, WHITE, 0.25)
    up = [(x, road_y(x) - 20) for x in (-40, 1240)]
    lo = [(x, road_y(x) + 26) for x in (-40, 1240)]
    road = f"M{up[0][0]},{up[0][1]} L{up[1][0]},{up[1][1]} L{lo[1][0]},{lo[1][1]} L{lo[0][0]},{lo[0][1]} Z"
    hill += path(road, SAND, stroke=False) + stroke_path(f"M{up[0][0]},{up[0][1]} L{up[1][0]},{up[1][1]}", 4, INK, 0.5)
    hill += stroke_path(f"M{lo[0][0]},{lo[0][1]} L{lo[1][0]},{lo[1][1]}", 4, INK, 0.5)
    for x in range(40, 1200, 130):
        y = road_y(x) + 4
        hill += stroke_path(f"M{x},{y} q14,-4 28,0", 4, COCOA, 0.25)
    hill += path(curve([(-10, 560), (300, 600), (700, 640), (1210, 610)]) + " L1210,810 L-10,810 Z", LEAF, stroke=False, opacity=0.35)
    pond = "M700,664 C720,636 860,630 940,646 C990,656 996,690 950,704 C880,722 760,720 716,702 C694,692 690,676 700,664 Z"
    hill += path(pond, WATER, w=4) + stroke_path("M740,664 q24,-6 48,0 M840,684 q24,-6 48,0", 4, WHITE, 0.6)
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


def bunting(x0, y0, x1, y1, sag, n):
    """A string of little flags between two points."""
    cols = (ROSE, SUN, DAYSKY, SEAGREEN, APRICOT)
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag
    out = stroke_path(f"M{x0},{y0} Q{mx},{my + sag} {x1},{y1}", 3, INK)
    for i in range(1, n):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (my + sag) + t * t * y1
        out += path(f"M{x - 11:.1f},{y:.1f} L{x + 11:.1f},{y:.1f} L{x:.1f},{y + 24:.1f} Z", cols[i % len(cols)], w=3)
    return out


def scenery2():
    art.add("e_sky_afternoon", (0, 0, 1200, 800), '<rect width="1200" height="800" fill="url(#g)"/>',
            defs=linear("g", [(0, DAYSKY), (0.45, DAYSKY), (0.75, CREAM), (1, PEACH)]))
    g = path(curve([(-10, 300), (260, 330), (560, 312), (860, 340), (1210, 320)]) + " L1210,810 L-10,810 Z", SAGE, w=4)
    g += stroke_path(curve([(-10, 308), (260, 338), (560, 320), (860, 348), (1210, 328)]), 6, WHITE, 0.25)
    g += path(curve([(-10, 560), (400, 590), (800, 570), (1210, 600)]) + " L1210,810 L-10,810 Z", LEAF, stroke=False, opacity=0.3)
    # the pond the sprayer drinks from
    pond = "M214,381 C230,357 330,351 392,363 C430,371 436,395 404,405 C350,419 250,417 222,405 C206,397 206,387 214,381 Z"
    g += path(pond, WATER, w=4) + stroke_path("M250,377 q20,-6 40,0 M320,389 q20,-6 40,0", 4, WHITE, 0.6)
    blanket = "M300,640 L560,612 L620,700 L340,736 Z"
    g += path(blanket, CREAM, w=4)
    for i in range(1, 4):
        t = i / 4
        g += stroke_path(f"M{300 + 260 * t},{640 - 28 * t} L{340 + 280 * t},{736 - 36 * t}", 10, ROSE, 0.55)
        g += stroke_path(f"M{300 + 40 * t},{640 + 96 * t} L{560 + 60 * t},{612 + 88 * t}", 10, ROSE, 0.55)
    framed("e_meadow2", g)
    # a striped tent on the far hill and the bunting of the show
    t = path("M760,320 L820,236 L880,320 Z", CREAM, w=4) + path("M800,320 L820,236 L840,320 Z", ROSE, stroke=False)
    t += stroke_path("M760,320 L820,236 L880,320 Z", 4) + stroke_path("M820,236 L820,214", 4) + path("M820,214 L842,222 L820,230 Z", BERRY, w=3)
    t += path("M810,320 Q820,296 830,320 Z", INK, stroke=False, opacity=0.6)
    t += rect(40, 110, 12, 220, COCOA, rx=6, w=4) + rect(1148, 100, 12, 230, COCOA, rx=6, w=4)
    t += bunting(46, 116, 600, 130, 40, 11) + bunting(600, 130, 1154, 106, 40, 11)
    framed("e_show2", t)


def scene2():
    k = [c("e_sky_afternoon"), c("sun_glow", 640, 210, scale=0.7),
         c("cloud_drift_2", 300, 70, scale=0.6), c("cloud_drift_1", 900, 60, scale=0.6),
         c("hills_far", 0, -90), c("tree_round_sage", 960, 320, scale=0.5), c("tree_round", 116, 330, scale=0.72),
         c("e_meadow2"), c("e_show2"), c("e_bush", 680, 340, scale=0.5), c("e_bush_flowers", 1100, 350, scale=0.6)]
    k += [tappable("e_bird2", "bird", 112, 188, 0.62)]
    k += [{"symbol": "e_jump2", "name": "elephant2", "x": 500, "y": 392, "scale": 0.66}]
    k += [tappable("e_spray2", "elephant1", 150, 384, 0.6)]
    k += [tappable("e_eat2", "elephant3", 850, 394, 0.62, flip=True)]
    k += [c("basket", 712, 388, scale=0.55), c("banana_bunch", 700, 364, scale=0.45), c("banana_bunch", 724, 368, scale=0.4)]
    k += [tappable("e_boy_clap", "boy", 300, 494, 0.52), tappable("e_girl_cheer", "girl2", 620, 494, 0.52),
          tappable("e_kid_cheer", "girl1", 940, 494, 0.52)]
    k += [c("grass", 80, 560, scale=1.1), c("flower_rose", 170, 600), c("basket", 450, 676, scale=0.6), c("apple", 420, 650, scale=0.6), c("orange", 470, 646, scale=0.6),
          c("watermelon_slice", 540, 690, scale=0.5), c("e_bush", 1080, 690, scale=0.9),
          c("grass", 780, 640, scale=1.2), c("flower_berry", 880, 660), c("e_bush_flowers", 170, 720, scale=0.8), c("grass", 700, 760, scale=1.2)]
    k += [arrow("arrow1", 540, 250, 0), arrow("arrow3", 130, 274, 0), arrow("arrow4", 880, 270, 0), arrow("arrow5", 210, 130, 90),
          arrow("arrow6", 300, 382, 0), arrow("arrow7", 940, 382, 0)]
    return clip("elephant_sc_2", 1, k)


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
    k += [tappable("e_eat1", "elephant2", 350, 526, 0.72, flip=True)]
    k += [c("e_bush_flowers", 620, 604, scale=0.8), c("grass", 520, 560), c("flower_rose", 760, 600), c("flower_berry", 90, 620, scale=0.9),
          c("stone_small", 860, 580, scale=0.8), c("lily_pad", 780, 686, scale=0.45), c("lily_pad", 900, 668, scale=0.35),
          c("grass", 1000, 660, scale=1.2), c("flower_rose", 690, 700, scale=0.7), c("e_bush", 1090, 706, scale=0.9),
          c("flower_sun", 430, 700, scale=0.9), c("grass", 280, 740, scale=1.2)]
    k += [tap_area(190, 215, 140, 105) | {"name": "cover1"}, tap_area(1030, 175, 90, 70) | {"name": "cover2"}]
    k += [arrow("arrow1", 268, 372, 0), arrow("arrow2", 760, 232, -90), arrow("arrow3", 330, 130, 90), arrow("arrow4", 972, 84, -90)]
    return clip("elephant_sc_1", 1, k)


# ============================================================ scene 2 =====
def spray(a, f0, cue, f1, aim=-150):
    """From f0: the trunk dips into the water, comes up and sprays on `cue` (pointing `aim`
    degrees from straight down), and is back at rest on f1."""
    a.key(f0 + 6, **trunk(-20, 10, 10), head=16, body=6, ear__sx=0.9, ease="out")
    a.key(f0 + 12, **trunk(-14, 14, 16), head=18, body=7)
    a.key(f0 + 12, spout__sym=None)
    a.key(cue - 6, **trunk(aim + 10, -8, -8), head=-6, body=-2, ease="out")
    a.key(cue - 6, spout__sym=None, spout__s=0.2, spout__alpha=1)
    a.key(cue, **trunk(aim, -4, 0), head=-8, ease="out")
    a.key(cue, spout__sym="e_spout", spout__s=0.9, eyes__sym="e_eye_happy", mouth__sym="e_mouth_open")
    a.key(cue + 6, spout__s=1.7, spout__alpha=1, ease="out").key(cue + 10, spout__s=1.9, spout__alpha=0, ease="lin")
    a.key(cue + 11, spout__sym=None, spout__s=0.2, spout__alpha=1)
    a.key(cue + 8, **trunk(aim + 6, -2, 2))
    a.key(f1 - 6, eyes__sym=blink(71), mouth__sym="e_mouth")
    a.key(f1, **REST, body=0)


def sprayer():
    """scene 2 elephant1, "spitting elphant": fills its trunk at the pond and sprays a fountain on 34. 50 frames."""
    spout = Part("spout", "trunk3", (0, 30), None)
    rig = side("g", 71, extra_top=(spout,))
    a = Anim(50)
    a.key(1, **REST, body=0).key(1, spout__sym=None)
    spray(a, 1, 34, 50)
    return scene.rig_clip("e_spray2", a, rig, tap=(10, -120, 150, 110))


def idle_jumper():
    """scene 2 elephant2, "jumping elphant": sways on frames 1-51 (52 is frame 1 again), and from 53
    crouches, jumps and lands on 66, trumpets and is back at rest on 84."""
    rig = side("l", 61)
    a = Anim(84)
    for f in range(1, 53):
        t = 2 * math.pi * (f - 1) / 51
        a.key(f, ease="lin", body=2 * math.sin(t), head=-3 * math.sin(t), ear__sx=1 - 0.12 * (1 - math.cos(2 * t)) / 2,
              tail=8 + 14 * math.sin(2 * t), **trunk(10 * math.sin(t), -16 + 8 * math.sin(t - 0.7), -48 + 12 * math.sin(t - 1.4)),
              root__y=0, body__sy=1)
    a.key(53, **REST, body=0, root__y=0, body__sy=1)
    a.key(58, body__sy=0.9, root__y=6, leg_b=14, leg_bf=14, leg_f=-10, leg_ff=-10, head=8, **trunk(0, 20, 20), ease="out")
    a.key(62, root__y=-150, body__sy=1.06, leg_b=-20, leg_bf=-20, leg_f=24, leg_ff=24, head=-10, **trunk(-120, -20, -10), ease="out")
    a.key(62, eyes__sym="e_eye_happy", mouth__sym="e_mouth_open")
    a.key(66, root__y=0, body__sy=0.86, leg_b=0, leg_bf=0, leg_f=0, leg_ff=0, ease="in")
    a.key(66, eyes__sym="e_eye_wide", mouth__sym="e_mouth_open")
    a.key(70, body__sy=1.04).key(74, body__sy=1)
    trumpet(a, 72, 84)
    a.key(72, eyes__sym="e_eye_happy").key(80, eyes__sym=blink(61))
    a.key(84, **REST, body=0, root__y=0, body__sy=1)
    a.key(1, eyes__sym=blink(61), mouth__sym="e_mouth")
    return scene.rig_clip("e_jump2", a, rig, tap=(10, -120, 150, 110), extra=[
        {"symbol": "e_dust", "frames": "66-74", "x": 0, "y": 0, "plays": True},
    ])


def kid_cheer(name, key, frames, period):
    """A child cheers from frame 2 (the sound starts with it): arms up, a hop, a wave, and back."""
    rig = child(key, period)
    a = Anim(frames)
    rest = dict(arm_l=0, fore_l=0, arm_r=0, fore_r=0)
    a.key(1, **rest, root__y=0, head=0, leg_l=0, leg_r=0)
    a.key(1, mouth__sym="child_mouth")
    a.key(2, mouth__sym="child_mouth_open", eyes__sym="child_eyes_happy")
    a.key(2, arm_l=60, arm_r=-60, root__y=4, ease="out")
    a.key(6, arm_l=150, fore_l=-10, arm_r=-150, fore_r=10, root__y=-40, leg_l=-14, leg_r=14, ease="out")
    a.key(10, root__y=0, leg_l=0, leg_r=0, ease="in")
    a.key(14, root__y=-22, ease="out").key(17, root__y=0, ease="in")
    for i, f in enumerate(range(18, frames - 6, 3)):
        a.key(f, fore_r=10 + (30 if i % 2 else -30), head=(4 if i % 2 else -4))
    a.key(frames - 6, mouth__sym="child_mouth", eyes__sym=blink(period, "child_eyes"))
    a.key(frames, **rest, head=0, root__y=0)
    return scene.rig_clip(name, a, rig, tap=(0, -90, 60, 100))


def flyer():
    """scene 2 bird: takes off calling on 5, flies a loop over the meadow, calls again on 31 and lands
    back on its perch on the last frame (48), which it holds. Its wing is the clip bird_1:
    frame 1 folded, frames 2-9 a flapping loop."""
    w = Anim(9).key(1, wing=0, wing__sy=1)
    w.key(2, wing=-70, wing__sy=1).key(4, wing=-10, wing__sy=0.6).key(6, wing=40, wing__sy=-0.6).key(8, wing=-20, wing__sy=0.4)
    w.key(9, wing=-60, wing__sy=0.9)
    clip("e_bird_wing", 9, w.children(Rig([Part("wing", None, (0, 0), "songbird_blue_wing")])))
    rig = Rig([Part("body", None, (0, 0), "songbird_blue_body"),
               Part("beak", "body", (48, -72), "songbird_blue_beak"),
               Part("wing", "body", (-2, -52), "e_bird_wing")])
    a = Anim(48)
    path_ = [(1, 0, 0), (5, 60, -70), (12, 300, -150), (20, 650, -110), (27, 860, 20), (31, 700, 100), (37, 400, 80),
             (43, 120, -20), (48, 0, 0)]
    for f, x, y in path_:
        a.key(f, root__x=x, root__y=y, ease="io" if f in (1, 48) else "lin")
    a.key(1, root__sx=1, body=0).key(26, root__sx=1, ease="hold").key(27, root__sx=-1, ease="hold")
    a.key(46, root__sx=-1, ease="hold").key(47, root__sx=1, ease="hold")
    a.key(4, body=-10).key(40, body=-6).key(48, body=0)
    a.key(1, beak__sym="songbird_blue_beak")
    for f in (5, 31):
        a.key(f, beak__sym="songbird_blue_beak_open").key(f + 5, beak__sym="songbird_blue_beak")
    kids = a.children(rig, names={"wing": "bird_1"})
    kids.append(tap_area(0, -50, 70, 60))
    return clip("e_bird2", 48, kids)


# ============================================================ scene 3 =====
def shower():
    """scene 3 elephant1, "spitting elephant": frames 1-55 a fountain straight up, sprayed on 35;
    frames 56-96 it turns its trunk on the bather beside it and showers it on 86. Both halves
    start and end on the resting pose."""
    spout = Part("spout", "trunk3", (0, 30), None)
    rig = side("g", 67, extra_top=(spout,))
    a = Anim(96)
    a.key(1, **REST, body=0).key(1, spout__sym=None)
    spray(a, 1, 35, 55)
    a.key(56, **REST, body=0)
    a.key(60, eyes__sym="e_eye_happy").key(66, eyes__sym=blink(67))
    spray(a, 56, 86, 96, aim=-112)
    return scene.rig_clip("e_shower3", a, rig, tap=(10, -120, 150, 110))


def bather():
    """scene 3 elephant3, "bathing elephant": standing in the river, it throws water over its own back
    on 8, wriggles happily and flaps its ears. 36 frames. The river hides its legs."""
    spout = Part("spout", "trunk3", (0, 30), None)
    water = Part("water", None, (0, -40), "e_water_front")
    rig = side("l", 89, extra_top=(spout, water))
    a = Anim(36)
    a.key(1, **REST, body=0, body__y=0).key(1, spout__sym=None)
    a.key(4, **trunk(-30, 20, 20), head=14, body=4, ease="out")
    a.key(8, **trunk(160, 10, 10), head=-10, body=-4, ease="out")
    a.key(4, spout__sym=None, spout__s=0.6, spout__alpha=1)
    a.key(8, spout__sym="e_spout", spout__s=0.8, eyes__sym="e_eye_happy", mouth__sym="e_mouth_open")
    a.key(13, spout__s=1.5, spout__alpha=1, ease="out").key(16, spout__s=1.6, spout__alpha=0)
    a.key(17, spout__sym=None)
    a.key(16, **trunk(160, 10, 10), head=-10)
    for i, f in enumerate(range(16, 30, 3)):
        a.key(f, body=(-5 if i % 2 else 5), ear__sx=(0.6 if i % 2 else 1), tail=(30 if i % 2 else -10))
    a.key(24, **trunk(-40, 10, 10))
    a.key(30, eyes__sym=blink(89), mouth__sym="e_mouth")
    a.key(36, **REST, body=0, ear__sx=1)
    return scene.rig_clip("e_bath3", a, rig, tap=(10, -110, 150, 100))


def diver():
    """scene 3 elephant2, "jumping elephant": hops off the bank into the river, landing with a splash on 19,
    bobs, and climbs back onto the bank. 44 frames."""
    water = Part("water", None, (150, 40), None)
    rig = side("p", 73, extra_top=(water,))
    a = Anim(44)
    a.key(1, **REST, body=0, root__x=0, root__y=0, body__sy=1).key(1, water__sym=None)
    a.key(8, body__sy=0.9, root__y=4, leg_b=14, leg_bf=14, leg_f=-8, leg_ff=-8, head=8, body=6)
    a.key(13, root__x=80, root__y=-110, body__sy=1.05, body=-14, leg_f=30, leg_ff=30, leg_b=-20, leg_bf=-20,
          **trunk(-130, -20, -10), head=-10, ease="out")
    a.key(13, eyes__sym="e_eye_happy", mouth__sym="e_mouth_open")
    a.key(19, root__x=150, root__y=40, body=8, body__sy=0.94, leg_f=0, leg_ff=0, leg_b=0, leg_bf=0, **trunk(-20, 0, 0), head=4, ease="in")
    a.key(19, water__sym="e_water_front", eyes__sym="e_eye_wide")
    a.key(23, root__y=30, body=-2, body__sy=1).key(27, root__y=38, body=2)
    a.key(27, eyes__sym="e_eye_happy")
    a.key(30, root__y=36, body=0, **REST)
    a.key(35, root__x=60, root__y=-50, body=-10, leg_f=-20, leg_ff=-20, leg_b=16, leg_bf=16, ease="out")
    a.key(35, water__sym=None)
    a.key(40, root__x=0, root__y=0, body=0, **REST, ease="in")
    a.key(38, eyes__sym=blink(73), mouth__sym="e_mouth")
    a.key(41, body__sy=0.94).key(44, body__sy=1, root__x=0, root__y=0)
    return scene.rig_clip("e_dive3", a, rig, tap=(10, -120, 150, 110), extra=[
        {"symbol": "e_splash", "frames": "19-30", "x": 150, "y": 30, "scale": 1.6, "plays": True},
    ])


def rider():
    """scene 3 elephant4, "boy on elephant": the elephant trumpets and the boy on its back waves and
    cheers on 29. 44 frames."""
    boy = kch.child_rig("boy", eyes=blink(83, "child_eyes"))
    for p_ in boy.parts:
        p_.name = "b_" + p_.name
        p_.parent = "b_" + p_.parent if p_.parent else "seat"
    seat = Part("seat", "body", (-20, -150), None, scale=(0.62, 0.62))
    rig = side("g", 97)
    rig = Rig(rig.parts + [seat] + boy.parts)
    rig.by_name["b_body"].parent = "seat"
    a = Anim(44)
    a.key(1, **REST, body=0, b_leg_l=-30, b_leg_r=30, b_leg_l__sy=0.85, b_leg_r__sy=0.85,
          b_arm_l=-28, b_fore_l=-30, b_arm_r=28, b_fore_r=30, b_body__y=0)
    a.key(1, b_mouth__sym="child_mouth")
    a.key(12, **trunk(-60, -10, 0), head=-4)
    trumpet(a, 29, 42)
    a.key(22, b_arm_r=-40, b_fore_r=-20, b_body__y=0, ease="out")
    a.key(26, b_arm_r=-150, b_fore_r=10, b_arm_l=30, b_fore_l=0, b_body__y=-10)
    a.key(29, b_arm_r=-160, b_fore_r=-30, b_body__y=-14, b_head=-6)
    a.key(29, b_mouth__sym="child_mouth_open", b_eyes__sym="child_eyes_happy", eyes__sym="e_eye_happy")
    for i, f in enumerate(range(31, 40, 2)):
        a.key(f, b_fore_r=(20 if i % 2 else -30), b_head=(4 if i % 2 else -4))
    a.key(38, b_mouth__sym="child_mouth", b_eyes__sym=blink(83, "child_eyes"), eyes__sym=blink(97))
    a.key(44, b_arm_l=-28, b_fore_l=-30, b_arm_r=28, b_fore_r=30, b_body__y=0, b_head=0, **REST)
    return scene.rig_clip("e_rider3", a, rig, tap=(10, -150, 150, 130))


def swan():
    """scene 3 duck, "swan": glides forward, lifts its wings and calls on 20, glides back. 40 frames.
    Faces left; origin at the waterline under its body."""
    rig = Rig([Part("body", None, (0, 0), "e_swan_body"),
               Part("neck", "body", (-34, -40), "e_swan_neck"),
               Part("wing", "body", (14, -46), "e_swan_wing")])
    a = Anim(40)
    a.key(1, root__x=0, root__y=0, neck=0, wing=0, wing__sy=1, body=0)
    a.key(1, neck__sym="e_swan_neck")
    a.key(14, root__x=-40, neck=-8, root__y=2)
    a.key(17, neck=16, wing=-20, wing__sy=1.2, root__y=-2)
    a.key(20, neck=-14, wing=-50, wing__sy=1.35, root__y=-6, ease="out")
    a.key(20, neck__sym="e_swan_neck_open").key(26, neck__sym="e_swan_neck")
    a.key(24, wing=-10, wing__sy=1.1).key(27, wing=-40, wing__sy=1.3).key(30, wing=0, wing__sy=1, neck=0, root__y=0)
    a.key(40, root__x=0, root__y=0, neck=0, wing=0, body=0)
    a.key(1, body=0).key(10, body=2).key(34, body=-2)
    return scene.rig_clip("e_swan", a, rig, tap=(-10, -40, 80, 60), extra=[{"symbol": "ripple_ring", "x": 0, "y": 4, "scale": 0.9}])


def fish():
    """scene 3 water_fish: a fish peeping out of the water leaps in an arc, dives with a splash and
    peeps out again on its last frame (30), which it holds. No sound."""
    rig = Rig([Part("fish", None, (0, 0), "e_fish"), Part("water", None, (0, 10), "e_water_small")])
    a = Anim(30)
    a.key(1, fish__x=0, fish__y=0, fish=0, fish__alpha=1)
    a.key(4, fish__y=10, fish=-8, ease="in")
    a.key(8, fish__x=20, fish__y=-80, fish=-60, ease="out")
    a.key(12, fish__x=60, fish__y=-120, fish=0, ease="lin")
    a.key(16, fish__x=100, fish__y=-80, fish=60, ease="in")
    a.key(19, fish__x=120, fish__y=10, fish=90, ease="in")
    a.key(19, fish__alpha=1).key(20, fish__alpha=0, ease="hold").key(21, fish__x=0, fish__y=10, fish=0, ease="hold")
    a.key(24, fish__alpha=0).key(25, fish__alpha=1, fish__y=10).key(30, fish__x=0, fish__y=0, fish=0, fish__alpha=1, ease="out")
    return scene.rig_clip("e_fish_jump", a, rig, tap=(20, -30, 80, 60), extra=[
        {"symbol": "e_splash", "frames": "19-29", "x": 120, "y": 8, "scale": 0.55, "plays": True},
        {"symbol": "ripple_ring", "x": 0, "y": 12, "scale": 0.7},
    ])


def singer():
    """scene 3 bird: sings from its branch from frame 2, notes rising. 30 frames."""
    note = Part("note", None, (40, -110), None)
    rig = kc.songbird_rig("sun").extended([note])
    a = Anim(30)
    a.key(1, body=0, wing=0, root__y=0, note__y=0, note__alpha=1, note__s=0.6)
    a.key(1, beak__sym="songbird_sun_beak", note__sym=None)
    a.key(2, beak__sym="songbird_sun_beak_open", note__sym="notes")
    a.key(2, body=-10, root__y=-4, ease="out").key(5, wing=-30).key(8, wing=0).key(11, wing=-25).key(14, wing=0)
    a.key(2, note__y=0, note__x=0, note__alpha=1, note__s=0.6)
    a.key(20, note__y=-60, note__x=20, note__alpha=0, note__s=1, ease="out")
    a.key(21, note__sym=None)
    for f in (6, 10, 14, 18):
        a.key(f, beak__sym="songbird_sun_beak").key(f + 2, beak__sym="songbird_sun_beak_open")
    a.key(22, beak__sym="songbird_sun_beak").key(24, body=0, root__y=0)
    a.key(30, body=0, wing=0, root__y=0)
    return scene.rig_clip("e_bird3", a, rig, tap=(0, -50, 70, 60))


def raincloud():
    """scene 3 cloud: a sleepy evening cloud that wakes on frame 2 with a little shower, then smiles. 36 frames."""
    drops = [Part(f"d{i}", None, (x, 30), "drop") for i, x in enumerate((-60, -20, 20, 60, -40, 40))]
    rig = Rig([Part("cloud", None, (0, 0), "e_cloud"), Part("face", "cloud", (0, 0), "e_cloud_sleepy")] + drops)
    a = Anim(36)
    a.key(1, cloud__sx=1, cloud__sy=1, root__y=0).key(1, face__sym="e_cloud_sleepy")
    a.key(2, face__sym="e_cloud_wow").key(10, face__sym="e_cloud_happy").key(30, face__sym="e_cloud_sleepy")
    a.key(2, cloud__sx=1.08, cloud__sy=0.92, ease="out").key(6, cloud__sx=0.96, cloud__sy=1.05).key(10, cloud__sx=1, cloud__sy=1)
    for i, p_ in enumerate(drops):
        n = p_.name
        f0 = 2 + (i % 4) * 2 + (i // 4) * 7
        a.key(1, **{n + "__alpha": 0, n + "__y": 0, n + "__s": 0.5})
        a.key(f0, **{n + "__alpha": 1, n + "__y": 0})
        a.key(f0 + 10, **{n + "__alpha": 0, n + "__y": 150}, ease="in")
        a.key(f0 + 11, **{n + "__y": 0})
    a.key(20, root__y=-6).key(36, root__y=0, cloud__sx=1, cloud__sy=1)
    return scene.rig_clip("e_cloud3", a, rig, tap=(0, -10, 110, 60))


def scene3_art():
    # the swan: swimming, facing left; the neck turns at its base
    body = "M-40,-20 C-40,-50 0,-62 40,-52 C70,-44 92,-60 100,-78 C106,-50 92,-10 60,0 C20,8 -20,8 -40,0 C-50,-6 -48,-14 -40,-20 Z"
    art.add("e_swan_body", (-56, -86, 164, 96), path(body, WHITE, w=4) + shade("M-40,0 C-20,8 20,8 60,0 C40,-8 0,-10 -40,-6 Z", 0.14))
    wing = "M0,0 C20,-14 60,-18 78,-34 C80,-10 60,12 24,14 C8,14 -6,8 0,0 Z"
    art.add("e_swan_wing", (-10, -42, 96, 62), path(wing, CREAM, w=4) + stroke_path("M20,2 q20,-4 40,-18", 3, INK, 0.35))
    for key, beak in (("", path("M-62,-92 L-84,-86 L-62,-80 Z", APRICOT, w=3)),
                      ("_open", path("M-62,-94 L-84,-96 L-62,-86 Z", APRICOT, w=3) + path("M-62,-84 L-82,-78 L-62,-80 Z", APRICOT, w=3))):
        neck = stroke_path("M0,0 C-22,-20 -22,-44 -8,-62 C4,-80 -8,-96 -30,-92", 20, INK) \
            + stroke_path("M0,0 C-22,-20 -22,-44 -8,-62 C4,-80 -8,-96 -30,-92", 12, WHITE)
        head = circle(-46, -90, 15, WHITE, w=4) + beak + eye(-50, -94, 4.5) + ellipse(-42, -82, 4, 2.5, ROSE, stroke=False, opacity=0.8)
        art.add("e_swan_neck" + key, (-92, -110, 112, 124), neck + head)
    # a round orange fish
    f = path("M-30,0 C-30,-22 0,-30 22,-18 C34,-10 34,10 22,18 C0,30 -30,22 -30,0 Z", APRICOT, w=4)
    f += path("M-28,0 L-50,-18 C-46,-6 -46,6 -50,18 Z", HONEY, w=4) + path("M-6,-24 Q4,-38 14,-22 Z", HONEY, w=3)
    f += eye(14, -6, 4.5) + stroke_path("M22,6 q4,3 8,0", 3)
    art.add("e_fish", (-56, -42, 94, 70), f)
    top = "M-60,0 Q-45,-7 -30,0 Q-15,7 0,0 Q15,-7 30,0 Q45,7 60,0"
    art.add("e_water_small", (-64, -10, 128, 44), path(top + " C50,40 -50,40 -60,0 Z", WATER, stroke=False)
            + stroke_path(top, 4, WHITE, 0.8) + stroke_path("M60,0 C50,40 -50,40 -60,0", 3, WHITE, 0.45))
    top = "M-170,0 Q-145,-10 -120,0 Q-95,10 -70,0 Q-45,-10 -20,0 Q5,10 30,0 Q55,-10 80,0 Q105,10 130,0 Q155,-10 170,0"
    bottom = "M170,0 C150,104 -150,104 -170,0"
    art.add("e_water_front", (-174, -14, 348, 104), path(top + bottom[bottom.index(" "):] + " Z", WATER, stroke=False)
            + stroke_path(top, 5, WHITE, 0.85) + stroke_path(bottom, 4, WHITE, 0.45)
            + stroke_path("M-120,26 q30,-8 60,0 M30,34 q30,-8 60,0", 5, WHITE, 0.45))
    # an evening cloud with a face
    prims = [("c", -58, 4, 30), ("c", -22, -18, 40), ("c", 26, -14, 36), ("c", 62, 6, 26), ("r", -88, 0, 176, 34, 17)]
    defs, inner = clipped("k", prims, f'<rect x="-94" y="14" width="188" height="40" fill="{LAVENDER}" opacity="0.4"/>')
    art.add("e_cloud", (-94, -64, 188, 104), union(prims, CREAM, 3.5) + inner, defs=defs)
    cheeks = ellipse(-34, 16, 8, 5, ROSE, stroke=False, opacity=0.7) + ellipse(34, 16, 8, 5, ROSE, stroke=False, opacity=0.7)
    art.add("e_cloud_sleepy", (-40, -4, 80, 28), closed_eye(-18, 6, 7, 3.5) + closed_eye(18, 6, 7, 3.5) + cheeks)
    art.add("e_cloud_wow", (-40, -8, 80, 36), eye(-18, 4, 6) + eye(18, 4, 6) + ellipse(0, 16, 5, 6, INK, w=2) + cheeks)
    art.add("e_cloud_happy", (-40, -6, 80, 34), closed_eye(-18, 4, 7, 3.5, happy=True) + closed_eye(18, 4, 7, 3.5, happy=True)
            + stroke_path("M-8,14 Q0,22 8,14", 3.5) + cheeks)


def scenery3():
    # the river across the middle: the far bank, the water with the sunset in it, the near bank
    far = curve([(-10, 380), (300, 366), (600, 384), (900, 372), (1210, 386)])
    w = path(far + " L1210,810 L-10,810 Z", "url(#w)", stroke=False) + stroke_path(far, 4)
    for x, y, ln in ((140, 430, 90), (360, 460, 120), (700, 420, 100), (900, 470, 140), (1040, 430, 80), (520, 520, 110), (260, 560, 90),
                     (860, 560, 120)):
        w += stroke_path(f"M{x},{y} q{ln / 2},-8 {ln},0", 6, WHITE, 0.35)
    for y, ln in ((400, 120), (424, 90), (448, 140), (476, 80), (506, 110)):
        w += stroke_path(f"M{1000 - ln / 2},{y} L{1000 + ln / 2},{y}", 7, HONEY, 0.55)
    near = curve([(-10, 600), (200, 584), (460, 610), (760, 600), (1000, 616), (1210, 596)])
    w += path(near + " L1210,810 L-10,810 Z", SAGE, w=4) + stroke_path(curve([(-10, 610), (200, 594), (460, 620), (760, 610), (1000, 626), (1210, 606)]), 8, SAND)
    defs = linear("w", [(0, WATER), (1, SEAGREEN)], y1=0.45, y2=1)
    framed("e_river3", w, defs)
    # a bank on the left for the showering elephant, and on the right for the diver
    b = path("M-10,470 C60,440 300,452 420,480 C450,488 440,504 400,506 C300,510 160,494 -10,484 Z", SAGE, w=4)
    b += stroke_path("M20,470 C100,452 300,462 410,488", 6, WHITE, 0.25)
    b += path("M1210,440 C1120,426 900,428 820,450 C790,460 800,478 840,482 C960,492 1100,490 1210,488 Z", SAGE, w=4)
    b += stroke_path("M1200,448 C1100,436 920,438 834,456", 6, WHITE, 0.25)
    framed("e_banks3", b)
    # a tree on the left with the singer's branch
    t = path("M70,470 C84,380 88,260 80,160 L130,160 C124,260 130,380 150,470 C124,480 90,480 70,470 Z", COCOA, w=5)
    t += shade("M112,160 L130,160 C124,260 130,380 150,470 C140,475 130,476 122,476 C118,380 116,260 112,160 Z", 0.24)
    t += path("M120,250 C170,236 230,232 290,240 C298,246 296,254 288,256 C230,254 170,262 124,280 Z", COCOA, w=5)
    defs, leaves = canopy([("c", 100, 100, 100), ("c", 20, 150, 70), ("c", 190, 130, 70), ("c", 60, 40, 70), ("c", 160, 50, 60)],
                          MOSS, (100, 190), "k")
    framed("e_tree3", t + leaves + stroke_path("M60,90 q12,-12 26,-4 M150,110 q12,-12 26,-4", 4, INK, 0.3), defs)


def scene3():
    k = [c("sky_evening"), c("star_twinkle", 420, 60, scale=0.7), c("star_twinkle", 620, 40, scale=0.5),
         c("star_twinkle", 980, 70, scale=0.6), c("star_twinkle", 300, 140, scale=0.5), c("sun_glow", 1000, 370, scale=1.1),
         c("cloud_drift_3", 520, 170, scale=0.5),
         c("hills_far", 0, 0), c("tree_round_sage", 300, 384, scale=0.4), c("tree_round_sage", 900, 376, scale=0.36), c("veil_dusk"),
         c("e_river3"), c("e_banks3"), c("e_tree3")]
    k += [tappable("e_rider3", "elephant4", 470, 378, 0.5)]
    k += [tappable("e_bird3", "bird", 250, 238, 0.7)]
    k += [tappable("e_cloud3", "cloud", 760, 130, 0.9)]
    k += [tappable("e_dive3", "elephant2", 960, 458, 0.56, flip=True)]
    k += [tappable("e_bath3", "elephant3", 640, 500, 0.6)]
    k += [tappable("e_shower3", "elephant1", 330, 494, 0.58)]
    k += [tappable("e_swan", "duck", 990, 528, 0.62)]
    k += [{"symbol": "e_fish_jump", "name": "water_fish", "x": 170, "y": 510, "scale": 0.8, "plays": False}]
    k += [c("grass", 52, 620, scale=1.1), c("flower_rose", 120, 640), c("e_bush", 1110, 660, scale=0.8), c("grass", 720, 640, scale=1.2),
          c("flower_sun", 560, 660, scale=0.9), c("e_bush_flowers", 330, 700, scale=0.8), c("grass", 880, 720, scale=1.2)]
    k += [c("star_twinkle", x, y, scale=sc) for x, y, sc in ((250, 650, 0.3), (440, 690, 0.25), (640, 630, 0.3), (800, 680, 0.22),
                                                              (1000, 640, 0.28), (1120, 610, 0.22), (160, 700, 0.22))]
    k += [arrow("arrow1", 360, 360, 0), arrow("arrow2", 700, 370, 0), arrow("arrow3", 980, 318, 0), arrow("arrow4", 480, 236, 0, 0.6),
          arrow("arrow5", 936, 500, -90), arrow("arrow6", 880, 120, 90), arrow("arrow7", 340, 200, 90, 0.6)]
    # the characters in the light of the sky
    return clip("elephant_sc_3", 1, scene.in_light(k, "dusk", TWILIGHT, 0.2))


def marks():
    """Small clips that play by themselves inside the animations: a puff of dust, a splash."""
    a = Anim(9).key(1, l__x=-40, r__x=40, l__s=0.5, r__s=0.5, l__alpha=1, r__alpha=1)
    a.key(9, l__x=-110, r__x=110, l__s=1.1, r__s=1.1, l__alpha=0, r__alpha=0, l__y=-16, r__y=-16, ease="out")
    clip("e_dust", 9, a.children(Rig([Part("l", None, (0, -10), "puff"), Part("r", None, (0, -10), "puff")])))
    a = Anim(12).key(1, s__s=0.4, s__alpha=1, s__y=0).key(6, s__s=1.2, s__y=-20, ease="out").key(12, s__s=1.5, s__alpha=0, s__y=-10)
    clip("e_splash", 12, a.children(Rig([Part("s", None, (0, 0), "splash")])))


def elephant_art():
    ep.build(art)
    art.add("e_marker", (-6, -6, 12, 12), circle(0, 0, 5, BERRY, stroke=False))
    art.add("e_rope", (-6, -4, 12, 188), stroke_path("M0,0 L0,180", 9, INK) + stroke_path("M0,0 L0,180", 4, HONEY))
    board = rect(-112, -6, 224, 18, COCOA, rx=8, w=4)
    art.add("e_board", (-116, -10, 232, 26), board + stroke_path("M-102,-1 L102,-1", 3, WHITE, 0.3))
    # a fountain of water out of the trunk, pointing along the trunk (down from its origin)
    burst = [("c", 0, 130, 34), ("c", -34, 120, 24), ("c", 34, 120, 24), ("c", -22, 152, 22), ("c", 22, 152, 22), ("p", "M-9,0 C-12,40 -16,80 -22,112 L22,112 C16,80 12,40 9,0 Z")]
    sp = union(burst, WATER, 3.5) + stroke_path("M0,8 C-2,50 -6,90 -8,118", 4, WHITE, 0.7)
    sp += circle(-10, 124, 10, WHITE, stroke=False, opacity=0.5) + circle(16, 140, 7, WHITE, stroke=False, opacity=0.5)
    drop = "M0,-18 C6,-8 12,0 12,6 C12,14 6,18 0,18 C-6,18 -12,14 -12,6 C-12,0 -6,-8 0,-18 Z"
    sp += "".join(f'<g transform="translate({x},{y}) rotate({r}) scale({sc})">' + path(drop, WATER, w=3) + "</g>"
                  for x, y, r, sc in ((-66, 140, 200, 0.7), (-52, 176, 160, 0.6), (0, 186, 180, 0.7), (52, 176, 200, 0.6), (66, 140, 160, 0.7)))
    art.add("e_spout", (-84, -6, 168, 206), sp)
    art.add("e_box", (0, 0, 10, 10), rect(0, 0, 10, 10, BERRY, stroke=False))


def main():
    elephant_art()
    walk()
    kid_clap("e_boy_ride", "boy", 44, (10, 18, 31, 39), 67, sitting=True)
    kid_clap("e_girl_ride", "girl", 44, (11, 18, 30, 38), 59, sitting=True)
    parade()
    eater("e_eat1", 56, 37, "p", 79)
    swinger()
    fruit_fall("e_fruits", 54, "apple", [(-90, -40), (-30, -96), (40, -30), (96, -70), (10, 20)], (25, 31, 33, 34, 41), 470)
    fruit_fall("e_fruits1", 44, "orange", [(-70, -20), (-10, -70), (60, -40), (20, 16)], (14, 16, 22, 29), 410)
    bushes()
    marks()
    scenery1()
    scene1()
    sprayer()
    idle_jumper()
    eater("e_eat2", 44, 26, "p", 77, food="banana", reach="down")
    kid_clap("e_boy_clap", "boy", 36, (11, 18, 28), 71)
    kid_cheer("e_girl_cheer", "girl", 30, 63)
    kid_cheer("e_kid_cheer", "kid", 30, 57)
    flyer()
    scenery2()
    scene2()
    scene3_art()
    shower()
    bather()
    diver()
    rider()
    swan()
    fish()
    singer()
    raincloud()
    scenery3()
    scene3()
    scene.root("elephant_sc_")
    scene.write()
    scene.report()


if __name__ == "__main__":
    main()
