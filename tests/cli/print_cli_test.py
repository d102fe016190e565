#!/usr/bin/env python3
"""tessor-cli print, end to end: the PDF is read back from outside the program with poppler-utils.

A 6/30 lottery with a three-board coupon is laid out byte by byte. The coupon page is rasterised at
254 dots per inch, so one pixel is 0.1 mm, one page unit: every mark must be dark inside its rectangle and
light just outside it, to within 0.3 mm.

usage: print_cli_test.py TESSOR_CLI
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = None
BANNER = "Produced by Tessor, the lottery filter and statistics program."
COUPON = 104  # offset of the coupon layout in the lottery record
W, H = 1500, 900  # coupon size
EY, EX = 30, 40  # mark extent along the coupon's y and x axes
MARGINS = (150, 300)
LINES = [[1, 2, 3, 4, 5, 6], [1, 9, 14, 20, 25, 28], [3, 8, 13, 19, 22, 27], [7, 12, 18, 24, 29, 30]]


def number_pos(n):
    return ((n - 1) % 5) * 60, ((n - 1) // 5) * 80


def board_pos(b):
    return (b - 1) * 400, 0


def lottery_bytes():
    d = bytearray(3312)
    d[0:11] = b"Print Lotto"
    d[50:59] = b"pr630.hst"
    struct.pack_into("<iii", d, 64, 0x2000, 30, 6)
    for n in range(1, 31):
        struct.pack_into("<ii", d, COUPON + 8 * (n - 1), *number_pos(n))
    for b in range(1, 4):
        struct.pack_into("<ii", d, COUPON + 800 + 8 * (b - 1), *board_pos(b))
    struct.pack_into("<ii", d, COUPON + 920, *MARGINS)
    struct.pack_into("<iiii", d, 1960, W, H, EY, EX)
    struct.pack_into("<i", d, 1976, 3)
    d[2424:2435] = b"tessor.f30\0"
    return bytes(d) + bytes(16560)


def draw_bytes(date, numbers):
    r = bytearray(128)
    r[0:11] = date.encode() + b"\0"
    struct.pack_into("<i6h2h", r, 12, 0, *numbers, 0, 0)
    return bytes(r)


def line_text(line):
    return "\t".join("%2d" % n for n in line)


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


class PrintCliTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="tessor-print-cli-")
        self.write("pr630.lot", lottery_bytes())
        self.write("pr630.hst", draw_bytes("19/03/2005", [1, 2, 3, 4, 5, 6]) +
                   draw_bytes("12/03/2005", [2, 7, 11, 19, 23, 30]))
        section = "[four]\r\n" + "".join(line_text(l) + "\r\n" for l in LINES) + "\r\n"
        self.write("Lotlines.630", ("\r\n" + section).encode())

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, data):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(data)

    def run_cli(self, *args):
        p = subprocess.run([CLI, "--dir", self.dir, *args], capture_output=True, text=True, cwd=self.dir)
        return p.returncode, p.stdout, p.stderr

    def pdf_text(self, name):
        """The page text with runs of blanks made one, as pdftotext's layout may widen or narrow them."""
        text = subprocess.run(["pdftotext", "-layout", os.path.join(self.dir, name), "-"], capture_output=True,
                              text=True, check=True).stdout
        return "\n".join(" ".join(row.split()) for row in text.split("\n"))

    def raster(self, name, page=1):
        base = os.path.join(self.dir, "page")
        subprocess.run(["pdftoppm", "-r", "254", "-gray", "-f", str(page), "-l", str(page), "-singlefile",
                        os.path.join(self.dir, name), base], check=True)
        return read_pgm(base + ".pgm")

    def test_lines_listing_text(self):
        rc, out, err = self.run_cli("print", "pr630.lot", "lines", "--set", "four", "--pdf", "lines.pdf")
        self.assertEqual(rc, 0, err)
        self.assertEqual(out, "1 of 1 pages\n")
        text = self.pdf_text("lines.pdf")
        self.assertIn("Tessor : four", text)
        self.assertIn("Page 1", text)
        self.assertIn("_" * 78, text)
        rows = [" ".join(str(n) for n in line) for line in LINES]
        for row in rows:
            self.assertIn("\n" + row + "\n", text)
        self.assertLess(text.index("Tessor : four"), text.index(rows[0]))
        self.assertLess(text.index(rows[-1]), text.index(BANNER))

    def test_report_and_paper_question(self):
        rc, out, err = self.run_cli("print", "pr630.lot", "report", "draws", "--pdf", "draws.pdf")
        self.assertEqual(rc, 0, err)
        text = self.pdf_text("draws.pdf")
        self.assertIn("Tessor - Draws Statistics [Last 2 from 2 draws]", text)
        self.assertIn("19/03/2005", text)
        self.assertIn(BANNER, text)
        # A sheet turned to landscape asks the A4 question (the command line answers OK).
        rc, out, err = self.run_cli("print", "pr630.lot", "report", "number", "--pdf", "n.pdf", "--paper-landscape")
        self.assertEqual(rc, 0, err)
        self.assertIn("Document 'Winning Number Statistics' is designed to be printed\n"
                      "on paper size A4 in portrait orientation.", err)

    def check_marks(self, pixels, width, rects):
        def dark(x, y):
            return pixels[y * width + x] < 128
        for (x0, y0, x1, y1) in rects:
            # Inside, 0.3 mm in from every edge: black; outside, 0.3 mm beyond: white.
            for x, y in ((x0 + 3, y0 + 3), (x1 - 4, y1 - 4), ((x0 + x1) // 2, (y0 + y1) // 2)):
                self.assertTrue(dark(x, y), (x0, y0, x1, y1, x, y))
            for x, y in ((x0 - 4, (y0 + y1) // 2), (x1 + 3, (y0 + y1) // 2), ((x0 + x1) // 2, y0 - 4),
                         ((x0 + x1) // 2, y1 + 3)):
                self.assertFalse(dark(x, y), (x0, y0, x1, y1, x, y))

    def test_coupon_marks_where_the_layout_puts_them(self):
        # Landscape, zero margins: the mark for coupon position (X, Y) starts at page position (X, Y).
        rc, out, err = self.run_cli("print", "pr630.lot", "coupons", "--set", "four", "--margins", "0,0",
                                    "--pdf", "c.pdf")
        self.assertEqual(rc, 0, err)
        self.assertEqual(out, "2 of 2 coupons\n")
        width, height, pixels = self.raster("c.pdf", 1)
        self.assertEqual(width, 2100)
        self.assertIn(height, (2970, 2971))
        rects = []
        for board, line in enumerate(LINES[:3], start=1):
            for n in line:
                X = number_pos(n)[0] + board_pos(board)[0] + MARGINS[0]
                Y = number_pos(n)[1] + board_pos(board)[1] + MARGINS[1]
                rects.append((X, Y, X + EX, Y + EY))
        self.check_marks(pixels, width, rects)
        dark_pixels = sum(1 for p in pixels if p < 128)
        self.assertAlmostEqual(dark_pixels, len(rects) * EX * EY, delta=len(rects) * 2 * (EX + EY))

    def test_coupon_range_portrait_reverse(self):
        rc, out, err = self.run_cli("print", "pr630.lot", "coupons", "--set", "four", "--range", "2",
                                    "--orient", "portrait", "--reverse", "--margins", "20,10", "--pdf", "c2.pdf")
        self.assertEqual(rc, 0, err)
        self.assertEqual(out, "1 of 2 coupons\n")
        width, height, pixels = self.raster("c2.pdf", 1)
        rects = []
        for n in LINES[3]:  # coupon 2 carries the fourth line on board 1
            X = number_pos(n)[0] + MARGINS[0]
            Y = number_pos(n)[1] + MARGINS[1]
            rects.append((Y - 10, W - X - 20 - EX, Y - 10 + EY, W - X - 20))
        self.check_marks(pixels, width, rects)

    def test_filters_list(self):
        self.write("tessor.f30", ("[Odd mix]6.2.0\r\nCategory 0, group 3\r\nCategory 1, group 2\r\n\r\n"
                                  "[Empty]6.2.0\r\n\r\n").encode())
        rc, out, err = self.run_cli("print", "pr630.lot", "filters", "tessor.f30", "--set", "Odd mix",
                                    "--pdf", "f.pdf")
        self.assertEqual(rc, 0, err)
        self.assertEqual(out, "1 of 1 pages\n")
        text = self.pdf_text("f.pdf")
        self.assertIn("Tessor Filters : Odd mix", text)
        self.assertIn("Filter Description Exp Every Actual Intervals", text)
        rows = [row for row in text.split("\n") if row.startswith(("Odd - Even 3 - 3", "Low - High 2 - 4"))]
        self.assertEqual(len(rows), 2, text)
        self.assertIn("Total filters: 2", text)
        self.assertLess(text.index("Total filters: 2"), text.index(BANNER))
        self.assertNotIn("\t", text)
        # An unknown set and a name outside the working folder are refused, and write nothing.
        for name, title in (("tessor.f30", "Nope"), ("../tessor.f30", "Odd mix")):
            rc, out, err = self.run_cli("print", "pr630.lot", "filters", name, "--set", title, "--pdf", "g.pdf")
            self.assertEqual(rc, 1, (name, err))
            self.assertFalse(os.path.exists(os.path.join(self.dir, "g.pdf")))

    def test_refusals(self):
        rc, out, err = self.run_cli("print", "pr630.lot", "coupons", "--set", "four", "--range", "2, 3",
                                    "--pdf", "x.pdf")
        self.assertEqual(rc, 1)
        self.assertIn("Please enter a number, or pair of numbers,\nbetween 1 and 2.", err)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "x.pdf")))
        rc, out, err = self.run_cli("print", "pr630.lot", "coupons", "--pdf", "x.pdf")
        self.assertEqual(rc, 2)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
