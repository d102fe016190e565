#!/usr/bin/env python3
"""Every text of the windowed programs has a finished translation in every language, with the same
placeholders as its source.

The .ts files are first brought up to date with the sources in a scratch copy (lupdate), so a text added
to the code without a translation counts as unfinished even before anyone runs update_translations.

  check_translations.py --lupdate LUPDATE --sources DIR... --ts FILE...
                        [--engine-texts-tool engine_texts.py --engine-headers HEADER...]
  check_translations.py --self-test
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# printf-style conversions as fmt::sprintf fills them ("%%" is a literal percent sign), and Qt's %1..%99.
PRINTF = re.compile(r"%(?:\d+\$)?[-+ #0]*(?:\d+|\*)?(?:\.\d+)?(?:hh|h|ll|l|z|j|t|L)?[diouxXeEfFgGcsp%]")
QT_ARG = re.compile(r"%L?\d{1,2}(?!\d)")


def placeholders(text):
    printf = [m for m in PRINTF.findall(text) if m != "%%"]
    # Qt's %1 is looked for in what printf does not claim, so "%1" and "%10d" are not mixed up.
    rest = PRINTF.sub("", text)
    return printf, sorted(QT_ARG.findall(rest))


def problems_of(ts_path):
    """The problems of one .ts file, as readable lines."""
    found = []
    root = ET.parse(ts_path).getroot()
    name = os.path.basename(ts_path)
    messages = 0
    for context in root.iter("context"):
        ctx = context.findtext("name")
        for message in context.iter("message"):
            messages += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: [{ctx}] {source!r}"
            if message.get("numerus") == "yes":
                forms = [] if translation is None else [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [] if translation is None else [translation.text or ""]
            kind = None if translation is None else translation.get("type")
            if translation is None or kind in ("unfinished", "vanished", "obsolete") or not any(forms):
                found.append(f"{where}: no finished translation")
                continue
            want = placeholders(source)
            for form in forms:
                got = placeholders(form)
                if got != want:
                    found.append(f"{where}: placeholders {got[0] + got[1]} in {form!r}, "
                                 f"the source has {want[0] + want[1]}")
    if messages == 0:
        found.append(f"{name}: holds no texts")
    return found


def check(lupdate, sources, ts_files, engine_tool=None, engine_headers=()):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        sources = list(sources)
        if engine_tool:
            # The engine's texts, listed as the build lists them.
            listed = os.path.join(scratch, "engine_texts.cpp")
            subprocess.run([sys.executable, engine_tool, listed, *engine_headers], check=True)
            sources.append(listed)
        copies = []
        for ts in ts_files:
            if not os.path.isfile(ts):
                problems.append(f"{ts}: missing")
                continue
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        if copies:
            run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", *sources, "-ts", *copies],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"lupdate failed: {run.stderr.strip()}")
            for copy in copies:
                problems += problems_of(copy)
    return problems


SELF_TEST = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Tessor</name>
    <message><source>&amp;File</source><translation>&amp;Datei</translation></message>
    <message><source>Version %s</source><translation>Version %s</translation></message>
    <message><source>%d%%</source><translation>%d%%</translation></message>
    <message><source>Column %1: %2</source><translation>%2 ist Spalte %1</translation></message>
    <message><source>Untitled</source><translation type="unfinished"></translation></message>
    <message><source>Ready</source><translation></translation></message>
    <message><source>%s Filters: </source><translation>%d Filter: </translation></message>
    <message><source>%s: File error: %s</source><translation>Dateifehler: %s</translation></message>
    <message><source>Pages that mention "%1"</source><translation>Seiten mit „%2“</translation></message>
    <message><source>Total: %d pages.</source><translation>Gesamt: 5 % d Seiten.</translation></message>
</context>
</TS>
"""


def self_test():
    """The checker finds what it must and nothing else."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "tessor_de.ts")
        with open(path, "w", encoding="utf-8") as f:
            f.write(SELF_TEST)
        found = problems_of(path)
    flagged = {re.search(r"\] '(.*?)'", p).group(1) for p in found}
    expected = {"Untitled", "Ready", "%s Filters: ", "%s: File error: %s", 'Pages that mention "%1"',
                "Total: %d pages."}
    if flagged != expected:
        print("self-test: flagged", sorted(flagged), "expected", sorted(expected))
        return 1
    print("self-test: the checker flags exactly the", len(expected), "faulty texts")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", nargs="*", default=[])
    parser.add_argument("--ts", nargs="*", default=[])
    parser.add_argument("--engine-texts-tool")
    parser.add_argument("--engine-headers", nargs="*", default=[])
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    problems = check(args.lupdate, args.sources, args.ts, args.engine_texts_tool, args.engine_headers)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s). Translate new texts in translations/*.ts (Qt Linguist, or edit the "
              "files) after `cmake --build build --target update_translations`.")
        return 1
    print(f"{len(args.ts)} languages: every text translated, placeholders as in the source")
    return 0


if __name__ == "__main__":
    sys.exit(main())
