#!/usr/bin/python3
"""Checks that what a guide cites in backticks is there: every path in the source tree, every
class, function and target name in the sources, and (with --ctest) every test name in the
build's list of tests. A guide that names a moved file or a renamed test fails here, naming it.

  check_guide.py SOURCE_DIR GUIDE.md [--ctest CTEST --build-dir DIR]

What counts, in a code span (`...`) or a fenced block:
- a path: a word with a known file ending, or one that starts with a folder of the tree, relative
  to SOURCE_DIR ("*" globs must match something, a trailing "/" must be a folder, a bare file name
  must be somewhere in the tree).
  Paths into a build folder, absolute paths and home paths are the machine's, not the tree's;
- a name (a whole code span only): C++-like words, "A::B" members, "f()" calls; each word must
  be a word of the sources (Markdown files are not sources), and "A::B" must be written so in
  them or B must be in A's header;
- a test name or pattern (a whole code span only, with --ctest): "Suite.Case", "e2e.scenario",
  "fuzz.replay.*", "Table/GoodLines.*", "document_fault_*", matched against `ctest -N`.
Other spans (commands, texts, regular expressions) are read as prose.
"""
import fnmatch
import glob
import os
import re
import subprocess
import sys

ENDINGS = (".h", ".cpp", ".sh", ".py", ".ts", ".txt", ".md", ".cmake", ".json", ".mjs", ".in",
           ".qrc", ".xml", ".desktop", ".1", ".bmp", ".ico", ".png", ".svg", ".cjs", ".dict")
SKIPPED_DIRS = {".git", "node_modules", "corpus"}
NAME = re.compile(r"~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*(\(\))?")
TEST = re.compile(r"(?=.*[.*])[A-Za-z0-9_*+\-]+([./][A-Za-z0-9_*+\-]+)*")


def is_build_folder(name):
    return name == "build" or name.startswith("build-")


def source_files(top):
    for folder, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS and not (folder == top and is_build_folder(d))]
        for f in files:
            yield os.path.join(folder, f)


def spans(text):
    """(span, whole) pairs: inline code spans, whole; the words of fenced blocks, not whole."""
    out = []
    fenced = False
    for line in text.splitlines():
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            out += [(w, False) for w in line.split()]
            continue
        out += [(s, True) for s in re.findall(r"`([^`]+)`", line)]
    return out


def looks_like_path(word, top):
    """A file name, or a path from the top of the tree (or from a build folder, /, ~): a test name
    such as "Table/GoodLines.*" has a "/" too, but its first part is no folder of the tree."""
    if not re.fullmatch(r"[A-Za-z0-9_.\-/*~+$]+", word) or word.startswith("-"):
        return False
    if word.endswith(ENDINGS):
        return True
    first = word.split("/")[0]
    return "/" in word and (first in ("", "~", ".", "..") or first.startswith("$") or is_build_folder(first)
                            or os.path.exists(os.path.join(top, first)))


def check_path(top, word, basenames):
    first = word.split("/")[0]
    if word.startswith(("/", "~", "$")) or is_build_folder(first) or first in (".", ".."):
        return None
    if "/" not in word:
        return None if any(fnmatch.fnmatch(b, word) for b in basenames) else "no file of this name"
    path = os.path.join(top, word.rstrip("/"))
    if "*" in word:
        return None if glob.glob(path) else "matches no file"
    if word.endswith("/"):
        return None if os.path.isdir(path) else "no such folder"
    return None if os.path.exists(path) else "no such file"


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    top, guide = argv[1], argv[2]
    ctest = build = None
    if "--ctest" in argv:
        ctest = argv[argv.index("--ctest") + 1]
        build = argv[argv.index("--build-dir") + 1]

    words = set()
    headers = {}
    basenames = set()
    for f in source_files(top):
        basenames.add(os.path.basename(f))
        # The guides are not sources, and this file's examples would vouch for themselves.
        if f.endswith(".md") or os.path.samefile(f, __file__):
            continue
        try:
            with open(f, encoding="utf-8") as fh:
                text = fh.read()
        except (UnicodeDecodeError, OSError):
            continue
        words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))
        words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*(?:::~?[A-Za-z_][A-Za-z0-9_]*)+", text))
        if f.endswith(".h"):
            headers.setdefault(os.path.basename(f)[:-2], set()).update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))

    tests = None
    if ctest:
        listed = subprocess.run([ctest, "--test-dir", build, "-N"], capture_output=True, check=True)
        listed = listed.stdout.decode("utf-8", "replace")
        tests = set(re.findall(r"Test +#\d+: (\S+)", listed))

    with open(guide, encoding="utf-8") as fh:
        cited = spans(fh.read())

    problems = []
    checked = 0
    for span, whole in cited:
        span = span.strip()
        for word in span.split() if not whole or " " in span else [span]:
            if looks_like_path(word, top):
                why = check_path(top, word, basenames)
                checked += 1
                if why:
                    problems.append(f"`{word}`: {why}")
        if not whole or " " in span:
            continue
        if NAME.fullmatch(span) and not looks_like_path(span, top):
            name = span.removesuffix("()")
            parts = [p.lstrip("~") for p in name.split("::")]
            checked += 1
            missing = [p for p in parts if p not in words]
            if missing:
                problems.append(f"`{span}`: {', '.join(missing)} in no source")
            elif len(parts) > 1 and name not in words and parts[-1] not in headers.get(parts[-2], set()):
                problems.append(f"`{span}`: not a member of {parts[-2]} in the sources")
        elif re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*\*", span):
            # IDS_RECOVER_*, document_fault_*: names of the sources or tests of the build.
            checked += 1
            if not any(w.startswith(span[:-1]) for w in words) and not (
                    tests is not None and any(fnmatch.fnmatchcase(t, span) for t in tests)):
                problems.append(f"`{span}`: matches no name in the sources")
        elif tests is not None and TEST.fullmatch(span) and not looks_like_path(span, top):
            checked += 1
            if not any(fnmatch.fnmatchcase(t, span) for t in tests):
                problems.append(f"`{span}`: no such test in {build}")

    for p in problems:
        print(f"{guide}: {p}", file=sys.stderr)
    print(f"{len(cited)} spans read, {checked} paths and names checked, {len(problems)} not found")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
