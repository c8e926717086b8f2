"""The main window's pictures, for generate_dialog_pictures.py.

  app/resources/image/main/top_help.png, top_setting.png, top_min.png, top_max.png,
      top_restore.png, top_close.png   the menu bar's tool and frame buttons, 18 x 18, light grey
                                       on a transparent ground: a circled "i", a gear, a bar, a
                                       square, two stacked squares, a cross
  app/resources/image/main/top_login_n.png, top_login_s.png   the user picture, 18 x 18: a grey
                                       head and shoulders logged out, blue signed in
  app/resources/image/main/logo.png    the edition logo, 90 x 34: a rounded bar in the colours of a
                                       thermal palette, cold to hot
  app/resources/image_Tavrik/main/     the user pictures and the logo of edition 8, amber

Checked before anything is written: every picture has its label's or button's size; the close,
minimise, maximise, help and user pictures are symmetric about their vertical middle; no button
picture touches its border.
"""

import math
import sys

from dialog_picture_shapes import coverage

MAIN_DIR = "app/resources/image/main/"
EDITION_MAIN_DIR = "app/resources/image_Tavrik/main/"
ICON = 18
GLYPH = (224, 224, 224)
LOGGED_OUT = (170, 170, 170)
SIGNED_IN = {MAIN_DIR: (0, 164, 255), EDITION_MAIN_DIR: (255, 170, 0)}
LOGO_WIDTH, LOGO_HEIGHT = 90, 34
# Cold to hot, left to right.
LOGO_STOPS = {
    MAIN_DIR: [(20, 16, 80), (120, 30, 140), (220, 60, 60), (250, 160, 30), (255, 240, 150)],
    EDITION_MAIN_DIR: [(90, 50, 10), (170, 90, 10), (230, 140, 20), (255, 190, 60), (255, 235, 170)],
}
STROKE = 1.5


def box(px, py, left, top, right, bottom):
    return left <= px <= right and top <= py <= bottom


def outline(px, py, left, top, right, bottom):
    return box(px, py, left, top, right, bottom) and not box(px, py, left + STROKE, top + STROKE,
                                                              right - STROKE, bottom - STROKE)


def in_close(px, py):
    if not box(px, py, 4.0, 4.0, 14.0, 14.0):
        return False
    return abs((px - 9) - (py - 9)) <= STROKE * 0.75 or abs((px - 9) + (py - 9)) <= STROKE * 0.75


def in_min(px, py):
    return box(px, py, 4.0, 8.25, 14.0, 9.75)


def in_max(px, py):
    return outline(px, py, 4.0, 4.0, 14.0, 14.0)


def in_restore(px, py):
    front = outline(px, py, 3.5, 6.5, 11.5, 14.5)
    back = outline(px, py, 6.5, 3.5, 14.5, 11.5) and not box(px, py, 3.5, 6.5, 11.5, 14.5)
    return front or back


def in_help(px, py):
    r = math.hypot(px - 9, py - 9)
    ring = 6.0 <= r <= 6.0 + STROKE
    dot = math.hypot(px - 9, py - 5.8) <= 1.0
    stem = box(px, py, 8.25, 7.8, 9.75, 12.6)
    return ring or dot or stem


def in_gear(px, py):
    r = math.hypot(px - 9, py - 9)
    if r < 2.4:
        return False
    if r <= 5.6:
        return True
    angle = math.degrees(math.atan2(py - 9, px - 9)) % 45.0
    return r <= 7.6 and (angle <= 10.0 or angle >= 35.0)


def in_user(px, py):
    head = math.hypot(px - 9, py - 5.6) <= 3.4
    shoulders = py <= 16.0 and ((px - 9) / 6.6) ** 2 + ((py - 17.0) / 6.8) ** 2 <= 1.0
    return head or shoulders


def icon(inside, colour):
    rows = []
    for y in range(ICON):
        row = []
        for x in range(ICON):
            alpha = round(coverage(inside, x, y) * 255)
            row += list(colour) + [alpha] if alpha else [0, 0, 0, 0]
        rows.append(row)
    return ICON, ICON, rows


def check_icon(name, picture, symmetric):
    width, height, rows = picture
    if (width, height) != (ICON, ICON) or len(rows) != ICON:
        sys.exit(f"generate_dialog_pictures: {name} is not {ICON} x {ICON}")
    for y, row in enumerate(rows):
        if symmetric and row != sum((row[i:i + 4] for i in range(len(row) - 4, -1, -4)), []):
            sys.exit(f"generate_dialog_pictures: {name} is not symmetric")
        if y in (0, ICON - 1) and any(row[3::4]) or row[3] or row[-1]:
            sys.exit(f"generate_dialog_pictures: {name} touches its border")


def logo(stops):
    def inside(px, py):
        left, top, right, bottom, radius = 1.0, 4.0, LOGO_WIDTH - 1.0, LOGO_HEIGHT - 4.0, 6.0
        if not box(px, py, left, top, right, bottom):
            return False
        cx = min(max(px, left + radius), right - radius)
        cy = min(max(py, top + radius), bottom - radius)
        return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2

    rows = []
    for y in range(LOGO_HEIGHT):
        row = []
        for x in range(LOGO_WIDTH):
            alpha = round(coverage(inside, x, y) * 255)
            if not alpha:
                row += [0, 0, 0, 0]
                continue
            t = (x + 0.5) / LOGO_WIDTH * (len(stops) - 1)
            k = min(int(t), len(stops) - 2)
            f = t - k
            row += [round(a + (b - a) * f) for a, b in zip(stops[k], stops[k + 1])] + [alpha]
        rows.append(row)
    return LOGO_WIDTH, LOGO_HEIGHT, rows


def main_window_pictures():
    """{relative path: (width, height, RGBA rows)}; the caller encodes them."""
    files = {}
    for name, inside, symmetric in (("top_help", in_help, True), ("top_setting", in_gear, False),
                                    ("top_min", in_min, True), ("top_max", in_max, True),
                                    ("top_restore", in_restore, False), ("top_close", in_close, True)):
        picture = icon(inside, GLYPH)
        check_icon(name, picture, symmetric)
        files[MAIN_DIR + name + ".png"] = picture
    for folder, colour in SIGNED_IN.items():
        for name, fill in (("top_login_n", LOGGED_OUT), ("top_login_s", colour)):
            picture = icon(in_user, fill)
            check_icon(name, picture, True)
            files[folder + name + ".png"] = picture
        files[folder + "logo.png"] = logo(LOGO_STOPS[folder])
    return files
