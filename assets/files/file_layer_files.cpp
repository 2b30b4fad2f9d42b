// The open-file table and the operations on one open file.
#include <limits>
#include <new>

#include "assets/files/file_layer_internal.hpp"

namespace {

const char* const TOO_MANY_FILES = "同時に開けるファイルの数が限界を超えました\n";
const char* const NO_MEMORY_FOR_FILE = "ファイルの情報を格納するメモリの確保に失敗しました\n";

// The record behind a handle. Only handles carrying the tag are taken, so a
// failed open's 0 can never reach the file in slot 0.
OpenFileRecord* recordOf(FileLayerHandle file) {
    if ((file & FILE_LAYER_HANDLE_TAG) != FILE_LAYER_HANDLE_TAG) return nullptr;
    const FileLayerHandle slot = file & FILE_LAYER_SLOT_MASK;
    // The mask may let through numbers beyond the table, so the slot is checked before indexing.
    // An empty slot gives null, which callers report as -1.
    if (slot >= static_cast<FileLayerHandle>(OPEN_FILE_TABLE_SIZE)) return nullptr;
    return fileLayerState().files[slot].get();
}

// The scan can start at lowestFreeFile because no slot below it is free. The caller holds the
// lock.
int lowestFreeSlot(FileLayerState& state) {
    for (int slot = state.lowestFreeFile; slot < OPEN_FILE_TABLE_SIZE; ++slot)
        if (state.files[slot] == nullptr) return slot;
    return -1;
}

}  // namespace

// Returns a tagged slot number, or 0 on failure. The record is filled while still local and enters
// the table only once its file is open, so an early return frees it and leaves the slot and
// counters unchanged. The second parameter is ignored.
FileLayerHandle openArchivedOrPlainFile(const char* path, int, int asynchronous) {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    if (state.openFiles >= OPEN_FILE_TABLE_SIZE) {
        writeFileLayerLog(TOO_MANY_FILES);
        return 0;
    }
    const int slot = lowestFreeSlot(state);
    if (slot < 0) return 0;
    std::unique_ptr<OpenFileRecord> record(new (std::nothrow) OpenFileRecord);
    if (record == nullptr) {
        writeFileLayerLog(NO_MEMORY_FOR_FILE);
        return 0;
    }
    FullPath full;
    if (!makeFullPath(path, full)) return 0;

    std::size_t innerStart = 0;
    // A found archive comes with a reference. It now belongs to this open: the failure path below
    // gives it back, otherwise closeArchivedOrPlainFile does.
    const int archive = locateArchiveForPath(state, full, innerStart);
    if (archive >= 0) {
        record->kind = OPEN_FILE_ARCHIVED;
        record->archiveIndex = archive;
        // The inner name is the upper-cased spelling from innerStart on; the disk branch uses the
        // original spelling instead.
        record->stream = openArchiveStream(state.archives[archive]->archive, full.folded.c_str() + innerStart,
                                           asynchronous != 0);
        // Missing from the archive that stands for its folder: not on disk either.
        if (record->stream == nullptr) {
            dropArchiveReference(state, archive);
            return 0;
        }
    } else {
        record->kind = OPEN_FILE_PLAIN;
        if (!openPlainCursor(systemPath(full.original).c_str(), record->plain)) return 0;
    }
    state.files[slot] = std::move(record);
    // The slot just filled was the lowest free one, so everything up to and including it is now
    // taken.
    state.lowestFreeFile = slot + 1;
    ++state.openFiles;
    // Slot 0 is a valid slot; the tag is what keeps its handle apart from the 0 of a failed open.
    return FILE_LAYER_HANDLE_TAG | static_cast<FileLayerHandle>(slot);
}

int closeArchivedOrPlainFile(FileLayerHandle file) {
    FileLayerState& state = fileLayerState();
    std::lock_guard<std::mutex> hold(state.lock);
    OpenFileRecord* record = recordOf(file);
    if (record == nullptr) return -1;
    if (record->kind == OPEN_FILE_ARCHIVED) {
        // The archive itself stays open in the table even if this was its last user, ready for the
        // next file under the same folder.
        dropArchiveReference(state, record->archiveIndex);
        closeArchiveStream(record->stream);
    } else {
        closePlainCursor(record->plain);
    }
    const int slot = static_cast<int>(file & FILE_LAYER_SLOT_MASK);
    state.files[slot].reset();
    // Keeps the scan start at or below every free slot. With slots 0 to 4 open, closing 2 moves it
    // from 5 to 2, and the next open takes slot 2.
    if (slot < state.lowestFreeFile) state.lowestFreeFile = slot;
    --state.openFiles;
    return 0;
}

long long tellArchivedOrPlainFile(FileLayerHandle file) {
    const OpenFileRecord* record = recordOf(file);
    if (record == nullptr) return -1;
    const std::uint64_t position =
        record->kind == OPEN_FILE_ARCHIVED ? tellArchiveStream(*record->stream) : record->plain.position;
    return static_cast<long long>(position);
}

int seekArchivedOrPlainFile(FileLayerHandle file, long long offset, int origin) {
    OpenFileRecord* record = recordOf(file);
    if (record == nullptr) return -1;
    const bool done = record->kind == OPEN_FILE_ARCHIVED ? seekArchiveStream(*record->stream, offset, origin)
                                                         : seekPlainCursor(record->plain, offset, origin);
    return done ? 0 : -1;
}

// Returns whole elements read, not bytes, or -1 on a bad handle, a null buffer or a failed read. A
// zero size or count returns 0 before the buffer is looked at, so null is accepted there.
long long readArchivedOrPlainFile(void* buffer, std::size_t elementSize, std::size_t count, FileLayerHandle file) {
    OpenFileRecord* record = recordOf(file);
    if (record == nullptr) return -1;
    if (elementSize == 0 || count == 0) return 0;
    if (buffer == nullptr) return -1;
    // The division tests for overflow before multiplying. A product too large for size_t becomes
    // the largest value instead of wrapping to a small one.
    const std::size_t bytes = count > std::numeric_limits<std::size_t>::max() / elementSize
                                  ? std::numeric_limits<std::size_t>::max()
                                  : elementSize * count;
    const long long got = record->kind == OPEN_FILE_ARCHIVED ? readArchiveStream(*record->stream, buffer, bytes)
                                                             : readPlainCursor(record->plain, buffer, bytes);
    if (got < 0) return -1;
    // The division drops a partial element: 10 bytes read with an element size of 4 count as 2.
    return got / static_cast<long long>(elementSize);
}

// The result is -1 at the end and 0 before it. A handle that is not open gives -1 too, so a loop
// reading until the end stops on it.
int eofArchivedOrPlainFile(FileLayerHandle file) {
    const OpenFileRecord* record = recordOf(file);
    if (record == nullptr) return -1;
    const bool atEnd =
        record->kind == OPEN_FILE_ARCHIVED ? archiveStreamAtEnd(*record->stream) : record->plain.atEnd;
    return atEnd ? -1 : 0;
}

// Plain files always count as idle; only an archive stream can have a read pending. Unlike the end
// test, a bad handle (-1) differs from both answers here.
int isArchivedOrPlainFileIdle(FileLayerHandle file) {
    const OpenFileRecord* record = recordOf(file);
    if (record == nullptr) return -1;
    if (record->kind == OPEN_FILE_ARCHIVED && record->stream->pending != ARCHIVE_STREAM_NOTHING_PENDING) return 0;
    return 1;
}

// Later relative paths start from the working folder, since makeFullPath asks for it on each call.
// Files already open are found by handle and not affected.
int setArchivedOrPlainCurrentDirectory(const char* path) { return setWorkingFolder(path) ? 0 : -1; }

// The buffer must hold FILE_LAYER_DIRECTORY_BYTES bytes, as no size is passed in.
int getArchivedOrPlainCurrentDirectory(char* buffer) {
    return getWorkingFolder(buffer, FILE_LAYER_DIRECTORY_BYTES) ? 0 : -1;
}
