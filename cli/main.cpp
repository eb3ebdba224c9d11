// tovrel-cli: one operation of the cheat dialog, run in the terminal.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliFrontEnd.h"
#include "cli/Encoding.h"
#include "dialog/TovrelDlg.h"

namespace {

constexpr int kOk = 0;
constexpr int kNotShown = 1;
constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Usage: tovrel-cli [--encoding utf-8|gbk] list\n"
    "       tovrel-cli [--encoding utf-8|gbk] find QUERY\n"
    "       tovrel-cli [--encoding utf-8|gbk] show ROW\n"
    "\n"
    "Looks up cheats, secrets and passwords for Famicom games.\n"
    "  list         print every row of the game list\n"
    "  find QUERY   print the title rows that hold QUERY (letter case counts;\n"
    "               an empty QUERY prints every row that has a title)\n"
    "  show ROW     print one game's cheats; ROW is a game number (1, 62 or 001)\n"
    "               or part of a title that only one row holds\n"
    "  --encoding   how arguments are read and text is written: gbk (the exact\n"
    "               bytes, cheats with CR LF as stored) or utf-8 (cheats with LF,\n"
    "               the last line ended); the default follows the locale\n"
    "  --help       print this text\n"
    "\n"
    "Rows and cheats go to standard output, the result count and messages to\n"
    "standard error. The working copy TovrelList.txt is written in the current\n"
    "directory when it is missing and removed afterwards when it is the\n"
    "program's own.\n";

struct Options {
    bool help = false;
    bool gbk = false;
    std::vector<std::string> words;  // the command and its operand
};

// Text from the dialog (GBK) as the terminal takes it.
class Terminal {
public:
    explicit Terminal(bool gbk) : m_gbk(gbk) {}

    void Out(std::string_view gbkText) const { Write(stdout, Convert(gbkText)); }
    void Err(std::string_view gbkText) const { Write(stderr, Convert(gbkText)); }
    static void Write(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

    void Rows(const CliFrontEnd& frontEnd) const {
        for (const std::string& row : frontEnd.Rows()) {
            Out(row);
            Write(stdout, "\n");
        }
        std::fflush(stdout);
        Err(frontEnd.Status());
        Write(stderr, "\n");
    }

    void Detail(std::string_view gbkText) const {
        if (m_gbk) {
            Write(stdout, gbkText);
            return;
        }
        std::string text = GbkToUtf8(gbkText);
        std::string unixText;
        unixText.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                unixText += text[i];
            }
        }
        // Text for people ends its last line, so the shell prompt starts afresh.
        if (!unixText.empty() && unixText.back() != '\n') {
            unixText += '\n';
        }
        Write(stdout, unixText);
    }

private:
    std::string Convert(std::string_view gbkText) const { return m_gbk ? std::string(gbkText) : GbkToUtf8(gbkText); }

    bool m_gbk;
};

int UsageError(std::string_view problem) {
    Terminal::Write(stderr, "tovrel-cli: ");
    Terminal::Write(stderr, problem);
    Terminal::Write(stderr, "\n\n");
    Terminal::Write(stderr, kUsage);
    return kUsageError;
}

// Parses the arguments; returns the exit status of a usage error, or -1.
int ParseOptions(int argc, char** argv, Options& options) {
    std::string encoding;
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (operandsOnly || arg.empty() || arg[0] != '-' || arg == "-") {
            options.words.emplace_back(arg);
        } else if (arg == "--") {
            operandsOnly = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--encoding") {
            if (++i == argc) {
                return UsageError("--encoding needs a value: utf-8 or gbk");
            }
            encoding = argv[i];
        } else if (arg.substr(0, 11) == "--encoding=") {
            encoding = arg.substr(11);
        } else {
            return UsageError("unknown option " + std::string(arg));
        }
    }
    if (encoding.empty()) {
        options.gbk = LocaleUsesGbk();
    } else if (encoding == "gbk" || encoding == "GBK") {
        options.gbk = true;
    } else if (encoding == "utf-8" || encoding == "UTF-8" || encoding == "utf8") {
        options.gbk = false;
    } else {
        return UsageError("unknown encoding " + encoding + "; use utf-8 or gbk");
    }
    return -1;
}

bool IsGameNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// The first row whose number prefix ("062.") is `number`, or -1.
int RowWithNumber(const std::vector<std::string>& rows, std::string_view number) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view row = rows[i];
        if (row.size() >= 4 && row[3] == '.' && IsGameNumber(row.substr(0, 3)) &&
            WithoutLeadingZeros(row.substr(0, 3)) == WithoutLeadingZeros(number)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Show(CTovrelDlg& dialog, CliFrontEnd& frontEnd, const Terminal& terminal, const std::string& row,
         std::string_view typed) {
    if (IsGameNumber(row)) {
        frontEnd.Select(RowWithNumber(frontEnd.Rows(), row));
        if (frontEnd.FirstSelectedRow() < 0) {
            Terminal::Write(stderr, "tovrel-cli: no row is numbered " + row + "\n");
            return kNotShown;
        }
    } else {
        frontEnd.SetQuery(row);
        dialog.OnBnClickedFind();
        if (frontEnd.Rows().empty()) {
            Terminal::Write(stderr, "tovrel-cli: no title holds \"");
            Terminal::Write(stderr, typed);
            Terminal::Write(stderr, "\"\n");
            return kNotShown;
        }
        if (frontEnd.Rows().size() > 1) {
            terminal.Rows(frontEnd);
            Terminal::Write(stderr, "tovrel-cli: several titles hold that text; show one by its number\n");
            return kNotShown;
        }
        frontEnd.Select(0);
    }
    dialog.OnNMClickGameList();
    terminal.Detail(frontEnd.Detail());
    std::fflush(stdout);
    for (const std::string& message : frontEnd.Messages()) {
        terminal.Err(message);
        Terminal::Write(stderr, "\n");
    }
    return frontEnd.Messages().empty() ? kOk : kNotShown;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const int status = ParseOptions(argc, argv, options); status >= 0) {
        return status;
    }
    if (options.help) {
        Terminal::Write(stdout, kUsage);
        return kOk;
    }
    if (options.words.empty()) {
        return UsageError("no command given");
    }
    const std::string& command = options.words[0];
    const std::size_t operands = command == "list" ? 0 : 1;
    if (command != "list" && command != "find" && command != "show") {
        return UsageError("unknown command " + command);
    }
    if (options.words.size() != operands + 1) {
        return UsageError(command + (operands == 0 ? " takes no operand" : " takes exactly one operand"));
    }
    std::string operand;
    if (operands == 1) {
        const std::string& typed = options.words[1];
        if (options.gbk) {
            operand = typed;
        } else if (auto gbk = Utf8ToGbk(typed)) {
            operand = *gbk;
        } else {
            return UsageError("\"" + typed + "\" cannot be written in GBK, the cheat list's encoding");
        }
    }

    const Terminal terminal(options.gbk);
    CliFrontEnd frontEnd;
    CTovrelDlg dialog(frontEnd);
    dialog.OnInitDialog();
    int status = kOk;
    if (command == "list") {
        terminal.Rows(frontEnd);
    } else if (command == "find") {
        frontEnd.SetQuery(operand);
        dialog.OnBnClickedFind();
        terminal.Rows(frontEnd);
    } else {
        status = Show(dialog, frontEnd, terminal, operand, options.words[1]);
    }
    dialog.OnClose();
    return status;
}
