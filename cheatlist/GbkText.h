#pragma once
// The one rule for a GBK character, and what is built on it: the searches
// step by it, and every decoder (the Qt window's, tovrel-cli's) splits text
// by it, so every front end shows the same text.

#include <cstddef>
#include <string_view>

// The length of the character that starts at byte `at` of `text`: 2 for a lead
// byte 0x81..0xFE followed by a trail byte 0x40..0xFE (not 0x7F), else 1.
std::size_t GbkCharacterLength(std::string_view text, std::size_t at);

// True when `needle` occurs in `text` starting and ending on character
// boundaries, so a needle never matches across two characters, on the second
// byte of one, or on the first half of one. An empty needle occurs in every text.
bool ContainsGbk(std::string_view text, std::string_view needle);

// ContainsGbk for one needle over many texts: candidates come from a fast
// substring search, and character boundaries are checked only around them.
class GbkFinder {
public:
    // `needle` must outlive the finder.
    explicit GbkFinder(std::string_view needle);
    bool FoundIn(std::string_view text) const;

private:
    std::string_view m_needle;
    // The needle ends in a lead byte standing alone, which in a text could be
    // the first half of a character.
    bool m_endsInLoneLead = false;
};

// Splits `text` for a decoder, in order, into runs of whole characters
// (ASCII bytes and two-byte characters, which every GBK or GB18030 decoder
// reads alike) and stray bytes (0x80..0xFF standing as a character of their
// own, which a decoder shows as U+FFFD). Calls `run(std::string_view)` for
// each longest run and `stray(char)` for each stray byte.
template <typename Run, typename Stray>
void SplitGbkText(std::string_view text, Run run, Stray stray) {
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = GbkCharacterLength(text, at);
        if (length == 1 && static_cast<unsigned char>(text[at]) >= 0x80) {
            if (at > runStart) {
                run(text.substr(runStart, at - runStart));
            }
            stray(text[at]);
            runStart = at + 1;
        }
        at += length;
    }
    if (runStart < text.size()) {
        run(text.substr(runStart));
    }
}
