#!/usr/bin/python3
"""Generates the model catalogue: the one pool of camera and module model strings that the program,
the libraries and the test peers share, and every table made from it.

No document gives the real model strings or product names, so they are made up from stated
invariants: a made-up prefix ("QX", or "CX" where a name must begin with "C"), a lower-case family
tag and a number, or a resolution code "<w>*<h>-<suffix>"; display names use the made-up maker
"Xample". Model strings are at most 11 characters, because file headers carry the device name in a
12-byte field.

Family selection (the thermometry engine's table, libs/common):
  - 60 rows with the family counts and reference distances of FAMILY_COUNTS and REFERENCE_DISTANCES;
  - family E's row is a two-letter series code, family B's row that code with one digit;
  - family K has five model names and three "384*288-" names, K2 three model names and five
    "640*480-" names; three of these sixteen begin with "C";
  - a model that stands in several family tables selects the same family in each.
Family selection of the measurement file library (libs/common), with a debug-line text per row:
  - 62 rows: the thermometry engine's 60 plus one family A row (reference distance -1) and one
    family F row;
  - log texts: a family's first row names its model; the other rows name their model and, after
    "--" (families C and D) or "-" (the others), the family's first model; the two extra rows share
    the text of the row before them; the eight K rows share "<K label> 384*288" and the eight K2
    rows "<K2 label> 640*480", with two different made-up labels.
Model lists (libs/common): grid recomputation 8 and window chain 1; count tail-cut mapping 16 (exactly
the K and K2 rows); frame-engine mapping 2; protobuf variants A 1, B 11, C 6, D 3; the measurement
file library's groups that choose stored block forms and mappings: SeriesK 16 (its K and K2 rows),
SeriesG 1 and SeriesL 2 (its G and L rows); the module measurement library's groups A 8 (its
grey-frame method and the T2 temperature correction), B 4 (the T1 temperature correction) and M 2 (the
frame-engine grey-frame method), disjoint from one another; the picture statistics' border list 12.
Camera stream library lists (libs/common), all from catalogue rows:
  - live HTTP 18: the K, K2 and L rows (the newer cameras); its extended-header pair is the two L
    rows; 4 sequenced models of the HTTP list; the 1 model made for another firm, an HTTP model
    that is not sequenced;
  - legacy decoder tables from the A, B, C, D and F rows the stream library measures (A 9, B 1,
    C 2, D 5 and the first 9 F rows): rotated-sensor 11 (range subgroups A 4, B 4 and C 2, one
    entry in none), flipped-sensor 1 and wide-range 3, all 15 distinct; border statistics 6;
  - the range-keyed model: the one model of family M, which only the stream library knows;
  - the family table of the stream library, 46 rows in 29 entries compared in order: M 1, C 2,
    A 9, D 5, F 9, B 1 (the A-F rows above), K2 8, K 8, G 1, L 2 (the live HTTP list); the models
    of one entry share a debug text: a family's first entry names its model, later entries name
    their first model and, after "-", the family's first; K and K2 carry a group label;
  - the older protocol's base64 alphabet: the 64 standard characters in a fixed order of our own
    (index i holds the standard character (17 * i + 5) mod 64), never the standard order.
Strings: distinct within each table and list, printable ASCII; no "B" anywhere (palette selection
matches that letter anywhere in a model); a "C" only as the first letter of the three mapping-list
names that need it; none begins with "D" (file formats treat initial B, C and D alike).

Palette families (libs/common): 56 rows of (model prefix, palette type), in ascending type order,
with these rows per type: 3: 1, 4: 2, 5: 1, 6: 14, 7: 1, 8: 4, 9: 2, 10: 10, 11: 3, 12: 8, 13: 8,
14: 2. A model takes the type of the first row whose prefix begins it, so:
  - every row is reachable: no earlier prefix begins a later one;
  - type 3's row is the single letter "B" (the letter no other catalogue string holds), and it
    begins no other prefix and no other catalogue model;
  - the other prefixes are made-up "QXp<type>-<n>" strings that begin no camera of the catalogue,
    so every catalogue camera keeps the default type 11.

Module tables of protobuf-kind pictures (libs/common), rows of (text, prefix or whole name, value)
tested in order, the first match winning:
  - module series (the small-module rule; value 1): two prefixes "QXs1-", "QXs2-" and thirteen
    names: the eleven protobuf list-B modules and the first two of list D;
  - module family (value 0..3; a model in no row takes family 1): the protobuf variant lists'
    models by count, so a module model gets one family everywhere: list A's model as family 0's
    prefix, list B's eleven as family-1 names, list C's six as family 2 (its first two as
    prefixes, four names), list D's three as family-3 names;
  - every row is reachable (no earlier prefix begins a later row), and a prefix begins no
    catalogue model of another row or list.

Still-image library lists and rules (libs/common):
  - newer-line list 16: four names of the 384 x 288 line first (the K rows' three "384*288-" names
    and one K model name), then ten of the 640 x 480 line (the eight K2 rows and two K model names)
    and the two L rows of the 1024-wide line;
  - the video library's newest camera line 8: four made-up names holding the line code, then the
    same four with "-Z";
  - the palette-set rules, texts searched anywhere in a model in order, the first found choosing the
    set (no text found: set 1): "B" (set 0); the two-letter line code (7); a five-character model
    code (6); a two-letter brand code and a four-character model code (5); the protobuf raw-frame
    module code (3); a four-character module code and the thirteen module-series names (4); the
    newer-line list (2);
  - every rule is reachable (no text holds an earlier text), "B" is in no later text, and every
    catalogue model falls into set 1 unless a rule names it on purpose: the newest line 7, the
    protobuf list A module 3, the module-series names 4, the newer-line list 2;
  - the protobuf raw-frame module code: four characters inside the name of protobuf list A's module.

Camera application id (libs/common): the 8-digit id with which the program and the camera libraries
identify themselves in the camera's signed HTTP requests, and which the fake camera expects. No
document gives the value the real cameras accept, so it is an obviously artificial placeholder:
  - exactly 8 ASCII decimal digits, the first not 0;
  - not 12345678, the id the tests sign with, so a test can tell the two apart.
It is an identifier, not a secret (every request carries it), but it is never logged.

Display-name tables (the program's model name shown to the user, per edition):
  - a general table and one table each for editions 10, 12, 14, 15 and 16;
  - entries / distinct display names: general 62 / 38 ("Camera" among them), edition 10 8 / 7,
    edition 12 22 / 13, edition 14 8 / 6, edition 15 14 / 8, edition 16 4 / 4;
  - the general table names every camera of the catalogue: the 60 family rows and the two
    frame-engine cameras; every edition key is a general key too, so an edition re-brands models
    the program knows, and the general table holds keys that edition 15 does not.

Device control bar (the program's live-camera controls): two model prefixes of the cameras that have
no scene compensation and no focus control; a connected camera whose model begins with either
(byte for byte, case-sensitive) shows neither control. No document names those cameras, so the
prefixes are those of two older-camera families the camera stream library measures:
  - each prefix begins at least one catalogue model;
  - neither prefix begins the other.

Outputs (paths relative to the repository root):
  app/Common/generated/DeviceModelTables.cpp
  libs/common/src/generated/ModelCatalogueData.cpp
  testsupport/data/model_catalogue.json (for the test peers)

Run by hand after a change and commit the outputs with it:
  tools/generate_model_catalogue.py            rewrite the outputs
  tools/generate_model_catalogue.py --check    exit 1 when a committed output is out of date
"""

import argparse
import json
import re
import sys

from generated_files import write_or_check

MAX_LENGTH = 11

# Rows per family in the thermometry engine's table.
FAMILY_COUNTS = {
    "SeriesA": 9, "SeriesA2": 1, "SeriesB": 1, "SeriesC": 2, "SeriesD": 5, "SeriesE": 1,
    "SeriesF": 11, "SeriesG": 1, "SeriesH": 2, "SeriesH2": 2, "SeriesH3": 1, "SeriesH4": 1,
    "SeriesJ": 1, "SeriesJ2": 2, "SeriesJ3": 1, "Pellura": 1, "SeriesK": 8, "SeriesK2": 8,
    "SeriesL": 2,
}
SERIES_CODE = "QE"


def models_of(enumerator):
    return dict((e, m) for e, _, m in MODEL_LISTS)[enumerator]


def numbered(prefix, count, first=1):
    return ["%s-%02d" % (prefix, n) for n in range(first, first + count)]


K_MODELS = ["CXk-01", "CXk-02", "QXk-03", "QXk-04", "QXk-05"] + ["384*288-k%02d" % n for n in (6, 7, 8)]
# The camera stream library measures the first 9 F rows; family M's one model is its own.
LIVE_F_ROWS = 9
SERIES_M_MODEL = "QXr-01"
K2_MODELS = ["CXk2-01", "QXk2-02", "QXk2-03"] + ["640*480-k%02d" % n for n in range(4, 9)]


def thermometry_rows():
    """(model, family, reference distance) rows of the thermometry engine's selection table."""
    rows = [(m, "SeriesA", -1) for m in numbered("QXa", 8)]
    rows.append(("QXa-09", "SeriesA", 5))
    rows.append(("QXa2-01", "SeriesA2", 5))
    rows.append((SERIES_CODE + "2", "SeriesB", 0))
    rows += [(m, "SeriesC", 0) for m in numbered("QXc", 2)]
    rows += [(m, "SeriesD", 0) for m in numbered("QXd", 5)]
    rows.append((SERIES_CODE, "SeriesE", 0))
    rows += [(m, "SeriesF", 0) for m in numbered("QXf", 11)]
    rows += [(m, "SeriesG", 0) for m in numbered("QXg", 1)]
    rows += [(m, "SeriesH", 0) for m in numbered("QXh", 2)]
    rows += [(m, "SeriesH2", 0) for m in numbered("QXh2", 2)]
    rows += [(m, "SeriesH3", 0) for m in numbered("QXh3", 1)]
    rows += [(m, "SeriesH4", 0) for m in numbered("QXh4", 1)]
    rows += [(m, "SeriesJ", 0) for m in numbered("QXj", 1)]
    rows += [(m, "SeriesJ2", 0) for m in numbered("QXj2", 2)]
    rows += [(m, "SeriesJ3", 0) for m in numbered("QXj3", 1)]
    rows.append(("Pellura", "Pellura", 0))
    rows += [(m, "SeriesK", 0) for m in K_MODELS]
    rows += [(m, "SeriesK2", 0) for m in K2_MODELS]
    rows += [(m, "SeriesL", 0) for m in numbered("QXl", 2)]
    return rows


K_LOG_LABELS = {"SeriesK": ("QXk-group", "384*288"), "SeriesK2": ("QXk2-group", "640*480")}
# Rows the measurement file library has beyond the engine's, each after the row whose text it shares.
FILE_ANALYSIS_EXTRA_ROWS = {"QXa-08": ("QXa-10", "SeriesA", -1), "QXf-11": ("QXf-12", "SeriesF", 0)}
DOUBLE_DASH_FAMILIES = {"SeriesC", "SeriesD"}


def file_analysis_rows():
    """(model, family, reference distance, log text) rows of the measurement file library's table."""
    rows = []
    first_of = {}
    for model, family, distance in thermometry_rows():
        if family in K_LOG_LABELS:
            text = "%s %s" % K_LOG_LABELS[family]
        elif family not in first_of:
            first_of[family] = model
            text = model
        else:
            dash = "--" if family in DOUBLE_DASH_FAMILIES else "-"
            text = model + dash + first_of[family]
        rows.append((model, family, distance, text))
        if model in FILE_ANALYSIS_EXTRA_ROWS:
            extra_model, extra_family, extra_distance = FILE_ANALYSIS_EXTRA_ROWS[model]
            rows.append((extra_model, extra_family, extra_distance, text))
    return rows


# The camera stream library's family table: (family, models) per entry, in the order its factory
# compares them; the models of one entry share one debug text.
def live_entries():
    rows = thermometry_rows()
    of = {}
    for model, family, _ in rows:
        of.setdefault(family, []).append(model)
    a, c, d, f = of["SeriesA"], of["SeriesC"], of["SeriesD"], of["SeriesF"][:LIVE_F_ROWS]
    return [
        ("SeriesM", [SERIES_M_MODEL]), ("SeriesC", [c[0]]), ("SeriesA", [a[0]]), ("SeriesC", [c[1]]),
        ("SeriesA", [a[1]]), ("SeriesA", [a[2]]), ("SeriesA", [a[3]]), ("SeriesA", a[4:6]), ("SeriesA", [a[6]]),
        ("SeriesD", [d[0]]), ("SeriesF", [f[0]]), ("SeriesF", f[1:3]), ("SeriesF", [f[3]]),
        ("SeriesD", [d[1]]), ("SeriesD", [d[2]]), ("SeriesF", [f[4]]), ("SeriesF", [f[5]]),
        ("SeriesD", [d[3]]), ("SeriesD", [d[4]]), ("SeriesF", [f[6]]), ("SeriesF", [f[7]]), ("SeriesF", [f[8]]),
        ("SeriesB", of["SeriesB"]), ("SeriesA", [a[7]]), ("SeriesA", [a[8]]),
        ("SeriesK2", of["SeriesK2"]), ("SeriesK", of["SeriesK"]), ("SeriesG", of["SeriesG"]),
        ("SeriesL", of["SeriesL"]),
    ]


def live_stream_rows():
    """(model, family, 0, debug text) rows: a family's first entry names its model; later entries
    name their first model and, after "-", the family's first model; K and K2 carry their group
    labels, as in the measurement file library's table."""
    rows = []
    first_of = {}
    for family, models in live_entries():
        if family in K_LOG_LABELS:
            text = "%s %s" % K_LOG_LABELS[family]
        elif family not in first_of:
            first_of[family] = models[0]
            text = models[0]
        else:
            text = models[0] + "-" + first_of[family]
        rows += [(model, family, 0, text) for model in models]
    return rows


# Rows are (model, family, reference distance, log text or None).
FAMILY_TABLES = {
    "Thermometry": [row + (None,) for row in thermometry_rows()],
    "FileAnalysis": file_analysis_rows(),
    "LiveStream": live_stream_rows(),
}


def family_models(table, families):
    return [row[0] for row in FAMILY_TABLES[table] if row[1] in families]

# Named model lists: (C++ enumerator, JSON key, models).
MODEL_LISTS = [
    # Grid kind: models recomputed through the module routines; the one model of the window chain.
    ("GridRecompute", "gridRecompute", numbered("QXm", 8)),
    ("GridChain", "gridChain", numbered("QXw", 1)),
    # Image mapping: models mapped with the count tail cut; models whose video frames go through
    # the frame engine.
    ("MappingCountCut", "mappingCountCut", K_MODELS + K2_MODELS),
    ("MappingFrameEngine", "mappingFrameEngine", numbered("QXn", 2)),
    # Protobuf kind: the four model lists that choose the module routine variant.
    ("ProtobufA", "protobufA", numbered("QXv1", 1)),
    ("ProtobufB", "protobufB", numbered("QXv2", 11)),
    ("ProtobufC", "protobufC", numbered("QXv4", 6)),
    ("ProtobufD", "protobufD", numbered("QXv3", 3)),
    # The measurement file library's groups: stored block forms and mapping routines.
    ("FileSeriesK", "fileSeriesK", family_models("FileAnalysis", {"SeriesK", "SeriesK2"})),
    ("FileSeriesG", "fileSeriesG", family_models("FileAnalysis", {"SeriesG"})),
    ("FileSeriesL", "fileSeriesL", family_models("FileAnalysis", {"SeriesL"})),
    # The module measurement library's groups: mapping and temperature correction by module model.
    ("ModuleGroupA", "moduleGroupA", numbered("QXpa", 8)),
    ("ModuleGroupB", "moduleGroupB", numbered("QXpe", 4)),
    ("ModuleGroupM", "moduleGroupM", numbered("QXpm", 2)),
    # Pictures of these cameras leave a 10-pixel border out of their whole-picture statistics.
    ("StatisticsBorder", "statisticsBorder", numbered("QXs", 12)),
]

PALETTE_TYPE_COUNTS = {3: 1, 4: 2, 5: 1, 6: 14, 7: 1, 8: 4, 9: 2, 10: 10, 11: 3, 12: 8, 13: 8, 14: 2}
PALETTE_SINGLE_LETTER = "B"


def palette_type_rows():
    """(prefix, palette type) rows of the palette-family table, in ascending type order."""
    rows = []
    for palette_type, count in sorted(PALETTE_TYPE_COUNTS.items()):
        if palette_type == 3:
            rows.append((PALETTE_SINGLE_LETTER, 3))
            continue
        rows += [("QXp%d-%02d" % (palette_type, n), palette_type) for n in range(1, count + 1)]
    return rows


PALETTE_TYPE_ROWS = palette_type_rows()


# The camera stream library's lists: (C++ enumerator, JSON key, models).
LIVE_A_TO_F_FAMILIES = ("SeriesA", "SeriesB", "SeriesC", "SeriesD", "SeriesF")
LIVE_FAMILY_COUNTS = {"SeriesM": 1, "SeriesA": 9, "SeriesB": 1, "SeriesC": 2, "SeriesD": 5, "SeriesF": 9,
                      "SeriesK": 8, "SeriesK2": 8, "SeriesG": 1, "SeriesL": 2}


def live_a_to_f_models():
    """The A-F rows the stream library measures: every A, B, C and D row, the first 9 F rows."""
    rows = [r for r in thermometry_rows() if r[1] in LIVE_A_TO_F_FAMILIES]
    f_rows = [r for r in rows if r[1] == "SeriesF"][:LIVE_F_ROWS]
    return [r[0] for r in rows if r[1] != "SeriesF" or r in f_rows]


def live_lists():
    rows = thermometry_rows()
    http = [r[0] for r in rows if r[1] in ("SeriesK", "SeriesK2", "SeriesL")]
    a = [m for m in live_a_to_f_models() if m.startswith("QXa-")]
    d = [m for m in live_a_to_f_models() if m.startswith("QXd-")]
    f = [m for m in live_a_to_f_models() if m.startswith("QXf-")]
    c = [m for m in live_a_to_f_models() if m.startswith("QXc-")]
    subgroup_a, subgroup_b, subgroup_c = a[0:4], d[0:4], f[0:2]
    rotated = subgroup_a + subgroup_b + subgroup_c + [a[4]]
    return [
        ("LiveHttp", "liveHttp", http),
        ("LiveExtendedHeader", "liveExtendedHeader", [r[0] for r in rows if r[1] == "SeriesL"]),
        ("LiveSequenced", "liveSequenced", [http[0], http[3], http[8], http[11]]),
        ("LivePartner", "livePartner", [http[4]]),
        ("LiveRotated", "liveRotated", rotated),
        ("LiveRotatedRangeA", "liveRotatedRangeA", subgroup_a),
        ("LiveRotatedRangeB", "liveRotatedRangeB", subgroup_b),
        ("LiveRotatedRangeC", "liveRotatedRangeC", subgroup_c),
        ("LiveFlipped", "liveFlipped", c[0:1]),
        ("LiveWideRange", "liveWideRange", f[2:5]),
        ("LiveBorderStatistics", "liveBorderStatistics", [a[5], a[6], d[4], f[5], a[0], f[2]]),
        ("LiveRangeKeyed", "liveRangeKeyed", [SERIES_M_MODEL]),
    ]


MODEL_LISTS += live_lists()

def newer_line_models():
    """The newer-line list: the 384 x 288 line's four names, the 640 x 480 line's ten, the 1024-wide
    line's two."""
    k = family_models("Thermometry", {"SeriesK"})
    k2 = family_models("Thermometry", {"SeriesK2"})
    line_384 = [m for m in k if m.startswith("384*288-")] + ["QXk-05"]
    line_640 = k2 + ["QXk-03", "QXk-04"]
    return line_384 + line_640 + family_models("Thermometry", {"SeriesL"})


NEWEST_LINE_CODE = "TN"
NEWEST_LINE_MODELS = ["Q%s-%02d" % (NEWEST_LINE_CODE, n) for n in range(1, 5)]

MODEL_LISTS += [
    ("NewerLine", "newerLine", newer_line_models()),
    ("VideoNewestLine", "videoNewestLine", NEWEST_LINE_MODELS + [m + "-Z" for m in NEWEST_LINE_MODELS]),
    # Two of the newest line whose recorded IR frames carry the extended parameter row.
    ("VideoExtendedRow", "extendedRowModels", [NEWEST_LINE_MODELS[1], NEWEST_LINE_MODELS[3]]),
]


STANDARD_BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
LEGACY_BASE64_ALPHABET = "".join(STANDARD_BASE64[(17 * i + 5) % 64] for i in range(64))


def module_series_rows():
    """(text, is prefix, 1) rows of the module series."""
    rows = [(prefix, True, 1) for prefix in ("QXs1-", "QXs2-")]
    rows += [(model, False, 1) for model in models_of("ProtobufB") + models_of("ProtobufD")[:2]]
    return rows


def module_family_rows():
    """(text, is prefix, module family) rows, in the order they are tested."""
    list_c = models_of("ProtobufC")
    rows = [(models_of("ProtobufA")[0], True, 0)]
    rows += [(model, False, 1) for model in models_of("ProtobufB")]
    rows += [(model, True, 2) for model in list_c[:2]] + [(model, False, 2) for model in list_c[2:]]
    rows += [(model, False, 3) for model in models_of("ProtobufD")]
    return rows


# Pattern tables: (C++ enumerator, JSON key, rows).
PATTERN_TABLES = [
    ("ModuleSeries", "moduleSeries", module_series_rows()),
    ("ModuleFamily", "moduleFamily", module_family_rows()),
]
# Prefix and whole-name rows per value.
PATTERN_TABLE_SHAPES = {
    "ModuleSeries": {1: (2, 13)},
    "ModuleFamily": {0: (1, 0), 1: (0, 11), 2: (2, 4), 3: (0, 3)},
}
# The protobuf variant list whose models each module family holds.
MODULE_FAMILY_LISTS = {0: "ProtobufA", 1: "ProtobufB", 2: "ProtobufC", 3: "ProtobufD"}


def check_pattern_tables():
    models = catalogue_models()
    for enumerator, _, rows in PATTERN_TABLES:
        shape = {}
        for text, is_prefix, value in rows:
            check_string(text, False)
            prefixes, names = shape.get(value, (0, 0))
            shape[value] = (prefixes + 1, names) if is_prefix else (prefixes, names + 1)
        if shape != PATTERN_TABLE_SHAPES[enumerator]:
            raise SystemExit("pattern table %s has the shape %r" % (enumerator, shape))
        texts = [text for text, _, _ in rows]
        if len(set(texts)) != len(texts):
            raise SystemExit("pattern table %s repeats a text" % enumerator)
        for later, (text, _, _) in enumerate(rows):
            for earlier, is_prefix, _ in rows[:later]:
                if is_prefix and text.startswith(earlier):
                    raise SystemExit("%s: row %r can never match: %r comes first" % (enumerator, text, earlier))
        for prefix, is_prefix, value in rows:
            if not is_prefix:
                continue
            for model in models:
                if model != prefix and model.startswith(prefix):
                    raise SystemExit("%s: prefix %r begins the model %r" % (enumerator, prefix, model))
    for family, enumerator in MODULE_FAMILY_LISTS.items():
        texts = sorted(text for text, _, value in module_family_rows() if value == family)
        if texts != sorted(models_of(enumerator)):
            raise SystemExit("module family %d does not hold the models of %s" % (family, enumerator))


# The protobuf kind's one module whose raw frame the still-image library writes back: a code inside
# the name of protobuf list A's module.
PROTOBUF_RAW_FRAME_MODULE_CODE = "QXv1"
STILL_PALETTE_DEFAULT_SET = 1
STILL_PALETTE_SET_SIZES = {0: 6, 1: 12, 2: 12, 3: 6, 4: 6, 5: 8, 6: 1, 7: 26}


def still_palette_set_rows():
    """(text, palette set) rows of the still-image library's palette-set rules, in order."""
    rows = [("B", 0), (NEWEST_LINE_CODE, 7), ("QXu61", 6), ("YM", 5), ("QXy7", 5),
            (PROTOBUF_RAW_FRAME_MODULE_CODE, 3), ("QXs1", 4)]
    rows += [(text, 4) for text, is_prefix, _ in module_series_rows() if not is_prefix]
    rows += [(model, 2) for model in models_of("NewerLine")]
    return rows


# Text rule tables: (C++ enumerator, JSON key, rows of (text, value)).
TEXT_RULE_TABLES = [("StillPaletteSet", "stillPaletteSet", still_palette_set_rows())]


def still_palette_set(model):
    for text, palette_set in still_palette_set_rows():
        if text in model:
            return palette_set
    return STILL_PALETTE_DEFAULT_SET


def check_text_rules():
    rows = still_palette_set_rows()
    if rows[0] != ("B", 0) or any("B" in text for text, _ in rows[1:]):
        raise SystemExit("the palette-set rules must begin with the letter B alone")
    shape = [(len(text), value) for text, value in rows[1:7]]
    if shape != [(2, 7), (5, 6), (2, 5), (4, 5), (4, 3), (4, 4)]:
        raise SystemExit("the palette-set rules 2 to 6 have the shape %r" % shape)
    if len(rows) != 7 + 13 + 16:
        raise SystemExit("the palette-set rules need 13 module-series and 16 newer-line texts")
    for later, (text, _) in enumerate(rows):
        if later > 0:
            check_string(text, text in models_of("MappingCountCut"))
        for earlier, _ in rows[:later]:
            if earlier in text:
                raise SystemExit("palette-set rule %r can never match: %r comes first" % (text, earlier))
    if {value for _, value in rows} | {STILL_PALETTE_DEFAULT_SET} != set(STILL_PALETTE_SET_SIZES):
        raise SystemExit("some palette set is reached by no rule")
    if PROTOBUF_RAW_FRAME_MODULE_CODE not in models_of("ProtobufA")[0] or len(PROTOBUF_RAW_FRAME_MODULE_CODE) != 4:
        raise SystemExit("the raw-frame module code is not four characters of protobuf list A's module")
    intended = {}
    for enumerator, palette_set in (("VideoNewestLine", 7), ("ProtobufA", 3), ("NewerLine", 2)):
        intended.update((model, palette_set) for model in models_of(enumerator))
    intended.update((text, 4) for text, is_prefix, _ in module_series_rows() if not is_prefix or "QXs1" in text)
    for model in catalogue_models():
        want = intended.get(model, STILL_PALETTE_DEFAULT_SET)
        if still_palette_set(model) != want:
            raise SystemExit("%s falls into palette set %d, not %d" % (model, still_palette_set(model), want))
    newer = models_of("NewerLine")
    families = {r[0]: r[1] for r in thermometry_rows()}
    if sorted({families.get(m) for m in newer}) != ["SeriesK", "SeriesK2", "SeriesL"]:
        raise SystemExit("the newer-line list must come from the K, K2 and L rows")
    if not all(m.startswith("384*288-") or families[m] == "SeriesK" for m in newer[:4]):
        raise SystemExit("the newer-line list's first four must be the 384 x 288 line")
    if [families[m] for m in newer[14:]] != ["SeriesL", "SeriesL"]:
        raise SystemExit("the newer-line list must end with the two L rows")
    newest = models_of("VideoNewestLine")
    if newest[4:] != [m + "-Z" for m in newest[:4]] or not all(NEWEST_LINE_CODE in m for m in newest):
        raise SystemExit("the newest line is four names holding the line code, then the same with -Z")
    if not set(models_of("VideoExtendedRow")) <= set(newest[:4]):
        raise SystemExit("the extended-row models must be names of the newest line")


# A placeholder: 9, zeros and a 1.
CAMERA_APPLICATION_ID = "90000001"
TEST_SIGNING_ID = "12345678"

# Lists whose models must all stand in a family table with one of these families.
LIST_FAMILIES = {
    "MappingCountCut": {"SeriesK", "SeriesK2"},
    "FileSeriesK": {"SeriesK", "SeriesK2"},
    "FileSeriesG": {"SeriesG"},
    "FileSeriesL": {"SeriesL"},
}

EXPECTED_LIST_SIZES = {
    "GridRecompute": 8, "GridChain": 1, "MappingCountCut": 16, "MappingFrameEngine": 2,
    "ProtobufA": 1, "ProtobufB": 11, "ProtobufC": 6, "ProtobufD": 3,
    "FileSeriesK": 16, "FileSeriesG": 1, "FileSeriesL": 2,
    "LiveHttp": 18, "LiveExtendedHeader": 2, "LiveSequenced": 4, "LivePartner": 1, "LiveRotated": 11, "LiveRotatedRangeA": 4,
    "LiveRotatedRangeB": 4, "LiveRotatedRangeC": 2, "LiveFlipped": 1, "LiveWideRange": 3,
    "LiveBorderStatistics": 6, "LiveRangeKeyed": 1,
    "ModuleGroupA": 8, "ModuleGroupB": 4, "ModuleGroupM": 2,
    "StatisticsBorder": 12,
    "NewerLine": 16, "VideoNewestLine": 8, "VideoExtendedRow": 2,
}

# Lists that must not share a model.
DISJOINT_LISTS = [("ModuleGroupA", "ModuleGroupB", "ModuleGroupM")]

REFERENCE_DISTANCES = {"SeriesA": {-1: 8, 5: 1}, "SeriesA2": {5: 1}}


GENERIC_NAME = "Camera"
PREFIX = "Xample"

SERIES = ["Scout", "Vista", "Pro", "Field", "Lab", "Hand", "Grid", "Path", "Core"]

# (table size, distinct display names) per table; None is the general table.
DISPLAY_TABLE_SHAPES = {
    None: (62, 38),
    10: (8, 7),
    12: (22, 13),
    14: (8, 6),
    15: (14, 8),
    16: (4, 4),
}



def display_keys():
    """The 62 keys of the general display table: every camera of the catalogue."""
    models = [row[0] for row in FAMILY_TABLES["Thermometry"]]
    return models + models_of("MappingFrameEngine")


def spread_names(keys, names):
    """Gives each key a name: the first len(names) keys one name each, the rest cycle through them,
    so every name is used and the counts are exact."""
    return {key: names[index % len(names)] for index, key in enumerate(keys)}


def display_tables():
    keys = display_keys()
    general_names = [GENERIC_NAME] + [f"{PREFIX} {SERIES[n % len(SERIES)]} {10 + n}" for n in range(37)]
    tables = {None: spread_names(keys, general_names)}
    # Edition tables take their keys from the general table, each from its own offset, and
    # name them with the edition's own made-up series.
    offsets = {10: 3, 12: 11, 14: 29, 15: 40, 16: 55}
    for edition, (size, distinct) in DISPLAY_TABLE_SHAPES.items():
        if edition is None:
            continue
        start = offsets[edition]
        edition_keys = keys[start : start + size]
        names = [f"{PREFIX} E{edition} Model {chr(ord('A') + n)}" for n in range(distinct)]
        tables[edition] = spread_names(edition_keys, names)
    return tables


def check_display_tables(tables):
    general = tables[None]
    for edition, (size, distinct) in DISPLAY_TABLE_SHAPES.items():
        table = tables[edition]
        label = "general table" if edition is None else f"edition {edition} table"
        if len(table) != size:
            raise SystemExit(f"{label}: {len(table)} entries, want {size}")
        if len(set(table.values())) != distinct:
            raise SystemExit(f"{label}: {len(set(table.values()))} distinct names, want {distinct}")
        for key in table:
            if key not in general:
                raise SystemExit(f"{label}: key {key!r} is not in the general table")
    if GENERIC_NAME not in general.values():
        raise SystemExit(f"general table: {GENERIC_NAME!r} is not among its names")
    if set(general) <= set(tables[15]):
        raise SystemExit("edition 15 table: must leave out some general keys")


# Model prefixes of the cameras without scene compensation and focus control.
DEVICE_CONTROL_REDUCED_PREFIXES = ["QXc-", "QXd-"]


def check_device_control_prefixes():
    models = catalogue_models()
    prefixes = DEVICE_CONTROL_REDUCED_PREFIXES
    if len(prefixes) != 2:
        raise SystemExit("the device control bar needs two prefixes, not %d" % len(prefixes))
    for prefix in prefixes:
        if not any(model.startswith(prefix) for model in models):
            raise SystemExit("device control prefix %r begins no catalogue model" % prefix)
        for other in prefixes:
            if other != prefix and other.startswith(prefix):
                raise SystemExit("device control prefix %r begins %r" % (prefix, other))


def cpp_string(text):
    return 'QStringLiteral("' + text.replace("\\", "\\\\").replace('"', '\\"') + '")'


def render_table(name_comment, table, indent):
    lines = [f"{indent}// {name_comment}"]
    for key, value in table.items():
        lines.append(f"{indent}{{{cpp_string(key)}, {cpp_string(value)}}},")
    return lines


def render_device_model_tables(tables):
    out = [
        "// Generated by tools/generate_model_catalogue.py; do not edit.",
        '#include "Common/CommonTables.h"',
        "",
        "const QMap<QString, QString>& deviceModelDisplayNames()",
        "{",
        "    static const QMap<QString, QString> table{",
    ]
    out += render_table("model string -> shown name", tables[None], "        ")
    out += ["    };", "    return table;", "}", ""]
    out += [
        "const QMap<int, QMap<QString, QString>>& editionDeviceModelNames()",
        "{",
        "    static const QMap<int, QMap<QString, QString>> tables{",
    ]
    for edition in sorted(e for e in tables if e is not None):
        out.append(f"        {{{edition},")
        out.append("         {")
        out += render_table(f"edition {edition}", tables[edition], "             ")
        out.append("         }},")
    out += ["    };", "    return tables;", "}", ""]
    out += [
        "const QStringList& deviceControlReducedPrefixes()",
        "{",
        "    static const QStringList prefixes{" + ", ".join(cpp_string(p) for p in DEVICE_CONTROL_REDUCED_PREFIXES) + "};",
        "    return prefixes;",
        "}",
        "",
    ]
    return "\n".join(out)


def check_string(model, allow_c):
    if not model or len(model) > MAX_LENGTH:
        raise SystemExit("%r is empty or longer than %d characters" % (model, MAX_LENGTH))
    if any(not (32 < ord(ch) < 127) or ch in '"\\' for ch in model):
        raise SystemExit("%r holds characters outside plain printable ASCII" % model)
    if "B" in model:
        raise SystemExit("%r contains a B" % model)
    if "C" in model and not (allow_c and model.startswith("C") and model.count("C") == 1):
        raise SystemExit("%r contains a C" % model)
    if model.startswith("D"):
        raise SystemExit("%r begins with D" % model)


def check_application_id():
    if not re.fullmatch(r"[1-9][0-9]{7}", CAMERA_APPLICATION_ID):
        raise SystemExit("camera application id %r: must be 8 digits, the first not 0" % CAMERA_APPLICATION_ID)
    if CAMERA_APPLICATION_ID == TEST_SIGNING_ID:
        raise SystemExit("camera application id must differ from the tests' signing id")


def check_file_analysis_table():
    rows = FAMILY_TABLES["FileAnalysis"]
    engine = FAMILY_TABLES["Thermometry"]
    if len(rows) != 62:
        raise SystemExit("the file analysis table has %d rows" % len(rows))
    extra = [r for r in rows if r[0] not in {e[0] for e in engine}]
    if sorted((f, d) for _, f, d, _ in extra) != [("SeriesA", -1), ("SeriesF", 0)]:
        raise SystemExit("the file analysis table must add one A row (-1) and one F row to the engine's")
    engine_families = {m: (f, d) for m, f, d, _ in engine}
    for model, family, distance, _ in rows:
        if model in engine_families and engine_families[model] != (family, distance):
            raise SystemExit("%s differs between the engine's and the file analysis table" % model)
    first_of = {}
    earlier_texts = {}
    for model, family, _, text in rows:
        first = first_of.setdefault(family, model)
        dash = "--" if family in DOUBLE_DASH_FAMILIES else "-"
        if family in K_LOG_LABELS:
            expected = ["%s %s" % K_LOG_LABELS[family]]
        elif model == first:
            expected = [model]
        else:
            # Its own text, or the shared text of a sibling before it.
            expected = [model + dash + first] + earlier_texts.get(family, [])
        if text not in expected:
            raise SystemExit("%s: log text %r, want one of %r" % (model, text, expected))
        earlier_texts.setdefault(family, []).append(text)
    if len({label for label, _ in K_LOG_LABELS.values()}) != 2:
        raise SystemExit("the K and K2 group labels must differ")
    texts = [text for _, family, _, text in rows if family not in K_LOG_LABELS]
    if len(texts) == len(set(texts)):
        raise SystemExit("some rows must share the text of a sibling row")


def catalogue_models():
    """Every model string of the family tables, the model lists and the pattern tables."""
    models = {row[0] for table_rows in FAMILY_TABLES.values() for row in table_rows}
    for _, _, list_models in MODEL_LISTS:
        models.update(list_models)
    for _, _, rows in PATTERN_TABLES:
        models.update(text for text, _, _ in rows)
    return models


def check_palette_type_rows():
    rows = PALETTE_TYPE_ROWS
    if len(rows) != 56:
        raise SystemExit("the palette-family table has %d rows, not 56" % len(rows))
    types = [t for _, t in rows]
    if types != sorted(types):
        raise SystemExit("the palette-family table is not in ascending type order")
    for palette_type, count in PALETTE_TYPE_COUNTS.items():
        if types.count(palette_type) != count:
            raise SystemExit("palette type %d has %d rows, not %d" % (palette_type, types.count(palette_type), count))
    for later, (prefix, _) in enumerate(rows):
        if prefix != PALETTE_SINGLE_LETTER:
            check_string(prefix, False)
        for earlier_prefix, _ in rows[:later]:
            if prefix.startswith(earlier_prefix):
                raise SystemExit("palette row %r can never match: %r comes first" % (prefix, earlier_prefix))
    letter = [p for p, t in rows if t == 3]
    if letter != [PALETTE_SINGLE_LETTER] or len(PALETTE_SINGLE_LETTER) != 1:
        raise SystemExit("palette type 3 needs one single-letter row")
    for model in catalogue_models():
        if model.startswith(PALETTE_SINGLE_LETTER):
            raise SystemExit("catalogue model %r begins with the palette letter" % model)
        for prefix, palette_type in rows:
            if model.startswith(prefix):
                raise SystemExit("catalogue model %r would take palette type %d" % (model, palette_type))


def check_live_lists():
    lists = {enumerator: models for enumerator, _, models in MODEL_LISTS}
    families = {r[0]: r[1] for r in thermometry_rows()}
    http = lists["LiveHttp"]
    if sorted(http) != sorted(m for m, f in families.items() if f in ("SeriesK", "SeriesK2", "SeriesL")):
        raise SystemExit("the live HTTP list is not the K, K2 and L rows")
    for enumerator in ("LiveExtendedHeader", "LiveSequenced", "LivePartner"):
        if not set(lists[enumerator]) <= set(http):
            raise SystemExit("%s holds a model outside the live HTTP list" % enumerator)
    if set(lists["LivePartner"]) & set(lists["LiveSequenced"]):
        raise SystemExit("the partner model must not be sequenced")
    if any(families[m] != "SeriesL" for m in lists["LiveExtendedHeader"]):
        raise SystemExit("the extended-header pair is not the L rows")
    measured = set(live_a_to_f_models())
    legacy = ["LiveRotated", "LiveFlipped", "LiveWideRange", "LiveBorderStatistics"]
    for enumerator in legacy:
        if not set(lists[enumerator]) <= measured:
            raise SystemExit("%s holds a model the stream library does not measure as A-F" % enumerator)
    decoders = lists["LiveRotated"] + lists["LiveFlipped"] + lists["LiveWideRange"]
    if len(set(decoders)) != len(decoders):
        raise SystemExit("the rotated, flipped and wide-range tables overlap")
    subgroups = lists["LiveRotatedRangeA"] + lists["LiveRotatedRangeB"] + lists["LiveRotatedRangeC"]
    if len(set(subgroups)) != 10 or not set(subgroups) < set(lists["LiveRotated"]):
        raise SystemExit("the range subgroups are not 10 distinct rotated-sensor models")
    if lists["LiveRangeKeyed"] != [SERIES_M_MODEL] or SERIES_M_MODEL in families:
        raise SystemExit("the range-keyed model must be family M's own model")
    live = FAMILY_TABLES["LiveStream"]
    counts = {}
    for _, family, _, _ in live:
        counts[family] = counts.get(family, 0) + 1
    if len(live) != 46 or counts != LIVE_FAMILY_COUNTS:
        raise SystemExit("the live family table has %d rows, per family %r" % (len(live), counts))
    if sorted(m for m, f, _, _ in live if f in ("SeriesK", "SeriesK2", "SeriesL")) != sorted(http):
        raise SystemExit("the live table's K, K2 and L rows are not the live HTTP list")
    if set(live_a_to_f_models()) != {m for m, f, _, _ in live if f in LIVE_A_TO_F_FAMILIES}:
        raise SystemExit("the live table's A-F rows are not the measured A-F models")
    if len(live_entries()) != 29 or [len(models) for _, models in live_entries()][7] != 2:
        raise SystemExit("the live table must have 29 entries, the eighth holding two models")
    alphabet = LEGACY_BASE64_ALPHABET
    if sorted(alphabet) != sorted(STANDARD_BASE64) or alphabet == STANDARD_BASE64:
        raise SystemExit("the legacy base64 alphabet is not a reordering of the standard one")


def check_catalogue():
    check_application_id()
    check_file_analysis_table()
    check_live_lists()
    rows = [row[:3] for row in FAMILY_TABLES["Thermometry"]]
    if len(rows) != 60:
        raise SystemExit("the thermometry table has %d rows" % len(rows))
    for family, count in FAMILY_COUNTS.items():
        found = [r for r in rows if r[1] == family]
        if len(found) != count:
            raise SystemExit("%s has %d rows, not %d" % (family, len(found), count))
    for family, distances in REFERENCE_DISTANCES.items():
        found = {}
        for _, f, distance in rows:
            if f == family:
                found[distance] = found.get(distance, 0) + 1
        if found != distances:
            raise SystemExit("%s reference distances %r, not %r" % (family, found, distances))
    if any(d != 0 for _, f, d in rows if f not in REFERENCE_DISTANCES):
        raise SystemExit("a family other than A and A2 carries a reference distance")

    count_cut = models_of("MappingCountCut")
    c_names = [m for m in count_cut if m.startswith("C")]
    if len(c_names) != 3:
        raise SystemExit("%d mapping-list names begin with C, not 3" % len(c_names))
    for table, table_rows in FAMILY_TABLES.items():
        models = [r[0] for r in table_rows]
        if len(set(models)) != len(models):
            raise SystemExit("the %s table repeats a model" % table)
        for model in models:
            check_string(model, model in c_names)
    for enumerator, _, models in MODEL_LISTS:
        if len(models) != EXPECTED_LIST_SIZES[enumerator]:
            raise SystemExit("list %s has %d models" % (enumerator, len(models)))
        if len(set(models)) != len(models):
            raise SystemExit("list %s repeats a model" % enumerator)
        for model in models:
            check_string(model, model in c_names)

    check_palette_type_rows()

    series = [r[0] for r in rows if r[1] == "SeriesE"][0]
    if len(series) != 2 or not series.isalpha():
        raise SystemExit("family E's row %r is not a two-letter code" % series)
    series_b = [r[0] for r in rows if r[1] == "SeriesB"][0]
    if not (len(series_b) == 3 and series_b.startswith(series) and series_b[2].isdigit()):
        raise SystemExit("family B's row %r is not family E's code with a digit" % series_b)

    k = [r[0] for r in rows if r[1] == "SeriesK"]
    k2 = [r[0] for r in rows if r[1] == "SeriesK2"]
    if sorted(count_cut) != sorted(k + k2):
        raise SystemExit("the count-cut mapping list is not the K and K2 rows")
    if sum(m.startswith("384*288-") for m in k) != 3 or any(m.startswith("640*480-") for m in k):
        raise SystemExit("K needs five model names and three 384*288- names")
    if sum(m.startswith("640*480-") for m in k2) != 5 or any(m.startswith("384*288-") for m in k2):
        raise SystemExit("K2 needs three model names and five 640*480- names")

    families_of = {}
    for table, table_rows in FAMILY_TABLES.items():
        for model, family, _, _ in table_rows:
            if families_of.setdefault(model, family) != family:
                raise SystemExit("%s selects %s in one table and %s in another" % (model, families_of[model], family))
    for group in DISJOINT_LISTS:
        seen = {}
        for enumerator in group:
            for model in models_of(enumerator):
                if model in seen:
                    raise SystemExit("%s stands in both %s and %s" % (model, seen[model], enumerator))
                seen[model] = enumerator
    for enumerator, families in LIST_FAMILIES.items():
        for model in models_of(enumerator):
            if families_of.get(model) not in families:
                raise SystemExit("%s of list %s selects no family of %s" % (model, enumerator, sorted(families)))


def render_catalogue_data():
    out = [
        "// Generated by tools/generate_model_catalogue.py; do not edit.",
        '#include "ModelCatalogueData.h"',
        "",
        "namespace calorix::catalogue_data {",
        "",
        "namespace {",
        "",
    ]
    for table, rows in FAMILY_TABLES.items():
        out.append("const FamilyRow k%sRows[] = {" % table)
        for model, family, distance, text in rows:
            log_text = "nullptr" if text is None else '"%s"' % text
            out.append('    {"%s", MeasureFamily::%s, %d, %s},' % (model, family, distance, log_text))
        out.append("};")
        out.append("")
    for enumerator, _, models in MODEL_LISTS:
        out.append("const char* const k%s[] = {" % enumerator)
        for start in range(0, len(models), 6):
            out.append("    " + " ".join('"%s",' % m for m in models[start:start + 6]))
        out.append("};")
        out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("CatalogueRange<FamilyRow> familyRows(FamilyTable table)")
    out.append("{")
    out.append("    switch (table) {")
    for table in FAMILY_TABLES:
        out.append("    case FamilyTable::%s:" % table)
        out.append("        return {k%sRows, sizeof k%sRows / sizeof k%sRows[0]};" % (table, table, table))
    out.append("    }")
    out.append("    return {nullptr, 0};")
    out.append("}")
    out.append("")
    out.append("CatalogueRange<const char*> listModels(ModelList list)")
    out.append("{")
    out.append("    switch (list) {")
    for enumerator, _, _ in MODEL_LISTS:
        out.append("    case ModelList::%s:" % enumerator)
        out.append("        return {k%s, sizeof k%s / sizeof k%s[0]};" % (enumerator, enumerator, enumerator))
    out.append("    }")
    out.append("    return {nullptr, 0};")
    out.append("}")
    out.append("")
    out.append("CatalogueRange<PaletteTypeRow> paletteTypeRows()")
    out.append("{")
    out.append("    static const PaletteTypeRow rows[] = {")
    for prefix, palette_type in PALETTE_TYPE_ROWS:
        out.append('        {"%s", %d},' % (prefix, palette_type))
    out.append("    };")
    out.append("    return {rows, sizeof rows / sizeof rows[0]};")
    out.append("}")
    out.append("")
    out.append("const char* legacyBase64Alphabet()")
    out.append("{")
    out.append('    return "%s";' % LEGACY_BASE64_ALPHABET)
    out.append("}")
    out.append("")
    out.append("CatalogueRange<ModelPatternRow> patternRows(PatternTable table)")
    out.append("{")
    for enumerator, _, rows in PATTERN_TABLES:
        out.append("    static const ModelPatternRow k%s[] = {" % enumerator)
        for text, is_prefix, value in rows:
            out.append('        {"%s", %s, %d},' % (text, "true" if is_prefix else "false", value))
        out.append("    };")
    out.append("    switch (table) {")
    for enumerator, _, _ in PATTERN_TABLES:
        out.append("    case PatternTable::%s:" % enumerator)
        out.append("        return {k%s, sizeof k%s / sizeof k%s[0]};" % (enumerator, enumerator, enumerator))
    out.append("    }")
    out.append("    return {nullptr, 0};")
    out.append("}")
    out.append("")
    out.append("CatalogueRange<TextRuleRow> textRules(TextRuleTable table)")
    out.append("{")
    for enumerator, _, rows in TEXT_RULE_TABLES:
        out.append("    static const TextRuleRow k%s[] = {" % enumerator)
        for text, value in rows:
            out.append('        {"%s", %d},' % (text, value))
        out.append("    };")
    out.append("    switch (table) {")
    for enumerator, _, _ in TEXT_RULE_TABLES:
        out.append("    case TextRuleTable::%s:" % enumerator)
        out.append("        return {k%s, sizeof k%s / sizeof k%s[0]};" % (enumerator, enumerator, enumerator))
    out.append("    }")
    out.append("    return {nullptr, 0};")
    out.append("}")
    out.append("")
    out.append("const char* protobufRawFrameModuleCode()")
    out.append("{")
    out.append('    return "%s";' % PROTOBUF_RAW_FRAME_MODULE_CODE)
    out.append("}")
    out.append("")
    out.append("const char* cameraApplicationId()")
    out.append("{")
    out.append('    return "%s";' % CAMERA_APPLICATION_ID)
    out.append("}")
    out.append("")
    out.append("} // namespace calorix::catalogue_data")
    out.append("")
    return "\n".join(out)


def render_catalogue_json():
    document = {
        "generator": "tools/generate_model_catalogue.py",
        "familyTables": {
            table[0].lower() + table[1:]: [
                dict({"model": m, "family": f, "referenceDistance": d}, **({} if t is None else {"logText": t}))
                for m, f, d, t in rows
            ]
            for table, rows in FAMILY_TABLES.items()
        },
        "lists": {key: models for _, key, models in MODEL_LISTS},
        "paletteTypes": [{"prefix": p, "paletteType": t} for p, t in PALETTE_TYPE_ROWS],
        "patternTables": {
            key: [{"text": text, "prefix": is_prefix, "value": value} for text, is_prefix, value in rows]
            for _, key, rows in PATTERN_TABLES
        },
        "textRules": {key: [{"text": text, "value": value} for text, value in rows]
                      for _, key, rows in TEXT_RULE_TABLES},
        "protobufRawFrameModuleCode": PROTOBUF_RAW_FRAME_MODULE_CODE,
        "cameraApplicationId": CAMERA_APPLICATION_ID,
        "legacyBase64Alphabet": LEGACY_BASE64_ALPHABET,
    }
    return json.dumps(document, indent=2) + "\n"


def outputs():
    check_catalogue()
    check_pattern_tables()
    check_text_rules()
    tables = display_tables()
    check_display_tables(tables)
    check_device_control_prefixes()
    return {
        "app/Common/generated/DeviceModelTables.cpp": render_device_model_tables(tables),
        "libs/common/src/generated/ModelCatalogueData.cpp": render_catalogue_data(),
        "testsupport/data/model_catalogue.json": render_catalogue_json(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed outputs")
    args = parser.parse_args()
    return write_or_check(outputs(), args.check, "generate_model_catalogue.py")


if __name__ == "__main__":
    sys.exit(main())
