#include "cheatlist/GameList.h"

#include "cheatlist/GbkText.h"
#include "cheatlist/LineReader.h"
#include "cheatlist/Markers.h"
#include "cheatlist/WorkingCopy.h"

namespace {

template <typename Keep>
std::vector<std::string> ReadContents(Keep keep) {
    std::vector<std::string> rows;
    LineReader reader(kListFileName);
    std::string line;
    while (reader.Next(line) && !ContainsGbk(line, markers::kSeparator)) {
        if (keep(line)) {
            rows.push_back(line);
        }
    }
    return rows;
}

}  // namespace

std::vector<std::string> ReadAllRows() {
    return ReadContents([](const std::string&) { return true; });
}

std::vector<std::string> ReadMatchingRows(std::string_view query) {
    return ReadContents([query](const std::string& line) {
        return ContainsGbk(line, query) && ContainsGbk(line, markers::kTitleRow);
    });
}
