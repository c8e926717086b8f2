"""Shared by the generators: write their outputs, or check that the committed ones are current."""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


def write_or_check(outputs, check, generator):
    """outputs maps a path relative to the repository root to its text (str) or contents (bytes).
    With check, nothing is written and the result is 1 when a committed file differs (naming the
    generator to run); otherwise every file is written and the result is 0."""
    stale = []
    for relative, text in outputs.items():
        path = ROOT / relative
        binary = isinstance(text, bytes)
        if check:
            current = None
            if path.exists():
                current = path.read_bytes() if binary else path.read_text(encoding="utf-8")
            if current != text:
                stale.append(relative)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            if binary:
                path.write_bytes(text)
            else:
                path.write_text(text, encoding="utf-8")
    if stale:
        print(f"out of date, run tools/{generator}: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0
