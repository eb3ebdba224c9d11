#include "cheatlist/CheatLookup.h"

#include <gtest/gtest.h>

#include "cheatlist/WorkingCopy.h"
#include "tests/TestSupport.h"
#include "tests/fixtures/FixtureLines.h"

namespace {

using namespace fixture;


std::string KeyOfRow(std::size_t row) { return TrimSpaces(NameOfRow(kContents[row])); }

TEST(CheatLookup, NumberOfARow) {
    const struct {
        const char* row;
        std::optional<int> number;
    } cases[] = {
        {"001.\xA1\xB6x\xA1\xB7  ", 1},
        {"062.  ", 62},
        {"565.", 565},
        {"000.", 0},
        {"999.x", 999},
        {"12. ", std::nullopt},
        {"0123.", std::nullopt},
        {"1000.\xA1\xB6x\xA1\xB7  ", 1000},
        {"123456789.", 123456789},
        {"1234567890.", std::nullopt},
        {"01000.", std::nullopt},
        {"01a.", std::nullopt},
        {"001", std::nullopt},
        {"", std::nullopt},
        {"\xA1\xBE\x31\xA1\xBF", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberOfRow(c.row), c.number) << c.row;
    }
}

TEST(CheatLookup, NameAndKeyOfARow) {
    const struct {
        std::string row;
        std::string name;
        std::string key;
    } cases[] = {
        {"001.\xA1\xB6x\xA1\xB7  ", "\xA1\xB6x\xA1\xB7  ", "\xA1\xB6x\xA1\xB7"},
        {"014.\xA1\xB6x\xA1\xB7 ", "\xA1\xB6x\xA1\xB7 ", "\xA1\xB6x\xA1\xB7"},
        {"001.   \xA1\xB6x y\xA1\xB7   ", "   \xA1\xB6x y\xA1\xB7   ", "\xA1\xB6x y\xA1\xB7"},
        {"001.\t\xA1\xB6x\xA1\xB7\xA1\xA1", "\t\xA1\xB6x\xA1\xB7\xA1\xA1", "\t\xA1\xB6x\xA1\xB7\xA1\xA1"},
        {"1000.\xA1\xB6x\xA1\xB7  ", "\xA1\xB6x\xA1\xB7  ", "\xA1\xB6x\xA1\xB7"},
        {"12345.\xA1\xB6x\xA1\xB7", "\xA1\xB6x\xA1\xB7", "\xA1\xB6x\xA1\xB7"},
        {"1000.", "", ""},
        {"01000.x", "0.x", "0.x"},
        {"12.\xA1\xB6x\xA1\xB7", "\xB6x\xA1\xB7", "\xB6x\xA1\xB7"},
        {"062.  ", "  ", ""},
        {"210. ", " ", ""},
        {"001.", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOfRow(c.row), c.name) << c.row;
        EXPECT_EQ(TrimSpaces(NameOfRow(c.row)), c.key) << c.row;
        EXPECT_EQ(::KeyOfRow(c.row), c.key) << c.row;
    }
}

class CheatLookupTest : public testing::Test {
protected:
    void SetUp() override { WriteBytes(kListFileName, FixtureList()); }
    const ScratchDirectory m_scratch;
};

TEST_F(CheatLookupTest, ShowsTheBlockOfEachTitle) {
    const struct {
        const char* name;
        std::size_t row;
        std::string text;
    } cases[] = {
        {"block ends at the next header, not inside xuan-ding", kRowContra,
         EntryLinesThrough(kEntryContra, kEntrySuperContra - 1)},
        {"block ends at a body line naming another title", kRowSuperContra,
         EntryLinesThrough(kEntrySuperContra, kEntrySunSunNamed - 1)},
        {"full-width full stop header; blanks kept", kRowDoubleDragon,
         EntryLinesThrough(kEntryDoubleDragon, kEntryNinja - 1)},
        {"title in two rows shows its entry (first row)", kRowNinja, EntryLinesThrough(kEntryNinja, kEntrySoccer - 1)},
        {"title in two rows shows its entry (second row)", kRowNinjaAgain, EntryLinesThrough(kEntryNinja, kEntrySoccer - 1)},
        {"title repeated with more names shows the entry", kRowSoccer, EntryLinesThrough(kEntrySoccer, kEntryLong - 1)},
        {"row with more names shows the same entry", kRowSoccerWithSequel, EntryLinesThrough(kEntrySoccer, kEntryLong - 1)},
        {"ascii full stop header", kRowBlock, EntryLinesThrough(kEntryBlock, kEntryUnassigned - 1)},
        {"title without entry shows nothing", kRowNoEntry, ""},
        {"title first named in an earlier entry", kRowSunSun, EntryLinesThrough(kEntrySunSunNamed, kEntryDoubleDragon - 1)},
        {"unassigned code in the title", kRowUnassigned, EntryLinesThrough(kEntryUnassigned, kEntryEmptyLine - 1)},
        // The block is the header and one empty line; the empty line goes.
        {"empty line before the next header is trimmed", kRowEmptyLine, kEntries[kEntryEmptyLine]},
        {"last entry keeps its line ends to the end of the file", kRowLast, EntryLines(kEntryLast, std::size(kEntries))},
    };
    for (const auto& c : cases) {
        const CheatBlock block = FindCheatBlock(KeyOfRow(c.row));
        EXPECT_EQ(block.text, c.text) << c.name;
        EXPECT_FALSE(block.overlong) << c.name;
    }
}

TEST_F(CheatLookupTest, BlockOverNinetyNineLinesStopsAfterNinetyNine) {
    const CheatBlock block = FindCheatBlock(KeyOfRow(kRowLong));
    EXPECT_TRUE(block.overlong);
    EXPECT_EQ(block.text, EntryLines(kEntryLong, kEntryLong + 99));
}

TEST(CheatLookup, BlockOfExactlyNinetyNineLinesEndsNormally) {
    const ScratchDirectory scratch;
    std::vector<std::string> lines = {"001.\xA1\xB6x\xA1\xB7  ", "\xA1\xBE\x31\xA1\xBF\xA1\xB6x\xA1\xB7  "};
    for (int n = 1; n < 99; ++n) {
        lines.push_back("line " + std::to_string(n));
    }
    const std::string shown = CrLfLines(lines).substr(lines[0].size() + 2);
    for (const auto& [after, overlong, text] :
         {std::tuple{std::string("\xA1\xBE\x32\xA1\xBF\xA1\xB6y\xA1\xB7"), false, shown.substr(0, shown.size() - 2)},
          std::tuple{std::string("line 99"), true, shown}}) {
        std::vector<std::string> document = lines;
        document.push_back(after);
        document.push_back("\xA1\xB6z\xA1\xB7");
        WriteBytes(kListFileName, CrLfLines(document));
        const CheatBlock block = FindCheatBlock("\xA1\xB6x\xA1\xB7");
        EXPECT_EQ(block.overlong, overlong) << after;
        EXPECT_EQ(block.text, text) << after;
    }
}

TEST(CheatLookup, NothingToFind) {
    const ScratchDirectory scratch;
    EXPECT_EQ(FindCheatBlock("\xA1\xB6x\xA1\xB7").text, "") << "no working copy";
    WriteBytes(kListFileName, FixtureList());
    EXPECT_EQ(FindCheatBlock("").text, "") << "an empty key shows no unrelated line";
    EXPECT_EQ(FindCheatBlock("\xA1\xB6\xCE\xDE\xA1\xB7").text, "") << "key nowhere";
    WriteBytes(kListFileName, CrLfLines({"001.\xA1\xB6x\xA1\xB7  ", "002.\xA1\xB6x\xA1\xB7  "}));
    EXPECT_EQ(FindCheatBlock("\xA1\xB6x\xA1\xB7").text, "") << "no separator: only the table of contents";
}

}  // namespace
