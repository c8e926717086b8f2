"""What the tests of the source checks share: a check run over a made-up tree."""

import pathlib
import subprocess
import sys
import tempfile


def run_on_tree(check, files):
    """The finished run of the check script over a temporary folder holding files (path relative to
    the folder: text)."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, str(check), str(root)], capture_output=True, text=True)


def clean_and_dirty_failures(check, files, bad, expected, clean_tree, bad_tree):
    """What is wrong with the check, in words: it must pass the tree of files (clean_tree names it),
    and over files with bad added (bad_tree) exit 1 reporting exactly the places expected
    ("file:line", sorted)."""
    failures = []
    clean = run_on_tree(check, files)
    if clean.returncode != 0:
        failures.append(f"{clean_tree}: exit {clean.returncode}\n{clean.stdout}{clean.stderr}")
    dirty = run_on_tree(check, {**files, **bad})
    reported = sorted(line.split(": ", 1)[0] for line in dirty.stdout.splitlines())
    if dirty.returncode != 1 or reported != expected:
        failures.append(f"{bad_tree}: exit {dirty.returncode}, reported {reported}, expected exit 1 and "
                        f"{expected}\n{dirty.stdout}{dirty.stderr}")
    return failures
