"""The side-view rig the four-legged animals share (the moose, the zebra), facing right; flip it with
root.sx = -1. Channels: body (lean), neck, head, the legs (fn, fb, hn, hb: near or far, fore or hind,
with _l for the shins), tail. The far legs and the tail are drawn behind the body; each animal's art
names its parts `<P>body`, `<P>leg_far`, `<P>shin`, ... and its `Joints` say where they hang.
"""
import math
from collections import namedtuple

from light import ground_shadow
from rig import Part, Rig

# Places on the parent: hips and shoulders on the body (near and far), the knee on its leg, the tail and
# the neck on the body, the head on the neck; `tail_rot` the tail's resting turn.
Joints = namedtuple("Joints", "hn hb fn fb knee tail tail_rot neck head")


def side_rig(P, joints, eyes, mouth, behind_head=(), head_top=(), extra_top=(), extra_under=()):
    """`behind_head` hangs from the head under it (antlers); `head_top` goes over the face; `extra_under`
    between the far legs and the body; `extra_top` over everything."""
    j = joints
    return Rig([
        ground_shadow(j.fb[0] - j.hb[0] + 80, (j.fb[0] + j.hb[0]) / 2),
        Part("hb", "body", j.hb, P + "leg_far", rot=4),
        Part("hb_l", "hb", j.knee, P + "shin_far"),
        Part("fb", "body", j.fb, P + "leg_far", rot=-4),
        Part("fb_l", "fb", j.knee, P + "shin_far"),
        Part("tail", "body", j.tail, P + "tail", rot=j.tail_rot),
        *extra_under,
        Part("body", None, (0, -150), P + "body"),
        Part("hn", "body", j.hn, P + "leg", rot=-4),
        Part("hn_l", "hn", j.knee, P + "shin"),
        Part("fn", "body", j.fn, P + "leg", rot=4),
        Part("fn_l", "fn", j.knee, P + "shin"),
        Part("neck", "body", j.neck, P + "neck"),
        *behind_head,
        Part("head", "neck", j.head, P + "head"),
        Part("eyes", "head", (0, 0), eyes),
        Part("mouth", "head", (0, 0), mouth),
        *head_top,
        *extra_top,
    ])


def walk(a, f0, f1, period, swing=22, lift=34, bob=3, tail=0):
    """Walk cycle between frames f0 and f1: diagonal legs together, the shins lifting as they swing
    forward, a small bob of the body and a nod; the tail swings about its resting turn `tail`."""
    for f in range(f0, f1 + 1):
        t = (f - f0) / period * 2 * math.pi
        s, s2 = math.sin(t), math.sin(t + math.pi)
        l1, l2 = max(0, math.cos(t)) * lift, max(0, math.cos(t + math.pi)) * lift
        a.key(f, ease="lin", fn=-swing * s, fn_l=l1, hb=swing * s, hb_l=-l1 * 0.6,
              fb=-swing * s2, fb_l=l2, hn=swing * s2, hn_l=-l2 * 0.6,
              body__y=-bob * abs(math.cos(t)), head=2 * math.sin(2 * t), tail=tail + 6 * s)
