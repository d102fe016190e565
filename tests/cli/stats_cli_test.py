#!/usr/bin/env python3
"""tessor-cli stats, winning-filters, hotcold and winning-sets, end to end.

A small 6/49 lottery (one bonus ball) is laid out byte by byte with struct in a temporary working folder;
its six draws are those of the engine tests' hand-made history, so the figures can be checked by eye:

  position  date        numbers                bonus
  1         19/03/2005   1  2  3 10 20 30       7
  2         12/03/2005   1  2  4 11 21 31       8
  3         05/03/2005   1  2  3 12 22 32       7
  4         26/02/2005   5  6  7 13 23 33       9
  5         19/02/2005   1  5  8 14 24 34       2
  6         12/02/2005  40 41 42 43 44 45       1

usage: stats_cli_test.py TESSOR_CLI SOURCE_DIR
"""
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = None
SOURCE = None

BANNER = "Produced by Tessor, the lottery filter and statistics program."
RULE = "_" * 78

FIXTURE = [
    ("19/03/2005", [1, 2, 3, 10, 20, 30], 7),
    ("12/03/2005", [1, 2, 4, 11, 21, 31], 8),
    ("05/03/2005", [1, 2, 3, 12, 22, 32], 7),
    ("26/02/2005", [5, 6, 7, 13, 23, 33], 9),
    ("19/02/2005", [1, 5, 8, 14, 24, 34], 2),
    ("12/02/2005", [40, 41, 42, 43, 44, 45], 1),
]


def lottery_bytes(history, draws_in_use=0, winning_draws=0, margin=0):
    d = bytearray(3312)
    d[0:11] = b"Stats Lotto"
    d[50:50 + len(history) + 1] = history.encode() + b"\0"
    # PrizeFlags (3+0, 4+0, 5+0, 6+0 jackpot), 49 numbers, 6 drawn, one bonus ball from the main set
    struct.pack_into("<iiiiiii", d, 64, 0x2000 | 0x200 | 0x80 | 0x20, 49, 6, 0, 1, 0, 0)
    d[92:94] = b"$\0"
    d[2424:2435] = b"tessor.f49\0"
    struct.pack_into("<ii", d, 2440, draws_in_use, winning_draws)
    struct.pack_into("<i", d, 3260, margin)
    return bytes(d) + bytes(16560)


def draw_bytes(date, numbers, bonus):
    r = bytearray(128)
    r[0:11] = date.encode() + b"\0"
    struct.pack_into("<i6h2h", r, 12, 0, *numbers, bonus, 0)
    return bytes(r)


def pad(n):
    return " " * n


class StatsCliTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-stats-cli-")
        self.write("st649.lot", lottery_bytes("st649.hst", draws_in_use=4))
        self.write("st649.hst", b"".join(draw_bytes(*d) for d in FIXTURE))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def run_cli(self, *args):
        p = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, text=True, cwd=self.dir)
        return p.returncode, p.stdout, p.stderr

    # ---- stats ----

    PAIRS = ["  1, 2" + pad(11) + "   3" + pad(9) + "   1    2    3",
             "  1, 3" + pad(11) + "   2" + pad(9) + "   1    3",
             "  2, 3" + pad(11) + "   2" + pad(9) + "   1    3"]

    def test_pairs_over_the_draws_in_use(self):
        rc, out, err = self.run_cli("stats", "st649.lot", "pairs")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out, "\n".join(self.PAIRS) + "\n")
        rc, out, _ = self.run_cli("stats", "st649.lot", "triads", "--draws", "6")
        self.assertEqual(out, "  1, 2, 3" + pad(8) + "   2" + pad(9) + "   1    3\n")

    def test_numbers_and_draws(self):
        rc, out, _ = self.run_cli("stats", "st649.lot", "number", "--draws", "4")
        lines = out.splitlines()
        self.assertEqual(rc, 0)
        self.assertEqual(len(lines), 49)
        # 1 and 2 were drawn at 1, 2, 3 and 1 also at 5: the missing fourth position puts 2 first.
        self.assertEqual(lines[0], "  2       3      1    2    3" + pad(10) + "       0      5")
        self.assertEqual(lines[1], "  1       3      1    2    3    5" + pad(5) + "       0      6")
        rc, out, _ = self.run_cli("stats", "st649.lot", "draws", "--draws", "1")
        self.assertEqual(out, " 19/03/2005    01 02 03 10 20 30  3-1-1-1-0-0  2 - 4  3-1-1-1-0-0  66   29\n")

    def test_group_list_shows_the_categories(self):
        rc, out, _ = self.run_cli("stats", "st649.lot", "group")
        lines = out.splitlines()
        self.assertEqual(lines[:3], ["", "*Odd - Even", ""])
        self.assertEqual(lines[5], " 2 - 4        3,187,800  22.8%     4.4   2  50.0%    1    3    5")
        self.assertNotIn("*Outer - Inner", lines)
        self.assertIn("*                          Spacing filters", lines)

    def test_report_file_byte_for_byte(self):
        rc, out, err = self.run_cli("stats", "st649.lot", "pairs", "--report", "prstats.txt")
        self.assertEqual((rc, out, err), (0, "", ""))
        expected = ("\r\nTessor - Winning Number Pairs Statistics [Last 4 from 6 draws]\r\n\r\n" + RULE + "\r\n"
                    "        Times\r\n"
                    " Number Pairs     Drawn         Draw History (all draws)\r\n" + RULE + "\r\n\r\n" +
                    "".join(line + "\r\n" for line in self.PAIRS) + "\r\n" + BANNER)
        self.assertEqual(self.read("prstats.txt"), expected.encode())

    def test_report_replaces_a_read_only_file(self):
        self.write("grpstats.txt", b"old" * 5000)
        os.chmod(self.path("grpstats.txt"), stat.S_IRUSR)
        rc, _, err = self.run_cli("stats", "st649.lot", "group", "--draws", "6", "--report", "grpstats.txt")
        self.assertEqual((rc, err), (0, ""))
        text = self.read("grpstats.txt").decode()
        self.assertTrue(text.startswith("\r\nTessor  -  Group Statistics [Last 6 from 6 draws]\r\n\r\n"))
        self.assertTrue(text.endswith("\r\n\r\n" + BANNER))

    def test_refusals(self):
        cases = [
            (("stats", "st649.lot", "numbers"), 2),
            (("stats", "st649.lot", "pairs", "--draws"), 2),
            (("stats", "st649.lot", "pairs", "--draws", "x"), 2),
            (("stats", "st649.lot", "pairs", "--draws", "0"), 1),
            (("stats", "st649.lot", "pairs", "--draws", "7"), 1),
            (("stats", "st649.lot", "pairs", "--report", "../prstats.txt"), 1),
            (("stats", "st649.lot", "pairs", "--report", "sub/prstats.txt"), 1),
            (("stats", "missing.lot", "pairs"), 1),
        ]
        for args, code in cases:
            rc, out, err = self.run_cli(*args)
            self.assertEqual((rc, out), (code, ""), args)
            self.assertNotEqual(err, "", args)
        self.assertFalse(os.path.exists(os.path.join(os.path.dirname(self.dir), "prstats.txt")))

    # ---- hotcold ----

    def hotcold(self, *args):
        rc, out, err = self.run_cli("hotcold", "st649.lot", *args)
        self.assertEqual((rc, err), (0, ""))
        lines = out.splitlines()
        heading = next(i for i, line in enumerate(lines) if line.startswith("Statistics for"))
        groups = [tuple(map(int, line.split("\t"))) for line in lines[:heading]]
        return groups, lines[heading], lines[heading + 1:]

    def test_hot_cold_and_neutral_groups_with_the_back_test(self):
        cold, heading, rows = self.hotcold("cold")
        self.assertEqual(heading, "Statistics for cold filters for this lottery")
        # The last draw: 2 odd numbers, sum 66 (up to 80), 2 numbers shared with the draw before it.
        for group in [(0, 2), (5, 0), (8, 2)]:
            self.assertIn(group, cold)
        self.assertEqual(len(rows), len({c for c, _ in cold}))
        for i, row in enumerate(rows):
            self.assertRegex(row, r"^%2d\t[ \d]\d%%$" % i)
        # Six draws held: the back-test takes them all; the oldest misses nothing.
        shares = [int(r.split("\t")[1].rstrip("%")) for r in rows]
        self.assertGreaterEqual(shares[0], 16)

        hot, heading, _ = self.hotcold("hot", "--margin", "0")
        self.assertEqual(heading, "Statistics for hot filters for this lottery")
        self.assertIn((0, 0), hot)  # never occurred
        self.assertIn((0, 3), hot)  # 6 draws ago, expected every 3.0
        self.assertNotIn((0, 2), hot)
        neutral, _, _ = self.hotcold("neutral")
        self.assertIn((0, 4), neutral)  # 2 draws ago, expected every 4.0
        self.assertFalse(set(hot) & set(neutral) or set(cold) & set(neutral) or set(hot) & set(cold))

        # A margin of 100 doubles the wait: "3 - 3" (every 3.0) is hot only after 6 draws, "0 - 6" still is.
        hot, _, _ = self.hotcold("hot", "--margin", "100")
        self.assertIn((0, 0), hot)
        self.assertNotIn((0, 3), hot)
        for args in (("hot", "--margin", "101"), ("hot", "--margin", "-31"), ("warm",), ("hot", "--margin")):
            rc, out, _ = self.run_cli("hotcold", "st649.lot", *args)
            self.assertNotEqual(rc, 0, args)
            self.assertEqual(out, "")

    # ---- winning-filters ----

    def test_winning_filter_rows_on_the_demo_lottery(self):
        for name in ("demo659.lot", "demo659.hst"):
            shutil.copy(os.path.join(SOURCE, "data", "updates", name), self.path(name))
        rc, out, err = self.run_cli("winning-filters", "demo659.lot", "--draws", "60")
        self.assertEqual((rc, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(lines[0], "Winning Filter Sets (Last 60 Draws)")
        rows = lines[1:-1]
        self.assertEqual(lines[-1], "%d filter sets allowing between 0 and 0 filters to fail." % len(rows))
        self.assertGreater(len(rows), 0)
        previous = None
        for row in rows:
            self.assertRegex(row, r"^\t[ \d]{2}\d\t[ \d]{2}\d(\t( {3}-|[ \d]{3}\d)){5}$")
            fields = row.split("\t")[1:]
            key = (-int(fields[0]), -int(fields[1]))
            if previous is not None:
                self.assertLessEqual(previous, key)
            previous = key
        rc, out, err = self.run_cli("winning-filters", "demo659.lot", "--draws", "1")
        self.assertEqual((rc, out), (1, ""))

    def test_winning_filters_default_to_the_lotterys_basis(self):
        self.write("st649.lot", lottery_bytes("st649.hst", winning_draws=1))
        rc, out, _ = self.run_cli("winning-filters", "st649.lot")
        self.assertEqual(rc, 0)
        self.assertEqual(out.splitlines()[0], "Winning Filter Sets (Last 6 Draws)")

    # ---- winning-sets ----

    def test_winning_sets(self):
        self.write("ws649.lot", lottery_bytes("ws649.hst"))
        self.write("ws649.hst", draw_bytes("19/03/2005", [1, 2, 3, 4, 5, 6], 7) +
                   draw_bytes("12/03/2005", [1, 2, 3, 4, 5, 7], 8) +
                   draw_bytes("05/03/2005", [1, 2, 3, 4, 8, 9], 10))
        rc, out, err = self.run_cli("winning-sets", "ws649.lot")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out, "Winning Number Sets (Last 3 Draws)\n"
                              "\t  9\t  3\t  1\t  2\t  3\t  -\t  -\n"
                              "1 number sets with between 6 and 6 numbers selected from each set.\n")
        rc, out, _ = self.run_cli("winning-sets", "ws649.lot", "--draws", "2")
        self.assertEqual((rc, out), (0, "Sorry, no winning sets found.\n"))
        rc, out, _ = self.run_cli("winning-sets", "st649.lot", "--draws", "6", "--min", "2", "--max", "6")
        self.assertEqual(rc, 0)
        self.assertTrue(out.startswith("Winning Number Sets (Last 6 Draws)\n"))
        self.assertTrue(out.endswith(" number sets with between 2 and 6 numbers selected from each set.\n"))
        for args in (("--min", "4"), ("--min", "5", "--max", "4"), ("--min", "1", "--max", "7"), ("--draws", "9"),
                     ("--draws",)):
            rc, out, _ = self.run_cli("winning-sets", "ws649.lot", *args)
            self.assertNotEqual(rc, 0, args)
            self.assertEqual(out, "")


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    SOURCE = os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
