#pragma once
// Pictures of the stand-in data set: every image at its listed size and
// cell grid, drawn as what it stands for. Images that carry words in the
// game's data get their words (standin_texts), digit and letter sheets the
// characters of their cells, sprites shaped silhouettes with alpha by kind,
// backgrounds dim tiles, panels translucent plates or outlines. Encoded as
// TGA or PNG.
#include <cstdint>
#include <string>
#include <vector>

class Lettering;

struct StandinPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
};

struct StandinPictureRequest {
    std::string name;  // the file name the asset lists load
    std::string id;    // its row of images.def; empty when none matched
    int language = 0;  // the language variant the name is, for words
    int columns = 1, rows = 1, cellWidth = 0, cellHeight = 0;
    bool numbered = false;  // each cell's index drawn in (for debugging draws)
};

StandinPicture drawStandinPicture(const StandinPictureRequest& request, Lettering& lettering);
// The size a single image without a listed size gets: the size the game's
// drawing of it implies where it does, else one by family.
void standinSingleImageSize(const std::string& name, const std::string& id, int& width, int& height);
// Run-length TGA, 32 bits, top row first.
std::vector<std::uint8_t> encodeTga(const StandinPicture& picture);
std::vector<std::uint8_t> encodePng(const StandinPicture& picture);
