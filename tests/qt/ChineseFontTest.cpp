#include "qt/ChineseFont.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(ChineseFont, PicksASimplifiedChineseFamilyOverOtherLanguages) {
    const struct {
        const char* name;
        QStringList installed;
        QString expected;
    } cases[] = {
        {"sc_before_jp", {"Noto Sans CJK JP", "Noto Sans CJK SC"}, "Noto Sans CJK SC"},
        {"known_sc_family", {"Noto Sans CJK JP", "WenQuanYi Micro Hei"}, "WenQuanYi Micro Hei"},
        {"unknown_family_not_for_other_language", {"Noto Sans CJK KR", "Some Han Font"}, "Some Han Font"},
        {"only_other_languages", {"Noto Sans CJK JP", "Noto Sans CJK TC", "Source Han Sans HK"}, ""},
        {"nothing_installed", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PickSimplifiedChineseFamily(c.installed), c.expected) << c.name;
    }
}

// The build machine installs a Simplified Chinese font (scripts/install-deps.sh).
TEST(ChineseFont, DialogFontUsesTheInstalledSimplifiedChineseFamily) {
    const QString family = SimplifiedChineseFamily();
    ASSERT_FALSE(family.isEmpty()) << "no Simplified Chinese font installed";
    const QFont font = SimplifiedChineseFont(9);
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_EQ(QFontInfo(font).family(), family);
}

}  // namespace
