#pragma once
// Reads the cheat list line by line, the way every scan of the program does.

#include <cstdio>
#include <string>
#include <vector>

// An LF ends a line and is not delivered; a CR right before it is dropped too,
// a CR anywhere else stays. A 0x1A byte ends the document (the bytes before it
// are still delivered). A last line without LF is delivered. Lines may be of
// any length.
class LineReader {
public:
    // Opens `path` for reading; other readers and writers stay allowed.
    explicit LineReader(const char* path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False once the open or a read has failed: the caller stops reading.
    bool IsOpen() const { return m_file != nullptr; }

    // Reads the next line into `line`. False, with `line` empty, when the
    // document has ended or the file could not be read.
    bool Next(std::string& line);

private:
    bool Fill();

    std::FILE* m_file = nullptr;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_ended = false;
};
