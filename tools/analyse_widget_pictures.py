"""The image analysis widget's own pictures, for generate_dialog_pictures.py: the close button of a
tile's information bar ("btnImageWidgetClose", 22 x 22) in three states, drawn like the drawing tool
bar's buttons (panel_pictures.py): a light cross at rest, a white cross on a faint light rounded
square under the pointer, on a faint dark one while pressed. (The empty tile's picture is the
panels' placeholder, no_image.png.)

analyse_widget_pictures() returns {relative path: (width, height, RGBA rows)}; the caller encodes
them. Checked first: the size, and every state mirror symmetric about both middles.
"""

import sys

from dialog_picture_shapes import rounded_rect, union
from panel_pictures import STATE_GLYPHS, STATE_GROUNDS, draw, segment

CLOSE_SIZE = 22
CROSS_REACH = 4.0  # the cross's arms end this far from the centre along each axis
CROSS_STROKE = 1.5


def close_button(state):
    centre = CLOSE_SIZE / 2
    low, high = centre - CROSS_REACH, centre + CROSS_REACH
    cross = union(segment(low, low, high, high, CROSS_STROKE), segment(low, high, high, low, CROSS_STROKE))
    ground = STATE_GROUNDS[state]
    layers = [(rounded_rect(0, 0, CLOSE_SIZE, CLOSE_SIZE, 3), ground)] if ground else []
    return draw(CLOSE_SIZE, CLOSE_SIZE, layers + [(cross, STATE_GLYPHS[state] + (255,))])


def check(pictures):
    for path, (width, height, rows) in pictures.items():
        pixels = [[tuple(row[i:i + 4]) for i in range(0, len(row), 4)] for row in rows]
        if (width, height) != (CLOSE_SIZE, CLOSE_SIZE) or len(pixels) != height or any(len(p) != width for p in pixels):
            sys.exit(f"analyse_widget_pictures: {path} is not {CLOSE_SIZE} x {CLOSE_SIZE}")
        if pixels != pixels[::-1] or pixels != [row[::-1] for row in pixels]:
            sys.exit(f"analyse_widget_pictures: {path} is not symmetric")


def analyse_widget_pictures():
    analyse = "app/resources/image/analyse/"
    pictures = {f"{analyse}pop_min_delete_{state}.png": close_button(state) for state in ("n", "h", "p")}
    check(pictures)
    return pictures
