#!/usr/bin/env python3
"""Two tessor-cli processes saving into one working folder at the same time must lose nothing.

Each of two workers runs N history imports (one new draw each) interleaved with N `build --save`s (one
new line set each) on a copy of the demo 5/35 lottery. Afterwards the history file must hold every draw
it held plus all 2*N imported ones, and the line-set file every one of the 2*N sets, each loading back
whole. Prints the figures; exit status 0 when nothing was lost.

usage: tools/concurrent_saves.py TESSOR_CLI [--rounds N]
"""
import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import threading

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def history_dates(path):
    with open(path, "rb") as f:
        data = f.read()
    return [data[i:i + 10].decode("latin-1") for i in range(0, len(data) - len(data) % 128, 128)]


def worker(cli, folder, index, rounds, failures):
    start = datetime.date(1990 + index, 1, 1)
    for i in range(rounds):
        date = start + datetime.timedelta(days=7 * i)
        text = os.path.join(folder, "import-%d-%d.txt" % (index, i))
        with open(text, "w") as f:
            f.write("%s 01 02 03 04 05\n" % date.strftime("%d/%m/%Y"))
        for args in (["history", "import", "demo535.lot", text],
                     ["build", "demo535.lot", "tessor.f35", "Odd", "--save", "w%d-%02d" % (index, i)]):
            p = subprocess.run([cli, "--dir", folder, *args], capture_output=True, text=True)
            if p.returncode != 0:
                failures.append("%s: exit %d: %s" % (" ".join(args), p.returncode, p.stderr.strip()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--rounds", type=int, default=50)
    args = parser.parse_args()
    args.cli = os.path.abspath(args.cli)
    folder = tempfile.mkdtemp(prefix="tessor-concurrent-")
    try:
        for name in ("demo535.lot", "demo535.hst"):
            shutil.copy(os.path.join(SOURCE, "data", "updates", name), folder)
        with open(os.path.join(folder, "tessor.f35"), "wb") as f:
            f.write(b"\r\n[Odd]5.2.0\r\nCategory 0, group 5\r\n\r\n")
        before = history_dates(os.path.join(folder, "demo535.hst"))

        failures = []
        threads = [threading.Thread(target=worker, args=(args.cli, folder, w, args.rounds, failures))
                   for w in range(2)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()

        after = history_dates(os.path.join(folder, "demo535.hst"))
        expected_draws = len(before) + 2 * args.rounds
        titles = subprocess.run([args.cli, "--dir", folder, "lineset", "list", "demo535.lot"],
                                capture_output=True, text=True).stdout.split()
        whole = 0
        lines_per_set = None
        for title in titles:
            p = subprocess.run([args.cli, "--dir", folder, "lineset", "show", "demo535.lot", title],
                               capture_output=True, text=True)
            count = len(p.stdout.splitlines())
            lines_per_set = lines_per_set or count
            whole += p.returncode == 0 and count == lines_per_set and not p.stderr
        temporary = [n for n in os.listdir(folder) if n.startswith(".") and not n.endswith(".lock")]
        print("commands: %d, failed: %d" % (4 * args.rounds, len(failures)))
        print("draws: %d before, %d after, %d expected" % (len(before), len(after), expected_draws))
        print("line sets: %d saved, %d expected, %d load back whole (%s lines each)"
              % (len(titles), 2 * args.rounds, whole, lines_per_set))
        print("temporary files left: %d" % len(temporary))
        for f in failures[:10]:
            print("  " + f)
        ok = (not failures and len(after) == expected_draws and len(set(after)) == len(after)
              and len(titles) == 2 * args.rounds and whole == len(titles) and not temporary)
        print("nothing lost" if ok else "LOST DATA")
        return 0 if ok else 1
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
