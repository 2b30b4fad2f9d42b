#include "platform/images/image_files.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace image_files {

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int PNG_HEADER_BYTES = 24;  // signature, IHDR length and type, width, height
constexpr int TGA_HEADER_BYTES = 18;

unsigned readBigEndian32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

// The kinds of TGA SDL2_image decodes: colour-mapped and true-colour, plain
// or run-length encoded.
bool plausibleTga(const unsigned char* h) {
    const int colourMapType = h[1];
    const int imageType = h[2];
    const int depth = h[16];
    if (colourMapType > 1) return false;
    if (imageType != 1 && imageType != 2 && imageType != 9 && imageType != 10) return false;
    return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

// SDL's reads go to the file layer; the layer handle is not closed with it.
// SDL's TGA reader does not check its reads, so a short one is noted here
// and the bytes it did not get are filled with 0xFF: never stale or
// uninitialised bytes, and a run-length packet header of 0xFF stands for the
// longest run, so a reader that goes on past the end still ends within a
// few reads per 128 pixels. The reader reads no further than the pixels, so
// a file that ends before them is damaged.
struct LayerSource {
    FileLayerHandle file;
    bool shortRead;
};
LayerSource& sourceOf(SDL_RWops* rw) { return *static_cast<LayerSource*>(rw->hidden.unknown.data1); }
Sint64 layerSize(SDL_RWops* rw) { return layerFileSize(sourceOf(rw).file); }
Sint64 layerSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    if (seekLayerFile(sourceOf(rw).file, offset, whence) != 0) return -1;
    return tellLayerFile(sourceOf(rw).file);
}
size_t layerRead(SDL_RWops* rw, void* buffer, size_t size, size_t count) {
    if (size == 0 || count == 0) return 0;
    const std::size_t wanted = size * count;
    const long long got = readLayerFile(sourceOf(rw).file, buffer, wanted);
    const std::size_t done = got <= 0 ? 0 : static_cast<std::size_t>(got);
    if (done < wanted) {
        sourceOf(rw).shortRead = true;
        std::memset(static_cast<unsigned char*>(buffer) + done, 0xFF, wanted - done);
    }
    return done / size;
}
size_t layerWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }
int layerClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// The fewest bytes a TGA can hold its pixels in: the header, the ID field,
// the colour map, and then either every pixel or, run-length encoded, one
// packet of a header byte and one pixel per 128 pixels. A shorter file is
// refused before the decoder allocates anything for it.
long long smallestTgaSize(const unsigned char* h) {
    const long long idLength = h[0];
    const long long mapLength = h[1] == 1 ? (h[5] | (h[6] << 8)) : 0;
    const long long mapEntryBytes = (h[7] + 7) / 8;
    const long long pixelBytes = (h[16] + 7) / 8;
    const long long pixels = static_cast<long long>(h[12] | (h[13] << 8)) * (h[14] | (h[15] << 8));
    const bool runLength = h[2] >= 9;
    const long long pixelData = runLength ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    return TGA_HEADER_BYTES + idLength + mapLength * mapEntryBytes + pixelData;
}

bool decodeTga(FileLayerHandle file, SDL_Surface*& loaded) {
    unsigned char h[TGA_HEADER_BYTES];
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    if (readLayerFile(file, h, sizeof h) != static_cast<long long>(sizeof h)) return false;
    if (!plausibleTga(h) || layerFileSize(file) < smallestTgaSize(h)) return false;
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
    loaded = IMG_LoadTGA_RW(rw);
    SDL_RWclose(rw);
    if (loaded != nullptr && source.shortRead) {
        SDL_FreeSurface(loaded);
        loaded = nullptr;
    }
    return loaded != nullptr;
}

// PNG files are decoded with libpng itself rather than through SDL2_image,
// whose read callback ignores a short read: at the end of a file libpng then
// rereads the last chunk header it has, without end. Here a read that cannot
// be filled is an error of the decode. libpng reports errors by longjmp, so
// the functions it returns through hold nothing that needs destroying.

[[noreturn]] void pngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

// libpng's own buffers hold a row or a chunk and stay small. A damaged chunk
// length can ask for gigabytes, which libpng only warns about before it
// allocates and clears them; refused here, the chunk is skipped instead (and
// a file that ends inside it fails at once).
constexpr png_alloc_size_t MOST_PNG_BUFFER_BYTES = png_alloc_size_t{16} << 20;
png_voidp pngAllocate(png_structp, png_alloc_size_t size) {
    return size <= MOST_PNG_BUFFER_BYTES ? std::malloc(size) : nullptr;
}
void pngFree(png_structp, png_voidp memory) { std::free(memory); }

void pngRead(png_structp png, png_bytep data, std::size_t size) {
    const FileLayerHandle file = *static_cast<const FileLayerHandle*>(png_get_io_ptr(png));
    std::size_t done = 0;
    while (done < size) {
        const long long got = readLayerFile(file, data + done, size - done);
        if (got <= 0) png_error(png, "the file ends early");
        done += static_cast<std::size_t>(got);
    }
}

struct PngDecode {
    FileLayerHandle file;
    Header header;
    std::vector<unsigned char>* rgba;
    std::vector<png_bytep>* rows;
    bool keyed;
};

// Straight RGBA8 from any PNG kind. The colour key applies as it did when
// SDL2_image decoded them: not to images with an alpha channel or a tRNS
// transparency, where a palette's tRNS counts only when it makes some entry
// less than opaque.
void readPng(png_structp png, png_infop info, PngDecode& job) {
    png_set_read_fn(png, &job.file, pngRead);
    png_set_user_limits(png, static_cast<png_uint_32>(job.header.width), static_cast<png_uint_32>(job.header.height));
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(job.header.width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(job.header.height))
        png_error(png, "the size differs from the header's");
    const int colourType = png_get_color_type(png, info);
    bool transparent = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) {
        png_bytep alphas = nullptr;
        int alphaCount = 0;
        png_color_16p colour = nullptr;
        png_get_tRNS(png, info, &alphas, &alphaCount, &colour);
        if (colourType != PNG_COLOR_TYPE_PALETTE) transparent = true;
        for (int i = 0; i < alphaCount && alphas != nullptr && colourType == PNG_COLOR_TYPE_PALETTE; ++i)
            transparent = transparent || alphas[i] != 255;
        png_set_tRNS_to_alpha(png);
    }
    job.keyed = !transparent;
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(job.header.width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size");
    for (int y = 0; y < job.header.height; ++y) (*job.rows)[static_cast<std::size_t>(y)] = job.rgba->data() + rowBytes * y;
    png_read_image(png, job.rows->data());
}

bool readPngGuarded(png_structp png, png_infop info, PngDecode& job) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    readPng(png, info, job);
    return true;
}

// The fewest bytes a PNG can hold its pixels in: deflate packs at most 1032
// bytes into one, and each row is at least a filter byte and one bit a
// pixel. A shorter file is refused before its texels are allocated.
long long smallestPngSize(const Header& header) {
    const long long rowBytes = 1 + (static_cast<long long>(header.width) + 7) / 8;
    return PNG_HEADER_BYTES + rowBytes * header.height / 1032;
}

bool decodePng(FileLayerHandle file, const Header& header, std::vector<unsigned char>& rgba, bool& keyed) {
    if (layerFileSize(file) < smallestPngSize(header)) return false;
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    std::vector<png_bytep> rows(static_cast<std::size_t>(header.height));
    rgba.resize(static_cast<std::size_t>(header.width) * 4 * static_cast<std::size_t>(header.height));
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarning, nullptr,
                                               pngAllocate, pngFree);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    PngDecode job{file, header, &rgba, &rows, false};
    const bool ok = info != nullptr && readPngGuarded(png, info, job);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    keyed = job.keyed;
    return ok;
}

bool hasAlphaChannel(const SDL_Surface* surface) {
    if (SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return true;
    const SDL_Palette* palette = surface->format->palette;
    if (palette == nullptr) return false;
    for (int i = 0; i < palette->ncolors; ++i)
        if (palette->colors[i].a != 255) return true;
    return false;
}

// SDL's surface in straight RGBA8 rows; false when its size is not the header's.
bool copySurface(SDL_Surface* loaded, const Header& header, std::vector<unsigned char>& rgba) {
    SDL_Surface* converted = nullptr;
    if (loaded->w == header.width && loaded->h == header.height)
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(header.width) * 4;
    rgba.resize(rowBytes * static_cast<std::size_t>(header.height));
    SDL_LockSurface(converted);
    for (int y = 0; y < header.height; ++y)
        std::memcpy(rgba.data() + rowBytes * y, static_cast<const unsigned char*>(converted->pixels) + converted->pitch * y,
                    rowBytes);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace

bool readHeader(FileLayerHandle file, Header& header) {
    unsigned char bytes[PNG_HEADER_BYTES] = {};
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    const long long got = readLayerFile(file, bytes, sizeof bytes);
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    if (got >= PNG_HEADER_BYTES && std::memcmp(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0) {
        if (std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
        const unsigned width = readBigEndian32(bytes + 16);
        const unsigned height = readBigEndian32(bytes + 20);
        if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return false;
        header = {Format::Png, static_cast<int>(width), static_cast<int>(height)};
        return true;
    }
    if (got < TGA_HEADER_BYTES || !plausibleTga(bytes)) return false;
    const int width = bytes[12] | (bytes[13] << 8);
    const int height = bytes[14] | (bytes[15] << 8);
    if (width == 0 || height == 0) return false;
    header = {Format::Tga, width, height};
    return true;
}

bool longEnough(FileLayerHandle file, const Header& header) {
    if (header.format == Format::Png) return layerFileSize(file) >= smallestPngSize(header);
    unsigned char h[TGA_HEADER_BYTES];
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    const bool read = readLayerFile(file, h, sizeof h) == static_cast<long long>(sizeof h);
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    return read && layerFileSize(file) >= smallestTgaSize(h);
}

bool decode(FileLayerHandle file, const Header& header, ColourKey key, std::vector<unsigned char>& rgba) {
    rgba.clear();
    bool keyed = false;
    bool ok = false;
    if (header.format == Format::Png) {
        ok = decodePng(file, header, rgba, keyed);
    } else {
        SDL_Surface* loaded = nullptr;
        if (decodeTga(file, loaded)) {
            keyed = !hasAlphaChannel(loaded);
            ok = copySurface(loaded, header, rgba);
            SDL_FreeSurface(loaded);
        }
    }
    if (!ok) {
        rgba = {};
        return false;
    }
    if (keyed) {
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            const bool isKey = rgba[i] == key.red && rgba[i + 1] == key.green && rgba[i + 2] == key.blue;
            if (isKey) std::memset(&rgba[i], 0, 4);
            else rgba[i + 3] = 255;
        }
    }
    return true;
}

}  // namespace image_files
