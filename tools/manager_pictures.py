"""The file manager's pictures, for generate_dialog_pictures.py.

  file.png            the folder icon of folder trees, 16 x 16, in two yellows (the tab darker than
                      the body), transparent outside the folder
  bot_add_n/_h/_d     the add button of dark lists, 20 x 20: a plus
  bot_delete_n/_h/_d  the delete button of dark lists, 22 x 22: a bin with a lid and two ribs

The list buttons are single-colour pictures of their button's fixed size: grey at rest (_n),
near-white under the pointer (_h), dark grey disabled (_d), on a transparent ground. Checked before
anything is written: the list buttons are symmetric about their vertical middle, and no picture
touches its border (a clear one-pixel edge).
"""

import sys

from dialog_picture_shapes import coverage

MANAGER_DIR = "app/resources/image/manager/"
# At rest, under the pointer, disabled.
LIST_BUTTON_COLOURS = {"_n": (153, 153, 153), "_h": (254, 254, 254), "_d": (96, 96, 96)}
ADD_SIZE = 20
DELETE_SIZE = 22
FOLDER_SIZE = 16
FOLDER_BODY = (242, 190, 80)
FOLDER_TAB = (214, 152, 48)


def in_plus(px, py):
    centre, half_length, half_thickness = ADD_SIZE / 2.0, 6.0, 0.9
    dx, dy = abs(px - centre), abs(py - centre)
    return (dx <= half_length and dy <= half_thickness) or (dy <= half_length and dx <= half_thickness)


def in_box(px, py, left, top, right, bottom):
    return left <= px <= right and top <= py <= bottom


def in_bin(px, py):
    stroke = 1.4
    # Lid with its handle, then the body's outline (narrowing downwards) and two ribs.
    if in_box(px, py, 5.0, 5.0, 17.0, 5.0 + stroke):
        return True
    if in_box(px, py, 9.0, 3.0, 13.0, 3.0 + stroke) or in_box(px, py, 9.0, 3.0, 9.0 + stroke, 5.0) \
            or in_box(px, py, 13.0 - stroke, 3.0, 13.0, 5.0):
        return True
    top, bottom = 7.5, 18.5
    if not top <= py <= bottom:
        return False
    inset = 0.8 * (py - top) / (bottom - top)
    left, right = 6.5 + inset, 15.5 - inset
    if not left <= px <= right:
        return False
    if px <= left + stroke or px >= right - stroke or py >= bottom - stroke:
        return True
    return in_box(px, py, 11.0 - 2.8 - stroke / 2, 10.0, 11.0 - 2.8 + stroke / 2, 16.0) \
        or in_box(px, py, 11.0 + 2.8 - stroke / 2, 10.0, 11.0 + 2.8 + stroke / 2, 16.0)


def in_rounded(px, py, left, top, right, bottom, radius):
    if not in_box(px, py, left, top, right, bottom):
        return False
    cx = min(max(px, left + radius), right - radius)
    cy = min(max(py, top + radius), bottom - radius)
    return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2


def folder_part(px, py):
    """1 for the tab, 2 for the body, 0 outside."""
    if in_rounded(px, py, 1.5, 4.5, 14.5, 13.5, 1.2):
        return 2
    if in_rounded(px, py, 1.5, 2.5, 7.0, 6.0, 1.0):
        return 1
    return 0


def single_colour_rows(size, inside, colour):
    """RGBA rows of a size x size picture: colour where inside covers a pixel, transparent elsewhere."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            alpha = round(coverage(inside, x, y) * 255)
            row += list(colour) + [alpha] if alpha else [0, 0, 0, 0]
        rows.append(row)
    return rows


def single_colour_picture(size, inside, colour):
    rows = single_colour_rows(size, inside, colour)
    check_list_button(size, rows)
    return size, size, rows


def check_list_button(size, rows):
    for y, row in enumerate(rows):
        if row != sum((row[i:i + 4] for i in range(len(row) - 4, -1, -4)), []):
            sys.exit("generate_dialog_pictures: a list button is not symmetric")
        if y in (0, size - 1) and any(row[3::4]) or row[3] or row[-1]:
            sys.exit("generate_dialog_pictures: a list button touches its border")


def folder_picture():
    rows = []
    for y in range(FOLDER_SIZE):
        row = []
        for x in range(FOLDER_SIZE):
            body = coverage(lambda px, py: folder_part(px, py) == 2, x, y)
            tab = coverage(lambda px, py: folder_part(px, py) == 1, x, y)
            cover = body + tab
            if not cover:
                row += [0, 0, 0, 0]
                continue
            colour = [(b * body + t * tab) / cover for b, t in zip(FOLDER_BODY, FOLDER_TAB)]
            row += [round(v) for v in colour] + [round(cover * 255)]
        if y in (0, FOLDER_SIZE - 1) and any(row[3::4]) or row[3] or row[-1]:
            sys.exit("generate_dialog_pictures: the folder icon touches its border")
        rows.append(row)
    return FOLDER_SIZE, FOLDER_SIZE, rows


def manager_pictures():
    """{relative path: (width, height, RGBA rows)}; the caller encodes them."""
    files = {MANAGER_DIR + "file.png": folder_picture()}
    for suffix, colour in LIST_BUTTON_COLOURS.items():
        files[MANAGER_DIR + f"bot_add{suffix}.png"] = single_colour_picture(ADD_SIZE, in_plus, colour)
        files[MANAGER_DIR + f"bot_delete{suffix}.png"] = single_colour_picture(DELETE_SIZE, in_bin, colour)
    return files
