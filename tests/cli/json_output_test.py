#!/usr/bin/env python3
"""tessor-cli --json: each command's object parses and holds the figures its text output shows, on the demo
5/35 lottery (data/updates) with a filter set and a line set built here.

usage: json_output_test.py TESSOR_CLI SOURCE_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = None
SOURCE = None


class JsonOutputTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="tessor_cli_json_")
        for name in ("demo535.lot", "demo535.hst"):
            shutil.copy(os.path.join(SOURCE, "data", "updates", name), cls.dir)
        with open(os.path.join(cls.dir, "tessor.f35"), "wb") as f:
            f.write(b"[Odd and low]5.2.0\r\nCategory 0, group 5\r\nCategory 1, group 5\r\n\r\n")
        r = subprocess.run([CLI, "--dir", cls.dir, "build", "demo535.lot", "tessor.f35", "Odd and low", "--save", "mine"],
                           capture_output=True, text=True)
        assert r.returncode == 0, r.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def text(self, *args):
        r = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, text=True, timeout=120)
        self.assertEqual((r.returncode, r.stderr), (0, ""), args)
        return r.stdout.splitlines()

    def json(self, *args):
        r = subprocess.run([CLI, "--dir", self.dir, *args, "--json"], capture_output=True, text=True, timeout=120)
        self.assertEqual((r.returncode, r.stderr), (0, ""), args)
        return json.loads(r.stdout)

    def test_info_and_count(self):
        text = dict(line.split(": ", 1) for line in self.text("info", "demo535.lot"))
        j = self.json("info", "demo535.lot")
        self.assertEqual((j["name"], j["shape"], "{:,}".format(j["lines"]), str(j["draws"]), j["latest"]),
                         (text["Name"], text["Shape"], text["Lines"], text["Draws"], text["Latest"]))
        count = self.text("count", "demo535.lot", "tessor.f35", "Odd and low")
        self.assertEqual(self.json("count", "demo535.lot", "tessor.f35", "Odd and low"), {"lines": int(count[0])})

    def test_line_sets(self):
        self.assertEqual(self.json("lineset", "list", "demo535.lot")["titles"], self.text("lineset", "list", "demo535.lot"))
        shown = self.json("lineset", "show", "demo535.lot", "mine")
        text = self.text("lineset", "show", "demo535.lot", "mine")
        self.assertEqual(shown["count"], len(text))
        self.assertEqual([line["numbers"] for line in shown["lines"]], [[int(n) for n in t.split("\t")] for t in text])

    def test_check_assess_and_reduce(self):
        text = self.text("check", "demo535.lot", "mine", "--draws", "200")
        j = self.json("check", "demo535.lot", "mine", "--draws", "200")
        rows = [line.split("\t") for line in text]
        labels = {r[0]: r[1] for r in rows if len(r) == 2}
        self.assertEqual(labels["Entries checked:"], "{:,}".format(j["entries_checked"]))
        self.assertEqual(labels["Value:"], j["value"])
        self.assertEqual(labels["Draws checked:"], j["draws_checked"])
        self.assertEqual(rows[-len(j["expected"]):], [[e["label"], e["expected"], str(e["actual"]),
                                                       str(e["winning_draws"])] for e in j["expected"]])
        self.assertEqual(self.json("assess", "demo535.lot", "mine")["results"],
                         [line.split("\t") for line in self.text("assess", "demo535.lot", "mine")])
        args = ("reduce", "demo535.lot", "mine", "--correct", "3", "--entries", "1", "--passes", "3", "--seed", "7")
        text = self.text(*args)
        j = self.json(*args)
        self.assertEqual(j["results"], [line.split("\t") for line in text])
        self.assertEqual(["Lines in full list:", str(j["full"])], j["results"][0])
        self.assertEqual(["Lines in reduced list:", str(j["reduced"])], j["results"][1])
        self.assertEqual(text[-1], "Guaranteed minimum win: %d entry with %d correct"
                         % (j["guarantee"]["entries"], j["guarantee"]["correct"]))

    def test_statistics(self):
        for kind in ("group", "number", "pairs"):
            j = self.json("stats", "demo535.lot", kind, "--draws", "50")
            self.assertEqual(j["rows"], [line.split("\t") for line in self.text("stats", "demo535.lot", kind, "--draws", "50")])
        text = self.text("hotcold", "demo535.lot", "cold")
        j = self.json("hotcold", "demo535.lot", "cold")
        groups = ["%d\t%d" % (g["category"], g["group"]) for g in j["groups"]]
        self.assertEqual(text, groups + [j["back_test_heading"]] + ["%s\t%s" % (r["fail"], r["share"]) for r in j["back_test"]])
        for args in (("winning-filters", "demo535.lot", "--draws", "8"),
                     ("winning-sets", "demo535.lot", "--draws", "40", "--min", "3", "--max", "5")):
            j = self.json(*args)
            self.assertEqual(self.text(*args), [j["title"]] + ["\t".join(r) for r in j["rows"]] + [j["summary"]], args)


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv[1])
    SOURCE = os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
