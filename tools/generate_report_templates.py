#!/usr/bin/python3
"""Generates the built-in report page templates: one cover and three content templates.

Each template is a ".ovt" file (indented JSON, the page in template form) and a ".png" preview of
the page beside it. The stored names are artificial: the program renames built-in templates after
the current language when it loads them, and turns the texts written here as translation keys (the
cover's title and fields, a table title) into the language's texts.

The cover holds the report title and a table of fields to fill in (site, date, inspector). A content
page holds, for each picture, the infrared picture (its frame carries the colour scale), the table
of the picture's parameters, the table of its analysis objects with their temperatures and a notes
table; the one-picture page also the visible picture, which a report leaves out for a picture that
has none.

Output (relative to the repository root):
  app/resources/template/builtin_<n>_<kind>.ovt   the template
  app/resources/template/builtin_<n>_<kind>.png   its preview, 119 x 168 (a fifth of the page)

Invariants checked before anything is written:
  - every content template has at least one IrImage element, and every element that follows a
    picture ("related_key_element") names an IrImage element of its own page;
  - the cover has no IrImage element;
  - every element lies inside the content rectangle the default margins leave (90 and 72 points
    on a 595 x 842 sheet, a point inside them), so a page reads it unchanged;
  - element and template ids are fixed canonical UUIDs (lower-case, no braces), unique over all
    templates;
  - every text written as a translation key is a key of tools/translations/catalogue.tsv.

  tools/generate_report_templates.py            rewrite the outputs
  tools/generate_report_templates.py --check    exit 1 when a committed output is out of date
"""

import argparse
import json
import re
import sys
import uuid

from dialog_picture_shapes import png
from generated_files import ROOT, write_or_check

OUTPUT_DIR = "app/resources/template/"
PAGE_WIDTH, PAGE_HEIGHT = 595, 842
H_MARGIN, V_MARGIN = 90, 72
# The rectangle a page keeps elements in: a point inside the margins (left, top, right, bottom).
CONTENT = (H_MARGIN + 1, V_MARGIN + 1, PAGE_WIDTH - 1 - H_MARGIN, 841 - V_MARGIN)
PREVIEW_SCALE = 5
NAMESPACE = uuid.UUID("6f1c2a4e-8b3d-4e5f-9a0b-1c2d3e4f5a6b")

# Element type name -> preview fill colour.
COLOURS = {
    "Title": (70, 90, 120),
    "Text": (150, 160, 175),
    "IrImage": (200, 110, 40),
    "VlImage": (90, 150, 90),
    "Table": (120, 120, 120),
    "ImageArguments": (60, 110, 170),
    "ObjectData": (150, 70, 130),
    "Notes": (180, 170, 90),
}

# Cell kinds and the field codes the tables show (the program fills value cells from the picture and
# gives label cells their translated labels when it reads a template).
LABEL, VALUE = 1, 2
FILE_NAME, CAPTURE_DATE, CAPTURE_TIME, DEVICE = 1, 4, 5, 6
DISTANCE, EMISSIVITY, HUMIDITY = 7, 8, 9
PICTURE_MAX, PICTURE_MIN, PICTURE_AVG, REFLECTED = 10, 11, 12, 14
OBJECT_MAX, OBJECT_MIN, OBJECT_AVG, OBJECT_EMISSIVITY, OBJECT_NAME = 1001, 1002, 1003, 1005, 1010
TABLE_FONT = {"font_size": 9}


def fixed_id(*parts):
    return str(uuid.uuid5(NAMESPACE, "/".join(parts)))


def element(template, name, kind, rect, text=None, follows=None, font=None):
    value = {
        "ObjectType": "ReportElement",
        "element_id": fixed_id(template, name),
        "element_type": kind,
        "geometry": list(rect),
    }
    if font is not None:
        value["font_setup"] = dict(font)
    if text is not None:
        value["text"] = text
    if follows is not None:
        value["related_key_element"] = fixed_id(template, follows)
    return value


def cell(kind=0, field=0, text=None):
    value = {}
    if kind:
        value["type"] = kind
    if field:
        value["field"] = field
    if text:
        value["cell_text"] = text
    return value


def table(template, name, kind, rect, cells, follows=None, title=None, font=TABLE_FONT):
    value = element(template, name, kind, rect, follows=follows, font=font)
    value["rows"] = len(cells)
    value["columns"] = len(cells[0])
    # An empty title shows the table type's translated default title.
    value["table_title"] = {"text": title} if title else {}
    value["table_cells"] = cells
    return value


def parameter_table(template, name, rect, follows, fields):
    """Label and value of each field, one row each."""
    cells = [[cell(LABEL, field), cell(VALUE, field)] for field in fields]
    return table(template, name, "ImageArguments", rect, cells, follows)


def object_table(template, name, rect, follows, fields, objects, font=TABLE_FONT):
    """A header row of labels, then one row of values for each object."""
    cells = [[cell(LABEL, field) for field in fields]]
    cells += [[cell(VALUE, field) for field in fields] for _ in range(objects)]
    return table(template, name, "ObjectData", rect, cells, follows, font=font)


def notes(template, name, rect, follows, rows):
    return table(template, name, "Notes", rect, [[cell()] for _ in range(rows)], follows)


def cover():
    name = "cover"
    fields = ["REPORT_COVER_SITE", "REPORT_COVER_DATE", "REPORT_COVER_INSPECTOR"]
    return 1, name, [
        element(name, "title", "Title", (91, 190, 413, 60), "REPORT_COVER_TITLE",
                font={"alignment": 1, "bold": True, "font_size": 24}),
        table(name, "details", "Table", (91, 330, 413, 128), [[cell(text=key), cell()] for key in fields],
              title="REPORT_COVER_DETAILS", font={"font_size": 12}),
    ]


def one_picture():
    name = "content_one"
    return 0, name, [
        element(name, "ir", "IrImage", (91, 73, 413, 300)),
        parameter_table(name, "parameters", (91, 381, 250, 192), "ir",
                        [FILE_NAME, CAPTURE_DATE, CAPTURE_TIME, DEVICE, EMISSIVITY, DISTANCE, HUMIDITY, REFLECTED,
                         PICTURE_MAX, PICTURE_MIN, PICTURE_AVG]),
        element(name, "vl", "VlImage", (349, 381, 155, 116), follows="ir"),
        object_table(name, "objects", (91, 581, 413, 112), "ir",
                     [OBJECT_NAME, OBJECT_MAX, OBJECT_MIN, OBJECT_AVG, OBJECT_EMISSIVITY], 5),
        notes(name, "notes", (91, 701, 413, 68), "ir", 2),
    ]


def two_pictures():
    name = "content_two"
    elements = []
    for index, top in enumerate((73, 425)):
        slot = f"ir{index + 1}"
        elements += [
            element(name, slot, "IrImage", (91, top, 240, 180)),
            parameter_table(name, f"parameters{index + 1}", (339, top, 165, 180), slot,
                            [CAPTURE_DATE, CAPTURE_TIME, EMISSIVITY, DISTANCE, PICTURE_MAX, PICTURE_MIN, PICTURE_AVG]),
            object_table(name, f"objects{index + 1}", (91, top + 186, 413, 96), slot,
                         [OBJECT_NAME, OBJECT_MAX, OBJECT_MIN, OBJECT_AVG, OBJECT_EMISSIVITY], 4),
            notes(name, f"notes{index + 1}", (91, top + 288, 413, 54), slot, 1),
        ]
    return 0, name, elements


def three_pictures():
    name = "content_three"
    elements = []
    for index, top in enumerate((73, 305, 537)):
        slot = f"ir{index + 1}"
        elements += [
            element(name, slot, "IrImage", (91, top, 200, 150)),
            # Narrow columns: a smaller face keeps "Maximum" and a temperature on one line.
            object_table(name, f"objects{index + 1}", (299, top, 205, 150), slot,
                         [OBJECT_NAME, OBJECT_MAX, OBJECT_MIN, OBJECT_AVG], 4, font={"font_size": 8}),
            parameter_table(name, f"parameters{index + 1}", (91, top + 156, 205, 70), slot,
                            [CAPTURE_DATE, PICTURE_MAX, PICTURE_MIN]),
            notes(name, f"notes{index + 1}", (304, top + 156, 200, 70), slot, 2),
        ]
    return 0, name, elements


TEMPLATES = [cover, one_picture, two_pictures, three_pictures]


def contents(page_type, elements):
    return {
        "ObjectType": "ReportPage",
        "page_type": "FrontCover" if page_type == 1 else "ContentPage",
        "page_setup": {},
        "report_elements": elements,
    }


KEY_SHAPE = re.compile(r"^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$")


def catalogue_keys():
    with open(ROOT / "tools/translations/catalogue.tsv", encoding="utf-8") as catalogue:
        return {line.split("\t", 1)[0] for line in catalogue if line.strip() and not line.startswith("#")}


def texts(e):
    yield e.get("text")
    yield e.get("table_title", {}).get("text")
    for row in e.get("table_cells", []):
        for value in row:
            yield value.get("cell_text")


def check(name, page_type, elements, seen_ids, keys):
    canonical = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
    pictures = {e["element_id"] for e in elements if e["element_type"] == "IrImage"}
    if page_type == 0 and not pictures:
        sys.exit(f"generate_report_templates: {name} has no IrImage element")
    if page_type == 1 and pictures:
        sys.exit(f"generate_report_templates: the cover {name} has an IrImage element")
    for e in elements:
        follows = e.get("related_key_element")
        if follows is not None and follows not in pictures:
            sys.exit(f"generate_report_templates: an element of {name} follows no picture of its page")
        x, y, width, height = e["geometry"]
        if x < CONTENT[0] or y < CONTENT[1] or x + width > CONTENT[2] or y + height > CONTENT[3]:
            sys.exit(f"generate_report_templates: an element of {name} leaves the content rectangle")
        for text in texts(e):
            if text and KEY_SHAPE.match(text) and text not in keys:
                sys.exit(f"generate_report_templates: {text} of {name} is not in the catalogue")
        if not canonical.match(e["element_id"]) or e["element_id"] in seen_ids:
            sys.exit(f"generate_report_templates: element id {e['element_id']} of {name}")
        seen_ids.add(e["element_id"])


def preview(elements):
    width, height = PAGE_WIDTH // PREVIEW_SCALE, PAGE_HEIGHT // PREVIEW_SCALE
    rows = [[255, 255, 255, 255] * width for _ in range(height)]
    for e in elements:
        x, y, w, h = (round(v / PREVIEW_SCALE) for v in e["geometry"])
        colour = COLOURS[e["element_type"]]
        for py in range(y, min(y + h, height)):
            for px in range(x, min(x + w, width)):
                edge = py in (y, y + h - 1) or px in (x, x + w - 1)
                shade = colour if edge else tuple(255 - (255 - c) // 3 for c in colour)
                rows[py][4 * px:4 * px + 4] = list(shade) + [255]
    return png(width, height, rows)


def outputs():
    result = {}
    seen_ids = set()
    keys = catalogue_keys()
    for number, make in enumerate(TEMPLATES, start=1):
        page_type, name, elements = make()
        check(name, page_type, elements, seen_ids, keys)
        template_id = fixed_id("template", name)
        if template_id in seen_ids:
            sys.exit(f"generate_report_templates: template id of {name}")
        seen_ids.add(template_id)
        document = {
            "ObjectType": "ReportPageTemplate",
            "application_version": "generated",
            "template_contents": contents(page_type, elements),
            "template_id": template_id,
            "template_name": f"builtin {name}",
            "template_type": page_type,
            "template_version": "V1.2",
        }
        base = f"{OUTPUT_DIR}builtin_{number}_{name}"
        result[base + ".ovt"] = json.dumps(document, indent=4, sort_keys=True, ensure_ascii=False) + "\n"
        result[base + ".png"] = preview(elements)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check that the committed files are current")
    args = parser.parse_args()
    return write_or_check(outputs(), args.check, "generate_report_templates.py")


if __name__ == "__main__":
    sys.exit(main())
