#!/usr/bin/python3
"""The path check passes units whose paths ccache rewrites (include folders, the source, the output,
the old half of a prefix map) and names, by target, a definition and a flag that hold the source or
build folder's path and a generated header that does, found through ninja's record of what each unit
included."""

import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parent / "check_build_paths.py"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def make_build(root, bad):
    """A tree and its built Ninja folder of three units; with bad, each holds a path in its own way."""
    tree = root / "tree"
    build = tree / "build"
    write(tree / "clean.c", '#include "generated/version.h"\nint clean(void) { return VERSION; }\n')
    write(tree / "defined.c", "int defined(void) { return sizeof(WHERE); }\n")
    write(tree / "stamped.c", '#include "generated/stamp.h"\nint stamped(void) { return sizeof(STAMP); }\n')
    write(build / "generated/version.h", "#define VERSION 3\n")
    write(build / "generated/stamp.h",
          f'#define STAMP "{build}/stamp"\n' if bad else '#define STAMP "stamp"\n')
    write(build / "CMakeCache.txt", f"CMAKE_HOME_DIRECTORY:INTERNAL={tree}\n")

    common = [f"-I{build}", "-iquote", str(tree), f"-ffile-prefix-map={tree}/=../", f"-ffile-prefix-map={build}=."]
    units = {
        "clean": [],
        "defined": [f'-DWHERE="{tree}/peers/x.py"'] if bad else ['-DWHERE="x.py"'],
        "stamped": [f"-fprofile-dir={build}/profiles"] if bad else [],
    }
    commands = []
    rules = "rule cc\n  command = cc $flags -MD -MF $out.d -c $in -o $out\n  depfile = $out.d\n  deps = gcc\n"
    for name, flags in units.items():
        output = f"CMakeFiles/{name}_target.dir/{name}.c.o"
        arguments = ["/usr/bin/cc"] + common + flags + ["-o", output, "-c", str(tree / f"{name}.c")]
        commands.append({"directory": str(build), "file": str(tree / f"{name}.c"), "output": output,
                         "arguments": arguments})
        quoted = " ".join("'" + flag.replace("'", "'\\''") + "'" for flag in common + flags).replace("$", "$$")
        rules += f"build {output}: cc {tree / (name + '.c')}\n  flags = {quoted}\n"
    write(build / "compile_commands.json", json.dumps(commands))
    write(build / "build.ninja", rules)
    subprocess.run(["ninja", "-C", str(build)], check=True, capture_output=True)
    return build


def check(build):
    result = subprocess.run([sys.executable, str(CHECK), "--build", str(build)], capture_output=True, text=True)
    return result.returncode, [line for line in result.stdout.splitlines() if not line.startswith("check_build_paths")]


def main():
    if not shutil.which("ninja") or not shutil.which("cc"):
        print("ninja or cc missing")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        code, lines = check(make_build(pathlib.Path(folder) / "good", bad=False))
        if code != 0 or lines:
            failures.append(f"a clean build was refused: {code} {lines}")

        root = pathlib.Path(folder) / "bad"
        build = make_build(root, bad=True)
        tree = build.parent
        code, lines = check(build)
        expected = [
            f'defined_target: definition WHERE="{tree}/peers/x.py" holds the source folder (../defined.c)',
            f"stamped_target: flag -fprofile-dir={build}/profiles holds the source folder (../stamped.c)",
            "stamped_target: generated file generated/stamp.h holds the source folder "
            "(CMakeFiles/stamped_target.dir/stamped.c.o)",
        ]
        if code != 1 or sorted(lines) != sorted(expected):
            failures.append(f"findings {code}:\n  " + "\n  ".join(lines) + "\nexpected:\n  " + "\n  ".join(expected))

        # A build folder outside the tree is named as such.
        outside = pathlib.Path(folder) / "outside"
        shutil.copytree(build, outside, symlinks=True)
        (outside / ".ninja_deps").unlink()
        text = (outside / "compile_commands.json").read_text().replace(str(build), str(outside))
        (outside / "compile_commands.json").write_text(text)
        code, lines = check(outside)
        if code != 1 or not any("-fprofile-dir" in line and "holds the build folder" in line for line in lines):
            failures.append(f"a build folder outside the tree: {code} {lines}")

    for failure in failures:
        print(failure)
    print("ok" if not failures else f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
