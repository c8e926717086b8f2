"""The report editor's pictures, for generate_dialog_pictures.py: the tool bar's icon buttons, the
add tab, the tabs' close button, the logo preview's placeholder and the page zoom's minus and plus
buttons.

The tool bar's buttons are drawn like the image analysis page's (page_pictures.py), 30 x 30 in the
same five states (_n at rest, _h hovered, _p pressed, _s checked, _d disabled). The add tab is the
32 x 24 last tab of the open reports, a plus at rest, hovered and pressed; the close button a small
cross, 16 x 16, at rest and hovered. The placeholder is 120 x 60, a picture glyph whose sun takes the
highlight (amber in edition 8, in image_Tavrik/). The zoom buttons are 20 x 20, a minus or a plus,
grey at rest, white hovered, white on a faint ground pressed and dim when disabled.

report_editor_pictures() returns {relative path: (width, height, RGBA rows)}; the caller encodes
them. Checked first: every picture has the size of the widget it fills, and a button's five states
differ in colour only.
"""

from dialog_picture_shapes import rounded_rect, union
from page_pictures import (BUTTON_SIZE, THIN, button_pictures, diagram_glyph, histogram_glyph, object_data_glyph,
                           save_glyph)
from panel_pictures import (EDITION_HIGHLIGHT, HIGHLIGHT, STATE_GLYPHS, alpha_mask, arrow_head, disc, draw, glyph_mask,
                            polyline, segment)

REPORT_DIR = "app/resources/image/report/"
EDITION_REPORT_DIR = "app/resources/image_Tavrik/report/"


def image_glyph():
    """A framed picture: two hills under a sun."""
    frame = polyline([(6, 8), (24, 8), (24, 22), (6, 22)], closed=True)
    hills = polyline([(7, 21), (12, 14), (16, 18), (19, 15), (23, 21)], THIN)
    return union(frame, hills, disc(19, 12, 1.8))


def text_glyph():
    """A capital T over a base line."""
    return union(segment(8, 8, 22, 8, 2.0), segment(15, 8, 15, 22, 2.0), segment(11, 22, 19, 22, THIN))


def table_glyph():
    outline = polyline([(6, 8), (24, 8), (24, 22), (6, 22)], closed=True)
    grid = union(segment(6, 15, 24, 15, 1.2), segment(12, 8, 12, 22, 1.2), segment(18, 8, 18, 22, 1.2))
    return union(outline, grid)


def arrow_glyph():
    return union(segment(8, 22, 20, 10, THIN), arrow_head(22, 8, -45, 5.0))


def delete_glyph():
    """A waste bin."""
    lid = union(segment(8, 9, 22, 9, THIN), segment(13, 7, 17, 7, THIN))
    bin_ = polyline([(10, 10), (11, 23), (19, 23), (20, 10)], THIN)
    stripes = union(segment(13.5, 13, 13.8, 20, 1.2), segment(16.5, 13, 16.2, 20, 1.2))
    return union(lid, bin_, stripes)


def template_glyph():
    """A page with a plus: a page of a template of your own."""
    page = polyline([(7, 6), (17, 6), (21, 10), (21, 24), (7, 24)], closed=True)
    plus = union(segment(10, 16, 18, 16, THIN), segment(14, 12, 14, 20, THIN))
    return union(page, plus)


def button_glyphs():
    """{picture stem: glyph} of the tool bar's icon buttons (their object names in the style)."""
    return {
        "report_save": save_glyph(),
        "report_insert_image": image_glyph(),
        "report_insert_text": text_glyph(),
        "report_insert_table": table_glyph(),
        "report_insert_arrow": arrow_glyph(),
        "report_histogram": histogram_glyph(),
        "report_diagram": diagram_glyph(),
        "report_object_data": object_data_glyph(),
        "report_delete_select": delete_glyph(),
        "report_add_template": template_glyph(),
    }


def add_tab(state):
    """The 32 x 24 add tab: a plus, brighter on a faint ground under the pointer and when pressed."""
    plus = union(segment(10, 12, 22, 12, THIN), segment(16, 6, 16, 18, THIN))
    grounds = {"n": None, "h": (255, 255, 255, 38), "p": (0, 0, 0, 64)}
    colours = {"n": (204, 204, 204, 255), "h": (255, 255, 255, 255), "p": (255, 255, 255, 255)}
    layers = ([(rounded_rect(2, 2, 30, 22, 3), grounds[state])] if grounds[state] else []) + [(plus, colours[state])]
    return draw(32, 24, layers)


def close_cross(hovered):
    cross = union(segment(4.5, 4.5, 11.5, 11.5, 1.4), segment(11.5, 4.5, 4.5, 11.5, 1.4))
    layers = [(rounded_rect(0, 0, 16, 16, 3), (255, 255, 255, 46))] if hovered else []
    return draw(16, 16, layers + [(cross, (255, 255, 255, 255) if hovered else (180, 180, 180, 255))])


def preview(accent):
    """The 120 x 60 logo preview while there is no logo: a framed picture glyph in the middle."""
    frame = polyline([(45, 18), (75, 18), (75, 42), (45, 42)], closed=True)
    hills = polyline([(46, 41), (54, 30), (61, 36), (66, 31), (74, 41)], THIN)
    return draw(120, 60, [(union(frame, hills), (140, 140, 140, 255)), (disc(67, 25, 2.4), accent + (255,))])


def zoom_button(plus, state):
    """A 20 x 20 zoom step button of the page column: a minus, or a plus."""
    glyph = segment(5, 10, 15, 10, THIN)
    if plus:
        glyph = union(glyph, segment(10, 5, 10, 15, THIN))
    colours = {"n": (204, 204, 204, 255), "h": (255, 255, 255, 255), "p": (255, 255, 255, 255), "d": (110, 110, 110, 255)}
    ground = [(rounded_rect(1, 1, 19, 19, 3), (0, 0, 0, 64))] if state == "p" else []
    return draw(20, 20, ground + [(glyph, colours[state])])


def report_editor_pictures():
    """{path relative to the repository root: (width, height, RGBA rows)}."""
    out = {REPORT_DIR + name: picture for name, picture in button_pictures(button_glyphs()).items()}
    for state in "nhp":
        out[f"{REPORT_DIR}title_report_add_{state}.png"] = add_tab(state)
    out[REPORT_DIR + "window_off_n.png"] = close_cross(False)
    out[REPORT_DIR + "window_off_h.png"] = close_cross(True)
    out[REPORT_DIR + "preview_n.png"] = preview(HIGHLIGHT)
    out[EDITION_REPORT_DIR + "preview_n.png"] = preview(EDITION_HIGHLIGHT)
    for state in "nhpd":
        out[f"{REPORT_DIR}page_size_decrease_{state}.png"] = zoom_button(False, state)
        out[f"{REPORT_DIR}page_size_increase_{state}.png"] = zoom_button(True, state)
    check_report_editor_pictures(out)
    return out


def check_report_editor_pictures(pictures):
    sizes = {"title_report_add": (32, 24), "window_off": (16, 16), "preview": (120, 60),
             "page_size_decrease": (20, 20), "page_size_increase": (20, 20)}
    for path, (width, height, rows) in pictures.items():
        if len(rows) != height or any(len(row) != 4 * width for row in rows):
            raise SystemExit(f"report_editor_pictures: {path} is not {width} x {height}")
        stem = path.rsplit("/", 1)[1].rsplit("_", 1)[0]
        if (width, height) != sizes.get(stem, (BUTTON_SIZE, BUTTON_SIZE)):
            raise SystemExit(f"report_editor_pictures: {path} has the wrong size")
    for name in button_glyphs():
        states = {state: pictures[f"{REPORT_DIR}{name}_{state}.png"] for state in STATE_GLYPHS}
        if alpha_mask(states["n"]) != alpha_mask(states["d"]):
            raise SystemExit(f"report_editor_pictures: {name} changes its shape when disabled")
        full = glyph_mask(states["n"], STATE_GLYPHS["n"])
        for state in "hps":
            if glyph_mask(states[state], STATE_GLYPHS[state]) != full:
                raise SystemExit(f"report_editor_pictures: {name}_{state} moves the glyph")
