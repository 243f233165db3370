"""The wolf as parts with a rig, and the few props its scenes share.

Wolf (side view, facing right; units with the middle of the paws at 0,0,
about 170 tall to the ear tips): neck 58,-96; tail -50,-88; legs hang from
hips at 40,-46 (front) and -40,-46 (back), 46 long to the paw; far legs 10
further back, drawn darker. The head is drawn from the neck: a round skull,
a cream muzzle ending in a round nose at 62,-20, a big round eye at 22,-34,
a smile under the nose. Two coats: `wf_` (soft grey) and `wp_` (pale silver,
the cubs and the mothers).
"""
from light import ground_shadow
from rig import Part, Rig
from svgkit import *  # noqa: F401,F403

W = 4
COATS = {
    # prefix: fur, darker fur (far legs, ear and tail shade), belly
    "wf_": ("#9B9BB4", "#7B7B96", CREAM),
    "wp_": ("#C9CCDA", "#A1A5BC", WOOL),
}


def wolf_art(art, P):
    fur, dark, belly = COATS[P]
    # body: a round barrel with a fluffy chest ruff at the front
    body = ellipse(0, -78, 66, 40, fur, w=W)
    body += path("M30,-112 C60,-122 82,-100 78,-74 C76,-58 64,-48 50,-46 C58,-62 56,-90 30,-112 Z", belly, w=W)
    body += stroke_path("M56,-100 q8,4 10,12 M62,-80 q8,4 8,12", 3, INK, 0.25)
    body += shade("M-60,-62 C-40,-40 30,-34 60,-50 C40,-40 -30,-36 -60,-62 Z", 0.2)
    body += light("M-40,-108 C-20,-118 20,-118 30,-112 C10,-110 -20,-108 -40,-100 Z", 0.4)
    art.add(P + "body", (-72, -126, 156, 86), body)
    # legs: from the hip down to a round paw
    for key, col in (("leg", fur), ("leg_far", dark)):
        leg = rect(-9, -6, 18, 46, col, rx=9, w=W) + ellipse(4, 42, 14, 8, col, w=W)
        leg += stroke_path("M0,44 l0,4 M7,44 l0,4", 2.5, INK, 0.5)
        art.add(P + key, (-16, -10, 36, 62), leg)
    # the fluffy tail, from its root, sweeping up and back, with a cream tip
    tail = "M14,-16 C-14,-22 -44,-40 -58,-66 C-68,-84 -54,-98 -40,-88 C-34,-104 -12,-102 -12,-84 C-8,-56 4,-34 16,14 Z"
    t = path(tail, fur, w=W)
    t += path("M-58,-66 C-68,-84 -54,-98 -40,-88 C-34,-104 -12,-102 -12,-84 C-26,-82 -46,-76 -58,-66 Z", belly, stroke=False)
    t += stroke_path(tail, W) + stroke_path("M-2,-20 q-14,-8 -24,-24 M-20,-40 q-8,-10 -12,-22", 3, INK, 0.22)
    art.add(P + "tail", (-72, -110, 96, 132), t)
    # head from the neck joint
    h = path("M-4,-58 L2,-92 C4,-98 10,-98 14,-92 L26,-62 Z", fur, w=W)  # far ear
    h += path("M2,-62 L6,-90 L20,-64 Z", ROSE, stroke=False, opacity=0.5)
    # a round, fluffy head as on the home screen's tile: a big skull with tufted cheeks, and a
    # cream mask over the cheeks and the short muzzle
    h += union([("c", 10, -42, 38), ("c", -20, -20, 13), ("c", -6, -8, 13), ("c", -28, -38, 11), ("c", 10, -4, 11)], fur, W)
    h += path("M2,-22 C6,-40 30,-48 46,-38 C58,-36 68,-26 66,-14 C64,-2 52,2 40,0 C28,4 12,2 6,-6 C2,-10 0,-16 2,-22 Z", belly, w=W)
    h += path("M-18,-54 L-16,-96 C-14,-102 -8,-102 -4,-96 L10,-66 Z", fur, w=W)  # near ear
    h += path("M-13,-60 L-12,-90 L3,-66 Z", ROSE, stroke=False, opacity=0.7)
    h += shade("M-20,-20 C-14,-4 8,4 28,-4 C14,6 -10,4 -20,-20 Z", 0.2)
    h += ellipse(62, -24, 8, 6.5, INK, w=2) + ellipse(60, -26, 3, 2, WHITE, stroke=False, opacity=0.7)
    h += ellipse(14, -20, 9, 5.5, ROSE, stroke=False, opacity=0.75)
    h += stroke_path("M-22,-48 q-6,6 -4,14 M-24,-34 q-4,6 0,12", 3, INK, 0.25)
    art.add(P + "head", (-42, -108, 114, 118), h)
    art.add(P + "eyes", (12, -46, 22, 24), eye(22, -34, 8))
    art.add(P + "eyes_closed", (12, -38, 22, 12), closed_eye(22, -34, 8, 3.5))
    art.add(P + "eyes_happy", (12, -42, 22, 14), closed_eye(22, -34, 8, 3.5, happy=True))


def faces(art):
    """Mouths, shared by both coats (drawn from the neck)."""
    art.add("wf_mouth", (34, -20, 32, 18), stroke_path("M40,-12 Q50,-4 60,-14", 3.5))
    art.add("wf_mouth_open", (34, -22, 32, 26), path("M40,-14 Q50,-18 62,-15 Q60,2 50,2 Q40,2 40,-14 Z", INK, w=2.5)
            + ellipse(50, -3, 6, 3.5, ROSE, stroke=False))
    art.add("wf_mouth_howl", (40, -28, 26, 26), ellipse(52, -14, 8, 10, INK, w=2.5) + ellipse(52, -8, 4, 3, ROSE, stroke=False))
    art.add("wf_mouth_chew", (34, -20, 32, 16), stroke_path("M40,-12 q5,-5 10,0 q5,5 10,0", 3.5))


def wolf_rig(P="wf_", extra_top=(), head_top=(), in_mouth=()):
    """Facing right; flip with root.sx = -1. leg_bf/leg_ff are the far legs (behind the body).
    Things held in the mouth go in `in_mouth` (parented to the head)."""
    return Rig([
        ground_shadow(160, 5),
        Part("leg_bf", "body", (-30, -46), P + "leg_far"),
        Part("leg_ff", "body", (50, -46), P + "leg_far"),
        Part("tail", "body", (-50, -88), P + "tail"),
        Part("body", None, (0, 0), P + "body"),
        Part("leg_b", "body", (-40, -46), P + "leg"),
        Part("leg_f", "body", (40, -46), P + "leg"),
        Part("head", "body", (58, -96), P + "head"),
        Part("eyes", "head", (0, 0), P + "eyes"),
        Part("mouth", "head", (0, 0), "wf_mouth"),
        *in_mouth,
        *head_top,
        *extra_top,
    ])


def props(art):
    """Small things the wolves hold or wear."""
    art.add("wf_stick", (-44, -10, 88, 20), rect(-40, -5, 80, 10, COCOA, rx=5, w=3) + stroke_path("M10,-4 l10,-8", 4, COCOA)
            + stroke_path("M-30,0 L30,0", 1.5, FUR, 0.8))
    scarf = path("M-18,-8 C0,4 26,4 40,-8 L44,4 C26,16 0,16 -20,4 Z", BERRY, w=3)
    scarf += path("M-10,6 L-18,34 L-4,36 L4,10 Z", BERRY, w=3) + stroke_path("M-14,24 l12,2", 3, CREAM, 0.8)
    art.add("wf_scarf", (-24, -14, 72, 54), scarf)
    art.add("wf_hat", (-34, -48, 68, 56), path("M-28,0 C-30,-30 -12,-44 0,-44 C12,-44 30,-30 28,0 Z", SEAGREEN, w=W)
            + rect(-32, -8, 64, 14, CREAM, rx=7, w=3) + circle(0, -42, 8, CREAM, w=3))


def build(art):
    for P in COATS:
        wolf_art(art, P)
    faces(art)
    props(art)
