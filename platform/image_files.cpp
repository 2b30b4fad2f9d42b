/*
 * Tells PNG and TGA images apart by their leading bytes and unpacks them through SDL2_image into
 * tightly packed RGBA rows. A caller gets format and size from readHeader and hands that same
 * header to decode, which picks the decoder by it and refuses an image that comes out at another
 * size. decode reads through SDL callbacks that forward to the file layer; a LayerSource on its
 * stack carries the handle in and the short-read mark out. The file handle stays open throughout
 * and remains the caller's.
 */
#include "platform/image_files.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace image_files {

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int PNG_HEADER_BYTES = 24;  // signature, IHDR length and type, width, height
constexpr int TGA_HEADER_BYTES = 18;

// Bytes 00 00 01 40 give 320. Each byte is widened to unsigned before its shift, so a first byte
// of 0x80 or more never lands in an int's sign bit.
unsigned readBigEndian32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

// The kinds of TGA SDL2_image decodes: colour-mapped and true-colour, plain
// or run-length encoded.
bool plausibleTga(const unsigned char* h) {
    // A TGA header opens with no signature, so the file is judged by whether these fields hold
    // usable values. The caller must have read at least 17 bytes.
    const int colourMapType = h[1];
    const int imageType = h[2];
    const int depth = h[16];
    if (colourMapType > 1) return false;
    if (imageType != 1 && imageType != 2 && imageType != 9 && imageType != 10) return false;
    return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

// SDL's reads go to the file layer; the layer handle is not closed with it.
// SDL's TGA reader does not check its reads, so a short one is noted here:
// it reads no further than the pixels, and a file that ends before them is
// damaged.
struct LayerSource {
    FileLayerHandle file;
    // Once set it stays set, so a single short read marks the whole decode.
    bool shortRead;
};
LayerSource& sourceOf(SDL_RWops* rw) { return *static_cast<LayerSource*>(rw->hidden.unknown.data1); }
Sint64 layerSize(SDL_RWops* rw) { return layerFileSize(sourceOf(rw).file); }
Sint64 layerSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // The layer reports success as 0 while SDL expects the new offset, hence the separate tell.
    if (seekLayerFile(sourceOf(rw).file, offset, whence) != 0) return -1;
    return tellLayerFile(sourceOf(rw).file);
}
size_t layerRead(SDL_RWops* rw, void* buffer, size_t size, size_t count) {
    if (size == 0 || count == 0) return 0;
    const long long got = readLayerFile(sourceOf(rw).file, buffer, size * count);
    if (got < static_cast<long long>(size * count)) sourceOf(rw).shortRead = true;
    // SDL counts whole items: 10 bytes read at size 4 make 2. An error counts as 0 items.
    return got <= 0 ? 0 : static_cast<size_t>(got) / size;
}
size_t layerWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }
int layerClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Decides whether decode applies the colour key. A paletted format does not count as an alpha
// format, so its entries are checked one by one.
bool hasAlphaChannel(const SDL_Surface* surface) {
    if (SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return true;
    const SDL_Palette* palette = surface->format->palette;
    if (palette == nullptr) return false;
    for (int i = 0; i < palette->ncolors; ++i)
        if (palette->colors[i].a != 255) return true;
    return false;
}

}  // namespace

bool readHeader(FileLayerHandle file, Header& header) {
    unsigned char bytes[PNG_HEADER_BYTES] = {};
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    const long long got = readLayerFile(file, bytes, sizeof bytes);
    // Rewound before the bytes are judged, so the file is back at its start whether or not they
    // are recognised.
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    if (got >= PNG_HEADER_BYTES && std::memcmp(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0) {
        if (std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
        const unsigned width = readBigEndian32(bytes + 16);
        const unsigned height = readBigEndian32(bytes + 20);
        if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return false;
        header = {Format::Png, static_cast<int>(width), static_cast<int>(height)};
        return true;
    }
    // A file of 18 to 23 bytes is too short for the PNG test but can still pass as a TGA.
    if (got < TGA_HEADER_BYTES || !plausibleTga(bytes)) return false;
    const int width = bytes[12] | (bytes[13] << 8);
    const int height = bytes[14] | (bytes[15] << 8);
    if (width == 0 || height == 0) return false;
    header = {Format::Tga, width, height};
    return true;
}

// Every failure returns before rgba is resized, so false always leaves it empty.
bool decode(FileLayerHandle file, const Header& header, ColourKey key, std::vector<unsigned char>& rgba) {
    rgba.clear();
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = layerSize;
    rw->seek = layerSeek;
    rw->read = layerRead;
    rw->write = layerWrite;
    rw->close = layerClose;
    LayerSource source{file, false};
    rw->hidden.unknown.data1 = &source;
    SDL_Surface* loaded = header.format == Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadTGA_RW(rw);
    SDL_RWclose(rw);
    if (loaded != nullptr && header.format == Format::Tga && source.shortRead) {
        SDL_FreeSurface(loaded);
        return false;
    }
    if (loaded == nullptr) return false;
    // Asked of the surface as loaded, since after conversion to RGBA32 every image has an alpha
    // channel.
    const bool keyed = !hasAlphaChannel(loaded);
    // Stays null on a size mismatch, so one test below covers that and a failed conversion.
    SDL_Surface* converted = nullptr;
    if (loaded->w == header.width && loaded->h == header.height)
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(header.width) * 4;
    rgba.resize(rowBytes * static_cast<std::size_t>(header.height));
    SDL_LockSurface(converted);
    // Copied row by row because SDL's pitch may be wider than the pixels of a row.
    for (int y = 0; y < header.height; ++y)
        std::memcpy(rgba.data() + rowBytes * y, static_cast<const unsigned char*>(converted->pixels) + converted->pitch * y,
                    rowBytes);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    if (keyed) {
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            const bool isKey = rgba[i] == key.red && rgba[i + 1] == key.green && rgba[i + 2] == key.blue;
            if (isKey) std::memset(&rgba[i], 0, 4);
            else rgba[i + 3] = 255;
        }
    }
    return true;
}

// The flag has no lock, so the first call must finish before other threads call this or decode.
void prepareDecoders() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // IMG_LoadPNG_RW starts libpng through IMG_Init, which is not safe to
    // run on two threads at once.
    IMG_Init(IMG_INIT_PNG);
}

}  // namespace image_files
