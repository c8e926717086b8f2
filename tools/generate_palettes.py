#!/usr/bin/python3
"""Generates the built-in false-colour palettes: the 99 palette files the program compiles into its
resources, their resource list, and a contact sheet to look at them.

No document gives the colours, so they are made from stated invariants:
  - every file is 1024 bytes: 256 entries of blue, green, red, alpha, alpha always 255; entry i
    colours the 8-bit value i (0 coldest);
  - group 0 palette 0 and group 2 palette 0 (the default set) are the grey ramp (i, i, i);
    group 0 palette 1 is its inverse; group 0 palette 17 runs from pure blue at entry 0 to pure
    red at entry 255 and palette 18 the other way; group 4 runs from dark blue at entry 0 to light
    grey at entry 255;
  - every other palette has the look of the name the palette panel shows at its position (the
    family tables of the image page), and one name has one table wherever it appears; the named
    files of group 5 and of group 2's alternative set get the look their file name says;
  - the output depends on nothing but this script.

Outputs (paths relative to the repository root):
  app/resources/palette/<folder>/<file>.raw    the palettes, at the resource paths the store loads
  app/resources/palette/palette.qrc            their resource list (prefix "/palette")
  tools/palette_contact_sheet.png              one labelled strip per palette (entry 0 at the left:
                                               each strip is the palette's colour bar on its side)
  app/resources/image/analyse/tool_palette_*.png   the image page's 26 palette icons, one per palette
                                               of group 0 (family 11) in its order, under the names the
                                               page looks up ("tool_palette_07 _Medical1.png" and
                                               "tool_palette_08 _Medical2.png" keep their blank): 24 x 24,
                                               a dark frame round the palette standing upright, its
                                               hot end (entry 255) in the top row, entry 0 at the bottom

Run by hand after a change and commit the outputs with it:
  tools/generate_palettes.py            rewrite the outputs
  tools/generate_palettes.py --check    exit 1 when a committed output is out of date (the contact
                                        sheet is compared by its pixels, not its compressed bytes)
"""

import argparse
import struct
import sys
import zlib

from generated_files import ROOT, write_or_check

RESOURCE_DIR = "app/resources/palette"
CONTACT_SHEET = "tools/palette_contact_sheet.png"

# Looks: (position, (red, green, blue)) keys joined by straight ramps, or ("bands", colours) for
# equal-width flat bands.


def ramp(*keys):
    return ("ramp", keys)


def bands(*colours):
    return ("bands", colours)


RAINBOW = [(80, 0, 120), (0, 0, 255), (0, 200, 255), (0, 220, 0), (255, 240, 0), (255, 0, 0)]
MEDICAL = [(0, 0, 0), (0, 0, 160), (0, 160, 220), (0, 180, 60), (230, 230, 0), (240, 40, 0), (255, 255, 255)]

LOOKS = {
    "WHITE_HOT": ramp((0, (0, 0, 0)), (255, (255, 255, 255))),
    "BLACK_HOT": ramp((0, (255, 255, 255)), (255, (0, 0, 0))),
    "IRON_RED": ramp((0, (0, 0, 0)), (40, (30, 0, 90)), (90, (130, 0, 150)), (140, (210, 40, 60)),
                     (190, (250, 130, 0)), (230, (255, 210, 40)), (255, (255, 255, 220))),
    "LAVA_TYPE": ramp((0, (0, 0, 0)), (50, (40, 20, 110)), (100, (20, 110, 120)), (150, (200, 40, 30)),
                      (200, (250, 150, 20)), (255, (255, 250, 200))),
    "HOT_IRON": ramp((0, (0, 0, 0)), (85, (200, 0, 0)), (170, (255, 200, 0)), (255, (255, 255, 255))),
    "MEDICAL_CARE": ramp(*zip((0, 40, 85, 125, 165, 210, 255), MEDICAL)),
    "MEDICAL_ZERO": bands(*MEDICAL),
    "MEDICAL_ONE": bands((0, 0, 0), (60, 0, 90), (0, 0, 200), (0, 120, 240), (0, 200, 200), (0, 170, 60),
                         (120, 220, 0), (240, 240, 0), (255, 150, 0), (240, 30, 0), (255, 120, 160), (255, 255, 255)),
    "MEDICAL_TWO": ramp((0, (0, 0, 0)), (127, (127, 127, 127)), (128, (0, 0, 200)), (170, (0, 190, 90)),
                        (212, (240, 230, 0)), (255, (240, 0, 0))),
    "ARCTIC_TYPE": ramp((0, (0, 0, 20)), (100, (0, 60, 160)), (170, (80, 170, 240)), (200, (220, 240, 255)),
                        (201, (255, 170, 0)), (255, (255, 240, 60))),
    "BODY_DRT": ramp((0, (0, 0, 0)), (150, (90, 90, 90)), (175, (0, 0, 220)), (200, (0, 200, 80)),
                     (225, (240, 220, 0)), (255, (230, 0, 0))),
    "RAINBOW_ONE": ramp(*zip((0, 50, 100, 150, 200, 255), RAINBOW)),
    "RAINBOW_TWO": ramp((0, (0, 0, 0)), (36, (110, 0, 150)), (73, (0, 0, 230)), (110, (0, 200, 230)),
                        (146, (0, 200, 0)), (183, (240, 240, 0)), (219, (240, 0, 0)), (255, (255, 255, 255))),
    "RAINBOW_THREE": bands((40, 0, 80), (80, 0, 140), (60, 0, 220), (0, 40, 255), (0, 120, 255), (0, 190, 255),
                           (0, 220, 180), (0, 210, 90), (0, 200, 0), (120, 220, 0), (220, 240, 0), (255, 200, 0),
                           (255, 140, 0), (255, 70, 0), (230, 0, 0), (255, 255, 255)),
    "TINT_TYPE": ramp((0, (0, 0, 0)), (191, (191, 191, 191)), (192, (200, 0, 0)), (255, (255, 90, 90))),
    "TINT_TWO": ramp((0, (0, 0, 0)), (191, (191, 191, 191)), (192, (230, 120, 0)), (255, (255, 255, 0))),
    "TINT_THREE": ramp((0, (0, 0, 140)), (63, (60, 120, 255)), (64, (64, 64, 64)), (191, (191, 191, 191)),
                       (192, (200, 0, 0)), (255, (255, 60, 60))),
    "ICE_FIRE": ramp((0, (0, 0, 255)), (64, (0, 180, 255)), (128, (0, 0, 0)), (192, (255, 180, 0)),
                     (255, (255, 0, 0))),
    "REVERSE_ICE_FIRE": ramp((0, (255, 0, 0)), (63, (255, 180, 0)), (127, (0, 0, 0)), (191, (0, 180, 255)),
                             (255, (0, 0, 255))),
    "STEPS_TYPE": bands((0, 0, 90), (0, 0, 220), (0, 150, 255), (0, 200, 160), (0, 180, 0), (150, 230, 0),
                        (255, 240, 0), (255, 150, 0), (230, 0, 0), (255, 255, 255)),
    "SEPIA_TYPE": ramp((0, (20, 10, 0)), (128, (150, 100, 50)), (255, (255, 240, 200))),
    "GREEN_HOT": ramp((0, (0, 0, 0)), (170, (0, 200, 40)), (255, (200, 255, 200))),
    "BLUE_HOT": ramp((0, (0, 0, 0)), (170, (0, 60, 230)), (255, (200, 230, 255))),
    "WINTER_TYPE": ramp((0, (0, 0, 255)), (255, (0, 255, 128))),
    "HIGH_LIGHT": ramp((0, (0, 0, 0)), (229, (229, 229, 229)), (230, (255, 255, 0)), (255, (255, 0, 0))),
    "AMBER_TYPE": ramp((0, (0, 0, 0)), (150, (200, 110, 0)), (255, (255, 230, 150))),
    "RED_HOT": ramp((0, (0, 0, 0)), (170, (220, 0, 0)), (255, (255, 200, 200))),
    "RAINBOW_CONTRAST": ramp(*zip((0, 25, 50, 76, 101, 127, 152, 178, 203, 229, 255),
                                  RAINBOW + RAINBOW[1:])),
    "RAINBOW_TYPE": ramp((0, (0, 0, 255)), (64, (0, 255, 255)), (128, (0, 255, 0)), (192, (255, 255, 0)),
                         (255, (255, 0, 0))),
    # Looks that only named files have.
    "BODY_MEASURE": ramp((0, (0, 0, 96)), (255, (220, 220, 220))),
    "RED_BLUE_THRESHOLD": ramp((0, (0, 0, 255)), (47, (0, 0, 255)), (48, (48, 48, 48)), (207, (207, 207, 207)),
                               (208, (255, 0, 0)), (255, (255, 0, 0))),
    "ELECTRICAL": ramp((0, (0, 0, 30)), (120, (60, 60, 120)), (200, (255, 120, 0)), (255, (255, 255, 255))),
    "MECHANICAL": ramp((0, (10, 20, 20)), (128, (40, 140, 140)), (200, (230, 200, 60)), (255, (255, 255, 240))),
    "EXTERIORS": ramp((0, (20, 0, 40)), (100, (120, 20, 120)), (180, (240, 120, 40)), (255, (255, 250, 180))),
    "COLD_AREAS": ramp((0, (0, 0, 120)), (80, (0, 120, 255)), (120, (150, 220, 255)), (121, (120, 120, 120)),
                       (255, (240, 240, 240))),
}

# The palette panel's names by family (type 11 is group 0, the default family group 2, ...).
TYPE_11 = ["WHITE_HOT", "BLACK_HOT", "IRON_RED", "LAVA_TYPE", "HOT_IRON", "MEDICAL_CARE", "MEDICAL_ZERO",
           "MEDICAL_ONE", "MEDICAL_TWO", "ARCTIC_TYPE", "BODY_DRT", "RAINBOW_ONE", "RAINBOW_TWO", "RAINBOW_THREE",
           "TINT_TYPE", "TINT_TWO", "TINT_THREE", "ICE_FIRE", "REVERSE_ICE_FIRE", "STEPS_TYPE", "SEPIA_TYPE",
           "GREEN_HOT", "BLUE_HOT", "WINTER_TYPE", "HIGH_LIGHT", "AMBER_TYPE"]
DEFAULT_FAMILY = ["WHITE_HOT", "LAVA_TYPE", "IRON_RED", "HOT_IRON", "MEDICAL_CARE", "ARCTIC_TYPE", "RAINBOW_ONE",
                  "RAINBOW_TWO", "TINT_TYPE", "BLACK_HOT", "BLUE_HOT", "SEPIA_TYPE"]
TYPE_8_TO_10 = ["WHITE_HOT", "IRON_RED", "ARCTIC_TYPE", "RAINBOW_TWO", "HOT_IRON", "RAINBOW_ONE", "LAVA_TYPE",
                "MEDICAL_CARE", "TINT_TYPE", "BLACK_HOT", "BLUE_HOT", "SEPIA_TYPE"]

# (group, folder, [(file name, look)]) in the store's group and index order.
GROUPS = [
    (0, "total_palette", [("palette%d.raw" % i, name) for i, name in enumerate(TYPE_11)]),
    (1, "android_b", [("palette_b_%d.raw" % i, name) for i, name in enumerate(
        ["WHITE_HOT", "IRON_RED", "ARCTIC_TYPE", "RAINBOW_TWO", "HOT_IRON", "RAINBOW_THREE"])]),
    (2, "android_cd", [("palette%d_android.raw" % i, name) for i, name in enumerate(DEFAULT_FAMILY)]),
    (2, "custom_android_cd", [
        ("01THREDBLUETHRESHOLDrgb.raw", "RED_BLUE_THRESHOLD"), ("02_IRONrgb.raw", "IRON_RED"),
        ("03THIRONrgb.raw", "HOT_IRON"), ("04THRAINBOWrgb.raw", "RAINBOW_ONE"),
        ("05THELECTRICALrgb.raw", "ELECTRICAL"), ("06THMECHANICALrgb.raw", "MECHANICAL"),
        ("07THEXTERIORSrgb.raw", "EXTERIORS"), ("08THCOLDAREASrgb.raw", "COLD_AREAS"),
        ("09THMEDICALrgb.raw", "MEDICAL_CARE")]),
    (3, "net_measure_core", [("palette%d_netCore.raw" % (i + 1), name) for i, name in enumerate(
        ["BLACK_HOT", "IRON_RED", "ARCTIC_TYPE", "RAINBOW_THREE", "HOT_IRON", "RAINBOW_TWO", "MEDICAL_CARE",
         "TINT_TYPE"])]),
    (4, "body_measure", [("palette_bm.raw", "BODY_MEASURE")]),
    (5, "moudel_p", [("whiteheat.raw", "WHITE_HOT"), ("blackheat.raw", "BLACK_HOT"), ("ironred.raw", "IRON_RED"),
                     ("hotiron.raw", "HOT_IRON"), ("medical.raw", "MEDICAL_CARE"), ("arctic.raw", "ARCTIC_TYPE")]),
    (6, "moudel_t", [("palette_t_%d.raw" % i, name) for i, name in enumerate(
        ["WHITE_HOT", "ARCTIC_TYPE", "MEDICAL_CARE", "RAINBOW_THREE", "HOT_IRON", "IRON_RED"])]),
    (7, "android_ps", [("lib_common_palette%d.raw" % i, name) for i, name in enumerate(TYPE_8_TO_10)]),
    (8, "t_series", [("palette%d.raw" % i, name) for i, name in enumerate(
        ["IRON_RED", "WHITE_HOT", "ARCTIC_TYPE", "RAINBOW_TWO", "HOT_IRON", "MEDICAL_CARE"])]),
    (9, "tical_method", [("%d_lib_common_palette.raw" % i, name) for i, name in enumerate(
        ["RED_HOT", "RAINBOW_CONTRAST", "RAINBOW_TYPE", "LAVA_TYPE", "IRON_RED", "BLACK_HOT", "WHITE_HOT"])]),
]


def entries(look):
    """The 256 (red, green, blue) entries of a look."""
    kind, data = look
    if kind == "bands":
        return [data[i * len(data) // 256] for i in range(256)]
    keys = list(data)
    if keys[0][0] != 0 or keys[-1][0] != 255 or any(a[0] >= b[0] for a, b in zip(keys, keys[1:])):
        raise SystemExit("ramp keys must rise from 0 to 255: %r" % (keys,))
    out = []
    for (start, low), (end, high) in zip(keys, keys[1:]):
        for i in range(start, end):
            t = (i - start) / (end - start)
            out.append(tuple(int(a + (b - a) * t + 0.5) for a, b in zip(low, high)))
    out.append(keys[-1][1])
    return out


def palette_bytes(look):
    return b"".join(bytes((b, g, r, 255)) for r, g, b in entries(look))


def check_invariants(files):
    """files: {resource path: (group, index, look name, bytes)}."""
    if len(files) != 99:
        raise SystemExit("%d palette files, not 99" % len(files))
    tables = {}
    for path, (_, _, name, data) in files.items():
        if len(data) != 1024 or any(data[i] != 255 for i in range(3, 1024, 4)):
            raise SystemExit("%s is not 256 entries with alpha 255" % path)
        if tables.setdefault(name, data) != data:
            raise SystemExit("look %s has two tables" % name)
    def palette(path):
        return files[path][3]

    grey = bytes(v for i in range(256) for v in (i, i, i, 255))
    if palette("total_palette/palette0.raw") != grey or palette("android_cd/palette0_android.raw") != grey:
        raise SystemExit("group 0 palette 0 and group 2 palette 0 must be the grey ramp")
    inverse = bytes(v for i in range(256) for v in (255 - i, 255 - i, 255 - i, 255))
    if palette("total_palette/palette1.raw") != inverse:
        raise SystemExit("group 0 palette 1 must be the inverse grey ramp")
    blue, red = bytes((255, 0, 0, 255)), bytes((0, 0, 255, 255))
    ice, reverse = palette("total_palette/palette17.raw"), palette("total_palette/palette18.raw")
    if ice[:4] != blue or ice[-4:] != red or reverse[:4] != red or reverse[-4:] != blue:
        raise SystemExit("group 0 palettes 17 and 18 must run between pure blue and pure red")
    body = palette("body_measure/palette_bm.raw")
    b0, g0, r0 = body[0:3]
    b1, g1, r1 = body[1020:1023]
    if not (0 < b0 < 128 and r0 == 0 and g0 == 0 and r1 == g1 == b1 and r1 > 192):
        raise SystemExit("group 4 must run from dark blue to light grey")


def palette_files():
    files = {}
    for group, folder, members in GROUPS:
        for index, (file_name, name) in enumerate(members):
            files["%s/%s" % (folder, file_name)] = (group, index, name, palette_bytes(LOOKS[name]))
    check_invariants(files)
    return files


def render_qrc(files):
    lines = ["<!-- Generated by tools/generate_palettes.py; do not edit. -->", "<RCC>",
             '    <qresource prefix="/palette">']
    lines += ["        <file>%s</file>" % path for path in files]
    lines += ["    </qresource>", "</RCC>", ""]
    return "\n".join(lines)


# A 5 x 7 font for the contact sheet's labels: seven rows of five bits per character.
FONT = {
    "A": "0E 11 11 1F 11 11 11", "B": "1E 11 11 1E 11 11 1E", "C": "0E 11 10 10 10 11 0E",
    "D": "1E 11 11 11 11 11 1E", "E": "1F 10 10 1E 10 10 1F", "F": "1F 10 10 1E 10 10 10",
    "G": "0E 11 10 17 11 11 0F", "H": "11 11 11 1F 11 11 11", "I": "0E 04 04 04 04 04 0E",
    "J": "07 02 02 02 02 12 0C", "K": "11 12 14 18 14 12 11", "L": "10 10 10 10 10 10 1F",
    "M": "11 1B 15 15 11 11 11", "N": "11 11 19 15 13 11 11", "O": "0E 11 11 11 11 11 0E",
    "P": "1E 11 11 1E 10 10 10", "Q": "0E 11 11 11 15 12 0D", "R": "1E 11 11 1E 14 12 11",
    "S": "0F 10 10 0E 01 01 1E", "T": "1F 04 04 04 04 04 04", "U": "11 11 11 11 11 11 0E",
    "V": "11 11 11 11 11 0A 04", "W": "11 11 11 15 15 15 0A", "X": "11 11 0A 04 0A 11 11",
    "Y": "11 11 0A 04 04 04 04", "Z": "1F 01 02 04 08 10 1F", "0": "0E 11 13 15 19 11 0E",
    "1": "04 0C 04 04 04 04 0E", "2": "0E 11 01 02 04 08 1F", "3": "1F 02 04 02 01 11 0E",
    "4": "02 06 0A 12 1F 02 02", "5": "1F 10 1E 01 01 11 0E", "6": "06 08 10 1E 11 11 0E",
    "7": "1F 01 02 04 08 08 08", "8": "0E 11 11 0E 11 11 0E", "9": "0E 11 11 0F 01 02 0C",
    "_": "00 00 00 00 00 00 1F", "-": "00 00 00 1F 00 00 00", ".": "00 00 00 00 00 0C 0C",
    "/": "01 01 02 04 08 10 10", " ": "00 00 00 00 00 00 00",
}

SHEET_LABEL_WIDTH = 440
SHEET_STRIP_SCALE = 2
SHEET_ROW_HEIGHT = 16
SHEET_MARGIN = 8


def sheet_pixels(files):
    """Rows of (r, g, b) tuples: a label and the palette strip per file."""
    width = SHEET_MARGIN * 2 + SHEET_LABEL_WIDTH + 256 * SHEET_STRIP_SCALE
    height = SHEET_MARGIN * 2 + SHEET_ROW_HEIGHT * len(files)
    background, ink = (40, 40, 40), (230, 230, 230)
    pixels = [[background] * width for _ in range(height)]
    for row, (path, (group, index, name, data)) in enumerate(files.items()):
        top = SHEET_MARGIN + row * SHEET_ROW_HEIGHT
        label = ("G%d %02d %s %s" % (group, index, name, path.split("/")[-1])).upper()
        for position, char in enumerate(label):
            glyph = [int(part, 16) for part in FONT.get(char, FONT[" "]).split()]
            for y, bits in enumerate(glyph):
                for x in range(5):
                    if bits & (0x10 >> x):
                        pixels[top + 4 + y][SHEET_MARGIN + position * 6 + x] = ink
        for entry in range(256):
            b, g, r = data[entry * 4:entry * 4 + 3]
            for y in range(top + 2, top + SHEET_ROW_HEIGHT - 2):
                for dx in range(SHEET_STRIP_SCALE):
                    pixels[y][SHEET_MARGIN + SHEET_LABEL_WIDTH + entry * SHEET_STRIP_SCALE + dx] = (r, g, b)
    return pixels


def raw_scanlines(pixels):
    return b"".join(b"\x00" + bytes(v for pixel in line for v in pixel) for line in pixels)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def render_png(pixels):
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(raw_scanlines(pixels), 9)) + png_chunk(b"IEND", b""))


def png_scanlines(png):
    """The decompressed scanlines of a PNG this script wrote, or None."""
    position, idat = 8, b""
    try:
        while position < len(png):
            length = struct.unpack(">I", png[position:position + 4])[0]
            if png[position + 4:position + 8] == b"IDAT":
                idat += png[position + 8:position + 8 + length]
            position += 12 + length
        return zlib.decompress(idat)
    except (struct.error, zlib.error):
        return None


ICON_DIR = "app/resources/image/analyse"
ICON_SIZE = 24
ICON_FRAME = (30, 30, 30)
# The icon names in group 0's order; the page finds a palette's icon by its name key.
ICON_NAMES = ["00_WhiteHot", "01_BlackHot", "02_IronRed", "03_Fulgurite", "04_HotIron", "05_Medical",
              "06_Medical0", "07 _Medical1", "08 _Medical2", "09_Arctic", "10_BodyDRT", "11_RainBow1",
              "12_RainBow2", "13_RainBow3", "14_Tint1", "15_Tint2", "16_Tint3", "17_IceFire",
              "18_ReverseIceFire", "19_Steps", "20_Sepia", "21_GreenHot", "22_BlueHot", "23_Winter",
              "24_HighLight", "25_Amber"]


def icon_entry(row):
    """The palette entry an inside row of an icon shows: 255 at the top, 0 at the bottom."""
    inside = ICON_SIZE - 2
    return round(255 * (inside - 1 - row) / (inside - 1))


def palette_icon(data):
    """Rows of (r, g, b): the frame, and inside it the palette upright."""
    rows = []
    for y in range(ICON_SIZE):
        if y in (0, ICON_SIZE - 1):
            rows.append([ICON_FRAME] * ICON_SIZE)
            continue
        b, g, r = data[icon_entry(y - 1) * 4:icon_entry(y - 1) * 4 + 3]
        rows.append([ICON_FRAME] + [(r, g, b)] * (ICON_SIZE - 2) + [ICON_FRAME])
    return rows


def palette_icons(files):
    group_zero = [(index, data) for (group, index, _, data) in files.values() if group == 0]
    if len(group_zero) != len(ICON_NAMES):
        raise SystemExit("%d palettes in group 0, %d icon names" % (len(group_zero), len(ICON_NAMES)))
    icons = {}
    for index, data in sorted(group_zero):
        rows = palette_icon(data)
        # The icon shows its palette's two ends where the bar has them.
        top, bottom = rows[1][1], rows[-2][1]
        if top != tuple(data[1022:1019:-1]) or bottom != tuple(data[2::-1]):
            raise SystemExit("icon %s does not show its palette's ends" % ICON_NAMES[index])
        icons["%s/tool_palette_%s.png" % (ICON_DIR, ICON_NAMES[index])] = render_png(rows)
    return icons


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed outputs")
    args = parser.parse_args()
    files = palette_files()
    outputs = {"%s/%s" % (RESOURCE_DIR, path): data for path, (_, _, _, data) in files.items()}
    outputs["%s/palette.qrc" % RESOURCE_DIR] = render_qrc(files)
    outputs.update(palette_icons(files))
    result = write_or_check(outputs, args.check, "generate_palettes.py")
    pixels = sheet_pixels(files)
    sheet = ROOT / CONTACT_SHEET
    if args.check:
        if not sheet.exists() or png_scanlines(sheet.read_bytes()) != raw_scanlines(pixels):
            print("out of date, run tools/generate_palettes.py: " + CONTACT_SHEET, file=sys.stderr)
            result = 1
    else:
        sheet.write_bytes(render_png(pixels))
    return result


if __name__ == "__main__":
    sys.exit(main())
