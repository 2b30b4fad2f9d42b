// libFuzzer target for the image decoder (PNG and TGA).
//
// The input is the file. It is served by a file layer of its own that keeps
// the layer's rules (reads clipped at the end, the end flag set by a read at
// the end, seeks clamped to the file), so the decoder reads it exactly as it
// reads a file on disk or in an archive. A file must be refused or decoded
// into exactly the size its header gave, and decoding it again must give the
// same texels; a decode that does not end is caught by the run's timeout.
// A PNG is decoded once more with the checksums of its chunks made right, so
// that mutations get past libpng's checksum test into the chunks and pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "platform/file_layer.hpp"
#include "platform/images/image_files.hpp"

namespace {

constexpr FileLayerHandle THE_FILE = FILE_LAYER_HANDLE_TAG | 1;
// Larger images cost seconds of memory traffic per input and find nothing new.
constexpr long long MOST_TEXELS = 1LL << 20;

struct MemoryFile {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    bool atEnd = false;
    bool open = false;
};
MemoryFile file;

FileLayerHandle memoryOpen(const char*, int, int) {
    if (file.open) return 0;
    file.open = true;
    file.position = 0;
    file.atEnd = false;
    return THE_FILE;
}
int memoryClose(FileLayerHandle handle) {
    if (handle != THE_FILE || !file.open) return -1;
    file.open = false;
    return 0;
}
long long memoryTell(FileLayerHandle handle) {
    return handle == THE_FILE && file.open ? static_cast<long long>(file.position) : -1;
}
int memorySeek(FileLayerHandle handle, long long offset, int origin) {
    if (handle != THE_FILE || !file.open) return -1;
    const long long base = origin == FILE_LAYER_FROM_START     ? 0
                           : origin == FILE_LAYER_FROM_CURRENT ? static_cast<long long>(file.position)
                                                               : static_cast<long long>(file.size);
    long long to = offset > 0 && base > (1LL << 62) - offset ? (1LL << 62) : base + offset;
    if (to < 0) to = 0;
    if (to > static_cast<long long>(file.size)) to = static_cast<long long>(file.size);
    file.position = static_cast<std::size_t>(to);
    file.atEnd = false;
    return 0;
}
long long memoryRead(void* buffer, std::size_t elementSize, std::size_t count, FileLayerHandle handle) {
    if (handle != THE_FILE || !file.open) return -1;
    if (elementSize == 0 || count == 0) return 0;
    if (file.position >= file.size) {
        file.atEnd = true;
        return 0;
    }
    const std::size_t left = file.size - file.position;
    const std::size_t elements = count < left / elementSize ? count : left / elementSize;
    std::memcpy(buffer, file.data + file.position, elements * elementSize);
    file.position += elements * elementSize;
    return static_cast<long long>(elements);
}
int memoryEof(FileLayerHandle handle) { return handle != THE_FILE || !file.open || file.atEnd ? -1 : 0; }
int memoryIdle(FileLayerHandle handle) { return handle == THE_FILE && file.open ? 1 : -1; }
int noDirectory(const char*) { return -1; }
int noCurrentDirectory(char*) { return -1; }
int noSearch(const char*, FileLayerFindData*) { return -1; }
int noNext(int, FileLayerFindData*) { return -1; }
int noClose(int) { return -1; }

const FileLayer MEMORY_LAYER = {memoryOpen, memoryClose, memoryTell,         memorySeek, memoryRead,
                                memoryEof,  memoryIdle,  noDirectory,        noCurrentDirectory,
                                noSearch,   noNext,      noClose,            nullptr};

bool decodeOnce(const image_files::Header& header, std::vector<unsigned char>& rgba) {
    const FileLayerHandle handle = openLayerFile("image");
    if (handle == 0) std::abort();
    const bool decoded = image_files::decode(handle, header, {0, 0, 0}, rgba);
    closeLayerFile(handle);
    return decoded;
}

// The input with the CRC of every whole chunk after the signature made
// right; false when it is no PNG.
bool withRightChecksums(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out) {
    static const std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 8 || std::memcmp(data, SIGNATURE, 8) != 0) return false;
    out.assign(data, data + size);
    for (std::size_t at = 8; at + 12 <= size;) {
        const std::size_t length = std::size_t(out[at]) << 24 | std::size_t(out[at + 1]) << 16 |
                                   std::size_t(out[at + 2]) << 8 | out[at + 3];
        if (length > size - at - 12) break;
        const uLong crc = crc32(0, out.data() + at + 4, static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i) out[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return true;
}

void fuzzFile(const std::uint8_t* data, std::size_t size);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!isFileLayerInstalled()) installFileLayer(MEMORY_LAYER);
    fuzzFile(data, size);
    std::vector<std::uint8_t> mended;
    if (withRightChecksums(data, size, mended)) fuzzFile(mended.data(), mended.size());
    return 0;
}

namespace {

void fuzzFile(const std::uint8_t* data, std::size_t size) {
    file.data = data;
    file.size = size;

    const FileLayerHandle handle = openLayerFile("image");
    if (handle == 0) std::abort();
    image_files::Header header;
    const bool plausible = image_files::readHeader(handle, header);
    closeLayerFile(handle);
    if (!plausible) return;
    if (header.width <= 0 || header.height <= 0) std::abort();
    if (static_cast<long long>(header.width) * header.height > MOST_TEXELS) return;

    std::vector<unsigned char> rgba;
    if (!decodeOnce(header, rgba)) {
        if (!rgba.empty()) std::abort();  // a refused decode hands back nothing
        return;
    }
    if (rgba.size() != static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) * 4)
        std::abort();
    std::vector<unsigned char> again;
    if (!decodeOnce(header, again) || again != rgba) std::abort();
}

}  // namespace
