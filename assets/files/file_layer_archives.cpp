// The archive table, the search for the archive that stands for a path, and
// the layer's configuration.
#include <cstring>

#include "assets/groups/groups.hpp"
#include "assets/files/file_layer_internal.hpp"

namespace {

constexpr const char* DEFAULT_EXTENSION = "DXA";

// An empty stored extension stands for the default, so a fresh state needs no set-up call before
// the first search.
const char* extensionOf(const FileLayerState& state) {
    return state.extension[0] != '\0' ? state.extension : DEFAULT_EXTENSION;
}

}  // namespace

// The state is built on the first call, so no other global's construction order matters.
FileLayerState& fileLayerState() {
    static FileLayerState state;
    return state;
}

// Null, empty or longer than 63 characters all fall back to the default extension. A 63-character
// one exactly fills the array with its terminator, which the length + 1 copy brings along.
void setArchiveExtension(const char* extension) {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    const std::size_t length = extension != nullptr ? std::strlen(extension) : 0;
    if (length == 0 || length > ARCHIVE_EXTENSION_MAX) {
        state.extension[0] = '\0';
        return;
    }
    std::memcpy(state.extension, extension, length + 1);
}

// The string is handed over when openArchiveByName opens an archive, so set it before the first
// path that needs it. Null means that no key string is passed at all.
void setArchiveKeyString(const char* key) {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    state.hasKeyString = key != nullptr;
    state.keyString[0] = '\0';
    if (key == nullptr) return;
    // At most the first 12 characters take part in the key.
    std::strncpy(state.keyString, key, sizeof(state.keyString) - 1);
    state.keyString[sizeof(state.keyString) - 1] = '\0';
}

// Only lowers the count. An archive at zero stays open in its slot, so the next path under it
// finds it without opening it again; releaseUnusedArchivesLocked does the closing.
void dropArchiveReference(FileLayerState& state, int index) {
    if (index < 0 || index >= ARCHIVE_TABLE_SIZE || state.archives[index] == nullptr) return;
    if (state.archives[index]->referenceCount > 0) --state.archives[index]->referenceCount;
}

// Slots are emptied in place and never shifted, because open files and searches keep archive
// indexes.
void releaseUnusedArchivesLocked(FileLayerState& state) {
    for (auto& entry : state.archives) {
        if (entry == nullptr || entry->referenceCount > 0) continue;
        entry.reset();
        --state.archivesInUse;
    }
}

void releaseUnusedArchives() {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    releaseUnusedArchivesLocked(state);
}

// Returns the archive's index with one reference already taken, which the caller must give back
// through dropArchiveReference. The index passed in is just a hint: its slot may have been emptied
// or refilled since, so the name is compared before it is used. Pass -1 for no hint.
int openArchiveByName(FileLayerState& state, const std::string& fileName, const std::string& diskName, int index) {
    if (index >= 0 && index < ARCHIVE_TABLE_SIZE && state.archives[index] != nullptr &&
        state.archives[index]->fileName == fileName) {
        ++state.archives[index]->referenceCount;
        return index;
    }
    // Every path probe asks here for each of its folders, so the scan stops
    // once it has seen every archive in use rather than walking the whole table.
    int seen = 0;
    for (int i = 0; i < ARCHIVE_TABLE_SIZE && seen < state.archivesInUse; ++i) {
        ArchiveTableEntry* entry = state.archives[i].get();
        if (entry == nullptr) continue;
        ++seen;
        if (entry->fileName == fileName) {
            ++entry->referenceCount;
            return i;
        }
    }
    // Only a full table forces unused archives out. If all 4096 are still referenced, nothing is
    // freed and the open fails.
    if (state.archivesInUse >= ARCHIVE_TABLE_SIZE) releaseUnusedArchivesLocked(state);
    if (state.archivesInUse >= ARCHIVE_TABLE_SIZE) return -1;

    std::unique_ptr<ArchiveSource> source = openArchiveFileSource(diskName.c_str());
    if (source == nullptr) return -1;
    std::shared_ptr<OpenArchive> archive =
        openStreamingArchive(std::move(source), state.hasKeyString ? state.keyString : nullptr);
    if (archive == nullptr) return -1;
    for (int i = 0; i < ARCHIVE_TABLE_SIZE; ++i) {
        if (state.archives[i] != nullptr) continue;
        auto entry = std::make_unique<ArchiveTableEntry>();
        entry->referenceCount = 1;
        entry->archive = std::move(archive);
        entry->fileName = fileName;
        state.archives[i] = std::move(entry);
        ++state.archivesInUse;
        return i;
    }
    return -1;
}

// On success the archive carries a new reference for the caller, and innerStart is where the path
// inside it begins. -1 sends the caller to the disk.
int locateArchiveForPath(FileLayerState& state, const FullPath& full, std::size_t& innerStart) {
    const std::string extension = std::string(".") + extensionOf(state);
    const std::size_t cached = state.cache.prefixLength;
    // The remembered prefix must end exactly at a folder boundary: with \HOME\G remembered (length
    // 7), \HOME\G\A.TGA has its separator at 7 and matches, while \HOME\GX\A.TGA has X there and
    // does not.
    if (cached > 0 && full.folded.size() > cached && full.folded.compare(0, cached, state.cache.fileName, 0, cached) == 0 &&
        full.folded[cached] == '\\') {
        // The character at the prefix's end must be one of the path's own
        // separators, not the second byte of a two-byte character.
        bool atSeparator = false;
        for (std::size_t s : full.separators) atSeparator = atSeparator || s == cached;
        if (atSeparator) {
            const int index = openArchiveByName(state, state.cache.fileName, state.cache.diskName, state.cache.index);
            if (index < 0) return -1;
            innerStart = cached + 1;
            return index;
        }
    }
    // Outermost folder first; the last component is the file itself.
    for (std::size_t k = 1; k < full.separators.size(); ++k) {
        // For \HOME\G\A.TGA the separators are at 0, 5 and 7. The loop tries \HOME plus the
        // extension, then \HOME\G plus the extension; if the second opens, innerStart is 8 and the
        // inner path is A.TGA.
        const std::size_t at = full.separators[k];
        if (at == full.separators[k - 1] + 1) return -1;  // an empty component ends the search
        // The table is keyed by the upper-cased name so that spellings differing in case share one
        // entry, while the disk needs the path as given.
        const std::string fileName = full.folded.substr(0, at) + extension;
        const std::string diskName = systemPath(full.original.substr(0, at)) + extension;
        const int index = openArchiveByName(state, fileName, diskName, -1);
        if (index < 0) continue;
        state.cache.fileName = fileName;
        state.cache.diskName = diskName;
        state.cache.prefixLength = at;
        state.cache.index = index;
        innerStart = at + 1;
        return index;
    }
    return -1;
}

int initArchiveLayer() {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    if (state.started) return -1;
    state.started = true;
    releaseUnusedArchivesLocked(state);
    return 0;
}

void endArchiveLayer() {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    // Archives that open files or searches still use stay in the table, so those handles keep a
    // valid index.
    releaseUnusedArchivesLocked(state);
    // Without this the next start would try the old archive first instead of searching from the
    // outermost folder.
    state.cache = LastArchiveCache{};
    state.started = false;
}

int countOpenArchives() {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    // Counts archives held in the table, including those with no references that have not been
    // released yet.
    return state.archivesInUse;
}

int countOpenArchivedOrPlainFiles() {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    return state.openFiles;
}
