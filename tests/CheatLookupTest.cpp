#include "cheatlist/CheatLookup.h"

#include <gtest/gtest.h>

#include "cheatlist/WorkingCopy.h"
#include "tests/TestSupport.h"
#include "tests/fixtures/FixtureLines.h"

namespace {

using fixture::kContents;
using fixture::kEntries;

// Entry lines [first, last) as the detail box holds them, each with CR LF.
std::string EntryLines(std::size_t first, std::size_t last) {
    return CrLfLines(std::vector<std::string>(kEntries + first, kEntries + last));
}

// The same block after the final trim of a block that the next title ended.
std::string EndedBlock(std::size_t first, std::size_t last) {
    std::string text = EntryLines(first, last);
    return text.erase(text.find_last_not_of("\r\n") + 1);
}

std::string KeyOfRow(std::size_t row) { return TrimSpaces(NameOfRow(kContents[row])); }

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
        {"062.  ", "  ", ""},
        {"210. ", " ", ""},
        {"001.", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOfRow(c.row), c.name) << c.row;
        EXPECT_EQ(TrimSpaces(NameOfRow(c.row)), c.key) << c.row;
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
        {"block ends at the next header, not inside xuan-ding", 0, EndedBlock(0, 5)},
        {"block ends at a body line naming another title", 1, EndedBlock(5, 7)},
        {"full-width full stop header; blanks kept", 2, EndedBlock(10, 13)},
        {"title in two rows shows its entry (first row)", 4, EndedBlock(13, 15)},
        {"title in two rows shows its entry (second row)", 5, EndedBlock(13, 15)},
        {"title repeated with more names shows the entry", 6, EndedBlock(15, 17)},
        {"row with more names shows the same entry", 7, EndedBlock(15, 17)},
        {"ascii full stop header", 11, EndedBlock(138, 140)},
        {"title without entry shows nothing", 12, ""},
        {"title first named in an earlier entry", 14, EndedBlock(7, 10)},
        {"unassigned code in the title", 15, EndedBlock(140, 142)},
        {"empty line before the next header is trimmed", 16, EndedBlock(142, 143)},
        {"last entry keeps its line ends to the end of the file", 17, EntryLines(144, 148)},
    };
    for (const auto& c : cases) {
        const CheatBlock block = FindCheatBlock(KeyOfRow(c.row));
        EXPECT_EQ(block.text, c.text) << c.name;
        EXPECT_FALSE(block.overlong) << c.name;
    }
}

TEST_F(CheatLookupTest, BlockOverNinetyNineLinesStopsAfterNinetyNine) {
    const CheatBlock block = FindCheatBlock(KeyOfRow(10));
    EXPECT_TRUE(block.overlong);
    EXPECT_EQ(block.text, EntryLines(17, 17 + 99));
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
