#include "platform/files.hpp"

#include "platform/files/folded_paths.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t ANY_WRITE_BIT = S_IWUSR | S_IWGRP | S_IWOTH;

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

void flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The one temporary of a target: hidden, and without the target's
// extension, so that it is never taken for a numbered file. A save killed
// part-way leaves it behind and the next save of that target takes it over,
// so leftovers never pile up.
std::string temporaryPath(const std::string& folder, const std::string& name) {
    return joinPath(folder, "." + name + ".tmp");
}

// Opens the temporary empty and locked. While another save of the same
// target (a second copy of the game) holds it, this save fails as any
// failed write does rather than write into it. One found renamed away by
// the save that held it is opened anew; anything but a plain file in its
// place (a link, a pipe) is removed first.
int openTemporary(const std::string& path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat named;
        if (::lstat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode) &&
            (S_ISDIR(named.st_mode) || ::unlink(path.c_str()) != 0))
            return -1;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A leftover that may not be written (its mode changed) is ours to replace.
            if (errno != EACCES || ::unlink(path.c_str()) != 0) return -1;
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        struct stat held;
        const bool same = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::lstat(path.c_str(), &named) == 0 &&
                          named.st_dev == held.st_dev && named.st_ino == held.st_ino;
        if (same && ::ftruncate(fd, 0) == 0) return fd;
        ::close(fd);
        if (same) return -1;
    }
    return -1;
}

// Earlier saves made a new temporary every time, "." + name + "." and six
// letters or digits, and each one killed part-way stayed for good. Those of
// this target are removed, which also gives their room back before the write.
void removeOlderTemporaries(const std::string& folder, const std::string& name) {
    const std::string prefix = "." + name + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string found = entry->d_name;
        if (found.size() != prefix.size() + 6 || found.compare(0, prefix.size(), prefix) != 0) continue;
        const bool randomSuffix = std::all_of(found.begin() + static_cast<long>(prefix.size()), found.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        if (randomSuffix) leftovers.push_back(found);
    }
    ::closedir(dir);
    for (const std::string& leftover : leftovers) {
        const std::string path = joinPath(folder, leftover);
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
    if (!leftovers.empty()) forgetFolderContents();
}

}  // namespace

long long readWholeFile(const char* path, void* buffer, std::size_t size) {
    std::string resolved;
    if (!resolveFoldedPath(path, false, resolved)) return -1;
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
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return static_cast<long long>(done);
}

bool writeWholeFile(const char* path, const void* data, std::size_t size) {
    std::string target;
    if (!resolveFoldedPath(path, true, target)) return false;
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

    removeOlderTemporaries(folder, name);
    const std::string temporary = temporaryPath(folder, name);
    const int fd = openTemporary(temporary);
    if (fd < 0) return false;
    forgetFolderContents();
    // Renamed while still locked, so that no other save can take the
    // temporary over between the write and the rename.
    bool ok = ::fchmod(fd, mode) == 0;
    ok = ok && writeAll(fd, static_cast<const unsigned char*>(data), size);
    ok = ok && ::fsync(fd) == 0;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    ::close(fd);
    if (!ok) return false;
    flushFolder(folder);
    return true;
}

bool makeFolder(const char* path) {
    std::string resolved;
    if (!resolveFoldedPath(path, true, resolved)) return false;
    struct stat st;
    if (::stat(resolved.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    forgetFolderContents();
    if (::mkdir(resolved.c_str(), 0755) == 0) return true;
    return errno == EEXIST && ::stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool listFolder(const char* path, const std::function<void(const FolderEntry& entry)>& visit) {
    std::string resolved;
    if (!resolveFoldedPath(path, false, resolved)) return false;
    DIR* dir = ::opendir(resolved.c_str());
    if (dir == nullptr) return false;

    struct Listed {
        std::string name;
        bool isFolder;
        long long size;
    };
    std::vector<Listed> listed;
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        Listed item{name, false, 0};
        if (::fstatat(folderFd, entry->d_name, &st, 0) == 0) {
            item.isFolder = S_ISDIR(st.st_mode);
            item.size = item.isFolder ? 0 : static_cast<long long>(st.st_size);
        }
        listed.push_back(std::move(item));
    }
    ::closedir(dir);

    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return foldedNameOrder(a.name, b.name); });
    for (const Listed& item : listed) {
        const FolderEntry entry{item.name.c_str(), item.isFolder, item.size, item.name[0] == '.'};
        visit(entry);
    }
    return true;
}

bool listReplayFolder(const char* folder, const char* extension, std::vector<std::string>& names) {
    if (folder == nullptr || extension == nullptr) return false;
    std::string path = folder;
    if (path.empty() || path.back() != '\\') path += '\\';
    const std::string suffix = std::string(".") + extension;
    path.pop_back();  // the listing takes the folder itself
    const auto matches = [&suffix](const std::string& name) {
        if (name.size() <= suffix.size()) return false;
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            const unsigned char a = static_cast<unsigned char>(name[name.size() - suffix.size() + i]);
            const unsigned char b = static_cast<unsigned char>(suffix[i]);
            const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            if (fold(a) != fold(b)) return false;
        }
        return true;
    };
    std::vector<std::string> found;
    const bool listed = listFolder(path.empty() ? "." : path.c_str(), [&](const FolderEntry& entry) {
        if (!entry.isFolder && matches(entry.name)) found.emplace_back(entry.name);
    });
    if (!listed) return false;
    names.insert(names.end(), found.begin(), found.end());
    return true;
}
