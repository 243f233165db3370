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
    """Parts listed bottom first (drawing order); parents are any earlier or later part, or None."""

    def __init__(self, parts):
        self.parts = parts
        self.by_name = {p.name: p for p in parts}

    def extended(self, extra, before=None):
        """A copy with more parts, inserted before the named part (or on top)."""
        parts = list(self.parts)
        if before is None:
            parts += extra
        else:
            i = [p.name for p in parts].index(before)
            parts[i:i] = extra
        return Rig(parts)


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

    def children(self, rig, names=None, eps=0.05):
        """The children list of a clip symbol showing this animation on this rig."""
        names = names or {}
        frames = range(1, self.frames + 1)
        solved = [self.world(rig, f) for f in frames]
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
                child = {"symbol": sym}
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
