#include "cheatlist/CheatLookup.h"

#include "cheatlist/GbkText.h"
#include "cheatlist/LineReader.h"
#include "cheatlist/Markers.h"
#include "cheatlist/WorkingCopy.h"

namespace {
// The 100th line of a block that has not ended makes the lookup fail.
constexpr int kMaxBlockLines = 99;
}  // namespace

std::string_view NameOfRow(std::string_view row) {
    return row.size() > markers::kNumberPrefixLength ? row.substr(markers::kNumberPrefixLength) : std::string_view();
}

std::optional<int> NumberOfRow(std::string_view row) {
    if (row.size() < markers::kNumberPrefixLength || row[markers::kNumberPrefixLength - 1] != '.') {
        return std::nullopt;
    }
    int number = 0;
    for (const char digit : row.substr(0, markers::kNumberPrefixLength - 1)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        number = number * 10 + (digit - '0');
    }
    return number;
}

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

CheatBlock FindCheatBlock(std::string_view key) {
    CheatBlock block;
    if (key.empty()) {
        return block;
    }
    LineReader reader(kListFileName);
    std::string line;
    bool pastContents = false;
    int shown = 0;
    while (reader.Next(line)) {
        pastContents = pastContents || ContainsGbk(line, markers::kSeparator);
        if (!pastContents) {
            continue;
        }
        if (shown == 0 && !ContainsGbk(line, key)) {
            continue;
        }
        if (shown > 0 && ContainsGbk(line, markers::kTitleOpen)) {
            block.text.erase(block.text.find_last_not_of("\r\n") + 1);
            return block;
        }
        if (shown == kMaxBlockLines) {
            block.overlong = true;
            return block;
        }
        block.text += line;
        block.text += "\r\n";
        ++shown;
    }
    return block;
}
