#!/usr/bin/env python3
"""Checks that the folders of the windowed program depend downward only.

From the bottom up: `shell` (the frame's contract with the features: interfaces and command numbers) names
no other folder of src/ui; `common` names only `shell`; each feature folder names `common`, `shell` and
itself, never another feature nor `frame`; `frame` sits at the top and may name every folder.

Usage: check_ui_layers.py SRC_UI_DIR. Prints each include that breaks the rule and exits 1 when there is
one; exits 2 when the folder does not look like src/ui.
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*["<]ui/([A-Za-z0-9_]+)/([^">]+)[">]')
TOP = "frame"
ALLOWED_BELOW = {"shell": set(), "common": {"shell"}}
FEATURE_MAY_NAME = {"common", "shell"}


def allowed(folder: str, named: str) -> bool:
    if named == folder or folder == TOP:
        return True
    if folder in ALLOWED_BELOW:
        return named in ALLOWED_BELOW[folder]
    return named in FEATURE_MAY_NAME


def rule_of(folder: str) -> str:
    if folder == "shell":
        return "the contract in ui/shell includes no other folder of src/ui"
    if folder == "common":
        return "ui/common includes only ui/shell, never a feature or the frame"
    return "a feature includes only ui/common, ui/shell and its own folder"


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    root = pathlib.Path(sys.argv[1])
    folders = sorted(p.name for p in root.iterdir() if p.is_dir()) if root.is_dir() else []
    if not {"shell", "common", TOP} <= set(folders):
        print(f"{root}: not the src/ui folder (needs shell, common and frame)")
        return 2
    breaks = []
    files = 0
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            files += 1
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if match and not allowed(folder, match.group(1)):
                    where = path.relative_to(root.parent.parent)
                    breaks.append(f"{where}:{number}: includes ui/{match.group(1)}/{match.group(2)}: "
                                  f"{rule_of(folder)}")
    for b in breaks:
        print(b)
    if breaks:
        print(f"{len(breaks)} include(s) against the layers of src/ui")
        return 1
    print(f"{files} files of src/ui: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
