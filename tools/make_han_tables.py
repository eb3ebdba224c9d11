#!/usr/bin/env python3
"""Writes the loose search's tables of Han characters as C++ source, from the
Unihan data that Debian's unicode-data package installs: the toneless pinyin
readings of every GBK character that has one, and the Simplified form of every
GBK character whose Simplified form is another GBK character. Characters are
keyed by their two GBK bytes, so the core never converts text to look them up.

Numbers: the value of every GBK character that writes a number from 1 to 10
(the Han numerals of kPrimaryNumeric, and the letter-like numbers of
UnicodeData.txt such as Ⅱ and ⅱ), the Han numeral of each value, and the
Latin spelling of each Roman numeral (Ⅱ decomposes to II).

Readings: those of the modern dictionaries (kMandarin, kXHC1983, kTGHZ2013,
kHanyuPinlu), which between them give every common reading (传 chuan and
zhuan); kHanyuPinyin, whose great dictionary also lists long-dead readings,
only for a character that none of them reads. Tone marks are dropped; ü is
written v, as pinyin keyboards take it, and u as well.
"""

import argparse
import bz2
import pathlib
import re
import sys
import unicodedata

MODERN_FIELDS = ("kMandarin", "kXHC1983", "kTGHZ2013", "kHanyuPinlu")
FALLBACK_FIELD = "kHanyuPinyin"
# The tone marks (macron, acute, caron, grave) and the circumflex of ê.
DROPPED_MARKS = {"\u0304", "\u0301", "\u030c", "\u0300", "\u0302"}
# GBK's two-byte codes: lead 0x81..0xFE, trail 0x40..0xFE; the C++ side
# indexes its reading table the same way.
LEAD_FIRST, TRAIL_FIRST, TRAIL_COUNT = 0x81, 0x40, 0xFF - 0x40
SLOT_COUNT = (0xFF - LEAD_FIRST) * TRAIL_COUNT


def read_unihan(path):
    """{code point: {field: value}} from a Unihan file, plain or bzip2."""
    path = pathlib.Path(path)
    opener = bz2.open if path.suffix == ".bz2" else open
    fields = {}
    with opener(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("U+"):
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            fields.setdefault(int(code[2:], 16), {})[field] = value
    return fields


def toneless(reading):
    """The spellings of one pinyin reading without tones: ü as v, and as u."""
    letters = ""
    for mark in unicodedata.normalize("NFD", reading.strip().lower()):
        if mark == "\u0308":  # the diaeresis of ü
            letters = letters[:-1] + "v"
        elif mark not in DROPPED_MARKS:
            letters += mark
    if not re.fullmatch("[a-z]+", letters):
        raise ValueError(f"unexpected pinyin reading {reading!r}")
    return [letters, letters.replace("v", "u")] if "v" in letters else [letters]


def readings_in(field, value):
    """The readings that one Unihan field gives, with tones."""
    if field == "kMandarin":
        return value.split()
    if field == "kHanyuPinlu":
        return [entry.split("(")[0] for entry in value.split()]
    # kXHC1983, kTGHZ2013, kHanyuPinyin: "location,...:reading,..." entries.
    return [reading for entry in value.split() for reading in entry.rsplit(":", 1)[1].split(",")]


def syllables_of(fields):
    """The toneless readings of one character, sorted; empty when it has none."""
    readings = [r for field in MODERN_FIELDS if field in fields for r in readings_in(field, fields[field])]
    if not readings and FALLBACK_FIELD in fields:
        readings = readings_in(FALLBACK_FIELD, fields[FALLBACK_FIELD])
    return sorted({spelling for reading in readings for spelling in toneless(reading)})


def gbk_code(code_point):
    """The character's two GBK bytes as one number, or None outside GBK's two-byte codes."""
    try:
        encoded = chr(code_point).encode("gbk")
    except UnicodeEncodeError:
        return None
    return encoded[0] << 8 | encoded[1] if len(encoded) == 2 else None


def build_tables(readings, variants):
    """({GBK code: [syllable, ...]}, {Traditional GBK code: Simplified GBK code})."""
    syllables = {}
    for code_point, fields in readings.items():
        gbk = gbk_code(code_point)
        spelled = syllables_of(fields)
        if gbk is not None and spelled:
            syllables[gbk] = spelled
    simplified = {}
    for code_point, fields in variants.items():
        targets = [int(t[2:], 16) for t in fields.get("kSimplifiedVariant", "").split()]
        # A character listed among its own Simplified forms (乾) is already one.
        if not targets or code_point in targets:
            continue
        source, target = gbk_code(code_point), gbk_code(targets[0])
        if source is not None and target is not None:
            simplified[source] = target
    return syllables, simplified


def read_unicode_data(path):
    """[(code point, general category, numeric value, decomposition)] from UnicodeData.txt."""
    rows = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split(";")
            if len(fields) >= 9:
                rows.append((int(fields[0], 16), fields[2], fields[8], fields[5]))
    return rows


def build_numbers(numeric, unicode_data):
    """({GBK code: value}, {value: GBK code of its Han numeral}, {value: Roman numeral in Latin letters})
    for the values 1 to 10; a value the data lacks is left out, and the search then folds it in no form."""
    values, numerals, roman = {}, {}, {}
    for code_point, fields in numeric.items():
        value = fields.get("kPrimaryNumeric", "")
        gbk = gbk_code(code_point)
        if gbk is not None and value.isdigit() and 1 <= int(value) <= 10:
            values[gbk] = int(value)
            numerals.setdefault(int(value), gbk)
    for code_point, category, value, decomposition in unicode_data:
        if category != "Nl" or not value.isdigit() or not 1 <= int(value) <= 10:
            continue
        gbk = gbk_code(code_point)
        if gbk is not None:
            values[gbk] = int(value)
        letters = "".join(chr(int(part, 16)) for part in decomposition.split()[1:]
                          if decomposition.startswith("<compat>"))
        if re.fullmatch("[IVX]+", letters):
            roman[int(value)] = letters.lower()
    return values, numerals, roman


def slot(gbk):
    return ((gbk >> 8) - LEAD_FIRST) * TRAIL_COUNT + (gbk & 0xFF) - TRAIL_FIRST


def numbers(values, per_line=16):
    values = list(values)
    return ",\n".join("    " + ", ".join(str(v) for v in values[i:i + per_line])
                      for i in range(0, len(values), per_line))


def cpp_source(syllables, simplified, number_tables):
    names = sorted({s for spelled in syllables.values() for s in spelled})
    ids = {name: index for index, name in enumerate(names)}
    text_starts, text = [], ""
    for name in names:
        text_starts.append(len(text))
        text += name
    text_starts.append(len(text))
    reading_starts, reading_ids = [], []
    by_slot = {slot(gbk): spelled for gbk, spelled in syllables.items()}
    for index in range(SLOT_COUNT):
        reading_starts.append(len(reading_ids))
        reading_ids.extend(ids[name] for name in by_slot.get(index, []))
    reading_starts.append(len(reading_ids))
    if len(reading_ids) > 0xFFFF or len(text) > 0xFFFF:
        raise ValueError("the tables outgrow their 16-bit offsets")
    pairs = sorted(simplified.items())
    values, numerals, roman = number_tables
    number_pairs = sorted(values.items())
    number_bits = [0] * (0x10000 // 64)
    for code in values:
        number_bits[code // 64] |= 1 << (code % 64)
    roman_text = ", ".join(f'"{roman.get(value, "")}"' for value in range(11))
    return (
        "// Generated by tools/make_han_tables.py from the Unihan data; do not edit.\n"
        f"// {len(syllables)} characters with {len(reading_ids)} readings of {len(names)} syllables;"
        f" {len(pairs)} Traditional characters; {len(number_pairs)} numbers.\n\n"
        '#include "cheatlist/HanTables.h"\n\nnamespace han_tables {\n\n'
        f"const std::size_t kSyllableCount = {len(names)};\n"
        f'const char kSyllableText[] = "{text}";\n'
        f"const std::uint16_t kSyllableStart[] = {{\n{numbers(text_starts)}}};\n"
        f"const std::uint16_t kReadingStart[] = {{\n{numbers(reading_starts)}}};\n"
        f"const std::uint16_t kReadingSyllable[] = {{\n{numbers(reading_ids)}}};\n"
        f"const std::size_t kTraditionalCount = {len(pairs)};\n"
        f"const std::uint16_t kTraditionalCode[] = {{\n{numbers(t for t, _ in pairs)}}};\n"
        f"const std::uint16_t kSimplifiedCode[] = {{\n{numbers(s for _, s in pairs)}}};\n"
        f"const std::size_t kNumberCount = {len(number_pairs)};\n"
        f"const std::uint16_t kNumberCode[] = {{\n{numbers(c for c, _ in number_pairs)}}};\n"
        f"const std::uint8_t kNumberValue[] = {{\n{numbers(v for _, v in number_pairs)}}};\n"
        f"const std::uint64_t kNumberBits[] = {{\n{numbers((f'0x{w:x}' for w in number_bits), 8)}}};\n"
        f"const std::uint16_t kHanNumeral[] = {{\n{numbers(numerals.get(value, 0) for value in range(11))}}};\n"
        f"const char* const kRomanNumeral[] = {{{roman_text}}};\n"
        "\n}  // namespace han_tables\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("readings", help="Unihan_Readings.txt, plain or .bz2")
    parser.add_argument("variants", help="Unihan_Variants.txt, plain or .bz2")
    parser.add_argument("numeric", help="Unihan_NumericValues.txt, plain or .bz2")
    parser.add_argument("unicode_data", help="UnicodeData.txt")
    parser.add_argument("output", help="the C++ source to write")
    args = parser.parse_args()
    try:
        syllables, simplified = build_tables(read_unihan(args.readings), read_unihan(args.variants))
        number_tables = build_numbers(read_unihan(args.numeric), read_unicode_data(args.unicode_data))
    except (OSError, ValueError) as error:
        sys.exit(f"make_han_tables: {error}")
    source = cpp_source(syllables, simplified, number_tables)
    output = pathlib.Path(args.output)
    # An unchanged file keeps its time stamp, so nothing is compiled again.
    if not output.exists() or output.read_text(encoding="utf-8") != source:
        output.write_text(source, encoding="utf-8")


if __name__ == "__main__":
    main()
