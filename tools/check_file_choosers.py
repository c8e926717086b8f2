#!/usr/bin/python3
"""Fails when a source of the program reaches Qt's file dialog other than through the seam.

Every file and folder chooser goes through app/UI/Common/FileDialogs.h (FileDialogs::getOpenFileName,
getOpenFileNames, getSaveFileName, getExistingDirectory, createDialog): tests answer it there, its
name filters ignore case, and its UserFileDialog never waits in the window on the user's disk (the
folder it opens at, a typed path, a new folder are looked at in the room). A direct
QFileDialog::getSaveFileName, or a QFileDialog made by hand, does all of that on the GUI thread. The
check reads every source and header under the given app/ folder but its tests and the seam's own
files, and prints file:line for each line of code (comments aside) that names QFileDialog.

Usage: check_file_choosers.py <app folder>
"""

import pathlib
import re
import sys

from app_checks import run_over_app

# The seam: the only files that may name Qt's dialog (relative to app/).
SEAM = {"UI/Common/FileDialogs.h", "UI/Common/FileDialogs.cpp", "UI/Common/UserFileDialog.h",
        "UI/Common/UserFileDialog.cpp"}
OUTSIDE = ["tests"]
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cxx", ".cc"}
NAMED = re.compile(r"\bQFileDialog\b")
LINE_COMMENT = re.compile(r"//.*$")
BLOCK_COMMENT = re.compile(r"/\*.*?\*/", re.S)


def code_lines(text):
    """(line number, line) of the text with its comments blanked, line numbers kept."""
    text = BLOCK_COMMENT.sub(lambda match: "\n" * match.group(0).count("\n"), text)
    for number, line in enumerate(text.splitlines(), 1):
        yield number, LINE_COMMENT.sub("", line)


def check(app):
    app = app.resolve()
    complaints = []
    for path in sorted(app.rglob("*")):
        if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
            continue
        relative = path.relative_to(app)
        if relative.parts[0] in OUTSIDE or relative.as_posix() in SEAM:
            continue
        for number, line in code_lines(path.read_text(encoding="utf-8", errors="replace")):
            if NAMED.search(line):
                complaints.append(f"{relative.as_posix()}:{number}: names QFileDialog; ask through "
                                  f"FileDialogs (UI/Common/FileDialogs.h) instead")
    return complaints


def main(argv):
    return run_over_app(argv, __doc__.strip().splitlines()[-1], check,
                        "every file chooser goes through FileDialogs")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
