#include "cheatlist/Platform.h"

#include <algorithm>
#include <string>

#include <windows.h>

namespace platform {
namespace {

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count; write in pieces far below its limit.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A dot-name beside the target, so the move stays within one directory.
std::string TemporaryName(const std::string& path, unsigned attempt) {
    const auto slash = path.find_last_of("\\/");
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return directory + "." + name + "." + std::to_string(::GetCurrentProcessId()) + "." +
           std::to_string(::GetTickCount()) + "." + std::to_string(attempt);
}

}  // namespace

bool WriteFileWhole(const char* path, std::string_view bytes) {
    std::string temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    // CREATE_NEW never opens an existing file or follows a link; a clash with
    // a name already there just tries the next one.
    for (unsigned attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(path, attempt);
        file = ::CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool ok = WriteAll(file, bytes);
    ok = ::CloseHandle(file) && ok;
    // The move replaces a link under that name, never the file it points to.
    ok = ok && ::MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING);
    if (!ok) {
        ::DeleteFileA(temporary.c_str());
    }
    return ok;
}

bool RemoveFile(const char* path) { return ::DeleteFileA(path) != 0; }

}  // namespace platform
