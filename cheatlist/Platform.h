#pragma once
// The few file operations that differ between POSIX and Win32.

#include <string_view>

namespace platform {

// Writes `bytes` to `path` whole or not at all: into a new temporary file in
// the same directory, then moved over `path`, so a short write never leaves a
// truncated file and a link under that name is replaced, never written through.
// The file is hidden where the platform has such an attribute. On failure
// nothing is left behind and the result is false.
bool WriteFileWhole(const char* path, std::string_view bytes);

// Removes the directory entry `path` (a link itself, never its target).
bool RemoveFile(const char* path);

}  // namespace platform
