// Handles of images, cells and draw targets, and the image calls of the game.
#include <atomic>
#include <climits>
#include <unordered_map>
#include <utility>

#include "platform/draw.hpp"
#include "platform/machine/load_queue.hpp"
#include "platform/render/render_internal.hpp"
#include "platform/render/renderer.hpp"

namespace render_detail {

namespace {

// One number space for every kind of handle the platform gives out (sounds
// too): never 0, never reused in a run.
std::atomic<int> lastHandle{0};

// Looked up on every draw; only ever iterated to free everything, where the
// order does not matter. Never destroyed: nothing may touch GL during exit.
std::unordered_map<int, Entry>& entries() {
    static auto* table = new std::unordered_map<int, Entry>;
    return *table;
}

int (*otherDeleter)(int) = nullptr;

TexturePtr makeImageTexture(int width, int height, const unsigned char* rgba, bool loading) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->loading = loading;
    if (!loading && keepsPixels()) {
        texture->id = createTexture(width, height, rgba);
        if (texture->id == 0) return nullptr;
    }
    return texture;
}

// The texture itself flushes pending draws when its last handle goes.
void forgetEntry(const Entry& entry) {
    if (entry.kind == EntryKind::Target) forgetTarget(*entry.texture);
}

}  // namespace

int addEntry(Entry entry) {
    const int handle = renderer::newHandle();
    if (handle < 0) return -1;
    entries().emplace(handle, std::move(entry));
    return handle;
}

const Entry* findEntry(int handle) {
    auto it = entries().find(handle);
    return it == entries().end() ? nullptr : &it->second;
}

bool validImageSize(int width, int height) {
    return width > 0 && height > 0 && width <= maxTextureSize() && height <= maxTextureSize();
}

TexturePtr makeLoadingTexture(int width, int height) { return makeImageTexture(width, height, nullptr, true); }

bool uploadPixels(Texture& texture, const unsigned char* rgba) {
    if (rgba == nullptr || !texture.loading) return false;
    if (keepsPixels()) {
        texture.id = createTexture(texture.width, texture.height, rgba);
        if (texture.id == 0) return false;
    }
    texture.loading = false;
    return true;
}

bool finishWithoutPixels(Texture& texture) {
    if (!texture.loading) return false;
    texture.loading = false;
    return true;
}

bool eraseEntry(int handle) {
    auto it = entries().find(handle);
    if (it == entries().end()) return false;
    forgetEntry(it->second);
    entries().erase(it);  // the texture goes with its last handle
    return true;
}

void eraseAllEntries() {
    for (const auto& [handle, entry] : entries()) forgetEntry(entry);
    entries().clear();
}

}  // namespace render_detail

using namespace render_detail;

namespace renderer {

int newHandle() {
    int handle = lastHandle.load();
    do {
        if (handle == INT_MAX) return -1;  // exhausted: refuse rather than wrap
    } while (!lastHandle.compare_exchange_weak(handle, handle + 1));
    return handle + 1;
}

void setOtherHandleDeleter(int (*deleter)(int handle)) { otherDeleter = deleter; }

int reserveImage(int width, int height) {
    if (!validImageSize(width, height)) return -1;
    TexturePtr texture = makeImageTexture(width, height, nullptr, true);
    return addEntry({EntryKind::Image, texture, 0, 0, width, height});
}

bool fillImage(int handle, const unsigned char* rgba) {
    auto it = entries().find(handle);
    if (it == entries().end() || it->second.kind != EntryKind::Image) return false;
    return uploadPixels(*it->second.texture, rgba);
}

bool isImageLoading(int handle) {
    const Entry* entry = findEntry(handle);
    return entry != nullptr && entry->texture->loading;
}

}  // namespace renderer

int createImageFromPixels(int width, int height, const unsigned char* rgba) {
    if (rgba == nullptr || !validImageSize(width, height)) return -1;
    TexturePtr texture = makeImageTexture(width, height, rgba, false);
    if (!texture) return -1;
    return addEntry({EntryKind::Image, texture, 0, 0, width, height});
}

int createImageCell(int image, int x, int y, int width, int height) {
    const Entry* parent = findEntry(image);
    if (parent == nullptr || parent->kind == EntryKind::Target) return -1;
    // Computed in long long so huge arguments cannot overflow past the check.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || static_cast<long long>(x) + width > parent->width ||
        static_cast<long long>(y) + height > parent->height)
        return -1;
    return addEntry({EntryKind::Cell, parent->texture, parent->x + x, parent->y + y, width, height});
}

int getImageSize(int handle, int* width, int* height) {
    const Entry* entry = findEntry(handle);
    if (entry == nullptr) return -1;
    if (width != nullptr) *width = entry->width;
    if (height != nullptr) *height = entry->height;
    return 0;
}

int deleteImage(int handle) {
    if (eraseEntry(handle)) return 0;
    return otherDeleter != nullptr && handle > 0 ? otherDeleter(handle) : -1;
}

void deleteAllImages() {
    load_queue::finishAll();  // no load may fill a texture freed here
    eraseAllEntries();
}
