#pragma once
// Plain, slow references that the fuzz targets hold the program against:
// written apart from the code they check, for clarity rather than speed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// The lines of a document: cut at the first 0x1A, split at every LF, one CR
// dropped before each LF, a last piece without LF kept when it is not empty.
inline std::vector<std::string> SplitLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = bytes.find('\n', start)) != std::string_view::npos; start = lf + 1) {
        std::string line(bytes.substr(start, lf - start));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    if (start < bytes.size()) {
        lines.emplace_back(bytes.substr(start));
    }
    return lines;
}

// Where each character of `text` starts, the text's end included: a lead byte
// 0x81..0xFE with a trail byte 0x40..0xFE other than 0x7F makes one character.
inline std::vector<bool> CharacterStarts(std::string_view text) {
    std::vector<bool> starts(text.size() + 1, false);
    for (std::size_t at = 0;;) {
        starts[at] = true;
        if (at >= text.size()) {
            return starts;
        }
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto trail = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        const bool pair = lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
        at += pair ? 2 : 1;
    }
}

// `needle` stands in `text` from one character start to another.
inline bool Contains(std::string_view text, std::string_view needle) {
    const std::vector<bool> starts = CharacterStarts(text);
    for (std::size_t at = 0; at + needle.size() <= text.size(); ++at) {
        if (starts[at] && starts[at + needle.size()] && text.substr(at, needle.size()) == needle) {
            return true;
        }
    }
    return false;
}

}  // namespace reference
