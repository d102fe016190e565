#!/usr/bin/env python3
"""tessor-cli is a plain program: it needs no Qt and no network library to start, and loads its two modules
(downloads, PDF output) only for the commands that need them, from beside itself.

usage: plain_program_test.py TESSOR_CLI SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = None
SOURCE = None


class PlainProgramTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tessor_cli_plain_")
        for name in ("demo649.lot", "demo649.hst"):
            shutil.copy(os.path.join(SOURCE, "data", "updates", name), self.tmp)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_the_program_links_no_qt_and_no_network_library(self):
        libraries = subprocess.run(["ldd", CLI], capture_output=True, text=True, check=True).stdout
        for name in ("libQt", "libcurl", "libssl", "libgnutls"):
            self.assertNotIn(name, libraries)

    def test_a_copy_without_its_modules_still_runs_and_says_what_is_missing(self):
        alone = os.path.join(self.tmp, "bin")
        os.mkdir(alone)
        shutil.copy(CLI, alone)
        cli = os.path.join(alone, "tessor-cli")
        r = subprocess.run([cli, "--dir", self.tmp, "info", "demo649.lot"], capture_output=True, text=True)
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        self.assertIn("Name: Demo Lotto 6/49", r.stdout)
        r = subprocess.run([cli, "--dir", self.tmp, "print", "demo649.lot", "report", "number", "--pdf",
                            os.path.join(self.tmp, "out.pdf")], capture_output=True, text=True)
        self.assertEqual(r.returncode, 1)
        self.assertIn("PDF output cannot be written: tessor-cli-pdf.so is not installed", r.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "out.pdf")))
        r = subprocess.run([cli, "--dir", self.tmp, "update", "demo649.lot", "--source", "http://127.0.0.1:9/"],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 1)
        self.assertIn("Nothing can be downloaded: tessor-cli-net.so is not installed", r.stderr)


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    SOURCE = os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
