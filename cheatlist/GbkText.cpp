#include "cheatlist/GbkText.h"

std::size_t GbkCharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x81 || lead == 0xFF || at + 1 >= text.size()) {
        return 1;
    }
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
}

bool ContainsGbk(std::string_view text, std::string_view needle) {
    if (needle.empty()) {
        return true;
    }
    for (std::size_t at = 0; at + needle.size() <= text.size(); at += GbkCharacterLength(text, at)) {
        if (text.compare(at, needle.size(), needle) == 0) {
            return true;
        }
    }
    return false;
}
