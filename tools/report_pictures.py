"""The report editor's pictures, for generate_dialog_pictures.py.

  image/report/main_placeholder_IR.png    what an infrared picture frame shows before it has a
                                          picture, 160 x 120: a thermometer on a pale ground
  image_Tavrik/report/main_placeholder_IR.png   the same for edition 8, amber instead of blue
  image/report/main_placeholder_pic.png   the same for the other picture frames: hills under a sun

The frames stretch them to their picture's place, so they are opaque and of the 4:3 shape of most
infrared pictures. Checked before anything is written: every placeholder is opaque, and the two
infrared ones differ only where the accent colour shows.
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


def picture(layers):
    """layers: (inside, colour) painted in order over the ground."""
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            pixel = list(GROUND)
            for inside, colour in layers:
                share = coverage(inside, x, y)
                if share:
                    pixel = blend(pixel, colour, share)
            row += pixel + [255]
        rows.append(row)
    return WIDTH, HEIGHT, rows


def infrared_placeholder(accent):
    return picture([(thermometer_outline, SHAPE_GREY), (thermometer_inside, GROUND), (thermometer_fill, accent)])


def picture_placeholder():
    return picture([(hills, SHAPE_GREY), (lambda px, py: in_circle(px, py, 112.0, 38.0, 11.0), SHAPE_GREY)])


def check(files):
    for path, (_, _, rows) in files.items():
        if any(row[3::4] != [255] * WIDTH for row in rows):
            sys.exit(f"generate_dialog_pictures: {path} is not opaque")
    common, edition = (files[folder + "main_placeholder_IR.png"][2] for folder in REPORT_DIRS)
    ground_or_grey = {tuple(GROUND), tuple(SHAPE_GREY)}
    for row_common, row_edition in zip(common, edition):
        for i in range(0, len(row_common), 4):
            a, b = tuple(row_common[i:i + 3]), tuple(row_edition[i:i + 3])
            if a != b and (a in ground_or_grey or b in ground_or_grey):
                sys.exit("generate_dialog_pictures: the edition's placeholder differs outside its accent")


def report_pictures():
    """{relative path: (width, height, RGBA rows)}; the caller encodes them."""
    files = {folder + "main_placeholder_IR.png": infrared_placeholder(accent) for folder, accent in REPORT_DIRS.items()}
    files["app/resources/image/report/main_placeholder_pic.png"] = picture_placeholder()
    check(files)
    return files
