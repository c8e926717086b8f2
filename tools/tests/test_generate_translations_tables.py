#!/usr/bin/python3
"""The translation generator's --check names the table and the fix when the language tables and
LANGUAGES disagree, without a traceback; run on a copy of the generator and its tables."""

import pathlib
import shutil
import subprocess
import sys
import tempfile

TOOLS = pathlib.Path(__file__).resolve().parent.parent


def check(tree):
    result = subprocess.run([sys.executable, str(tree / "tools/generate_translations.py"), "--check"],
                            capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def fresh_tree(folder):
    tree = pathlib.Path(folder)
    shutil.copytree(TOOLS / "translations", tree / "tools/translations")
    for name in ("generate_translations.py", "generated_files.py"):
        shutil.copy(TOOLS / name, tree / "tools" / name)
    return tree


def dutch(tree):
    shutil.copy(tree / "tools/translations/german.tsv", tree / "tools/translations/dutch.tsv")


def no_german(tree):
    (tree / "tools/translations/german.tsv").unlink()


def english(tree):
    shutil.copy(tree / "tools/translations/german.tsv", tree / "tools/translations/english.tsv")


# What is done to the tables, and what the message must name.
CASES = [
    ("a table of a language not in LANGUAGES", dutch,
     ["dutch.tsv", "'dutch' is not in LANGUAGES", "LANGUAGES in tools/generate_translations.py"]),
    ("a language of LANGUAGES without a table", no_german, ["german.tsv", "missing", "'german' is in LANGUAGES"]),
    ("a table for English", english, ["english.tsv", "remove the file"]),
]

failures = []
for name, change, wanted in CASES:
    with tempfile.TemporaryDirectory() as folder:
        tree = fresh_tree(folder)
        change(tree)
        code, output = check(tree)
        lost = [text for text in wanted if text not in output]
        if code != 1 or lost or "Traceback" in output:
            failures.append(f"{name}: exit {code}, not said: {lost}\n{output}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("each disagreement between the tables and LANGUAGES is named with its file and fix")
