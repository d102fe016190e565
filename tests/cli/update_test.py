#!/usr/bin/env python3
"""tessor-cli update against a real HTTP server on 127.0.0.1 (tests/net/update_server.py) serving the
demo update source, started and stopped here.

usage: update_test.py TESSOR_CLI SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = None
SOURCE = None


class UpdateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tessor_cli_update_")
        cls.demo_dir = os.path.join(SOURCE, "data", "updates")
        shutil.copytree(cls.demo_dir, os.path.join(cls.tmp, "server", "updates"))
        cls.server = subprocess.Popen(
            [sys.executable, os.path.join(SOURCE, "tests", "net", "update_server.py"), os.path.join(cls.tmp, "server")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        cls.url = "http://127.0.0.1:%s" % cls.server.stdout.readline().strip()

    @classmethod
    def tearDownClass(cls):
        cls.server.stdin.close()  # the server ends when its input closes
        try:
            cls.server.wait(5)
        except subprocess.TimeoutExpired:
            cls.server.kill()
        shutil.rmtree(cls.tmp)

    def setUp(self):
        self.work = tempfile.mkdtemp(dir=self.tmp)

    def run_cli(self, *args, source=True):
        extra = ["--source", self.url] if source else []
        return subprocess.run([CLI, "--dir", self.work, "update", *args, *extra], capture_output=True, text=True,
                              timeout=120)

    def demo(self, name):
        with open(os.path.join(self.demo_dir, name), "rb") as f:
            return f.read()

    def held(self, name):
        with open(os.path.join(self.work, name), "rb") as f:
            return f.read()

    def test_current_lottery_gets_the_missing_draws(self):
        shutil.copy(os.path.join(self.demo_dir, "demo649.lot"), self.work)
        full = self.demo("demo649.hst")
        with open(os.path.join(self.work, "demo649.hst"), "wb") as f:
            f.write(full[3 * 128:])
        r = self.run_cli("demo649.lot")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, "Lottery\tDraws added\nDemo Lotto 6/49\t3\n"
                                   "3 new draws have been added to your history files.\n")
        self.assertIn("Reading history data for lottery: Demo Lotto 6/49", r.stderr)
        self.assertEqual(self.held("demo649.hst"), full)
        again = self.run_cli("demo649.lot")
        self.assertEqual(again.stdout, "Lottery\tDraws added\n0 new draws have been added to your history files.\n")
        self.assertEqual(self.held("demo649.hst"), full)

    def test_new_then_all(self):
        r = self.run_cli("--new")
        self.assertEqual(r.returncode, 0, r.stderr)
        for name in ("demo649", "demo535", "demo550", "demo659"):
            self.assertEqual(self.held(name + ".hst"), self.demo(name + ".hst"))
            self.assertEqual(self.held(name + ".lot"), self.demo(name + ".lot")[:3312])
        self.assertEqual(self.run_cli("--new").stdout, "Sorry, no new lotteries available.\n")
        r = self.run_cli("--all")
        self.assertTrue(r.stdout.startswith("Lottery\tDraws added\n0 new draws"), r.stdout)

    def test_bundled_source_is_the_default(self):
        r = self.run_cli("demo550.lot", source=False)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(self.held("demo550.hst"), self.demo("demo550.hst"))

    def test_missing_history_and_unreachable_source(self):
        shutil.copy(os.path.join(self.demo_dir, "demo649.lot"), self.work)
        r = subprocess.run([CLI, "--dir", self.work, "update", "demo649.lot", "--source", self.url + "/status/404"],
                           capture_output=True, text=True, timeout=60)
        self.assertEqual(r.returncode, 1)
        # The index is missing: named, with what to check; the connection itself worked.
        self.assertIn("not found on the server", r.stderr)
        self.assertIn("Check the address", r.stderr)
        # A source that does not answer at all: the address and the network's own error.
        r = subprocess.run([CLI, "--dir", self.work, "update", "demo649.lot", "--source", "http://127.0.0.1:9"],
                           capture_output=True, text=True, timeout=60)
        self.assertEqual(r.returncode, 1)
        self.assertIn("An attempt by Tessor to connect to the Internet has failed.", r.stderr)
        self.assertIn('Could not reach the update source at "http://127.0.0.1:9/updates/updates.txt":', r.stderr)


    def test_the_windowed_programs_download_settings_apply(self):
        # The settings file the windowed program keeps for a working folder named by TESSOR_HOME, as QSettings
        # writes it: its update source is used when no --source is given.
        home = tempfile.mkdtemp(dir=self.tmp)
        with open(os.path.join(home, "Tessor.ini"), "w") as f:
            f.write("[Settings]\nDownloadDeadline=30\nUpdateServer=%s/status/503\n" % self.url)
        shutil.copy(os.path.join(self.demo_dir, "demo649.lot"), self.work)
        r = subprocess.run([CLI, "--dir", self.work, "update", "demo649.lot"], capture_output=True, text=True,
                           timeout=60, env=dict(os.environ, TESSOR_HOME=home))
        self.assertEqual(r.returncode, 1)
        self.assertIn(self.url + "/status/503/updates/updates.txt", r.stderr)


if __name__ == "__main__":
    CLI, SOURCE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
