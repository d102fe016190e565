#!/usr/bin/env python3
"""tessor-cli(1) and the bash completion are made from the commands' own descriptions: the page holds every
command of --help with its usage, renders with man, and the completion offers commands, subcommands, options
and the lottery and filter files of the working folder.

usage: manual_test.py TESSOR_CLI
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = None


class ManualTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tessor_cli_man_")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_the_page_holds_every_command(self):
        page = os.path.join(self.tmp, "tessor-cli.1")
        subprocess.run([CLI, "--write-manual-page", page], check=True)
        with open(page) as f:
            text = f.read()
        commands = re.findall(r"^  ([a-z][a-z-]*) ", subprocess.run([CLI, "--help"], capture_output=True, text=True).stdout,
                              re.M)
        self.assertIn("info", commands)
        for command in commands:
            self.assertIn('.SS "%s' % command.replace("-", "\\-"), text)
        self.assertIn(".SH EXIT STATUS", text)
        if shutil.which("man"):
            shown = subprocess.run(["man", "-l", page], capture_output=True, text=True,
                                   env=dict(os.environ, MANWIDTH="100"))
            self.assertEqual((shown.returncode, shown.stderr), (0, ""))
            self.assertIn("filters add LOTFILE FILTERFILE TITLE", re.sub(".\x08", "", shown.stdout))

    def test_completion(self):
        script = os.path.join(self.tmp, "tessor-cli.bash")
        subprocess.run([CLI, "--write-bash-completion", script], check=True)
        for name in ("a.lot", "b.f49", "notes.txt"):
            open(os.path.join(self.tmp, name), "w").close()
        probe = ('source "$1"; cd "$2"; t() { COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); '
                 'COMPREPLY=(); _tessor_cli; echo "${COMPREPLY[*]}"; }; '
                 't tessor-cli fil; t tessor-cli filters a; t tessor-cli count a.lot --; t tessor-cli count ""')
        out = subprocess.run(["bash", "-c", probe, "probe", script, self.tmp], capture_output=True, text=True,
                             check=True).stdout.splitlines()
        self.assertEqual(out, ["filters", "add", "--help --json", "a.lot b.f49"])


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1])
