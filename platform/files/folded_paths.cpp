#include "platform/files/folded_paths.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <climits>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A loader retries a missing file every frame until its slot fills, and each
// try would list every folder of the path again (hundreds of listings a
// frame while the game's data is missing). Within one pass the listings do
// not change but by the game's own hand, which forgets them. They are kept
// by absolute folder, so that a change of the working folder never finds the
// listing of another folder under the same relative name.
struct FolderListings {
    std::mutex lock;
    std::map<std::string, std::vector<std::string>> byFolder;
};

FolderListings& listings() {
    static FolderListings kept;
    return kept;
}

// Paths looked up and not found, by absolute path. Without its data the game
// asks for every missing image again each frame (thousands of lookups a
// frame, each a few stat calls); the disk does not change under the game but
// by its own writes, which forget these, as a new start of the platform does.
struct MissingPaths {
    std::mutex lock;
    std::set<std::string> paths;
};

MissingPaths& missingPaths() {
    static MissingPaths kept;
    return kept;
}

std::atomic<long long> probes{0};

std::string absoluteFor(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char working[PATH_MAX];
    if (::getcwd(working, sizeof working) == nullptr) return "";
    return joinPath(working, path);
}

bool knownMissing(const std::string& absolute) {
    MissingPaths& kept = missingPaths();
    std::lock_guard<std::mutex> hold(kept.lock);
    return kept.paths.count(absolute) != 0;
}

void rememberMissing(const std::string& absolute) {
    MissingPaths& kept = missingPaths();
    std::lock_guard<std::mutex> hold(kept.lock);
    kept.paths.insert(absolute);
}

// The name in `folder` that matches `component` without regard to case; the
// first in name order when several do. Empty when none does.
std::string findFoldedName(const std::string& folder, const std::string& component) {
    const std::string key = absoluteFor(folder);
    if (key.empty()) return "";
    FolderListings& kept = listings();
    std::lock_guard<std::mutex> hold(kept.lock);
    auto found = kept.byFolder.find(key);
    if (found == kept.byFolder.end()) {
        std::vector<std::string> names;
        probes.fetch_add(1, std::memory_order_relaxed);
        if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
            while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
            ::closedir(dir);
        }
        found = kept.byFolder.emplace(key, std::move(names)).first;
    }
    std::string best;
    for (const std::string& name : found->second) {
        if (!equalsFolded(name.c_str(), component)) continue;
        if (best.empty() || foldedNameOrder(name, best)) best = name;
    }
    return best;
}

}  // namespace

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsFolded(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return a[i] == '\0' && i == b.size();
}

bool foldedNameOrder(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto fa = static_cast<unsigned char>(foldAscii(a[i]));
        const auto fb = static_cast<unsigned char>(foldAscii(b[i]));
        if (fa != fb) return fa < fb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool pathExists(const std::string& path) {
    probes.fetch_add(1, std::memory_order_relaxed);
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool resolveFoldedPath(const char* gamePath, bool lastMayBeMissing, std::string& resolved) {
    if (gamePath == nullptr || gamePath[0] == '\0') return false;
    std::string path = gamePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    // A path that may end in a new name is a write's: it is not remembered.
    const std::string absolute = lastMayBeMissing ? std::string() : absoluteFor(path);
    if (!absolute.empty() && knownMissing(absolute)) return false;
    if (pathExists(path)) {
        resolved = std::move(path);
        return true;
    }
    // Only the components missing in the given spelling cost a listing.
    std::string current = path[0] == '/' ? "/" : "";
    bool any = false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string component = path.substr(start, end - start);
        const bool last = path.find_first_not_of('/', end) == std::string::npos;
        start = end + 1;
        if (component.empty()) continue;
        any = true;
        std::string exact = joinPath(current, component);
        if (component == "." || component == ".." || pathExists(exact)) {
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
        if (!absolute.empty()) rememberMissing(absolute);
        return false;
    }
    if (!any) return false;
    resolved = std::move(current);
    return true;
}

void forgetFolderListings() {
    FolderListings& kept = listings();
    std::lock_guard<std::mutex> hold(kept.lock);
    kept.byFolder.clear();
}

void forgetFolderContents() {
    forgetFolderListings();
    MissingPaths& kept = missingPaths();
    std::lock_guard<std::mutex> hold(kept.lock);
    kept.paths.clear();
}

long long folderProbeCount() { return probes.load(std::memory_order_relaxed); }
