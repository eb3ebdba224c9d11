#include "dialog/DialogTexts.h"

namespace dialog_texts {

std::string StatusText(std::size_t count) {
    // 共找到 ... 项结果
    std::string text = "\xB9\xB2\xD5\xD2\xB5\xBD ";
    text += std::to_string(count);
    text += " \xCF\xEE\xBD\xE1\xB9\xFB";
    return text;
}

}  // namespace dialog_texts
