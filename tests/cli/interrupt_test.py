#!/usr/bin/env python3
"""Ctrl-C and progress during a long reduction: Ctrl-C stops it as Stop does, the list kept holds the guarantee
it reports, the command exits 130; a bar with the percentage and the time left is drawn on standard error
only when that is a terminal.

usage: interrupt_test.py TESSOR_CLI SOURCE_DIR
"""
import itertools
import json
import os
import pty
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

CLI = None
SOURCE = None


class InterruptTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor_cli_interrupt_")
        for name in ("demo535.lot", "demo535.hst"):
            shutil.copy(os.path.join(SOURCE, "data", "updates", name), self.dir)
        with open(os.path.join(self.dir, "odd.f35"), "wb") as f:
            f.write(b"[Odd]5.2.0\r\nCategory 0, group 5\r\n\r\n")  # every line of five odd numbers
        subprocess.run([CLI, "--dir", self.dir, "build", "demo535.lot", "odd.f35", "Odd", "--save", "odd"],
                       check=True, capture_output=True)
        self.reduce = [CLI, "--dir", self.dir, "reduce", "demo535.lot", "odd", "--correct", "3", "--entries", "1",
                       "--passes", "2", "--seed", "1", "--optimum", "--seconds", "120"]

    def tearDown(self):
        shutil.rmtree(self.dir)

    def lines(self, title):
        out = subprocess.run([CLI, "--dir", self.dir, "lineset", "show", "demo535.lot", title, "--json"],
                             capture_output=True, text=True, check=True).stdout
        return [frozenset(line["numbers"]) for line in json.loads(out)["lines"]]

    def test_ctrl_c_keeps_a_list_that_holds_its_guarantee(self):
        p = subprocess.Popen(self.reduce + ["--save", "stopped", "--json"], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
        time.sleep(2.5)
        p.send_signal(signal.SIGINT)
        out, err = p.communicate(timeout=60)
        self.assertEqual(p.returncode, 130, err)
        # Not a terminal: no bar, only the line that says it was stopped.
        self.assertEqual(err, "tessor-cli: reduce stopped by Ctrl-C; what it had done is kept\n")
        result = json.loads(out)
        self.assertEqual((result["stopped"], result["saved"], result["guarantee"]["correct"]), (True, "stopped", 3))
        full, kept = self.lines("odd"), self.lines("stopped")
        self.assertEqual((len(full), len(kept)), (result["full"], result["reduced"]))
        self.assertLess(len(kept), len(full))
        # Every line of the full list has at least one kept line with 3 of its numbers.
        self.assertTrue(all(any(len(line & k) >= 3 for k in kept) for line in full))

    def test_a_bar_on_a_terminal_only(self):
        master, slave = pty.openpty()
        p = subprocess.Popen(self.reduce, stdout=subprocess.PIPE, stderr=slave, text=True)
        os.close(slave)
        time.sleep(3)
        p.send_signal(signal.SIGINT)
        p.communicate(timeout=60)
        seen = b""
        while True:
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break
            if not chunk:
                break
            seen += chunk
        os.close(master)
        self.assertEqual(p.returncode, 130)
        self.assertRegex(seen.decode(), r"\[#*\.*\] +\d+%  \d+:\d\d left")


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    SOURCE = os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
