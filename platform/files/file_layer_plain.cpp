/*
 * Opens, reads and searches files on the local disk through POSIX calls, after resolveFoldedPath
 * has turned the given path into the one to use. Reading has two levels: positioned reads on a
 * bare descriptor, and above them a cursor with its own position and end flag that never asks for
 * bytes beyond the size taken at open. A search is a snapshot: the folder is read, sorted and
 * examined at the start, and later steps only hand out copies. Cursors and searches must be ended
 * by whoever started them.
 */
#include "platform/file_layer_plain.hpp"

#include "platform/files/folded_paths.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string withSlashes(const char* path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

void fillTimes(const struct stat& st, FileLayerFindData& data) {
    // Linux keeps no portable creation time: the last write stands for both.
    localTimeParts(static_cast<long long>(st.st_mtime), data.creationTime);
    localTimeParts(static_cast<long long>(st.st_mtime), data.lastWriteTime);
}

}  // namespace

int openPlainFile(const char* path) {
    std::string resolved;
    if (!resolveFoldedPath(path, false, resolved)) return -1;
    int file;
    do {
        file = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    } while (file < 0 && errno == EINTR);
    if (file < 0) return -1;
    struct stat st;
    // Opening a folder read-only succeeds, so folders have to be turned away here.
    if (::fstat(file, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(file);
        return -1;
    }
    return file;
}

long long plainFileSize(int file) {
    struct stat st;
    if (file < 0 || ::fstat(file, &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

long long readPlainFileAt(int file, std::uint64_t offset, void* buffer, std::size_t size) {
    if (file < 0 || offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return -1;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        // pread leaves the descriptor's own offset alone, so readers at different positions can
        // share one descriptor.
        const ssize_t got = ::pread(file, out + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return done > 0 ? static_cast<long long>(done) : -1;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long long>(done);
}

void closePlainFile(int file) {
    if (file >= 0) ::close(file);
}

bool openPlainCursor(const char* path, PlainFileCursor& cursor) {
    // The old contents are overwritten without being closed, so the cursor must not hold an open
    // file when it comes in.
    cursor = PlainFileCursor{};
    const int file = openPlainFile(path);
    if (file < 0) return false;
    const long long size = plainFileSize(file);
    if (size < 0) {
        closePlainFile(file);
        return false;
    }
    cursor.file = file;
    cursor.size = static_cast<std::uint64_t>(size);
    return true;
}

long long readPlainCursor(PlainFileCursor& cursor, void* buffer, std::size_t size) {
    if (cursor.atEnd) return 0;
    // The flag is set by the read that starts at the end, not by the one that reaches it. With
    // size 10 and position 8, a request for 5 returns 2 and leaves the flag off; the next request
    // returns 0 and sets it.
    if (cursor.position >= cursor.size) {
        cursor.atEnd = true;
        return 0;
    }
    const std::uint64_t left = cursor.size - cursor.position;
    const std::size_t n = size < left ? size : static_cast<std::size_t>(left);
    if (n == 0) return 0;
    const long long got = readPlainFileAt(cursor.file, cursor.position, buffer, n);
    if (got < 0) return -1;
    cursor.position += static_cast<std::uint64_t>(got);
    cursor.atEnd = false;
    return got;
}

bool seekPlainCursor(PlainFileCursor& cursor, long long offset, int origin) {
    const long long size = cursor.size > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                               ? std::numeric_limits<long long>::max()
                               : static_cast<long long>(cursor.size);
    long long base = 0;
    if (origin == FILE_LAYER_FROM_CURRENT)
        base = static_cast<long long>(cursor.position);
    else if (origin == FILE_LAYER_FROM_END)
        base = size;
    else if (origin != FILE_LAYER_FROM_START)
        return false;
    long long target = 0;
    // base is never negative, so only a large positive offset can overflow, and it ends at size.
    if (__builtin_add_overflow(base, offset, &target)) target = offset > 0 ? size : 0;
    // With size 100 and position 40, an offset of -50 from the current position gives -10 and
    // lands on 0; an offset of 5 from the end gives 105 and lands on 100. The position thus stays
    // within 0..size.
    cursor.position = static_cast<std::uint64_t>(std::clamp(target, 0LL, size));
    cursor.atEnd = false;
    return true;
}

void closePlainCursor(PlainFileCursor& cursor) {
    closePlainFile(cursor.file);
    // Puts the descriptor back to -1, so a second close does nothing.
    cursor = PlainFileCursor{};
}

bool getWorkingFolder(char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return false;
    // getcwd fails when the path and its closing zero do not fit; what it leaves in the buffer is
    // then undefined, so an empty string is put there.
    if (::getcwd(buffer, size) == nullptr) {
        buffer[0] = '\0';
        return false;
    }
    return true;
}

bool setWorkingFolder(const char* path) {
    std::string resolved;
    return resolveFoldedPath(path, false, resolved) && ::chdir(resolved.c_str()) == 0;
}

struct PlainSearch {
    std::vector<FileLayerFindData> entries;
    std::size_t next = 0;
};

PlainSearch* startPlainSearch(const char* patternPath) {
    if (patternPath == nullptr) return nullptr;
    const std::string p = withSlashes(patternPath);
    const std::size_t slash = p.rfind('/');
    std::string folder = slash == std::string::npos ? "." : p.substr(0, slash == 0 ? 1 : slash);
    std::string pattern = slash == std::string::npos ? p : p.substr(slash + 1);
    if (pattern.empty()) return nullptr;
    if (pattern == "*.*") pattern.assign(1, '*');  // every name, with or without a dot
    std::string resolved;
    if (!resolveFoldedPath(folder.c_str(), false, resolved)) return nullptr;
    DIR* dir = ::opendir(resolved.c_str());
    if (dir == nullptr) return nullptr;
    std::vector<std::string> names;
    // FNM_PERIOD is not given, so "*" also matches names that begin with a dot, "." and ".."
    // included.
    while (const dirent* entry = ::readdir(dir))
        if (::fnmatch(pattern.c_str(), entry->d_name, FNM_CASEFOLD) == 0)
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    // "." and ".." first, the way the system search lists them.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int ra = a == "." ? 0 : a == ".." ? 1 : 2;
        const int rb = b == "." ? 0 : b == ".." ? 1 : 2;
        if (ra != rb) return ra < rb;
        return foldedNameOrder(a, b);
    });
    // A search that exists has at least one entry, and plainFindFirst relies on that.
    if (names.empty()) return nullptr;
    auto* search = new PlainSearch;
    for (const std::string& name : names) {
        FileLayerFindData data{};
        setFindDataName(data, name.c_str(), name.size());
        struct stat st;
        // When stat fails, the entry is still listed, with zeros for its size, times and folder
        // mark.
        if (::stat(joinPath(resolved, name).c_str(), &st) == 0) {
            data.isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
            data.size = S_ISDIR(st.st_mode) ? 0 : static_cast<long long>(st.st_size);
            fillTimes(st, data);
        }
        search->entries.push_back(data);
    }
    return search;
}

bool nextPlainSearchEntry(PlainSearch* search, FileLayerFindData& data) {
    if (search == nullptr || search->next >= search->entries.size()) return false;
    data = search->entries[search->next++];
    return true;
}

void endPlainSearch(PlainSearch* search) { delete search; }

void localTimeParts(long long unixSeconds, int parts[6]) {
    std::tm local{};
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    if (::localtime_r(&t, &local) == nullptr) {
        for (int i = 0; i < 6; ++i) parts[i] = 0;
        return;
    }
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    parts[0] = local.tm_year + 1900;
    parts[1] = local.tm_mon + 1;
    parts[2] = local.tm_mday;
    parts[3] = local.tm_hour;
    parts[4] = local.tm_min;
    parts[5] = local.tm_sec;
}

void setFindDataName(FileLayerFindData& data, const char* name, std::size_t length) {
    // One byte is kept for the closing zero: a 300-byte name is cut to 259 bytes in the 260-byte
    // field.
    const std::size_t n = std::min(length, sizeof(data.name) - 1);
    std::memcpy(data.name, name, n);
    data.name[n] = '\0';
}
