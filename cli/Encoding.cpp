#include "cli/Encoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstring>

#include <langinfo.h>

#include "cheatlist/GbkText.h"

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Converts as much of `in` as it can, appending to `out`; false, with `in`
// left at the first byte it could not convert, when it stopped early.
bool Convert(iconv_t converter, std::string_view& in, std::string& out) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char buffer[4096];
    for (;;) {
        char* source = const_cast<char*>(in.data());
        std::size_t sourceLeft = in.size();
        char* target = buffer;
        std::size_t targetLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(target - buffer));
        in.remove_prefix(in.size() - sourceLeft);
        if (result != static_cast<std::size_t>(-1)) {
            return true;
        }
        if (error != E2BIG) {
            return false;
        }
    }
}

}  // namespace

Utf8Converter::Utf8Converter() : m_toGbk(iconv_open("GBK", "UTF-8")), m_toUtf8(iconv_open("UTF-8", "GB18030")) {
    if (m_toGbk == kNoConverter || m_toUtf8 == kNoConverter) {
        m_error = std::strerror(errno);
    }
}

Utf8Converter::~Utf8Converter() {
    for (const iconv_t converter : {m_toGbk, m_toUtf8}) {
        if (converter != kNoConverter) {
            iconv_close(converter);
        }
    }
}

std::optional<std::string> Utf8Converter::ToGbk(std::string_view text) {
    std::string out;
    if (!Convert(m_toGbk, text, out)) {
        return std::nullopt;
    }
    return out;
}

std::string Utf8Converter::ToUtf8(std::string_view text) {
    std::string out;
    SplitGbkText(
        text,
        [&](std::string_view run) {
            // A two-byte code the converter cannot map shows like a stray byte.
            while (!Convert(m_toUtf8, run, out) && !run.empty()) {
                out += kReplacementCharacter;
                run.remove_prefix(GbkCharacterLength(run, 0));
            }
        },
        [&](char) { out += kReplacementCharacter; });
    return out;
}

bool LocaleUsesGbk() {
    std::setlocale(LC_CTYPE, "");
    std::string codeset = nl_langinfo(CODESET);
    std::transform(codeset.begin(), codeset.end(), codeset.begin(), [](unsigned char c) { return std::toupper(c); });
    return codeset == "GBK" || codeset == "GB18030" || codeset == "GB2312";
}
