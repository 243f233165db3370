"""Light and depth shared by every animal's scenes.

`ground_shadow(width, dx)` is the first (lowest) part of a character's rig: a
soft contact shadow on the ground under its feet, `width` units across, about
the rig's origin (the feet) moved `dx` along the ground. It rides with the
character's root, so it goes where the code moves the character.
"""
from rig import Part


def ground_shadow(width, dx=0.0):
    k = width / 100.0
    return Part("shadow", None, (dx, 0), "shadow", scale=(k, max(0.6, min(1.2, k))))
