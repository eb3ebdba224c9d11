#include "qt/GbkCodec.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(GbkCodec, DecodesAndEncodesChineseText) {
    const std::string contra = "\xBB\xEA\xB6\xB7\xC2\xDE";  // 魂斗罗
    const QString unicode = QString::fromUtf16(u"\u9B42\u6597\u7F57");
    EXPECT_EQ(GbkToUnicode(contra), unicode);
    EXPECT_EQ(UnicodeToGbk(unicode), contra);
    EXPECT_EQ(GbkToUnicode("001.ABC  "), QStringLiteral("001.ABC  "));
}

// The window may re-encode what it shows (the query box); every two-byte
// code, assigned to a character or not (A6 BD), must come back unchanged.
TEST(GbkCodec, EveryTwoByteCodeRoundTrips) {
    int failures = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) {
                continue;
            }
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const QString decoded = GbkToUnicode(code);
            if (decoded.size() != 1 || UnicodeToGbk(decoded) != code) {
                ADD_FAILURE() << std::hex << lead << ' ' << trail;
                if (++failures > 10) {
                    return;
                }
            }
        }
    }
}

// A stray byte shows as U+FFFD and takes nothing else with it; tovrel-cli
// shows these rows alike (tests/CliTest.cpp).
TEST(GbkCodec, StrayBytesShowAsReplacementCharacters) {
    const struct {
        const char* name;
        std::string bytes;
        QString expected;
    } cases[] = {
        {"byte_80", "A\x80" "B", QString::fromUtf16(u"A\uFFFDB")},
        {"byte_ff", "A\xFF" "B", QString::fromUtf16(u"A\uFFFDB")},
        {"lead_byte_at_end", "A\xB1", QString::fromUtf16(u"A\uFFFD")},
        {"lead_byte_before_digit", "\xB1" "09", QString::fromUtf16(u"\uFFFD" "09")},
        {"four_byte_gb18030_code", "\x81\x30\x81\x30", QString::fromUtf16(u"\uFFFD" "0\uFFFD" "0")},
        {"stray_then_character", "\xFF\xBB\xEA", QString::fromUtf16(u"\uFFFD\u9B42")},
        {"unassigned_code_to_the_private_use_area", "\xA6\xBD", QString::fromUtf16(u"\uE789")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GbkToUnicode(c.bytes), c.expected) << c.name;
    }
    // Nothing of one text carries over into the next.
    EXPECT_EQ(GbkToUnicode("AB"), QStringLiteral("AB"));
}

}  // namespace
