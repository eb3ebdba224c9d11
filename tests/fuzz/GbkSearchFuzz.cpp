// The GBK search against the reference, on texts whose character boundaries
// are known because they are built character by character.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cheatlist/GbkText.h"
#include "tests/fuzz/FuzzReference.h"

namespace {

// Builds a text from fuzz bytes, one character per step, and marks where each
// character starts. A lead byte standing alone is followed only by what cannot
// be its trail byte, so the marks are the boundaries by construction.
struct BuiltText {
    std::string bytes;
    std::vector<bool> starts;
};

BuiltText BuildText(std::string_view fuzz) {
    BuiltText text;
    text.starts.push_back(true);
    auto mark = [&text](std::string_view character) {
        text.bytes += character;
        text.starts.resize(text.bytes.size() + 1, false);
        text.starts.back() = true;
    };
    for (std::size_t at = 0; at + 1 < fuzz.size(); at += 2) {
        const auto kind = static_cast<unsigned char>(fuzz[at]) % 5;
        const auto value = static_cast<unsigned char>(fuzz[at + 1]);
        const char lead = static_cast<char>(0x81 + value % 0x7E);
        const char trail = static_cast<char>(0x40 + value % 0xBF == 0x7F ? 0x80 : 0x40 + value % 0xBF);
        switch (kind) {
        case 0:  // an ASCII byte
            mark(std::string(1, static_cast<char>(value & 0x7F)));
            break;
        case 1:  // a two-byte character
            mark(std::string{lead, trail});
            break;
        case 2:  // a two-byte character with its bytes swapped where that is one too
            mark(std::string{static_cast<char>(0xA1 + value % 0x20), static_cast<char>(0xA1 + value % 0x10)});
            break;
        case 3:  // a stray byte that is never a lead
            mark(std::string(1, value % 2 ? '\x80' : '\xFF'));
            break;
        case 4:  // a lead byte alone, then a byte that cannot be its trail
            mark(std::string(1, lead));
            mark(std::string(1, ";\x7F\xFF"[value % 3]));
            break;
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::string_view fuzz(reinterpret_cast<const char*>(data), size);
    // First byte: where the text ends and the needle begins in the rest; the
    // needle is mostly cut from the text, at any byte, so that near misses abound.
    const std::size_t split = 1 + static_cast<unsigned char>(fuzz[0]) % (size - 1);
    const BuiltText text = BuildText(fuzz.substr(1, split - 1));
    if (reference::CharacterStarts(text.bytes) != text.starts) {
        std::abort();  // the reference and the construction disagree
    }
    std::string needle(fuzz.substr(split));
    if (!needle.empty() && static_cast<unsigned char>(needle[0]) % 4 != 0 && !text.bytes.empty()) {
        const std::size_t from = static_cast<unsigned char>(needle.back()) * 131u % text.bytes.size();
        const std::size_t length = needle.size() % (text.bytes.size() - from + 1);
        needle = text.bytes.substr(from, length);
    }
    bool expected = false;
    for (std::size_t at = 0; at + needle.size() <= text.bytes.size(); ++at) {
        expected = expected || (text.starts[at] && text.starts[at + needle.size()] &&
                                std::string_view(text.bytes).substr(at, needle.size()) == needle);
    }
    if (ContainsGbk(text.bytes, needle) != expected || GbkFinder(needle).FoundIn(text.bytes) != expected) {
        std::abort();
    }
    return 0;
}
