#!/usr/bin/env python3
"""Tests of the report that counts the cheat list's lines resting on one page."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import cheatlist_source_report  # noqa: E402

SOURCE = (
    "《甲》\n"
    "# 出处: https://one.example.jp/a 发售日\n"
    "Kou\n"
    "M 88.01.01类型：ACT\n"
    "三十条命：按住A\n"
    "\n"
    "《乙》\n"
    "# 出处: https://good.example.jp/b 发售日、三十条命\n"
    "# 出处: https://other.example.jp/c 三十条命\n"
    "# 出处: https://www.natsugee.com/d 隐藏关卡\n"
    "# 出处: https://sub.copy.example.jp/e 选关\n"
    "Otsu\n"
    "M 88.01.01类型：ACT\n"
    "三十条命：两页都写了\n"
    "隐藏关卡：只有机器写的一页\n"
    "选关：只有一个转载页\n"
    "音乐测试：没有一条出处提到\n"
)


class Counting(unittest.TestCase):
    def test_lines_are_counted_by_the_pages_that_name_them(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            (folder / "10-test.txt").write_text(SOURCE, encoding="utf-8")
            (folder / "copy-domains.list").write_text("copy.example.jp mirrors\n", encoding="utf-8")
            result = cheatlist_source_report.report(folder)
        self.assertEqual((result.entries, result.cheat_lines), (2, 5))
        # 甲's line (its entry's only page), 隐藏关卡 and 选关; 三十条命 in 乙 has two pages.
        self.assertEqual(result.one_page, 3)
        self.assertEqual(result.unnamed, 1)
        self.assertEqual({host: [line for _, line in lines] for host, lines in result.alone_on.items()},
                         {"natsugee.com": ["隐藏关卡：只有机器写的一页"], "copy.example.jp": ["选关：只有一个转载页"]})


if __name__ == "__main__":
    unittest.main()
