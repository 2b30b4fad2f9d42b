// Asset names to image paths, loaded into empty handle slots.
#include <cstdio>
#include <cstring>

#include "assets/groups/groups.hpp"
#include "platform/draw.hpp"

namespace {

// False when the path does not fit: a cut path could name another file, so
// such a name loads nothing.
bool formatImagePath(char* path, std::size_t size, const char* name, const char* extension, int prefixFlag) {
    const int length = std::snprintf(path, size, prefixFlag != 0 ? "Sh/img_tga/%s.%s" : "%s.%s", name, extension);
    return length >= 0 && static_cast<std::size_t>(length) < size;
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
    *slot = formatImagePath(path, sizeof path, name, "tga", prefixFlag) ? loadImage(path, 0) : HANDLE_NOT_LOADED;
}

void loadDividedImageSlot(const char* name, int* slots, int count, int columns, int rows, int cellWidth,
                          int cellHeight, int prefixFlag) {
    if (!isHandleSlotEmpty(slots[0])) return;
    char path[260];
    if (!formatImagePath(path, sizeof path, name, dividedImageExtension(name), prefixFlag)) return;
    setImageCreateOption(0);
    loadDividedImage(path, count, columns, rows, cellWidth, cellHeight, slots);
    setImageCreateOption(1);
}
