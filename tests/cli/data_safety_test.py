#!/usr/bin/env python3
"""tessor-cli never loses data and never reports a failure as success, end to end.

Files are laid out here byte by byte in a temporary working folder.
usage: data_safety_test.py TESSOR_CLI
"""
import os
import resource
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = None


def lottery_bytes(history, highest=49, drawn=6, bonus=1, separate=0, bonus_set=0):
    d = bytearray(3312)
    d[0:5] = b"Test\0"
    d[50:50 + len(history) + 1] = history.encode() + b"\0"
    struct.pack_into("<iiiiiii", d, 64, 0x2000, highest, drawn, 0, bonus, separate, bonus_set)
    filter_file = "tessor.f%02d" % highest
    d[2424:2424 + len(filter_file) + 1] = filter_file.encode() + b"\0"
    return bytes(d) + bytes(16560)


def draw_bytes(date, numbers, bonus=()):
    r = bytearray(128)
    r[0:11] = date.encode() + b"\0"
    struct.pack_into("<i6h2h", r, 12, 0, *(list(numbers) + [0] * (6 - len(numbers))),
                     *(list(bonus) + [0] * (2 - len(bonus))))
    return bytes(r)


class DataSafetyTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-cli-")
        self.write("t649.lot", lottery_bytes("t649.hst"))
        # The second record has 50 as a number: the load stops there.
        self.history = (draw_bytes("19/03/2005", [1, 2, 3, 4, 5, 6], [7])
                        + draw_bytes("16/03/2005", [50, 2, 3, 4, 5, 6], [7])
                        + draw_bytes("12/03/2005", [8, 9, 10, 11, 12, 13], [14])
                        + draw_bytes("05/03/2005", [15, 16, 17, 18, 19, 20], [21]))
        self.write("t649.hst", self.history)
        self.write("new.txt", b"26/03/2005 01 02 03 04 05 06 07\r\n")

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

    def run_cli(self, *args, directory=None):
        p = subprocess.run([CLI, "--dir", directory or self.dir, *args], capture_output=True, cwd=self.dir)
        return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")

    def test_import_into_a_history_with_a_corrupt_record_keeps_every_record(self):
        code, out, err = self.run_cli("history", "import", "t649.lot", "new.txt")
        self.assertEqual(code, 0, err)
        self.assertIn("The history file is corrupt.", err)
        self.assertIn("Imported data  for 1 lottery draws.", out)
        saved = self.read("t649.hst")
        self.assertEqual(len(saved), len(self.history) + 128)
        for i in range(0, len(self.history), 128):
            self.assertIn(self.history[i:i + 128], saved)

    def test_a_failed_save_is_no_success(self):
        os.remove(self.path("t649.hst"))
        os.mkdir(self.path("t649.hst"))
        code, out, err = self.run_cli("history", "import", "t649.lot", "new.txt")
        self.assertNotEqual(code, 0)
        self.assertNotIn("Imported", out)
        self.assertIn("t649.hst: File error: Is a directory", err)

    def test_a_lottery_file_that_cannot_be_read_is_kept(self):
        os.remove(self.path("t649.lot"))
        os.mkdir(self.path("t649.lot"))
        code, out, err = self.run_cli("info", "t649.lot")
        self.assertNotEqual(code, 0)
        self.assertIn("t649.lot: File error: Is a directory", err)
        self.assertTrue(os.path.isdir(self.path("t649.lot")))

    def test_dir_naming_a_file(self):
        code, out, err = self.run_cli("info", "t649.lot", directory=self.path("new.txt"))
        self.assertNotEqual(code, 0)
        self.assertIn("Not a directory", err)

    def test_a_nul_in_an_import_line_does_not_cut_the_message(self):
        self.write("new.txt", b"26/03/2005 01 02\0 03 04 05 06 07 99\r\n")
        code, out, err = self.run_cli("history", "import", "t649.lot", "new.txt")
        self.assertIn("26/03/2005 01 02? 03 04 05 06 07 99\ncontains invalid numbers", err)

    def test_lines_without_the_bonus_numbers_of_a_separate_set_are_not_saved(self):
        # 5 from 26 and 2 from a separate set of 10; the filter set chooses no bonus balls.
        self.write("e526.lot", lottery_bytes("e526.hst", 26, 5, 2, 1, 10))
        self.write("e526.hst", b"")
        self.write("tessor.f26", b"\r\n[Odd]5.2.0\r\nCategory 0, group 5\r\n\r\n")
        code, out, err = self.run_cli("build", "e526.lot", "tessor.f26", "Odd", "--save", "built")
        self.assertNotEqual(code, 0)
        self.assertIn("These lines carry no bonus numbers", err)
        self.assertFalse(os.path.exists(self.path("Lotlines.226")))
        code, out, err = self.run_cli("lineset", "list", "e526.lot")
        self.assertNotEqual(code, 0, "there is still no line-set file")

    def test_out_of_memory_is_a_message_and_changes_nothing(self):
        # A sparse line-set file far larger than the address space the command may use.
        with open(self.path("Lotlines.649"), "wb") as f:
            f.truncate(500 * 1024 * 1024)
        limit = lambda: resource.setrlimit(resource.RLIMIT_AS, (400 * 1024 * 1024, 400 * 1024 * 1024))
        # Listing the titles reads the whole file.
        p = subprocess.run([CLI, "--dir", self.dir, "lineset", "list", "t649.lot"], capture_output=True,
                           preexec_fn=limit)
        self.assertEqual(p.returncode, 1)
        self.assertIn(b"Out of memory.", p.stderr)
        self.assertEqual(os.path.getsize(self.path("Lotlines.649")), 500 * 1024 * 1024)
        # Loading one set reads the file block by block: no memory runs out, the set is simply not there.
        p = subprocess.run([CLI, "--dir", self.dir, "lineset", "show", "t649.lot", "x"], capture_output=True,
                           preexec_fn=limit)
        self.assertEqual(p.returncode, 1)
        self.assertIn(b'no line set "x"', p.stderr)
        self.assertEqual(os.path.getsize(self.path("Lotlines.649")), 500 * 1024 * 1024)

    def test_temporary_files_of_killed_saves_are_removed(self):
        self.write(".tessor-tmp.99999999.t649.hst.AbC123", b"half")
        # The user's own hidden files stay, whatever digits their names hold.
        self.write(".notes.2024.backup", b"mine")
        self.write(".t649.hst.99999999.AbC123", b"mine too")
        code, out, err = self.run_cli("info", "t649.lot")
        self.assertEqual(code, 0, err)
        self.assertFalse(os.path.exists(self.path(".tessor-tmp.99999999.t649.hst.AbC123")))
        self.assertEqual(self.read(".notes.2024.backup"), b"mine")
        self.assertEqual(self.read(".t649.hst.99999999.AbC123"), b"mine too")

    def test_a_history_that_cannot_be_read_is_no_success(self):
        self.write("earlier.txt", b"an earlier export\r\n")
        os.remove(self.path("t649.hst"))
        os.mkdir(self.path("t649.hst"))
        for args in (["info", "t649.lot"], ["history", "export", "t649.lot", "earlier.txt"]):
            code, out, err = self.run_cli(*args)
            self.assertEqual(code, 1, args)
            self.assertIn("t649.hst: File error: Is a directory", err)
        self.assertEqual(self.read("earlier.txt"), b"an earlier export\r\n")

    def test_a_history_read_cut_short_by_memory_is_no_success(self):
        with open(self.path("t649.hst"), "wb") as f:
            f.truncate(500 * 1024 * 1024)
        self.write("earlier.txt", b"an earlier export\r\n")
        limit = lambda: resource.setrlimit(resource.RLIMIT_AS, (400 * 1024 * 1024, 400 * 1024 * 1024))
        for args in (["info", "t649.lot"], ["history", "export", "t649.lot", "earlier.txt"]):
            p = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, preexec_fn=limit)
            self.assertEqual(p.returncode, 1, args)
            self.assertIn(b"Out of memory.", p.stderr)
        self.assertEqual(self.read("earlier.txt"), b"an earlier export\r\n")

    def test_a_line_set_import_cut_short_by_memory_saves_nothing(self):
        with open(self.path("lines.txt"), "wb") as f:
            f.write(b"1 2 3 4 5 6\n")
            f.truncate(500 * 1024 * 1024)
        limit = lambda: resource.setrlimit(resource.RLIMIT_AS, (400 * 1024 * 1024, 400 * 1024 * 1024))
        p = subprocess.run([CLI, "--dir", self.dir, "lineset", "import", "t649.lot", "Big", self.path("lines.txt")],
                           capture_output=True, preexec_fn=limit)
        self.assertEqual(p.returncode, 1)
        self.assertIn(b"Out of memory.", p.stderr)
        self.assertFalse(os.path.exists(self.path("Lotlines.649")))

    def test_every_failure_says_why(self):
        self.write("lines.txt", b"1 2 3 4 5 6\n")
        for args, text in ((["lineset", "import", "t649.lot", "", self.path("lines.txt")], "needs a title"),
                           (["update", "../t649.lot"], "not the plain name of a lottery file"),
                           (["update", "t649"], "not the plain name of a lottery file")):
            code, out, err = self.run_cli(*args)
            self.assertNotEqual(code, 0, args)
            self.assertIn(text, err, args)
        self.assertFalse(os.path.exists(self.path("Lotlines.649")))

    def test_a_lottery_file_cut_short_is_set_aside(self):
        self.write("t649.lot", lottery_bytes("t649.hst")[:1000])
        code, out, err = self.run_cli("info", "t649.lot")
        self.assertEqual(code, 1)
        self.assertIn("The data held in the lottery file t649.lot is corrupt.", err)
        self.assertEqual(self.read("t649.lot.bad"), lottery_bytes("t649.hst")[:1000])

    def test_a_thousand_bad_files_aside_are_never_replaced(self):
        names = ["t649.lot.bad"] + ["t649.lot.bad%d" % n for n in range(2, 1000)]
        for name in names:
            self.write(name, name.encode())
        self.write("t649.lot", b"\0" * 3312)
        code, out, err = self.run_cli("info", "t649.lot")
        self.assertEqual(code, 1)
        self.assertIn("renamed t649.lot.bad1000", err)
        self.assertEqual(self.read("t649.lot.bad1000"), b"\0" * 3312)
        for name in names:
            self.assertEqual(self.read(name), name.encode())

    def test_a_dangling_link_as_the_default_filter_file_is_not_followed(self):
        outside = tempfile.mkdtemp(prefix="tessor-outside-")
        try:
            os.symlink(os.path.join(outside, "made.f49"), self.path("tessor.f49"))
            code, out, err = self.run_cli("info", "t649.lot")
            self.assertEqual(code, 0, err)
            self.assertEqual(os.listdir(outside), [])
        finally:
            shutil.rmtree(outside)

if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main()
