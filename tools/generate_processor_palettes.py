#!/usr/bin/python3
"""Generates the two palette tables of the thermometry engine's frame engine.

Output (relative to the repository root): libs/thermometry/core/src/generated/ProcessorPalettes.cpp.
Run by hand after a change and commit the output with it; --check exits 1 when the committed
output is out of date (a CTest test runs it).

Both tables hold 12 palettes of 256 entries of 4 bytes. The output satisfies, and this script
checks before writing anything:
  - colour table (red, green, blue, 255): palettes 0..6 pass exactly through their telling rows
    at entries 0, 85, 170 and 255 (ROWS) and run linearly between them, rounded half up;
    palettes 7..11 are all zero (alpha included);
  - video table (Y, U, V, 0), studio range: every Y lies in 16..236;
    palette 0 is the gray ramp Y = 16 + round(220 i / 255) with U = V = 128, palette 8 the same
    ramp descending; palettes 1..6 are colour palettes 1..6 converted with the isotherm
    colouring's formula (Y = 16 + 0.183 R + 0.614 G + 0.062 B, U = 128 - 0.101 R - 0.339 G +
    0.439 B, V = 128 + 0.439 R - 0.399 G - 0.040 B, truncated and clamped to 0..255); palettes
    7, 9, 10 and 11 are tinted ramps over the same Y range (TINTS).
"""

import argparse
import math
import sys

from generated_files import write_or_check

OUTPUT = "libs/thermometry/core/src/generated/ProcessorPalettes.cpp"
PALETTES = 12
ENTRIES = 256
KNOTS = (0, 85, 170, 255)

ROWS = {
    0: [(0, 0, 0), (90, 86, 88), (226, 225, 226), (226, 2, 6)],
    1: [(128, 0, 0), (58, 0, 254), (102, 254, 1), (255, 4, 0)],
    2: [(1, 0, 132), (0, 162, 255), (255, 146, 0), (132, 0, 1)],
    3: [(0, 0, 0), (193, 0, 0), (255, 242, 0), (255, 255, 251)],
    4: [(0, 0, 32), (127, 0, 140), (255, 242, 0), (255, 255, 251)],
    5: [(255, 255, 255), (183, 183, 183), (69, 69, 69), (1, 1, 1)],
    6: [(0, 0, 0), (72, 72, 72), (186, 186, 186), (254, 254, 254)],
}

# Video palettes of our own: (U change, V change) over the ramp, and whether Y descends.
TINTS = {
    7: (-40, 40, False),  # warm
    9: (40, -40, False),  # cool
    10: (-30, -30, False),  # green
    11: (-40, 40, True),  # warm, descending
}


def fail(message):
    raise SystemExit("generate_processor_palettes: " + message)


def round_half_up(value):
    return int(math.floor(value + 0.5))


def colour_palette(rows):
    entries = []
    for i in range(ENTRIES):
        segment = min(i // 85, 2)
        start, end = KNOTS[segment], KNOTS[segment + 1]
        a, b = rows[segment], rows[segment + 1]
        t = (i - start) / (end - start)
        entries.append(tuple(round_half_up(a[c] + (b[c] - a[c]) * t) for c in range(3)) + (255,))
    return entries


def clamp_byte(value):
    return max(0, min(255, int(value)))


def to_video(red, green, blue):
    y = 16 + 0.183 * red + 0.614 * green + 0.062 * blue
    u = 128 - 0.101 * red - 0.339 * green + 0.439 * blue
    v = 128 + 0.439 * red - 0.399 * green - 0.040 * blue
    return (clamp_byte(y), clamp_byte(u), clamp_byte(v), 0)


def ramp(i):
    return 16 + round_half_up(220 * i / 255)


def tinted_ramp(u_change, v_change, descending):
    entries = []
    for i in range(ENTRIES):
        y = ramp(ENTRIES - 1 - i if descending else i)
        u = 128 + round_half_up(u_change * i / 255)
        v = 128 + round_half_up(v_change * i / 255)
        entries.append((y, u, v, 0))
    return entries


def build():
    colour = [colour_palette(ROWS[p]) if p in ROWS else [(0, 0, 0, 0)] * ENTRIES for p in range(PALETTES)]
    video = []
    for p in range(PALETTES):
        if p == 0:
            video.append(tinted_ramp(0, 0, False))
        elif p == 8:
            video.append(tinted_ramp(0, 0, True))
        elif p in ROWS:
            video.append([to_video(*entry[:3]) for entry in colour[p]])
        else:
            video.append(tinted_ramp(*TINTS[p]))
    return colour, video


def check(colour, video):
    for p, rows in ROWS.items():
        for knot, row in zip(KNOTS, rows):
            if colour[p][knot][:3] != row:
                fail("colour palette %d misses its row at entry %d" % (p, knot))
    for p in range(7, PALETTES):
        if any(entry != (0, 0, 0, 0) for entry in colour[p]):
            fail("colour palette %d is not black" % p)
    for p in range(PALETTES):
        if len(colour[p]) != ENTRIES or len(video[p]) != ENTRIES:
            fail("palette %d has not %d entries" % (p, ENTRIES))
        if any(not 16 <= entry[0] <= 236 for entry in video[p]):
            fail("video palette %d leaves the studio range" % p)
    if video[0][0][0] != 16 or video[0][255][0] != 236 or video[8][0][0] != 236 or video[8][255][0] != 16:
        fail("the gray ramps do not run from 16 to 236")


def format_table(name, palettes):
    lines = ["const uint8_t %s[kPaletteCount][kPaletteEntries][4] = {" % name]
    for p, entries in enumerate(palettes):
        lines.append("    { // palette %d" % p)
        for start in range(0, ENTRIES, 8):
            lines.append("        " + " ".join("{%d, %d, %d, %d}," % e for e in entries[start:start + 8]))
        lines.append("    },")
    lines.append("};")
    return "\n".join(lines)


def render(colour, video):
    return "\n".join([
        "// Generated by tools/generate_processor_palettes.py; do not edit. The invariants of both",
        "// tables are listed at the top of the generator.",
        "// clang-format off",
        '#include "calorix/thermo/Y16Palette.h"',
        "",
        "namespace calorix::thermo::y16 {",
        "",
        format_table("kColourPalettes", colour),
        "",
        format_table("kVideoPalettes", video),
        "",
        "} // namespace calorix::thermo::y16",
        "",
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed output")
    args = parser.parse_args()
    colour, video = build()
    check(colour, video)
    return write_or_check({OUTPUT: render(colour, video)}, args.check, "generate_processor_palettes.py")


if __name__ == "__main__":
    sys.exit(main())
