#!/usr/bin/python3
"""Screenshots of the whole program in every language, in the delivered edition and in one that shows
every optional feature, at 1280 x 720, for a person to look for clipped and overlapping words.

Each edition and language runs build/bin/calorix_app_language_screenshots once under its own Xvfb
display of 1280 x 720: a fresh data home, the program's real start-up in that language, a folder of
pictures imported, then every page, the report editor's panels, the algorithm tools, the help page
and the three settings tabs. The pictures are <edition>_<language>_<page>.png in the output folder;
<edition>_<language>_cut.txt lists, page by page, the texts shown elided or cut by their box.

    tools/language_screenshots.py [--build build] [--out shots] [--editions 15,3] [--languages french,german] [--jobs 3]

Needs the full build (the program's libraries) and xvfb-run. Nothing compares the pictures: look at
them (a contact sheet per page helps: `montage shots/15_*_image.png -tile 4x -geometry 640x360 image.png`).
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys

LANGUAGES = ["english", "schinese", "tchinese", "japanese", "korean", "french", "german", "italian", "spanish",
             "portuguese", "polish", "russian", "turkish", "hungarian"]
# 15: the delivered edition; 3: every optional feature shown (login, cloud import, task ledger, smart
# analysis, stitching, the manual).
EDITIONS = [15, 3]


def shoot(program, out, edition, language):
    command = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", program, out, str(edition), language]
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
    return edition, language, result.returncode, result.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.environ.get("BUILD", "build"), help="build folder (default: build)")
    parser.add_argument("--out", default="shots", help="folder of the pictures (default: shots)")
    parser.add_argument("--editions", default=",".join(map(str, EDITIONS)))
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--jobs", type=int, default=2, help="runs side by side (default: 2)")
    parser.add_argument("-v", "--verbose", action="store_true", help="print each run's output")
    args = parser.parse_args()

    program = os.path.abspath(os.path.join(args.build, "bin", "calorix_app_language_screenshots"))
    if not os.access(program, os.X_OK):
        sys.exit(f"{program} is missing: build it (cmake --build {args.build} --target calorix_app_language_screenshots)")
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    editions = [int(edition) for edition in args.editions.split(",") if edition]
    languages = [language for language in args.languages.split(",") if language]
    unknown = sorted(set(languages) - set(LANGUAGES))
    if unknown:
        sys.exit(f"unknown languages: {', '.join(unknown)} (known: {', '.join(LANGUAGES)})")

    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = [pool.submit(shoot, program, out, edition, language) for edition in editions for language in languages]
        for run in concurrent.futures.as_completed(runs):
            edition, language, code, output = run.result()
            shots = len([name for name in os.listdir(out)
                         if name.startswith(f"{edition}_{language}_") and name.endswith(".png")])
            cut_list = os.path.join(out, f"{edition}_{language}_cut.txt")
            cut = sum(1 for _ in open(cut_list, encoding="utf-8")) if os.path.exists(cut_list) else 0
            print(f"edition {edition} {language}: {shots} pictures, {cut} texts not whole"
                  + (f" (listed in {os.path.basename(cut_list)})" if cut else "")
                  + ("" if code == 0 else f", exit code {code}"))
            if args.verbose or code != 0:
                print(output)
            failures += code != 0
    print(f"pictures in {out}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
