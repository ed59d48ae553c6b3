# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the English of every message key, as the window's translation holds it, as a C++ table:
# the module words the libraries' messages in English without Qt. Each row is a context (the
# key's id), its Russian source text and its English translation.
#
#   english_texts.py TS OUTPUT
import sys
import xml.etree.ElementTree as tree


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"' + escaped + '"'


def main(ts, output):
    rows = []
    for context in tree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete"):
                continue
            rows.append("    {%s, %s, %s},\n" % (literal(name), literal(message.findtext("source")),
                                                 literal(translation.text or "")))
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Written by english_texts.py from the window's translation.\n")
        out.writelines(rows)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
