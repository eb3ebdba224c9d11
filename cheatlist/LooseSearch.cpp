#include "cheatlist/LooseSearch.h"

#include <algorithm>
#include <array>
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

// Folds `text` into `folded`, whose room is kept from line to line.
void Fold(std::string_view text, bool simplify, FoldedText& folded) {
    folded.resize(text.size());
    std::size_t size = 0;
    for (std::size_t at = 0; at < text.size();) {
        auto unit = static_cast<char16_t>(static_cast<unsigned char>(text[at]));
        // An ASCII byte is a character of its own; the call is for the others.
        const std::size_t length = unit < 0x80 ? 1 : GbkCharacterLength(text, at);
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
            folded[size++] = static_cast<char16_t>(unit | 0x20);
        } else if (IsAsciiDigit(unit) || unit >= 0x80) {
            folded[size++] = unit;
        }
        // Blanks, ASCII punctuation and control bytes fold away.
    }
    folded.resize(size);
}

// Whether the query spells a run of a title's characters in pinyin. Sets of
// query positions are bit masks (bit p: the query's first p units are
// spelled), so each character of a title costs a few masks per reading;
// a query of more than 63 units is never pinyin.
class PinyinMatch {
public:
    static constexpr std::size_t kLongest = 63;

    explicit PinyinMatch(const FoldedText& query) : m_size(query.size()) {
        // Only a query with letters can be pinyin; any other is a plain part of a row.
        if (m_size > kLongest || std::none_of(query.begin(), query.end(), IsAsciiLetter)) {
            return;
        }
        for (std::size_t at = 0; at < m_size; ++at) {
            const char16_t unit = query[at];
            if (unit < 0x80) {
                m_ascii[unit] |= Bit(at);
            } else {
                m_others.push_back({unit, Bit(at)});
            }
        }
        // Where each syllable, and each of its initials, is spelled in the query.
        m_syllables.resize(han_tables::kSyllableCount);
        for (std::uint16_t syllable = 0; syllable < han_tables::kSyllableCount; ++syllable) {
            const std::string_view letters = SyllableText(syllable);
            Spelled& spelled = m_syllables[syllable];
            spelled.length = static_cast<unsigned>(letters.size());
            const bool twoLetterInitial = letters.size() > 2 && letters[1] == 'h' &&
                                          (letters[0] == 'z' || letters[0] == 'c' || letters[0] == 's');
            for (std::size_t at = 0; at < m_size; ++at) {
                spelled.whole |= SpellsAt(query, at, letters) ? Bit(at) : 0;
                spelled.initial |= SpellsAt(query, at, letters.substr(0, 1)) ? Bit(at) : 0;
                spelled.twoLetterInitial |= twoLetterInitial && SpellsAt(query, at, letters.substr(0, 2)) ? Bit(at) : 0;
            }
        }
    }

    bool In(const FoldedText& title) const {
        if (m_syllables.empty()) {
            return false;
        }
        const std::uint64_t done = Bit(m_size);
        std::uint64_t whole = 0;     // reached by whole syllables only
        std::uint64_t initials = 0;  // reached with initials last
        for (const char16_t unit : title) {
            const std::span<const std::uint16_t> syllables = SyllablesOf(unit);
            // Other signs (《, 、, Ⅱ) part the names of a row: no run crosses them.
            if (syllables.empty() && !IsAsciiLetter(unit) && !IsAsciiDigit(unit)) {
                whole = initials = 0;
                continue;
            }
            // A run may begin at any character; initials may follow whole
            // syllables, never precede them.
            const std::uint64_t fromWhole = whole | Bit(0);
            const std::uint64_t fromAny = fromWhole | initials;
            // A letter, a digit, or the very character typed stands for itself.
            const std::uint64_t itself = Itself(unit);
            std::uint64_t nextWhole = (fromWhole & itself) << 1;
            std::uint64_t nextInitials = (fromAny & itself) << 1;
            for (const std::uint16_t syllable : syllables) {
                const Spelled& spelled = m_syllables[syllable];
                nextWhole |= (fromWhole & spelled.whole) << spelled.length;
                nextInitials |= (fromAny & spelled.initial) << 1 | (fromAny & spelled.twoLetterInitial) << 2;
            }
            if ((nextWhole | nextInitials) & done) {
                return true;
            }
            whole = nextWhole;
            initials = nextInitials;
        }
        return false;
    }

private:
    struct Spelled {
        unsigned length = 0;
        std::uint64_t whole = 0;
        std::uint64_t initial = 0;
        std::uint64_t twoLetterInitial = 0;
    };

    static constexpr std::uint64_t Bit(std::size_t at) { return std::uint64_t{1} << at; }

    static bool SpellsAt(const FoldedText& query, std::size_t at, std::string_view letters) {
        return query.size() - at >= letters.size() &&
               std::equal(letters.begin(), letters.end(), query.begin() + static_cast<std::ptrdiff_t>(at),
                          [](char letter, char16_t unit) { return unit == static_cast<unsigned char>(letter); });
    }

    std::uint64_t Itself(char16_t unit) const {
        if (unit < 0x80) {
            return m_ascii[unit];
        }
        std::uint64_t positions = 0;
        for (const auto& [other, bit] : m_others) {
            positions |= other == unit ? bit : 0;
        }
        return positions;
    }

    std::size_t m_size;
    std::array<std::uint64_t, 0x80> m_ascii{};
    std::vector<std::pair<char16_t, std::uint64_t>> m_others;
    std::vector<Spelled> m_syllables;
};

// False when `line` cannot fold to text holding `first`, a folded unit: a
// letter needs its byte in either case or a full-width form (lead byte A3).
// Most Latin title lines are ruled out by a byte search or two.
bool MayHold(std::string_view line, char16_t first) {
    if (!IsAsciiLetter(first) && !IsAsciiDigit(first)) {
        return true;
    }
    const auto holds = [line](char16_t byte) { return line.find(static_cast<char>(byte)) != std::string_view::npos; };
    return holds(first) || (IsAsciiLetter(first) && holds(first ^ 0x20)) || holds(0xA3);
}

// The title rows of the table of contents, in one buffer: a large list
// costs no allocation per row.
class TitleRows {
public:
    void Add(std::string_view row, bool matches) {
        m_rows.push_back({m_text.size(), row.size(), matches});
        m_text.append(row);
    }
    std::size_t Size() const { return m_rows.size(); }
    std::string_view Text(std::size_t row) const { return std::string_view(m_text).substr(m_rows[row].start, m_rows[row].length); }
    bool Matches(std::size_t row) const { return m_rows[row].matches; }

private:
    struct Row {
        std::size_t start;
        std::size_t length;
        bool matches;
    };
    std::string m_text;
    std::vector<Row> m_rows;
};

// Whether one of `headers` starts the entry of the title row `row`, by the
// rule the lookup follows.
bool HasEntryAmong(std::string_view row, const std::vector<std::string>& headers) {
    const std::string key = KeyOfRow(row);
    if (key.empty()) {
        return false;
    }
    const EntryOfRow entry(key);
    return std::any_of(headers.begin(), headers.end(), [&](const std::string& header) { return entry.StartsAt(header); });
}

}  // namespace

std::vector<std::string> ReadLooselyMatchingRows(std::string_view query) {
    LineReader reader(kListFileName);
    return ReadLooselyMatchingRows(reader, query);
}

std::vector<std::string> ReadLooselyMatchingRows(LineReader& reader, std::string_view query) {
    FoldedText folded;
    Fold(query, true, folded);
    if (folded.empty()) {
        return {};
    }
    const PinyinMatch pinyin(folded);

    // The core's substring search, which checks character boundaries only
    // around a candidate, rules out nearly every line with one byte search.
    const GbkFinder separator(markers::kSeparator);
    const GbkFinder titleOpen(markers::kTitleOpen);
    const GbkFinder titleRow(markers::kTitleRow);
    TitleRows titleRows;
    FoldedText foldedLine;
    // Lines are read without a copy: each view lasts until the next read.
    std::string_view line;
    bool separatorSeen = false;
    while (reader.Next(line)) {
        if (separator.FoundIn(line)) {
            separatorSeen = true;
            break;
        }
        if (!titleRow.FoundIn(line)) {
            continue;
        }
        Fold(line, false, foldedLine);
        titleRows.Add(line, foldedLine.find(folded) != FoldedText::npos || pinyin.In(foldedLine));
    }

    // The separator line is the first entry's header. The line right after a
    // header, unless it is a header itself, is the entry's Latin title line.
    std::vector<std::string> headersByLatinLine;
    if (separatorSeen) {
        std::string header(line);
        while (reader.Next(line)) {
            const bool isHeader = titleOpen.FoundIn(line);
            if (!header.empty() && !isHeader && MayHold(line, folded.front())) {
                Fold(line, false, foldedLine);
                if (foldedLine.find(folded) != FoldedText::npos) {
                    headersByLatinLine.push_back(header);
                }
            }
            header.clear();
            if (isHeader) {
                header = line;
            }
        }
    }

    std::vector<std::string> rows;
    for (std::size_t row = 0; row < titleRows.Size(); ++row) {
        const std::string_view text = titleRows.Text(row);
        if (titleRows.Matches(row) || (!headersByLatinLine.empty() && HasEntryAmong(text, headersByLatinLine))) {
            rows.emplace_back(text);
        }
    }
    return rows;
}
