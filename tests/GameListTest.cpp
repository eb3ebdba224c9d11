#include "cheatlist/GameList.h"

#include <gtest/gtest.h>

#include "cheatlist/WorkingCopy.h"
#include "tests/TestSupport.h"
#include "tests/fixtures/FixtureLines.h"

namespace {

using namespace fixture;
using Rows = std::vector<std::string>;

class GameListTest : public testing::Test {
protected:
    void SetUp() override { WriteBytes(kListFileName, FixtureList()); }
    const ScratchDirectory m_scratch;
};

// The title rows of the fixture: every row but "062.  ", the two empty rows and "210. ".
Rows TitleRows() {
    Rows rows;
    for (const std::string& row : kContents) {
        if (row.find(".\xA1\xB6") != std::string::npos) {
            rows.push_back(row);
        }
    }
    return rows;
}

TEST_F(GameListTest, AllRowsAreTheTableOfContentsInFileOrder) {
    EXPECT_EQ(ReadAllRows(), Rows(std::begin(kContents), std::end(kContents)));
}

TEST_F(GameListTest, SearchListsTitleRowsHoldingTheQuery) {
    const struct {
        const char* name;
        std::string query;
        Rows expected;
    } cases[] = {
        {"title found in two rows", "\xBB\xEA\xB6\xB7\xC2\xDE" /* 魂斗罗 */, {kContents[kRowContra], kContents[kRowSuperContra]}},
        {"dou only where it stands as a character", "\xB6\xB7" /* 斗; also the bytes of 《方 */, {kContents[kRowContra], kContents[kRowSuperContra]}},
        {"same title in two rows", "\xC8\xCC\xD5\xDF" /* 忍者 */, {kContents[kRowNinja], kContents[kRowNinjaAgain]}},
        {"other names are searched too", "\xB6\xFE\xB4\xFA" /* 二代 */, {kContents[kRowSoccerWithSequel]}},
        {"unassigned code matches its own bytes", "\xA6\xBD", {kContents[kRowUnassigned]}},
        {"number prefix", "012.", {kContents[kRowUnassigned]}},
        {"full stop lists every title row", ".", TitleRows()},
        {"empty query lists every title row", "", TitleRows()},
        {"rows without a title never match", "062", {}},
        {"lines after the separator are never listed", "Contra", {}},
        {"no match", "Mario", {}},
        {"lone lead byte is not the first half of hun", "\xBB", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadMatchingRows(c.query), c.expected) << c.name;
    }
}

TEST(GameList, SeparatorPlacesAndLetterCase) {
    const ScratchDirectory scratch;
    const std::string mario = "001.\xA1\xB6Mario\xA1\xB7  ";
    WriteBytes(kListFileName, CrLfLines({mario, "", "062.  "}));
    EXPECT_EQ(ReadAllRows(), (Rows{mario, "", "062.  "})) << "no separator: every line is a row";
    EXPECT_EQ(ReadMatchingRows("Mario"), Rows{mario});
    EXPECT_EQ(ReadMatchingRows("mario"), Rows{}) << "letter case counts";

    WriteBytes(kListFileName, CrLfLines({"\xA1\xBE\x31\xA1\xBF" + mario.substr(4), mario}));
    EXPECT_EQ(ReadAllRows(), Rows{}) << "separator on the first line";
    EXPECT_EQ(ReadMatchingRows(""), Rows{});
}

TEST(GameList, MissingWorkingCopyListsNothing) {
    const ScratchDirectory scratch;
    EXPECT_EQ(ReadAllRows(), Rows{});
    EXPECT_EQ(ReadMatchingRows(""), Rows{});
}

}  // namespace
