// loadImage and loadDividedImage: the file is opened and its header read at
// the request, so a handle's size and whether it exists never depend on how
// far a background load has got; only the decode and the upload may wait.
// A run that keeps no pixels (it never draws) stops at the header: its loads
// finish at the same pass as ones that decode, with nothing to decode. It
// refuses a file too short for its pixels as a decode does; damage inside a
// file of the right length only a decode would find.
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/images/image_files.hpp"
#include "platform/images/image_loads.hpp"
#include "platform/machine/load_queue.hpp"
#include "platform/loading.hpp"
#include "platform/render/render_internal.hpp"

using namespace render_detail;

namespace {

struct LoadSettings {
    bool async = false;
    image_files::ColourKey key;  // black
    int createOption = 1;
};
LoadSettings settings;

// Queued loads keep the file they read the header from open, up to this
// many; past it a load closes its file and opens it again on the loader
// thread, so a long queue cannot run out of file descriptors.
constexpr int MOST_HELD_FILES = 256;
std::atomic<int> heldFiles{0};

// One file's pixels on their way to the texture that its handles share.
struct PixelLoad {
    std::string path;  // to open the file again when it was not kept
    FileLayerHandle file = 0;
    bool holdsFile = false;  // counted in heldFiles
    image_files::Header header;
    image_files::ColourKey key;
    TexturePtr texture;
    std::vector<int> handles;
    std::vector<unsigned char> rgba;
    bool decoded = false;
    bool pixels = true;  // decoded and uploaded; false: the header is all
};

// A file opened again must still be the one whose size was promised.
bool reopenSameImage(PixelLoad& load) {
    load.file = openLayerFile(load.path.c_str());
    image_files::Header header;
    return load.file != 0 && image_files::readHeader(load.file, header) && header == load.header;
}

void decodeAndClose(PixelLoad& load) {
    const bool ready = load.file != 0 || reopenSameImage(load);
    load.decoded = ready && image_files::decode(load.file, load.header, load.key, load.rgba);
    if (load.file != 0) closeLayerFile(load.file);
    load.file = 0;
    if (load.holdsFile) heldFiles.fetch_sub(1);
    load.holdsFile = false;
}

// False when the pixels cannot be had: the handles then become invalid.
bool finishPixels(PixelLoad& load) {
    const bool ok = load.decoded && (load.pixels ? uploadPixels(*load.texture, load.rgba.data())
                                                 : finishWithoutPixels(*load.texture));
    if (!ok)
        for (int handle : load.handles) eraseEntry(handle);
    load.rgba = {};
    return ok;
}

// Opens the file and reads its header; 0 when it is no image we can make.
FileLayerHandle openImageFile(const char* path, image_files::Header& header) {
    if (path == nullptr) return 0;
    const FileLayerHandle file = openLayerFile(path);
    if (file == 0) return 0;
    if (!image_files::readHeader(file, header) || !validImageSize(header.width, header.height)) {
        closeLayerFile(file);
        return 0;
    }
    return file;
}

// Decodes now, or queues the decode when loading asynchronously.
// False when decoding now failed.
bool startPixels(std::shared_ptr<PixelLoad> load) {
    load->pixels = keepsPixels();
    if (!load->pixels) {
        load->decoded = image_files::longEnough(load->file, load->header);
        closeLayerFile(load->file);
        load->file = 0;
        if (!settings.async) return finishPixels(*load);
        load_queue::submit({nullptr, [load] { finishPixels(*load); }});
        return true;
    }
    if (!settings.async) {
        decodeAndClose(*load);
        return finishPixels(*load);
    }
    load->holdsFile = heldFiles.fetch_add(1) < MOST_HELD_FILES;
    if (!load->holdsFile) {
        heldFiles.fetch_sub(1);
        closeLayerFile(load->file);
        load->file = 0;
    }
    load_queue::submit({[load] { decodeAndClose(*load); }, [load] { finishPixels(*load); }});
    return true;
}

}  // namespace

int loadImage(const char* path, int) {
    auto load = std::make_shared<PixelLoad>();
    if (path != nullptr) load->path = path;
    load->file = openImageFile(path, load->header);
    if (load->file == 0) return -1;
    load->key = settings.key;
    load->texture = makeLoadingTexture(load->header.width, load->header.height);
    const int handle = addEntry({EntryKind::Image, load->texture, 0, 0, load->header.width, load->header.height});
    if (handle < 0) {
        closeLayerFile(load->file);
        return -1;
    }
    load->handles.push_back(handle);
    return startPixels(std::move(load)) ? handle : -1;
}

int loadDividedImage(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                     int* handles) {
    if (handles == nullptr || count <= 0 || columns <= 0 || rows <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
        static_cast<long long>(columns) * rows < count)
        return -1;
    auto load = std::make_shared<PixelLoad>();
    load->path = path != nullptr ? path : "";
    load->file = openImageFile(path, load->header);
    if (load->file == 0) return -1;
    // Every cell asked for must lie inside the image.
    const long long usedColumns = count < columns ? count : columns;
    const long long usedRows = (count + columns - 1) / columns;
    if (usedColumns * cellWidth > load->header.width || usedRows * cellHeight > load->header.height) {
        closeLayerFile(load->file);
        return -1;
    }
    load->key = settings.key;
    load->texture = makeLoadingTexture(load->header.width, load->header.height);
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int handle = addEntry(
            {EntryKind::Cell, load->texture, (i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight});
        if (handle < 0) {
            for (int made : cells) eraseEntry(made);
            closeLayerFile(load->file);
            return -1;
        }
        cells.push_back(handle);
    }
    load->handles = cells;
    if (!startPixels(std::move(load))) return -1;
    for (int i = 0; i < count; ++i) handles[i] = cells[static_cast<std::size_t>(i)];
    return 0;
}

void setImageCreateOption(int on) { settings.createOption = on; }

void setTransparentColour(int red, int green, int blue) {
    auto byte = [](int v) { return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v); };
    settings.key = {byte(red), byte(green), byte(blue)};
}

void setAsyncLoading(int on) { settings.async = on != 0; }
int isAsyncLoading() { return settings.async ? 1 : 0; }

int countPendingLoads() {
    if (load_queue::latency() == 0) load_queue::finishDone(false);
    return load_queue::pending();
}

bool isHandleLoading(int handle) {
    const Entry* entry = findEntry(handle);
    return entry == nullptr || entry->texture->loading;
}

namespace image_loads {

void setLatencyPasses(int passes) { load_queue::setLatency(passes); }

void onPass() { load_queue::startPass(); }

void reset() {
    load_queue::finishAll();
    settings = LoadSettings{};
}

}  // namespace image_loads

void setDeterministicLoadLatency(int passes) { load_queue::setLatency(passes); }

int deterministicLoadLatency() { return load_queue::latency(); }

void startLoadPass() { image_loads::onPass(); }
