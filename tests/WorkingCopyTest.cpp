#include "cheatlist/WorkingCopy.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/TestSupport.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

const std::string kDocument = "001.\xA1\xB6\xBB\xEA\xA1\xB7  \r\n\xA1\xBE\x31\xA1\xBF\r\n\r\n";

std::vector<fs::path> DirectoryEntries() {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(fs::current_path())) {
        entries.push_back(entry.path().filename());
    }
    return entries;
}

TEST(WorkingCopy, ExtractWritesExactlyTheDocumentAndNothingElse) {
    const ScratchDirectory scratch;
    EXPECT_FALSE(ListFileExists());
    EXPECT_TRUE(ExtractListFile(kDocument));
    EXPECT_TRUE(ListFileExists());
    EXPECT_EQ(ReadBytes(kListFileName), kDocument);
    EXPECT_EQ(DirectoryEntries(), std::vector<fs::path>{kListFileName}) << "no temporary file stays behind";
}

TEST(WorkingCopy, EmptyDocumentWritesNoFile) {
    const ScratchDirectory scratch;
    EXPECT_FALSE(ExtractListFile(""));
    EXPECT_TRUE(DirectoryEntries().empty());
}

TEST(WorkingCopy, OpenUsesAFoundFileWithoutRewritingIt) {
    const ScratchDirectory scratch;
    WriteBytes(kListFileName, "user's own list\r\n");
    std::string why;
    OpenCheatList(kDocument, why);
    EXPECT_EQ(ReadBytes(kListFileName), "user's own list\r\n");
}

TEST(WorkingCopy, DeletionRemovesOnlyTheProgramsOwnCopy) {
    const ScratchDirectory scratch;
    ASSERT_TRUE(ExtractListFile(kDocument));
    DeleteListFile(kDocument);
    EXPECT_FALSE(fs::exists(kListFileName));

    DeleteListFile(kDocument);  // nothing there: nothing happens
    EXPECT_FALSE(fs::exists(kListFileName));

    for (const std::string& other : {std::string("user's own list\r\n"), kDocument + "x", kDocument.substr(1), std::string()}) {
        WriteBytes(kListFileName, other);
        DeleteListFile(kDocument);
        ASSERT_TRUE(fs::exists(kListFileName)) << "a file of other content stays: " << other;
        EXPECT_EQ(ReadBytes(kListFileName), other);
    }
}

TEST(WorkingCopy, UnwritableDirectoryGetsNoFile) {
    const UnwritableDirectory unwritable;
    if (!unwritable.Available()) {
        GTEST_SKIP() << "no directory here refuses new files to every user";
    }
    EXPECT_FALSE(ExtractListFile(kDocument));
    EXPECT_FALSE(ListFileExists());
}

TEST(WorkingCopy, WhatIsNotOursIsNeitherWrittenOverNorRemoved) {
    ForEachForeignEntry(kDocument, [](const ForeignEntry& entry) {
        std::string why;
        OpenCheatList(kDocument, why);
        EXPECT_FALSE(ExtractListFile(kDocument)) << entry.name;
        DeleteListFile(kDocument);
    });
}

TEST(WorkingCopy, OpenReadsTheBuiltInListWhenTheCopyCannotBeUsed) {
    ForEachForeignEntry(kDocument, [](const ForeignEntry& entry) {
        std::string why;
        LineReader list = OpenCheatList(kDocument, why);
        std::string line;
        ASSERT_TRUE(list.Next(line)) << entry.name;
        EXPECT_EQ(line, "001.\xA1\xB6\xBB\xEA\xA1\xB7  ") << entry.name;
        EXPECT_EQ(why.empty(), entry.readableAsTheList) << entry.name << ": " << why;
    });
}

TEST(WorkingCopy, OpenWritesAMissingCopyAndPrefersAUsersList) {
    const ScratchDirectory scratch;
    std::string why;
    std::string line;
    ASSERT_TRUE(OpenCheatList(kDocument, why).Next(line));
    EXPECT_EQ(ReadBytes(kListFileName), kDocument);
    EXPECT_EQ(why, "");

    WriteBytes(kListFileName, "user's own list\r\n");
    ASSERT_TRUE(OpenCheatList(kDocument, why).Next(line));
    EXPECT_EQ(line, "user's own list");
    EXPECT_EQ(why, "");
}

TEST(WorkingCopy, OpenedListIsReadWholeWhenTheFileGoesMidway) {
    const ScratchDirectory scratch;
    std::string document;
    for (int row = 0; row < 20000; ++row) {
        document += "row " + std::to_string(row) + "\r\n";
    }
    std::string why;
    LineReader list = OpenCheatList(document, why);
    std::string line;
    ASSERT_TRUE(list.Next(line));
    // Another running copy closes and removes the working copy (Windows
    // refuses while the file is open, which does as well).
    std::error_code ignored;
    fs::remove(kListFileName, ignored);
    int rows = 1;
    while (list.Next(line)) {
        ++rows;
    }
    EXPECT_EQ(rows, 20000);
    EXPECT_EQ(line, "");
}

TEST(WorkingCopy, UnwritableDirectoryIsReadFromMemory) {
    const UnwritableDirectory unwritable;
    if (!unwritable.Available()) {
        GTEST_SKIP() << "no directory here refuses new files to every user";
    }
    std::string why;
    std::string line;
    ASSERT_TRUE(OpenCheatList(kDocument, why).Next(line));
    EXPECT_EQ(line, "001.\xA1\xB6\xBB\xEA\xA1\xB7  ");
    EXPECT_NE(why, "");
    EXPECT_FALSE(ListFileExists());
}

#ifdef _WIN32
TEST(WorkingCopy, ExtractedCopyIsHidden) {
    const ScratchDirectory scratch;
    ASSERT_TRUE(ExtractListFile(kDocument));
    const DWORD attributes = ::GetFileAttributesA(kListFileName);
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
}
#endif

}  // namespace
