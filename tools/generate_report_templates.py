#!/usr/bin/python3
"""Generates the built-in report page templates: one cover and three content templates.

Each template is a ".ovt" file (indented JSON, the page in template form) and a ".png" preview of
the page beside it. The stored names are artificial: the program renames built-in templates after
the current language when it loads them.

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
    templates.

  tools/generate_report_templates.py            rewrite the outputs
  tools/generate_report_templates.py --check    exit 1 when a committed output is out of date
"""

import argparse
import json
import re
import sys
import uuid

from dialog_picture_shapes import png
from generated_files import write_or_check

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
}


def fixed_id(*parts):
    return str(uuid.uuid5(NAMESPACE, "/".join(parts)))


def element(template, name, kind, rect, text=None, follows=None, size=None, centred=False):
    value = {
        "ObjectType": "ReportElement",
        "element_id": fixed_id(template, name),
        "element_type": kind,
        "geometry": list(rect),
    }
    if centred:
        value["alignment"] = 1
    if size is not None:
        value["font_setup"] = {"font_size": size, "bold": True}
    if text is not None:
        value["text"] = text
    if follows is not None:
        value["related_key_element"] = fixed_id(template, follows)
    return value


def cover():
    name = "cover"
    return 1, name, [
        element(name, "title", "Title", (91, 200, 413, 60), "Infrared Inspection Report", size=24, centred=True),
        element(name, "subtitle", "Text", (91, 280, 413, 30), "Built-in cover template", centred=True),
        element(name, "site", "Text", (140, 460, 315, 24), "Site:"),
        element(name, "date", "Text", (140, 500, 315, 24), "Date:"),
        element(name, "inspector", "Text", (140, 540, 315, 24), "Inspector:"),
    ]


def one_picture():
    name = "content_one"
    return 0, name, [
        element(name, "title", "Title", (91, 73, 413, 30), "Inspection", size=14, centred=True),
        element(name, "ir", "IrImage", (91, 110, 413, 310)),
        element(name, "vl", "VlImage", (91, 430, 200, 150), follows="ir"),
        element(name, "notes", "Text", (301, 430, 203, 150), "Notes:"),
    ]


def two_pictures():
    name = "content_two"
    elements = []
    for index, top in enumerate((73, 420)):
        slot = f"ir{index + 1}"
        elements.append(element(name, slot, "IrImage", (91, top, 260, 195)))
        elements.append(element(name, f"vl{index + 1}", "VlImage", (361, top, 143, 107), follows=slot))
        elements.append(element(name, f"notes{index + 1}", "Text", (91, top + 205, 413, 100), "Notes:"))
    return 0, name, elements


def three_pictures():
    name = "content_three"
    elements = []
    for index, top in enumerate((73, 305, 537)):
        slot = f"ir{index + 1}"
        elements.append(element(name, slot, "IrImage", (91, top, 280, 210)))
        elements.append(element(name, f"notes{index + 1}", "Text", (381, top, 123, 210), "Notes:"))
    return 0, name, elements


TEMPLATES = [cover, one_picture, two_pictures, three_pictures]


def contents(page_type, elements):
    return {
        "ObjectType": "ReportPage",
        "page_type": "FrontCover" if page_type == 1 else "ContentPage",
        "page_setup": {},
        "report_elements": elements,
    }


def check(name, page_type, elements, seen_ids):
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
    for number, make in enumerate(TEMPLATES, start=1):
        page_type, name, elements = make()
        check(name, page_type, elements, seen_ids)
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
