#!/usr/bin/env python3
"""tessor-cli lineset export and import, end to end, on a copy of the demo lotteries.

usage: lineset_transfer_test.py TESSOR_CLI SOURCE_DIR
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = None
SOURCE = None


def run(work, *args):
    return subprocess.run([CLI, "--dir", work] + list(args), capture_output=True, text=True)


class LineSetTransferTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = self.tmp.name
        for name in ("demo649.lot", "demo649.hst", "demo535.lot", "demo535.hst"):
            shutil.copy(os.path.join(SOURCE, "data", "updates", name), self.work)

    def tearDown(self):
        self.tmp.cleanup()

    def test_export_then_import_gives_back_the_lines(self):
        rng = random.Random(7)
        for lottery, drawn, highest, form in (("demo649.lot", 6, 49, "dash"), ("demo535.lot", 5, 35, "space")):
            with self.subTest(lottery=lottery):
                rows = {tuple(sorted(rng.sample(range(1, highest + 1), drawn))) for _ in range(300)}
                source = os.path.join(self.work, lottery + ".csv")
                with open(source, "w") as f:
                    f.writelines(",".join(map(str, row)) + "\n" for row in rows)
                first = run(self.work, "lineset", "import", lottery, "First", source)
                self.assertEqual(first.returncode, 0, first.stderr)
                out = os.path.join(self.work, lottery + ".txt")
                exported = run(self.work, "lineset", "export", lottery, "First", out, "--format", form)
                self.assertEqual(exported.returncode, 0, exported.stderr)
                with open(out, "rb") as f:
                    text = f.read()
                self.assertTrue(text.startswith(b"\r\nTessor : First\r\n"))
                self.assertFalse(text.endswith(b"\n"))
                again = run(self.work, "lineset", "import", lottery, "Again", out)
                self.assertEqual(again.returncode, 0, again.stderr)
                original = run(self.work, "lineset", "show", lottery, "First").stdout
                self.assertEqual(len(original.splitlines()), len(rows))
                self.assertEqual(original, run(self.work, "lineset", "show", lottery, "Again").stdout)

    def test_a_hand_made_csv_with_a_bad_row_is_refused_by_row(self):
        csv = os.path.join(self.work, "mine.csv")
        with open(csv, "w") as f:
            f.write("n1,n2,n3,n4,n5,n6\n1,2,3,4,5,6\n7,8,9,10,11,12\n1,2,3,4,5,50\n")
        lineset_file = os.path.join(self.work, "Lotlines.649")
        result = run(self.work, "lineset", "import", "demo649.lot", "Mine", csv)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("row 4", result.stderr)
        self.assertFalse(os.path.exists(lineset_file) and os.path.getsize(lineset_file) > 0)
        # Without the bad row the header is passed over and the lines are kept in line order.
        with open(csv, "w") as f:
            f.write("n1,n2,n3,n4,n5,n6\r\n12,11,10,9,8,7\r\n1,2,3,4,5,6\r\n")
        result = run(self.work, "lineset", "import", "demo649.lot", "Mine", csv)
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = run(self.work, "lineset", "show", "demo649.lot", "Mine").stdout
        self.assertEqual(shown, " 1\t 2\t 3\t 4\t 5\t 6\n 7\t 8\t 9\t10\t11\t12\n")


if __name__ == "__main__":
    CLI, SOURCE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
