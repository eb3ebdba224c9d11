#include "cheatlist/LineReader.h"

#include <algorithm>

namespace {
constexpr char kEndOfDocument = '\x1A';
}  // namespace

LineReader::LineReader(const char* path) : m_file(std::fopen(path, "rb")), m_buffer(kChunkSize) {}

LineReader::~LineReader() {
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

bool LineReader::Fill() {
    if (m_ended || m_file == nullptr) {
        return false;
    }
    m_begin = 0;
    m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    if (m_end == 0) {
        // End of file and a broken stream end the document alike.
        m_ended = true;
        return false;
    }
    return true;
}

bool LineReader::Next(std::string& line) {
    line.clear();
    while (m_begin < m_end || Fill()) {
        const char* begin = m_buffer.data() + m_begin;
        const char* end = m_buffer.data() + m_end;
        const char* stop = std::find_if(begin, end, [](char c) { return c == '\n' || c == kEndOfDocument; });
        line.append(begin, stop);
        m_begin = static_cast<std::size_t>(stop - m_buffer.data());
        if (stop == end) {
            continue;
        }
        if (*stop == kEndOfDocument) {
            m_ended = true;
            m_begin = m_end;
            break;
        }
        ++m_begin;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return true;
    }
    // The document ended inside a line: that line counts; nothing at all does not.
    return !line.empty();
}
