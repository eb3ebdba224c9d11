#include "cheatlist/WorkingCopy.h"

#include <cstdio>
#include <memory>

#include "cheatlist/LineReader.h"
#include "cheatlist/Platform.h"

namespace {

bool FileHoldsExactly(const char* path, std::string_view expected) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file) {
        return false;
    }
    char chunk[64 * 1024];
    std::size_t offset = 0;
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (got == 0) {
            return !std::ferror(file.get()) && offset == expected.size();
        }
        if (offset + got > expected.size() || expected.compare(offset, got, std::string_view(chunk, got)) != 0) {
            return false;
        }
        offset += got;
    }
}

}  // namespace

bool ListFileExists() { return LineReader(kListFileName).IsOpen(); }

bool ExtractListFile(std::string_view document) {
    return !document.empty() && platform::WriteFileWhole(kListFileName, document);
}

void EnsureListFile(std::string_view document) {
    if (!ListFileExists()) {
        ExtractListFile(document);
    }
}

void DeleteListFile(std::string_view document) {
    if (FileHoldsExactly(kListFileName, document)) {
        platform::RemoveFile(kListFileName);
    }
}
