# SPDX-License-Identifier: GPL-3.0-or-later
"""The registrable kanji from Unihan agree with KANJIDIC2's grades; their readings are usable."""
import os
import sys
import unittest

# The tool's path comes first on the command line; no bytecode is left beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(sys.argv.pop(1))))
import make_name_kanji as tool  # noqa: E402

INSTALLED = os.path.exists(tool.DEFAULT_UNIHAN) and os.path.exists(tool.DEFAULT_KANJIDIC)


@unittest.skipUnless(INSTALLED, "unicode-data or kanjidic-xml is not installed")
class NameKanji(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.unihan = tool.read_unihan_lists(tool.DEFAULT_UNIHAN)
        grades, cls.readings = tool.read_kanjidic(tool.DEFAULT_KANJIDIC)
        cls.kanjidic = tool.kanjidic_lists(grades)

    def test_the_two_sources_agree(self):
        (joyo, jinmeiyo), (grade_joyo, grade_jinmeiyo) = self.unihan, self.kanjidic
        self.assertEqual(len(grade_joyo), 2136)
        self.assertEqual(len(grade_jinmeiyo), 863)
        self.assertEqual(jinmeiyo, grade_jinmeiyo)
        # Unihan also lists the popular forms that the 常用 list allows beside 剝 𠮟 塡 頰;
        # KANJIDIC2 grades only the list's own forms.
        self.assertEqual(joyo - grade_joyo, set("剥叱填頬"))
        self.assertEqual(grade_joyo - joyo, set())
        self.assertFalse(joyo & jinmeiyo)

    def test_readings_of_names(self):
        cases = [("陽", "はる"), ("翔", "と"), ("翔", "しょう"), ("太", "た"), ("郎", "ろう")]
        for character, reading in cases:
            with self.subTest(character=character, reading=reading):
                self.assertIn(reading, self.readings[character])
        self.assertNotIn("と.ぶ", self.readings["翔"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
