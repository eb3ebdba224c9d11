#include "dialog/LineEnds.h"

#include <gtest/gtest.h>

namespace {

TEST(LineEnds, CrLfBecomesLfAndNothingElseChanges) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        {"empty", "", ""},
        {"crlf pairs", "a\r\nb\r\n", "a\nb\n"},
        {"empty lines", "\r\n\r\n", "\n\n"},
        {"lone cr stays", "a\rb", "a\rb"},
        {"cr at the end stays", "a\r", "a\r"},
        {"two crs before lf keep one", "a\r\r\n", "a\r\n"},
        {"lf alone stays", "a\nb", "a\nb"},
        {"gbk bytes untouched", "\xBB\xEA\r\n\xA1\xB6", "\xBB\xEA\n\xA1\xB6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LfLineEnds(c.text), c.expected) << c.name;
    }
}

}  // namespace
