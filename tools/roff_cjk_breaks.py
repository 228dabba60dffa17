#!/usr/bin/env python3
"""Adds line-break points to the Japanese text of a manual page.

groff 1.22 breaks lines only at spaces, so a run of Japanese text without one overflows the
page. This puts the zero-width break point \\: between two characters of a text line wherever
Japanese line breaking allows it: not before closing punctuation or small kana, not after
opening punctuation, and never inside ASCII words. A text line that ends in Japanese and is
followed by one that starts in Japanese is joined to it with \\c, since a line end would
otherwise print as a space. Request lines (starting with . or ') are left as they are.

Usage: roff_cjk_breaks.py IN OUT
"""
import sys

NO_BREAK_BEFORE = set("、。，．・：；？！）」』】〕〉》ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ〜")
NO_BREAK_AFTER = set("（「『【〔〈《")


def breakable(before: str, after: str) -> bool:
    if before.isascii() and after.isascii():
        return False
    if before.isspace() or after.isspace():
        return False
    return after not in NO_BREAK_BEFORE and before not in NO_BREAK_AFTER


def is_text(line: str) -> bool:
    return bool(line) and not line.startswith((".", "'"))


def add_breaks(line: str, following: str) -> str:
    if not is_text(line):
        return line
    out = [line[0]]
    for before, after in zip(line, line[1:]):
        # A roff escape begins with a backslash; nothing goes between it and its name.
        if breakable(before, after) and before != "\\":
            out.append("\\:")
        out.append(after)
    last = line[-1]
    if is_text(following) and not last.isascii() and not following[0].isascii():
        if breakable(last, following[0]):
            out.append("\\:")
        out.append("\\c")
    return "".join(out)


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as source:
        lines = source.read().split("\n")
    with open(sys.argv[2], "w", encoding="utf-8") as target:
        following = lines[1:] + [""]
        target.write("\n".join(add_breaks(line, nxt) for line, nxt in zip(lines, following)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
