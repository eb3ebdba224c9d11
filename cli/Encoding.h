#pragma once
// Conversions between the terminal's encoding and the GBK of the cheat list.

#include <optional>
#include <string>
#include <string_view>

// The GBK bytes of UTF-8 `text`, or nothing when a character has no GBK code
// or the text is not valid UTF-8.
std::optional<std::string> Utf8ToGbk(std::string_view text);

// `text` decoded as GBK (with the GB18030 decoder, which reads every two-byte
// code) and written as UTF-8; a byte that starts no character becomes U+FFFD.
std::string GbkToUtf8(std::string_view text);

// True when the locale's character set is GBK, GB18030 or GB2312, so the
// terminal takes GBK bytes as they are.
bool LocaleUsesGbk();
