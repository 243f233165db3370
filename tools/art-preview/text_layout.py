"""Measures and wraps text in the app's font (Font1, Quicksand Bold), so that
the library's text labels can be centred and paragraphs broken into lines
before they are written as text symbols. The app measures lines by the same
advance widths, scaled linearly with the size.

Needs Debian's python3-fonttools (tools/setup.sh python3-fonttools) and so
Debian's own interpreter: /usr/bin/python3.
"""
import sys

try:
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("text_layout: needs python3-fonttools: tools/setup.sh python3-fonttools, "
             "then run the script with /usr/bin/python3")

FONT_FILE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
FONT = "Font1"
LINE_BOX = 1.25      # a line's box is this many sizes tall (the font's ascent to descent)
DIGIT_MIDDLE = 0.65  # the middle of a digit (or a capital) lies this many sizes below the box's top

_font = TTFont(FONT_FILE)
_cmap = _font.getBestCmap()
_advances = _font["hmtx"]
_units = _font["head"].unitsPerEm


def width(text, size):
    """The advance width of one line of text at a size."""
    return sum(_advances[_cmap[ord(c)]][0] for c in text) * size / _units


def wrap(text, size, max_width):
    """Lines of at most max_width, broken between words."""
    lines, line = [], ""
    for word in text.split():
        trial = word if not line else line + " " + word
        if line and width(trial, size) > max_width:
            lines.append(line)
            line = word
        else:
            line = trial
    if line:
        lines.append(line)
    return lines
