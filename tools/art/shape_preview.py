#!/usr/bin/env python3
"""Shows a scene container as a screen of a given shape would show it.

shape_preview.py FILE CONTAINER NARROW WIDE OUT_PREFIX [--ticks K] [--frame N] [--bare]

NARROW and WIDE are the two columns of a layout that depends on the screen shape, written like
"h1.05" or "w1.02,x0.5,y0.2" (h/w: height or width scaling by the factor;
x/y: (W - w) * c, (H - h) * c). A fill layout is written "fF,G" in both columns
(height x F, then width x G if still narrower than the screen, centred; its
container is drawn about its centre). Writes OUT_PREFIX-4x3.png, -3x2.png,
-16x10.png, -16x9.png, -2x1.png and -19.5x9.png at 800 pixels high, with the home button, the pause button, the
picker tab and the lyric line marked in outline (unless --bare). Also says
whether the container's bounds are exactly its 1200 x 800 canvas.
Needs build-art/lullabo-preview and ImageMagick.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PREVIEW = os.path.join(HERE, "..", "..", "build-art", "lullabo-preview")
CW, CH = 1200, 800
ASPECTS = {"4x3": 4 / 3, "3x2": 1.5, "16x10": 1.6, "16x9": 16 / 9, "2x1": 2.0, "19.5x9": 19.5 / 9}


def layout(rule, W, H):
    if rule.startswith("f"):
        f, g = (float(v) for v in rule[1:].split(","))
        s = f * H / CH
        if CW * s < W:
            s = g * W / CW
        return s, (W - CW * s) / 2, (H - CH * s) / 2
    s, x, y = 1.0, 0.0, 0.0
    for part in rule.split(","):
        k, v = part[0], float(part[1:])
        if k == "h":
            s = v * H / CH
        elif k == "w":
            s = v * W / CW
        elif k == "x":
            x = (W - CW * s) * v
        elif k == "y":
            y = (H - CH * s) * v
    return s, x, y


def main():
    args = sys.argv[1:]
    opts = {"--ticks": "0", "--frame": "1"}
    bare = "--bare" in args
    args = [a for a in args if a != "--bare"]
    for o in list(opts):
        if o in args:
            i = args.index(o)
            opts[o] = args[i + 1]
            del args[i:i + 2]
    file, cont, narrow, wide, out = args
    tmp = tempfile.mkdtemp()
    # bounds check: drawn into exactly 1200 x 800, the canvas must fill the picture
    probe = os.path.join(tmp, "probe.png")
    subprocess.run([PREVIEW, file, cont, probe, "--size", "1200x800", "--frame", opts["--frame"]], check=True)
    corners = subprocess.run(["/usr/bin/convert", probe, "-format",
                              "%[pixel:p{0,0}] %[pixel:p{1199,0}] %[pixel:p{0,799}] %[pixel:p{1199,799}] %[pixel:p{600,0}] %[pixel:p{600,799}] %[pixel:p{0,400}] %[pixel:p{1199,400}]",
                              "info:"], capture_output=True, text=True).stdout
    grey = [c for c in corners.split() if c in ("srgb(128,128,128)", "srgba(128,128,128,1)", "gray(128)", "grey50")]
    print("bounds:", "canvas" if not grey else "NOT the canvas: " + corners)
    for key, ar in ASPECTS.items():
        H = 800
        W = round(H * ar)
        s, x, y = layout(narrow if W / H <= 1.5 else wide, W, H)
        pw, ph = round(CW * s), round(CH * s)
        full = os.path.join(tmp, f"{key}.png")
        subprocess.run([PREVIEW, file, cont, full, "--size", f"{pw}x{ph}", "--frame", opts["--frame"],
                        "--ticks", opts["--ticks"]], check=True)
        dst = f"{out}-{key}.png"
        cmd = ["/usr/bin/convert", "-size", f"{W}x{H}", "xc:black", full, "-geometry", f"{x:+.0f}{y:+.0f}", "-composite"]
        if not bare:
            bh = 0.1 * H
            lh = 0.08 * H
            cmd += ["-fill", "none", "-stroke", "white", "-strokewidth", "3",
                    "-draw", f"roundrectangle 10,10 {10 + bh:.0f},{10 + bh:.0f} 12,12",
                    "-draw", f"roundrectangle {W - 10 - bh:.0f},10 {W - 10:.0f},{10 + bh:.0f} 12,12",
                    "-draw", f"roundrectangle {W / 2 - 60:.0f},-10 {W / 2 + 60:.0f},{0.05 * H:.0f} 10,10",
                    "-stroke", "yellow", "-draw", f"rectangle {W * 0.2:.0f},{H - lh:.0f} {W * 0.8:.0f},{H - 2}"]
        subprocess.run(cmd + [dst], check=True)
        print(dst, f"scale {s:.3f} at {x:.0f},{y:.0f}; canvas shown: x {-x / s:.0f}..{(W - x) / s:.0f}, y {-y / s:.0f}..{(H - y) / s:.0f}")


if __name__ == "__main__":
    main()
