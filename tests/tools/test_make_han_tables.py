#!/usr/bin/env python3
"""Tests of the build step that makes the loose search's tables from Unihan data."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
import make_han_tables  # noqa: E402

# Unihan lines as the files hold them, one case each.
READINGS = """# Unihan_Readings.txt excerpt
U+6597\tkHanyuPinyin\t32252.010:dǒu,zhǔ,dòu
U+6597\tkMandarin\tdòu dǒu
U+4F20\tkMandarin\tchuán
U+4F20\tkXHC1983\t0163.030:chuán 1520.030:zhuàn
U+5FCD\tkTGHZ2013\t314.040:rěn
U+7EFF\tkHanyuPinlu\tlǜ(128)
U+5463\tkHanyuPinyin\t10645.020:m̀
U+9B25\tkHanyuPinyin\t74515.010:dòu
U+3400\tkMandarin\tqiū
U+4E00\tkDefinition\tone
"""
VARIANTS = """U+9B25\tkSimplifiedVariant\tU+6597
U+4E7E\tkSimplifiedVariant\tU+4E7E U+5E72
U+8457\tkSimplifiedVariant\tU+7740 U+8457
U+5F8C\tkSimplifiedVariant\tU+540E
U+3401\tkSimplifiedVariant\tU+4E00
"""
NUMERIC = """U+4E8C\tkPrimaryNumeric\t2
U+5341\tkPrimaryNumeric\t10
U+767E\tkPrimaryNumeric\t100
U+5F0D\tkOtherNumeric\t2
"""
# UnicodeData.txt lines: Roman numerals (Nl), a circled digit (No), a digit (Nd).
UNICODE_DATA = """2161;ROMAN NUMERAL TWO;Nl;0;L;<compat> 0049 0049;;;2;N;;;;2171;
2169;ROMAN NUMERAL TEN;Nl;0;L;<compat> 0058;;;10;N;;;;2179;
216A;ROMAN NUMERAL ELEVEN;Nl;0;L;<compat> 0058 0049;;;11;N;;;;217A;
2171;SMALL ROMAN NUMERAL TWO;Nl;0;L;<compat> 0069 0069;;;2;N;;;2161;;2161
2461;CIRCLED DIGIT TWO;No;0;ON;<circle> 0032;;2;2;N;;;;;
FF12;FULLWIDTH DIGIT TWO;Nd;0;EN;<wide> 0032;2;2;2;N;;;;;
"""


def gbk(character):
    return make_han_tables.gbk_code(ord(character))


class Tables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            readings = pathlib.Path(folder, "Unihan_Readings.txt")
            variants = pathlib.Path(folder, "Unihan_Variants.txt")
            numeric = pathlib.Path(folder, "Unihan_NumericValues.txt")
            unicode_data = pathlib.Path(folder, "UnicodeData.txt")
            readings.write_text(READINGS, encoding="utf-8")
            variants.write_text(VARIANTS, encoding="utf-8")
            numeric.write_text(NUMERIC, encoding="utf-8")
            unicode_data.write_text(UNICODE_DATA, encoding="utf-8")
            cls.syllables, cls.simplified = make_han_tables.build_tables(
                make_han_tables.read_unihan(readings), make_han_tables.read_unihan(variants))
            cls.values, cls.numerals, cls.roman = make_han_tables.build_numbers(
                make_han_tables.read_unihan(numeric), make_han_tables.read_unicode_data(unicode_data))
            output = pathlib.Path(folder, "HanTablesData.cpp")
            cls.generated = subprocess.run([sys.executable, str(TOOLS / "make_han_tables.py"), str(readings),
                                            str(variants), str(numeric), str(unicode_data), str(output)],
                                           capture_output=True, text=True)
            cls.source = output.read_text(encoding="utf-8") if cls.generated.returncode == 0 else ""

    def test_readings(self):
        cases = [
            # (fault, character, spellings)
            ("the great dictionary's dead reading zhu taken beside the modern ones", "斗", ["dou"]),
            ("a second modern dictionary's reading missed", "传", ["chuan", "zhuan"]),
            ("a reading given with a location missed", "忍", ["ren"]),
            ("ü not typed as v and as u, or a frequency kept", "绿", ["lu", "lv"]),
            ("the great dictionary not asked where no modern one reads", "鬥", ["dou"]),
            ("a tone mark on a consonant kept", "呣", ["m"]),
        ]
        for fault, character, spellings in cases:
            with self.subTest(fault):
                self.assertEqual(self.syllables.get(gbk(character)), spellings)

    def test_only_characters_of_gbk_with_a_reading(self):
        self.assertEqual(sorted(self.syllables), sorted(gbk(c) for c in "斗传忍绿呣鬥"))

    def test_simplified_forms(self):
        # 乾 and 著 are Simplified forms of their own; U+3401 lies outside GBK.
        self.assertEqual(self.simplified, {gbk("鬥"): gbk("斗"), gbk("後"): gbk("后")})

    def test_numbers(self):
        # 百 is above ten, 弍 only another numeral, Ⅺ above ten; ② and ２ are no letter-like numbers.
        self.assertEqual(self.values, {gbk("二"): 2, gbk("十"): 10, gbk("Ⅱ"): 2, gbk("Ⅹ"): 10, gbk("ⅱ"): 2})
        self.assertEqual((self.numerals[2], self.numerals[10]), (gbk("二"), gbk("十")))
        self.assertEqual(self.roman, {2: "ii", 10: "x"})

    def test_the_source_is_written(self):
        self.assertEqual(self.generated.returncode, 0, self.generated.stderr)
        self.assertEqual(self.source.splitlines()[1],
                         "// 6 characters with 8 readings of 7 syllables; 2 Traditional characters; 5 numbers.")
        self.assertIn('const char kSyllableText[] = "chuandoululvmrenzhuan";', self.source)

    def test_a_reading_that_is_no_pinyin_stops_the_build(self):
        with tempfile.TemporaryDirectory() as folder:
            readings = pathlib.Path(folder, "r.txt")
            readings.write_text("U+6597\tkMandarin\tdo-u\n", encoding="utf-8")
            run = subprocess.run([sys.executable, str(TOOLS / "make_han_tables.py"), str(readings), str(readings),
                                  str(readings), str(readings), str(pathlib.Path(folder, "out.cpp"))],
                                 capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("do-u", run.stderr)


if __name__ == "__main__":
    unittest.main()
