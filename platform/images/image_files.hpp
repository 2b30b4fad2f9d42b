#pragma once
// Inside platform/ only: image files read through the file layer and decoded
// into straight RGBA8 (PNG with libpng, TGA with SDL2_image).
#include <vector>

#include "platform/file_layer.hpp"

namespace image_files {

enum class Format { Tga, Png };

struct Header {
    Format format = Format::Tga;
    int width = 0;
    int height = 0;
    bool operator==(const Header&) const = default;
};

struct ColourKey {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
};

// The format and size from the file's first bytes (a PNG by its signature,
// anything else as TGA). False for a header that cannot be an image.
bool readHeader(FileLayerHandle file, Header& header);
// Whether the file is long enough for the header's pixels: the check decode
// makes before it allocates anything. Reads no more than the header.
bool longEnough(FileLayerHandle file, const Header& header);
// The whole file from its start: rows from the top, exactly the header's
// size. In an image without an alpha channel, texels of the key's colour
// become (0, 0, 0, 0) and all others opaque. Safe on any thread.
bool decode(FileLayerHandle file, const Header& header, ColourKey key, std::vector<unsigned char>& rgba);

}  // namespace image_files
