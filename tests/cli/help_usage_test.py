#!/usr/bin/env python3
"""tessor-cli's help and usage errors: every command explains itself with --help (what it does, each argument
and option, an example) and exits 0; a wrong command line names the wrong argument, shows the command's usage
on stderr and exits 2, writing nothing.

usage: help_usage_test.py TESSOR_CLI
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI = None

# Each command (or command and subcommand), its arguments, and a wrong command line with what the message names.
COMMANDS = [
    ("info", ["LOTFILE"], ["info"], "LOTFILE"),
    ("catalogue", ["LOTFILE"], ["catalogue", "a.lot", "extra"], "extra"),
    ("classify", ["LOTFILE", "NUMBERS"], ["classify", "a.lot"], "NUMBERS"),
    ("count", ["LOTFILE", "FILTERFILE", "TITLE"], ["count", "a.lot", "f"], "TITLE"),
    ("build", ["LOTFILE", "FILTERFILE", "TITLE", "--failing", "--save", "--print"],
     ["build", "a.lot", "f", "t", "--save"], "--save"),
    ("check", ["LOTFILE", "LINESET_TITLE", "--draws", "--all"], ["check", "a.lot", "s", "--draws", "x"], "--draws"),
    ("assess", ["LOTFILE", "LINESET_TITLE", "FILTERFILE", "SET_TITLE"], ["assess", "a.lot", "s", "f"], "SET_TITLE"),
    ("reduce", ["LOTFILE", "LINESET_TITLE", "--correct", "--entries", "--passes", "--optimum"],
     ["reduce", "a.lot", "s", "--entries", "4"], "--entries"),
    ("stats", ["LOTFILE", "KIND", "--draws", "--report"], ["stats", "a.lot", "numbers"], "KIND"),
    ("hotcold", ["LOTFILE", "RATING", "--margin"], ["hotcold", "a.lot", "hot", "--margin", "x"], "--margin"),
    ("winning-filters", ["LOTFILE", "--draws"], ["winning-filters", "a.lot", "--frob"], "--frob"),
    ("winning-sets", ["LOTFILE", "--draws", "--min", "--max"], ["winning-sets", "a.lot", "--min", "-x"], "--min"),
    ("print", ["LOTFILE", "WHAT", "--pdf", "--set", "--range"], ["print", "a.lot", "coupons", "--pdf", "x.pdf"], "--set"),
    ("update", ["LOTFILE", "--all", "--new", "--source", "--deadline"], ["update", "--deadline", "0", "--all"],
     "--deadline"),
    ("history export", ["LOTFILE", "TXTFILE", "--csv"], ["history", "export", "a.lot"], "TXTFILE"),
    ("history import", ["LOTFILE", "TXTFILE", "--duplicates", "--columns", "--date-form"],
     ["history", "import", "a.lot", "t.txt", "--duplicates=maybe"], "--duplicates"),
    ("history add", ["LOTFILE", "DATE", "NUMBERS", "--bonus", "--draw"], ["history", "add", "a.lot", "1/1/2005", "1", "x"],
     "NUMBERS"),
    ("history delete", ["LOTFILE", "DATE", "--draw"], ["history", "delete", "a.lot"], "DATE"),
    ("lineset list", ["LOTFILE"], ["lineset", "list"], "LOTFILE"),
    ("lineset show", ["LOTFILE", "LINESET_TITLE"], ["lineset", "show", "a.lot"], "LINESET_TITLE"),
    ("lineset export", ["LOTFILE", "LINESET_TITLE", "FILE", "--format"],
     ["lineset", "export", "a.lot", "s", "f.txt", "--format", "tab"], "--format"),
    ("lineset import", ["LOTFILE", "LINESET_TITLE", "FILE"], ["lineset", "import", "a.lot", "s"], "FILE"),
    ("filters new", ["LOTFILE", "FILTERFILE", "TITLE"], ["filters", "new", "a.lot", "f.f49"], "TITLE"),
    ("filters add", ["LOTFILE", "FILTERFILE", "TITLE", "--group", "--bankers", "--number-set", "--pairs", "--triads",
                     "--bonus"], ["filters", "add", "a.lot", "f.f49", "t", "--bankers"], "--bankers"),
    ("filters remove", ["LOTFILE", "FILTERFILE", "TITLE", "--group", "--bankers"],
     ["filters", "remove", "a.lot", "f.f49", "t", "--sets"], "--sets"),
    ("filters list", ["LOTFILE", "FILTERFILE"], ["filters", "list", "a.lot"], "FILTERFILE"),
    ("filters show", ["LOTFILE", "FILTERFILE", "TITLE"], ["filters", "show", "a.lot", "f.f49"], "TITLE"),
    ("filters delete", ["LOTFILE", "FILTERFILE", "TITLE"], ["filters", "delete"], "LOTFILE"),
    ("settings get", ["SECTION", "KEY", "--json"], ["settings", "get", "Settings"], "KEY"),
    ("settings set", ["SECTION", "KEY", "VALUE"], ["settings", "set", "Settings", "Tour"], "VALUE"),
    ("history", [], ["history", "show", "a.lot"], '"show"'),
]


class HelpAndUsageTest(unittest.TestCase):
    def run_cli(self, *args):
        with tempfile.TemporaryDirectory() as work:
            p = subprocess.run([CLI, "--dir", work, *args], capture_output=True, text=True, timeout=60)
            self.assertEqual(os.listdir(work), [], args)
        return p.returncode, p.stdout, p.stderr

    def test_every_command_explains_itself(self):
        rc, out, err = self.run_cli("--help")
        self.assertEqual((rc, err), (0, ""))
        self.assertIn("Exit status: 0", out)
        for name, arguments, _, _ in COMMANDS:
            if not arguments:
                continue
            self.assertIn("\n  " + name.split()[0] + " ", out)
            rc, out_c, err_c = self.run_cli(*name.split(), "--help")
            self.assertEqual((rc, err_c), (0, ""), name)
            self.assertIn("Usage: tessor-cli %s [OPTIONS]" % name, out_c)
            self.assertIn("Example:\n  tessor-cli %s " % name, out_c)
            for argument in arguments:
                self.assertRegex(out_c, r"\n  %s[ ,]" % re.escape(argument), (name, argument))

    def test_a_wrong_command_line_names_the_argument_and_exits_2(self):
        for name, _, args, named in COMMANDS:
            rc, out, err = self.run_cli(*args)
            self.assertEqual((rc, out), (2, ""), args)
            self.assertIn(named, err.splitlines()[0], args)
            self.assertIn("usage: tessor-cli [--dir DIR] %s" % name, err, args)
        rc, out, err = self.run_cli("frobnicate")
        self.assertEqual((rc, out, err.splitlines()[0]), (2, "", 'tessor-cli: unknown command "frobnicate"'))

    def test_version(self):
        rc, out, err = self.run_cli("--version")
        self.assertEqual((rc, err), (0, ""))
        self.assertRegex(out, r"^tessor-cli \d+\.\d+\n$")


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1])
