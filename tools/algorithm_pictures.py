"""The image algorithm page's pictures, for generate_dialog_pictures.py.

  image/public/tool_save_n/_h/_p/_d.png       the page's save button, 30 x 30: a floppy disk, drawn
                                              like the image page's function bar buttons
  image/public/sidebar_unfold_r_n/_h/_p/_d.png  the 12 x 100 strip that shows the picture browser
                                              again: a chevron pointing right on a dark ground
  image/public/sidebar_retract_l_n/_h/_p.png  the browser's hide button, 22 x 22: a double chevron
                                              pointing left
  image/manager/bot_thumbnail_*.png           the browser's thumbnail view button, 22 x 22: four
                                              tiles
  image/manager/bot_thumbnail_list_*.png      its list view button, 22 x 22: three rows, each a
                                              small square and a line
  image/manager/bot_search_n.png              the search button in the search field, 18 x 18: a
  image_Tavrik/manager/bot_search_n.png       magnifier, grey; in edition 8 in its amber

The view buttons have five states (_n at rest, _h under the pointer, _p pressed, _s checked, _d
disabled) like the drawing tool bar's; the hide button and the strip three or four.

Checked first: every picture has the size of the widget it fills; a button's states differ in
colour only (the glyph stays where it is and disabled keeps its shape); the thumbnail and list
glyphs are symmetric about their vertical middle where they should be (the thumbnail's tiles).
"""

from dialog_picture_shapes import rect, rounded_rect, union
from page_pictures import save_glyph
from panel_pictures import (EDITION_HIGHLIGHT, HIGHLIGHT, STATE_GLYPHS, STATE_GROUNDS, alpha_mask, draw, glyph_mask,
                            polyline, ring, segment)

PUBLIC = "app/resources/image/public/"
MANAGER = "app/resources/image/manager/"
EDITION_MANAGER = "app/resources/image_Tavrik/manager/"
SAVE_SIZE = 30
VIEW_SIZE = 22
SEARCH_SIZE = 18
STRIP_WIDTH, STRIP_HEIGHT = 12, 100
SEARCH_GREY = (170, 170, 170)


def state_button(size, glyph, states, radius=4):
    """{state: picture} of a glyph on the state grounds of the tool bars."""
    ground = rounded_rect(0, 0, size, size, radius)
    pictures = {}
    for state in states:
        back = HIGHLIGHT + (255,) if state == "s" else STATE_GROUNDS[state]
        layers = ([(ground, back)] if back else []) + [(glyph, STATE_GLYPHS[state] + (255,))]
        pictures[state] = draw(size, size, layers)
    return pictures


def thumbnail_glyph():
    return union(rect(5, 5, 10, 10), rect(12, 5, 17, 10), rect(5, 12, 10, 17), rect(12, 12, 17, 17))


def list_glyph():
    rows = [rect(5, y, 8, y + 3) for y in (5, 9.5, 14)]
    lines = [segment(10, y + 1.5, 17, y + 1.5, 1.4) for y in (5, 9.5, 14)]
    return union(*rows, *lines)


def retract_glyph():
    return union(polyline([(11, 6), (6, 11), (11, 16)], 1.6), polyline([(16, 6), (11, 11), (16, 16)], 1.6))


def unfold_strip(state):
    ground = rounded_rect(0, 0, STRIP_WIDTH, STRIP_HEIGHT, 3)
    chevron = polyline([(4, 44), (8, 50), (4, 56)], 1.6)
    backs = {"n": (66, 66, 66, 255), "h": (90, 90, 90, 255), "p": (46, 46, 46, 255), "d": (56, 56, 56, 255)}
    colours = {"n": (200, 200, 200, 255), "h": (255, 255, 255, 255), "p": (255, 255, 255, 255),
               "d": (110, 110, 110, 255)}
    return draw(STRIP_WIDTH, STRIP_HEIGHT, [(ground, backs[state]), (chevron, colours[state])])


def magnifier(colour):
    glass = ring(7.5, 7.5, 4.5, 4.5, 1.6)
    handle = segment(11, 11, 15, 15, 2.0)
    return draw(SEARCH_SIZE, SEARCH_SIZE, [(union(glass, handle), colour + (255,))])


def algorithm_pictures():
    """{path relative to the repository root: (width, height, RGBA rows)}."""
    out = {}
    for state, picture in state_button(SAVE_SIZE, save_glyph(), "nhpd").items():
        out[f"{PUBLIC}tool_save_{state}.png"] = picture
    for state in "nhpd":
        out[f"{PUBLIC}sidebar_unfold_r_{state}.png"] = unfold_strip(state)
    for state, picture in state_button(VIEW_SIZE, retract_glyph(), "nhp").items():
        out[f"{PUBLIC}sidebar_retract_l_{state}.png"] = picture
    for stem, glyph in (("bot_thumbnail", thumbnail_glyph()), ("bot_thumbnail_list", list_glyph())):
        for state, picture in state_button(VIEW_SIZE, glyph, "nhpsd", radius=3).items():
            out[f"{MANAGER}{stem}_{state}.png"] = picture
    out[MANAGER + "bot_search_n.png"] = magnifier(SEARCH_GREY)
    out[EDITION_MANAGER + "bot_search_n.png"] = magnifier(EDITION_HIGHLIGHT)
    check_algorithm_pictures(out)
    return out


def check_algorithm_pictures(pictures):
    sizes = {"tool_save": (SAVE_SIZE, SAVE_SIZE), "sidebar_unfold_r": (STRIP_WIDTH, STRIP_HEIGHT),
             "sidebar_retract_l": (VIEW_SIZE, VIEW_SIZE), "bot_thumbnail": (VIEW_SIZE, VIEW_SIZE),
             "bot_search": (SEARCH_SIZE, SEARCH_SIZE)}
    for path, (width, height, rows) in pictures.items():
        if len(rows) != height or any(len(row) != 4 * width for row in rows):
            raise SystemExit(f"algorithm_pictures: {path} is not {width} x {height}")
        stem = path.rsplit("/", 1)[1].rsplit("_", 1)[0].replace("_list", "")
        if (width, height) != sizes[stem]:
            raise SystemExit(f"algorithm_pictures: {path} does not fit its widget")
    for stem, states in (("public/tool_save", "hp"), ("public/sidebar_retract_l", "hp"),
                         ("manager/bot_thumbnail", "hps"), ("manager/bot_thumbnail_list", "hps")):
        base = f"app/resources/image/{stem}"
        resting = pictures[f"{base}_n.png"]
        if not any(any(row) for row in alpha_mask(resting)):
            raise SystemExit(f"algorithm_pictures: {stem} is empty")
        full = glyph_mask(resting, STATE_GLYPHS["n"])
        for state in states:
            if glyph_mask(pictures[f"{base}_{state}.png"], STATE_GLYPHS[state]) != full:
                raise SystemExit(f"algorithm_pictures: {stem}_{state} moves the glyph")
        if f"{base}_d.png" in pictures and alpha_mask(pictures[f"{base}_d.png"]) != alpha_mask(resting):
            raise SystemExit(f"algorithm_pictures: {stem} changes its shape when disabled")
    tiles = alpha_mask(pictures[MANAGER + "bot_thumbnail_n.png"])
    if tiles != [list(reversed(row)) for row in tiles]:
        raise SystemExit("algorithm_pictures: the thumbnail tiles are not symmetric")
