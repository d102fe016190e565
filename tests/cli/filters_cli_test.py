#!/usr/bin/env python3
"""tessor-cli filters: a filter set composed by commands is the section the windowed program writes for the same
choices (its filter file form, byte for byte), counts the lines the rules give, and is changed and deleted in
place without touching the other sets of the file.

usage: filters_cli_test.py TESSOR_CLI
"""
import itertools
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

# The same small 5/26 lottery files the count and build tests make.
from count_build_test import draw_bytes, lottery_bytes

CLI = None

ALL = list(itertools.combinations(range(1, 27), 5))
KEPT = "[Kept]5.2.0\r\nCategory 0, group 2\r\n\r\n"


class FiltersCliTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-cli-filters-")
        self.write("t526.lot", lottery_bytes("t526.hst", 26, 5))
        self.write("t526.hst", draw_bytes("19/03/2005", [1, 2, 3, 4, 5]))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, data):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(data)

    def read(self, name):
        with open(os.path.join(self.dir, name), "rb") as f:
            return f.read().decode()

    def run_cli(self, *args):
        p = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, text=True)
        return p.returncode, p.stdout, p.stderr

    def ok(self, *args):
        rc, out, err = self.run_cli(*args)
        self.assertEqual((rc, err), (0, ""), args)
        return out

    def test_a_set_made_by_commands_is_the_windowed_programs_section_and_counts_the_same(self):
        self.write("mine.f26", KEPT.encode())
        self.ok("filters", "new", "t526.lot", "mine.f26", "Odd and low")
        self.ok("filters", "add", "t526.lot", "mine.f26", "Odd and low", "--group", "0,5", "--group", "Low - High,5",
                "--bankers", "3")
        # The other set stays first, as it was; the new one is written as the filters window saves it.
        self.assertEqual(self.read("mine.f26"),
                         KEPT + "[Odd and low]5.2.0\r\nCategory 0, group 5\r\nCategory 1, group 5\r\n"
                                "Category 17, group 3\r\n\r\n")
        expected = [l for l in ALL if all(n % 2 for n in l) and all(n <= 13 for n in l) and 3 in l]
        self.assertEqual(self.ok("count", "t526.lot", "mine.f26", "Odd and low"), "%d\n" % len(expected))
        # The same set written by hand in the file's form counts the same.
        self.write("hand.f26", b"[Odd and low]5.2.0\r\nCategory 0, group 5\r\nCategory 1, group 5\r\n"
                               b"Category 17, group 3\r\n\r\n")
        self.assertEqual(self.ok("count", "t526.lot", "hand.f26", "Odd and low"), "%d\n" % len(expected))

        self.ok("filters", "remove", "t526.lot", "mine.f26", "Odd and low", "--bankers", "--group", "1,5")
        odd = [l for l in ALL if all(n % 2 for n in l)]
        self.assertEqual(self.ok("count", "t526.lot", "mine.f26", "Odd and low"), "%d\n" % len(odd))
        self.assertEqual(self.ok("filters", "list", "t526.lot", "mine.f26"), "Kept\nOdd and low\n")
        self.ok("filters", "delete", "t526.lot", "mine.f26", "Odd and low")
        self.assertEqual(self.read("mine.f26"), KEPT)

    def test_number_filters(self):
        self.ok("filters", "new", "t526.lot", "tessor.f26", "Sets")
        self.ok("filters", "add", "t526.lot", "tessor.f26", "Sets", "--number-set", "1,2,3,4,5,6:2-3",
                "--pairs", "1-2,3-4:1-2")
        expected = [l for l in ALL if 2 <= len(set(l) & {1, 2, 3, 4, 5, 6}) <= 3
                    and 1 <= int({1, 2} <= set(l)) + int({3, 4} <= set(l)) <= 2]
        self.assertEqual(self.ok("count", "t526.lot", "tessor.f26", "Sets"), "%d\n" % len(expected))

    def test_refusals_change_nothing(self):
        self.write("mine.f26", KEPT.encode())
        cases = [
            (("filters", "new", "t526.lot", "mine.f26", "Kept"), 1),  # the title is in use
            (("filters", "add", "t526.lot", "mine.f26", "Kept", "--group", "0,9"), 2),  # no such group
            (("filters", "add", "t526.lot", "mine.f26", "Kept", "--group", "Colour,1"), 2),
            (("filters", "add", "t526.lot", "mine.f26", "Kept", "--bankers", "3,x"), 2),
            (("filters", "add", "t526.lot", "mine.f26", "Nope", "--group", "0,1"), 1),
            (("filters", "delete", "t526.lot", "mine.f26", "Nope"), 1),
            (("filters", "new", "t526.lot", "../mine.f26", "Other"), 1),
        ]
        for args, code in cases:
            rc, out, err = self.run_cli(*args)
            self.assertEqual((rc, out), (code, ""), args)
            self.assertNotEqual(err, "", args)
            self.assertEqual(self.read("mine.f26"), KEPT, args)
        self.assertFalse(os.path.exists(os.path.join(os.path.dirname(self.dir), "mine.f26")))


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1])
