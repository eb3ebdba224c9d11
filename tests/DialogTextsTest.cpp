#include "dialog/DialogTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogTexts, StatusTextReportsTheCount) {
    // 共找到 N 项结果
    EXPECT_EQ(dialog_texts::StatusText(0), "\xB9\xB2\xD5\xD2\xB5\xBD 0 \xCF\xEE\xBD\xE1\xB9\xFB");
    EXPECT_EQ(dialog_texts::StatusText(566), "\xB9\xB2\xD5\xD2\xB5\xBD 566 \xCF\xEE\xBD\xE1\xB9\xFB");
}

}  // namespace
