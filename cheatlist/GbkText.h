#pragma once
// Byte-string helpers that respect GBK character boundaries.

#include <string_view>

// True when `needle` occurs in `text` starting at a character boundary.
// A lead byte 0x81..0xFE followed by a trail byte 0x40..0xFE (not 0x7F) is one
// character; any other byte is one character of its own. So a needle never
// matches across two characters or on the second byte of one. An empty needle
// occurs in every text.
bool ContainsGbk(std::string_view text, std::string_view needle);
