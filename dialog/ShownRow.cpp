#include "dialog/ShownRow.h"

#include "cheatlist/GbkText.h"

std::string ShownRow(std::string_view row) {
    if (row.size() <= kShownRowBytes) {
        return std::string(row);
    }
    std::size_t end = 0;
    while (end + GbkCharacterLength(row, end) <= kShownRowBytes) {
        end += GbkCharacterLength(row, end);
    }
    return std::string(row.substr(0, end)) + "\xA1\xAD";
}
