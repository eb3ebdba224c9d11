#include "cheatlist/WorkingCopy.h"

#include <filesystem>
#include <fstream>
#include <iostream>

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

TEST(WorkingCopy, EnsureUsesAFoundFileWithoutRewritingIt) {
    const ScratchDirectory scratch;
    WriteBytes(kListFileName, "user's own list\r\n");
    EnsureListFile(kDocument);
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

// Things of the working copy's name that are not the program's own. Each
// makes its thing and says whether it could here (links need rights on
// Windows; a mode bit does not stop root).
struct ForeignEntry {
    const char* name;
    bool (*make)();
};

bool MakeLink(const char* target) {
    std::error_code error;
    fs::create_symlink(target, kListFileName, error);
    return !error;
}

const ForeignEntry kForeignEntries[] = {
    {"dangling link", [] { return MakeLink("elsewhere/absent.txt"); }},
    {"link to a copy of the built-in list",
     [] {
         fs::create_directory("elsewhere");
         WriteBytes("elsewhere/list.txt", kDocument);
         return MakeLink("elsewhere/list.txt");
     }},
    {"directory", [] { return fs::create_directory(kListFileName); }},
    {"fifo", [] { return MakeFifo(kListFileName); }},
    {"unreadable file",
     [] {
         WriteBytes(kListFileName, "user's own list\r\n");
         fs::permissions(kListFileName, fs::perms::none);
         return !std::ifstream(kListFileName).is_open();
     }},
};

TEST(WorkingCopy, WhatIsNotOursIsNeitherWrittenOverNorRemoved) {
    for (const ForeignEntry& entry : kForeignEntries) {
        const ScratchDirectory scratch;
        if (!entry.make()) {
            std::cout << "not tried here: " << entry.name << "\n";
            continue;
        }
        const auto before = SnapshotOfCurrentDirectory();
        EnsureListFile(kDocument);
        EXPECT_FALSE(ExtractListFile(kDocument)) << entry.name;
        DeleteListFile(kDocument);
        EXPECT_EQ(SnapshotOfCurrentDirectory(), before) << entry.name;
        std::error_code ignored;
        fs::permissions(kListFileName, fs::perms::owner_all, ignored);
    }
}

TEST(WorkingCopy, OpenReadsTheBuiltInListWhenTheCopyCannotBeUsed) {
    for (const ForeignEntry& entry : kForeignEntries) {
        const ScratchDirectory scratch;
        if (!entry.make()) {
            continue;
        }
        std::string why;
        LineReader list = OpenCheatList(kDocument, why);
        std::string line;
        ASSERT_TRUE(list.Next(line)) << entry.name;
        EXPECT_EQ(line, "001.\xA1\xB6\xBB\xEA\xA1\xB7  ") << entry.name;
        const bool readsTheLinkedCopy = std::string(entry.name) == "link to a copy of the built-in list";
        EXPECT_EQ(why.empty(), readsTheLinkedCopy) << entry.name << ": " << why;
        std::error_code ignored;
        fs::permissions(kListFileName, fs::perms::owner_all, ignored);
    }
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
    // Another running copy closes and removes the working copy.
    fs::remove(kListFileName);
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
