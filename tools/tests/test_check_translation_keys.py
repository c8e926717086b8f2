#!/usr/bin/python3
"""The translation key check reports exactly the unknown keys of its sample."""

import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
result = subprocess.run(
    [sys.executable, str(HERE.parent / "check_translation_keys.py"), str(HERE / "translation_key_sample.cpp")],
    capture_output=True, text=True)
reported = sorted(line.rsplit(": ", 1)[1] for line in result.stdout.splitlines())
expected = ["HELP_PAGE_MISSING", "SYSTEM_MESSAGE_NO_SUCH_TEXT", "VIDEO_ANALYSE_Typo"]
if result.returncode != 1 or reported != expected:
    print(f"exit {result.returncode}, reported {reported}, expected exit 1 and {expected}\n{result.stderr}")
    sys.exit(1)
print("the sample's unknown keys are reported, nothing else")
