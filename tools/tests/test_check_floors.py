#!/usr/bin/python3
"""The floor check passes a tree that keeps to the floors and reports, by file and line, each include
against them: upward (in a source and in a form's promoted widget) and from one page to another."""

import pathlib
import sys

from tree_runs import clean_and_dirty_failures, run_on_tree

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parent / "check_floors.py"

FILES = {
    "CMakeLists.txt": "target_sources(calorix_page_image_analyse PRIVATE\n    UI/ImageAnalyse/Page.cpp\n)\n"
                      "target_sources(calorix_page_file_manage PRIVATE UI/FileManage/Files.cpp)\n",
    "Common/Model.h": '#pragma once\n#include <QString>\n#include "Library.h"\n',
    "Database/Table.cpp": '#include "Common/Model.h"\n',
    "DeviceManage/Source.h": '#pragma once\n#include "Common/Model.h"\n#include "Database/Table.cpp"\n',
    "UI/Common/Dialog.h": '#pragma once\n#include "Common/Model.h"\n',
    "UI/Common/Dialog.cpp": '#include "Dialog.h"\n#include "ui_Dialog.h"\n',
    "UI/ImageAnalyse/Page.h": '#pragma once\n#include "UI/Common/Dialog.h"\n',
    "UI/ImageAnalyse/Page.cpp": '#include "Page.h"\n#include "Database/Table.cpp"\n',
    "UI/FileManage/Files.cpp": '#include "UI/Common/Dialog.h"\n',
    "UI/MainWindow/Shell.cpp": '#include "UI/ImageAnalyse/Page.h"\n#include "UI/FileManage/Files.cpp"\n',
    "Startup/Steps.cpp": '#include "UI/MainWindow/Shell.cpp"\n',
    "main.cpp": '#include "Startup/Steps.cpp"\n',
    "tests/UI/PageTest.cpp": '#include "UI/ImageAnalyse/Page.h"\n#include "UI/MainWindow/Shell.cpp"\n',
}
BAD = {
    "Common/Upward.cpp": '#include "Common/Model.h"\n\n#include "UI/Common/Dialog.h"\n',
    "Common/Devices.cpp": '#include "Common/Model.h"\n#include "DeviceManage/Source.h"\n',
    "UI/Common/Form.ui": "<ui>\n <customwidgets>\n  <customwidget>\n   <header>UI/ImageAnalyse/Page.h</header>\n"
                         "  </customwidget>\n </customwidgets>\n</ui>\n",
    "UI/FileManage/Across.cpp": '#include "../ImageAnalyse/Page.h"\n',
    "UI/ImageAnalyse/Shell.cpp": '#include "Startup/Steps.cpp"\n',
    "UI/Common/Angled.cpp": "#include <QString>\n#include <UI/ImageAnalyse/Page.h>\n",
}
EXPECTED = [
    "Common/Devices.cpp:2",
    "Common/Upward.cpp:3",
    "UI/Common/Angled.cpp:2",
    "UI/Common/Form.ui:4",
    "UI/FileManage/Across.cpp:1",
    "UI/ImageAnalyse/Shell.cpp:1",
]


def run(files):
    return run_on_tree(CHECK, files)


failures = clean_and_dirty_failures(CHECK, FILES, BAD, EXPECTED, "a tree that keeps to the floors", "the bad includes")
stray = run({**FILES, "Gadgets/Thing.cpp": '#include "Common/Model.h"\n'})
if stray.returncode != 1 or "Gadgets/Thing.cpp:1: lies in no floor" not in stray.stdout:
    failures.append(f"a folder in no floor: exit {stray.returncode}\n{stray.stdout}")
unlisted = run({**FILES, "UI/Gadgets/Thing.cpp": '#include "Common/Model.h"\n'})
if unlisted.returncode != 1 or "UI/Gadgets/Thing.cpp:1: lies in no floor" not in unlisted.stdout:
    failures.append(f"a page folder no page library lists: exit {unlisted.returncode}\n{unlisted.stdout}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("the clean tree passes; every include against the floors is reported, nothing else")
