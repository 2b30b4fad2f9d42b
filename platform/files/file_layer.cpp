/*
 * Passes the loaders' file operations to whichever table of functions is active. An atomic pointer
 * selects either the installed copy or the built-in table, and the helpers at the end reach files
 * only through it. The built-in table keeps open files and searches in fixed arrays, and their
 * index is what a handle carries; a mutex guards the taking and clearing of slots. Slots are
 * reused, so a handle must not be used after its close.
 */
#include "platform/file_layer.hpp"

#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>

#include "platform/file_layer_plain.hpp"

namespace {

// The plain-file layer served when none is installed.
constexpr std::size_t PLAIN_SLOTS = 1024;
constexpr std::size_t PLAIN_SEARCHES = 64;

std::mutex plainLock;
std::array<PlainFileCursor*, PLAIN_SLOTS> plainFiles{};
std::array<PlainSearch*, PLAIN_SEARCHES> plainSearches{};

PlainFileCursor* plainCursor(FileLayerHandle file) {
    // All four top bits must be set, which rejects 0, the result of a failed open. 0xF0000005
    // gives slot 5; a slot of 1024 or more is refused before it can index past the array.
    if ((file & FILE_LAYER_HANDLE_TAG) != FILE_LAYER_HANDLE_TAG) return nullptr;
    const FileLayerHandle slot = file & FILE_LAYER_SLOT_MASK;
    return slot < PLAIN_SLOTS ? plainFiles[slot] : nullptr;
}

FileLayerHandle plainOpen(const char* path, int, int) {
    auto* cursor = new (std::nothrow) PlainFileCursor;
    if (cursor == nullptr) return 0;
    if (!openPlainCursor(path, *cursor)) {
        delete cursor;
        return 0;
    }
    std::lock_guard<std::mutex> hold(plainLock);
    for (std::size_t slot = 0; slot < PLAIN_SLOTS; ++slot) {
        if (plainFiles[slot] != nullptr) continue;
        plainFiles[slot] = cursor;
        // The tag keeps slot 0 apart from a failure: its handle is 0xF0000000, not 0.
        return FILE_LAYER_HANDLE_TAG | static_cast<FileLayerHandle>(slot);
    }
    closePlainCursor(*cursor);
    delete cursor;
    return 0;
}

int plainClose(FileLayerHandle file) {
    PlainFileCursor* cursor = nullptr;
    {
        std::lock_guard<std::mutex> hold(plainLock);
        cursor = plainCursor(file);
        if (cursor == nullptr) return -1;
        // Clearing the slot under the lock leaves this call as the one that owns the cursor, which
        // can then be closed outside the lock. A second close of the handle finds null and returns
        // -1, unless the slot has gone to another file.
        plainFiles[file & FILE_LAYER_SLOT_MASK] = nullptr;
    }
    closePlainCursor(*cursor);
    delete cursor;
    return 0;
}

long long plainTell(FileLayerHandle file) {
    PlainFileCursor* cursor = plainCursor(file);
    return cursor != nullptr ? static_cast<long long>(cursor->position) : -1;
}

int plainSeek(FileLayerHandle file, long long offset, int origin) {
    PlainFileCursor* cursor = plainCursor(file);
    return cursor != nullptr && seekPlainCursor(*cursor, offset, origin) ? 0 : -1;
}

long long plainRead(void* buffer, std::size_t elementSize, std::size_t count, FileLayerHandle file) {
    PlainFileCursor* cursor = plainCursor(file);
    if (cursor == nullptr) return -1;
    if (elementSize == 0 || count == 0) return 0;
    // Caps the product, which would otherwise wrap round to a small number; the cursor clips the
    // request at the end of the file anyway.
    const std::size_t bytes = count > std::numeric_limits<std::size_t>::max() / elementSize
                                  ? std::numeric_limits<std::size_t>::max()
                                  : elementSize * count;
    const long long got = readPlainCursor(*cursor, buffer, bytes);
    // Counts whole elements, while the position moves by the bytes read: with 10 bytes left, 5
    // elements of 4 ask for 20 bytes, get 10 and return 2, and the position is then at the end.
    return got < 0 ? -1 : got / static_cast<long long>(elementSize);
}

int plainEof(FileLayerHandle file) {
    PlainFileCursor* cursor = plainCursor(file);
    return cursor == nullptr || cursor->atEnd ? -1 : 0;
}

// Plain reads finish before they return, so an open handle never has one pending.
int plainIdle(FileLayerHandle file) { return plainCursor(file) != nullptr ? 1 : -1; }

int plainSetDirectory(const char* path) { return setWorkingFolder(path) ? 0 : -1; }

int plainGetDirectory(char* buffer) { return getWorkingFolder(buffer, FILE_LAYER_DIRECTORY_BYTES) ? 0 : -1; }

int plainFindFirst(const char* pattern, FileLayerFindData* data) {
    if (data == nullptr) return -1;
    PlainSearch* search = startPlainSearch(pattern);
    if (search == nullptr) return -1;
    std::lock_guard<std::mutex> hold(plainLock);
    for (std::size_t i = 0; i < PLAIN_SEARCHES; ++i) {
        if (plainSearches[i] != nullptr) continue;
        plainSearches[i] = search;
        // startPlainSearch returns null when nothing matches, so a first entry is sure to exist
        // and the result needs no test.
        nextPlainSearchEntry(search, *data);
        return static_cast<int>(i);
    }
    endPlainSearch(search);
    return -1;
}

PlainSearch* plainSearchAt(int search) {
    return search >= 0 && static_cast<std::size_t>(search) < PLAIN_SEARCHES ? plainSearches[search] : nullptr;
}

int plainFindNext(int search, FileLayerFindData* data) {
    PlainSearch* found = plainSearchAt(search);
    return found != nullptr && data != nullptr && nextPlainSearchEntry(found, *data) ? 0 : -1;
}

int plainFindClose(int search) {
    std::lock_guard<std::mutex> hold(plainLock);
    PlainSearch* found = plainSearchAt(search);
    if (found == nullptr) return -1;
    plainSearches[search] = nullptr;
    endPlainSearch(found);
    return 0;
}

// The order must follow the fields of FileLayer. close, eof and idle share one signature, so
// swapping them would still compile.
const FileLayer PLAIN_LAYER = {plainOpen,         plainClose,        plainTell,      plainSeek,
                               plainRead,         plainEof,          plainIdle,      plainSetDirectory,
                               plainGetDirectory, plainFindFirst,    plainFindNext,  plainFindClose,
                               nullptr};

FileLayer installedLayer{};
std::atomic<const FileLayer*> activeLayer{&PLAIN_LAYER};
std::atomic<void (*)(const char*)> logSink{nullptr};

bool complete(const FileLayer& layer) {
    return layer.open && layer.close && layer.tell && layer.seek && layer.read && layer.eof && layer.idle &&
           layer.setCurrentDirectory && layer.getCurrentDirectory && layer.findFirst && layer.findNext &&
           layer.findClose;
}

}  // namespace

void installFileLayer(const FileLayer& layer) {
    // A record with a missing operation would crash its first caller.
    if (!complete(layer)) {
        uninstallFileLayer();
        return;
    }
    // Callers are sent to the plain layer while the record is overwritten, so a pointer fetched in
    // the meantime does not lead to a half-copied table. Since the record is copied, the caller's
    // own need not outlive the call.
    activeLayer.store(&PLAIN_LAYER);
    installedLayer = layer;
    activeLayer.store(&installedLayer);
}

void uninstallFileLayer() { activeLayer.store(&PLAIN_LAYER); }

bool isFileLayerInstalled() { return activeLayer.load() != &PLAIN_LAYER; }

const FileLayer& currentFileLayer() { return *activeLayer.load(); }

void shutdownFileLayer() {
    const FileLayer& layer = currentFileLayer();
    // The layer is still the active one during its own shutdown. The plain table holds null here,
    // so with no layer installed, or on a second call, nothing is run.
    if (layer.shutdown != nullptr) layer.shutdown();
    // A layer shut down serves nothing more: later reads go to plain files.
    uninstallFileLayer();
}

void setFileLayerLog(void (*sink)(const char* text)) { logSink.store(sink); }

void writeFileLayerLog(const char* text) {
    // Loaded once, so that the pointer tested is also the one called, even if the sink is changed
    // in between.
    if (auto* sink = logSink.load()) sink(text);
}

FileLayerHandle openLayerFile(const char* path) { return currentFileLayer().open(path, 0, 0); }

int closeLayerFile(FileLayerHandle file) { return currentFileLayer().close(file); }

long long readLayerFile(FileLayerHandle file, void* buffer, std::size_t size) {
    return currentFileLayer().read(buffer, 1, size, file);
}

long long tellLayerFile(FileLayerHandle file) { return currentFileLayer().tell(file); }

int seekLayerFile(FileLayerHandle file, long long offset, int origin) {
    return currentFileLayer().seek(file, offset, origin);
}

bool layerFileAtEnd(FileLayerHandle file) { return currentFileLayer().eof(file) != 0; }

long long layerFileSize(FileLayerHandle file) {
    const FileLayer& layer = currentFileLayer();
    const long long position = layer.tell(file);
    if (position < 0 || layer.seek(file, 0, FILE_LAYER_FROM_END) != 0) return -1;
    const long long size = layer.tell(file);
    // A seek also clears the end flag, so after asking for the size the flag stays off until
    // another read finds the end.
    layer.seek(file, position, FILE_LAYER_FROM_START);
    return size;
}

bool readWholeLayerFile(const char* path, std::vector<unsigned char>& out) {
    out.clear();
    const FileLayerHandle file = openLayerFile(path);
    if (file == 0) return false;
    const long long size = layerFileSize(file);
    bool whole = size >= 0 && static_cast<unsigned long long>(size) <= std::numeric_limits<std::size_t>::max();
    if (whole) {
        try {
            out.resize(static_cast<std::size_t>(size));
        } catch (const std::bad_alloc&) {
            whole = false;
        }
    }
    std::size_t done = 0;
    // A read may return less than was asked, so it is repeated; 0 or -1 before the full size means
    // failure. An empty file skips the loop and succeeds with `out` empty.
    while (whole && done < out.size()) {
        const long long got = readLayerFile(file, out.data() + done, out.size() - done);
        if (got <= 0) whole = false;
        else done += static_cast<std::size_t>(got);
    }
    closeLayerFile(file);
    if (!whole) out.clear();
    return whole;
}
