// tovrel-cli end to end: the real executable run in a scratch directory.

#include <filesystem>

#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>

#include "dialog/DialogTexts.h"
#include "tests/TestSupport.h"
#include "tests/fixtures/FixtureLines.h"

namespace fs = std::filesystem;

namespace {

using fixture::kContents;
using fixture::kEntries;

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs tovrel-cli in the current directory; its output goes to files beside it.
CliResult RunCli(const std::vector<std::string>& args, const std::string& locale = "C.UTF-8") {
    fs::create_directories("../out");
    std::string command = "env LC_ALL=" + locale + " " + Quoted(TOVREL_CLI);
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    command += " >../out/stdout 2>../out/stderr";
    const int raw = std::system(command.c_str());
    CliResult run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadBytes("../out/stdout");
    run.err = ReadBytes("../out/stderr");
    return run;
}

// GBK to UTF-8 with the C library, independent of the program's own converter.
std::string Utf8(const std::string& gbk) {
    iconv_t handle = iconv_open("UTF-8", "GB18030");
    std::string out(gbk.size() * 3 + 16, '\0');
    char* in = const_cast<char*>(gbk.data());
    std::size_t inLeft = gbk.size();
    char* target = out.data();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(handle, &in, &inLeft, &target, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(handle);
    out.resize(out.size() - outLeft);
    return out;
}

std::string LfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

std::string Status(int count) { return "\xB9\xB2\xD5\xD2\xB5\xBD " + std::to_string(count) + " \xCF\xEE\xBD\xE1\xB9\xFB\n"; }

const std::string kContra = "\xBB\xEA\xB6\xB7\xC2\xDE";  // 魂斗罗
const std::string kNinja = "\xC8\xCC\xD5\xDF";           // 忍者

// Each test runs in a directory of its own (a subdirectory, so the output files
// stay out of it), with the fixture placed there as the working copy.
class CliTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory("work");
        fs::current_path("work");
        WriteBytes("TovrelList.txt", FixtureList());
    }
    const ScratchDirectory m_scratch;
};

TEST_F(CliTest, ListAndFindPrintRowsAndTheCount) {
    const std::vector<std::string> all(std::begin(kContents), std::end(kContents));
    CliResult run = RunCli({"--encoding", "gbk", "list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, LfLines(all));
    EXPECT_EQ(run.err, Status(18));

    run = RunCli({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Utf8(LfLines(all))) << "the locale's UTF-8 is the default";
    EXPECT_EQ(run.err, Utf8(Status(18)));

    run = RunCli({"--encoding=gbk", "find", kContra});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, LfLines({kContents[0], kContents[1]}));
    EXPECT_EQ(run.err, Status(2));

    run = RunCli({"find", Utf8(kContra)});
    EXPECT_EQ(run.out, Utf8(LfLines({kContents[0], kContents[1]})));

    run = RunCli({"find", "Mario"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Utf8(Status(0)));

    EXPECT_EQ(ReadBytes("TovrelList.txt"), FixtureList()) << "a working copy found in place stays";
}

TEST_F(CliTest, ShowByNumberAndByQuery) {
    const std::string contraGbk = CrLfLines({kEntries[0], kEntries[1], kEntries[2], kEntries[3]}) + kEntries[4];
    for (const char* row : {"1", "001", "0001"}) {
        const CliResult run = RunCli({"--encoding", "gbk", "show", row});
        EXPECT_EQ(run.status, 0) << row;
        EXPECT_EQ(run.out, contraGbk) << "gbk output keeps the exact bytes: " << row;
        EXPECT_EQ(run.err, "") << row;
    }
    CliResult run = RunCli({"show", "1"});
    EXPECT_EQ(run.out, Utf8(LfLines({kEntries[0], kEntries[1], kEntries[2], kEntries[3], kEntries[4]})))
        << "utf-8 output has LF line ends and ends its last line";

    run = RunCli({"show", Utf8("\xCB\xAB\xBD\xD8" /* 双截 */)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Utf8(LfLines({kEntries[10], kEntries[11], kEntries[12]})));

    run = RunCli({"--encoding", "gbk", "show", "\xA6\xBD"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, CrLfLines({kEntries[140]}) + kEntries[141]) << "a title holding an unassigned code";
}

TEST_F(CliTest, ShowThatCannotShowOneGame) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string out;
        std::string errHolds;
    } cases[] = {
        {"several titles", {"--encoding", "gbk", "show", kNinja}, LfLines({kContents[4], kContents[5]}), "several titles"},
        {"no title", {"show", "Mario"}, "", "no title holds \"Mario\""},
        {"no such number", {"show", "999"}, "", "no row is numbered 999"},
        {"row without a title", {"--encoding", "gbk", "show", "62"}, "", std::string(dialog_texts::kNoName)},
        {"overlong block", {"--encoding", "gbk", "show", "8"}, CrLfLines(std::vector<std::string>(kEntries + 17, kEntries + 116)),
         std::string(dialog_texts::kLookupFailed)},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCli(c.args);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_NE(run.err.find(c.errHolds), std::string::npos) << c.name << ": " << run.err;
    }
}

TEST_F(CliTest, UsageErrors) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string errHolds;
    } cases[] = {
        {"no command", {}, 2, "no command"},
        {"unknown command", {"frob"}, 2, "unknown command"},
        {"unknown option", {"--frob", "list"}, 2, "unknown option"},
        {"unknown encoding", {"--encoding", "latin1", "list"}, 2, "unknown encoding"},
        {"missing operand", {"find"}, 2, "exactly one operand"},
        {"extra operand", {"list", "x"}, 2, "no operand"},
        {"query outside GBK", {"find", "\xF0\x9F\x98\x80"}, 2, "cannot be written in GBK"},
        {"query not UTF-8", {"find", "\xFF"}, 2, "cannot be written in GBK"},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_NE(run.err.find(c.errHolds), std::string::npos) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << c.name;
    }
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage:", 0), 0u);
}

TEST(Cli, EmbeddedListIsWrittenUsedAndRemoved) {
    const ScratchDirectory scratch;
    fs::create_directory("work");
    fs::current_path("work");
    const std::string embedded = ReadBytes(TOVREL_EMBEDDED_LIST);
    std::string contents;
    for (std::size_t at = 0; embedded.compare(at, 5, "\xA1\xBE\x31\xA1\xBF") != 0;) {
        const std::size_t end = embedded.find("\r\n", at);
        contents += embedded.substr(at, end - at) + "\n";
        at = end + 2;
    }
    const CliResult run = RunCli({"--encoding", "gbk", "list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, contents);
    EXPECT_FALSE(fs::exists("TovrelList.txt")) << "the program's own copy is removed afterwards";

    const CliResult show = RunCli({"--encoding", "gbk", "show", "1"});
    EXPECT_EQ(show.status, 0);
    EXPECT_EQ(show.out.rfind("\xA1\xBE\x31\xA1\xBF", 0), 0u) << "the first game's header comes first";
    EXPECT_FALSE(fs::exists("TovrelList.txt"));
}

}  // namespace
