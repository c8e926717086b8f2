#!/usr/bin/python3
"""Fails when a file of the program includes a header of a higher floor or of another page.

The program is built in floors, each a library that links only the floors below it: the model, the
UI's common parts, the pages (each page a room of its own) and the shell. Within the model's library,
Common (the vocabulary the whole program speaks) is a floor below the rest: the settings, the devices,
the reports and the utilities build on it, never it on them. A file may include what lies on its own
floor or below, never above; a page never includes another page. The check reads
every #include "..." of the sources and headers under the given app/ folder, and the promoted
widgets' <header> of its .ui forms (uic turns them into includes), and prints file:line for each
include against the floors; an #include <...> counts as much as a quoted one when it names a file of
the program. The tests, which reach every floor, are not checked. The pages are the folders whose
sources app/CMakeLists.txt gives to a page library (target_sources(calorix_page_<page> ...)), so the
page list lives in one place.

Usage: check_floors.py <app folder>
"""

import pathlib
import re
import sys

from app_checks import run_over_app

# (floor name, the rooms on it). A room is a folder of app/; its sub-folders belong to it. Rooms of
# the same floor may include each other, except the pages, which page_rooms reads.
FLOORS = [
    ("common", ["Common"]),
    ("model", ["Database", "DeviceManage", "ReportDocument", "Utils"]),
    ("UI common", ["UI/Common"]),
    ("pages", []),
    ("shell", ["UI/MainWindow", "Startup", "main.cpp"]),
]
PAGES_FLOOR = "pages"
PAGE_SOURCES = re.compile(r"target_sources\(\s*calorix_page_\w+\s+PRIVATE([^)]*)\)")
# Folders of app/ that are no part of the program's floors: its tests, the manual's own writer
# program, and the resources.
OUTSIDE = ["tests", "readme", "resources"]

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cxx", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
UI_HEADER = re.compile(r"<header>([^<]+)</header>")


def room_of(relative):
    """The room and floor index of a path relative to app/, or (None, None) outside the floors."""
    text = relative.as_posix()
    best = None
    for index, (_, rooms) in enumerate(FLOORS):
        for room in rooms:
            if text == room or text.startswith(room + "/"):
                if best is None or len(room) > len(best[0]):
                    best = (room, index)
    return best if best else (None, None)


def is_outside(relative):
    first = relative.parts[0]
    return first in OUTSIDE


def resolve(app, including, name):
    """The included file relative to app/ (beside the including file first, then from app/), or
    None for a header from outside the program (a library's, a generated one)."""
    for base in (including.parent, app):
        candidate = (base / name).resolve()
        if candidate.is_file():
            try:
                return candidate.relative_to(app)
            except ValueError:
                return None
    return None


def includes_of(path):
    """(line number, included name) of each include of a source, header or form."""
    text = path.read_text(encoding="utf-8", errors="replace")
    pattern = UI_HEADER if path.suffix == ".ui" else INCLUDE
    for number, line in enumerate(text.splitlines(), 1):
        for match in pattern.finditer(line) if path.suffix == ".ui" else [pattern.match(line)]:
            if match:
                yield number, next(group for group in match.groups() if group is not None).strip()


def page_rooms(app):
    """The folders (relative to app/) of the sources app/CMakeLists.txt gives to the page libraries."""
    lists = app / "CMakeLists.txt"
    if not lists.is_file():
        return []
    rooms = set()
    for block in PAGE_SOURCES.finditer(lists.read_text(encoding="utf-8")):
        for name in block.group(1).split():
            parts = pathlib.PurePosixPath(name).parts
            if len(parts) >= 3 and parts[0] == "UI":
                rooms.add("/".join(parts[:2]))
    return sorted(rooms)


def check(app):
    """The complaints, one per include against the floors, and the files that no floor holds."""
    app = app.resolve()
    for index, (name, _) in enumerate(FLOORS):
        if name == PAGES_FLOOR:
            FLOORS[index] = (name, page_rooms(app))
    complaints = []
    for path in sorted(app.rglob("*")):
        if not path.is_file() or (path.suffix not in SOURCE_SUFFIXES and path.suffix != ".ui"):
            continue
        relative = path.relative_to(app)
        if is_outside(relative):
            continue
        room, floor = room_of(relative)
        if room is None:
            complaints.append(f"{relative.as_posix()}:1: lies in no floor's room; list a page's sources in a "
                              f"page library's block of app/CMakeLists.txt, or add another folder to FLOORS "
                              f"in {pathlib.Path(__file__).name}")
            continue
        for number, name in includes_of(path):
            target = resolve(app, path, name)
            if target is None or is_outside(target):
                continue
            target_room, target_floor = room_of(target)
            if target_room is None or target_room == room:
                continue
            where = f"{relative.as_posix()}:{number}"
            if target_floor > floor:
                complaints.append(f"{where}: {FLOORS[floor][0]} room {room} includes {target.as_posix()} of the "
                                  f"higher {FLOORS[target_floor][0]} floor")
            elif target_floor == floor and FLOORS[floor][0] == PAGES_FLOOR:
                complaints.append(f"{where}: page {room} includes {target.as_posix()} of page {target_room}; "
                                  f"move the shared piece to UI/Common or let the shell hand it in")
    return complaints


def main(argv):
    return run_over_app(argv, __doc__.strip().splitlines()[-1], check, "every include keeps to the floors")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
