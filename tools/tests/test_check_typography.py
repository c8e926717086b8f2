#!/usr/bin/python3
"""The typography check passes tables that keep each language's rules and reports, by file, line and key,
each text that breaks them: French spaces, spaces before marks, half-width marks in CJK texts, foreign or
unpaired quotation marks, and a table of a language without rules."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parent.parent / "check_typography.py"
NBSP = "\u00a0"

GOOD = {
    "catalogue": ["ONE\tFile: %1. Save it?\tgiven", "SECONDS\t\"\tgiven", "TIME\tAt 10:30 (UTC)\tdrafted"],
    "french": [f"ONE\tFichier{NBSP}: %1. L'enregistrer{NBSP}?", f"TWO\tCliquez sur «{NBSP}Suivant{NBSP}»{NBSP}!",
               "TIME\tÀ 10:30"],
    "german": ["ONE\tDatei: %1. Speichern?", "TWO\tKlicken Sie auf »Weiter«."],
    "turkish": ["ONE\t\"%1\" dosyası kaydedilsin mi? Calorix'i kurun."],
    "korean": ["ONE\t보고서 '%1'이(가) 변경되었습니다. 저장하시겠습니까?"],
    "schinese": ["ONE\t文件：%1。是否保存？", "TWO\t点击“下一步”，名为 XXX(1)、XXX(2)。"],
    "japanese": ["ONE\t「%1」は変更されています。保存しますか？"],
}
BAD = {
    "french": [f"SPACE\tFichier : %1", "NONE\tEnregistrer?", f"GUILLEMETS\tCliquez sur «Suivant{NBSP}»",
               "CURLY\tCliquez sur “Suivant”"],
    "german": ["SPACED\tSpeichern ?", "WRONG_WAY\tKlicken Sie auf «Weiter»."],
    "turkish": ["UNPAIRED\t\"%1 kaydedilsin mi?"],
    "schinese": ["HALF\t文件:%1", "COMMA\t已更改,是否保存", "PARENTHESIS\t文件(图片)", "CORNER\t点击「下一步」"],
}
# Line 1 of each table is a comment.
EXPECTED = [
    "french.tsv:5: SPACE", "french.tsv:6: NONE", "french.tsv:7: GUILLEMETS", "french.tsv:8: CURLY",
    "german.tsv:4: SPACED", "german.tsv:5: WRONG_WAY",
    "schinese.tsv:4: HALF", "schinese.tsv:5: COMMA", "schinese.tsv:6: PARENTHESIS", "schinese.tsv:7: CORNER",
    "turkish.tsv:3: UNPAIRED",
]


def run(tables):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for language, lines in tables.items():
            (root / f"{language}.tsv").write_text("# header\n" + "\n".join(lines) + "\n", encoding="utf-8")
        result = subprocess.run([sys.executable, str(CHECK), "--translations", str(root)], capture_output=True,
                                text=True)
        return result, result.stdout.replace(f"{root}/", "")


failures = []
clean, output = run(GOOD)
if clean.returncode != 0:
    failures.append(f"texts that keep the rules: exit {clean.returncode}\n{output}{clean.stderr}")
merged = {language: GOOD.get(language, []) + BAD.get(language, []) for language in {**GOOD, **BAD}}
dirty, output = run(merged)
reported = sorted({": ".join(line.split(": ")[:2]) for line in output.splitlines()})
if dirty.returncode != 1 or reported != EXPECTED:
    failures.append(f"the faulty texts: exit {dirty.returncode}, reported {reported}, expected exit 1 and "
                    f"{EXPECTED}\n{output}{dirty.stderr}")
stray, output = run({**GOOD, "klingon": ["ONE\tQapla'!"]})
if stray.returncode != 1 or "no typography rules for the language 'klingon'" not in output:
    failures.append(f"a language without rules: exit {stray.returncode}\n{output}")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("the clean tables pass; every text against its language's typography is reported, nothing else")
