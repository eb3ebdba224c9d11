#include "cheatlist/GbkText.h"

#include <string.h>  // memmem, where the C library has it

namespace {

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte != 0xFF; }

// A byte below 0x40 is neither a lead nor a trail byte: it always stands alone,
// so a character starts right after it.
bool EndsCharacterForCertain(unsigned char byte) { return byte < 0x40; }

// The first place at or after `from` where `needle` (not empty) stands in
// `text`: glibc's memmem where there is one, which skips ahead far faster than
// a byte-by-byte compare.
std::size_t FindBytes(std::string_view text, std::string_view needle, std::size_t from) {
#ifdef __GLIBC__
    const void* hit = ::memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    return hit == nullptr ? std::string_view::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
#else
    return text.find(needle, from);
#endif
}

}  // namespace

std::size_t GbkCharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (!IsLeadByte(lead) || at + 1 >= text.size()) {
        return 1;
    }
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
}

bool ContainsGbk(std::string_view text, std::string_view needle) { return GbkFinder(needle).FoundIn(text); }

GbkFinder::GbkFinder(std::string_view needle) : m_needle(needle) {
    std::size_t at = 0;
    while (at + 1 < needle.size()) {
        at += GbkCharacterLength(needle, at);
    }
    m_endsInLoneLead = at + 1 == needle.size() && IsLeadByte(static_cast<unsigned char>(needle[at]));
}

bool GbkFinder::FoundIn(std::string_view text) const {
    if (m_needle.empty()) {
        return true;
    }
    // Every position before `boundary` has been stepped over; `boundary`
    // itself starts a character.
    std::size_t boundary = 0;
    for (std::size_t from = 0; from + m_needle.size() <= text.size();) {
        const std::size_t hit = FindBytes(text, m_needle, from);
        if (hit == std::string_view::npos) {
            return false;
        }
        // Step to the hit from the last byte that surely ends a character,
        // or from the last boundary found, whichever is nearer.
        std::size_t at = hit;
        while (at > boundary && !EndsCharacterForCertain(static_cast<unsigned char>(text[at - 1]))) {
            --at;
        }
        while (at < hit) {
            at += GbkCharacterLength(text, at);
        }
        boundary = at;
        const std::size_t end = hit + m_needle.size();
        // Inside the match the text's characters are the needle's; only the
        // needle's last byte could pair with the byte after the match.
        const bool endsOnBoundary = !m_endsInLoneLead || GbkCharacterLength(text, end - 1) == 1;
        if (at == hit && endsOnBoundary) {
            return true;
        }
        from = hit + 1;
    }
    return false;
}
