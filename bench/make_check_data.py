#!/usr/bin/env python3
"""Writes a folder for timing `tessor-cli check` as a whole process: the demo 6/49 lottery with a longer
made-up history (4,210 draws, most recent first) and a line-set file holding a set of 1.1 million lines
("big"), one of 1,000 ("small") and one of 100,000 ("check"), all random and fixed by the seed.

    python3 bench/make_check_data.py OUT_DIR
    tessor-cli --dir OUT_DIR check demo649.lot check --draws 4210
"""

import datetime
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import make_demo_data as demo  # noqa: E402

DRAWS = 4210


def line_set(rng, count):
    lines = set()
    while len(lines) < count:
        lines.add(tuple(sorted(rng.sample(range(1, 50), 6))))
    return sorted(lines)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    lot = next(l for l in demo.LOTTERIES if l["stem"] == "demo649")
    # Two draws a week: start early enough for DRAWS of them.
    demo.FIRST_DAY = demo.LAST_DAY - datetime.timedelta(days=7 * (DRAWS // 2 + 10))
    draws = demo.make_draws(lot)[:DRAWS]
    with open(os.path.join(out, "demo649.lot"), "wb") as f:
        f.write(demo.lottery_file(lot))
    with open(os.path.join(out, "demo649.hst"), "wb") as f:
        f.write(b"".join(demo.pack_draw(lot, d) for d in draws))
    rng = random.Random(4210)
    with open(os.path.join(out, "Lotlines.649"), "w", newline="") as f:
        f.write("\r\n")
        for title, count in (("big", 1_100_000), ("small", 1_000), ("check", 100_000)):
            f.write("[%s]\r\n" % title)
            for line in line_set(rng, count):
                f.write("\t".join("%2d" % x for x in line) + "\r\n")
            f.write("\r\n")


if __name__ == "__main__":
    main()
