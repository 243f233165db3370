"""Skeleton animation for scene files.

A scene file's clips animate each child by its own keyframes, in the clip's
own coordinates. Characters are easier to pose as a skeleton: a forearm turns
at the elbow and follows the upper arm, the head follows the body. A `Rig`
names the parts (art symbols) with their parent and joint; an `Anim` gives
eased keyframes per channel (``"arm_r"`` is the rotation of arm_r,
``"body.y"`` its offset, ``"root.sx"`` a flip of the whole character,
``"mouth.sym"`` which art the part shows, None hiding it). `Anim.children()`
solves every frame and writes the flat children list of a clip symbol, one
key per frame where the motion is not already linear.

    rig = Rig([Part("body", None, (0, 0), "g_body"),
               Part("head", "body", (0, -115), "g_head")])
    a = Anim(24)
    a.key(1, head=0).key(12, head=-10, ease="io").key(24, head=0)
    clip = {"frames": 24, "children": a.children(rig)}
"""
import math
import re

EASES = {
    "lin": lambda t: t,
    "io": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) * (1 - t),
    "hold": lambda t: 0.0,
    "back": lambda t: t * t * (2.7 * t - 1.7),  # pulls back a little before it goes
    "overshoot": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
}


class Part:
    def __init__(self, name, parent, at, symbol, rot=0.0, scale=(1.0, 1.0), alpha=1.0, tap=False):
        self.name, self.parent, self.at, self.symbol = name, parent, at, symbol
        self.rot0, self.scale0, self.alpha0 = rot, scale, alpha


class Rig:
    """Parts listed bottom first (drawing order); parents are any earlier or later part, or None.
    `idle=False` keeps a character from breathing and blinking on its own (see `idle_life`);
    `idle="float"` makes a thing that floats on water (a flower, a leaf) bob gently instead."""

    def __init__(self, parts, idle=True):
        self.parts = parts
        self.by_name = {p.name: p for p in parts}
        self.idle = idle

    def extended(self, extra, before=None):
        """A copy with more parts, inserted before the named part (or on top)."""
        parts = list(self.parts)
        if before is None:
            parts += extra
        else:
            i = [p.name for p in parts].index(before)
            parts[i:i] = extra
        return Rig(parts, self.idle)


class Anim:
    def __init__(self, frames):
        self.frames = frames
        self.tracks = {}  # channel -> list of (frame, value, ease)

    def key(self, frame, ease="io", **channels):
        for ch, v in channels.items():
            ch = ch.replace("__", ".")
            if "." not in ch:
                ch += ".rot"
            tr = self.tracks.setdefault(ch, [])
            tr[:] = [k for k in tr if k[0] != frame]
            tr.append((frame, v, ease))
            tr.sort(key=lambda k: k[0])
        return self

    def keys(self, channel, pairs, ease="io"):
        for f, v in pairs:
            self.key(f, ease, **{channel.replace(".", "__"): v})
        return self

    def value(self, ch, f, default):
        tr = self.tracks.get(ch)
        if not tr:
            return default
        if ch.endswith(".sym"):
            cur = default
            for fr, v, _ in tr:
                if fr <= f:
                    cur = v
            return cur
        if f <= tr[0][0]:
            return tr[0][1]
        for (f0, v0, e), (f1, v1, _) in zip(tr, tr[1:]):
            if f0 <= f < f1:
                t = (f - f0) / (f1 - f0) if f1 > f0 else 1
                return v0 + (v1 - v0) * EASES[e](t)
        return tr[-1][1]

    # -- solving -------------------------------------------------------------
    def local(self, part, f):
        n = part.name
        x = part.at[0] + self.value(n + ".x", f, 0.0)
        y = part.at[1] + self.value(n + ".y", f, 0.0)
        r = part.rot0 + self.value(n + ".rot", f, 0.0)
        s = self.value(n + ".s", f, 1.0)
        sx = part.scale0[0] * s * self.value(n + ".sx", f, 1.0)
        sy = part.scale0[1] * s * self.value(n + ".sy", f, 1.0)
        a = part.alpha0 * self.value(n + ".alpha", f, 1.0)
        return compose(x, y, sx, sy, r), a

    def world(self, rig, f):
        cache = {}

        def solve(name):
            if name in cache:
                return cache[name]
            if name == "root" and name not in rig.by_name:
                m, a = self.local(Part("root", None, (0, 0), None), f), None
                m, a = m[0], m[1]
                cache[name] = (m, a)
                return cache[name]
            p = rig.by_name[name]
            m, a = self.local(p, f)
            parent = p.parent if p.parent is not None else "root"
            if name != "root":
                pm, pa = solve(parent)
                m, a = mul(pm, m), a * pa
            cache[name] = (m, a)
            return cache[name]

        out = {}
        for p in rig.parts:
            m, a = solve(p.name)
            sym = self.value(p.name + ".sym", f, p.symbol)
            out[p.name] = (sym, decompose(m), a)
        return out

    def children(self, rig, names=None, eps=0.05, idle=True):
        """The children list of a clip symbol showing this animation on this rig. A character
        (a rig with eyes or a beak) also breathes and blinks on its own timeline (`idle_life`)
        unless `idle` is False, its rig says so, or `names` names one of its parts."""
        names = names or {}
        frames = range(1, self.frames + 1)
        solved = [self.world(rig, f) for f in frames]
        life = idle_life(rig, solved[0]) if idle and rig.idle and not names else {}
        out = []
        for p in rig.parts:
            per = [s[p.name] for s in solved]
            syms = []
            for sym, _, _ in per:
                if sym is not None and sym not in syms:
                    syms.append(sym)
            for sym in syms:
                shown = [i for i in range(len(per)) if per[i][0] == sym and per[i][2] > 0.001]
                # a child drawn at alpha 0 on some frames is simply left out there
                if not shown:
                    continue
                runs = to_runs([i + 1 for i in shown])
                poses = {i + 1: per[i][1] + (per[i][2],) for i in shown}
                unwrap(poses)
                keys = simplify(poses, runs, eps)
                child = {"symbol": life[p.name](sym) if p.name in life else sym}
                if p.name in names:
                    child["name"] = names[p.name]
                if runs != [(1, self.frames)]:
                    child["frames"] = ",".join(f"{a}-{b}" if b > a else f"{a}" for a, b in runs)
                child["keys"] = [pose_json(f, poses[f]) for f in keys]
                out.append(child)
        return out


def compose(x, y, sx, sy, rot):
    r = math.radians(rot)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def mul(m, n):
    a, b, c, d, tx, ty = m
    return (a * n[0] + c * n[1], b * n[0] + d * n[1], a * n[2] + c * n[3], b * n[2] + d * n[3],
            a * n[4] + c * n[5] + tx, b * n[4] + d * n[5] + ty)


def decompose(m):
    a, b, c, d, tx, ty = m
    sx = math.hypot(a, b)
    rot = math.degrees(math.atan2(b, a))
    sy = (a * d - b * c) / sx if sx else 0
    return (tx, ty, sx, sy, rot)


def apply(m, x, y):
    return (m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])


def to_runs(frames):
    runs = []
    for f in frames:
        if runs and f == runs[-1][1] + 1:
            runs[-1] = (runs[-1][0], f)
        else:
            runs.append((f, f))
    return runs


def unwrap(poses):
    prev = None
    for f in sorted(poses):
        x, y, sx, sy, r, a = poses[f]
        if prev is not None:
            while r - prev > 180:
                r -= 360
            while r - prev < -180:
                r += 360
        poses[f] = (x, y, sx, sy, r, a)
        prev = r


def close(p, q, eps):
    return (abs(p[0] - q[0]) < eps * 4 and abs(p[1] - q[1]) < eps * 4 and abs(p[2] - q[2]) < eps * 0.02
            and abs(p[3] - q[3]) < eps * 0.02 and abs(p[4] - q[4]) < eps * 4 and abs(p[5] - q[5]) < 0.01)


def simplify(poses, runs, eps):
    keep = []
    for a, b in runs:
        i = a
        keep.append(a)
        while i < b:
            j = i + 1
            while j + 1 <= b:
                cand = j + 1
                ok = True
                for k in range(i + 1, cand):
                    t = (k - i) / (cand - i)
                    lerp = tuple(poses[i][n] + (poses[cand][n] - poses[i][n]) * t for n in range(6))
                    if not close(lerp, poses[k], eps):
                        ok = False
                        break
                if not ok:
                    break
                j = cand
            keep.append(j)
            i = j
    return sorted(set(keep))


def pose_json(f, p):
    x, y, sx, sy, r, a = p
    k = {"frame": f, "x": round(x, 2), "y": round(y, 2)}
    if abs(r) > 0.005:
        k["rotation"] = round(r, 2)
    else:
        k["rotation"] = 0
    if abs(sx - sy) < 1e-4:
        k["scale"] = round(sx, 4)
    else:
        k["scale_x"], k["scale_y"] = round(sx, 4), round(sy, 4)
    k["alpha"] = round(a, 3)
    return k


# -- idle life ------------------------------------------------------------------
# A character at rest is not a cut-out: its body breathes and its eyes blink,
# each on a self-playing clip of its own inside the part, so the clip's frames
# (and the frames taps and cues use) stay as they are. While the clip holds its
# resting frame the nested clips keep playing.
#
# Breathing: the body grows a little taller about its origin and whatever
# hangs on it above (head, arms, tail, and what hangs on those) rises with the
# point where it hangs, as one piece; legs stay on the ground. Each character
# animation takes the next period, so characters do not breathe together. The
# pose changes every BREATH_STEP frames only, which cuts what a screen must
# draw again for it to a third.
BREATH_PERIODS = (57, 69, 63, 75, 54, 66)  # multiples of BREATH_STEP
BREATH = 0.05          # the body's extra height at the top of a breath
BREATH_STEP = 3
FLOAT = 3.0            # how far a floating thing rises on the water, on the same timeline
BREATH_TILT = 2.5      # degrees the head nods as the breath comes in
# Parts that sway about their joints with the breath (degrees clockwise at its top), taking
# whatever hangs on them along: the head nods, arms open a little, tails and ears swing.
SWAYS = tuple((re.compile(r"^[A-Z]?" + p), d) for p, d in (
    (r"head$", -BREATH_TILT), (r"neck$", -2.0), (r"tail", 10.0), (r"arm_l$", 3.0), (r"arm_r$", -3.0), (r"arm(_f|_b)?$", 2.5),
    (r"ear", 5.0), (r"wing$", -4.0), (r"trunk1$", 3.0)))
FACES = re.compile(r"^[A-Z]?(eyes|beak)")  # a chain of parts with one of these is a character
STILL_PARTS = re.compile(r"^[A-Z]?(leg|shin|haunch|foot|hb|hn|fb|fn|joey|wheel)")
# Blinking: the eyes close for BLINK_SHUT frames at irregular times, sometimes twice in a row.
BLINK_SHUT = 3
BLINK_PATTERNS = ((150, (44, 101, 107)), (176, (62, 139)), (134, (28, 80, 86, 120)), (198, (70, 118, 176, 182)),
                  (162, (36, 128)))
# The clips idle life adds, by name: `write_scene` writes those a file uses.
IDLE_CLIPS = {}
_idle_count = [0]


def breath(f, period):
    """0 at rest, 1 at the top of the breath, stepped every BREATH_STEP frames."""
    f = 1 + (f - 1) // BREATH_STEP * BREATH_STEP
    return (1 - math.cos(2 * math.pi * (f - 1) / period)) / 2


def breath_clip(sym, period, move=(0, 0), turn=0.0, grow=0.0):
    """A clip of `period` frames showing `sym` as the breath moves it: at the top of the breath
    it is offset by `move`, turned by `turn` degrees and `grow` taller, about its own origin."""
    tag = f"{round(move[0] * 10)}_{round(move[1] * 10)}_{round(turn * 10)}_{round(grow * 1000)}"
    name = f"{sym}__breath{period}_{tag}"
    if name not in IDLE_CLIPS:
        keys = []
        for f in range(1, period + 1, BREATH_STEP):
            b = breath(f, period)
            k = {"frame": f}
            if move[0]:
                k["x"] = round(move[0] * b, 2)
            if move[1]:
                k["y"] = round(move[1] * b, 2)
            if turn:
                k["rotation"] = round(turn * b, 2)
            if grow:
                k["scale_x"], k["scale_y"] = 1, round(1 + grow * b, 4)
            k["hold"] = True
            keys.append(k)
        IDLE_CLIPS[name] = {"frames": period, "children": [{"symbol": sym, "keys": keys}]}
    return name


def blink_clip(sym, pattern):
    """`sym` (open eyes) with blinks at the pattern's frames; `write_scene` makes it a clip that
    shows `sym` only if the file has no `<sym>_closed`."""
    name = f"{sym}__blinks{pattern}"
    IDLE_CLIPS.setdefault(name, {"blink": sym, "pattern": pattern})
    return name


def idle_life(rig, rest):
    """For a character's rig, part name -> a function from the part's art to what the part shows
    instead (a breathing clip, blinking eyes inside it). `rest` is the rig solved at frame 1."""
    floats = rig.idle == "float"
    if not floats and not any(FACES.match(p.name) for p in rig.parts):
        return {}
    n = _idle_count[0]
    _idle_count[0] += 1
    period = BREATH_PERIODS[n % len(BREATH_PERIODS)]
    pattern = n % len(BLINK_PATTERNS)
    if floats:
        return {p.name: (lambda sym, m=local_offset(rest[p.name][1], 0, -FLOAT): breath_clip(sym, period, m))
                for p in rig.parts}

    def root_of(p):
        """The part at the top of p's chain: p's character, or a prop."""
        while p.parent in rig.by_name and rig.by_name[p.parent].symbol is not None:
            p = rig.by_name[p.parent]
        return p  # (a part without art that carries a character is a mount, not its root)

    def hung_from(p, root):
        """The part that hangs p on its root (p itself if it hangs there), or None for the root."""
        if p is root:
            return None
        while p.parent != root.name:
            p = rig.by_name[p.parent]
        return p

    # every chain with eyes or a beak is a character; the others (props) stay still
    lively = {root_of(p).name for p in rig.parts if FACES.match(p.name)}
    out = {}
    for p in rig.parts:
        root = root_of(p)
        if root.name not in lively:
            continue
        if p is root:
            out[p.name] = lambda sym: breath_clip(sym, period, grow=BREATH)
            continue
        top = hung_from(p, root)
        if STILL_PARTS.match(top.name):
            continue
        oy = rest[root.name][1][1]
        _, (x, y, sx, sy, r), _ = rest[p.name]
        # where the part's origin goes at the top of the breath, in the clip's coordinates:
        # up with the point it hangs from, and round the joint of every part above it that sways
        wx, wy = 0.0, BREATH * (rest[top.name][1][1] - oy)
        turn = 0.0
        q = p
        while q is not None and q is not root:
            sway = next((deg for pat, deg in SWAYS if pat.match(q.name)), 0.0)
            if sway:
                jx, jy = rest[q.name][1][0], rest[q.name][1][1]
                t = math.radians(sway)
                wx, wy = wx - t * (y - jy), wy + t * (x - jx)
                turn += sway
            q = rig.by_name.get(q.parent) if q.parent else None
        if sx * sy < 0:
            turn = -turn
        move = local_offset(rest[p.name][1], wx, wy)
        if FACES.match(p.name) and "eyes" in p.name:
            out[p.name] = lambda sym, m=move, t=turn: breath_clip(blink_clip(sym, pattern), period, m, t)
        else:
            out[p.name] = lambda sym, m=move, t=turn: breath_clip(sym, period, m, t)
    for p in rig.parts:
        if p.name not in out and FACES.match(p.name) and "eyes" in p.name:
            out[p.name] = lambda sym: blink_clip(sym, pattern)
    return out


def local_offset(pose, wx, wy):
    """An offset in the clip's coordinates as one in the coordinates of a part at `pose`."""
    _, _, sx, sy, r = pose
    a, b, c, d, _, _ = compose(0, 0, sx, sy, r)
    det = a * d - b * c
    if abs(det) < 1e-9:
        return (0.0, 0.0)
    return ((d * wx - c * wy) / det, (-b * wx + a * wy) / det)


def resolve_idle(symbols, known):
    """The idle-life clips that `symbols` use (nested ones too), made real: blinking eyes close
    where `known` (every symbol name the file can show) has their closed art."""
    used, todo = {}, [s for s in symbols.values()]
    while todo:
        sym = todo.pop()
        for ch in sym.get("children", ()):
            name = ch.get("symbol")
            if name in IDLE_CLIPS and name not in used:
                entry = IDLE_CLIPS[name]
                if "blink" in entry:
                    entry = blinking(entry["blink"], entry["pattern"], entry["blink"] + "_closed" in known)
                used[name] = entry
                todo.append(entry)
    return used


def blinking(eyes, pattern, can_close):
    frames, starts = BLINK_PATTERNS[pattern]
    if not can_close:
        return {"frames": 1, "children": [{"symbol": eyes}]}
    shut = set()
    for f in starts:
        shut.update(range(f, f + BLINK_SHUT))
    runs_open = to_runs([f for f in range(1, frames + 1) if f not in shut])
    runs_shut = to_runs(sorted(shut))
    spell = lambda runs: ",".join(f"{a}-{b}" if b > a else f"{a}" for a, b in runs)
    return {"frames": frames, "children": [{"symbol": eyes, "frames": spell(runs_open)},
                                           {"symbol": eyes + "_closed", "frames": spell(runs_shut)}]}
