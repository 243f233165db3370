#!/usr/bin/env python3
"""Contact sheet of a scene file's symbols: sheet.py FILE OUT.png [NAME_PREFIX...]

Draws each symbol with build-art/lullabo-preview into a cell and montages them
(ImageMagick), labelled with the symbol's name. For looking, not for the app.
"""
import json, os, subprocess, sys, tempfile

file, out = sys.argv[1], sys.argv[2]
prefixes = sys.argv[3:]
here = os.path.dirname(os.path.abspath(__file__))
preview = os.path.join(here, "..", "..", "build-art", "lullabo-preview")
names = [n for n in json.load(open(file))["symbols"] if not prefixes or any(n.startswith(p) for p in prefixes)]
tmp = tempfile.mkdtemp()
cells = []
for i, n in enumerate(names):
    png = os.path.join(tmp, f"{i:03d}.png")
    frame = os.environ.get("FRAME", "1")
    subprocess.run([preview, file, n, png, "--size", "200x160", "--frame", frame], check=True, stdout=subprocess.DEVNULL)
    cells += ["-label", n, png]
subprocess.run(["/usr/bin/montage", *cells, "-tile", "8x", "-geometry", "200x160+4+4", "-pointsize", "13", "-font", os.environ.get("SHEET_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"), out], check=True)
print(out)
