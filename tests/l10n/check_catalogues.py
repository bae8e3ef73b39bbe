#!/usr/bin/env python3
"""Every catalogue is complete and fits its sources.

Runs lupdate over the sources into a copy of each catalogue (the committed file stays as it is)
and fails when lupdate finds a text without a finished translation (new or changed in the
sources: type="unfinished") or one the sources no longer hold (vanished, obsolete). Then checks
each translation keeps what the program relies on: the same %1..%9, the same number of
"prompt\\ntooltip" fields in the string table, a menu text's shortcut after the tab unchanged,
and one mnemonic where the English text has one.

usage: check_catalogues.py LUPDATE SOURCES_LIST TS_FILE... [-- LUPDATE_OPTION...]
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def mnemonics(text):
    """How many single "&" mark a mnemonic ("&&" is a literal ampersand)."""
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def problems_of(message_context, source, translation):
    found = []
    if sorted(re.findall(r"%[1-9]", source)) != sorted(re.findall(r"%[1-9]", translation)):
        found.append("not the same %1..%9")
    if message_context == "StringTable" and source.count("\n") != translation.count("\n"):
        found.append("not the same number of prompt/tooltip fields")
    if message_context in ("Menu", "CPreviewView", "Dialog"):
        if source.partition("\t")[2] != translation.partition("\t")[2]:
            found.append("shortcut after the tab changed")
        if mnemonics(source) != mnemonics(translation):
            found.append("mnemonic added or lost")
    return found


def language_of(ts_file):
    """"res/translations/tonvista_pt_BR.ts" -> "pt_BR"."""
    return ts_file.rsplit("/", 1)[-1].removesuffix(".ts").split("_", 1)[-1]


def check(lupdate, sources, ts_file, options, untranslated):
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        copy = f"{tmp}/{ts_file.rsplit('/', 1)[-1]}"
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, *options, f"@{sources}", "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stdout}{run.stderr}"]
        root = ET.parse(copy).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            kind = element.get("type") if element is not None else "missing"
            where = f"{ts_file}: {name}: {source!r}"
            if kind in ("unfinished", "missing"):
                failures.append(f"{where}: no finished translation (new or changed text?)")
                untranslated.setdefault((name, source), []).append(language_of(ts_file))
            elif kind in ("vanished", "obsolete"):
                failures.append(f"{where}: no longer in the sources")
            else:
                for problem in problems_of(name, source, element.text or ""):
                    failures.append(f"{where}: {problem}")
    return failures


def main(argv):
    options = []
    if "--" in argv:
        options = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources, ts_files = argv[1], argv[2], argv[3:]
    failures = []
    untranslated = {}
    for ts_file in ts_files:
        failures += check(lupdate, sources, ts_file, options, untranslated)
    for failure in failures:
        print(failure)
    if untranslated:
        print("\nTexts to translate, and the catalogues that lack them:")
        for (context, source), languages in sorted(untranslated.items()):
            print(f"  {context}: {source!r}: {' '.join(languages)}")
    if failures:
        print(f"{len(failures)} problem(s); update the catalogue: "
              "cmake --build --preset default --target update_translations, then translate "
              "what lupdate marked unfinished", file=sys.stderr)
        return 1
    print(f"{len(ts_files)} catalogue(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
