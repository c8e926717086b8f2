#!/usr/bin/python3
"""The uic of this machine makes a form's stacked pages and scroll-area contents without their parent,
which tools/check_form_parents.py reports; the build's uic wrapper makes them under their parent, and
so do the headers of every form the build generated.

  test_check_form_parents.py UIC WRAPPER BUILD_FOLDER
"""

import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parent / "check_form_parents.py"

FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Sample</class>
 <widget class="QWidget" name="Sample">
  <layout class="QVBoxLayout" name="layout">
   <item>
    <widget class="QStackedWidget" name="pages">
     <widget class="QWidget" name="firstPage">
      <layout class="QVBoxLayout" name="firstLayout">
       <item>
        <widget class="QLabel" name="firstLabel"/>
       </item>
      </layout>
     </widget>
     <widget class="QWidget" name="secondPage"/>
    </widget>
   </item>
   <item>
    <widget class="QScrollArea" name="scroller">
     <property name="widgetResizable">
      <bool>true</bool>
     </property>
     <widget class="QWidget" name="scrollerContents"/>
    </widget>
   </item>
  </layout>
 </widget>
</ui>
"""
MADE_APART = ("firstPage", "secondPage", "scrollerContents")


def check(*arguments):
    return subprocess.run([sys.executable, str(CHECK)] + [str(argument) for argument in arguments],
                          capture_output=True, text=True)


def main(uic, wrapper, build):
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        form = pathlib.Path(folder) / "Sample.ui"
        form.write_text(FORM)
        cases = [
            # (uic, exit status of the check, widgets it must name as made without their parent)
            (uic, 1, MADE_APART),
            (wrapper, 0, ()),
        ]
        for program, status, named in cases:
            header = pathlib.Path(folder) / ("ui_Sample_%s.h" % pathlib.Path(program).name)
            made = subprocess.run([program, "-o", str(header), str(form)], capture_output=True, text=True)
            if made.returncode != 0:
                failures.append("%s failed: %s" % (program, made.stderr))
                continue
            result = check(header)
            reported = [name for name in MADE_APART if " %s is made without its parent" % name in result.stdout]
            if result.returncode != status or tuple(reported) != named or "of 3 stacked pages" not in result.stdout:
                failures.append("%s: expected status %d naming %s:\n%s%s"
                                % (program, status, list(named), result.stdout, result.stderr))

    result = check(build)
    if result.returncode != 0:
        failures.append("the build's forms:\n" + result.stdout + result.stderr)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    sys.exit(main(*sys.argv[1:]))
