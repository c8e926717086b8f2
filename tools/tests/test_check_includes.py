#!/usr/bin/python3
"""The include check, on a small CMake project built as one unity unit with a precompiled header,
reports a source that compiles only after its neighbour's include or the precompiled header and
passes it once it includes what it uses; from the history it checks what the latest commits and the
working tree changed and the unchanged sources a header's lost include breaks, no more files than
its limit."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parent.parent / "scripts" / "check-includes"

CMAKE = """cmake_minimum_required(VERSION 3.16)
project(Sample CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_UNITY_BUILD ON)
add_library(sample STATIC libs/sample/first.cpp libs/sample/second.cpp libs/sample/third.cpp)
target_include_directories(sample PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/libs/sample)
# A precompiled header that brings in what second.cpp forgot: the check compiles without it.
target_precompile_headers(sample PRIVATE <vector>)
"""
FILES = {
    "CMakeLists.txt": CMAKE,
    "Names.h": "#pragma once\n#include <string>\n#include <vector>\nstd::string firstName();\n",
    "first.cpp": '#include "Names.h"\nstd::string firstName() { return "a"; }\n',
    # Uses std::vector, which only first.cpp's header brings in before it.
    "second.cpp": "int count() { std::vector<int> values{1, 2}; return int(values.size()); }\n",
    "third.cpp": '#include "Names.h"\nint total() { std::vector<int> values; return int(values.size()); }\n',
}


def run(command, folder, check=True, env=None):
    result = subprocess.run(command, cwd=folder, capture_output=True, text=True, env=env)
    if check and result.returncode != 0:
        sys.exit("%s failed:\n%s%s" % (" ".join(map(str, command)), result.stdout, result.stderr))
    return result


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        tree = pathlib.Path(folder) / "tree"
        (tree / "scripts").mkdir(parents=True)
        shutil.copy(CHECK, tree / "scripts" / "check-includes")
        sample = tree / "libs" / "sample"
        sample.mkdir(parents=True)
        for name, text in FILES.items():
            (tree / name if name == "CMakeLists.txt" else sample / name).write_text(text)
        env = dict(os.environ, CALORIX_INCLUDE_CHECK_CACHE=str(pathlib.Path(folder) / "memory.json"))
        run(["cmake", "-S", tree, "-B", tree / "build", "-G", "Ninja"], tree)
        run(["cmake", "--build", tree / "build"], tree)
        check = [sys.executable, tree / "scripts" / "check-includes", "--build", tree / "build", "--jobs", "2"]

        result = run(check + ["--all"], tree, check=False, env=env)
        if result.returncode != 1 or "second.cpp does not compile on its own" not in result.stdout \
                or "first.cpp does not" in result.stdout or "Names.h does not" in result.stdout:
            failures.append("the unity-only source is not reported alone:\n" + result.stdout + result.stderr)
        # The same in a folder plain cmake configured, which has no ninja to ask what each unit read.
        run(["cmake", "-S", tree, "-B", tree / "build-make", "-G", "Unix Makefiles"], tree)
        run(["cmake", "--build", tree / "build-make"], tree)
        result = run([sys.executable, tree / "scripts" / "check-includes", "--build", tree / "build-make", "--all",
                      "--no-cache"], tree, check=False, env=env)
        if result.returncode != 1 or "4 files (every file)" not in result.stdout \
                or "second.cpp does not compile on its own" not in result.stdout or "Names.h does not" in result.stdout:
            failures.append("a Unix Makefiles folder is not checked as a Ninja one:\n" + result.stdout + result.stderr)

        (sample / "second.cpp").write_text("#include <vector>\n" + FILES["second.cpp"])
        result = run(check + ["--all"], tree, check=False, env=env)
        if result.returncode != 0 or ", 1 to compile" not in result.stdout:
            failures.append("a mended source is not passed, or what was found whole is compiled again:\n"
                            + result.stdout + result.stderr)

        (tree / ".gitignore").write_text("build/\nbuild-make/\n")
        git = ["git", "-c", "user.name=t", "-c", "user.email=t@t"]
        run(["git", "init", "-q"], tree)
        run(["git", "add", "-A", "."], tree)
        run(git + ["commit", "-q", "-m", "sample"], tree)
        # The header loses <vector>: third.cpp, unchanged, now misses it; first.cpp does not care. The
        # sources of every unit that read the header are checked (here the one unity unit's three).
        (sample / "Names.h").write_text(FILES["Names.h"].replace("#include <vector>\n", ""))
        run(git + ["commit", "-q", "-a", "-m", "lose an include"], tree)
        latest = check + ["--no-cache", "--commits", "1"]
        cases = [
            # (arguments, exit status, what the output holds, what it must not hold)
            ([], 1, ["4 files (the latest changes), 4 to compile", "third.cpp does not compile on its own"],
             ["second.cpp does not", "first.cpp does not", "left to --all"]),
            (["--limit", "1"], 0, ["1 files (the latest changes), 1 to compile", "3 more files", "left to --all"],
             ["does not compile"]),
        ]
        for arguments, status, holds, lacks in cases:
            result = run(latest + arguments, tree, check=False, env=env)
            if result.returncode != status or not all(text in result.stdout for text in holds) \
                    or any(text in result.stdout for text in lacks):
                failures.append("the latest commit's changes are not checked as they should (%s):\n%s%s"
                                % (" ".join(arguments), result.stdout, result.stderr))

        # An uncommitted change comes first, before any commit's.
        (sample / "third.cpp").write_text("#include <vector>\n" + FILES["third.cpp"])
        result = run(check + ["--no-cache", "--commits", "0"], tree, check=False, env=env)
        if result.returncode != 0 or "1 files (the latest changes), 1 to compile" not in result.stdout:
            failures.append("an uncommitted change is not checked alone:\n" + result.stdout + result.stderr)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
