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

    def test_settings_are_the_windowed_programs_file(self):
        # A settings file as QSettings leaves it: a change rewrites one line and keeps the rest.
        home = os.path.join(self.tmp, "home")
        os.mkdir(home)
        kept = '[Display]\nGeometry=@ByteArray(\\x1\\x2)\nWindows=a, b\n\n[Settings]\nCurrentLottery=demo649.lot\nDownloadDeadline=120\n'
        with open(os.path.join(home, "Tessor.ini"), "w") as f:
            f.write(kept)
        env = dict(os.environ, TESSOR_HOME=home)
        run = lambda *args: subprocess.run([CLI, *args], capture_output=True, text=True, env=env)
        r = run("settings", "set", "Settings", "DownloadDeadline", "45")
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        r = run("settings", "set", "Settings", "UpdateServer", "http://127.0.0.1:8000/a,b")
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        with open(os.path.join(home, "Tessor.ini")) as f:
            self.assertEqual(f.read(), kept.replace("DownloadDeadline=120", "DownloadDeadline=45")
                             + 'UpdateServer="http://127.0.0.1:8000/a,b"\n')
        self.assertEqual(run("settings", "get", "Settings", "UpdateServer").stdout, "http://127.0.0.1:8000/a,b\n")
        self.assertEqual(run("settings", "get", "Settings", "DownloadDeadline").stdout, "45\n")
        r = run("settings", "get", "Settings", "Missing")
        self.assertEqual((r.returncode, r.stdout), (1, ""))


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    SOURCE = os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
