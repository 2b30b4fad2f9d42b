#pragma once
// Pictures of the stand-in data set: plain shapes and colours by asset
// family, each cell with its index drawn in, encoded as TGA or PNG.
#include <cstdint>
#include <string>
#include <vector>

struct StandinPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
};

// The picture of an image name cut into columns x rows cells of
// cellWidth x cellHeight (1 x 1 cells of the whole picture for a single image).
StandinPicture drawStandinPicture(const std::string& name, int columns, int rows, int cellWidth, int cellHeight);
// The size a single image without a listed size gets.
void standinSingleImageSize(const std::string& name, int& width, int& height);
// Run-length TGA, 32 bits, top row first.
std::vector<std::uint8_t> encodeTga(const StandinPicture& picture);
std::vector<std::uint8_t> encodePng(const StandinPicture& picture);
