#!/usr/bin/env python3
"""Writes the package's copyright file (Debian's machine-readable format):
our paragraphs, then the full terms that they name and Debian does not ship
in /usr/share/common-licenses (CC BY 4.0, from LICENSES/; the voice's terms,
from its Debian package), then the font's paragraphs as Debian ships them,
their `Files: *` made to name the installed font.

    compose_copyright.py OURS CC-BY-4.0.txt VOICE_COPYRIGHT FONT_COPYRIGHT OUT
"""
import re
import sys


def licence_paragraph(name, text):
    """A stand-alone License paragraph: the name, then the text indented, blank lines as ' .'."""
    lines = [f" {line}" if line.strip() else " ." for line in text.strip("\n").splitlines()]
    return f"License: {name}\n" + "\n".join(lines) + "\n"


def paragraphs(text):
    return [p for p in re.split(r"\n\s*\n", text.strip("\n")) if p.strip()]


def voice_terms(copyright_text):
    """The EST-2003 licence's own paragraph (the one with its text, not a bare reference)."""
    for p in paragraphs(copyright_text):
        if p.startswith("License: EST-2003\n"):
            return p + "\n"
    raise SystemExit("compose_copyright.py: the voice's copyright file has no EST-2003 terms")


def font_paragraphs(copyright_text):
    """The font's paragraphs but the header and those of Debian's packaging of
    it (not shipped here), with `Files: *` naming the installed font, and the
    licences that those name."""
    kept = []
    for p in paragraphs(copyright_text)[1:]:
        if p.startswith("Files: debian/"):
            continue
        kept.append(re.sub(r"^Files: \*$", "Files: usr/share/lullabo/fonts/*", p, flags=re.M))
    named = set()
    for p in kept:
        if p.startswith("Files:"):
            m = re.search(r"^License: *(.+)$", p, flags=re.M)
            named.update(re.split(r" +(?:and|or) +", m.group(1).strip()) if m else [])
    return [p + "\n" for p in kept if p.startswith("Files:") or p.split("\n")[0][len("License:"):].strip() in named]


def main(ours, cc_by, voice, font, out):
    read = lambda path: open(path, encoding="utf-8").read()
    parts = [read(ours).rstrip("\n") + "\n", licence_paragraph("CC-BY-4.0", read(cc_by)), voice_terms(read(voice))]
    parts += font_paragraphs(read(font))
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
