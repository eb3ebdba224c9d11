#include "cheatlist/Platform.h"

#include <algorithm>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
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

std::string Reason(const char* what, const char* path, DWORD error) {
    return std::string(what) + " " + path + ": Windows error " + std::to_string(error);
}

}  // namespace

EntryKind KindOf(const char* path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? EntryKind::None : EntryKind::Other;
    }
    const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    return (attributes & notPlain) == 0 ? EntryKind::RegularFile : EntryKind::Other;
}

std::FILE* OpenRegularFile(const char* path, bool followLink, std::string& whyNot) {
    const EntryKind kind = KindOf(path);
    if (!followLink && kind != EntryKind::RegularFile) {
        whyNot = std::string(path) + " is not a regular file";
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        whyNot = Reason("cannot open", path, ::GetLastError());
        return nullptr;
    }
    struct _stat64 status {};
    if (::_fstat64(::_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        whyNot = std::string(path) + " is not a regular file";
        std::fclose(file);
        return nullptr;
    }
    return file;
}

bool WriteFileWhole(const char* path, std::string_view bytes, std::string& whyNot) {
    if (KindOf(path) != EntryKind::None) {
        whyNot = std::string(path) + " is already there";
        return false;
    }
    std::string temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    // CREATE_NEW never opens an existing file or follows a link; a clash with
    // a name already there just tries the next one.
    for (unsigned attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(path, attempt);
        file = ::CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            whyNot = Reason("cannot create a file beside", path, ::GetLastError());
            return false;
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        whyNot = Reason("cannot create a file beside", path, ERROR_FILE_EXISTS);
        return false;
    }
    bool ok = WriteAll(file, bytes);
    DWORD error = ::GetLastError();
    ok = ::CloseHandle(file) && ok;
    // Without MOVEFILE_REPLACE_EXISTING the move fails on any name already there.
    if (ok && !::MoveFileExA(temporary.c_str(), path, 0)) {
        ok = false;
        error = ::GetLastError();
    }
    if (!ok) {
        ::DeleteFileA(temporary.c_str());
        whyNot = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? std::string(path) + " is already there"
                                                                             : Reason("cannot write", path, error);
    }
    return ok;
}

bool RemoveFile(const char* path) { return ::DeleteFileA(path) != 0; }

}  // namespace platform
