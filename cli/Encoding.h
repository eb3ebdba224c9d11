#pragma once
// Conversions between the terminal's UTF-8 and the GBK of the cheat list.

#include <optional>
#include <string>
#include <string_view>

#include <iconv.h>

class Utf8Converter {
public:
    // Starts the C library's converters; see IsReady.
    Utf8Converter();
    ~Utf8Converter();
    Utf8Converter(const Utf8Converter&) = delete;
    Utf8Converter& operator=(const Utf8Converter&) = delete;

    // False when a converter could not be started; Error() then says why.
    bool IsReady() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // The GBK bytes of UTF-8 `text`, or nothing when a character has no GBK
    // code or the text is not valid UTF-8.
    std::optional<std::string> ToGbk(std::string_view text);

    // GBK `text` as UTF-8, split by the core's GBK character rule as the
    // window splits it: runs of whole characters through the GB18030 decoder
    // (which reads every two-byte code), each stray byte as U+FFFD.
    std::string ToUtf8(std::string_view text);

private:
    iconv_t m_toGbk;
    iconv_t m_toUtf8;
    std::string m_error;
};

// True when the locale's character set is GBK, GB18030 or GB2312, so the
// terminal takes GBK bytes as they are.
bool LocaleUsesGbk();
