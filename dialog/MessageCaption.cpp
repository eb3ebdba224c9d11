#include "dialog/MessageCaption.h"

std::string MessageCaption(std::string_view executablePath) {
    std::string_view name = executablePath.substr(executablePath.find_last_of("/\\") + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos && dot != 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}
