"""The analysis pages' pictures (image and video), for generate_dialog_pictures.py: the function bar's icon
buttons, the show-scale mark and the two strips that bring the side panels back.

They are drawn like the drawing tool bar's buttons (panel_pictures.py), with the same five states
on the page's 30 x 30 buttons:
  _n  at rest: a light grey glyph on nothing
  _h  under the pointer: a white glyph on a faint light rounded square
  _p  pressed: a white glyph on a faint dark rounded square
  _s  checked: a white glyph on the highlight's rounded square
  _d  disabled: a dark grey glyph on nothing

page_pictures() returns {relative path: (width, height, RGBA rows)}; the caller encodes them.
Checked first: every picture has the size of the widget it fills; a button's five states differ in
colour only; the two strips are exact mirrors.
"""

from dialog_picture_shapes import polygon, rect, rounded_rect, union
from panel_pictures import (HIGHLIGHT, STATE_GLYPHS, STATE_GROUNDS, alpha_mask, arc, disc, draw, glyph_mask, polyline,
                            ring, segment)

BUTTON_SIZE = 30
THIN = 1.4


def save_glyph():
    """A floppy disk: its outline with the cut corner, the shutter and the label."""
    outline = polyline([(8, 7), (19.5, 7), (23, 10.5), (23, 23), (8, 23)], closed=True)
    shutter = polyline([(11, 7), (11, 12), (18, 12), (18, 7)], THIN)
    label = polyline([(11, 23), (11, 17), (20, 17), (20, 23)], THIN)
    return union(outline, shutter, label)


def custom_palette_glyph():
    """A bar of three swatches with a plus beside it: make a palette of your own."""
    bar = polyline([(8, 7), (15, 7), (15, 23), (8, 23)], closed=True)
    swatches = union(rect(8, 12, 15, 13.4), rect(8, 17, 15, 18.4), rect(8, 7, 15, 12))
    plus = union(segment(19, 15, 25, 15), segment(22, 12, 22, 18))
    return union(bar, swatches, plus)


def histogram_glyph():
    bars = union(rect(8, 16, 11, 22), rect(12.5, 10, 15.5, 22), rect(17, 13, 20, 22), rect(21.5, 18, 24.5, 22))
    return union(bars, segment(6, 23.2, 25, 23.2, 1.2))


def diagram_glyph():
    axes = polyline([(7, 6), (7, 23), (25, 23)], THIN)
    curve = polyline([(9, 19), (13, 12), (17, 16), (20, 9), (24, 13)], 1.6)
    return union(axes, curve)


def object_data_glyph():
    outline = polyline([(6, 8), (24, 8), (24, 22), (6, 22)], closed=True)
    head = rect(6, 8, 24, 12)
    rows = union(segment(6, 17, 24, 17, 1.2), segment(12, 12, 12, 22, 1.2), segment(18, 12, 18, 22, 1.2))
    return union(outline, head, rows)


def fusion_glyph():
    """Two overlapping pictures: the infrared and the visible one."""
    return union(ring(12, 15, 6, 6), ring(18, 15, 6, 6), disc(15, 15, 2.2))


def three_dimen_glyph():
    """A cube in parallel projection."""
    front = polyline([(7, 12), (18, 12), (18, 23), (7, 23)], closed=True)
    back = polyline([(12, 7), (23, 7), (23, 18)], THIN)
    edges = union(segment(7, 12, 12, 7, THIN), segment(18, 12, 23, 7, THIN), segment(18, 23, 23, 18, THIN))
    return union(front, back, edges)


def text_notes_glyph():
    page = polyline([(8, 6), (18, 6), (22, 10), (22, 24), (8, 24)], closed=True)
    fold = polyline([(18, 6), (18, 10), (22, 10)], 1.2)
    lines = union(*[segment(11, y, 19, y, 1.2) for y in (14, 17, 20)])
    return union(page, fold, lines)


def voice_notes_glyph():
    """A microphone on its stand."""
    head = polyline([(12.5, 7), (17.5, 7), (17.5, 16), (12.5, 16)], closed=True)
    return union(head, arc(15, 14, 5.5, 180, 360, THIN), segment(15, 19.5, 15, 23, THIN), segment(11.5, 23.5, 18.5, 23.5))


def pos_notes_glyph():
    """A map pin."""
    outline = union(arc(15, 12, 5.5, 320, 220, 1.6), segment(10.8, 15.6, 15, 23, 1.6), segment(19.2, 15.6, 15, 23, 1.6))
    return union(outline, disc(15, 12, 2))


def pencil(x, y):
    """A pencil whose tip is at (x, y), pointing down left."""
    body = polygon([(x + 2, y - 4), (x + 9, y - 11), (x + 11, y - 9), (x + 4, y - 2)])
    tip = polygon([(x, y), (x + 2, y - 4), (x + 4, y - 2)])
    return union(body, tip)


def analyse_object_glyph():
    return union(polyline([(6, 10), (18, 10), (18, 22), (6, 22)], closed=True), pencil(15, 19))


def analyse_batch_glyph():
    back = polyline([(9, 6), (9, 8), (21, 8), (21, 18), (23, 18), (23, 6)], THIN)
    front = polyline([(6, 11), (18, 11), (18, 23), (6, 23)], closed=True)
    return union(back, front, pencil(15, 20))


def isotherm_glyph():
    """A thermometer beside a bar whose middle band is marked."""
    tube = polyline([(9, 18), (9, 8), (13, 8), (13, 18)], THIN)
    bulb = union(ring(11, 21, 3.6, 3.6, THIN), disc(11, 21, 2), rect(10.3, 12, 11.7, 20))
    bar = polyline([(17, 6), (23, 6), (23, 24), (17, 24)], THIN, closed=True)
    band = rect(17, 12, 23, 17)
    return union(tube, bulb, bar, band)


def camera_body():
    """A camera: its body, the viewfinder hump and the lens."""
    body = polyline([(6, 11), (11, 11), (13, 8), (17, 8), (19, 11), (24, 11), (24, 22), (6, 22)], THIN, closed=True)
    return union(body, ring(15, 16.5, 3.4, 3.4, THIN))


def photo_screenshot_glyph():
    """A camera: take one picture of the video."""
    return union(camera_body(), disc(21.2, 13.8, 0.9))


def screenshot_set_glyph():
    """A small camera under a clock: pictures taken by themselves, on a schedule."""
    body = polyline([(5, 15), (8, 15), (9.5, 13), (12.5, 13), (14, 15), (17, 15), (17, 24), (5, 24)], THIN,
                    closed=True)
    lens = ring(11, 19.5, 2.4, 2.4, 1.2)
    clock = union(ring(20.5, 9.5, 4.5, 4.5, THIN), segment(20.5, 9.5, 20.5, 6.8, 1.2), segment(20.5, 9.5, 22.6, 10.8, 1.2))
    return union(body, lens, clock)


def button_glyphs():
    """{picture stem: glyph} of the function bar's icon buttons (their object names in the style)."""
    return {
        "page_save": save_glyph(),
        "page_custom_palette": custom_palette_glyph(),
        "page_histogram": histogram_glyph(),
        "page_diagram": diagram_glyph(),
        "page_object_data": object_data_glyph(),
        "page_image_fusion": fusion_glyph(),
        "page_three_dimen": three_dimen_glyph(),
        "page_text_notes": text_notes_glyph(),
        "page_voice_notes": voice_notes_glyph(),
        "page_pos_notes": pos_notes_glyph(),
        "page_analyse_object": analyse_object_glyph(),
        "page_analyse_batch": analyse_batch_glyph(),
        "page_isotherm": isotherm_glyph(),
        "page_photo_screenshot": photo_screenshot_glyph(),
        "page_screenshot_set": screenshot_set_glyph(),
    }


def button_pictures(glyphs=None):
    """The five states of each 30 x 30 button of glyphs ({stem: glyph}; the function bar's by default)."""
    pictures = {}
    ground = rounded_rect(0, 0, BUTTON_SIZE, BUTTON_SIZE, 4)
    for name, glyph in (glyphs or button_glyphs()).items():
        for state, colour in STATE_GLYPHS.items():
            back = HIGHLIGHT + (255,) if state == "s" else STATE_GROUNDS[state]
            layers = ([(ground, back)] if back else []) + [(glyph, colour + (255,))]
            pictures[f"{name}_{state}.png"] = draw(BUTTON_SIZE, BUTTON_SIZE, layers)
    return pictures


def show_scale_mark():
    """The show-scale list's mark, 22 x 22: a price tag, for the label an object carries."""
    tag = polyline([(4, 11), (10, 5), (18, 5), (18, 17), (10, 17)], THIN, closed=True)
    return draw(22, 22, [(union(tag, ring(14, 11, 1.6, 1.6, 1.2)), (179, 179, 179, 255))])


def strip(pointing_right, hovered):
    """The 12 x 100 strip that brings a side panel back: a chevron on a dark rounded ground."""
    ground = rounded_rect(0, 0, 12, 100, 3)
    chevron = polyline([(4, 44), (8, 50), (4, 56)], 1.6)
    if not pointing_right:
        chevron = polyline([(8, 44), (4, 50), (8, 56)], 1.6)
    back = (90, 90, 90, 255) if hovered else (66, 66, 66, 255)
    colour = (255, 255, 255, 255) if hovered else (200, 200, 200, 255)
    return draw(12, 100, [(ground, back), (chevron, colour)])


def page_pictures():
    """{path relative to the repository root: (width, height, RGBA rows)}."""
    analyse = "app/resources/image/analyse/"
    out = {analyse + name: picture for name, picture in button_pictures().items()}
    out[analyse + "page_show_scale.png"] = show_scale_mark()
    out[analyse + "page_strip_left_n.png"] = strip(False, False)
    out[analyse + "page_strip_left_h.png"] = strip(False, True)
    out[analyse + "page_strip_right_n.png"] = strip(True, False)
    out[analyse + "page_strip_right_h.png"] = strip(True, True)
    check_page_pictures(out)
    return out


def check_page_pictures(pictures):
    analyse = "app/resources/image/analyse/"
    for path, (width, height, rows) in pictures.items():
        if len(rows) != height or any(len(row) != 4 * width for row in rows):
            raise SystemExit(f"page_pictures: {path} is not {width} x {height}")
    for name in button_glyphs():
        states = {state: pictures[f"{analyse}{name}_{state}.png"] for state in STATE_GLYPHS}
        if any(picture[:2] != (BUTTON_SIZE, BUTTON_SIZE) for picture in states.values()):
            raise SystemExit(f"page_pictures: {name} is not {BUTTON_SIZE} x {BUTTON_SIZE}")
        if alpha_mask(states["n"]) != alpha_mask(states["d"]):
            raise SystemExit(f"page_pictures: {name} changes its shape when disabled")
        if not any(any(row) for row in alpha_mask(states["n"])):
            raise SystemExit(f"page_pictures: {name} is empty")
        full = glyph_mask(states["n"], STATE_GLYPHS["n"])
        for state in "hps":
            if glyph_mask(states[state], STATE_GLYPHS[state]) != full:
                raise SystemExit(f"page_pictures: {name}_{state} moves the glyph")
    for state in "nh":
        left = alpha_mask(pictures[f"{analyse}page_strip_left_{state}.png"])
        right = alpha_mask(pictures[f"{analyse}page_strip_right_{state}.png"])
        if left != [list(reversed(row)) for row in right]:
            raise SystemExit("page_pictures: the strips are not mirrored")
