"""The break points roff_cjk_breaks.py adds to Japanese manual page text."""
import importlib.util
import sys
import unittest

spec = importlib.util.spec_from_file_location("roff_cjk_breaks", sys.argv.pop(1))
tool = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tool)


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
