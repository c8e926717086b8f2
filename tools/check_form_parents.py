#!/usr/bin/python3
"""Checks that the generated form headers make every plain page of a stacked widget and the contents
of every scroll area (the QWidget Designer adds for each) under their final parent, as
cmake/uic-parents.awk rewrites uic's output. Reads the code uic wrote on its own terms (member types,
"new" expressions and the calls that hand a widget to its container), not the rewrite's patterns, so
a uic whose output the rewrite no longer matches fails here instead of leaving the forms as uic made
them. Pages of other classes (a label, a widget class of ours) are made as uic writes them.

  tools/check_form_parents.py HEADER_OR_BUILD_FOLDER...

A build folder stands for the headers of its forms (ui_<form>.h of each <form>.ui of the tree).
Exit status 1 names each widget made without its parent; so does a set of headers in which no
stacked page or scroll-area contents is found at all.
"""

import os
import re
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTAINERS = {"QStackedWidget": ("addWidget", "insertWidget"), "QScrollArea": ("setWidget",)}
MEMBER = re.compile(r"^\s*([A-Za-z_][\w:]*)\s*\*\s*(\w+)\s*;", re.M)
MADE = re.compile(r"\b(\w+)\s*=\s*new\s+([\w:]+)\s*\((.*)\)\s*;")
HANDED = re.compile(r"\b(\w+)\s*->\s*(\w+)\s*\(\s*(?:[^,()]+,\s*)?(\w+)\s*\)")
NO_PARENT = {"", "nullptr", "0", "NULL", "Q_NULLPTR"}


def form_headers(build):
    forms = set()
    for folder, subfolders, files in os.walk(ROOT):
        subfolders[:] = [name for name in subfolders if not name.startswith((".", "build"))]
        forms.update("ui_%s.h" % name[:-3] for name in files if name.endswith(".ui"))
    for folder, subfolders, files in os.walk(build):
        if "_autogen" in folder and os.path.basename(folder).startswith("include"):
            yield from (os.path.join(folder, name) for name in sorted(files) if name in forms)


def check(path):
    """(pages found, [problems]) of one header."""
    with open(path) as stream:
        text = stream.read()
    types = {name: kind for kind, name in MEMBER.findall(text)}
    made = {}
    for match in MADE.finditer(text):
        made.setdefault(match.group(1), (match.group(2), match.group(3).strip(),
                                         text.count("\n", 0, match.start()) + 1))
    found, problems = 0, []
    for container, call, child in HANDED.findall(text):
        kind, parent, line = made.get(child, (types.get(child), "", 0))
        if call not in CONTAINERS.get(types.get(container), ()) or kind != "QWidget":
            continue
        found += 1
        if parent in NO_PARENT:
            problems.append("%s:%d: %s is made without its parent, then handed to %s->%s"
                            % (path, line, child, container, call))
    return found, problems


def main(arguments):
    if not arguments:
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    headers = []
    for argument in arguments:
        headers.extend(form_headers(argument) if os.path.isdir(argument) else [argument])
    found, problems = 0, []
    for header in headers:
        count, trouble = check(header)
        found += count
        problems.extend(trouble)
    for problem in problems:
        print(problem)
    if found == 0:
        print("check_form_parents: no stacked page or scroll-area contents in %d form headers: the check no longer "
              "reads what uic writes" % len(headers))
        return 1
    print("check_form_parents: %d of %d stacked pages and scroll-area contents made without their parent, in %d "
          "form headers" % (len(problems), found, len(headers)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
