#!/usr/bin/env python3
"""Tests of the cheat list build step: what it refuses, and that source notes stay out of the document."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

BUILDER = pathlib.Path(__file__).resolve().parents[2] / "tools" / "build_cheatlist.py"

GOOD_ENTRY = (
    "《甲》\n"
    "# 出处: https://example.jp/a 发售日\n"
    "Kou\n"
    "KONAMI 88.02.09类型：ACT\n"
    "秘技：按住A\n"
)


def build(source):
    """Runs the builder on one source file; returns (exit status, stderr, UTF-8 document or None)."""
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        (folder / "10-test.txt").write_text(source, encoding="utf-8")
        run = subprocess.run(
            [sys.executable, str(BUILDER), str(folder), str(folder / "out.gbk"), str(folder / "out.txt")],
            capture_output=True, text=True)
        document = (folder / "out.txt").read_text(encoding="utf-8") if run.returncode == 0 else None
        return run.returncode, run.stderr, document


class SourceLines(unittest.TestCase):
    def test_entry_with_a_source_builds_and_the_source_stays_out(self):
        status, stderr, document = build(GOOD_ENTRY)
        self.assertEqual(status, 0, stderr)
        self.assertEqual(document, "001.《甲》  \n【1】《甲》  \nKou\nKONAMI 88.02.09类型：ACT\n秘技：按住A\n\n")

    def test_sources_may_stand_anywhere_inside_the_entry(self):
        source = "《甲》\nKou\n# 出处: http://example.jp/b\nKONAMI 88.02.09类型：ACT\n秘技：按住A\n"
        self.assertEqual(build(source)[0], 0)

    def test_faulty_sources_stop_the_build(self):
        cases = [
            # (fault, source, words the message must hold)
            ("an entry without any source", GOOD_ENTRY + "\n《乙》\nOtsu\nM 88.01.01类型：ACT\n秘技：B\n",
             ["10-test.txt:7", "《乙》", "# 出处: URL"]),
            ("a source line before any title", "# 出处: https://example.jp/x\n\n" + GOOD_ENTRY,
             ["10-test.txt:1", "after the title line"]),
            ("a source line between two entries", GOOD_ENTRY + "\n# 出处: https://example.jp/x\n",
             ["10-test.txt:7", "after the title line"]),
            ("a source without a URL", GOOD_ENTRY.replace("https://example.jp/a 发售日", "发售日"),
             ["10-test.txt:2", "# 出处: URL"]),
            ("a full-width colon", GOOD_ENTRY.replace("# 出处:", "# 出处："), ["10-test.txt:2"]),
            ("a URL that is no web address", GOOD_ENTRY.replace("https://", "file:///"), ["10-test.txt:2"]),
            ("no colon after the word", GOOD_ENTRY.replace("# 出处:", "# 出处"), ["10-test.txt:2"]),
        ]
        for fault, source, words in cases:
            with self.subTest(fault):
                status, stderr, _ = build(source)
                self.assertEqual(status, 1, fault)
                for word in words:
                    self.assertIn(word, stderr, fault)

    def test_other_comments_are_free(self):
        self.assertEqual(build("# Action games.\n" + GOOD_ENTRY + "# a note\n")[0], 0)


def entry(title, body_lines):
    return f"{title}\n# 出处: https://example.jp/a\n" + "".join(f"秘技{n}\n" for n in range(body_lines))


class BlockLength(unittest.TestCase):
    """The lookup shows at most 99 lines of a block, its header included; the list's closing empty
    line belongs to the last block. The build step lets through exactly the entries it can show."""

    def test_the_limit_holds_for_an_entry_in_the_middle_and_for_the_last(self):
        cases = [
            # (where, source, builds)
            ("middle entry at the limit", entry("《甲》", 98) + "\n" + entry("《乙》", 1), True),
            ("middle entry over the limit", entry("《甲》", 99) + "\n" + entry("《乙》", 1), False),
            ("last entry at the limit", entry("《甲》", 1) + "\n" + entry("《乙》", 97), True),
            ("last entry with a middle entry's limit", entry("《甲》", 1) + "\n" + entry("《乙》", 98), False),
        ]
        for where, source, builds in cases:
            with self.subTest(where):
                status, stderr, document = build(source)
                self.assertEqual(status == 0, builds, stderr)
                if builds:
                    lines = document.split("\n")[:-1]
                    last_header = max(i for i, line in enumerate(lines) if line.startswith("【"))
                    first_header = min(i for i, line in enumerate(lines) if line.startswith("【"))
                    self.assertLessEqual(len(lines) - last_header, 99, "the last block as the lookup reads it")
                    self.assertLessEqual(last_header - first_header, 99, "the first block")
                else:
                    self.assertIn("at most 98 body lines, the last entry 97", stderr)


if __name__ == "__main__":
    unittest.main()
