#include "cli/Encoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <string>

#include <iconv.h>
#include <langinfo.h>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
    ~Converter() {
        if (m_handle != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(m_handle);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of `in` as it can into `out`; returns false and leaves
    // `in` at the first byte it could not convert.
    bool Convert(std::string_view& in, std::string& out) {
        if (m_handle == reinterpret_cast<iconv_t>(-1)) {
            return false;
        }
        char buffer[4096];
        for (;;) {
            char* source = const_cast<char*>(in.data());
            std::size_t sourceLeft = in.size();
            char* target = buffer;
            std::size_t targetLeft = sizeof buffer;
            const std::size_t result = iconv(m_handle, &source, &sourceLeft, &target, &targetLeft);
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

private:
    iconv_t m_handle;
};

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view text) {
    Converter converter("GBK", "UTF-8");
    std::string out;
    if (!converter.Convert(text, out)) {
        return std::nullopt;
    }
    return out;
}

std::string GbkToUtf8(std::string_view text) {
    Converter converter("UTF-8", "GB18030");
    std::string out;
    while (!converter.Convert(text, out)) {
        if (text.empty()) {
            break;
        }
        out += "\xEF\xBF\xBD";  // U+FFFD
        text.remove_prefix(1);
    }
    return out;
}

bool LocaleUsesGbk() {
    std::setlocale(LC_CTYPE, "");
    std::string codeset = nl_langinfo(CODESET);
    std::transform(codeset.begin(), codeset.end(), codeset.begin(), [](unsigned char c) { return std::toupper(c); });
    return codeset == "GBK" || codeset == "GB18030" || codeset == "GB2312";
}
