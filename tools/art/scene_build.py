"""What an animal's scene script builds its scene file with: the animal's art
folder, the clips made so far, and the small pieces every scene is put
together from (placed symbols, tap areas, hint arrows, markers, tappable
clips, blinking eyes, children that ride with a rig's part).

    scene = SceneBuilder("wolf", arrow_scale=0.6, marker="wf_marker")
    art, clip, tappable = scene.art, scene.clip, scene.tappable
    ...                                   # draw the art, make the clips
    scene.root("wolf_sc_")                # the root clip: one frame a scene
    scene.write()
    scene.report()

The options of `SceneBuilder` are the animal's defaults; every piece takes
its own value too.
"""
import json
import os
import re

import rig
from rig import apply, compose, to_runs
from svgkit import ArtWriter, write_scene

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes")
KIT = "kit/kit.scene.json"
# the kit's sky and its lights keep their colours in a scene's light: they are what gives it (and the
# hint arrows, tap areas and bursts are not part of the picture)
KIT_LIGHTS = re.compile(r"^(sky_|veil_|sun|moon|star|sparkle|arrow|tap_area|note|heart|zzz)")
CENTRED = (-600, -400, 1200, 800)   # viewBox of scenery drawn about a fill container's centre
CANVAS = (0, 0, 1200, 800)          # viewBox of scenery for the top-left container
TAP_RADIUS = 50                     # the kit's `tap_area` is a round of this radius
SCENE_COUNT = 3                     # scenes of an animal: frame N of its root clip holds scene N
BLINK_CLOSED = 3                    # frames a blink keeps the eyes closed
PLACE_DIGITS = 2                    # places in a clip are written to hundredths


def mix(hex6, tone, amount):
    """#hex6 moved `amount` (0..1) of the way to the colour `tone` (#RRGGBB)."""
    a = [int(hex6[i:i + 2], 16) for i in (0, 2, 4)]
    b = [int(tone[1 + i:3 + i], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02X}" for x, y in zip(a, b))


def c(symbol, x=0, y=0, **kw):
    """A symbol placed in a clip; `kw` adds the child's other keys (scale, name, frames, ...)."""
    d = {"symbol": symbol, "x": round(x, PLACE_DIGITS), "y": round(y, PLACE_DIGITS)}
    d.update(kw)
    return d


def with_eyes(rig, eyes):
    """The rig with its `eyes` part showing `eyes` (a blink clip, say)."""
    rig.by_name["eyes"].symbol = eyes
    return rig


def follow(a, rig, part, symbol, offset, frames, **extra):
    """A child that rides with a part of the rig (a tap area, a passenger) without turning."""
    keys = []
    for f in range(1, frames + 1):
        _, (x, y, sx, sy, r), _ = a.world(rig, f)[part]
        px, py = apply(compose(x, y, sx, sy, r), *offset)
        keys.append({"frame": f, "x": round(px, PLACE_DIGITS), "y": round(py, PLACE_DIGITS)})
    return {"symbol": symbol, "keys": keys, **extra}


class SceneBuilder:
    """One animal's scene file in the making: `assets/scenes/<key>.scene.json`
    and its art in `assets/scenes/art/<key>/`.

    arrow_scale: the hint arrows' scale. marker: the symbol of the scenes'
    invisible markers. scale: a tappable clip's scale when none is given.
    """

    def __init__(self, key, arrow_scale, marker=None, scale=1.0):
        self.key = key
        self.path = os.path.join(SCENES, f"{key}.scene.json")
        self.art = ArtWriter(os.path.join(SCENES, "art", key), f"art/{key}")
        self.symbols = {}
        self.arrow_scale = arrow_scale
        self.marker_symbol = marker
        self.scale = scale

    def clip(self, name, frames, children):
        self.symbols[name] = {"frames": frames, "children": children}
        return name

    def rig_clip(self, name, a, rig, tap=None, extra=(), under=(), names=None):
        """The clip of an animated rig: `under` (behind it), its parts, then `extra`, then a tap area
        (cx, cy, rx, ry) if given. `names` names parts' children (part: name) for the controller."""
        kids = list(under) + a.children(rig, names) + list(extra)
        if tap:
            kids.append(self.tap_area(*tap))
        return self.clip(name, a.frames, kids)

    def tap_area(self, cx, cy, rx, ry, **extra):
        """An unseen round that makes a small character easy to tap; `extra` adds a name or frames."""
        return {"symbol": "tap_area", "x": cx, "y": cy, "scale_x": rx / TAP_RADIUS, "scale_y": ry / TAP_RADIUS, "alpha": 0,
                **extra}

    def follow_tap(self, a, rig, part, cx, cy, rx, ry):
        """A tap area about cx, cy from a part of the rig that rides with it on every frame of `a`."""
        return follow(a, rig, part, "tap_area", (cx, cy), a.frames, scale_x=rx / TAP_RADIUS, scale_y=ry / TAP_RADIUS, alpha=0)

    def arrow(self, name, x, y, rot=0, scale=None):
        """A hint arrow with its tip at x, y; `rot` turns it (0 points down, 90 left)."""
        return {"symbol": "arrow", "name": name, "x": x, "y": y, "rotation": rot,
                "scale": self.arrow_scale if scale is None else scale}

    def marker(self, name, x, y, symbol=None):
        """An invisible point the controller reads positions from."""
        return {"symbol": symbol or self.marker_symbol, "name": name, "x": x, "y": y, "visible": False}

    def tappable(self, symbol, name, x, y, scale=None, flip=False, plays=False):
        """A named clip in a scene. It rests on frame 1 until tapped (`plays=False`); `plays=None`
        leaves it to the clip's own default, playing on its own. `flip` turns it to face left."""
        scale = self.scale if scale is None else scale
        d = {"symbol": symbol, "name": name, "x": round(x, PLACE_DIGITS), "y": round(y, PLACE_DIGITS)}
        if plays is not None:
            d["plays"] = plays
        if flip:
            d["scale_x"], d["scale_y"] = -scale, scale
        elif scale != 1:
            d["scale"] = scale
        return d

    def tinted(self, name, new, tone, amount):
        """A copy `new` of the art `name` (the animal's own or the kit's) with each colour moved
        `amount` (0..1) of the way to `tone`."""
        if new not in self.art.symbols:
            if name in self.art.symbols:
                entry = self.art.symbols[name]
                src = os.path.join(self.art.folder, os.path.basename(entry["svg"]))
            else:
                entry = self.kit_symbols()[name]
                src = os.path.join(SCENES, os.path.dirname(KIT), entry["svg"])
            with open(src) as f:
                text = f.read()
            text = re.sub(r'((?:fill|stroke|stop-color)=")#([0-9A-Fa-f]{6})(")',
                          lambda m: m.group(1) + mix(m.group(2), tone, amount) + m.group(3), text)
            fname = new.replace("_", "-") + ".svg"
            with open(os.path.join(self.art.folder, fname), "w") as f:
                f.write(text)
            self.art.symbols[new] = dict(entry, svg=f"{self.art.rel}/{fname}")
        return new

    def in_light(self, children, suffix, tone, amount, keep=(), also=(), scenery=None, kit=None):
        """The scene's children in the scene's light: every named clip (the characters, their props)
        and every piece of the kit's scenery (clouds, trees, flowers, birds, children) is copied as
        `<name>_<suffix>` with each colour moved `amount` of the way to `tone`, with the art and clips
        it uses, so a dusk or night sky's foreground is not in daylight colours. The kit's art is
        copied into the animal's folder; the kit's skies and lights (`KIT_LIGHTS`) and the animal's
        own unnamed scenery, drawn for its sky, keep their colours. Instance names stay as they are;
        art named in `keep` (water that must match the lake it lies in) keeps its colours; the
        animal's unnamed pieces named in `also` (a bench, a bush) take the light too. The unnamed
        scenery (the kit's, and `also`) takes `scenery` of the tone (1.75 x `amount` unless given):
        it stands away from the characters, deeper in the sky's light. `kit`, if given, is the share
        for the kit's art inside the named clips (white clouds a child taps in a night sky).
        """
        scenery = min(0.5, 1.75 * amount) if scenery is None else scenery
        named = self.light_copier(suffix, tone, amount, keep, amount if kit is None else kit)
        far = self.light_copier(f"{suffix}_far", tone, scenery, keep, scenery)
        kit = self.kit_symbols()

        def lit(ch):
            if ch.get("name") and ch["symbol"] in self.symbols:
                return dict(ch, symbol=named(ch["symbol"]))
            if ch["symbol"] in also or (ch["symbol"] in kit and ch["symbol"] not in self.symbols):
                return dict(ch, symbol=far(ch["symbol"]))
            return ch

        return [lit(ch) for ch in children]

    def light_copier(self, suffix, tone, amount, keep, kit_amount):
        """What `in_light` copies a symbol with: the symbol's name in the light, its copy made once."""
        done = {}
        kit = self.kit_symbols()

        def art_copy(name, new=None):
            return self.tinted(name, new or f"{name}_{suffix}", tone, amount if name in self.art.symbols else kit_amount)

        def idle_copy(sym):
            # the breathing and blinking clips of idle life, made when the file is written
            new = f"{sym}_{suffix}"
            if new not in rig.IDLE_CLIPS:
                entry = rig.IDLE_CLIPS[sym]
                if "blink" in entry:
                    eyes = copy(entry["blink"])
                    if entry["blink"] + "_closed" in self.art.symbols:
                        art_copy(entry["blink"] + "_closed", eyes + "_closed")
                    rig.IDLE_CLIPS[new] = dict(entry, blink=eyes)
                else:
                    rig.IDLE_CLIPS[new] = dict(entry, children=[dict(ch, symbol=copy(ch["symbol"])) for ch in entry["children"]])
            return new

        def copy(sym):
            if sym in keep or sym is None:
                return sym
            if sym in self.art.symbols:
                return art_copy(sym)
            if sym in rig.IDLE_CLIPS:
                return idle_copy(sym)
            if sym in kit and sym not in self.symbols:
                if KIT_LIGHTS.match(sym):
                    return sym
                if "svg" in kit[sym]:
                    return art_copy(sym)
            elif sym not in self.symbols:
                return sym
            if sym not in done:
                new = f"{sym}_{suffix}"
                done[sym] = new
                src = self.symbols.get(sym) or kit[sym]
                kids = []
                for ch in src["children"]:
                    ch = dict(ch)
                    ch["symbol"] = copy(ch["symbol"])
                    if "keys" in ch:
                        ch["keys"] = [dict(k, symbol=copy(k["symbol"])) if "symbol" in k else k for k in ch["keys"]]
                    kids.append(ch)
                self.symbols[new] = dict(src, children=kids)
            return done[sym]

        return copy

    def kit_symbols(self):
        """The kit's symbols as its scene file holds them."""
        if not hasattr(self, "_kit"):
            with open(os.path.join(SCENES, KIT)) as f:
                self._kit = json.load(f)["symbols"]
        return self._kit

    def blink(self, period, eyes, closed=None, stem=None):
        """Eyes that blink about once a period at irregular times (now and then twice in a row),
        as a self-playing clip named `<stem>blink_<period>` (stem: `<eyes>_` unless given; closed:
        `<eyes>_closed` unless given). Give each character its own period so that they do not
        blink together."""
        name = f"{stem or eyes + '_'}blink_{period}"
        if name not in self.symbols:
            frames = 2 * period + period // 2
            starts = (period - BLINK_CLOSED, frames - 4 * BLINK_CLOSED, frames - 2 * BLINK_CLOSED)
            shut = sorted({f for s in starts for f in range(s, s + BLINK_CLOSED)})
            spell = lambda fs: ",".join(f"{a}-{b}" if b > a else f"{a}" for a, b in to_runs(fs))
            self.clip(name, frames, [{"symbol": eyes, "frames": spell([f for f in range(1, frames + 1) if f not in shut])},
                                     {"symbol": closed or eyes + "_closed", "frames": spell(shut)}])
        return name

    def root(self, container):
        """The root clip, named as the animal: frame N holds the scene `<container>N`."""
        names = [f"{container}{n}" for n in range(1, SCENE_COUNT + 1)]
        return self.clip(self.key, SCENE_COUNT, [{"symbol": s, "name": s, "frames": n} for n, s in enumerate(names, 1)])

    def write(self):
        write_scene(self.path, self.art, self.symbols, root=self.key, imports=[KIT])
        return self.path

    def report(self):
        print(f"{self.key}:", len(self.art.symbols), "art,", len(self.symbols), "clips")
