#!/usr/bin/env python3
"""Lists the texts of the engine's string tables that the windows show, for translation.

The engine links no Qt, so its tables carry no translation marks. This reads their string constants
(adjacent literals joined, as the compiler joins them) and writes a C++ file that marks each one in the
"Tessor" context (where the windows look them up): lupdate reads it for the .ts files, and the windowed program compiles it to know the
engine's formats when it translates an already filled message.

  engine_texts.py OUTPUT HEADER...
"""
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "r": "\r", "0": "\0"}


def literals(code):
    """The string constants of a header, adjacent literals joined, comments skipped."""
    out, i, n = [], 0, len(code)
    current = None  # the constant being joined, while only spaces separate its literals
    while i < n:
        c = code[i]
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = n if i < 0 else i
            continue
        if code.startswith("/*", i):
            i = code.find("*/", i) + 2
            continue
        if c == "'":
            i = code.index("'", i + 2) + 1 if code[i + 1] != "\\" else code.index("'", i + 3) + 1
            current = None
            continue
        if c == '"':
            j, text = i + 1, []
            while code[j] != '"':
                if code[j] == "\\":
                    text.append(ESCAPES.get(code[j + 1], code[j + 1]))
                    j += 2
                else:
                    text.append(code[j])
                    j += 1
            if current is not None:
                out[-1] += "".join(text)
            else:
                out.append("".join(text))
            current = True
            i = j + 1
            continue
        if not c.isspace():
            current = None
        i += 1
    return out


def cxx(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'


def main():
    output, headers = sys.argv[1], sys.argv[2:]
    texts = []
    for header in headers:
        with open(header, encoding="utf-8") as f:
            for text in literals(f.read()):
                # Texts without a letter (number formats, separators) read the same in every language.
                if re.search(r"[A-Za-z]{2}", re.sub(r"%[-+ #0-9.]*[a-zA-Z]", "", text)) and text not in texts:
                    texts.append(text)
    body = "".join(f"    QT_TRANSLATE_NOOP(\"Tessor\", {cxx(t)}),\n" for t in texts)
    content = ("// Made by tools/engine_texts.py from the engine's string tables: do not edit.\n"
               "#include <QtGlobal>\n\n"
               "namespace tessor {\n\n"
               f"extern const char* const EngineTexts[];\nextern const int EngineTextCount;\n"
               f"const char* const EngineTexts[] = {{\n{body}}};\n"
               f"const int EngineTextCount = {len(texts)};\n\n"
               "}  // namespace tessor\n")
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == content:
                return 0
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
