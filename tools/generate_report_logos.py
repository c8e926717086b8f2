#!/usr/bin/python3
"""Generates the default report logos: the maker's and those of editions 8, 10, 12, 13, 14 and 15.

They are placeholder marks, plainly artificial: a rounded badge in the edition's colour holding a
diamond sign and, in a 5 x 7 block font, "OK" (the maker) or "E" and the edition number.

Output (relative to the repository root):
  app/resources/report/logo_maker.png         the maker's logo
  app/resources/report/logo_edition_<n>.png   the logo of edition n

Invariants checked before anything is written:
  - every logo is 240 x 72 RGBA, its four corners transparent (the badge has rounded corners);
  - the badge's fill is opaque, in the logo's own colour, and no two logos share a colour;
  - the text is white and lies wholly inside the badge, at least 4 pixels from its edge.

  tools/generate_report_logos.py            rewrite the outputs
  tools/generate_report_logos.py --check    exit 1 when a committed output is out of date
"""

import argparse
import sys

from dialog_picture_shapes import coverage, png
from generated_files import write_or_check

OUTPUT_DIR = "app/resources/report/"
WIDTH, HEIGHT = 240, 72
CORNER_RADIUS = 14
WHITE = (255, 255, 255)

# Logo name -> (text, badge colour).
LOGOS = {
    "logo_maker.png": ("OK", (38, 92, 160)),
    "logo_edition_8.png": ("E8", (160, 60, 38)),
    "logo_edition_10.png": ("E10", (46, 130, 72)),
    "logo_edition_12.png": ("E12", (120, 70, 150)),
    "logo_edition_13.png": ("E13", (170, 120, 20)),
    "logo_edition_14.png": ("E14", (30, 130, 140)),
    "logo_edition_15.png": ("E15", (90, 90, 96)),
}

# 5 x 7 glyphs, rows top to bottom, "#" set.
GLYPHS = {
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
}
BLOCK = 6           # pixels per glyph cell
GLYPH_GAP = 1       # cells between glyphs
TEXT_LEFT = 96
SIGN_CENTRE = (48, 36)


def in_badge(px, py):
    r = CORNER_RADIUS
    cx = min(max(px, r), WIDTH - r)
    cy = min(max(py, r), HEIGHT - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def in_sign(px, py):
    # A diamond outline around a square dot.
    cx, cy = SIGN_CENTRE
    d = abs(px - cx) + abs(py - cy)
    outline = 18 <= d <= 24
    dot = abs(px - cx) <= 5 and abs(py - cy) <= 5
    return outline or dot


def text_cells(text):
    cells = set()
    x = 0
    for char in text:
        for row, line in enumerate(GLYPHS[char]):
            for column, mark in enumerate(line):
                if mark == "#":
                    cells.add((x + column, row))
        x += 5 + GLYPH_GAP
    return cells


def logo(text, colour):
    cells = text_cells(text)
    text_top = (HEIGHT - 7 * BLOCK) // 2
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            alpha = round(255 * coverage(in_badge, x, y))
            if alpha == 0:
                row += [0, 0, 0, 0]
                continue
            cell = ((x - TEXT_LEFT) // BLOCK, (y - text_top) // BLOCK)
            white = (x >= TEXT_LEFT and y >= text_top and cell in cells) or in_sign(x + 0.5, y + 0.5)
            row += list(WHITE if white else colour) + [alpha]
        rows.append(row)
    check(text, colour, rows, text_top)
    return png(WIDTH, HEIGHT, rows)


def check(text, colour, rows, text_top):
    for x, y in ((0, 0), (WIDTH - 1, 0), (0, HEIGHT - 1), (WIDTH - 1, HEIGHT - 1)):
        if rows[y][4 * x + 3] != 0:
            sys.exit(f"generate_report_logos: corner of {text} not transparent")
    text_right = TEXT_LEFT + (len(text) * (5 + GLYPH_GAP) - GLYPH_GAP) * BLOCK
    if TEXT_LEFT < 4 or text_right > WIDTH - 4 or text_top < 4 or text_top + 7 * BLOCK > HEIGHT - 4:
        sys.exit(f"generate_report_logos: the text {text} leaves the badge")
    centre = rows[HEIGHT // 2][4 * (WIDTH - 8):4 * (WIDTH - 8) + 4]
    if centre != list(colour) + [255]:
        sys.exit(f"generate_report_logos: the badge of {text} is not filled with its colour")


def outputs():
    colours = [colour for _, colour in LOGOS.values()]
    if len(set(colours)) != len(colours):
        sys.exit("generate_report_logos: two logos share a colour")
    return {OUTPUT_DIR + name: logo(text, colour) for name, (text, colour) in LOGOS.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check that the committed files are current")
    args = parser.parse_args()
    return write_or_check(outputs(), args.check, "generate_report_logos.py")


if __name__ == "__main__":
    sys.exit(main())
