// Asset names to image paths, loaded into empty handle slots.
#include <cstdio>
#include <cstring>

#include "assets/assets.hpp"
#include "platform/draw.hpp"

namespace {

// Both loaders test the slot first, so a repeated call leaves a loaded image alone, then build the
// path in a local buffer and hand it to the platform. Name "a/b" with "tga" gives
// "Sh/img_tga/a/b.tga" when prefixFlag is set and "a/b.tga" when it is 0.
void formatImagePath(char* path, std::size_t size, const char* name, const char* extension, int prefixFlag) {
    std::snprintf(path, size, prefixFlag != 0 ? "Sh/img_tga/%s.%s" : "%s.%s", name, extension);
}

// Only these two sheets exist as PNG.
const char* dividedImageExtension(const char* name) {
    return std::strcmp(name, "direct/targetMark") == 0 || std::strcmp(name, "direct/warning2") == 0 ? "png" : "tga";
}

}  // namespace

void loadImageSlot(const char* name, int* slot, int prefixFlag) {
    if (!isHandleSlotEmpty(*slot)) return;
    setImageCreateOption(1);
    char path[256];
    formatImagePath(path, sizeof path, name, "tga", prefixFlag);
    *slot = loadImage(path, 0);
}

void loadDividedImageSlot(const char* name, int* slots, int count, int columns, int rows, int cellWidth,
                          int cellHeight, int prefixFlag) {
    // The first slot stands for the whole array: once it is filled, no cell is loaded again.
    if (!isHandleSlotEmpty(slots[0])) return;
    char path[260];
    formatImagePath(path, sizeof path, name, dividedImageExtension(name), prefixFlag);
    // The option is global to later loads, so it is 0 just for this sheet and goes back to 1 after
    // it.
    setImageCreateOption(0);
    loadDividedImage(path, count, columns, rows, cellWidth, cellHeight, slots);
    setImageCreateOption(1);
}
