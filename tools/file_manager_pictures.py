"""The file manager page's pictures, for generate_dialog_pictures.py.

  file.png in edition 8's folder  the folder icon, the same picture as the common one
  folder_open/_sub/_rename      the folder tree's open, add-sub-folder and rename buttons, 20 x 20:
                                an arrow out of a box, a plus on a branch, a pencil
  bar_rename, bar_sort          the function bar's rename button and sort label, 30 x 30: a pencil
                                over a line, three bars of falling length

Each is a single colour on a transparent ground: grey at rest (_n), near-white under the pointer
(_h), the accent blue when checked (_s), dark grey disabled (_d). The search magnifier and the view
buttons are the image algorithm browser's (algorithm_pictures.py).
Checked before anything is written: no picture touches its border, and every state of a button
has the same shape.
"""

import sys

from manager_pictures import folder_picture, single_colour_rows

MANAGER_DIR = "app/resources/image/manager/"
# Edition 8 takes the folder icon from its own folder; it is the same picture.
EDITION_MANAGER_DIR = "app/resources/image_Tavrik/manager/"
STATES = {"_n": (153, 153, 153), "_h": (254, 254, 254), "_s": (0, 118, 255), "_d": (96, 96, 96)}


def in_box(px, py, left, top, right, bottom):
    return left <= px <= right and top <= py <= bottom


def near_segment(px, py, ax, ay, bx, by, half_width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    cx, cy = ax + t * dx, ay + t * dy
    return (px - cx) ** 2 + (py - cy) ** 2 <= half_width ** 2


def open_folder(px, py):
    stroke = 1.3
    box = (in_box(px, py, 3, 6, 3 + stroke, 17) or in_box(px, py, 3, 17 - stroke, 14, 17)
           or in_box(px, py, 14 - stroke, 11, 14, 17) or in_box(px, py, 3, 6, 8, 6 + stroke))
    arrow = (near_segment(px, py, 8.5, 11.5, 16.0, 4.0, 0.75) or in_box(px, py, 11.0, 3.4, 16.6, 4.7)
             or in_box(px, py, 15.3, 3.4, 16.6, 9.0))
    return box or arrow


def sub_folder(px, py):
    branch = in_box(px, py, 3.0, 3.0, 4.3, 14.0) or in_box(px, py, 3.0, 12.7, 8.0, 14.0)
    plus = in_box(px, py, 9.5, 12.75, 17.0, 14.25) or in_box(px, py, 12.5, 9.5, 14.0, 17.0)
    return branch or plus


def pencil(px, py, scale=1.0, dx=0.0, dy=0.0):
    x, y = (px - dx) / scale, (py - dy) / scale
    return near_segment(x, y, 5.5, 14.5, 14.0, 6.0, 1.8) or near_segment(x, y, 3.6, 16.4, 5.5, 14.5, 0.8)


def rename_folder(px, py):
    return pencil(px, py)


def bar_rename(px, py):
    return pencil(px, py, 1.3, 2.0, 0.0) or in_box(px, py, 6.0, 23.5, 24.0, 25.0)


def bar_sort(px, py):
    return any(in_box(px, py, 7.0, top, 7.0 + length, top + 2.0) for top, length in ((8.0, 16.0), (14.0, 11.0), (20.0, 6.0)))


def single_colour(size, inside, colour):
    rows = single_colour_rows(size, inside, colour)
    for y, row in enumerate(rows):
        if y in (0, size - 1) and any(row[3::4]) or row[3] or row[-1]:
            sys.exit("generate_dialog_pictures: a file manager picture touches its border")
    return size, size, rows


def file_manager_pictures():
    """{relative path: (width, height, RGBA rows)}; the caller encodes them."""
    files = {EDITION_MANAGER_DIR + "file.png": folder_picture()}
    buttons = {"folder_open": (20, open_folder), "folder_sub": (20, sub_folder), "folder_rename": (20, rename_folder),
               "bar_rename": (30, bar_rename),
               "bar_sort": (30, bar_sort)}
    for name, (size, inside) in buttons.items():
        shapes = set()
        for suffix, colour in STATES.items():
            width, height, rows = single_colour(size, inside, colour)
            shapes.add(tuple(tuple(row[3::4]) for row in rows))
            files[MANAGER_DIR + f"{name}{suffix}.png"] = (width, height, rows)
        if len(shapes) != 1:
            sys.exit(f"generate_dialog_pictures: the states of {name} differ in shape")
    return files
