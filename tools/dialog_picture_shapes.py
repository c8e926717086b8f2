"""Drawing for tools/generate_dialog_pictures.py (whose PNG output and coverage the report logos'
generator shares): an anti-aliased RGBA canvas with simple shapes, PNG output, and the pictures of
the palette and isotherm tools (checked before they are written)."""

import struct
import sys
import zlib

SUPERSAMPLING = 4


def coverage(inside, x, y):
    """Share of the pixel (x, y) whose sample points satisfy inside(px, py)."""
    hits = 0
    for sy in range(SUPERSAMPLING):
        for sx in range(SUPERSAMPLING):
            if inside(x + (sx + 0.5) / SUPERSAMPLING, y + (sy + 0.5) / SUPERSAMPLING):
                hits += 1
    return hits / (SUPERSAMPLING * SUPERSAMPLING)


def png(width, height, rgba_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


# --- shapes: inside(px, py) tests in pixel coordinates ------------------------------------------

# Each shape carries its bounding box (x0, y0, x1, y1), so filling samples only the pixels it may
# touch.

def bounded(inside, box):
    inside.box = box
    return inside


def rect(x0, y0, x1, y1):
    return bounded(lambda px, py: x0 <= px < x1 and y0 <= py < y1, (x0, y0, x1, y1))


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(px, py):
        if not (x0 <= px < x1 and y0 <= py < y1):
            return False
        cx = min(max(px, x0 + radius), x1 - radius)
        cy = min(max(py, y0 + radius), y1 - radius)
        return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
    return bounded(inside, (x0, y0, x1, y1))


def frame(outer, inner):
    """The ring between two shapes."""
    return bounded(lambda px, py: outer(px, py) and not inner(px, py), outer.box)


def polygon(points):
    def inside(px, py):
        result = False
        for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
            if (ya > py) != (yb > py) and px < xa + (py - ya) * (xb - xa) / (yb - ya):
                result = not result
        return result
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return bounded(inside, (min(xs), min(ys), max(xs), max(ys)))


def union(*shapes):
    boxes = [shape.box for shape in shapes]
    box = (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))
    return bounded(lambda px, py: any(shape(px, py) for shape in shapes), box)


def where(shape, condition):
    """The part of a shape where condition(px, py) holds."""
    return bounded(lambda px, py: shape(px, py) and condition(px, py), shape.box)


class Canvas:
    """Straight-alpha RGBA pixels; shapes are composited over what is there."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [(0, 0, 0, 0)] * (width * height)

    def fill(self, inside, colour, opacity=1.0):
        r, g, b = colour[:3]
        source_alpha = (colour[3] / 255 if len(colour) > 3 else 1.0) * opacity
        x0, y0, x1, y1 = inside.box
        for y in range(max(int(y0), 0), min(int(y1) + 1, self.height)):
            for x in range(max(int(x0), 0), min(int(x1) + 1, self.width)):
                cover = coverage(inside, x, y) * source_alpha
                if cover == 0:
                    continue
                dr, dg, db, da = self.pixels[y * self.width + x]
                da /= 255
                alpha = cover + da * (1 - cover)
                mix = [(c * cover + d * da * (1 - cover)) / alpha for c, d in zip((r, g, b), (dr, dg, db))]
                self.pixels[y * self.width + x] = tuple(round(v) for v in mix) + (round(alpha * 255),)

    def pixel(self, x, y):
        return self.pixels[y * self.width + x]

    def png(self):
        rows = [[c for x in range(self.width) for c in self.pixel(x, y)] for y in range(self.height)]
        return png(self.width, self.height, rows)


# --- the palette and isotherm tools' pictures -----------------------------------------------------

HANDLE_SIZE = (26, 41)       # a slider handle; its centre line x = 13 marks the value
HANDLE_BAR_HEIGHT = 24       # the part of the handle over the slider's bar
ISO_SIZE = (40, 40)
ISO_BAR = (14, 6, 26, 34)    # the little palette bar inside the isotherm buttons: x0, y0, x1, y1
# Rows of the bands of isotherm pictures 1..5: no band, top, bottom, both ends, middle.
ISO_BANDS = {1: [], 2: [(6, 13)], 3: [(27, 34)], 4: [(6, 13), (27, 34)], 5: [(16, 24)]}
BAND_COLOURS = {(6, 13): (255, 0, 0), (27, 34): (255, 255, 0), (16, 24): (255, 0, 0)}
ADD_ICON_SIZE = (48, 24)
POINTER_SIZE = (24, 12)
KEY_BUTTON_SIZE = (24, 24)
EDITOR_FACE = (51, 51, 51)   # the custom palette editor's frame, which the pointer joins
EDITOR_BORDER = (112, 112, 112)


def slider_handle():
    width, height = HANDLE_SIZE
    canvas = Canvas(width, height)
    centre = width / 2
    # Over the bar: a white line on the value with a faint dark edge, readable on any palette.
    canvas.fill(rect(centre - 2, 0, centre + 2, HANDLE_BAR_HEIGHT), (0, 0, 0, 90))
    canvas.fill(rect(centre - 1, 0, centre + 1, HANDLE_BAR_HEIGHT), (255, 255, 255))
    # Below the bar: the grip, a pentagon pointing up at the line.
    grip = polygon([(centre, HANDLE_BAR_HEIGHT), (centre + 8, HANDLE_BAR_HEIGHT + 7), (centre + 8, height - 1),
                    (centre - 8, height - 1), (centre - 8, HANDLE_BAR_HEIGHT + 7)])
    canvas.fill(grip, (255, 255, 255))
    for offset in (-3, 0, 3):
        canvas.fill(rect(centre + offset - 0.5, HANDLE_BAR_HEIGHT + 10, centre + offset + 0.5, height - 4),
                    (150, 150, 150))
    return canvas


def isotherm_button(number, state, highlight):
    width, height = ISO_SIZE
    canvas = Canvas(width, height)
    face = {"n": (60, 60, 60), "h": (74, 74, 74), "s": (45, 45, 45)}[state]
    border = {"n": (110, 110, 110), "h": highlight, "s": highlight}[state]
    border_width = 2 if state == "s" else 1
    outer = rounded_rect(0, 0, width, height, 5)
    inner = rounded_rect(border_width, border_width, width - border_width, height - border_width,
                         5 - border_width / 2)
    canvas.fill(outer, border)
    canvas.fill(inner, face)
    x0, y0, x1, y1 = ISO_BAR
    # A white-hot ramp, hot on top, one shade per row.
    for row in range(y0, y1):
        level = round(235 - (235 - 35) * (row - y0) / (y1 - y0 - 1))
        canvas.fill(rect(x0, row, x1, row + 1), (level, level, level))
    for band in ISO_BANDS[number]:
        canvas.fill(rect(x0 - 3, band[0], x1 + 3, band[1]), BAND_COLOURS[band])
    return canvas


def add_palette_icon():
    width, height = ADD_ICON_SIZE
    canvas = Canvas(width, height)
    outline = frame(rounded_rect(0, 0, width, height, 3), rounded_rect(1, 1, width - 1, height - 1, 2))
    # Dashed: every other run of three pixels along the outline.
    canvas.fill(where(outline, lambda px, py: int(px + py) // 3 % 2 == 0), (170, 170, 170))
    cx, cy = width / 2, height / 2
    canvas.fill(union(rect(cx - 6, cy - 1, cx + 6, cy + 1), rect(cx - 1, cy - 6, cx + 1, cy + 6)), (220, 220, 220))
    return canvas


def editor_pointer():
    width, height = POINTER_SIZE
    canvas = Canvas(width, height)
    canvas.fill(polygon([(width / 2, 0), (width, height), (0, height)]), EDITOR_BORDER)
    canvas.fill(polygon([(width / 2, 1.6), (width - 2.2, height), (2.2, height)]), EDITOR_FACE)
    return canvas


def key_button(glyph, state, highlight):
    width, height = KEY_BUTTON_SIZE
    canvas = Canvas(width, height)
    face = {"n": (70, 70, 70), "h": (90, 90, 90), "p": (50, 50, 50), "d": (60, 60, 60)}[state]
    border = {"n": (140, 140, 140), "h": highlight, "p": highlight, "d": (90, 90, 90)}[state]
    ink = (110, 110, 110) if state == "d" else (255, 255, 255)
    canvas.fill(rounded_rect(0, 0, width, height, 3), border)
    canvas.fill(rounded_rect(1, 1, width - 1, height - 1, 2), face)
    cx, cy = width / 2, height / 2
    strokes = [rect(cx - 6, cy - 1, cx + 6, cy + 1)]
    if glyph == "add":
        strokes.append(rect(cx - 1, cy - 6, cx + 1, cy + 6))
    canvas.fill(union(*strokes), ink)
    return canvas


def palette_tool_pictures(highlight):
    """Name -> Canvas of every palette-tool picture, with the given highlight colour."""
    pictures = {"ribbons_sliders.png": slider_handle()}
    for number in range(1, 6):
        for state in ("n", "s", "h"):
            pictures[f"isotherm{number}_{state}.png"] = isotherm_button(number, state, highlight)
    pictures["Ribbon_add_n.png"] = add_palette_icon()
    pictures["pop_additional.png"] = editor_pointer()
    for glyph in ("add", "delete"):
        for state in ("n", "h", "p", "d"):
            pictures[f"color_{glyph}_{state}.png"] = key_button(glyph, state, highlight)
    return pictures


def fail(message):
    sys.exit("generate_dialog_pictures: " + message)


def check_palette_tool_pictures(common, edition):
    sizes = {"ribbons_sliders.png": HANDLE_SIZE, "Ribbon_add_n.png": ADD_ICON_SIZE,
             "pop_additional.png": POINTER_SIZE}
    for name, canvas in common.items():
        expected = sizes.get(name, ISO_SIZE if name.startswith("isotherm") else KEY_BUTTON_SIZE)
        if (canvas.width, canvas.height) != expected:
            fail(f"{name} is {canvas.width} x {canvas.height}, not {expected[0]} x {expected[1]}")
    handle = common["ribbons_sliders.png"]
    for y in range(handle.height):
        for x in range(handle.width // 2):
            if handle.pixel(x, y) != handle.pixel(handle.width - 1 - x, y):
                fail("the slider handle is not symmetric about its centre line")
    x0, y0, x1, y1 = ISO_BAR
    for number, bands in ISO_BANDS.items():
        picture = common[f"isotherm{number}_n.png"]
        for row in range(y0, y1):
            colour = picture.pixel((x0 + x1) // 2, row)[:3]
            in_band = any(first <= row < last for first, last in bands)
            grey = colour[0] == colour[1] == colour[2]
            if in_band == grey:
                fail(f"isotherm{number}: row {row} {'lacks' if in_band else 'shows'} a band")
    # Pictures at rest, pressed-free and disabled carry no highlight: the same in both editions.
    for name, canvas in common.items():
        highlighted = name.endswith(("_s.png", "_h.png", "_p.png"))
        if (canvas.pixels != edition[name].pixels) != highlighted:
            fail(f"the edition's {name} {'equals' if highlighted else 'differs from'} the common one")
