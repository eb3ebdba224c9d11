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

TEST(WorkingCopy, LinkUnderTheNameIsReplacedNotWrittenThrough) {
    const ScratchDirectory scratch;
    fs::create_directory("elsewhere");
    // A dangling link: the name cannot be read, so the program writes its copy.
    std::error_code error;
    fs::create_symlink("elsewhere/target.txt", kListFileName, error);
    if (error) {
        // Windows lets only some users make links.
        GTEST_SKIP() << "cannot make a symbolic link here: " << error.message();
    }
    EnsureListFile(kDocument);
    EXPECT_FALSE(fs::is_symlink(kListFileName));
    EXPECT_EQ(ReadBytes(kListFileName), kDocument);
    EXPECT_FALSE(fs::exists("elsewhere/target.txt"));

    // Writing again over a link to an existing file leaves that file alone.
    WriteBytes("elsewhere/precious.txt", "keep me");
    fs::remove(kListFileName);
    fs::create_symlink("elsewhere/precious.txt", kListFileName);
    EXPECT_TRUE(ExtractListFile(kDocument));
    EXPECT_EQ(ReadBytes("elsewhere/precious.txt"), "keep me");
    EXPECT_EQ(ReadBytes(kListFileName), kDocument);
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
