#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adds line-break points to the Japanese text of a manual page.

groff 1.22 breaks lines only at spaces, so a run of Japanese text without one overflows the
page. This puts the zero-width break point \\: between two characters of a text line wherever
Japanese line breaking allows it: not before closing punctuation or small kana, not after
opening punctuation, and never inside ASCII words. Font escapes (\\fB, \\fI, \\fP, \\fR) take no
room, so the characters on either side of them decide. A text line that ends in Japanese is
joined to the next text line with \\c when that starts in Japanese or the line ends in
punctuation, since the line end would otherwise print as a space. Request lines (starting with
. or ') are left as they are.

Usage: roff_cjk_breaks.py IN OUT
"""
import sys

NO_BREAK_BEFORE = set("、。，．・：；？！）」』】〕〉》ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ〜")
NO_BREAK_AFTER = set("（「『【〔〈《")
CLOSING = set("、。，．）」』】〕〉》")


def breakable(before: str, after: str) -> bool:
    if before.isascii() and after.isascii():
        return False
    if before.isspace() or after.isspace():
        return False
    return after not in NO_BREAK_BEFORE and before not in NO_BREAK_AFTER


def units(line: str):
    """Splits a line into (text, visible character or None for an escape taking no room)."""
    i = 0
    while i < len(line):
        if line[i] == "\\" and i + 1 < len(line):
            if line[i + 1] == "f" and i + 2 < len(line):
                yield line[i : i + 3], None
                i += 3
            else:
                yield line[i : i + 2], line[i + 1]
                i += 2
        else:
            yield line[i], line[i]
            i += 1


def is_text(line: str) -> bool:
    return bool(line) and not line.startswith((".", "'"))


def add_breaks(line: str, following: str) -> str:
    if not is_text(line):
        return line
    out = []
    previous = None  # the last visible character so far
    pending = []  # escapes since that character
    for text, visible in units(line):
        if visible is None:
            pending.append(text)
            continue
        if previous is not None and breakable(previous, visible):
            out.append("\\:")
        out.extend(pending)
        pending = []
        out.append(text)
        previous = visible
    out.extend(pending)
    if is_text(following) and previous is not None and not previous.isascii():
        first = next((v for _, v in units(following) if v is not None), " ")
        if not first.isascii() or previous in CLOSING:
            if breakable(previous, first):
                out.append("\\:")
            out.append("\\c")
    return "".join(out)


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as source:
        lines = source.read().split("\n")
    following = lines[1:] + [""]
    with open(sys.argv[2], "w", encoding="utf-8") as target:
        target.write("\n".join(add_breaks(line, nxt) for line, nxt in zip(lines, following)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
