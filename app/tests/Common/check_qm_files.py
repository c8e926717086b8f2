#!/usr/bin/python3
"""The built translation files hold exactly the catalogue's keys: every key once, in the context
"QObject", without comment, with a non-empty text; english.qm the catalogue's English texts, every other
file its language's texts from the language file beside the catalogue; one file for English and each
language file.

  check_qm_files.py LCONVERT CATALOGUE QM...
"""

import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages_of(lconvert, qm_file):
    with tempfile.TemporaryDirectory() as folder:
        ts_file = pathlib.Path(folder) / "out.ts"
        subprocess.run([lconvert, "-i", qm_file, "-o", str(ts_file)], check=True)
        messages = {}
        for context in ElementTree.parse(ts_file).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                if name != "QObject" or message.find("comment") is not None or source in messages:
                    raise SystemExit(f"{qm_file}: {source}: context {name!r}, comment or duplicate")
                messages[source] = message.findtext("translation") or ""
        return messages


def read_texts(path):
    texts = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            key, text = line.split("\t")[:2]
            texts[key] = text.replace("\\n", "\n").replace("\\t", "\t").replace("\\\\", "\\")
    return texts


def main():
    lconvert, catalogue, *qm_files = sys.argv[1:]
    english = read_texts(catalogue)
    if not english:
        raise SystemExit(f"{catalogue}: no keys")
    # One file a language: English and every language whose table lies beside the catalogue.
    wanted = {"english"} | {path.stem for path in pathlib.Path(catalogue).parent.glob("*.tsv")} - {"catalogue"}
    built = sorted(pathlib.Path(qm_file).stem for qm_file in qm_files)
    if built != sorted(wanted):
        raise SystemExit(f"translation files {built}, want one of each of {sorted(wanted)}")
    for qm_file in qm_files:
        language = pathlib.Path(qm_file).stem
        expected = dict(english)
        if language != "english":
            expected.update(read_texts(pathlib.Path(catalogue).with_name(f"{language}.tsv")))
        messages = messages_of(lconvert, qm_file)
        if len(messages) != len(expected) or any(not text for text in messages.values()):
            raise SystemExit(
                f"{qm_file}: {len(messages)} messages, want the catalogue's {len(expected)} non-empty ones")
        if messages != expected:
            differing = sorted(k for k in expected.keys() | messages.keys() if messages.get(k) != expected.get(k))
            raise SystemExit(f"{qm_file}: differs from the catalogue at {differing[:5]}")
    print(f"{len(qm_files)} translation files, each with the catalogue's {len(english)} messages")


if __name__ == "__main__":
    main()
