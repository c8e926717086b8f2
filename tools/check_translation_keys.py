#!/usr/bin/python3
"""Fails when program code uses a translation key that the translation catalogue does not hold.

A key-shaped literal is a C++ string literal of upper-case words joined by underscores (the last
word may be mixed-case) whose first word is one of the catalogue's areas, such as
"IMAGE_ANALYSE_OPEN_FAIL". Such a literal is taken for a translation key unless it is one of the
record type names below, which share the shape.

  tools/check_translation_keys.py [--catalogue FILE] PATH...
PATH is a source file or a folder searched for *.cpp and *.h. Exit 0 when every key is in the
catalogue; otherwise exit 1 listing file, line and key of each unknown one.
"""

import argparse
import pathlib
import re
import sys

from generate_translations import AREAS, CATALOGUE

# Names of records that look like keys but are type names (for example in meta-type registration).
RECORD_NAMES = {
    "IMAGE_PARAMETERS", "IMAGE_MEASURE_PARAM", "IMAGE_MEASURE_TEMP_PARAM", "IMAGE_BASE_PARAM",
    "IMAGE_ISO_PARAM", "IMAGE_MAPPING_PARAM", "IMAGE_MARK_PARAM", "IMAGE_FAULT_ANALYSIS_PARAM",
}
KEY_LITERAL = re.compile(r'"((?:%s)(?:_[A-Z0-9]+)*_[A-Za-z0-9]+)"' % "|".join(AREAS))


def catalogue_keys(path):
    keys = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            keys.add(line.split("\t", 1)[0])
    return keys


def source_files(paths):
    for path in paths:
        if path.is_dir():
            yield from sorted(p for p in path.rglob("*") if p.suffix in (".cpp", ".h") and p.is_file())
        else:
            yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalogue", type=pathlib.Path, default=CATALOGUE)
    parser.add_argument("paths", nargs="+", type=pathlib.Path)
    args = parser.parse_args()

    known = catalogue_keys(args.catalogue)
    unknown = []
    for path in source_files(args.paths):
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            for key in KEY_LITERAL.findall(line):
                if key not in known and key not in RECORD_NAMES:
                    unknown.append(f"{path}:{number}: {key}")
    for entry in unknown:
        print(f"not in the translation catalogue: {entry}")
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
