#pragma once
// Words drawn into stand-in pictures with the installed fonts (FreeType):
// a condensed bold Latin face, and a Japanese face for the characters the
// Latin one lacks. Each text is centred in its box at the largest size that
// fits, with a dark outline so that it reads on any background.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

struct LetterColour {
    std::uint8_t r, g, b;
};

struct LetterStyle {
    LetterColour fill;
    LetterColour outline;
    int outlineWidth;    // pixels; 0 for none
    double heightShare;  // the tallest the lines may be, as a share of the box height
    int align;           // 0 centre, -1 left, 1 right
};

// Straight alpha, rows from the top.
struct LetterCanvas {
    int width;
    int height;
    std::uint8_t* rgba;
};

class Lettering {
public:
    Lettering();
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // False when a face cannot be opened.
    bool open(const std::string& latinPath, const std::string& japanesePath);
    bool isOpen() const { return latin_ != nullptr; }
    // text is UTF-8, "\n" between lines. Drawn over what the box holds.
    void draw(LetterCanvas& canvas, int left, int top, int width, int height, const std::string& text,
              const LetterStyle& style);

private:
    struct Block {
        int width = 0, height = 0;
        std::vector<std::uint8_t> fill, outline;  // coverage
    };
    Block render(int width, int height, const std::string& text, const LetterStyle& style);
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* latin_ = nullptr;
    FT_FaceRec_* japanese_ = nullptr;
    // The same text in the same box (the frames of an animation) is drawn once.
    std::map<std::string, Block> blocks_;
};
