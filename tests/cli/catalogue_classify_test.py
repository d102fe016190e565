#!/usr/bin/env python3
"""tessor-cli catalogue and classify, end to end.

Lottery and history files are laid out here with struct from the record tables, in a temporary working
folder; the expected figures are computed here from the rules.
usage: catalogue_classify_test.py TESSOR_CLI
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = None


def lottery_bytes(history, highest, drawn, width_ranges=(), sum_ranges=()):
    d = bytearray(3312)
    d[0:5] = b"Test\0"
    d[50:50 + len(history) + 1] = history.encode() + b"\0"
    struct.pack_into("<iii", d, 64, 0x2000, highest, drawn)
    filter_file = "tessor.f%02d" % highest
    d[2424:2424 + len(filter_file) + 1] = filter_file.encode() + b"\0"
    ranges = bytearray(16560)
    for i, (low, high) in enumerate(width_ranges):
        struct.pack_into("<ii", ranges, 8 * i, low, high)
    for i, (low, high) in enumerate(sum_ranges):
        struct.pack_into("<ii", ranges, 88 + 8 * i, low, high)
    return bytes(d) + bytes(ranges)


def draw_bytes(date, numbers):
    r = bytearray(128)
    r[0:11] = date.encode() + b"\0"
    struct.pack_into("<i6h2h", r, 12, 0, *(list(numbers) + [0] * (6 - len(numbers))), 0, 0)
    return bytes(r)


class CatalogueClassifyTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-cli-")
        self.write("c649.lot", lottery_bytes("c649.hst", 49, 6, [(5, 20), (30, 48)], [(21, 150)]))
        self.write("c649.hst", draw_bytes("19/03/2005", [1, 2, 3, 40, 41, 42])
                   + draw_bytes("12/03/2005", [4, 5, 6, 7, 8, 9]))
        self.write("c535.lot", lottery_bytes("c535.hst", 35, 5))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, data):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(data)

    def run_cli(self, *args):
        p = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, text=True, cwd=self.dir)
        return p.returncode, p.stdout, p.stderr

    def catalogue(self, lot):
        rc, out, err = self.run_cli("catalogue", lot)
        self.assertEqual((rc, err), (0, ""))
        headers, groups = {}, {}
        for line in out.split("\n")[:-1]:
            fields = line.split("\t")
            if line.startswith("#"):
                headers[int(fields[0][1:])] = fields[1]
            else:
                self.assertEqual(len(fields), 6, line)
                groups.setdefault(int(fields[0]), []).append(
                    (int(fields[1]), fields[2], int(fields[3]), fields[4], fields[5]))
        return headers, groups

    def test_catalogue_of_6_from_49(self):
        headers, groups = self.catalogue("c649.lot")
        # No coupon data: no "Outer - Inner".
        self.assertEqual(sorted(headers), [0, 1] + list(range(3, 22)))
        self.assertEqual(headers[9], "7 Horizontal")
        self.assertEqual(headers[14], "Dozens")
        self.assertEqual(headers[20], "Width of Line")
        total = math.comb(49, 6)
        odd_even = [(i, "%d - %d" % (i, 6 - i), math.comb(25, i) * math.comb(24, 6 - i)) for i in range(7)]
        self.assertEqual([g[:3] for g in groups[0]], odd_even)
        self.assertEqual(groups[0][3][3:], (" 33.3%", "    3.0"))
        for c in [0, 1, 4, 5, 6, 7] + list(range(15, 20)):
            self.assertEqual(sum(g[2] for g in groups[c]), total, "category %d" % c)
        self.assertEqual(sum(g[2] for g in groups[8]), total - 1)  # all six of the draw: no label
        # "With Last Draw": the group of all six is not offered.
        self.assertEqual([g[1] for g in groups[8]], ["None", "One", "Two", "Three", "Four", "Five"])
        # User groups are numbered from 1 and labelled "%2d - %2d".
        widths = {w: (49 - w) * math.comb(w - 1, 4) for w in range(5, 49)}
        self.assertEqual([g[:3] for g in groups[20]],
                         [(1, " 5 - 20", sum(widths[w] for w in range(5, 21))),
                          (2, "30 - 48", sum(widths[w] for w in range(30, 49)))])
        self.assertEqual([g[:2] for g in groups[21]], [(1, "21 - 150")])
        self.assertEqual(groups[5][-1][:2], (8, "221 - 279"))
        self.assertEqual(groups[3][-1][:2], (10, "6-0-0-0-0-0"))

    def test_catalogue_of_5_from_35(self):
        headers, groups = self.catalogue("c535.lot")
        self.assertEqual(sorted(headers), [0, 1] + list(range(3, 13)) + list(range(15, 19)) + [20, 21])
        self.assertEqual([headers[c] for c in range(9, 13)],
                         ["5 Horizontal", "5 Vertical", "7 Horizontal", "7 Vertical"])
        self.assertNotIn(20, groups)  # no user ranges
        self.assertEqual(groups[3][-1][:2], (9, "5-0-0-0-0"))

    def test_classify(self):
        rc, out, err = self.run_cli("classify", "c649.lot", "6", "5", "4", "3", "2", "1")
        self.assertEqual((rc, err), (0, ""))
        groups = dict(tuple(map(int, line.split("\t"))) for line in out.split("\n")[:-1])
        self.assertEqual(sorted(groups), list(range(22)))
        expected = {0: 3, 1: 6, 2: -1, 3: 10, 4: 0, 5: 0, 8: 3, 9: 10, 15: 0, 19: 0, 20: 1, 21: 1}
        self.assertEqual({c: groups[c] for c in expected}, expected)

        # Width 25 and sum 195 lie in no user range; 40 is a number of the most recent draw.
        rc, out, _ = self.run_cli("classify", "c649.lot", "20", "25", "30", "35", "40", "45")
        groups = dict(tuple(map(int, line.split("\t"))) for line in out.split("\n")[:-1])
        self.assertEqual((rc, groups[8], groups[20], groups[21]), (0, 1, -1, -1))

    def test_classify_five_numbers_without_draws(self):
        rc, out, err = self.run_cli("classify", "c535.lot", "1", "2", "3", "4", "5")
        self.assertEqual((rc, err), (0, ""))
        groups = dict(tuple(map(int, line.split("\t"))) for line in out.split("\n")[:-1])
        self.assertEqual((groups[3], groups[8], groups[18], groups[19]), (9, -1, 0, -1))

    def test_invalid_lines_fail(self):
        cases = [
            (["1", "2", "3", "4", "5"], "has 6 numbers, not 5"),
            (["1", "2", "3", "4", "5", "6", "7"], "has 6 numbers, not 7"),
            (["1", "2", "3", "4", "5", "50"], '"50" is not a number from 1 to 49'),
            (["0", "2", "3", "4", "5", "6"], '"0" is not a number from 1 to 49'),
            (["1", "2", "3", "4", "5", "x"], '"x" is not a number from 1 to 49'),
            (["1", "2", "3", "4", "5", "6.5"], '"6.5" is not a number from 1 to 49'),
            (["1", "2", "3", "4", "5", "-5"], '"-5" is not a number from 1 to 49'),
            (["1", "2", "3", "4", "5", "5"], "5 appears twice"),
        ]
        for numbers, message in cases:
            rc, out, err = self.run_cli("classify", "c649.lot", *numbers)
            self.assertNotEqual(rc, 0, numbers)
            self.assertEqual(out, "", numbers)
            self.assertIn(message, err, numbers)
        for args in (["catalogue"], ["catalogue", "a.lot", "b.lot"], ["classify", "c649.lot"]):
            rc, out, err = self.run_cli(*args)
            self.assertEqual((rc != 0, out), (True, ""), args)
            self.assertIn("usage:", err, args)
        rc, out, err = self.run_cli("catalogue", "missing.lot")
        self.assertEqual((rc != 0, out), (True, ""))
        self.assertIn("missing.lot: File error", err)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
