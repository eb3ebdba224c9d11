#pragma once
// Reads the cheat list line by line, the way every scan of the program does.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// An LF ends a line and is not delivered; a CR right before it is dropped too,
// a CR anywhere else stays. A 0x1A byte ends the document (the bytes before it
// are still delivered). A last line without LF is delivered. Lines may be of
// any length.
class LineReader {
public:
    // How many bytes one read of the file takes at most.
    static constexpr std::size_t kChunkSize = 64 * 1024;

    // Opens `path` for reading, in binary mode (the reader itself drops the CR
    // of each CR LF); other readers and writers stay allowed. A file that
    // cannot be opened makes every read fail.
    explicit LineReader(const char* path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // True when the open succeeded; it stays true after the document ends.
    bool IsOpen() const { return m_file != nullptr; }

    // Reads the next line into `line`. False, with `line` empty, when the
    // document has ended, a read failed or the open had failed; every later
    // call is false too, so the caller stops at the first false.
    bool Next(std::string& line);

private:
    bool Fill();

    std::FILE* m_file = nullptr;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_ended = false;
};
