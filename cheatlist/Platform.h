#pragma once
// The few file operations that differ between POSIX and Win32.

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// What stands under a name, seen without opening it or following a link.
enum class EntryKind {
    None,         // nothing of that name at all
    RegularFile,  // a plain file
    Other,        // a link (dangling or not), directory, FIFO, device, or what cannot be told
};
EntryKind KindOf(const char* path);

// Opens `path` for binary reading when it is a regular file, and only then: a
// FIFO or device is never opened in a way that waits, and a link is followed
// only when `followLink` is true. Null otherwise, with the reason in `whyNot`.
std::FILE* OpenRegularFile(const char* path, bool followLink, std::string& whyNot);

// Writes `bytes` as `path` whole or not at all, and only where nothing of that
// name exists: into a new temporary file in the same directory, then moved to
// `path` by a move that never replaces what is there. The file is hidden where
// the platform has such an attribute. On failure nothing is left behind, the
// result is false and `whyNot` says why.
bool WriteFileWhole(const char* path, std::string_view bytes, std::string& whyNot);

// Removes the directory entry `path` (a link itself, never its target).
bool RemoveFile(const char* path);

}  // namespace platform
