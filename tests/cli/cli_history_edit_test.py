#!/usr/bin/env python3
"""tessor-cli history add/delete: single draws with the history editor's checks and messages.

usage: cli_history_edit_test.py TESSOR_CLI
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import cli_history_test as base
from cli_history_test import draw_bytes, history_dates, lottery_bytes


class HistoryEditTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-cli-edit-")
        self.write("t649.lot", lottery_bytes("CLI Test 6/49", "t649.hst"))
        self.write("t649.hst", draw_bytes("19/03/2005", [3, 11, 17, 25, 33, 41], [7])
                   + draw_bytes("05/03/2005", [10, 20, 30, 40, 45, 49], [1]))

    def tearDown(self):
        shutil.rmtree(self.dir)

    # The working-folder helpers of the info and import tests.
    path = base.CliTest.path
    read = base.CliTest.read
    write = base.CliTest.write
    run_cli = base.CliTest.run_cli

    def test_add_then_delete(self):
        rc, out, err = self.run_cli("history", "add", "t649.lot", "12/03/2005", "44", "7", "3", "12", "21", "9",
                                    "--bonus", "8")
        self.assertEqual((rc, out, err), (0, "", ""))
        self.assertEqual(history_dates(self.path("t649.hst")), ["19/03/2005", "12/03/2005", "05/03/2005"])
        self.assertEqual(struct.unpack_from("<6h2h", self.read("t649.hst"), 128 + 16), (3, 7, 9, 12, 21, 44, 8, 0))
        rc, out, _ = self.run_cli("info", "t649.lot")
        self.assertIn("Draws: 3\n", out)

        rc, out, err = self.run_cli("history", "delete", "t649.lot", "19/03/2005")
        self.assertEqual((rc, out, err), (0, "", ""))
        self.assertEqual(history_dates(self.path("t649.hst")), ["12/03/2005", "05/03/2005"])

    def test_refusals_leave_the_history_as_it_was(self):
        before = self.read("t649.hst")
        cases = [
            (["add", "t649.lot", "05/03/05", "1", "2", "3", "4", "5", "6", "--bonus", "7"],
             "The year must be entered in 4 digit format."),
            (["add", "t649.lot", "29/02/2005", "1", "2", "3", "4", "5", "6", "--bonus", "7"],
             "Please enter a valid date in the selected format."),
            (["add", "t649.lot", "01/01/2099", "1", "2", "3", "4", "5", "6", "--bonus", "7"],
             "Please enter a valid date in the selected format."),
            (["add", "t649.lot", "05/03/2005", "1", "2", "3", "4", "5", "6", "--bonus", "7"],
             "An entry for 05/03/2005 already exists."),
            (["add", "t649.lot", "12/03/2005", "1", "2", "3", "4", "5", "50", "--bonus", "7"],
             "Please enter a value which is valid for this lottery."),
            (["add", "t649.lot", "12/03/2005", "1", "2", "3", "4", "5", "6"],
             "Please enter a value which is valid for this lottery."),
            (["add", "t649.lot", "12/03/2005", "1", "2", "3", "4", "5", "6", "--bonus", "6"],
             "The same number cannot be entered twice."),
            (["add", "t649.lot", "12/03/2005", "1", "x"], "usage:"),
            (["delete", "t649.lot", "12/03/2005"], "There is no entry for 12/03/2005."),
        ]
        for args, message in cases:
            rc, out, err = self.run_cli("history", *args)
            self.assertNotEqual(rc, 0, args)
            self.assertIn(message, err, args)
            self.assertEqual(self.read("t649.hst"), before, args)

    def test_several_draws_a_day(self):
        lot = bytearray(lottery_bytes("Daily", "d649.hst", bonus=0))
        struct.pack_into("<i", lot, 76, 1)
        self.write("d649.lot", bytes(lot))
        self.write("d649.hst", b"")
        for draw in ("2", "1"):
            rc, _, err = self.run_cli("history", "add", "d649.lot", "05/03/2005", "1", "2", "3", "4", "5", "6",
                                      "--draw", draw)
            self.assertEqual(rc, 0, err)
        data = self.read("d649.hst")
        self.assertEqual([struct.unpack_from("<i", data, i + 12)[0] for i in (0, 128)], [2, 1])
        rc, _, err = self.run_cli("history", "add", "d649.lot", "05/03/2005", "1", "2", "3", "4", "5", "6",
                                  "--draw", "2")
        self.assertIn("An entry for 05/03/2005-2 already exists.", err)
        rc, _, err = self.run_cli("history", "delete", "d649.lot", "05/03/2005", "--draw", "2")
        self.assertEqual(rc, 0, err)
        self.assertEqual(len(self.read("d649.hst")), 128)


if __name__ == "__main__":
    base.CLI = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], "-v"])
