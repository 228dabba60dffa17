# SPDX-License-Identifier: GPL-3.0-or-later
"""The break points roff_cjk_breaks.py adds to Japanese manual page text."""
import os
import sys
import unittest

# The tool's path comes first on the command line; no bytecode is left beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(sys.argv.pop(1))))
import roff_cjk_breaks as tool  # noqa: E402


class AddBreaks(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("between kanji, not before 、 or 。", "姓名、判断。", "", "姓\\:名、\\:判\\:断。"),
            ("not after an opening bracket", "（画数）", "", "（画\\:数）"),
            ("ASCII words stay whole", "Name.txt を", "", "Name.txt を"),
            ("font escapes take no room", "\\fB名\\fP、", "", "\\fB名\\fP、"),
            ("escape between kanji", "名\\fI前\\fP", "", "名\\:\\fI前\\fP"),
            ("request lines untouched", ".B 姓名", "", ".B 姓名"),
            ("Japanese line ends join", "姓と", "名を", "姓\\:と\\:\\c"),
            ("punctuation joins before ASCII", "です。", "--sei", "で\\:す。\\:\\c"),
            ("no join before a request", "です", ".B x", "で\\:す"),
            ("no join into an opening bracket's inside", "名（", "画", "名\\:（\\c"),
        ]
        for name, line, following, expected in cases:
            with self.subTest(name):
                self.assertEqual(tool.add_breaks(line, following), expected)


if __name__ == "__main__":
    unittest.main()
