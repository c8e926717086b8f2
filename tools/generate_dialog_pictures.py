#!/usr/bin/python3
"""Generates the pictures the dialogs' style sheet, the busy box, the palette tools and the canvas
panels use, and the file manager's.

Output (relative to the repository root):
  app/resources/image/public/close_normal.png    the title-bar close button, 30 x 30, at rest
  app/resources/image/public/close_hover.png     the same under the pointer
  app/resources/image/public/close_pressed.png   the same while pressed
  app/resources/image/public/loading.gif         the busy box's spinner, 120 x 120, 12 frames
  app/resources/image/public/combo_arrow.png     the drop-down arrow of styled combo boxes, 10 x 6
  app/resources/image/public/combo_arrow_light.png   the same for combo boxes on dark forms
  app/resources/image/public/close_dark_*.png    the three close pictures with a dark cross, for light
                                                 title bars
  app/resources/image/public/warn.png            the hotkey cells' conflict sign, 18 x 18: a dark
                                                 exclamation mark on an amber triangle
  app/resources/image/public/check_tick.png      the tick of checked boxes on the dark settings pages,
                                                 12 x 12, white on a transparent ground
  app/resources/image/analyse/                   the palette and isotherm tools' pictures:
      ribbons_sliders.png                        a temperature slider's handle, 26 x 41
      isotherm1..5_n/_s/_h.png                   the isotherm type buttons, 40 x 40: at rest, checked,
                                                 hovered (1 no band, 2 band on top, 3 at the bottom,
                                                 4 at both ends, 5 in the middle)
      Ribbon_add_n.png                           the add-a-custom-palette button's icon, 48 x 24
      pop_additional.png                         the pointer from a palette button to its editor, 24 x 12
      color_add_n/_h/_p/_d.png                   the add-a-key-colour button, 24 x 24: at rest,
      color_delete_n/_h/_p/_d.png                hovered, pressed, disabled; and the delete one
  app/resources/image_Tavrik/analyse/            the same pictures for edition 8, amber where the
                                                 others take the blue highlight
  app/resources/image/analyse/, image/public/radio-button_*.png and image_Tavrik/public/: the
      pictures of the panels around the canvas (tools/panel_pictures.py): the drawing tool bar's
      19 buttons in five states each (edit1_choice_n.png ... Flip_Diagonal_d.png), its dividers
      (separation.png), the side bars' fold pair, hide buttons, mark indicator (sidebar_collect_n/_s)
      and placeholder (no_image.png, also the analysis widget's empty tile), and the parameter bar's
      radio indicators (edition 8 its own checked one)
  app/resources/image/analyse/pop_min_delete_n/_h/_p.png: the analysis widget's tile close button,
      22 x 22, at rest, hovered, pressed (tools/analyse_widget_pictures.py)
  app/resources/image/analyse/page_*.png: the analysis pages' pictures (tools/page_pictures.py):
      their function bars' 15 icon buttons in five states each (page_save_n.png ... page_isotherm_d.png,
      30 x 30), the show-scale mark (22 x 22) and the strips that bring the side panels back
      (12 x 100, at rest and hovered)
  app/resources/image/report/, image_Tavrik/report/: the report picture placeholders and the page
      column's delete button (tools/report_pictures.py)
  app/resources/image/manager/: the file manager's folder icon (file.png) and the add and delete
      buttons of its dark lists (bot_add_*, bot_delete_*; tools/manager_pictures.py)
  app/resources/image/report/: the report editor's tool bar buttons in five states each
      (report_save_n.png ... report_add_template_d.png, 30 x 30), its add tab
      (title_report_add_n/_h/_p.png, 32 x 24), the tabs' close button (window_off_n/_h.png,
      16 x 16), the logo preview's placeholder (preview_n.png, 120 x 60, also in image_Tavrik/) and
      the page zoom's step buttons (page_size_decrease/increase_n/_h/_p/_d.png, 20 x 20;
      tools/report_editor_pictures.py)
  app/resources/image/report/report_font_*, report_align_*, also in image_Tavrik/report/: the six
      style buttons of the report editor's table and text panels, 24 x 24, at rest, hovered, pressed
      and checked (tools/report_attribute_pictures.py)
  app/resources/image/manager/: the file manager page's folder buttons and bar icons (folder_*,
      bar_*), and edition 8's folder icon (tools/file_manager_pictures.py)
  app/resources/image/main/, image_Tavrik/main/: the menu bar's tool and frame buttons, the user
      pictures and the edition logos (tools/main_window_pictures.py)
  app/resources/image/public/tool_save_*, sidebar_unfold_r_*, sidebar_retract_l_*, image/manager/
      bot_thumbnail*_*, bot_search_n.png and image_Tavrik/manager/bot_search_n.png: the image
      algorithm page's save button, browser strip and hide button, view buttons and search button
      (tools/algorithm_pictures.py)

Invariants checked before anything is written:
  - the close pictures are 30 x 30 RGBA (the button's fixed size), a white (or dark) cross on a
    transparent ground (at rest) or on a faint light (hover) or dark (pressed) square;
  - the spinner is a looping GIF of 12 full frames of 120 x 120 (the busy box shows it at that
    size), 80 ms each, colour 0 transparent, every frame's LZW stream decoding back to its pixels;
    frame k is frame 0 turned by k twelfths of a turn;
  - the combo arrows are 10 x 6 RGBA, a grey (light on dark forms) triangle pointing down on a
    transparent ground, symmetric about its vertical middle;
  - the tick is 12 x 12 RGBA (the inside of a 14 px indicator with its 1 px border), white
    wherever it is not transparent, its corners transparent;
  - the warning sign is 18 x 18 RGBA (the height of the cells' icon label), mirror symmetric about
    its vertical middle, transparent in its corners, its mark darker than its triangle;
  - every palette-tool picture has the size of the widget it fills; the slider handle is mirror
    symmetric about its centre line x = 13, which marks the value; the isotherm pictures show
    their bands at the rows of their type and nowhere else; the edition's pictures equal the
    common ones except those that show the highlight (checked, hovered, pressed);
  - the panel pictures have the sizes of the widgets they fill; a tool button's five states differ
    in colour only; mirrored pairs (rotate left and right, hide left and right, fold and unfold,
    horizontal and vertical flip) are exact mirrors; the tile close button is symmetric about both
    middles; the page's buttons' five states differ in colour only and its two strips are mirrors;
  - the file manager's list buttons are symmetric about their vertical middle, and none of its
    pictures touches its border.

  tools/generate_dialog_pictures.py            rewrite the outputs
  tools/generate_dialog_pictures.py --check    exit 1 when a committed output is out of date
"""

import argparse
import math
import struct
import sys

from algorithm_pictures import algorithm_pictures
from analyse_widget_pictures import analyse_widget_pictures
from dialog_picture_shapes import (Canvas, check_palette_tool_pictures, coverage, palette_tool_pictures, png, polygon,
                                   rounded_rect, union)
from file_manager_pictures import file_manager_pictures
from generated_files import write_or_check
from main_window_pictures import main_window_pictures
from manager_pictures import manager_pictures
from page_pictures import page_pictures
from panel_pictures import panel_pictures
from report_attribute_pictures import report_attribute_pictures
from report_editor_pictures import report_editor_pictures
from report_pictures import report_pictures

OUTPUT_DIR = "app/resources/image/public/"
ANALYSE_DIR = "app/resources/image/analyse/"
EDITION_ANALYSE_DIR = "app/resources/image_Tavrik/analyse/"
# The highlight of the palette tools: blue, and amber in edition 8.
HIGHLIGHTS = {ANALYSE_DIR: (0, 118, 255), EDITION_ANALYSE_DIR: (255, 204, 0)}

CLOSE_SIZE = 30
CROSS_HALF_LENGTH = 5.0      # the cross's arms reach 5 px from the centre along each axis
CROSS_THICKNESS = 1.6
CLOSE_GROUNDS = {
    "close_normal.png": None,
    "close_hover.png": (255, 255, 255, 46),
    "close_pressed.png": (0, 0, 0, 46),
}
DARK_CROSS = (51, 51, 51)
DARK_CLOSE_GROUNDS = {
    "close_dark_normal.png": None,
    "close_dark_hover.png": (0, 0, 0, 26),
    "close_dark_pressed.png": (0, 0, 0, 52),
}

ARROW_WIDTH = 10
ARROW_HEIGHT = 6
ARROW_COLOURS = {
    "combo_arrow.png": (102, 102, 102),
    "combo_arrow_light.png": (221, 221, 221),  # the dark forms' text colour
}

WARN_SIZE = 18
WARN_TRIANGLE = (255, 176, 32)
WARN_MARK = (40, 40, 40)

SPINNER_SIZE = 120
SPINNER_FRAMES = 12
SPINNER_DOTS = 12
SPINNER_RADIUS = 42.0
DOT_RADIUS = 8.0
FRAME_DELAY_CS = 8           # centiseconds
COVERAGE_LEVELS = 4          # anti-aliased edges: this many opaque shades per dot colour
HEAD_COLOUR = (0, 164, 255)  # the accent of the style sheet
TAIL_COLOUR = (204, 236, 255)
GROUND = (255, 255, 255)     # the busy box's panel, which edge pixels blend into


def on_cross(px, py):
    centre = CLOSE_SIZE / 2.0
    dx, dy = px - centre, py - centre
    if max(abs(dx), abs(dy)) > CROSS_HALF_LENGTH + CROSS_THICKNESS / 2:
        return False
    # Distance to the two diagonals through the centre.
    return min(abs(dx - dy), abs(dx + dy)) / math.sqrt(2.0) <= CROSS_THICKNESS / 2


def close_picture(ground, cross=(255, 255, 255)):
    rows = []
    for y in range(CLOSE_SIZE):
        row = []
        for x in range(CLOSE_SIZE):
            cover = coverage(on_cross, x, y)
            r, g, b, a = ground if ground else (255, 255, 255, 0)
            # The cross over the ground, "over" compositing with straight alpha.
            alpha = cover * 255 + a * (1 - cover)
            if alpha == 0:
                row += [0, 0, 0, 0]
                continue
            mix = [(k * cover * 255 + c * a * (1 - cover)) / alpha for k, c in zip(cross, (r, g, b))]
            row += [round(v) for v in mix] + [round(alpha)]
        rows.append(row)
    return png(CLOSE_SIZE, CLOSE_SIZE, rows)


def in_arrow(px, py):
    # The triangle with corners (0, 0), (width, 0) and (width / 2, height).
    half = ARROW_WIDTH / 2.0
    return 0 <= py <= ARROW_HEIGHT and abs(px - half) <= half * (1 - py / ARROW_HEIGHT)


def arrow_picture(colour):
    rows = []
    for y in range(ARROW_HEIGHT):
        row = []
        for x in range(ARROW_WIDTH):
            alpha = round(coverage(in_arrow, x, y) * 255)
            row += list(colour) + [alpha] if alpha else [0, 0, 0, 0]
        if row != sum((row[i:i + 4] for i in range(len(row) - 4, -1, -4)), []):
            sys.exit("generate_dialog_pictures: the combo arrow is not symmetric")
        rows.append(row)
    return png(ARROW_WIDTH, ARROW_HEIGHT, rows)


TICK_SIZE = 12
TICK_POINTS = [(2.2, 6.2), (4.8, 8.8), (9.8, 3.2)]
TICK_THICKNESS = 1.9


def stroke(start, end, thickness):
    """The straight band of that thickness from start to end, as a polygon."""
    (xa, ya), (xb, yb) = start, end
    length = math.hypot(xb - xa, yb - ya)
    nx, ny = -(yb - ya) / length * thickness / 2, (xb - xa) / length * thickness / 2
    return polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)])


def tick_picture():
    canvas = Canvas(TICK_SIZE, TICK_SIZE)
    joint = rounded_rect(TICK_POINTS[1][0] - TICK_THICKNESS / 2, TICK_POINTS[1][1] - TICK_THICKNESS / 2,
                         TICK_POINTS[1][0] + TICK_THICKNESS / 2, TICK_POINTS[1][1] + TICK_THICKNESS / 2,
                         TICK_THICKNESS / 2)
    canvas.fill(union(stroke(TICK_POINTS[0], TICK_POINTS[1], TICK_THICKNESS),
                      stroke(TICK_POINTS[1], TICK_POINTS[2], TICK_THICKNESS), joint), (255, 255, 255))
    for y in range(TICK_SIZE):
        for x in range(TICK_SIZE):
            r, g, b, a = canvas.pixel(x, y)
            if a and (r, g, b) != (255, 255, 255):
                sys.exit("generate_dialog_pictures: the tick is not white")
    for x, y in ((0, 0), (TICK_SIZE - 1, 0), (0, TICK_SIZE - 1), (TICK_SIZE - 1, TICK_SIZE - 1)):
        if canvas.pixel(x, y)[3]:
            sys.exit("generate_dialog_pictures: the tick's corners are not transparent")
    return canvas.png()


def warning_picture():
    canvas = Canvas(WARN_SIZE, WARN_SIZE)
    middle = WARN_SIZE / 2.0
    # Corners off the sample grid, so both halves sample alike.
    canvas.fill(polygon([(middle, 0.6), (WARN_SIZE - 0.6, WARN_SIZE - 1.1), (0.6, WARN_SIZE - 1.1)]), WARN_TRIANGLE)
    stroke = rounded_rect(middle - 1.1, 5.0, middle + 1.1, 11.6, 1.0)
    dot = rounded_rect(middle - 1.1, 12.9, middle + 1.1, 15.1, 1.1)
    canvas.fill(union(stroke, dot), WARN_MARK)
    for y in range(WARN_SIZE):
        row = [canvas.pixel(x, y) for x in range(WARN_SIZE)]
        if row != row[::-1]:
            sys.exit("generate_dialog_pictures: the warning sign is not symmetric")
    if canvas.pixel(0, 0)[3] or canvas.pixel(WARN_SIZE - 1, 0)[3]:
        sys.exit("generate_dialog_pictures: the warning sign's corners are not transparent")
    if sum(canvas.pixel(WARN_SIZE // 2, 8)[:3]) >= sum(canvas.pixel(WARN_SIZE // 2, 3)[:3]):
        sys.exit("generate_dialog_pictures: the warning sign's mark does not stand out")
    return canvas.png()


# --- GIF --------------------------------------------------------------------------------------

def lzw_encode(indices, minimum_code_size):
    clear, end = 1 << minimum_code_size, (1 << minimum_code_size) + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0
    code_size, next_code, table = minimum_code_size + 1, end + 1, {}

    def emit(code):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += code_size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    emit(clear)
    prefix = indices[0]
    for index in indices[1:]:
        key = (prefix, index)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        if next_code < 4096:
            table[key] = next_code
            # The decoder widens its codes once it has filled the current width.
            if next_code == (1 << code_size) and code_size < 12:
                code_size += 1
            next_code += 1
        else:
            emit(clear)
            code_size, next_code, table = minimum_code_size + 1, end + 1, {}
        prefix = index
    emit(prefix)
    emit(end)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def lzw_decode(data, minimum_code_size):
    clear, end = 1 << minimum_code_size, (1 << minimum_code_size) + 1
    position, bit_buffer, bit_count, out = 0, 0, 0, []
    code_size, table, previous = minimum_code_size + 1, None, None
    while True:
        while bit_count < code_size:
            bit_buffer |= data[position] << bit_count
            position += 1
            bit_count += 8
        code = bit_buffer & ((1 << code_size) - 1)
        bit_buffer >>= code_size
        bit_count -= code_size
        if code == clear:
            code_size, previous = minimum_code_size + 1, None
            table = [[i] for i in range(clear)] + [None, None]
            continue
        if code == end:
            return out
        if previous is None:
            entry = table[code]
        else:
            entry = table[code] if code < len(table) else table[previous] + table[previous][:1]
            if len(table) < 4096:
                table.append(table[previous] + entry[:1])
            if len(table) == (1 << code_size) and code_size < 12:
                code_size += 1
        out += entry
        previous = code


def sub_blocks(data):
    return b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255)) + b"\x00"


def spinner_palette():
    """Index 0 is transparent; then COVERAGE_LEVELS shades (edge to full) for each dot's colour."""
    colours = [(0, 0, 0)]
    for dot in range(SPINNER_DOTS):
        t = dot / (SPINNER_DOTS - 1)
        colour = [h + (l - h) * t for h, l in zip(HEAD_COLOUR, TAIL_COLOUR)]
        for level in range(1, COVERAGE_LEVELS + 1):
            share = level / COVERAGE_LEVELS
            colours.append(tuple(round(c * share + g * (1 - share)) for c, g in zip(colour, GROUND)))
    return colours


def spinner_frame(frame):
    """Palette indices of one frame: dot 0 (the head, full colour) at the angle of the frame."""
    centres = []
    for dot in range(SPINNER_DOTS):
        angle = 2 * math.pi * (frame - dot) / SPINNER_FRAMES - math.pi / 2
        centres.append((SPINNER_SIZE / 2 + SPINNER_RADIUS * math.cos(angle),
                        SPINNER_SIZE / 2 + SPINNER_RADIUS * math.sin(angle)))
    pixels = []
    for y in range(SPINNER_SIZE):
        for x in range(SPINNER_SIZE):
            index = 0
            for dot, (cx, cy) in enumerate(centres):
                if abs(x + 0.5 - cx) > DOT_RADIUS + 1 or abs(y + 0.5 - cy) > DOT_RADIUS + 1:
                    continue
                cover = coverage(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= DOT_RADIUS ** 2, x, y)
                level = round(cover * COVERAGE_LEVELS)
                if level:
                    index = 1 + dot * COVERAGE_LEVELS + level - 1
                    break
            pixels.append(index)
    return pixels


def spinner():
    palette = spinner_palette()
    table_bits = max(1, math.ceil(math.log2(len(palette))))
    palette += [(0, 0, 0)] * ((1 << table_bits) - len(palette))
    minimum_code_size = max(2, table_bits)
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", SPINNER_SIZE, SPINNER_SIZE, 0x80 | 0x70 | (table_bits - 1), 0, 0)
    gif += b"".join(bytes(c) for c in palette)
    gif += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    frames = [spinner_frame(frame) for frame in range(SPINNER_FRAMES)]
    for pixels in frames:
        # Dispose to background (transparent), so the previous frame's dots do not linger.
        gif += b"\x21\xf9\x04" + bytes([(2 << 2) | 1]) + struct.pack("<H", FRAME_DELAY_CS) + b"\x00\x00"
        gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, SPINNER_SIZE, SPINNER_SIZE, 0)
        encoded = lzw_encode(pixels, minimum_code_size)
        if lzw_decode(encoded, minimum_code_size) != pixels:
            sys.exit("generate_dialog_pictures: LZW round trip failed")
        gif += bytes([minimum_code_size]) + sub_blocks(encoded)
    gif += b"\x3b"
    check_spinner_rotation(frames)
    return bytes(gif)


def check_spinner_rotation(frames):
    # Three frames on, the spinner has turned a quarter: pixel (x, y) of frame k is pixel
    # (size - 1 - y, x) of frame k + 3.
    quarter = SPINNER_FRAMES // 4
    size = SPINNER_SIZE
    for k in range(SPINNER_FRAMES - quarter):
        before, after = frames[k], frames[k + quarter]
        for y in range(size):
            for x in range(size):
                if after[x * size + (size - 1 - y)] != before[y * size + x]:
                    sys.exit(f"generate_dialog_pictures: frame {k + quarter} is not frame {k} turned")


def outputs():
    files = {OUTPUT_DIR + name: close_picture(ground) for name, ground in CLOSE_GROUNDS.items()}
    files[OUTPUT_DIR + "loading.gif"] = spinner()
    for name, colour in ARROW_COLOURS.items():
        files[OUTPUT_DIR + name] = arrow_picture(colour)
    files.update({OUTPUT_DIR + name: close_picture(ground, DARK_CROSS) for name, ground in DARK_CLOSE_GROUNDS.items()})
    files[OUTPUT_DIR + "warn.png"] = warning_picture()
    files[OUTPUT_DIR + "check_tick.png"] = tick_picture()
    pictures = {folder: palette_tool_pictures(highlight) for folder, highlight in HIGHLIGHTS.items()}
    check_palette_tool_pictures(pictures[ANALYSE_DIR], pictures[EDITION_ANALYSE_DIR])
    for folder, canvases in pictures.items():
        files.update({folder + name: canvas.png() for name, canvas in canvases.items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in panel_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in analyse_widget_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in manager_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in file_manager_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in main_window_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in page_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in algorithm_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in report_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in report_editor_pictures().items()})
    files.update({path: png(width, height, rows) for path, (width, height, rows) in report_attribute_pictures().items()})
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check that the committed files are current")
    args = parser.parse_args()
    return write_or_check(outputs(), args.check, "generate_dialog_pictures.py")


if __name__ == "__main__":
    sys.exit(main())
