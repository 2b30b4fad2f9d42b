#include <algorithm>
#include <cstring>

#include "assets/archive/archive.hpp"
#include "assets/files/file_layer_internal.hpp"

namespace {

bool isSeparator(unsigned char c) { return c == '\\' || c == '/'; }

// Paths are upper-cased by the multibyte set the game selects at start-up,
// Shift-JIS.
constexpr int PATH_CODE_SET = ARCHIVE_CODE_SET_SHIFT_JIS;

class FullPathBuilder {
public:
    explicit FullPathBuilder(FullPath& full) : full_(full) {}

    // One component of `length` bytes at `text`.
    void add(const char* text, std::size_t length) {
        if (length == 1 && text[0] == '.') return;
        if (length == 2 && text[0] == '.' && text[1] == '.') {
            if (full_.separators.empty()) return;  // never past the root
            const std::size_t at = full_.separators.back();
            full_.separators.pop_back();
            full_.folded.resize(at);
            full_.original.resize(at);
            return;
        }
        full_.separators.push_back(full_.folded.size());
        full_.folded.push_back('\\');
        full_.original.push_back('\\');
        const std::size_t start = full_.folded.size();
        full_.folded.append(text, length);
        full_.original.append(text, length);
        upperCaseArchiveName(reinterpret_cast<std::uint8_t*>(full_.folded.data() + start), length, PATH_CODE_SET);
    }

private:
    FullPath& full_;
};

}  // namespace

bool makeFullPath(const char* path, FullPath& full) {
    full = FullPath{};
    if (path == nullptr) return false;
    const std::size_t length = std::strlen(path);
    if (length > FULL_PATH_MAX) return false;
    FullPathBuilder builder(full);
    const char* p = path;
    if (isSeparator(static_cast<unsigned char>(*p))) {
        // The root (on this system one or two leading separators alike).
        ++p;
        if (isSeparator(static_cast<unsigned char>(*p))) ++p;
    } else {
        char folder[FULL_PATH_MAX + 1];
        if (!getWorkingFolder(folder, sizeof(folder))) return false;
        // The system's own spelling: "/" separates, nothing else does.
        const char* f = folder;
        while (*f != '\0') {
            while (*f == '/') ++f;
            const char* end = std::strchr(f, '/');
            const std::size_t n = end != nullptr ? static_cast<std::size_t>(end - f) : std::strlen(f);
            if (n > 0) builder.add(f, n);
            f += n;
        }
    }
    while (*p != '\0') {
        // A two-byte character is one: its second byte never separates.
        const std::size_t n = archiveComponentLength(p, PATH_CODE_SET);
        builder.add(p, n);
        p += n;
        if (*p != '\0') ++p;  // the separator
        if (full.folded.size() > FULL_PATH_MAX) return false;
    }
    // "a/" names the folder a, as "a" does.
    if (!full.separators.empty() && full.separators.back() + 1 == full.folded.size() && length > 0 &&
        isSeparator(static_cast<unsigned char>(path[length - 1]))) {
        full.folded.pop_back();
        full.original.pop_back();
        full.separators.pop_back();
    }
    return full.folded.size() <= FULL_PATH_MAX;
}

std::string systemPath(const std::string& path) {
    std::string out = path.empty() ? std::string("/") : path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}
