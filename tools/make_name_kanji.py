#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the kanji that a child's name may use, with their readings, for the candidate generator.

The two lists come from Unicode's Unihan data (Debian's unicode-data): kJoyoKanji (常用漢字,
with the four popular forms the list allows beside its own) and kJinmeiyoKanji (人名用漢字). The
readings come from KANJIDIC2 (Debian's kanjidic-xml): on readings in hiragana, kun readings up
to the "." of the okurigana, and the readings used in names, all without the affix marks "-".

Output, UTF-8 with LF: comment lines starting with "#", then one kanji a line: the character,
TAB, "j" (常用) or "n" (人名用), TAB, its readings separated by spaces (may be empty).

Usage: make_name_kanji.py [UNIHAN_OTHER_MAPPINGS_BZ2 [KANJIDIC2_XML_GZ]] > NameKanji.txt
"""

import bz2
import gzip
import sys
import xml.etree.ElementTree as ElementTree

DEFAULT_UNIHAN = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"
DEFAULT_KANJIDIC = "/usr/share/edict/kanjidic2.xml.gz"

HEADER = """\
# Kanji for children's names: character, TAB, j (常用漢字) or n (人名用漢字), TAB, readings.
# Lists from Unicode's Unihan data (kJoyoKanji, kJinmeiyoKanji); readings from KANJIDIC2,
# the property of the Electronic Dictionary Research and Development Group (EDRDG), used in
# conformance with the Group's licence, CC BY-SA 4.0 (https://www.edrdg.org/edrdg/licence.html).
"""


def read_unihan_lists(path):
    """The characters of kJoyoKanji and kJinmeiyoKanji, as two sets."""
    joyo, jinmeiyo = set(), set()
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, field, _ = line.rstrip("\n").split("\t", 2)
            character = chr(int(code[2:], 16))
            if field == "kJoyoKanji":
                joyo.add(character)
            elif field == "kJinmeiyoKanji":
                jinmeiyo.add(character)
    return joyo, jinmeiyo


def to_hiragana(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in text)


def read_kanjidic(path):
    """Per character: its KANJIDIC2 grade (0 for none) and its readings in first-seen order."""
    grades, readings = {}, {}
    with gzip.open(path) as source:
        for _, element in ElementTree.iterparse(source):
            if element.tag != "character":
                continue
            literal = element.findtext("literal")
            grades[literal] = int(element.findtext("misc/grade") or 0)
            found = []
            for reading in element.iter("reading"):
                kind = reading.get("r_type")
                if kind == "ja_on":
                    found.append(to_hiragana(reading.text).replace("-", ""))
                elif kind == "ja_kun":
                    found.append(reading.text.split(".")[0].replace("-", ""))
            found.extend(nanori.text for nanori in element.iter("nanori"))
            readings[literal] = list(dict.fromkeys(r for r in found if r))
            element.clear()
    return grades, readings


def kanjidic_lists(grades):
    """The 常用 (grades 1-6 and 8) and 人名用 (grades 9 and 10) characters of KANJIDIC2."""
    joyo = {c for c, g in grades.items() if 1 <= g <= 6 or g == 8}
    jinmeiyo = {c for c, g in grades.items() if g in (9, 10)}
    return joyo, jinmeiyo


def main(argv):
    unihan = argv[1] if len(argv) > 1 else DEFAULT_UNIHAN
    kanjidic = argv[2] if len(argv) > 2 else DEFAULT_KANJIDIC
    joyo, jinmeiyo = read_unihan_lists(unihan)
    _, readings = read_kanjidic(kanjidic)
    out = [HEADER]
    for character in sorted(joyo | jinmeiyo):
        kind = "j" if character in joyo else "n"
        out.append(f"{character}\t{kind}\t{' '.join(readings.get(character, []))}\n")
    sys.stdout.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
