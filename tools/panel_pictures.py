"""The pictures of the panels around the picture canvas, for generate_dialog_pictures.py.

They are drawn with dialog_picture_shapes' shapes and canvas, plus the strokes, rings and arcs of
line icons below. panel_pictures() returns {relative path: (width, height, RGBA rows)}; the caller
encodes them.

The drawing tool bar's buttons (28 x 28, the button's largest size) show one glyph in five states:
  _n  at rest: a light grey glyph on nothing
  _h  under the pointer: a white glyph on a faint light rounded square
  _p  pressed: a white glyph on a faint dark rounded square
  _s  checked: a white glyph on the highlight's rounded square
  _d  disabled: a dark grey glyph on nothing
"""

import math

from dialog_picture_shapes import Canvas, bounded, frame, polygon, rect, rounded_rect, union

TOOL_SIZE = 28
HIGHLIGHT = (0, 118, 255)         # the checked tool, the checked radio button
EDITION_HIGHLIGHT = (255, 204, 0)  # the same in edition 8
STATE_GLYPHS = {"n": (204, 204, 204), "h": (255, 255, 255), "p": (255, 255, 255), "s": (255, 255, 255),
                "d": (110, 110, 110)}
STATE_GROUNDS = {"n": None, "h": (255, 255, 255, 38), "p": (0, 0, 0, 64), "s": HIGHLIGHT + (255,), "d": None}
STROKE = 1.6


# --- shapes beyond dialog_picture_shapes' (each with its bounding box) ---------------------------

def segment(x0, y0, x1, y1, width=STROKE):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    half = width / 2

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= half * half
    return bounded(inside, (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half, max(y0, y1) + half))


def polyline(points, width=STROKE, closed=False):
    pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))
    return union(*[segment(a[0], a[1], b[0], b[1], width) for a, b in pairs])


def disc(cx, cy, r):
    return bounded(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, rx, ry, width=STROKE):
    def inside(x, y):
        # Distance to the ellipse along the ray from the centre, close enough for thin outlines.
        d = math.hypot((x - cx) / rx, (y - cy) / ry)
        return abs(d - 1) * min(rx, ry) <= width / 2
    half = width / 2
    return bounded(inside, (cx - rx - half, cy - ry - half, cx + rx + half, cy + ry + half))


def arc(cx, cy, r, start_degrees, end_degrees, width=STROKE):
    """The circle's arc from start to end, counter-clockwise on screen (angles grow upward)."""
    def inside(x, y):
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
        span = (end_degrees - start_degrees) % 360
        return (angle - start_degrees) % 360 <= span and abs(math.hypot(x - cx, y - cy) - r) <= width / 2
    reach = r + width / 2
    return bounded(inside, (cx - reach, cy - reach, cx + reach, cy + reach))


def mirrored_x(shape, width):
    x0, y0, x1, y1 = shape.box
    return bounded(lambda x, y: shape(width - x, y), (width - x1, y0, width - x0, y1))


def mirrored_y(shape, height):
    x0, y0, x1, y1 = shape.box
    return bounded(lambda x, y: shape(x, height - y), (x0, height - y1, x1, height - y0))


def transposed(shape):
    x0, y0, x1, y1 = shape.box
    return bounded(lambda x, y: shape(y, x), (y0, x0, y1, x1))


def draw(width, height, layers):
    """RGBA rows of the (shape, (r, g, b, a)) layers painted in order over transparency."""
    canvas = Canvas(width, height)
    for shape, colour in layers:
        canvas.fill(shape, colour)
    return (width, height, [[c for x in range(width) for c in canvas.pixel(x, y)] for y in range(height)])


# --- the tool glyphs, on a 28 x 28 grid -------------------------------------------------------

def arrow_head(tip_x, tip_y, direction_degrees, size=4.0):
    """A filled triangle pointing along direction (screen degrees, 0 right, 90 down)."""
    a = math.radians(direction_degrees)
    back = (tip_x - size * math.cos(a), tip_y - size * math.sin(a))
    side = (-math.sin(a) * size * 0.6, math.cos(a) * size * 0.6)
    return polygon([(tip_x, tip_y), (back[0] + side[0], back[1] + side[1]), (back[0] - side[0], back[1] - side[1])])


def rotate_glyph():
    """A three-quarter circle whose arrow head runs counter-clockwise (rotate left)."""
    return union(arc(14, 14, 7, 200, 110), arrow_head(12.5, 7.1, 180, 4.5))


def flip_glyph():
    """Two triangles mirrored about the vertical middle, the left one filled."""
    left = polygon([(12, 7), (12, 21), (5, 21)])
    right = polyline([(16, 7), (16, 21), (23, 21)], 1.2, closed=True)
    axis = union(*[segment(14, y, 14, y + 1.5, 1.0) for y in (5, 9, 13, 17, 21)])
    return union(left, right, axis)


def star(cx, cy, outer, inner):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(-90 + 36 * k)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def contour_points():
    return [(14 + (7 + 1.6 * math.sin(3 * t)) * math.cos(t), 14 + (6 + 1.6 * math.sin(3 * t)) * math.sin(t))
            for t in [2 * math.pi * k / 48 for k in range(48)]]


def tool_glyphs():
    end_square = lambda x, y: rect(x - 2, y - 2, x + 2, y + 2)
    trash = union(polyline([(9, 10), (10, 22), (18, 22), (19, 10)]), segment(7, 9, 21, 9),
                  polyline([(12, 9), (12, 6.5), (16, 6.5), (16, 9)], 1.4),
                  segment(12.5, 12.5, 12.8, 19.5, 1.2), segment(15.5, 12.5, 15.2, 19.5, 1.2))
    eraser_outline = [(7, 17), (15, 9), (21, 15), (13, 23)]
    eraser = union(polyline(eraser_outline, closed=True), polygon([(7, 17), (11, 13), (17, 19), (13, 23)]),
                   segment(13, 23, 22, 23, 1.2))
    one = lambda x: union(segment(x, 9, x, 19), segment(x - 2, 11, x, 9))
    return {
        "edit1_choice": polygon([(9, 5), (9, 21), (13, 17.5), (16, 23.5), (18.5, 22.3), (15.5, 16.5), (20.5, 16.5)]),
        "edit2_dot": union(disc(14, 14, 3), segment(14, 5, 14, 9), segment(14, 19, 14, 23), segment(5, 14, 9, 14),
                           segment(19, 14, 23, 14)),
        "edit3_line": union(segment(8, 20, 20, 8), end_square(8, 20), end_square(20, 8)),
        "edit4_temp_line": union(segment(8, 20, 20, 8), disc(8, 20, 2.4), disc(20, 8, 2.4),
                                 polyline([(6, 11), (9, 5.5), (12, 11)], 1.2, closed=True)),
        "edit5_rectangle": polyline([(6, 8), (22, 8), (22, 20), (6, 20)], closed=True),
        "edit6_circle": ring(14, 14, 8.5, 6.5),
        "edit7_polygon": polyline([(14, 5.5), (22.5, 11.5), (19, 22), (9, 22), (5.5, 11.5)], closed=True),
        "edit8_outline": polyline(contour_points(), closed=True),
        "edit9": union(*[polyline([(x, 8), (x + 5, 8), (x + 5, 20), (x, 20)], 1.3, closed=True) for x in (5, 11.5, 18)]),
        "edit10_eraser": eraser,
        "edit11_delete": trash,
        "edit12_rotate_l": rotate_glyph(),
        "edit13_rotate_r": mirrored_x(rotate_glyph(), TOOL_SIZE),
        "edit14_overturn_lr": flip_glyph(),
        "edit15_overturn_ud": transposed(flip_glyph()),
        "Flip_Diagonal": union(polygon([(6, 8), (6, 22), (20, 22)]),
                               polyline([(8, 6), (22, 6), (22, 20)], 1.2, closed=True),
                               *[segment(5 + d, 5 + d, 6.5 + d, 6.5 + d, 1.0) for d in (0, 4, 8, 12, 16)]),
        "edit16_11": union(one(9), one(20), disc(14.5, 11.5, 1.1), disc(14.5, 16.5, 1.1)),
        "edit17_collect": polyline(star(14, 14.5, 9, 3.8), 1.4, closed=True),
        "edit18_light": union(polyline([(5, 8), (16, 8), (16, 20), (5, 20)], 1.4, closed=True),
                              *[rect(19, 7 + 3 * k, 23, 8.6 + 3 * k) for k in range(5)],
                              rect(8, 11, 13, 17)),
    }


def tool_pictures(highlight):
    pictures = {}
    ground = rounded_rect(0, 0, TOOL_SIZE, TOOL_SIZE, 4)
    for name, glyph in tool_glyphs().items():
        for state, colour in STATE_GLYPHS.items():
            back = highlight + (255,) if state == "s" else STATE_GROUNDS[state]
            layers = ([(ground, back)] if back else []) + [(glyph, colour + (255,))]
            pictures[f"{name}_{state}.png"] = draw(TOOL_SIZE, TOOL_SIZE, layers)
    return pictures


# --- the other panel pictures -------------------------------------------------------------------

def single(width, height, shape, colour):
    return draw(width, height, [(shape, colour + (255,))])


def chevron(width, height, pointing_up):
    shape = polyline([(3, 8), (6, 5), (9, 8)], 1.6)
    return single(width, height, shape if pointing_up else mirrored_y(shape, height), (200, 200, 200))


def hide_arrows(pointing_left, colour):
    shape = union(polyline([(11, 6), (6, 11), (11, 16)], 1.6), polyline([(16, 6), (11, 11), (16, 16)], 1.6))
    return single(22, 22, shape if pointing_left else mirrored_x(shape, 22), colour)


def radio(ring_colour, dot_colour):
    layers = [(ring(7, 7, 5.5, 5.5, 1.4), ring_colour + (255,))]
    if dot_colour:
        layers.append((disc(7, 7, 3), dot_colour + (255,)))
    return draw(14, 14, layers)


def placeholder():
    """A framed landscape: what shows while no picture is selected."""
    width, height = 96, 72
    outline = frame(rounded_rect(4, 4, 92, 68, 6), rounded_rect(6, 6, 90, 66, 4.5))
    hills = polygon([(14, 58), (36, 30), (50, 46), (62, 36), (82, 58)])
    sun = disc(66, 20, 6)
    return single(width, height, union(outline, hills, sun), (120, 120, 120))


def separation():
    """The tool bar's dividers: an etched line, dark over light."""
    rows = [[0, 0, 0, 0] * 32, [40, 40, 40, 255] * 32, [96, 96, 96, 255] * 32, [0, 0, 0, 0] * 32]
    return (32, 4, rows)


def panel_pictures():
    """{path relative to the repository root: (width, height, RGBA rows)}."""
    analyse = "app/resources/image/analyse/"
    public = "app/resources/image/public/"
    out = {analyse + name: picture for name, picture in tool_pictures(HIGHLIGHT).items()}
    out[analyse + "separation.png"] = separation()
    out[analyse + "panel_fold.png"] = chevron(12, 12, True)
    out[analyse + "panel_unfold.png"] = chevron(12, 12, False)
    out[analyse + "sidebar_hide_left_n.png"] = hide_arrows(True, (200, 200, 200))
    out[analyse + "sidebar_hide_left_h.png"] = hide_arrows(True, (255, 255, 255))
    out[analyse + "sidebar_hide_right_n.png"] = hide_arrows(False, (200, 200, 200))
    out[analyse + "sidebar_hide_right_h.png"] = hide_arrows(False, (255, 255, 255))
    out[analyse + "sidebar_collect_n.png"] = single(22, 22, polyline(star(11, 11.5, 8, 3.4), 1.3, closed=True),
                                                    (170, 170, 170))
    out[analyse + "sidebar_collect_s.png"] = single(22, 22, polygon(star(11, 11.5, 8.6, 3.8)), (255, 180, 0))
    out[analyse + "no_image.png"] = placeholder()
    out[public + "radio-button_n.png"] = radio((170, 170, 170), None)
    out[public + "radio-button_s.png"] = radio(HIGHLIGHT, HIGHLIGHT)
    out[public + "radio-button_d.png"] = radio((110, 110, 110), (110, 110, 110))
    out["app/resources/image_Tavrik/public/radio-button_s.png"] = radio(EDITION_HIGHLIGHT, EDITION_HIGHLIGHT)
    check_panel_pictures(out)
    return out


# --- invariants ---------------------------------------------------------------------------------

def alpha_mask(picture):
    width, height, rows = picture
    return [[row[4 * x + 3] for x in range(width)] for row in rows]


def glyph_mask(picture, colour):
    """Where the picture shows the glyph colour (whatever the ground)."""
    width, height, rows = picture
    return [[tuple(row[4 * x:4 * x + 3]) == colour and row[4 * x + 3] == 255 for x in range(width)] for row in rows]


def check_panel_pictures(pictures):
    analyse = "app/resources/image/analyse/"
    for path, (width, height, rows) in pictures.items():
        if len(rows) != height or any(len(row) != 4 * width for row in rows):
            raise SystemExit(f"panel_pictures: {path} is not {width} x {height}")
    for name in tool_glyphs():
        states = {state: pictures[f"{analyse}{name}_{state}.png"] for state in STATE_GLYPHS}
        if any(picture[:2] != (TOOL_SIZE, TOOL_SIZE) for picture in states.values()):
            raise SystemExit(f"panel_pictures: {name} is not {TOOL_SIZE} x {TOOL_SIZE}")
        # The states differ in colour only: at rest and disabled the glyph has the same coverage,
        # and its fully covered pixels show the state's colour in every state.
        if alpha_mask(states["n"]) != alpha_mask(states["d"]):
            raise SystemExit(f"panel_pictures: {name} changes its shape when disabled")
        if not any(any(row) for row in alpha_mask(states["n"])):
            raise SystemExit(f"panel_pictures: {name} is empty")
        full = glyph_mask(states["n"], STATE_GLYPHS["n"])
        for state in "hps":
            if glyph_mask(states[state], STATE_GLYPHS[state]) != full:
                raise SystemExit(f"panel_pictures: {name}_{state} moves the glyph")
    mirrors = [("edit12_rotate_l_n.png", "edit13_rotate_r_n.png"), ("sidebar_hide_left_n.png", "sidebar_hide_right_n.png")]
    for left, right in mirrors:
        a, b = alpha_mask(pictures[analyse + left]), alpha_mask(pictures[analyse + right])
        if a != [list(reversed(row)) for row in b]:
            raise SystemExit(f"panel_pictures: {left} is not {right} mirrored")
    fold, unfold = alpha_mask(pictures[analyse + "panel_fold.png"]), alpha_mask(pictures[analyse + "panel_unfold.png"])
    if fold != list(reversed(unfold)):
        raise SystemExit("panel_pictures: the fold pictures are not mirrored")
    lr, ud = alpha_mask(pictures[analyse + "edit14_overturn_lr_n.png"]), alpha_mask(pictures[analyse + "edit15_overturn_ud_n.png"])
    if ud != [list(column) for column in zip(*lr)]:
        raise SystemExit("panel_pictures: the vertical flip is not the horizontal one turned")
