// The line reader against the reference splitter, from memory and from a file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cheatlist/LineReader.h"
#include "tests/fuzz/FuzzReference.h"

namespace {

std::vector<std::string> ReadAll(LineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) {
        lines.push_back(line);
    }
    if (!line.empty() || reader.Next(line)) {
        std::abort();  // a finished reader delivers nothing more
    }
    return lines;
}

const std::string& ScratchFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/tovrel-fuzz-lines-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0) {
            std::abort();
        }
        std::fclose(::fdopen(fd, "w"));
        return std::string(pattern);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> expected = reference::SplitLines(bytes);

    LineReader inMemory = LineReader::OverBytes(bytes);
    if (ReadAll(inMemory) != expected) {
        std::abort();
    }

    std::FILE* out = std::fopen(ScratchFile().c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
        std::abort();
    }
    LineReader fromFile(ScratchFile().c_str());
    if (!fromFile.IsOpen() || ReadAll(fromFile) != expected) {
        std::abort();
    }
    return 0;
}
