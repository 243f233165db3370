"""Props that more than one animal's scenes use, drawn into the animal's own
folder under its prefix P: the windmill (art `<P>mill_tower` and
`<P>mill_sails`, clip `<P>windmill`).
"""
from rig import Anim, Part, Rig
from scene_build import c
from svgkit import *  # noqa: F401,F403

W = 4
MILL_HUB = (0, -196)    # the sails turn about it; the tower's foot is at 0,0
MILL_FRAMES = 48


def windmill_art(art, P):
    """A round tower with a cap, and its four sails about their hub."""
    t = path("M-44,0 L-30,-170 Q0,-184 30,-170 L44,0 Z", CREAM, w=W)
    t += shade("M12,-176 Q24,-174 30,-170 L44,0 L22,0 Z", 0.16)
    t += path("M-40,-168 Q0,-236 40,-168 Q0,-156 -40,-168 Z", BERRY, w=W)
    t += rect(-12, -52, 24, 52, COCOA, rx=12, w=W) + circle(0, -120, 12, SUN, w=3)
    art.add(P + "mill_tower", (-50, -220, 100, 226), t)
    s = ""
    for ang in (0, 90, 180, 270):
        s += f'<g transform="rotate({ang})">' + rect(-5, -130, 10, 124, COCOA, rx=5, w=3)
        s += rect(5, -126, 34, 96, CREAM, rx=6, w=3) + stroke_path("M5,-94 L39,-94 M5,-62 L39,-62 M22,-126 L22,-30", 2.5, COCOA, 0.7) + "</g>"
    s += circle(0, 0, 13, COCOA, w=W) + circle(-3, -3, 4, WHITE, stroke=False, opacity=0.5)
    art.add(P + "mill_sails", (-140, -140, 280, 280), s)


def windmill(scene, P):
    """The windmill: the sails start turning on 2; one slow turn and a half. 48 frames."""
    a = Anim(MILL_FRAMES).key(1, s=0).key(2, s=4, ease="in").key(40, s=520, ease="lin").key(MILL_FRAMES, s=540, ease="out")
    kids = [c(P + "mill_tower")] + a.children(Rig([Part("s", None, MILL_HUB, P + "mill_sails")]))
    return scene.clip(P + "windmill", MILL_FRAMES, kids)
