#!/usr/bin/env python3
"""Writes assets/scenes/library.scene.json, the screens' library symbols.

The art lives in assets/scenes/art/library/*.svg (hand-drawn SVG); this script
only lays the pieces out and writes the keyframes of the animated title, which
are easier to keep right as a few loops than by hand. Run it after changing a
position, a timing or a text:  /usr/bin/python3 tools/art-preview/library_scene.py
(the text labels are measured with python3-fonttools, see text_layout.py).
"""
import json
import math
import os

import text_layout as tl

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


def text(name, line, size, color):
    symbols[name] = {"text": line, "font": tl.FONT, "size": size, "color": color}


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


# ---- the parental gate -------------------------------------------------------
# The board is 1400 x 800 with its registration at the middle of its bottom
# edge: the gate is placed at y = H / 2 + half its height, which so puts it in
# the middle of the screen. Keys in two rows of six: 1-5 and del, 6-0 and OK.
DARK = "#3E2F3A"
GATE_W, GATE_H = 1400, 800
art("lib_gate_board", "gate-board.svg", [GATE_W / 2, GATE_H])
art("lib_gate_key", "gate-key.svg", "center")
art("lib_gate_delete", "gate-delete.svg", "center")
art("lib_gate_ok", "gate-ok.svg", "center")
art("lib_gate_cover", "cover.svg", "center")
clip("cover", [child("lib_gate_cover")])

QUESTION_SIZE, ANSWER_SIZE, DIGIT_SIZE = 84, 64, 110
text("lib_gate_question", "What is 10 + 1 ?", QUESTION_SIZE, DARK)
text("lib_gate_answer", "Your Answer : ", ANSWER_SIZE, "#6D4C41")
KEY_LEFT, KEY_TOP, KEY_W, KEY_H, KEY_GAP = 60, 365, 193.3, 178, 24
DIGITS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"]
lock = [child("lib_gate_board"),
        child("lib_gate_question", "questionTxt", x=215.0 - GATE_W / 2,
              y=128 - tl.DIGIT_MIDDLE * QUESTION_SIZE - GATE_H),
        child("lib_gate_answer", "wrongAnsTxt", x=100.0 - GATE_W / 2,
              y=265 - tl.DIGIT_MIDDLE * ANSWER_SIZE - GATE_H)]


def key_centre(col, row):
    return (KEY_LEFT + KEY_W / 2 + col * (KEY_W + KEY_GAP) - GATE_W / 2,
            KEY_TOP + KEY_H / 2 + row * (KEY_H + KEY_GAP) - GATE_H)


for i, name in enumerate(DIGITS):
    digit = str((i + 1) % 10)
    text("lib_gate_digit_" + digit, digit, DIGIT_SIZE, DARK)
    clip("lib_gate_button_" + digit, [
        child("lib_gate_key"),
        child("lib_gate_digit_" + digit, x=-tl.width(digit, DIGIT_SIZE) / 2,
              y=-tl.DIGIT_MIDDLE * DIGIT_SIZE - 6)])
    x, y = key_centre(i % 5, i // 5)
    lock.append(child("lib_gate_button_" + digit, name, x=x, y=y))
clip("lib_gate_delete_button", [child("lib_gate_delete")])
clip("lib_gate_ok_button", [child("lib_gate_ok")])
x, y = key_centre(5, 0)
lock.append(child("lib_gate_delete_button", "btndel", x=x, y=y))
x, y = key_centre(5, 1)
lock.append(child("lib_gate_ok_button", "btnok", x=x, y=y))
clip("lib_gate", lock)
clip("parentalLock", [child("lib_gate", "parental_lock")])

# ---- the help screen ------------------------------------------------------------
# The panel is 1800 x 1000, centred; its window (10-90 % across, 17-87 % down)
# shows the FAQ, 1000 units wide, registration top-left, its text kept to the
# left 88 % so that the window never cuts a line at any aspect.
art("lib_help_panel", "help-panel.svg", "center")
HEADING_SIZE = 60
HEADING = "For grown-ups"
text("lib_help_heading", HEADING, HEADING_SIZE, DARK)
clip("HelpViewPanel", [child("lib_help_panel"),
                       child("lib_help_heading", x=-tl.width(HEADING, HEADING_SIZE) / 2,
                             y=100 - tl.DIGIT_MIDDLE * HEADING_SIZE - 500)])

art("lib_support", "support-button.svg", "center")
SUPPORT_SIZE = 60
SUPPORT = "Write to us"
text("lib_support_label", SUPPORT, SUPPORT_SIZE, DARK)
clip("supportBtn", [child("lib_support"),
                    child("lib_support_label", x=160.0 - 300, y=80 - tl.DIGIT_MIDDLE * SUPPORT_SIZE - 85)])

PARENTS = "Parents' corner"
FAQ_W, FAQ_LEFT, FAQ_TEXT_W = 1000, 60, 830
Q_SIZE, A_SIZE, Q_COLOR, A_COLOR, DETAIL_COLOR = 44, 36, "#C2577A", DARK, "#4A5A9A"
FAQ = [
    ("What is Lullabo?", [
        "Ten animated songs about animals for small children: sheep, elephant, gorilla, "
        "moose, kangaroo, ox, wolf, zebra, pig and squirrel. Each song plays over three "
        "picture-book scenes, and the line being sung is shown at the bottom of the screen, "
        "turning from black to white as it is sung."]),
    ("How does my child use it?", [
        "Tap an animal on the home screen to start its song; the other songs follow one "
        "after another. Tap the animals and things in a scene to make them move and make "
        "their sounds.",
        "Pull down the tab at the top of the screen to choose another song. The pause "
        "button stops song and scene until the play button is tapped. The house button "
        "asks, in pictures, before it goes home: the tick goes home, the cross carries on."]),
    ("Does it need the internet? Any ads?", [
        "No. Everything Lullabo plays is on this device, so it works offline. It shows no "
        "ads and has nothing to buy."]),
    ("What is in the parents\u2019 corner?", [
        "Tap \u201c" + PARENTS + "\u201d at the bottom right of this page. There you choose "
        "whether the songs sing their words or hum their tunes (they start sung), "
        "set the bedtime timer, and switch the record of use on or off. Lullabo keeps your "
        "choices on this device and remembers them the next time it starts."]),
    ("How does the bedtime timer work?", [
        "Choose \u201cafter this song\u201d, or 10, 20 or 30 minutes. The minutes count from "
        "when you choose, and from the start each time Lullabo opens while the choice stays. "
        "A pick of another song or a trip to the home screen does not stop the count.",
        "When the time is up, the song playing finishes. Then, instead of the next song, a "
        "good-night screen shows the ten animals asleep under the stars, with a slow hummed "
        "lullaby that grows quieter until it is silent a minute later, while the screen "
        "slowly dims. After that the device may dim and sleep as it usually does. If your "
        "child is on the home screen when the time is up, the good-night screen comes at once.",
        "On the good-night screen a tap only makes a soft twinkle. To leave it, tap the "
        "\u201c?\u201d and answer the sum: Lullabo goes to the home screen, and the timer "
        "starts counting again. Choose \u201coff\u201d and the songs follow one another as "
        "before."]),
    ("What does Lullabo record?", [
        "A few named events, kept on this device and nothing about your child: that a "
        "session and the app started (\u201csession.start\u201d, then \u201cAndroid: Lullabo "
        "App started.\u201d), and that a song started (\u201cAndroid: KEY Song Started.\u201d, "
        "KEY being the animal\u2019s name; the \u201cAndroid:\u201d is part of the name on "
        "every system). On phones, tablets "
        "and other devices with an ARM processor it also notes the end of a session when "
        "the app goes to the background; on other computers, minimising the window "
        "records nothing.",
        "Each event is one line: the time, a session number counted on this device, and "
        "the event\u2019s name. They are kept in a small file that never grows past a fixed "
        "size, and nothing in it identifies your child or your device.",
        "Nothing leaves the device unless whoever built your copy of Lullabo set it up to "
        "send these lines to their own collector; then only the event names and times are "
        "sent, with the app\u2019s name and version, and the session number stays here. No "
        "social network is told anything: on a computer there is none.",
        "To stop it, switch \u201cReporting\u201d off in the parents\u2019 corner: from then on "
        "nothing is recorded, on this visit and the next ones, until you switch it on again."]),
    ("Why is help behind a sum?", [
        "The sum keeps small fingers in the songs. A grown-up types the answer on the keypad "
        "and taps the tick. A tap beside the keypad, or on the back arrow, goes back to the "
        "animals."]),
    ("How do I contact support?", [
        "Tap \u201c" + SUPPORT + "\u201d under this panel. Your e-mail app opens a new "
        "message to",
        ("supportAddressTxt", "support@lullabo.example"),
        "with the version of Lullabo already written in it. Lullabo stays on this page while "
        "you write."]),
    ("Which version is this?", [("versionTxt", "Lullabo")]),
]
faq = []
y = 30.0
line_no = 0


def faq_line(words, size, color, name=None):
    global y, line_no
    line_no += 1
    sym = "lib_faq_line_%d" % line_no
    text(sym, words, size, color)
    faq.append(child(sym, name, x=float(FAQ_LEFT), y=y))
    y += tl.LINE_BOX * size * 1.08


for question, answer in FAQ:
    for line in tl.wrap(question, Q_SIZE, FAQ_TEXT_W):
        faq_line(line, Q_SIZE, Q_COLOR)
    y += 6
    for paragraph in answer:
        if isinstance(paragraph, tuple):  # a line that the help screen fills in
            faq_line(paragraph[1], A_SIZE, DETAIL_COLOR, paragraph[0])
        else:
            for line in tl.wrap(paragraph, A_SIZE, FAQ_TEXT_W):
                faq_line(line, A_SIZE, A_COLOR)
        y += 14
    y += 40
# The FAQ's extent: an invisible sheet under the text, its full width and height.
faq.insert(0, child("lib_wipe", x=0.0, y=0.0, scale_x=FAQ_W / 1000, scale_y=y / 100, alpha=0.0))
clip("FAQ", faq)

# ---- the parents' corner: the help screen's second page ----------------------------
# The button in the bottom right corner of the help page, and the panel it opens:
# the help panel's board with three rows of choices, each choice a clip of two
# frames (1: not chosen, 2: chosen) that the app stops on the right one.
art("lib_parents_btn", "parents-button.svg", "center")
PARENTS = "Parents' corner"
PARENTS_BTN_SIZE = 50
text("lib_parents_btn_label", PARENTS, PARENTS_BTN_SIZE, DARK)
clip("ParentsBtn", [child("lib_parents_btn"),
                    child("lib_parents_btn_label", x=160.0 - 300, y=80 - tl.DIGIT_MIDDLE * PARENTS_BTN_SIZE - 85)])

for width in (180, 240, 360):
    art("lib_choice_off_%d" % width, "choice-off-%d.svg" % width, "center")
    art("lib_choice_on_%d" % width, "choice-on-%d.svg" % width, "center")
ROW_TITLE_SIZE, HINT_SIZE = 48, 32
ROW_LEFT, PILL_GAP = -700.0, 14.0
ROWS = [  # title, y of the title, y of the pills' middle, text size, [(instance name, words, pill width)]
    ("Songs", -322.0, -188.0, 44, [("chooseSung", "sung", 240), ("chooseHummed", "hummed", 240)]),
    ("Bedtime timer", -92.0, 42.0, 40, [("bedtimeOff", "off", 180), ("bedtimeSong", "after this song", 360),
                                        ("bedtime10", "10 min", 240), ("bedtime20", "20 min", 240),
                                        ("bedtime30", "30 min", 240)]),
    ("Reporting", 168.0, 302.0, 44, [("reportingOn", "on", 240), ("reportingOff", "off", 240)]),
]
HINT = "When the time is up, the song playing finishes and a good-night screen follows."
panel = [child("lib_help_panel")]
text("lib_parents_heading", PARENTS, HEADING_SIZE, DARK)
panel.append(child("lib_parents_heading", x=-tl.width(PARENTS, HEADING_SIZE) / 2,
                   y=100 - tl.DIGIT_MIDDLE * HEADING_SIZE - 500))
for title, ty, py, size, choices in ROWS:
    sym = "lib_parents_row_" + title.split()[0].lower()
    text(sym, title, ROW_TITLE_SIZE, "#C2577A")
    panel.append(child(sym, x=ROW_LEFT, y=ty))
    x = ROW_LEFT
    for name, words, width in choices:
        for state, color in (("off", DARK), ("on", "#FFFFFF")):
            text("lib_choice_%s_%s" % (name, state), words, size, color)
        label = dict(x=-tl.width(words, size) / 2, y=-tl.DIGIT_MIDDLE * size - 4)
        clip("lib_choice_" + name, [
            child("lib_choice_off_%d" % width, frames="1"),
            child("lib_choice_%s_off" % name, frames="1", **label),
            child("lib_choice_on_%d" % width, frames="2"),
            child("lib_choice_%s_on" % name, frames="2", **label),
        ], 2)
        panel.append(child("lib_choice_" + name, name, x=x + width / 2, y=py, plays=False))
        x += width + PILL_GAP
text("lib_parents_hint", HINT, HINT_SIZE, DARK)
panel.append(child("lib_parents_hint", x=ROW_LEFT, y=112.0))
clip("ParentsPanel", panel)

# ---- the good-night screen -------------------------------------------------------
# A night sky (cover-fitted), and the ten animals asleep on pillow clouds in two
# rows of five, breathing slowly; a tap gives a twinkle, a star that swells and fades.
art("lib_night_sky", "good-night-sky.svg", "center")
art("lib_night_pillow", "night-pillow.svg", "center")
art("lib_night_zzz", "night-zzz.svg", "center")
clip("GoodNightSky", [child("lib_night_sky")])
BREATH = 120  # frames of one slow breath (5 s)
CELL_W, CELL_H = 310, 270
LEAN = [-14, 12, -10, 15, -12, 10, -15, 12, -10, 14]
sleepers = []
for i, k in enumerate(KEYS):
    art("lib_face_%s_asleep" % k, "face-%s-asleep.svg" % k, "center")
    phase = (i * 29) % BREATH
    keys = []
    for f in list(range(1, BREATH, 15)) + [BREATH]:
        t = 2 * math.pi * (f - 1 + phase) / BREATH
        keys.append({"frame": f, "scale_y": round(1 + 0.025 * math.sin(t), 4), "y": round(-38 - 2 * math.sin(t), 2)})
    face = child("lib_face_%s_asleep" % k, rotation=LEAN[i], scale=0.95, **{key: keys[0][key] for key in ("scale_y", "y")})
    face["keys"] = keys[1:]
    zk = [{"frame": 1, "alpha": 0.0, "y": -150.0}, {"frame": 60, "alpha": 0.9, "y": -175.0},
          {"frame": BREATH, "alpha": 0.0, "y": -200.0}]
    z = child("lib_night_zzz", x=70.0 if LEAN[i] < 0 else -70.0, y=-150.0, alpha=0.0, scale=1.1)
    z["keys"] = zk[1:]
    sleeper = [child("lib_night_pillow", y=30.0), face]
    if i % 3 == 0:
        sleeper.append(z)
    clip("lib_sleeper_" + k, sleeper, BREATH)
    col, row = i % 5, i // 5
    sleepers.append(child("lib_sleeper_" + k, k, x=float((col - 2) * CELL_W + (CELL_W / 2 if row else 0) - CELL_W / 4),
                          y=float((row - 0.5) * CELL_H)))
clip("GoodNightAnimals", sleepers)
TWINKLE = 29  # frames (1.2 s)
clip("GoodNightTwinkle", [child("lib_title_star", scale=0.2, alpha=0.0, rotation=-30,
                                keys=[{"frame": 7, "scale": 1.0, "alpha": 1.0, "rotation": 0},
                                      {"frame": TWINKLE, "scale": 0.6, "alpha": 0.0, "rotation": 20}])], TWINKLE)

# ---- a tapped character's answer: a burst of the kit's sparkles ---------
# Six sparkles fly out from the centre of a 200 x 200 box, turning and fading,
# in TAP_BURST_FRAMES frames; the scene controller shows it over what was tapped.
TAP_BURST_FRAMES = 14
symbols["lib_tap_sparkle"] = {"svg": "kit/art/sparkle.svg"}  # the kit's own sparkle
burst = []
for i in range(6):
    a = math.radians(i * 60 + 15 * (i % 2))
    reach = 100 if i % 2 else 80
    burst.append({"symbol": "lib_tap_sparkle", "keys": [
        {"frame": 1, "x": round(math.cos(a) * 18, 2), "y": round(math.sin(a) * 18, 2), "scale": 0.5, "rotation": 0, "alpha": 1},
        {"frame": 8, "x": round(math.cos(a) * reach * 0.8, 2), "y": round(math.sin(a) * reach * 0.8, 2), "scale": 1.1,
         "rotation": 45, "alpha": 1},
        {"frame": TAP_BURST_FRAMES, "x": round(math.cos(a) * reach, 2), "y": round(math.sin(a) * reach, 2), "scale": 0.6,
         "rotation": 90, "alpha": 0}]})
clip("tapBurst", burst, TAP_BURST_FRAMES)

doc = {"lullabo-scene": 1, "symbols": symbols}
with open(OUT, "w") as fh:
    json.dump(doc, fh, indent=1)
    fh.write("\n")
print("wrote", OUT)
