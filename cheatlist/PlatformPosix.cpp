#include "cheatlist/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string TemporaryPattern(const std::string& path) {
    // A dot-name beside the target, so the move stays within one directory.
    const auto slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return directory + "." + name + ".XXXXXX";
}

std::string Reason(const char* what, const char* path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Moves `from` to `to` unless something of that name is there: a hard link
// fails on any existing name, links included; where the file system has no
// hard links, a rename that refuses to replace does the same.
bool MoveWithoutReplacing(const char* from, const char* to) {
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0;
#else
    return false;
#endif
}

}  // namespace

EntryKind KindOf(const char* path) {
    struct stat status {};
    if (::lstat(path, &status) != 0) {
        return errno == ENOENT ? EntryKind::None : EntryKind::Other;
    }
    return S_ISREG(status.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

std::FILE* OpenRegularFile(const char* path, bool followLink, std::string& whyNot) {
    // Look before opening: opening a device can act on it. O_NONBLOCK keeps a
    // FIFO swapped in between from making the open wait for a writer.
    struct stat status {};
    if ((followLink ? ::stat(path, &status) : ::lstat(path, &status)) != 0) {
        whyNot = Reason("cannot open", path, errno);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        whyNot = std::string(path) + " is not a regular file";
        return nullptr;
    }
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        whyNot = Reason("cannot open", path, errno);
        return nullptr;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        whyNot = std::string(path) + " is not a regular file";
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        whyNot = Reason("cannot open", path, errno);
        ::close(fd);
    }
    return file;
}

bool WriteFileWhole(const char* path, std::string_view bytes, std::string& whyNot) {
    if (KindOf(path) != EntryKind::None) {
        whyNot = std::string(path) + " is already there";
        return false;
    }
    std::string temporary = TemporaryPattern(path);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        whyNot = Reason("cannot create a file beside", path, errno);
        return false;
    }
    // mkstemp makes the file private; give it the mode an ordinary new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes);
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !MoveWithoutReplacing(temporary.c_str(), path)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        whyNot = error == EEXIST ? std::string(path) + " is already there" : Reason("cannot write", path, error);
    }
    return ok;
}

bool RemoveFile(const char* path) { return ::unlink(path) == 0; }

}  // namespace platform
