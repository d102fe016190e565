#!/usr/bin/env python3
"""tessor-cli count and build, end to end.

A 5-from-26 lottery and a filter file are written here byte by byte in a temporary working folder; the
expected lines are worked out here from the rules (odd numbers, low numbers 1..13).
usage: count_build_test.py TESSOR_CLI
"""
import itertools
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = None


def lottery_bytes(history, highest, drawn):
    d = bytearray(3312)
    d[0:5] = b"Test\0"
    d[50:50 + len(history) + 1] = history.encode() + b"\0"
    struct.pack_into("<iii", d, 64, 0x2000, highest, drawn)
    filter_file = "tessor.f%02d" % highest
    d[2424:2424 + len(filter_file) + 1] = filter_file.encode() + b"\0"
    return bytes(d) + bytes(16560)


def draw_bytes(date, numbers):
    r = bytearray(128)
    r[0:11] = date.encode() + b"\0"
    struct.pack_into("<i6h2h", r, 12, 0, *(list(numbers) + [0] * (6 - len(numbers))), 0, 0)
    return bytes(r)


def section(title, k, lines):
    return "".join(s + "\r\n" for s in ["[%s]%d.2.0" % (title, k)] + lines + [""])


ALL = list(itertools.combinations(range(1, 27), 5))


def odd(line):
    return sum(n % 2 for n in line)


def low(line):
    return sum(n <= 13 for n in line)


def text(line):
    return "\t".join("%2d" % n for n in line)


class CountBuildTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-cli-")
        self.write("t526.lot", lottery_bytes("t526.hst", 26, 5))
        self.write("t526.hst", draw_bytes("19/03/2005", [1, 2, 3, 4, 5]))
        flags = ",".join(["0"] * 22)
        self.write("mine.f26", (section("Odd and low", 5, ["Category 0, group 5", "Category 1, group 5"])
                                + section("One may fail", 5, ["F,1,1," + flags, "Category 0, group 4",
                                                              "Category 1, group 1"])
                                + section("Six numbers", 6, ["Category 0, group 3"])
                                + section("Nothing", 5, [])).encode())

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, data):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(data)

    def run_cli(self, *args):
        p = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, text=True, cwd=self.dir)
        return p.returncode, p.stdout, p.stderr

    def test_count_and_build(self):
        odd_low = [l for l in ALL if odd(l) == 5 and low(l) == 5]
        self.assertEqual(len(odd_low), 21)  # five of the seven odd numbers 1..13
        rc, out, err = self.run_cli("count", "t526.lot", "mine.f26", "Odd and low")
        self.assertEqual((rc, out, err), (0, "21\n", ""))
        rc, out, err = self.run_cli("build", "t526.lot", "mine.f26", "Odd and low")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out, "".join(text(l) + "\n" for l in odd_low))

    def test_failing_lines(self):
        failing = [l for l in ALL if not (odd(l) == 5 and low(l) == 5)]
        rc, out, err = self.run_cli("build", "t526.lot", "mine.f26", "Odd and low", "--failing")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out, "".join(text(l) + "\n" for l in failing))

    def test_one_category_must_fail(self):
        # Allowed to fail one category and required to fail at least one: exactly one of the two misses.
        expected = [l for l in ALL if (odd(l) == 4) != (low(l) == 1)]
        rc, out, err = self.run_cli("count", "t526.lot", "mine.f26", "One may fail")
        self.assertEqual((rc, out, err), (0, "%d\n" % len(expected), ""))
        rc, out, _ = self.run_cli("build", "t526.lot", "mine.f26", "One may fail")
        self.assertEqual(out, "".join(text(l) + "\n" for l in expected))

    def test_nothing_selected_builds_nothing(self):
        self.assertEqual(self.run_cli("count", "t526.lot", "mine.f26", "Nothing"), (0, "0\n", ""))
        self.assertEqual(self.run_cli("build", "t526.lot", "mine.f26", "Nothing"), (0, "", ""))

    def test_save_as_line_set(self):
        # Saving prints the count only; --print adds the lines.
        rc, out, err = self.run_cli("build", "t526.lot", "mine.f26", "Odd and low", "--save", "Odd low lines")
        self.assertEqual((rc, out, err), (0, "21\n", ""))
        rc, lines, err = self.run_cli("build", "t526.lot", "mine.f26", "Odd and low", "--save", "Odd lines",
                                      "--print")
        self.assertEqual((rc, err, lines.count("\n")), (0, "", 21))
        self.assertEqual(self.run_cli("lineset", "list", "t526.lot"), (0, "Odd low lines\nOdd lines\n", ""))
        for title in ("Odd low lines", "Odd lines"):
            self.assertEqual(self.run_cli("lineset", "show", "t526.lot", title), (0, lines, ""))
        # The title is taken now: refused, the file unchanged.
        files = sorted(os.listdir(self.dir))
        saved = [f for f in files if f.startswith("Lotlines.")]
        self.assertEqual(len(saved), 1)
        with open(os.path.join(self.dir, saved[0]), "rb") as f:
            before = f.read()
        rc, _, err = self.run_cli("build", "t526.lot", "mine.f26", "Odd and low", "--save", "Odd low lines")
        self.assertNotEqual(rc, 0)
        self.assertIn("This title has already been used.", err)
        with open(os.path.join(self.dir, saved[0]), "rb") as f:
            self.assertEqual(f.read(), before)

    def test_filter_sets_that_do_not_load(self):
        for args in (["count", "t526.lot", "mine.f26", "Six numbers"],
                     ["build", "t526.lot", "mine.f26", "Six numbers"]):
            rc, out, err = self.run_cli(*args)
            self.assertEqual((rc != 0, out), (True, ""), args)
            self.assertIn('Filter set "Six numbers" in file "mine.f26"\nis not valid for the current lottery.', err)
        rc, out, err = self.run_cli("count", "t526.lot", "mine.f26", "Missing")
        self.assertEqual((rc != 0, out), (True, ""))
        self.assertIn('no filter set "Missing"', err)
        rc, out, err = self.run_cli("count", "t526.lot", "../mine.f26", "Odd and low")
        self.assertEqual((rc != 0, out), (True, ""))
        self.assertIn('"../mine.f26" is not the name of a file in the working folder.', err)
        for args in (["count", "t526.lot", "mine.f26"], ["build", "t526.lot"]):
            rc, out, err = self.run_cli(*args)
            self.assertEqual((rc != 0, out), (True, ""), args)
            self.assertIn("usage:", err)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
