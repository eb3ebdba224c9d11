#include "dialog/ShownRow.h"

#include <string>

#include <gtest/gtest.h>

namespace {

const std::string kEllipsis = "\xA1\xAD";  // …
const std::string kHun = "\xBB\xEA";       // 魂

TEST(ShownRow, LongRowsAreCutOnACharacterBoundary) {
    const std::string ascii600(600, 'a');
    const struct {
        const char* name;
        std::string row;
        std::string shown;
    } cases[] = {
        {"short row whole", "001.\xA1\xB6" + kHun + "\xA1\xB7  ", "001.\xA1\xB6" + kHun + "\xA1\xB7  "},
        {"exactly at the limit, whole", ascii600, ascii600},
        {"one byte over", ascii600 + "b", ascii600 + kEllipsis},
        {"character across the limit stays out whole", std::string(599, 'a') + kHun + "x", std::string(599, 'a') + kEllipsis},
        {"character ending at the limit stays in", std::string(598, 'a') + kHun + "x", std::string(598, 'a') + kHun + kEllipsis},
        {"stray lead byte counts as one", std::string(599, 'a') + "\x81\x7F" "y", std::string(599, 'a') + "\x81" + kEllipsis},
        {"ten megabytes", std::string(10 << 20, 'z'), std::string(600, 'z') + kEllipsis},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownRow(c.row), c.shown) << c.name;
    }
}

}  // namespace
