#pragma once
// Byte-string helpers that respect GBK character boundaries.

#include <cstddef>
#include <string_view>

// The length of the character that starts at byte `at` of `text`: 2 for a lead
// byte 0x81..0xFE followed by a trail byte 0x40..0xFE (not 0x7F), else 1.
std::size_t GbkCharacterLength(std::string_view text, std::size_t at);

// True when `needle` occurs in `text` starting at a character boundary, so a
// needle never matches across two characters or on the second byte of one.
// An empty needle occurs in every text.
bool ContainsGbk(std::string_view text, std::string_view needle);
