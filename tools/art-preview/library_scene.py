#!/usr/bin/env python3
"""Writes assets/scenes/library.scene.json, the screens' library symbols.

The art lives in assets/scenes/art/library/*.svg (hand-drawn SVG); this script
only lays the pieces out and writes the keyframes of the animated title, which
are easier to keep right as a few loops than by hand. Run it after changing a
position or a timing:  python3 tools/art-preview/library_scene.py
"""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "scenes", "library.scene.json")
ART = "art/library/"

KEYS = ["sheep", "elephant", "gorilla", "moose", "kangaroo",
        "ox", "wolf", "zebra", "pig", "squirrel"]

symbols = {}


def art(name, svg, origin=None):
    d = {"svg": ART + svg}
    if origin is not None:
        d["origin"] = origin
    symbols[name] = d


def clip(name, children, frames=1):
    symbols[name] = {"frames": frames, "children": children}


def child(symbol, name=None, **pose):
    c = {"symbol": symbol}
    if name:
        c["name"] = name
    for k, v in pose.items():
        c[k] = round(v, 3) if isinstance(v, float) else v
    return c


# ---- art pieces (internal; prefixed lib_) -------------------------------
art("lib_homebg", "home-bg.svg", "center")
art("lib_animalbg", "animal-bg.svg", "center")
art("lib_backbtn", "back-button.svg")            # top-left
art("lib_homebtn", "home-button.svg")            # top-left
art("lib_pause", "pause-button.svg", "center")
art("lib_resume", "resume-button.svg", "center")
art("lib_help", "help-button.svg", "center")
art("lib_cover", "cover.svg")                    # top-left
art("lib_wipe", "wipe-mask.svg")                 # top-left
art("lib_quillmoor", "quillmoor-logo.svg", "center")
art("lib_title_glow", "title-glow.svg", "center")
art("lib_title_moon", "title-moon.svg", "center")
art("lib_title_star", "title-star.svg", "center")
art("lib_dialog_board", "dialog-board.svg", "center")
art("lib_dialog_question", "dialog-question.svg", "center")
art("lib_dialog_yes", "dialog-yes.svg", "center")
art("lib_dialog_no", "dialog-no.svg", "center")
art("lib_picker_tab", "picker-tab.svg", "center")
art("lib_picker_panel", "picker-panel.svg", "center")
art("lib_highlight", "highlight-ring.svg", "center")
for k in KEYS:
    art("lib_face_" + k, "face-%s.svg" % k, "center")
    art("lib_tile_" + k, "tile-%s.svg" % k, "center")

# Letters of the title: registration at the middle of each letter's baseline.
LETTERS = [  # symbol, file, registration x, x of that point in the word
    ("lib_letter_L", "letter-L.svg", 42, 42),
    ("lib_letter_u", "letter-u.svg", 50, 178),
    ("lib_letter_l1", "letter-l1.svg", 14, 290),
    ("lib_letter_l2", "letter-l2.svg", 14, 364),
    ("lib_letter_a", "letter-a.svg", 55, 479),
    ("lib_letter_b", "letter-b.svg", 55, 637),
    ("lib_letter_o", "letter-o.svg", 55, 795),
]
WORD_CENTRE = 425
for sym, f, ox, _ in LETTERS:
    art(sym, f, [ox, 0])

# ---- plain screen symbols -------------------------------------------------
clip("HomeBg", [child("lib_homebg")])
clip("AnimalBackground", [child("lib_animalbg")])
clip("BackBtn", [child("lib_backbtn")])
clip("homeButton", [child("lib_homebtn")])
clip("btnPause", [child("lib_pause")])
clip("btnResume", [child("lib_resume")])
clip("HelpBtn", [child("lib_help")])
clip("bgcover_link", [child("lib_cover")])
clip("mask_mc", [child("lib_wipe")])
clip("quillmoor_logo", [child("lib_quillmoor")])

# ---- the animal buttons of the home screen ----------------------------------
TILE = 240
GAP = 24
TILT = [-3, 2, -2, 3, -2, 2, -3, 2, -2, 3]
FACE_SCALE = 0.92
IDLE = 96  # frames of one slow nod of a face on its button (4 s)


def idle_keys(phase):
    """A gentle nod and bob, as a sine sampled every 12 frames, shifted by `phase` frames."""
    keys = []
    for f in list(range(1, IDLE, 12)) + [IDLE]:
        t = 2 * math.pi * (f - 1 + phase) / IDLE
        keys.append({"frame": f, "rotation": round(3 * math.sin(t), 2),
                     "y": round(-4 + 3 * math.sin(t + math.pi / 2), 2)})
    return keys


for i, k in enumerate(KEYS):
    keys = idle_keys((i * 37) % IDLE)
    face = child("lib_face_" + k, scale=FACE_SCALE, **{key: keys[0][key] for key in ("rotation", "y")})
    face["keys"] = keys[1:]
    clip("lib_song_button_" + k, [child("lib_tile_" + k), face], IDLE)
buttons = []
for i, k in enumerate(KEYS):
    col, row = i % 5, i // 5
    buttons.append(child("lib_song_button_" + k, k,
                         x=float((col - 2) * (TILE + GAP)),
                         y=float((row - 0.5) * (TILE + GAP)),
                         rotation=TILT[i]))
clip("animalSongsBtn", buttons)

# ---- the song picker ------------------------------------------------------
clip("AnimalScroll", [child("lib_picker_tab")])
ENTRY_SCALE = 0.625
clip("lib_highlight_ring", [child("lib_highlight")])
for k in KEYS:
    clip("lib_picker_entry_" + k, [
        child("lib_tile_" + k),
        child("lib_face_" + k, y=-4.0, scale=FACE_SCALE),
        child("lib_highlight_ring", "highlightCover"),
    ])
entries = [child("lib_picker_panel")]
for i, k in enumerate(KEYS):
    entries.append(child("lib_picker_entry_" + k, k,
                         x=float(-882 + 196 * i), y=12.0, scale=ENTRY_SCALE))
clip("Animals", entries)

# ---- the go-home dialog ---------------------------------------------------
clip("lib_dialog_yes_button", [child("lib_dialog_yes")])
clip("lib_dialog_no_button", [child("lib_dialog_no")])
clip("lib_dialog_inner", [
    child("lib_dialog_board"),
    child("lib_dialog_question", y=-118.0),
    child("lib_dialog_yes_button", "btndialogyes", x=-214.0, y=106.0),
    child("lib_dialog_no_button", "btndialogno", x=214.0, y=106.0),
])
clip("dialogbox", [child("lib_dialog_inner", "dialogBox")])

# ---- the home title ---------------------------------------------------------
HOME_TILT = [-4, 3, -2, 2, -3, 3, -2]
HOME_LIFT = [0, 6, -4, 4, 0, -6, 2]
logo = []
for (sym, _, _, wx), tilt, lift in zip(LETTERS, HOME_TILT, HOME_LIFT):
    logo.append(child(sym, x=float(wx - WORD_CENTRE), y=float(90 + lift), rotation=tilt))
logo.insert(0, child("lib_title_star", x=-470.0, y=-90.0, scale=0.7))
logo.append(child("lib_title_moon", x=500.0, y=-70.0, scale=0.42))
clip("AnimalSongsLogo", logo)

# ---- the animated title of the splash ----------------------------------------
# 84 frames (3.5 s at 24 fps). The moon rises, the letters pop up one after the
# other, then hop in a wave and settle; frame 84 is the resting picture.
# The splash places the title 5 % of the screen right of and below the centre;
# the art is drawn that much up and to the left of the registration point so
# that on screen it looks centred.
FRAMES = 84
SHIFT_X, SHIFT_Y = -88.0, -57.0
BASE_Y = 230.0
title = [child("lib_title_glow", x=SHIFT_X, y=SHIFT_Y, alpha=0.0,
               keys=[{"frame": 16, "alpha": 1.0}])]
title.append(child("lib_title_moon", x=SHIFT_X, y=SHIFT_Y + 60, scale=0.8, alpha=0.0,
                   keys=[{"frame": 10, "alpha": 1.0},
                         {"frame": 36, "y": SHIFT_Y - 130, "scale": 1.0},
                         {"frame": 60, "y": SHIFT_Y - 140},
                         {"frame": FRAMES, "y": SHIFT_Y - 130}]))
STARS = [(-430, -210, 18, 0.9), (400, -230, 24, 1.0), (-300, -40, 30, 0.7),
         (330, -20, 34, 0.75), (480, -90, 40, 0.6), (-500, -90, 44, 0.6)]
for sx, sy, f, s in STARS:
    title.append(child("lib_title_star", frames="%d-%d" % (f, FRAMES),
                       x=SHIFT_X + sx, y=SHIFT_Y + sy, scale=0.05, rotation=-40,
                       keys=[{"frame": f + 5, "scale": s * 1.3, "rotation": 0},
                             {"frame": f + 9, "scale": s}]))
for i, (sym, _, _, wx) in enumerate(LETTERS):
    x = SHIFT_X + wx - WORD_CENTRE
    y = SHIFT_Y + BASE_Y
    f = 12 + 4 * i
    w = 52 + 3 * i
    title.append(child(sym, frames="%d-%d" % (f, FRAMES), x=x, y=y, scale=0.1,
                       keys=[{"frame": f + 4, "y": y - 40, "scale_x": 0.9, "scale_y": 1.25},
                             {"frame": f + 8, "y": y, "scale_x": 1.12, "scale_y": 0.86},
                             {"frame": f + 11, "scale_x": 1.0, "scale_y": 1.0},
                             {"frame": w},
                             {"frame": w + 4, "y": y - 36, "rotation": -4 if i % 2 else 4},
                             {"frame": w + 8, "y": y, "rotation": 0}]))
clip("LullaboLogo", title, FRAMES)

doc = {"lullabo-scene": 1, "symbols": symbols}
with open(OUT, "w") as fh:
    json.dump(doc, fh, indent=1)
    fh.write("\n")
print("wrote", OUT)
