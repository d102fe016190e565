#!/usr/bin/env python3
"""Opening a lottery removes only the temporary files this program left behind, never a file of the user's.

A working folder holds the demo 5/35 lottery, temporary files of saves whose process is gone (the
program's own naming), one of a save still running, and hidden files of the user's whose names merely look
alike (digits that name no running process). A read-only `tessor-cli info` must remove exactly the first
kind. Exit status 0 when it does.

usage: tests/faults/stale_names.py TESSOR_CLI
"""
import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NO_PROCESS = 99999999  # above the kernel's limit of process ids


def main():
    cli = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="tessor-stale-")
    try:
        for name in ("demo535.lot", "demo535.hst"):
            shutil.copy(os.path.join(SOURCE, "data", "updates", name), work)
        stale = [".tessor-tmp.%d.demo535.hst.Ab12Cd" % NO_PROCESS, ".tessor-tmp.%d.Lotlines.535.xYz123" % NO_PROCESS]
        kept = [".tessor-tmp.%d.demo535.hst.Ab12Cd" % os.getpid(),  # its writer still runs
                ".notes.2024.backup", ".demo535.hst.%d.Ab12Cd" % NO_PROCESS, ".bashrc.%d.backup" % NO_PROCESS,
                ".photos.20240101.abcdef", "demo535.hst.%d.Ab12Cd" % NO_PROCESS]
        for name in stale + kept:
            with open(os.path.join(work, name), "w") as f:
                f.write("the user's words\n")
        p = subprocess.run([cli, "--dir", work, "info", "demo535.lot"], capture_output=True, text=True)
        problems = []
        if p.returncode != 0:
            problems.append("info: exit %d: %s" % (p.returncode, p.stderr.strip()))
        problems += ["removed: " + n for n in kept if not os.path.exists(os.path.join(work, n))]
        problems += ["left: " + n for n in stale if os.path.exists(os.path.join(work, n))]
        print("stale temporaries removed: %d of %d; other hidden files kept: %d of %d"
              % (sum(not os.path.exists(os.path.join(work, n)) for n in stale), len(stale),
                 sum(os.path.exists(os.path.join(work, n)) for n in kept), len(kept)))
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
