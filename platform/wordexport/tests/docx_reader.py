#!/usr/bin/python3
"""Prints what python-docx reads from a .docx as JSON, for the writer's tests.

Usage: docx_reader.py FILE.docx

Output: {"sections": [...], "tables": [...], "page_breaks": n, "body_paragraphs": n, "media": [...]}
Lengths are in points. A table row lists its cells once each, with "span" the number of grid
columns a merged cell covers.
"""
import json
import sys

import docx

EMU_PER_POINT = 12700


def points(length):
    return None if length is None else round(length.pt, 3)


def pictures(element):
    found = []
    for extent in element.xpath('.//wp:inline/wp:extent'):
        found.append({
            'width_pt': round(int(extent.get('cx')) / EMU_PER_POINT, 3),
            'height_pt': round(int(extent.get('cy')) / EMU_PER_POINT, 3),
        })
    return found


def paragraph(item):
    return {
        'text': item.text,
        'alignment': None if item.alignment is None else int(item.alignment),
        'pictures': pictures(item._p),
        'fields': [text.text.strip() for text in item._p.xpath('.//w:instrText')],
    }


def header_or_footer(part):
    return {
        'linked': part.is_linked_to_previous,
        'paragraphs': [paragraph(item) for item in part.paragraphs],
    }


def table(item):
    rows = []
    for row in item.rows:
        cells = []
        previous = None
        for cell in row.cells:
            if previous is not None and cell._tc is previous:
                cells[-1]['span'] += 1
                continue
            previous = cell._tc
            cells.append({'text': cell.text, 'span': 1, 'pictures': pictures(cell._tc)})
        rows.append({
            'height_pt': points(row.height),
            'height_rule': None if row.height_rule is None else str(row.height_rule).split(' ')[0],
            'cells': cells,
        })
    return {
        'rows': len(item.rows),
        'columns': len(item.columns),
        'column_widths_pt': [points(column.width) for column in item.columns],
        'cells': rows,
    }


def section(item):
    return {
        'page_width_pt': points(item.page_width),
        'page_height_pt': points(item.page_height),
        'left_margin_pt': points(item.left_margin),
        'right_margin_pt': points(item.right_margin),
        'top_margin_pt': points(item.top_margin),
        'bottom_margin_pt': points(item.bottom_margin),
        'header_distance_pt': points(item.header_distance),
        'footer_distance_pt': points(item.footer_distance),
        'header': header_or_footer(item.header),
        'footer': header_or_footer(item.footer),
    }


def media(document):
    """The body's pictures as python-docx reads their headers, by part name."""
    found = []
    for relationship in document.part.rels.values():
        if relationship.is_external or not relationship.reltype.endswith('/image'):
            continue
        image = relationship.target_part.image
        found.append({
            'part': str(relationship.target_part.partname),
            'content_type': image.content_type,
            'px_width': image.px_width,
            'px_height': image.px_height,
        })
    return sorted(found, key=lambda item: item['part'])


def main():
    document = docx.Document(sys.argv[1])
    body = document.element.body
    result = {
        'sections': [section(item) for item in document.sections],
        'tables': [table(item) for item in document.tables],
        'page_breaks': len(body.xpath('.//w:br[@w:type="page"]')) + len(body.xpath('.//w:pPr/w:pageBreakBefore')),
        'body_paragraphs': len(document.paragraphs),
        'media': media(document),
    }
    json.dump(result, sys.stdout, ensure_ascii=False, indent=1)


if __name__ == '__main__':
    main()
