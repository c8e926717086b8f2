#!/usr/bin/env python3
"""Generates the model catalogue: the camera and module model strings every library chooses by.

Writes libs/common/src/generated/ModelCatalogueData.cpp and testsupport/data/model_catalogue.json
(or both file names into --out-dir). Python 3 standard library only. Run it by hand after changing
it and commit all three files together.

The strings are made up: a prefix ("QX", or "CX" where a name must begin with "C"), a lower-case
family tag and a number, kept to at most 11 characters because file headers carry the device name
in a 12-byte field. Checked before anything is written:
  - the thermometry family table has 60 rows with the family counts and attributes in FAMILY_COUNTS;
  - every table and list holds distinct strings of printable ASCII, at most 11 characters long;
  - no string contains "B" (palette selection matches that letter anywhere), and only the three
    mapping-list names that must begin with "C" contain a "C"; no string begins with "D";
  - family E's row is a two-letter series code and family B's row that code with one digit;
  - the count-cut mapping list holds exactly the K and K2 rows: K has five model names and three
    "384*288-" names, K2 three model names and five "640*480-" names, three of the sixteen begin
    with "C";
  - a model that stands in several family tables selects the same family in each.
"""

import argparse
import json
import os
import sys

MAX_LENGTH = 11

# Family tag used in the names, and the number of rows and reference distances of each family in
# the thermometry engine's table.
FAMILY_COUNTS = {
    "SeriesA": 9, "SeriesA2": 1, "SeriesB": 1, "SeriesC": 2, "SeriesD": 5, "SeriesE": 1,
    "SeriesF": 11, "SeriesG": 1, "SeriesH": 2, "SeriesH2": 2, "SeriesH3": 1, "SeriesH4": 1,
    "SeriesJ": 1, "SeriesJ2": 2, "SeriesJ3": 1, "Pellura": 1, "SeriesK": 8, "SeriesK2": 8,
    "SeriesL": 2,
}
FAMILY_ORDER = list(FAMILY_COUNTS)

SERIES_CODE = "QE"


def numbered(prefix, count, first=1):
    return ["%s-%02d" % (prefix, n) for n in range(first, first + count)]


K_MODELS = ["CXk-01", "CXk-02", "QXk-03", "QXk-04", "QXk-05"] + ["384*288-k%02d" % n for n in (6, 7, 8)]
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


FAMILY_TABLES = {
    "Thermometry": thermometry_rows(),
}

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
]

# Lists whose models must all stand in a family table with one of these families.
LIST_FAMILIES = {"MappingCountCut": {"SeriesK", "SeriesK2"}}

EXPECTED_LIST_SIZES = {
    "GridRecompute": 8, "GridChain": 1, "MappingCountCut": 16, "MappingFrameEngine": 2,
    "ProtobufA": 1, "ProtobufB": 11, "ProtobufC": 6, "ProtobufD": 3,
}

REFERENCE_DISTANCES = {"SeriesA": {-1: 8, 5: 1}, "SeriesA2": {5: 1}}


def fail(message):
    sys.exit("gen_model_catalogue: " + message)


def check_string(model, allow_c):
    if not model or len(model) > MAX_LENGTH:
        fail("%r is empty or longer than %d characters" % (model, MAX_LENGTH))
    if any(not (32 < ord(ch) < 127) or ch in '"\\' for ch in model):
        fail("%r holds characters outside plain printable ASCII" % model)
    if "B" in model:
        fail("%r contains a B" % model)
    if "C" in model and not (allow_c and model.startswith("C") and model.count("C") == 1):
        fail("%r contains a C" % model)
    if model.startswith("D"):
        fail("%r begins with D" % model)


def check():
    rows = FAMILY_TABLES["Thermometry"]
    if len(rows) != 60:
        fail("the thermometry table has %d rows" % len(rows))
    for family, count in FAMILY_COUNTS.items():
        found = [r for r in rows if r[1] == family]
        if len(found) != count:
            fail("%s has %d rows, not %d" % (family, len(found), count))
    for family, distances in REFERENCE_DISTANCES.items():
        found = {}
        for _, f, distance in rows:
            if f == family:
                found[distance] = found.get(distance, 0) + 1
        if found != distances:
            fail("%s reference distances %r, not %r" % (family, found, distances))
    if any(d != 0 for _, f, d in rows if f not in REFERENCE_DISTANCES):
        fail("a family other than A and A2 carries a reference distance")

    count_cut = dict((e, m) for e, _, m in MODEL_LISTS)["MappingCountCut"]
    c_names = [m for m in count_cut if m.startswith("C")]
    if len(c_names) != 3:
        fail("%d mapping-list names begin with C, not 3" % len(c_names))
    for table, table_rows in FAMILY_TABLES.items():
        models = [r[0] for r in table_rows]
        if len(set(models)) != len(models):
            fail("the %s table repeats a model" % table)
        for model in models:
            check_string(model, model in c_names)
    for enumerator, _, models in MODEL_LISTS:
        if len(models) != EXPECTED_LIST_SIZES[enumerator]:
            fail("list %s has %d models" % (enumerator, len(models)))
        if len(set(models)) != len(models):
            fail("list %s repeats a model" % enumerator)
        for model in models:
            check_string(model, model in c_names)

    series = [r[0] for r in rows if r[1] == "SeriesE"][0]
    if len(series) != 2 or not series.isalpha():
        fail("family E's row %r is not a two-letter code" % series)
    series_b = [r[0] for r in rows if r[1] == "SeriesB"][0]
    if not (len(series_b) == 3 and series_b.startswith(series) and series_b[2].isdigit()):
        fail("family B's row %r is not family E's code with a digit" % series_b)

    k = [r[0] for r in rows if r[1] == "SeriesK"]
    k2 = [r[0] for r in rows if r[1] == "SeriesK2"]
    if sorted(count_cut) != sorted(k + k2):
        fail("the count-cut mapping list is not the K and K2 rows")
    if sum(m.startswith("384*288-") for m in k) != 3 or any(m.startswith("640*480-") for m in k):
        fail("K needs five model names and three 384*288- names")
    if sum(m.startswith("640*480-") for m in k2) != 5 or any(m.startswith("384*288-") for m in k2):
        fail("K2 needs three model names and five 640*480- names")

    families_of = {}
    for table, table_rows in FAMILY_TABLES.items():
        for model, family, _ in table_rows:
            if families_of.setdefault(model, family) != family:
                fail("%s selects %s in one table and %s in another" % (model, families_of[model], family))
    for enumerator, families in LIST_FAMILIES.items():
        models = dict((e, m) for e, _, m in MODEL_LISTS)[enumerator]
        for model in models:
            if families_of.get(model) not in families:
                fail("%s of list %s selects no family of %s" % (model, enumerator, sorted(families)))


def render_cpp():
    out = [
        "// Generated by tools/gen_model_catalogue.py; edit the generator, run it and commit both.",
        "// The invariants of the catalogue are listed at the top of the generator.",
        '#include "ModelCatalogueData.h"',
        "",
        "namespace calorix::catalogue_data {",
        "",
        "namespace {",
        "",
    ]
    for table, rows in FAMILY_TABLES.items():
        out.append("const FamilyRow k%sRows[] = {" % table)
        for model, family, distance in rows:
            out.append('    {"%s", MeasureFamily::%s, %d},' % (model, family, distance))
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
    out.append("} // namespace calorix::catalogue_data")
    out.append("")
    return "\n".join(out)


def render_json():
    document = {
        "generator": "tools/gen_model_catalogue.py",
        "familyTables": {
            table[0].lower() + table[1:]: [
                {"model": m, "family": f, "referenceDistance": d} for m, f, d in rows
            ]
            for table, rows in FAMILY_TABLES.items()
        },
        "lists": {key: models for _, key, models in MODEL_LISTS},
    }
    return json.dumps(document, indent=2) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)
    print("wrote " + path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out-dir", help="write both files into this folder instead of the tree")
    args = parser.parse_args()
    check()
    cpp_dir = args.out_dir or os.path.join(root, "libs/common/src/generated")
    json_dir = args.out_dir or os.path.join(root, "testsupport/data")
    write(os.path.join(cpp_dir, "ModelCatalogueData.cpp"), render_cpp())
    write(os.path.join(json_dir, "model_catalogue.json"), render_json())


if __name__ == "__main__":
    main()
