/*
 * Reads, replaces, creates and lists files on the local disk through POSIX calls. Each public
 * function first hands the game's path to resolvePath, which rebuilds it component by component in
 * the spelling found on disk, and then works with that result. Listing and the case-insensitive
 * lookup share one name order, so the order in which the system returns entries never shows. A
 * write builds a complete copy beside the target and renames it last. No state is kept between
 * calls.
 */
#include "platform/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t ANY_WRITE_BIT = S_IWUSR | S_IWGRP | S_IWOTH;

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsFolded(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return a[i] == '\0' && i == b.size();
}

// Case-folded order first, byte order among names that fold alike.
bool nameOrder(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char fa = static_cast<unsigned char>(foldAscii(a[i]));
        const unsigned char fb = static_cast<unsigned char>(foldAscii(b[i]));
        if (fa != fb) return fa < fb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Reached only by names that differ in nothing but case: "A1" comes before "a1", since 'A' is
    // 65 and 'a' is 97. Distinct names therefore never tie, so the sorted result does not depend
    // on the order readdir gave.
    return a < b;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool entryExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The name in `folder` that matches `component` without regard to case; the
// first in name order when several do. Empty when none does.
std::string findFoldedName(const std::string& folder, const std::string& component) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    std::string best;
    while (const dirent* entry = ::readdir(dir)) {
        if (!equalsFolded(entry->d_name, component)) continue;
        const std::string name = entry->d_name;
        // readdir promises no order, so the smallest match is kept, not the first one met.
        if (best.empty() || nameOrder(name, best)) best = name;
    }
    ::closedir(dir);
    return best;
}

// Turns a game path into the path on disk. Every component must exist,
// except the last when `lastMayBeMissing` (it then keeps the given spelling).
bool resolvePath(const char* gamePath, bool lastMayBeMissing, std::string& resolved) {
    if (gamePath == nullptr || gamePath[0] == '\0') return false;
    std::string path = gamePath;
    std::replace(path.begin(), path.end(), '\\', '/');

    std::vector<std::string> components;
    std::size_t start = 0;
    // Empty pieces are dropped: "data//a/" gives "data" and "a". The path "/" alone gives no
    // component and is refused below.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (components.empty()) return false;

    std::string current = path[0] == '/' ? "/" : "";
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        const bool last = i + 1 == components.size();
        std::string exact = joinPath(current, component);
        // The folder is scanned only when the exact spelling fails. For "DATA/Config0003.DAT" with
        // data/config0003.dat on disk, "DATA" is looked up and becomes "data", then
        // "data/Config0003.DAT" becomes "data/config0003.dat". Dot components are kept as they
        // stand, without a test.
        if (component == "." || component == ".." || entryExists(exact)) {
            current = std::move(exact);
            continue;
        }
        const std::string folded = findFoldedName(current, component);
        if (!folded.empty()) {
            current = joinPath(current, folded);
            continue;
        }
        if (last && lastMayBeMissing) {
            current = std::move(exact);
            continue;
        }
        return false;
    }
    resolved = std::move(current);
    return true;
}

void splitFolderAndName(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is recorded in the folder, so the folder itself is synced to make the new name last
// through a power loss. Errors are ignored, because the file is already in place by then.
void flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

long long readWholeFile(const char* path, void* buffer, std::size_t size) {
    std::string resolved;
    if (!resolvePath(path, false, resolved)) return -1;
    // Non-blocking, so that a pipe or device of that name cannot hold the
    // game; only plain files are read.
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    unsigned char* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // The end of the file and a read error both end the loop; the caller gets the count read
        // so far.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return static_cast<long long>(done);
}

bool writeWholeFile(const char* path, const void* data, std::size_t size) {
    std::string target;
    // An existing file keeps its spelling on disk: with only score.dat present, saving "SCORE.DAT"
    // replaces it and adds no second file.
    if (!resolvePath(path, true, target)) return false;
    std::string folder, name;
    splitFolderAndName(target, folder, name);
    if (name.empty() || name == "." || name == "..") return false;

    // Write bits are tested as well as access rights, so that a read-only file
    // or folder refuses the write for every account, the administrator's too.
    struct stat folderStat;
    if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) return false;
    if ((folderStat.st_mode & ANY_WRITE_BIT) == 0 || ::access(folder.c_str(), W_OK) != 0) return false;
    mode_t mode = 0644;
    struct stat targetStat;
    if (::stat(target.c_str(), &targetStat) == 0) {
        if (!S_ISREG(targetStat.st_mode)) return false;
        if ((targetStat.st_mode & ANY_WRITE_BIT) == 0 || ::access(target.c_str(), W_OK) != 0) return false;
        mode = targetStat.st_mode & 07777;
    }

    // Hidden, and without the target's extension, so that a temporary file
    // left by a crash is never taken for a numbered file.
    std::string temporary = joinPath(folder, "." + name + ".XXXXXX");
    // mkstemp writes the chosen name over the X's, so the string must be writable and from here on
    // holds the real path.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    // mkstemp gives access to the owner alone, so the mode has to be set; unlike a mode given to
    // open, this one is not cut by the umask.
    bool ok = ::fchmod(fd, mode) == 0;
    ok = ok && writeAll(fd, static_cast<const unsigned char*>(data), size);
    // The data must reach the disk before the rename, or a power loss could leave the target's
    // name on an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close stands to the left of && so that the descriptor is released even when an earlier step
    // failed.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    flushFolder(folder);
    return true;
}

bool makeFolder(const char* path) {
    std::string resolved;
    if (!resolvePath(path, true, resolved)) return false;
    struct stat st;
    if (::stat(resolved.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (::mkdir(resolved.c_str(), 0755) == 0) return true;
    // Another process may have made the folder between the stat and the mkdir; that counts as
    // success if it really is a folder.
    return errno == EEXIST && ::stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool listFolder(const char* path, const std::function<void(const FolderEntry& entry)>& visit) {
    std::string resolved;
    if (!resolvePath(path, false, resolved)) return false;
    DIR* dir = ::opendir(resolved.c_str());
    if (dir == nullptr) return false;

    struct Listed {
        std::string name;
        bool isFolder;
        long long size;
    };
    // Everything is collected and the folder closed before the first visit, so the callback may
    // add or delete files without disturbing the listing.
    std::vector<Listed> listed;
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        Listed item{name, false, 0};
        // Flag 0 follows symbolic links, so a link to a folder is listed as a folder. When the
        // call fails, as for a link to nothing, the entry stays listed as a file of size 0.
        if (::fstatat(folderFd, entry->d_name, &st, 0) == 0) {
            item.isFolder = S_ISDIR(st.st_mode);
            item.size = item.isFolder ? 0 : static_cast<long long>(st.st_size);
        }
        listed.push_back(std::move(item));
    }
    ::closedir(dir);

    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return nameOrder(a.name, b.name); });
    for (const Listed& item : listed) {
        const FolderEntry entry{item.name.c_str(), item.isFolder, item.size, item.name[0] == '.'};
        visit(entry);
    }
    return true;
}
