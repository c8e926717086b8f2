#!/usr/bin/python3
"""Generates the temperature tables T1 and T2 of the thermometry engine.

Output (relative to the repository root): libs/thermometry/core/src/generated/CurveTables.cpp.
Run by hand after a change and commit the output with it; --check exits 1 when the committed
output is out of date (a CTest test runs it).

T1 maps a radiance-like index (0..40959) to a temperature in tenths of a degree Celsius. The
output satisfies, and this script checks before writing anything:
  - the telling rows in ROWS are hit exactly;
  - entries 0..1811 are -450 and 40049..40959 are 21000;
  - the table never decreases;
  - it holds exactly 20058 distinct values;
  - no run of more than five equal entries lies inside 1812..40048;
  - T1[11093] < 8500 <= T1[11094] (where T2 reaches 850.0 degrees);
  - from index 1900 on the rise over consecutive 100-entry windows never grows by more than the
    rounding of their ends (one tenth).
T2 has 16384 entries, T2[i] = min(T1[i], 8500).

Construction: the table is a concave curve through the knots (the telling rows plus EXTRA_KNOTS),
rounded to integers. Its slope is continuous and falls monotonically: at each inner knot the slope
lies between the two neighbouring secants (mixed by KNOT_SLOPE_WEIGHTS), and inside a segment it
falls from the left knot's slope to the right one's along a power profile whose area matches the
segment's rise. The distinct-value count depends on where the slope crosses one tenth per step
(near index 4000); the weight at that knot tunes it.
"""

import argparse
import math
import sys

from generated_files import write_or_check

T1_SIZE = 40960
T2_SIZE = 16384
T2_CAP = 8500
LOW_VALUE = -450
HIGH_VALUE = 21000
FIRST_RISING = 1812
LAST_RISING = 40048
DISTINCT_VALUES = 20058
LONGEST_RUN = 5

ROWS = [
    (1812, -445), (1900, 18), (2000, 384), (2500, 1377), (3000, 2076), (4000, 3130),
    (5000, 4049), (6000, 4901), (8000, 6439), (10000, 7781), (12000, 9082), (16383, 11722),
    (20000, 13684), (25000, 16073), (30000, 18086), (35000, 19725), (40000, 20989),
    (40048, 20999),
]

# Pins where T2 reaches its cap: the rows alone would land a few tenths short of 8500 there.
EXTRA_KNOTS = [(11094, 8500)]

# Weight of the left secant in an inner knot's slope (the right secant takes the rest); 0.5 where
# not listed. 0.53 at index 4000 puts the distinct-value count in the middle of its target plateau.
KNOT_SLOPE_WEIGHTS = {4000: 0.53}

# Slopes at the two ends (tenths per step): a little above the first secant, and a little below the
# last one but above 0.2, so the final runs stay at five entries or fewer.
FIRST_SLOPE_FACTOR = 1.02
LAST_SLOPE = 0.204


def fail(message):
    sys.exit("generate_curve_tables: " + message)


def rising_part():
    knots = sorted(ROWS + EXTRA_KNOTS)
    xs = [x for x, _ in knots]
    ys = [y for _, y in knots]
    secants = [(ys[k + 1] - ys[k]) / (xs[k + 1] - xs[k]) for k in range(len(knots) - 1)]
    for k in range(len(secants) - 1):
        if not secants[k] > secants[k + 1]:
            fail("secants do not fall at index %d: %f then %f" % (xs[k + 1], secants[k], secants[k + 1]))

    slopes = [0.0] * len(knots)
    slopes[0] = secants[0] * FIRST_SLOPE_FACTOR
    slopes[-1] = LAST_SLOPE
    for k in range(1, len(knots) - 1):
        weight = KNOT_SLOPE_WEIGHTS.get(xs[k], 0.5)
        slopes[k] = weight * secants[k - 1] + (1.0 - weight) * secants[k]

    values = {}
    for k in range(len(knots) - 1):
        width = xs[k + 1] - xs[k]
        left, right = slopes[k], slopes[k + 1]
        # Share of the slope drop still ahead, averaged over the segment; 0 < share < 1.
        share = (secants[k] - right) / (left - right)
        if not 0.0 < share < 1.0:
            fail("knot slopes at %d..%d do not enclose the secant" % (xs[k], xs[k + 1]))
        for index in range(xs[k], xs[k + 1]):
            u = (index - xs[k]) / width
            if share >= 0.5:
                power = share / (1.0 - share)
                area = u - u ** (power + 1.0) / (power + 1.0)
            else:
                power = 1.0 / share - 1.0
                area = (1.0 - (1.0 - u) ** (power + 1.0)) / (power + 1.0)
            exact = ys[k] + width * (right * u + (left - right) * area)
            values[index] = math.floor(exact + 0.5)
    values[xs[-1]] = ys[-1]
    return values


def build_t1():
    rising = rising_part()
    table = []
    for index in range(T1_SIZE):
        if index < FIRST_RISING:
            table.append(LOW_VALUE)
        elif index > LAST_RISING:
            table.append(HIGH_VALUE)
        else:
            table.append(rising[index])
    return table


def check_t1(table):
    if len(table) != T1_SIZE:
        fail("T1 has %d entries" % len(table))
    for index, value in ROWS:
        if table[index] != value:
            fail("T1[%d] = %d, the row says %d" % (index, table[index], value))
    if any(v != LOW_VALUE for v in table[:FIRST_RISING]):
        fail("T1 is not -450 throughout 0..1811")
    if any(v != HIGH_VALUE for v in table[LAST_RISING + 1:]):
        fail("T1 is not 21000 throughout 40049..40959")
    for index in range(1, T1_SIZE):
        if table[index] < table[index - 1]:
            fail("T1 falls at index %d" % index)
    if table[FIRST_RISING] <= LOW_VALUE or table[LAST_RISING] >= HIGH_VALUE:
        fail("T1 touches its bounds inside 1812..40048")
    distinct = len(set(table))
    if distinct != DISTINCT_VALUES:
        fail("T1 holds %d distinct values, not %d" % (distinct, DISTINCT_VALUES))
    run = 1
    for index in range(FIRST_RISING + 1, LAST_RISING + 1):
        run = run + 1 if table[index] == table[index - 1] else 1
        if run > LONGEST_RUN:
            fail("T1 repeats %d more than %d times ending at %d" % (table[index], LONGEST_RUN, index))
    if not table[11093] < T2_CAP <= table[11094]:
        fail("T1 does not cross 8500 between 11093 and 11094")
    rises = [table[i + 100] - table[i] for i in range(1900, 40000, 100)]
    for k in range(1, len(rises)):
        if rises[k] > rises[k - 1] + 1:
            fail("T1's slope rises in the window at %d" % (1900 + 100 * k))


def format_table(name, size_name, values):
    lines = ["const int16_t %s[%s] = {" % (name, size_name)]
    for start in range(0, len(values), 16):
        lines.append("    " + ", ".join(str(v) for v in values[start:start + 16]) + ",")
    lines.append("};")
    return "\n".join(lines)


def render(t1, t2):
    return "\n".join([
        "// Generated by tools/generate_curve_tables.py; do not edit. The invariants of both tables",
        "// are listed at the top of the generator.",
        '#include "calorix/thermo/CurveTables.h"',
        "",
        "namespace calorix::thermo {",
        "",
        format_table("T1", "kT1Size", t1),
        "",
        format_table("T2", "kT2Size", t2),
        "",
        "} // namespace calorix::thermo",
        "",
    ])


def outputs():
    t1 = build_t1()
    check_t1(t1)
    t2 = [min(v, T2_CAP) for v in t1[:T2_SIZE]]
    if t2[11094] != T2_CAP or t2[11093] >= T2_CAP:
        fail("T2 does not reach 8500 at index 11094")
    return {"libs/thermometry/core/src/generated/CurveTables.cpp": render(t1, t2)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed output")
    args = parser.parse_args()
    return write_or_check(outputs(), args.check, "generate_curve_tables.py")


if __name__ == "__main__":
    sys.exit(main())
