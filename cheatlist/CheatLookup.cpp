#include "cheatlist/CheatLookup.h"

#include "cheatlist/GbkText.h"
#include "cheatlist/LineReader.h"
#include "cheatlist/Markers.h"
#include "cheatlist/WorkingCopy.h"

namespace {
// The 100th line of a block that has not ended makes the lookup fail.
constexpr int kMaxBlockLines = 99;
// Longer numbers would not fit an int.
constexpr std::size_t kMaxNumberDigits = 9;

// How many digits the row's number has: three, or four and more without a
// leading zero, followed by a full stop. 0 when the row has no such number.
std::size_t NumberDigits(std::string_view row) {
    std::size_t digits = 0;
    while (digits < row.size() && digits <= kMaxNumberDigits && row[digits] >= '0' && row[digits] <= '9') {
        ++digits;
    }
    const bool numbered = digits < row.size() && row[digits] == '.' &&
                          (digits == 3 || (digits > 3 && digits <= kMaxNumberDigits && row[0] != '0'));
    return numbered ? digits : 0;
}
}  // namespace

std::string_view NameOfRow(std::string_view row) {
    const std::size_t digits = NumberDigits(row);
    // Rows without a long number keep the fixed prefix of three digits and a full stop.
    const std::size_t prefix = digits > 3 ? digits + 1 : markers::kNumberPrefixLength;
    return row.size() > prefix ? row.substr(prefix) : std::string_view();
}

std::optional<int> NumberOfRow(std::string_view row) {
    const std::size_t digits = NumberDigits(row);
    if (digits == 0) {
        return std::nullopt;
    }
    int number = 0;
    for (const char digit : row.substr(0, digits)) {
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

std::string KeyOfRow(std::string_view row) { return TrimSpaces(NameOfRow(row)); }

CheatBlock FindCheatBlock(std::string_view key) {
    LineReader list(kListFileName);
    return FindCheatBlock(list, key);
}

CheatBlock FindCheatBlock(LineReader& list, std::string_view key) {
    CheatBlock block;
    if (key.empty()) {
        return block;
    }
    const GbkFinder separator(markers::kSeparator);
    const EntryOfRow entry(key);
    const GbkFinder titleOpen(markers::kTitleOpen);
    std::string_view line;
    // Each line is searched for one thing only: the separator, then the key
    // (from the separator line on), then the end of the block.
    bool found = false;
    while (!found && list.Next(line)) {
        found = separator.FoundIn(line);
    }
    found = found && entry.StartsAt(line);
    while (!found && list.Next(line)) {
        found = entry.StartsAt(line);
    }
    for (int shown = 0; found; found = list.Next(line)) {
        if (shown > 0 && titleOpen.FoundIn(line)) {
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
