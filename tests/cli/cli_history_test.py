#!/usr/bin/env python3
"""tessor-cli info and history export/import, end to end.

The lottery and history files are laid out here from the record tables with struct, independently of
the program's own writers, in a temporary working folder.
usage: cli_history_test.py TESSOR_CLI SOURCE_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = None
SOURCE = None


def lottery_bytes(name, history, highest=49, drawn=6, bonus=1, separate=0, bonus_set=0, filter_file="tessor.f49"):
    d = bytearray(3312)
    d[0:len(name) + 1] = name.encode() + b"\0"
    d[50:50 + len(history) + 1] = history.encode() + b"\0"
    struct.pack_into("<iiiiiii", d, 64, 0x2000 | 0x200 | 0x80 | 0x20, highest, drawn, 0, bonus, separate, bonus_set)
    d[92:94] = b"$\0"
    struct.pack_into("<i", d, 100, 1)
    d[2424:2424 + len(filter_file) + 1] = filter_file.encode() + b"\0"
    ranges = bytearray(16560)
    struct.pack_into("<ii", ranges, 0, 5, 20)
    return bytes(d) + bytes(ranges)


def draw_bytes(date, numbers, bonus=(), jackpot=(0, 0)):
    r = bytearray(128)
    r[0:11] = date.encode() + b"\0"
    nums = list(numbers) + [0] * (6 - len(numbers))
    bon = list(bonus) + [0] * (2 - len(bonus))
    struct.pack_into("<i6h2h", r, 12, 0, *nums, *bon)
    struct.pack_into("<ii", r, 120, *jackpot)
    return bytes(r)


def history_dates(path):
    with open(path, "rb") as f:
        data = f.read()
    return [data[i:i + 10].decode() for i in range(0, len(data) - len(data) % 128, 128)]


class CliTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-cli-")
        self.write("t649.lot", lottery_bytes("CLI Test 6/49", "t649.hst"))
        self.write("t649.hst", draw_bytes("19/03/2005", [3, 11, 17, 25, 33, 41], [7], (1, 2500000))
                   + draw_bytes("12/03/2005", [1, 2, 3, 4, 5, 6], [9])
                   + draw_bytes("05/03/2005", [10, 20, 30, 40, 45, 49], [1]))

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode())

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def run_cli(self, *args):
        p = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, text=True, cwd=self.dir)
        return p.returncode, p.stdout, p.stderr

    def test_info_prints_five_lines(self):
        rc, out, err = self.run_cli("info", "t649.lot")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out, "Name: CLI Test 6/49\nShape: 6 balls + 1 bonus ball, 49 numbers\n"
                              "Lines: 13,983,816\nDraws: 3\nLatest: 19/03/2005\n")

    def test_info_of_a_lottery_without_draws(self):
        self.write("e535.lot", lottery_bytes("Empty 5/35", "e535.hst", highest=35, drawn=5, bonus=0,
                                             filter_file="tessor.f35"))
        rc, out, err = self.run_cli("info", "e535.lot")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out, "Name: Empty 5/35\nShape: 5 balls, 35 numbers\nLines: 324,632\nDraws: 0\nLatest: -\n")
        self.assertEqual(self.read("e535.hst"), b"")

    def test_export_writes_the_import_form(self):
        rc, out, err = self.run_cli("history", "export", "t649.lot", "out.txt")
        self.assertEqual((rc, out, err), (0, "", ""))
        lines = self.read("out.txt").decode().split("\r\n")
        self.assertEqual(lines[0], "19/03/2005 03 11 17 25 33 41 07 " + "0 " * 22 + "1 2500000")
        self.assertEqual(lines[1], "12/03/2005 01 02 03 04 05 06 09" + " 0" * 24)
        self.assertEqual(lines[3:], [""])

    def test_import_adds_draws_skips_bad_lines_and_rejects_duplicates(self):
        self.write("in.txt", "Results\r\n"
                             "26/03/2005 49 01 17 25 33 41 07\r\n"
                             "12/03/2005 01 02 03 04 05 06 08\r\n"
                             "02/04/2005 01 02 03 04 05 50 08\r\n")
        rc, out, err = self.run_cli("history", "import", "t649.lot", "in.txt", "--duplicates=reject-all")
        self.assertEqual(rc, 0, err)
        self.assertEqual(out, "Imported data  for 1 lottery draws.\n")
        self.assertIn("The line:\n\n02/04/2005 01 02 03 04 05 50 08\ncontains invalid numbers and will be ignored.",
                      err)
        self.assertEqual(history_dates(self.path("t649.hst")), ["26/03/2005", "19/03/2005", "12/03/2005", "05/03/2005"])
        first = struct.unpack_from("<6h2h", self.read("t649.hst"), 16)
        self.assertEqual(first, (1, 17, 25, 33, 41, 49, 7, 0))
        self.assertEqual(struct.unpack_from("<h", self.read("t649.hst"), 128 * 2 + 28)[0], 9,
                         "the rejected duplicate left the old draw")

        rc, out, _ = self.run_cli("history", "import", "t649.lot", "in.txt", "--duplicates=accept-all")
        self.assertEqual((rc, out), (0, "Imported data  for 2 lottery draws.\n"))
        self.assertEqual(struct.unpack_from("<h", self.read("t649.hst"), 128 * 2 + 28)[0], 8)

    def test_aborted_imports_change_nothing(self):
        before = self.read("t649.hst")
        self.write("dup.txt", "26/03/2005 01 02 03 04 05 06 08\r\n12/03/2005 01 02 03 04 05 06 08\r\n")
        self.write("twice.txt", "26/03/2005 01 02 03 04 05 06 08\r\n26/03/2005 01 02 03 04 05 07 08\r\n")
        for args in (["dup.txt", "--duplicates=cancel"], ["dup.txt"], ["twice.txt", "--duplicates=accept-all"]):
            rc, out, err = self.run_cli("history", "import", "t649.lot", *args)
            self.assertNotEqual(rc, 0, args)
            self.assertEqual(out, "")
            self.assertEqual(self.read("t649.hst"), before, args)
        self.assertIn("File twice.txt contains two entries for\n\n26/03/2005\n\n"
                      "Please correct this error and then try again.", err)

    def test_errors_go_to_stderr_with_a_failing_status(self):
        cases = [
            (["info", "missing.lot"], "missing.lot: File error: No such file or directory"),
            (["info", "../t649.lot"], '"../t649.lot" is not the name of a file in the working folder.'),
            (["history", "import", "t649.lot", "missing.txt"], "missing.txt: File error: No such file or directory"),
            (["history", "import", "t649.lot", "in.txt", "--duplicates=maybe"], "usage:"),
            (["history", "show", "t649.lot", "x"], "usage:"),
        ]
        for args, message in cases:
            rc, out, err = self.run_cli(*args)
            self.assertNotEqual(rc, 0, args)
            self.assertEqual(out, "", args)
            self.assertIn(message, err, args)

    def test_corrupt_lottery_file_is_reported_and_set_aside(self):
        self.write("t655.lot", lottery_bytes("Bad", "t655.hst", highest=55))
        rc, out, err = self.run_cli("info", "t655.lot")
        self.assertNotEqual(rc, 0)
        self.assertIn("The data held in the lottery file t655.lot is corrupt.\nThe file has been renamed t655.lot.bad",
                      err)
        self.assertFalse(os.path.exists(self.path("t655.lot")))
        self.assertEqual(self.read("t655.lot.bad"), lottery_bytes("Bad", "t655.hst", highest=55))

    def test_demo_lottery(self):
        demo = os.path.join(SOURCE, "data", "updates")
        if not os.path.exists(os.path.join(demo, "demo649.lot")):
            self.skipTest("no demo data")
        for ext in ("lot", "hst"):
            shutil.copy(os.path.join(demo, "demo649." + ext), self.dir)
        rc, out, err = self.run_cli("info", "demo649.lot")
        self.assertEqual((rc, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual([l.split(":")[0] for l in lines], ["Name", "Shape", "Lines", "Draws", "Latest"])
        self.assertIn("Demo", lines[0])
        self.assertEqual(lines[2], "Lines: 13,983,816")


if __name__ == "__main__":
    CLI, SOURCE = os.path.abspath(sys.argv[1]), sys.argv[2]
    unittest.main(argv=[sys.argv[0], "-v"])
