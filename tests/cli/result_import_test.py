#!/usr/bin/env python3
"""tessor-cli history import of published result files, and the CSV export, end to end.

usage: result_import_test.py TESSOR_CLI
"""
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

from cli_history_test import draw_bytes, history_dates, lottery_bytes

CLI = None


def made_draws(count, seed=49):
    """Made-up 6/49+1 draws, every 3 or 4 days from 2 January 1982, numbers in the order drawn."""
    rnd = random.Random(seed)
    day = 0
    draws = []
    for i in range(count):
        balls = rnd.sample(range(1, 50), 7)
        y, m, d = 1982, 1, 2 + day
        # plain day arithmetic through the months of the Gregorian calendar
        while True:
            length = [31, 29 if y % 4 == 0 and (y % 100 != 0 or y % 400 == 0) else 28, 31, 30, 31, 30, 31, 31, 30,
                      31, 30, 31][m - 1]
            if d <= length:
                break
            d -= length
            m += 1
            if m > 12:
                m, y = 1, y + 1
        draws.append(((y, m, d), balls[:6], balls[6]))
        day += 3 if i % 2 == 0 else 4
    return draws


class ResultImportTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-cli-")
        self.write("r649.lot", lottery_bytes("Real 6/49", "r649.hst"))
        self.write("r649.hst", b"")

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

    def test_a_published_csv_imports_every_row_with_a_report(self):
        draws = made_draws(4000)
        rows = ["Draw Number,Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Jackpot"]
        for i, ((y, m, d), balls, bonus) in enumerate(draws):
            rows.append("%d,%04d-%02d-%02d,%s,%d,\"1,250,000\"" % (i + 1, y, m, d, ",".join(map(str, balls)), bonus))
        self.write("real649.csv", "\r\n".join(rows) + "\r\n")
        rc, out, err = self.run_cli("history", "import", "r649.lot", "real649.csv")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(out, "Draws added: 4000\nAlready held (left as they are): 0\nRows skipped: 0\n")
        data = self.read("r649.hst")
        self.assertEqual(len(data), 4000 * 128)
        (y, m, d), balls, bonus = draws[-1]
        self.assertEqual(data[0:10].decode(), "%02d/%02d/%04d" % (d, m, y))
        self.assertEqual(struct.unpack_from("<6h2h", data, 16), (*sorted(balls), bonus, 0))

        # The second time every draw is already held and the file is not written.
        rc, out, _ = self.run_cli("history", "import", "r649.lot", "real649.csv")
        self.assertEqual((rc, out), (0, "Draws added: 0\nAlready held (left as they are): 4000\nRows skipped: 0\n"
                                        "Nothing was imported; the history is unchanged.\n"))
        self.assertEqual(self.read("r649.hst"), data)

    def test_columns_and_date_form_for_a_file_only_the_user_can_read(self):
        # No header, the bonus first, and every day 12 or less: day and month cannot be told apart.
        self.write("amb.txt", "7;03/01/2010;1;2;3;4;5;6\n8;04/02/2010;11;12;13;14;15;16\n")
        rc, out, err = self.run_cli("history", "import", "r649.lot", "amb.txt")
        self.assertNotEqual(rc, 0)
        self.assertIn("The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.", err)
        self.assertEqual(self.read("r649.hst"), b"")

        rc, out, err = self.run_cli("history", "import", "r649.lot", "amb.txt", "--columns", "b1,date,n1,n2,n3,n4,n5,n6",
                                    "--date-form", "MM/DD/YYYY")
        self.assertEqual((rc, err), (0, ""), out)
        self.assertEqual(history_dates(self.path("r649.hst")), ["02/04/2010", "01/03/2010"])
        self.assertEqual(struct.unpack_from("<6h2h", self.read("r649.hst"), 16), (11, 12, 13, 14, 15, 16, 8, 0))

        for bad in (["--columns", "date,n1,n1"], ["--date-form", "DD-MM"], ["--columns"]):
            rc, _, err = self.run_cli("history", "import", "r649.lot", "amb.txt", *bad)
            self.assertNotEqual(rc, 0, bad)
            self.assertIn("usage:", err)

    def test_a_file_with_nothing_readable_says_why_and_writes_nothing(self):
        self.write("bad.csv", "Date,N1,N2,N3,N4,N5,N6,Bonus\n2023-02-29,1,2,3,4,5,6,7\n2024-01-06,1,2,3,4,5,50,7\n")
        rc, out, err = self.run_cli("history", "import", "r649.lot", "bad.csv")
        self.assertEqual(rc, 1)
        self.assertEqual(out, "No row of the file could be read as a draw.\n\n"
                              "Draws added: 0\nAlready held (left as they are): 0\nRows skipped: 2\n"
                              "  bad date: 1\n    row 2: 2023-02-29,1,2,3,4,5,6,7\n"
                              "  number out of range: 1\n    row 3: 2024-01-06,1,2,3,4,5,50,7\n"
                              "Nothing was imported; the history is unchanged.\n")
        self.assertEqual(self.read("r649.hst"), b"")

    def test_the_csv_export_imports_back_to_the_same_draws(self):
        history = (draw_bytes("19/03/2005", [3, 11, 17, 25, 33, 41], [7], (1, 2500000))
                   + draw_bytes("12/03/2005", [1, 2, 3, 4, 5, 6], [9])
                   + draw_bytes("05/03/2005", [10, 20, 30, 40, 45, 49], [1]))
        self.write("r649.hst", history)
        rc, out, err = self.run_cli("history", "export", "r649.lot", "out.csv", "--csv")
        self.assertEqual((rc, out, err), (0, "", ""))
        lines = self.read("out.csv").decode().split("\r\n")
        self.assertTrue(lines[0].startswith("Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus 1,Winners 0+1,"))
        self.assertTrue(lines[1].startswith("2005-03-19,3,11,17,25,33,41,7,0,0,"))
        self.assertTrue(lines[1].endswith(",1,2500000"))
        self.write("r649.hst", b"")
        rc, out, err = self.run_cli("history", "import", "r649.lot", "out.csv")
        self.assertEqual((rc, err), (0, ""))
        self.assertEqual(self.read("r649.hst"), history)


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
