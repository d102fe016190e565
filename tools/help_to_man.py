#!/usr/bin/env python3
"""Makes a program's manual page from its --help text, at build time, so the page says what --help says.

  help_to_man.py PROGRAM NAME SUMMARY VERSION OUT

The help text's first line ("Usage: ...") becomes the synopsis; its indented option lines ("  --home   text",
continued by deeper indented lines) become the options; any other lines, the description.
"""
import re
import subprocess
import sys


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def main():
    program, name, summary, version, out = sys.argv[1:6]
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    lines = help_text.splitlines()
    usage = lines[0][len("Usage: "):] if lines and lines[0].startswith("Usage: ") else name
    options, description = [], []
    for line in lines[1:]:
        m = re.match(r"^  (-\S+)\s+(.*)$", line)
        if m:
            options.append([m.group(1), m.group(2)])
        elif line.startswith("   ") and options:
            options[-1][1] += " " + line.strip()
        elif line.strip():
            description.append(line.strip())
    page = [".TH %s 1 \"\" \"%s %s\" \"User Commands\"" % (roff(name.upper()), roff(name), roff(version)),
            ".SH NAME", "%s \\- %s" % (roff(name), roff(summary)),
            ".SH SYNOPSIS", ".B %s" % roff(usage)]
    if description:
        page += [".SH DESCRIPTION", roff(" ".join(description))]
    if options:
        page.append(".SH OPTIONS")
        for option, text in options:
            page += [".TP", ".B %s" % roff(option), roff(text)]
    page += [".SH SEE ALSO", ".BR tessor\\-cli (1)"]
    with open(out, "w") as f:
        f.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
