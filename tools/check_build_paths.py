#!/usr/bin/python3
"""Fails when a compiled unit of a build holds the path of the source tree or of the build folder in
a compile definition, a flag, or a generated file it compiles (a generated source or header).

ccache finds a unit another clone or build folder of the tree compiled because it keys the paths
below its base folder by their paths from the build folder: those of the include folders, the
source, the output and the dependency file, and the old half of a prefix map. A path inside a
definition's value, any other flag, or the text of a generated file stays as it is, so every clone
compiles such a unit again. A test or tool that needs a path of the tree finds it at run time
(CTest's environment, calorix/testsupport/TreePaths.h).

The units and their command lines come from compile_commands.json; the generated files each unit
included, from ninja's record of the dependency files (`ninja -t deps`), when the build folder is a
Ninja build that has been built. Each finding is printed as
    <target>: <what> holds <folder> (<unit>)
and the check ends with 1 when there is any.

Usage: check_build_paths.py --build <build folder> [--ninja <ninja program>]
"""

import argparse
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

# Options whose next argument (or attached value) is a path ccache makes relative to the build folder.
PATH_OPTIONS = {"-I", "-isystem", "-iquote", "-idirafter", "-include", "-imacros", "-o", "-MF", "-MT", "-MQ"}
# Prefix maps: the old half is the path being mapped away, the new half is what the objects hold.
PREFIX_MAPS = ("-ffile-prefix-map=", "-fdebug-prefix-map=", "-fmacro-prefix-map=")
TARGET_OF_OBJECT = re.compile(r"(?:^|/)CMakeFiles/([^/]+)\.dir/")


def source_folder(build):
    """The tree the build folder was configured from, as its cache names it."""
    cache = build / "CMakeCache.txt"
    for line in cache.read_text(errors="replace").splitlines():
        if line.startswith("CMAKE_HOME_DIRECTORY:INTERNAL="):
            return pathlib.Path(line.split("=", 1)[1])
    raise SystemExit(f"check_build_paths: {cache} names no source folder")


def folder_patterns(folders):
    """(name, pattern) for each folder, as given and resolved: its path, whole up to a separator."""
    seen = set()
    patterns = []
    for name, folder in folders:
        for spelling in (str(folder), os.path.realpath(folder)):
            spelling = spelling.rstrip("/")
            if spelling and spelling not in seen:
                seen.add(spelling)
                patterns.append((name, re.compile(re.escape(spelling) + r"(?![\w.+-])")))
    return patterns


def held_folder(text, patterns):
    """The name of the first folder whose path text holds, or None."""
    for name, pattern in patterns:
        if pattern.search(text):
            return name
    return None


def target_of(output):
    match = TARGET_OF_OBJECT.search(output)
    return match.group(1) if match else "?"


def command_findings(entry, patterns):
    """(target, what, folder) for each argument of one unit's command line that holds a folder."""
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    output = entry.get("output", "")
    if not output and "-o" in arguments[:-1]:
        output = arguments[arguments.index("-o") + 1]
    target = target_of(output)
    unit = entry["file"]
    findings = []
    index = 1  # the compiler itself
    while index < len(arguments):
        argument = arguments[index]
        index += 1
        if argument in PATH_OPTIONS:
            index += 1
            continue
        if argument == unit or os.path.normpath(os.path.join(entry["directory"], argument)) == unit:
            continue
        if any(argument.startswith(option) and len(argument) > len(option) for option in ("-I", "-o")):
            continue
        if argument.startswith(PREFIX_MAPS):
            value = argument.split("=", 1)[1]
            new_half = value.split("=", 1)[1] if "=" in value else ""
            folder = held_folder(new_half, patterns)
        else:
            folder = held_folder(argument, patterns)
        if folder:
            what = "definition " + argument[2:] if argument.startswith("-D") else "flag " + argument
            findings.append((target, what, folder, unit))
    return findings


def ninja_deps(build, ninja):
    """{object: [dependency paths]} as ninja recorded them, or None without a built Ninja folder."""
    if not (build / "build.ninja").exists() or not (build / ".ninja_deps").exists():
        return None
    listing = subprocess.run([ninja, "-C", str(build), "-t", "deps"], check=True, capture_output=True,
                             text=True).stdout
    deps = {}
    current = None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = deps.setdefault(line.split(": #deps", 1)[0], [])
        elif current is not None:
            current.append(line.strip())
    return deps


def generated_findings(build, deps, patterns):
    """(target, what, folder, unit) for each generated file a unit compiled that holds a folder."""
    build_resolved = pathlib.Path(os.path.realpath(build))
    verdicts = {}
    findings = []
    for output, files in sorted(deps.items()):
        target = target_of(output)
        for name in files:
            path = pathlib.Path(os.path.normpath(build / name))
            if path not in verdicts:
                verdicts[path] = None
                resolved = pathlib.Path(os.path.realpath(path))
                if resolved.is_relative_to(build_resolved) and resolved.is_file():
                    verdicts[path] = held_folder(resolved.read_text(errors="replace"), patterns)
            if verdicts[path]:
                what = "generated file " + os.path.relpath(path, build)
                findings.append((target, what, verdicts[path], str(build / output)))
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, type=pathlib.Path)
    parser.add_argument("--ninja", default="ninja")
    options = parser.parse_args()
    build = options.build.absolute()
    patterns = folder_patterns([("the source folder", source_folder(build)), ("the build folder", build)])

    commands = json.loads((build / "compile_commands.json").read_text())
    findings = []
    for entry in commands:
        findings += command_findings(entry, patterns)
    deps = ninja_deps(build, options.ninja)
    if deps is not None:
        findings += generated_findings(build, deps, patterns)

    shown = set()
    for target, what, folder, unit in findings:
        if (target, what) not in shown:
            shown.add((target, what))
            print(f"{target}: {what} holds {folder} ({os.path.relpath(unit, build)})")
    checked = f"{len(commands)} units" + ("" if deps is None else f", {len(deps)} with their included files")
    if findings:
        print(f"check_build_paths: {len(shown)} finding(s) in {checked}; a unit that holds the path of one clone "
              "is compiled again in every other (find the path at run time instead)")
        return 1
    print(f"check_build_paths: {checked} hold no path of the source or build folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
