#!/usr/bin/python3
"""Fails when a text of the translation tables breaks its language's typography.

Each language keeps the rules its texts were written with:
- French: a no-break space (U+00A0 or the narrow U+202F) before : ; ! ? that end a clause, and
  inside « », never an ordinary space or none;
- the other languages written in Latin or Cyrillic letters: no space before : ; ! ?;
- Simplified and Traditional Chinese and Japanese: full-width punctuation next to their characters
  (，：；！？（） rather than , : ; ! ? ( ) beside a Han, kana or full-width character);
- quotation marks: only the language's own, opened and closed in turn (QUOTES below).

  tools/check_typography.py [--translations FOLDER]
Reads catalogue.tsv and every <language>.tsv of FOLDER (tools/translations by default). Exit 0 when
every text keeps its rules; otherwise exit 1 listing file, line, key and the fault of each text.
"""

import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent

# The quotation marks each language opens and closes with; any other mark is refused. The English
# catalogue's straight double quote stands for seconds of arc too, so it is not paired there.
QUOTES = {
    "catalogue": None,
    "french": ("«", "»"),
    "german": ("»", "«"),
    "hungarian": ("»", "«"),
    "italian": ("«", "»"),
    "polish": ("«", "»"),
    "russian": ("«", "»"),
    "spanish": ("«", "»"),
    "portuguese": ('"', '"'),
    "turkish": ('"', '"'),
    "korean": ("'", "'"),
    "japanese": ("「", "」"),
    "tchinese": ("「", "」"),
    "schinese": ("“", "”"),
}
# Marks used as quotes somewhere; the ASCII apostrophe is left out (it is an apostrophe first).
QUOTE_MARKS = set('"“”„‟«»‹›「」『』‘’‚')
FULL_WIDTH_LANGUAGES = {"schinese", "tchinese", "japanese"}
NO_BREAK_SPACES = "\u00a0\u202f"
CJK = re.compile(r"[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]")
# : ; ! ? ending a clause: followed by a space, a line break, a closing mark or the end.
CLAUSE_MARK = re.compile(r"[:;!?](?=\s|\\n|$|[»)\"'”])")


def texts(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) >= 2:
            yield number, fields[0], fields[1]


def french_faults(text):
    for match in CLAUSE_MARK.finditer(text):
        before = text[match.start() - 1] if match.start() > 0 else ""
        if before and before not in NO_BREAK_SPACES:
            yield f"no no-break space before {match.group()!r}"
    for match in re.finditer("«", text):
        if text[match.end():match.end() + 1] not in tuple(NO_BREAK_SPACES):
            yield "no no-break space after '«'"
    for match in re.finditer("»", text):
        if match.start() == 0 or text[match.start() - 1] not in NO_BREAK_SPACES:
            yield "no no-break space before '»'"


def spaced_mark_faults(text):
    for match in CLAUSE_MARK.finditer(text):
        if match.start() > 0 and text[match.start() - 1].isspace():
            yield f"a space before {match.group()!r}"


def full_width_faults(text):
    for index, character in enumerate(text):
        before = text[index - 1] if index > 0 else ""
        after = text[index + 1] if index + 1 < len(text) else ""
        beside_cjk = bool(CJK.match(before) or CJK.match(after))
        if character in ",:;!?" and beside_cjk:
            yield f"{character!r} beside {before + after!r}: full-width expected"
        elif (character == "(" and CJK.match(after)) or (character == ")" and CJK.match(before)):
            yield f"{character!r} around CJK text: full-width expected"


def quote_faults(language, text):
    marks = QUOTES.get(language)
    allowed = set(marks) if marks else {'"'}
    for character in sorted({c for c in text if c in QUOTE_MARKS and c not in allowed}):
        yield f"quotation mark {character!r}; this language quotes with {''.join(sorted(allowed))}"
    if not marks:
        return
    opening, closing = marks
    is_open = False
    for character in text:
        if opening == closing and character == opening:
            is_open = not is_open
        elif character == opening:
            if is_open:
                yield f"{opening!r} opened twice"
            is_open = True
        elif character == closing:
            if not is_open:
                yield f"{closing!r} closes nothing"
            is_open = False
    if is_open:
        yield f"{opening!r} left open"


def faults(language, text):
    if language == "french":
        yield from french_faults(text)
    elif language not in FULL_WIDTH_LANGUAGES:
        yield from spaced_mark_faults(text)
    if language in FULL_WIDTH_LANGUAGES:
        yield from full_width_faults(text)
    yield from quote_faults(language, text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--translations", type=pathlib.Path, default=HERE / "translations")
    args = parser.parse_args()

    tables = sorted(args.translations.glob("*.tsv"))
    if not tables:
        print(f"no translation tables in {args.translations}")
        return 1
    found = []
    for path in tables:
        language = path.stem
        if language not in QUOTES:
            found.append(f"{path}: no typography rules for the language {language!r}: add its quotes to QUOTES "
                         f"in {pathlib.Path(__file__).name}")
            continue
        for number, key, text in texts(path):
            for fault in faults(language, text):
                found.append(f"{path}:{number}: {key}: {fault}")
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
