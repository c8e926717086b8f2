"""The report editor's pictures, for generate_dialog_pictures.py.

  image/report/main_placeholder_IR.png    what an infrared picture frame shows before it has a
                                          picture, 160 x 120: a thermometer on a pale ground
  image_Tavrik/report/main_placeholder_IR.png   the same for edition 8, amber instead of blue
  image/report/main_placeholder_pic.png   the same for the other picture frames: hills under a sun
  image/report/main_placeholder_visual.png   a visible-light picture element: a camera
  image/report/main_placeholder_hist.png     a histogram element: bars over two axes
  image/report/main_placeholder_graph.png    a chart element: a line over two axes
  image_Tavrik/report/: the same four for edition 8, amber instead of blue (the hills have no accent)
  image/report/delete.png                 the page column's delete button, 16 x 14: a light grey bin
                                          on a clear ground (the column is dark)
  image/report/pop_doc_word.png, pop_doc_pdf.png   the report history's format icons, 30 x 30: a
                                          sheet with a folded corner and a band in the format's
                                          colour (blue Word, red PDF) on a transparent ground;
                                          edition 8 has the same under image_Tavrik/report/

The frames and the page's picture elements stretch the placeholders to their picture's place, so
they are opaque and of the 4:3 shape of most infrared pictures. Checked before anything is written:
every placeholder is opaque, each edition's copy differs from the common one only where the accent
colour shows, and the delete button is clear around its bin.
"""

import sys

from dialog_picture_shapes import coverage

REPORT_DIRS = {"app/resources/image/report/": (0, 118, 255), "app/resources/image_Tavrik/report/": (255, 204, 0)}
WIDTH, HEIGHT = 160, 120
GROUND = (238, 242, 247)
SHAPE_GREY = (178, 186, 196)


def in_round_box(px, py, left, top, right, bottom):
    radius = min(right - left, bottom - top) / 2.0
    if not (left <= px <= right and top <= py <= bottom):
        return False
    cx = min(max(px, left + radius), right - radius)
    cy = min(max(py, top + radius), bottom - radius)
    return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2


def in_circle(px, py, cx, cy, radius):
    return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2


def thermometer_outline(px, py):
    return in_round_box(px, py, 71.0, 22.0, 89.0, 84.0) or in_circle(px, py, 80.0, 88.0, 15.0)


def thermometer_inside(px, py):
    return in_round_box(px, py, 75.0, 26.0, 85.0, 84.0) or in_circle(px, py, 80.0, 88.0, 11.0)


def thermometer_fill(px, py):
    return in_round_box(px, py, 77.0, 50.0, 83.0, 86.0) or in_circle(px, py, 80.0, 88.0, 8.0)


def hills(px, py):
    left = py >= 95.0 - 0.9 * (px - 30.0) and py >= 95.0 - 0.9 * (110.0 - px) and py <= 95.0
    right = py >= 95.0 - 0.7 * (px - 80.0) and py >= 95.0 - 0.7 * (140.0 - px) and py <= 95.0
    return left or right


def blend(ground, colour, share):
    return [round(g + (c - g) * share) for g, c in zip(ground, colour)]


# Each shape's coverage, measured once: the editions' copies share their shapes.
_SHARES = {}


def shares(inside):
    """Whole pixels from their centres; only pixels on an edge (a neighbour's centre differs) are
    supersampled. Every shape here is wider than a pixel, so nothing thinner is missed."""
    if inside not in _SHARES:
        centre = [[inside(x + 0.5, y + 0.5) for x in range(WIDTH + 2)] for y in range(HEIGHT + 2)]
        def at(x, y):
            return centre[y][x] if 0 <= x < WIDTH and 0 <= y < HEIGHT else False
        result = []
        for y in range(HEIGHT):
            row = []
            for x in range(WIDTH):
                around = {at(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
                row.append(coverage(inside, x, y) if len(around) > 1 else (1.0 if centre[y][x] else 0.0))
            result.append(row)
        _SHARES[inside] = result
    return _SHARES[inside]


def picture(layers):
    """layers: (inside, colour) painted in order over the ground."""
    maps = [(shares(inside), colour) for inside, colour in layers]
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            pixel = list(GROUND)
            for layer, colour in maps:
                share = layer[y][x]
                if share:
                    pixel = blend(pixel, colour, share)
            row += pixel + [255]
        rows.append(row)
    return WIDTH, HEIGHT, rows


def infrared_placeholder(accent):
    return picture([(thermometer_outline, SHAPE_GREY), (thermometer_inside, GROUND), (thermometer_fill, accent)])


def sun(px, py):
    return in_circle(px, py, 112.0, 38.0, 11.0)


def picture_placeholder():
    return picture([(hills, SHAPE_GREY), (sun, SHAPE_GREY)])


def in_box(px, py, left, top, right, bottom):
    return left <= px <= right and top <= py <= bottom


def camera_body(px, py):
    return in_round_box(px, py, 45.0, 38.0, 115.0, 88.0) or in_box(px, py, 62.0, 30.0, 84.0, 40.0)


def camera_lens(px, py):
    return in_circle(px, py, 80.0, 63.0, 17.0)


def camera_glass(px, py):
    return in_circle(px, py, 80.0, 63.0, 10.0)


def histogram_bars(px, py):
    bars = ((34.0, 70.0), (52.0, 48.0), (70.0, 30.0), (88.0, 42.0), (106.0, 64.0))
    return any(in_box(px, py, left, top, left + 14.0, 96.0) for left, top in bars)


def axes(px, py):
    return in_box(px, py, 26.0, 24.0, 29.0, 98.0) or in_box(px, py, 26.0, 95.0, 136.0, 98.0)


def near_segment(px, py, ax, ay, bx, by, half):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return (px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2 <= half * half


def curve(px, py):
    points = ((32.0, 80.0), (52.0, 60.0), (72.0, 70.0), (92.0, 40.0), (112.0, 52.0), (132.0, 30.0))
    return any(near_segment(px, py, *points[i], *points[i + 1], 2.5) for i in range(len(points) - 1))


def visual_placeholder(accent):
    return picture([(camera_body, SHAPE_GREY), (camera_lens, GROUND), (camera_glass, accent)])


def histogram_placeholder(accent):
    return picture([(axes, SHAPE_GREY), (histogram_bars, accent)])


def graph_placeholder(accent):
    return picture([(axes, SHAPE_GREY), (curve, accent)])


DELETE_WIDTH, DELETE_HEIGHT = 16, 14
DELETE_GREY = (220, 220, 220)


def trash_can(px, py):
    lid = in_box(px, py, 2.0, 2.0, 14.0, 3.5) or in_box(px, py, 6.0, 0.5, 10.0, 2.0)
    walls = in_box(px, py, 3.5, 4.5, 12.5, 13.5) and not in_box(px, py, 5.0, 4.5, 11.0, 12.0)
    ribs = in_box(px, py, 7.5, 6.0, 8.5, 11.0)
    return lid or walls or ribs


def delete_button():
    rows = []
    for y in range(DELETE_HEIGHT):
        row = []
        for x in range(DELETE_WIDTH):
            row += list(DELETE_GREY) + [round(coverage(trash_can, x, y) * 255)]
        rows.append(row)
    return DELETE_WIDTH, DELETE_HEIGHT, rows


PLACEHOLDERS = ("main_placeholder_IR.png", "main_placeholder_pic.png", "main_placeholder_visual.png",
                "main_placeholder_hist.png", "main_placeholder_graph.png")
DELETE_BUTTON = "app/resources/image/report/delete.png"


def check(files):
    for path, (width, _, rows) in files.items():
        if path != DELETE_BUTTON and any(row[3::4] != [255] * width for row in rows):
            sys.exit(f"generate_dialog_pictures: {path} is not opaque")
    ground_or_grey = {tuple(GROUND), tuple(SHAPE_GREY)}
    for name in PLACEHOLDERS:
        common, edition = (files[folder + name][2] for folder in REPORT_DIRS)
        for row_common, row_edition in zip(common, edition):
            for i in range(0, len(row_common), 4):
                a, b = tuple(row_common[i:i + 3]), tuple(row_edition[i:i + 3])
                if a != b and (a in ground_or_grey or b in ground_or_grey):
                    sys.exit(f"generate_dialog_pictures: the edition's {name} differs outside its accent")
    _, _, bin_rows = files[DELETE_BUTTON]
    if any(row[3] or row[-1] for row in bin_rows) or not any(alpha == 255 for row in bin_rows for alpha in row[3::4]):
        sys.exit("generate_dialog_pictures: the delete button is not a bin on a clear ground")


ICON_SIZE = 30
FORMAT_COLOURS = {"pop_doc_word.png": (43, 87, 154), "pop_doc_pdf.png": (212, 50, 44)}
SHEET = (250, 250, 250)
SHEET_EDGE = (150, 150, 150)


def in_sheet(px, py):
    # A sheet from (6, 2) to (24, 28) whose top-right corner is cut by a 6 px fold.
    return 6.0 <= px <= 24.0 and 2.0 <= py <= 28.0 and (px - 18.0) <= (py - 2.0)


def in_sheet_inside(px, py):
    return 7.2 <= px <= 22.8 and 3.2 <= py <= 26.8 and (px - 16.4) <= (py - 3.2)


def in_band(px, py):
    return 3.0 <= px <= 20.0 and 14.0 <= py <= 23.0


def format_icon(colour):
    rows = []
    for y in range(ICON_SIZE):
        row = []
        for x in range(ICON_SIZE):
            edge = coverage(in_sheet, x, y)
            pixel, alpha = list(SHEET_EDGE), edge
            inside = coverage(in_sheet_inside, x, y)
            if inside:
                pixel = blend(pixel, SHEET, inside)
            band = coverage(in_band, x, y)
            if band:
                pixel = blend(pixel, colour, band)
                alpha = max(alpha, band)
            row += (pixel + [round(alpha * 255)]) if alpha else [0, 0, 0, 0]
        rows.append(row)
    return ICON_SIZE, ICON_SIZE, rows


def report_pictures():
    """{relative path: (width, height, RGBA rows)}; the caller encodes them."""
    files = {}
    for folder, accent in REPORT_DIRS.items():
        files[folder + "main_placeholder_IR.png"] = infrared_placeholder(accent)
        files[folder + "main_placeholder_pic.png"] = picture_placeholder()
        files[folder + "main_placeholder_visual.png"] = visual_placeholder(accent)
        files[folder + "main_placeholder_hist.png"] = histogram_placeholder(accent)
        files[folder + "main_placeholder_graph.png"] = graph_placeholder(accent)
    files[DELETE_BUTTON] = delete_button()
    check(files)
    for folder in REPORT_DIRS:
        files.update({folder + name: format_icon(colour) for name, colour in FORMAT_COLOURS.items()})
    return files
