#include "core/settings/settings.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/files.hpp"

namespace {

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithFolded(const char* text, const char* prefix, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (foldAscii(text[i]) != foldAscii(prefix[i])) return false;
    return true;
}

// The number of a name stem + digits + "." + extension, or -1. Numbers
// beyond NUMBERED_FILE_MAX count as none.
int numberInName(const char* name, const char* stem, const char* extension) {
    const std::size_t nameLength = std::strlen(name);
    const std::size_t stemLength = std::strlen(stem);
    const std::size_t extensionLength = std::strlen(extension);
    if (nameLength < stemLength + 2 + extensionLength) return -1;
    if (!startsWithFolded(name, stem, stemLength)) return -1;
    const std::size_t suffixAt = nameLength - extensionLength - 1;
    if (name[suffixAt] != '.' || !startsWithFolded(name + suffixAt + 1, extension, extensionLength)) return -1;

    long number = 0;
    for (std::size_t i = stemLength; i < suffixAt; ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        number = number * 10 + (name[i] - '0');
        if (number > NUMBERED_FILE_MAX) return -1;
    }
    return static_cast<int>(number);
}

}  // namespace

std::string numberedFilePath(const char* folder, const char* stem, int number, const char* extension) {
    char path[512];
    std::snprintf(path, sizeof path, "%s\\%s%04d.%s", folder, stem, number, extension);
    return path;
}

int findNewestNumberedFile(const char* folder, const char* stem, const char* extension, std::string& pathOut) {
    int best = -1;
    std::string bestName;
    const bool listed = listFolder(folder, [&](const FolderEntry& entry) {
        if (entry.hidden || entry.isFolder || entry.size == 0) return;
        const int number = numberInName(entry.name, stem, extension);
        // Entries come in name order, so the first of equal numbers stays.
        if (number > best) {
            best = number;
            bestName = entry.name;
        }
    });
    if (!listed || best < 0) return -1;
    pathOut = std::string(folder) + "\\" + bestName;
    return best;
}

bool writeNumberedFile(const char* folder, const char* stem, const char* extension, int& currentNumber,
                       const void* data, std::size_t size) {
    // Past the top the current number is one no load would read. The number
    // below it is a damaged or unwritable file, never to be overwritten, and
    // any lower one would not be the highest: there is nowhere to save.
    if (currentNumber > NUMBERED_FILE_MAX) return false;
    const int first = std::max(currentNumber, 0);
    for (int i = 0; i < NUMBERED_FILE_WRITE_TRIES; ++i) {
        const int number = first + i;
        if (number > NUMBERED_FILE_MAX) break;
        if (writeWholeFile(numberedFilePath(folder, stem, number, extension).c_str(), data, size)) {
            currentNumber = number;
            return true;
        }
    }
    return false;
}
