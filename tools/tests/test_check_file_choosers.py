#!/usr/bin/python3
"""The file-chooser check passes a tree whose choosers go through the seam and reports, by file and
line, each other source that reaches Qt's file dialog: a static chooser, one made by hand, its
header; comments, the tests and the seam's own files are left alone."""

import pathlib
import sys

from tree_runs import clean_and_dirty_failures

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parent / "check_file_choosers.py"

FILES = {
    "UI/Common/FileDialogs.cpp": "#include <QFileDialog>\nQString a() { return QFileDialog::getSaveFileName(); }\n",
    "UI/Common/UserFileDialog.h": "#include <QFileDialog>\nclass UserFileDialog : public QFileDialog {};\n",
    "UI/Page/Page.cpp": '#include "UI/Common/FileDialogs.h"\n'
                        "// Not QFileDialog::getOpenFileName: the seam answers tests.\n"
                        "/* A QFileDialog\n   would wait on the disk. */\n"
                        "QString b() { return FileDialogs::getOpenFileName(nullptr, {}, {}, {}); }\n",
    "tests/UI/PageTest.cpp": "#include <QFileDialog>\nauto* dialog = new QFileDialog;\n",
}
BAD = {
    "UI/Page/Export.cpp": '#include "UI/Common/FileDialogs.h"\n\n'
                          "QString c() { return QFileDialog::getSaveFileName(nullptr); }\n",
    "UI/Other/Chooser.h": "#pragma once\n#include <QFileDialog>\n",
    "Common/Folder.cpp": "/* a note */ void d() { QFileDialog dialog; dialog.exec(); }\n",
}
EXPECTED = ["Common/Folder.cpp:1", "UI/Other/Chooser.h:2", "UI/Page/Export.cpp:3"]


failures = clean_and_dirty_failures(CHECK, FILES, BAD, EXPECTED, "a tree whose choosers go through the seam",
                                    "the choosers outside the seam")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("the clean tree passes; every source that reaches Qt's file dialog outside the seam is reported")
