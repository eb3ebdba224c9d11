#pragma once
// Finding one game's block of cheats in the working copy.

#include <optional>
#include <string>
#include <string_view>

#include "cheatlist/GbkText.h"
#include "cheatlist/LineReader.h"

// A title row: its number as three digits and a full stop ("062."), or as
// four or more digits without a leading zero ("1000."), then its name (as a
// rule the title between 《 and 》 and two blanks).

// The part of a title row after its number and full stop; for a row without
// such a number, the part after its first four bytes. Empty when nothing follows.
std::string_view NameOfRow(std::string_view row);

// The number of a title row ("062.  " gives 62, "1000." 1000), or nothing
// when the row does not start with a number and a full stop.
std::optional<int> NumberOfRow(std::string_view row);

// `text` without its leading and trailing blanks (0x20 only).
std::string TrimSpaces(std::string_view text);

// The key that finds a title row's entry: its name without the blanks
// around it ("《魂斗罗》（魂斗罗1）" for "001.《魂斗罗》（魂斗罗1）  ").
std::string KeyOfRow(std::string_view row);

// Which entry belongs to a title row, the one rule that the lookup and the
// loose search share: the entry starts at the first line, from the separator
// on, that holds the row's key, by GBK character. A header with more after
// the title ("【1】《甲》 (JP)") is still the entry of the row "001.《甲》".
class EntryOfRow {
public:
    // `key` must outlive it and must not be empty.
    explicit EntryOfRow(std::string_view key) : m_key(key) {}
    // True when `line` may start the entry: the first such line does.
    bool StartsAt(std::string_view line) const { return m_key.FoundIn(line); }

private:
    GbkFinder m_key;
};

struct CheatBlock {
    // The lines shown, each followed by CR LF, except that a block ended by
    // the next title loses its trailing CR and LF bytes.
    std::string text;
    // True when the block ran past 99 lines: `text` holds the first 99.
    bool overlong = false;
};

// Looks up the block of the title `key`: it starts at the first line at or
// after the separator that holds the key (lines of the table of contents are
// passed over) and ends before the next line that holds 《 or at the end of
// the file. An empty key, a key found nowhere after the separator, or a
// working copy that cannot be read give an empty block.
CheatBlock FindCheatBlock(std::string_view key);
// The same, read from `list`.
CheatBlock FindCheatBlock(LineReader& list, std::string_view key);
