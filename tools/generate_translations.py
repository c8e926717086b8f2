#!/usr/bin/python3
"""Generates the program's translation sources and edition branding from one catalogue.

Input:  tools/translations/catalogue.tsv, one line per translation key: key, English text, origin
        ("given": the product's own text, keep it byte for byte; "drafted": our wording, replace
        freely; "branding": an edition title). The branding table below says which edition uses
        which data folder and title key.
        tools/translations/<language>.tsv, one per language but English: key, text of every key
        that is not fixed (see below), in the catalogue's order.
Output (relative to the repository root):
  app/resources/language/<language>.ts     one translation source per language of LANGUAGES
                                           (lrelease builds the .qm files at build time); every
                                           message in the context "QObject", the key as source
                                           text, no comment
  app/Common/generated/EditionBranding.cpp editionFolderName and editionTitleKey

Texts: english.ts carries the catalogue's texts, every other file its language's. Fixed keys carry
the catalogue's text in every file: the language chooser's labels (each in its own language, so a
user always finds their language), the edition titles, and texts without a Latin letter (symbols,
and the update dialog's Chinese texts, which the product gives in one language) unless they join
placeholders with a colon or other punctuation that languages space differently ("%1: %2").

Invariants checked before anything is written: at least one key, each once, upper-case words joined
by underscores whose first word is a known area; every text non-empty; every branding key present.
Every language of LANGUAGES but English has its file, and every file is of a language of LANGUAGES.
Every language file holds each non-fixed key once, in the catalogue's order, with a non-empty text
that keeps the English text's placeholders (%1, %2, ...), line breaks and leading and trailing
spaces. A key added to the catalogue needs its text in every language file.

  tools/generate_translations.py            rewrite the outputs
  tools/generate_translations.py --check    exit 1 when a committed output is out of date
  tools/generate_translations.py --draft    give catalogue rows with an empty text a text drafted
                                            from the key's words (origin "drafted"), then rewrite
"""

import argparse
import re
import sys
from xml.sax.saxutils import escape

from generated_files import ROOT, write_or_check

CATALOGUE = ROOT / "tools/translations/catalogue.tsv"

LANGUAGE_FOLDER = ROOT / "tools/translations"

LANGUAGES = [
    "english", "schinese", "italian", "polish", "russian", "spanish", "turkish",
    "hungarian", "korean", "japanese", "tchinese", "french", "german", "portuguese",
]

AREAS = [
    "PUBLIC", "SYSTEM", "MENU", "FILE", "FOLDER", "THUMBNAIL", "LOGIN", "LOGOUT", "CLOUD", "LEDGER",
    "IMAGE", "INFRARED", "MEASURE", "GRAPHICS", "NORMAL", "THREE", "INTELLIGENT", "VIDEO", "REPORT",
    "FAST", "SETTING", "HELP",
]
KEY_SHAPE = re.compile(r"^(%s)(_[A-Z0-9]+)*(_[A-Za-z0-9]+)$" % "|".join(AREAS))

# Edition -> (data folder name, title key or None when the edition shows no title). Editions not
# listed use DEFAULT_BRANDING. The branded names other than Calorix and Tavrik are placeholders
# until those editions are set up.
DEFAULT_BRANDING = ("Dravik", "PUBLIC_VERSION_TYPE_PUBLIC")
BRANDING = {
    8: ("Tavrik", "PUBLIC_VERSION_TYPE_TAVRIK"),
    9: ("BrandNinePlaceholder", "PUBLIC_VERSION_TYPE_BRANDNINE"),
    11: ("BrandElevenPlaceholder", None),
    12: ("BrandTwelvePlaceholder", "PUBLIC_VERSION_TYPE_BRANDTWELVE"),
    13: (DEFAULT_BRANDING[0], None),
    14: ("BrandFourteenPlaceholder", "PUBLIC_VERSION_TYPE_BRANDFOURTEEN"),
    15: ("Calorix", DEFAULT_BRANDING[1]),
}

# Drafting: the words of a key after its area prefix, with the key's abbreviations spelt out.
DRAFT_PREFIXES = [
    "PUBLIC_MODULE_APP_", "PUBLIC_MODULE_", "PUBLIC_", "SYSTEM_MESSAGE_", "MENU_WINDOW_APP_", "MENU_WINDOW_",
    "FILE_MANAGER_", "FILE_ATTRIBUTE_", "FOLDER_MANAGER_", "THUMBNAIL_BAR_", "LOGIN_DIALOG_", "LOGOUT_DIALOG_",
    "CLOUD_IMPORT_", "LEDGER_", "IMAGE_ALGORITHM_TIPS_", "IMAGE_ALGORITHM_", "IMAGE_ANALYSE_", "IMAGE_FUSION_",
    "IMAGE_PARAM_BAR_", "IMAGE_PARAM_", "IMAGE_", "INFRARED_PARAM_BAR_", "INFRARED_PARAM_", "MEASURE_PARAM_BAR_",
    "MEASURE_PARAM_", "GRAPHICS_TOOL_", "NORMAL_EMISS_", "THREE_DIMEN_", "INTELLIGENT_ANALYSIS_", "VIDEO_ANALYSE_",
    "REPORT_ATTRIBUTES_", "REPORT_EDIT_", "REPORT_", "FAST_REPORT_", "SETTING_PAGE_HOTKEY_", "SETTING_PAGE_CUSTOM_",
    "SETTING_PAGE_REPORT_", "SETTING_PAGE_", "HELP_PAGE_",
]
DRAFT_WORDS = {
    "CUROUS": "cursor", "TEMPER": "temperature", "TEMP": "temperature", "OBJ": "object", "POS": "position",
    "PIC": "picture", "EMISS": "emissivity", "ITREATION": "iteration", "WARDNING": "warning",
    "HORIZEN": "horizontal", "IMPAORT": "import", "SORE": "sort", "TIEM": "item", "MEAR": "near",
    "RESER": "reset", "DISPLAYE": "display", "ANALYZEOBJ": "analysis object", "DEVTYPE": "device type",
    "COMPEN": "compensation", "SN": "S/N", "IR": "infrared", "VL": "visible light", "ONEKEY": "one-key",
    "THREED": "3D", "ANALYSE": "analysis", "ANALYZE": "analysis", "LOADIMAG": "load image", "INPUT": "import",
    "PARAM": "parameters", "PARAMS": "parameters", "INFO": "information", "NUM": "number", "AVG": "average",
    "MAX": "maximum", "MIN": "minimum", "SPLIT": "stitching", "DIFF": "difference", "TITEL": "title",
    "GPS": "GPS", "ATMOS": "atmospheric", "SAVEAS": "save as",
}


def draft_text(key):
    rest = next((key[len(prefix):] for prefix in DRAFT_PREFIXES if key.startswith(prefix)), key)
    words = []
    for word in filter(None, rest.split("_")):
        numbered = re.match(r"^([A-Z]+)(\d+)$", word)
        if numbered:
            words += [DRAFT_WORDS.get(numbered.group(1), numbered.group(1).lower()), numbered.group(2)]
        else:
            words.append(DRAFT_WORDS.get(word, word.lower()))
    text = " ".join(words)
    return text[:1].upper() + text[1:]


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t", "\\": "\\"}[m.group(1)], text)


def escape_field(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def read_catalogue():
    header, rows = [], []
    for number, line in enumerate(CATALOGUE.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#"):
            header.append(line)
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise SystemExit(f"{CATALOGUE}:{number}: want key, text and origin separated by tabs")
        key, text, origin = fields
        if origin not in ("given", "drafted", "branding"):
            raise SystemExit(f"{CATALOGUE}:{number}: unknown origin {origin!r}")
        rows.append([key, unescape(text), origin])
    return header, rows


def is_fixed(key, text, origin):
    """Texts that stay the same in every language. A pattern of placeholders joined by punctuation
    that languages set apart differently ("%1: %2": French puts a space before the colon, Chinese a
    full-width colon) is translated."""
    if origin == "branding" or key.startswith("SETTING_PAGE_LANGUAGE_"):
        return True
    return not re.search(r"[A-Za-z]", text) and not re.search(r"%\d.*[:;?!]", text)


def text_shape(text):
    """What a translation keeps of the English text: placeholders, line breaks, outer spaces."""
    stripped = text.strip(" ")
    return (sorted(re.findall(r"%\d", text)), text.count("\n"), text[: len(text) - len(text.lstrip(" "))],
            text[len(text.rstrip(" ")):] if stripped else "")


def check_language_tables():
    """Every language of LANGUAGES but English has its table, and no table is of another language."""
    tables = {path.stem: path for path in LANGUAGE_FOLDER.glob("*.tsv") if path != CATALOGUE}
    for name, path in sorted(tables.items()):
        if name == "english":
            raise SystemExit(f"{path}: English needs no table, its texts are the catalogue's "
                             f"({CATALOGUE.name}): remove the file")
        if name not in LANGUAGES:
            raise SystemExit(f"{path}: {name!r} is not in LANGUAGES, so this table would be left out: add "
                             f"{name!r} to LANGUAGES in tools/generate_translations.py (and the language to the "
                             f"program's lists, see \"A language\" in the README), or remove the file")
    for language in LANGUAGES:
        if language != "english" and language not in tables:
            raise SystemExit(f"{LANGUAGE_FOLDER / (language + '.tsv')}: missing: {language!r} is in LANGUAGES "
                             f"in tools/generate_translations.py but has no table; write it (every key that is "
                             f"not fixed, in the catalogue's order) or take {language!r} out of LANGUAGES")


def read_language(language, rows):
    """key -> text of every key; fixed keys from the catalogue, the others from the language's file."""
    path = LANGUAGE_FOLDER / f"{language}.tsv"
    wanted = [key for key, text, origin in rows if not is_fixed(key, text, origin)]
    english = {key: text for key, text, _ in rows}
    found = []
    texts = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#") or not line:
            continue
        fields = line.split("\t")
        if len(fields) != 2:
            raise SystemExit(f"{path}:{number}: want key and text separated by a tab")
        key, text = fields[0], unescape(fields[1])
        if key not in english:
            raise SystemExit(f"{path}:{number}: {key} is not in the catalogue")
        if key in texts:
            raise SystemExit(f"{path}:{number}: {key} twice")
        if key not in wanted:
            raise SystemExit(f"{path}:{number}: {key} is fixed: its text comes from the catalogue")
        if not text.strip():
            raise SystemExit(f"{path}:{number}: {key} has no text")
        if text_shape(text) != text_shape(english[key]):
            raise SystemExit(f"{path}:{number}: {key} does not keep the placeholders, line breaks or outer "
                             f"spaces of {english[key]!r}")
        texts[key] = text
        found.append(key)
    missing = [key for key in wanted if key not in texts]
    if missing:
        raise SystemExit(f"{path}: no text for {', '.join(missing[:5])}{' ...' if len(missing) > 5 else ''}")
    if found != wanted:
        raise SystemExit(f"{path}: keys not in the catalogue's order")
    return {key: texts.get(key, text) for key, text, _ in rows}


def check_catalogue(rows):
    keys = [row[0] for row in rows]
    if not keys:
        raise SystemExit("catalogue: no keys")
    seen = set()
    for key, text, _ in rows:
        if key in seen:
            raise SystemExit(f"catalogue: {key} twice")
        seen.add(key)
        if not KEY_SHAPE.match(key):
            raise SystemExit(f"catalogue: {key} is not upper-case words of a known area")
        if not text:
            raise SystemExit(f"catalogue: {key} has no text (run with --draft)")
    for _, title_key in [DEFAULT_BRANDING, *BRANDING.values()]:
        if title_key is not None and title_key not in seen:
            raise SystemExit(f"branding: title key {title_key} is not in the catalogue")


def render_ts(texts):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1">', "<context>",
           "    <name>QObject</name>"]
    for key, text in texts.items():
        out += ["    <message>", f"        <source>{escape(key)}</source>",
                f"        <translation>{escape(text)}</translation>", "    </message>"]
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def render_branding():
    def cpp(value):
        return "nullptr" if value is None else f'"{value}"'

    out = [
        "// Generated by tools/generate_translations.py; do not edit.",
        '#include "Common/EditionBranding.h"',
        "",
        "QString editionFolderName(int edition)",
        "{",
        "    switch (edition) {",
    ]
    for edition, (folder, _) in sorted(BRANDING.items()):
        if folder != DEFAULT_BRANDING[0]:
            out += [f"    case {edition}:", f"        return QStringLiteral({cpp(folder)});"]
    out += ["    default:", f"        return QStringLiteral({cpp(DEFAULT_BRANDING[0])});", "    }", "}", "",
            "const char* editionTitleKey(int edition)", "{", "    switch (edition) {"]
    for edition, (_, title_key) in sorted(BRANDING.items()):
        if title_key != DEFAULT_BRANDING[1]:
            out += [f"    case {edition}:", f"        return {cpp(title_key)};"]
    out += ["    default:", f"        return {cpp(DEFAULT_BRANDING[1])};", "    }", "}", ""]
    return "\n".join(out)


def outputs(rows):
    english = {key: text for key, text, _ in rows}
    result = {f"app/resources/language/{language}.ts":
              render_ts(english if language == "english" else read_language(language, rows))
              for language in LANGUAGES}
    result["app/Common/generated/EditionBranding.cpp"] = render_branding()
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="compare with the committed outputs")
    mode.add_argument("--draft", action="store_true", help="draft the empty texts of the catalogue")
    args = parser.parse_args()

    header, rows = read_catalogue()
    if args.draft:
        for row in rows:
            if not row[1]:
                row[1], row[2] = draft_text(row[0]), "drafted"
        lines = header + ["\t".join([key, escape_field(text), origin]) for key, text, origin in rows]
        CATALOGUE.write_text("\n".join(lines) + "\n", encoding="utf-8")
    check_catalogue(rows)
    check_language_tables()

    return write_or_check(outputs(rows), args.check, "generate_translations.py")


if __name__ == "__main__":
    sys.exit(main())
