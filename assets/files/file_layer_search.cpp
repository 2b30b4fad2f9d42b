// Searches: plain folders through the system, archive folders by their tables.
#include <algorithm>
#include <cstring>
#include <new>

#include "assets/archive/archive.hpp"
#include "assets/files/file_layer_internal.hpp"

namespace {

// File times count 100-nanosecond steps from 1601, so dividing by 10000000 gives seconds and the
// subtraction moves the start to 1970. A file time of 116444736010000000 becomes 11644473601 and
// then 1. The subtraction is signed, so times before 1970 come out negative.
void fillTimes(std::uint64_t fileTime, int parts[6]) {
    constexpr long long UNIX_EPOCH_IN_FILETIME_SECONDS = 11644473600LL;
    const long long seconds = static_cast<long long>(fileTime / 10000000ull) - UNIX_EPOCH_IN_FILETIME_SECONDS;
    localTimeParts(seconds, parts);
}

// The dot entries have no record of their own here, so their sizes and times stay zero.
void fillDotEntry(FileLayerFindData& data, const char* name) {
    std::memset(&data, 0, sizeof(data));
    setFindDataName(data, name, std::strlen(name));
    data.isDirectory = 1;
}

// The next entry of an archive search that matches, into `data`.
bool nextArchiveMatch(FindRecord& search, FileLayerFindData& data) {
    const OpenArchive& archive = *search.archive;
    ArchiveDirectoryRecord directory;
    // The search keeps just the directory's offset, so its record is read again on each call.
    if (!readArchiveDirectory(archive, search.directory, directory)) return false;
    for (;;) {
        // Moves on before any test, so each continue below goes to the following entry.
        const std::uint64_t at = search.next++;
        if (at == 0 || at == 1) {
            // The root has no parent, so it lists no ".." entry.
            if (at == 1 && search.directoryIsRoot) continue;
            const char* dots = at == 0 ? "." : "..";
            // The position doubles as the length: at 0 the name is one byte long, at 1 it is two.
            if (!matchWildcard(search.pattern.c_str(), reinterpret_cast<const std::uint8_t*>(dots), at + 1,
                               archive.codeSet))
                continue;
            fillDotEntry(data, dots);
            return true;
        }
        ArchiveFileRecord entry;
        // Positions 0 and 1 belong to the dot entries, so position 2 is the directory's entry 0.
        if (!readArchiveDirectoryEntry(archive, directory, at - 2, entry)) {
            search.next = at;  // stays at the end
            return false;
        }
        const std::uint8_t* upper = nullptr;
        std::size_t upperLength = 0;
        const std::uint8_t* stored = nullptr;
        std::size_t storedLength = 0;
        // Two spellings are needed: the upper-cased name is matched against the upper-cased
        // pattern, and the stored one is what the caller gets to see. An entry lacking either is
        // skipped.
        if (!archiveEntryName(archive, entry, false, upper, upperLength) ||
            !archiveEntryName(archive, entry, true, stored, storedLength))
            continue;
        if (!matchWildcard(search.pattern.c_str(), upper, upperLength, archive.codeSet)) continue;
        std::memset(&data, 0, sizeof(data));
        setFindDataName(data, reinterpret_cast<const char*>(stored), storedLength);
        data.isDirectory = entry.isDirectory() ? 1 : 0;
        data.size = static_cast<long long>(entry.dataSize);
        fillTimes(entry.creationTime, data.creationTime);
        fillTimes(entry.lastWriteTime, data.lastWriteTime);
        return true;
    }
}

int freeSearchSlot(const FileLayerState& state) {
    for (int i = 0; i < SEARCH_TABLE_SIZE; ++i)
        if (state.searches[i] == nullptr) return i;
    return -1;
}

// Null for a number outside the table as well as for a slot with no search.
FindRecord* searchAt(FileLayerState& state, int search) {
    return search >= 0 && search < SEARCH_TABLE_SIZE ? state.searches[search].get() : nullptr;
}

}  // namespace

// Returns the slot number as the search handle, with the first match already in data, or -1 if
// nothing matches. Slot 0 is a valid handle, so test for a negative value. A successful search
// holds its slot until closeArchivedOrPlainSearch.
int findFirstArchivedOrPlain(const char* pattern, FileLayerFindData* data) {
    if (pattern == nullptr || data == nullptr) return -1;
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    const int slot = freeSearchSlot(state);
    if (slot < 0) return -1;
    std::unique_ptr<FindRecord> search(new (std::nothrow) FindRecord);
    FullPath full;
    // No separators means the path is the root itself, which leaves no last component to use as
    // the name pattern.
    if (search == nullptr || !makeFullPath(pattern, full) || full.separators.empty()) return -1;

    std::size_t innerStart = 0;
    const int archive = locateArchiveForPath(state, full, innerStart);
    if (archive < 0) {
        search->kind = FIND_PLAIN;
        search->plain = startPlainSearch(systemPath(full.original).c_str());
        if (search->plain == nullptr || !nextPlainSearchEntry(search->plain, *data)) {
            endPlainSearch(search->plain);
            return -1;
        }
        state.searches[slot] = std::move(search);
        return slot;
    }

    // Directory part and name pattern of the path inside the archive.
    const std::size_t last = full.separators.back();
    // With an archive for \HOME\G, the path \HOME\G\IMG\*.TGA has innerStart 8 and its last
    // separator at 11, giving directory IMG and pattern *.TGA. For \HOME\G\*.TGA the last
    // separator is 7, before innerStart; the test then picks an empty directory and keeps the
    // unsigned subtraction from wrapping.
    const std::string directory = last + 1 > innerStart ? full.folded.substr(innerStart, last - innerStart) : "";
    search->kind = FIND_ARCHIVE;
    search->archiveIndex = archive;
    // The search shares ownership of the archive, so later steps use it directly without going
    // through the table.
    search->archive = state.archives[archive]->archive;
    search->pattern = full.folded.substr(std::max(last + 1, innerStart));
    ArchiveDirectoryRecord record;
    if (!resolveArchiveDirectory(*search->archive, search->archive->currentDirectory, directory.c_str(),
                                 search->directory) ||
        !readArchiveDirectory(*search->archive, search->directory, record)) {
        // The reference taken by locateArchiveForPath has no owner yet, so each failure from here
        // on must give it back.
        dropArchiveReference(state, archive);
        return -1;
    }
    search->directoryIsRoot = record.parentOffset == ARCHIVE_ALL_ONES;
    if (!nextArchiveMatch(*search, *data)) {
        dropArchiveReference(state, archive);
        return -1;
    }
    state.searches[slot] = std::move(search);
    return slot;
}

// Continues from the position kept in the search record and returns 0 with the next match in data,
// or -1 when there are no more. Reaching the end does not free the slot; the search still has to
// be closed.
int findNextArchivedOrPlain(int search, FileLayerFindData* data) {
    if (data == nullptr) return -1;
    FindRecord* found = searchAt(fileLayerState(), search);
    if (found == nullptr) return -1;
    if (found->kind == FIND_PLAIN) return nextPlainSearchEntry(found->plain, *data) ? 0 : -1;
    return nextArchiveMatch(*found, *data) ? 0 : -1;
}

int closeArchivedOrPlainSearch(int search) {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    FindRecord* found = searchAt(state, search);
    if (found == nullptr) return -1;
    // Each kind gives back what it took at the start: the system's search, or the reference on the
    // archive. The archive stays in the table for later use.
    if (found->kind == FIND_PLAIN)
        endPlainSearch(found->plain);
    else
        dropArchiveReference(state, found->archiveIndex);
    state.searches[search].reset();
    return 0;
}
