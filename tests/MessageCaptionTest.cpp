#include "dialog/MessageCaption.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageCaption, ExecutablesFileNameWithoutItsExtension) {
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        {"C:\\Games\\Tovrel.exe", "Tovrel"},
        {"/usr/bin/tovrel", "tovrel"},
        {"tovrel_qt_tests", "tovrel_qt_tests"},
        {"Z:\\build/dir.d/Tovrel.exe", "Tovrel"},
        {"/opt/tovrel.1.0/Tovrel.backup.exe", "Tovrel.backup"},
        {"/home/user/.tovrel", ".tovrel"},
        {"C:\\Games\\", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageCaption(c.path), c.caption) << c.path;
    }
}

}  // namespace
