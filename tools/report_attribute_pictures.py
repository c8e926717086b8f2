"""The report editor's attribute panels' pictures, for generate_dialog_pictures.py: the six style
buttons of the table and text panels (bold, italic, underline; left, centre, right alignment).

Each is 24 x 24 (the buttons' fixed size) in four states like the tool bar's buttons: _n at rest,
_h under the pointer, _p pressed, _s checked on the highlight's rounded square (amber in edition 8,
in image_Tavrik/). The glyphs are drawn, not letters of a font, so every language shows the same.

report_attribute_pictures() returns {relative path: (width, height, RGBA rows)}; the caller encodes
them. Checked first: every picture is 24 x 24 and the states of a button differ in colour only.
"""

from dialog_picture_shapes import rounded_rect, union
from panel_pictures import (EDITION_HIGHLIGHT, HIGHLIGHT, STATE_GLYPHS, STATE_GROUNDS, arc, draw, glyph_mask,
                            segment)

REPORT_DIR = "app/resources/image/report/"
EDITION_REPORT_DIR = "app/resources/image_Tavrik/report/"
SIZE = 24
STATES = "nhps"


def bold_glyph():
    """A heavy capital B: a stem and two bowls."""
    stem = segment(8, 5.5, 8, 18.5, 2.6)
    top = union(segment(8, 6, 12.5, 6, 2.4), segment(8, 11.8, 12.5, 11.8, 2.4), arc(12.5, 8.9, 2.9, 270, 90, 2.4))
    bottom = union(segment(8, 18, 13, 18, 2.4), arc(13, 14.9, 3.1, 270, 90, 2.4))
    return union(stem, top, bottom)


def italic_glyph():
    """A slanted capital I with its serifs."""
    return union(segment(13.5, 5.5, 10.5, 18.5, 1.6), segment(11, 5.5, 16.5, 5.5, 1.4), segment(7.5, 18.5, 13, 18.5, 1.4))


def underline_glyph():
    """A capital U over a line."""
    cup = union(segment(8, 5, 8, 12.5, 1.6), segment(16, 5, 16, 12.5, 1.6), arc(12, 12.5, 4, 180, 360, 1.6))
    return union(cup, segment(6.5, 20, 17.5, 20, 1.4))


def alignment_glyph(where):
    """Four text lines, long and short by turns, held left, in the middle or right."""
    lines = []
    for row, length in enumerate((12, 8, 12, 8)):
        y = 7 + row * 3.5
        x0 = {"left": 6, "center": 12 - length / 2, "right": 18 - length}[where]
        lines.append(segment(x0, y, x0 + length, y, 1.4))
    return union(*lines)


def glyphs():
    """{picture stem: glyph}; the stems name the buttons in the style sheet."""
    return {
        "report_font_bold": bold_glyph(),
        "report_font_italic": italic_glyph(),
        "report_font_underline": underline_glyph(),
        "report_align_left": alignment_glyph("left"),
        "report_align_center": alignment_glyph("center"),
        "report_align_right": alignment_glyph("right"),
    }


def state_pictures(highlight):
    ground = rounded_rect(0, 0, SIZE, SIZE, 3)
    pictures = {}
    for name, glyph in glyphs().items():
        for state in STATES:
            back = highlight + (255,) if state == "s" else STATE_GROUNDS[state]
            layers = ([(ground, back)] if back else []) + [(glyph, STATE_GLYPHS[state] + (255,))]
            pictures[f"{name}_{state}.png"] = draw(SIZE, SIZE, layers)
    return pictures


def report_attribute_pictures():
    """{path relative to the repository root: (width, height, RGBA rows)}."""
    out = {REPORT_DIR + name: picture for name, picture in state_pictures(HIGHLIGHT).items()}
    out.update({EDITION_REPORT_DIR + name: picture for name, picture in state_pictures(EDITION_HIGHLIGHT).items()})
    check_report_attribute_pictures(out)
    return out


def check_report_attribute_pictures(pictures):
    for path, (width, height, rows) in pictures.items():
        if (width, height) != (SIZE, SIZE) or len(rows) != height or any(len(row) != 4 * width for row in rows):
            raise SystemExit(f"report_attribute_pictures: {path} is not {SIZE} x {SIZE}")
    for folder in (REPORT_DIR, EDITION_REPORT_DIR):
        for name in glyphs():
            full = glyph_mask(pictures[f"{folder}{name}_n.png"], STATE_GLYPHS["n"])
            for state in "hps":
                if glyph_mask(pictures[f"{folder}{name}_{state}.png"], STATE_GLYPHS[state]) != full:
                    raise SystemExit(f"report_attribute_pictures: {name}_{state} moves the glyph")
