#include "cheatlist/LooseSearch.h"

#include <algorithm>
#include <cstdint>

#include "cheatlist/CheatLookup.h"
#include "cheatlist/GbkText.h"
#include "cheatlist/HanTables.h"
#include "cheatlist/LineReader.h"
#include "cheatlist/Markers.h"
#include "cheatlist/WorkingCopy.h"

namespace {

// Text as the loose search compares it: one unit a character, an ASCII byte
// or a stray byte as itself (below 0x100), a two-byte character as its GBK
// code (0x8140 and up), so a match never starts inside a character.
using FoldedText = std::u16string;

// GBK's full-width forms of ASCII ！ to ～ are A3 A1 to A3 FE, in ASCII's order.
constexpr char16_t kFullWidthFirst = 0xA3A1;
constexpr char16_t kFullWidthLast = 0xA3FE;
constexpr char16_t kFullWidthToAscii = 0xA3A1 - 0x21;

bool IsAsciiLetter(char16_t unit) { return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z'); }
bool IsAsciiDigit(char16_t unit) { return unit >= '0' && unit <= '9'; }

FoldedText Fold(std::string_view text, bool simplify) {
    FoldedText folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = GbkCharacterLength(text, at);
        auto unit = static_cast<char16_t>(static_cast<unsigned char>(text[at]));
        if (length == 2) {
            unit = static_cast<char16_t>(unit << 8 | static_cast<unsigned char>(text[at + 1]));
            if (unit >= kFullWidthFirst && unit <= kFullWidthLast) {
                unit = static_cast<char16_t>(unit - kFullWidthToAscii);
            } else if (simplify) {
                unit = SimplifiedOf(unit);
            }
        }
        at += length;
        if (IsAsciiLetter(unit)) {
            folded.push_back(static_cast<char16_t>(unit | 0x20));
        } else if (IsAsciiDigit(unit) || unit >= 0x80) {
            folded.push_back(unit);
        }
        // Blanks, ASCII punctuation and control bytes fold away.
    }
    return folded;
}

// Whether the query spells a run of a title's characters in pinyin. Scanning
// the title once, it keeps the query positions that the characters so far
// reach: after whole syllables only, and after initials (which may follow
// whole syllables but not precede them).
class PinyinMatch {
public:
    explicit PinyinMatch(FoldedText query) : m_query(std::move(query)) {}

    bool In(const FoldedText& title) {
        m_whole.clear();
        m_initials.clear();
        for (const char16_t unit : title) {
            const std::span<const std::uint16_t> syllables = SyllablesOf(unit);
            // Other signs (《, 、, Ⅱ) part the names of a row: no run crosses them.
            if (syllables.empty() && !IsAsciiLetter(unit) && !IsAsciiDigit(unit)) {
                m_whole.clear();
                m_initials.clear();
                continue;
            }
            // A run may begin at any character.
            Add(m_whole, 0);
            m_nextWhole.clear();
            m_nextInitials.clear();
            for (const std::size_t at : m_whole) {
                Step(unit, syllables, at, false, m_nextWhole);
                Step(unit, syllables, at, true, m_nextInitials);
            }
            for (const std::size_t at : m_initials) {
                Step(unit, syllables, at, true, m_nextInitials);
            }
            if (Holds(m_nextWhole, m_query.size()) || Holds(m_nextInitials, m_query.size())) {
                return true;
            }
            m_whole.swap(m_nextWhole);
            m_initials.swap(m_nextInitials);
        }
        return false;
    }

private:
    static bool Holds(const std::vector<std::size_t>& positions, std::size_t at) {
        return std::find(positions.begin(), positions.end(), at) != positions.end();
    }
    static void Add(std::vector<std::size_t>& positions, std::size_t at) {
        if (!Holds(positions, at)) {
            positions.push_back(at);
        }
    }

    bool SpellsAt(std::size_t at, std::string_view letters) const {
        return m_query.size() - at >= letters.size() &&
               std::equal(letters.begin(), letters.end(), m_query.begin() + static_cast<std::ptrdiff_t>(at),
                          [](char letter, char16_t unit) { return unit == static_cast<unsigned char>(letter); });
    }

    // Adds where the query goes on after `unit` spelled from `at`: by a whole
    // syllable, or by an initial (its first letter, or zh, ch, sh).
    void Step(char16_t unit, std::span<const std::uint16_t> syllables, std::size_t at, bool initial,
              std::vector<std::size_t>& reached) const {
        // A letter, a digit, or the very character typed, stands for itself.
        if (at < m_query.size() && m_query[at] == unit) {
            Add(reached, at + 1);
        }
        for (const std::uint16_t syllable : syllables) {
            std::string_view letters = SyllableText(syllable);
            if (initial) {
                const bool twoLetters = letters.size() > 2 && letters[1] == 'h' &&
                                        (letters[0] == 'z' || letters[0] == 'c' || letters[0] == 's');
                if (twoLetters && SpellsAt(at, letters.substr(0, 2))) {
                    Add(reached, at + 2);
                }
                letters = letters.substr(0, 1);
            }
            if (SpellsAt(at, letters)) {
                Add(reached, at + letters.size());
            }
        }
    }

    FoldedText m_query;
    std::vector<std::size_t> m_whole;
    std::vector<std::size_t> m_initials;
    std::vector<std::size_t> m_nextWhole;
    std::vector<std::size_t> m_nextInitials;
};

// Whether `line` holds 《 as a character. The byte search first is cheap and
// rules out almost every line of the entries.
bool HoldsTitleOpen(std::string_view line) {
    return line.find(markers::kTitleOpen) != std::string_view::npos && ContainsGbk(line, markers::kTitleOpen);
}

// An entry's header without its number: from its 《 on, without the blanks
// at its end. It is the name of the title row that the header belongs to.
std::string TitleOfHeader(std::string_view header) {
    for (std::size_t at = 0; at < header.size(); at += GbkCharacterLength(header, at)) {
        if (header.substr(at, markers::kTitleOpen.size()) == markers::kTitleOpen) {
            return TrimSpaces(header.substr(at));
        }
    }
    return {};
}

struct TitleRow {
    std::string text;
    bool matches = false;
};

}  // namespace

std::vector<std::string> ReadLooselyMatchingRows(std::string_view query) {
    const FoldedText folded = Fold(query, true);
    if (folded.empty()) {
        return {};
    }
    // Only a query with letters can be pinyin; any other is a plain part of the row.
    const bool mayBePinyin = std::any_of(folded.begin(), folded.end(), IsAsciiLetter);
    PinyinMatch pinyin(folded);

    std::vector<TitleRow> titleRows;
    LineReader reader(kListFileName);
    std::string line;
    bool separatorSeen = false;
    while (reader.Next(line)) {
        if (ContainsGbk(line, markers::kSeparator)) {
            separatorSeen = true;
            break;
        }
        if (!ContainsGbk(line, markers::kTitleRow)) {
            continue;
        }
        const FoldedText row = Fold(line, false);
        const bool matches = row.find(folded) != FoldedText::npos || (mayBePinyin && pinyin.In(row));
        titleRows.push_back({std::move(line), matches});
    }

    // The separator line is the first entry's header. The line right after a
    // header, unless it is a header itself, is the entry's Latin title line.
    std::vector<std::string> titlesByLatinLine;
    if (separatorSeen) {
        std::string header = std::move(line);
        while (reader.Next(line)) {
            const bool isHeader = HoldsTitleOpen(line);
            if (!header.empty() && !isHeader && Fold(line, false).find(folded) != FoldedText::npos) {
                titlesByLatinLine.push_back(TitleOfHeader(header));
            }
            header.clear();
            if (isHeader) {
                header.swap(line);
            }
        }
    }

    std::vector<std::string> rows;
    for (TitleRow& row : titleRows) {
        if (!row.matches && !titlesByLatinLine.empty()) {
            const std::string name = TrimSpaces(NameOfRow(row.text));
            row.matches = std::find(titlesByLatinLine.begin(), titlesByLatinLine.end(), name) !=
                          titlesByLatinLine.end();
        }
        if (row.matches) {
            rows.push_back(std::move(row.text));
        }
    }
    return rows;
}
