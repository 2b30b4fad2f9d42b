// Stand-in pictures. Families differ by colour and shape, so that a player
// tells ships, bullets, enemies, effects, backgrounds and panels apart; the
// cell index drawn in each cell shows which cell a draw picked.
#include "tools/standin_pictures.hpp"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct Family {
    const char* prefix;
    std::uint8_t red, green, blue;
    enum Shape { SHIP, ROUND, DIAMOND, RING, STAR, STRIPES, PANEL, FRAME } shape;
};

// First match wins; "Ru3/img_tga/" is dropped before matching.
const Family FAMILIES[] = {
    {"player/", 70, 200, 255, Family::SHIP},      {"ending/", 70, 200, 255, Family::SHIP},
    {"bullet/", 255, 80, 170, Family::ROUND},     {"enemy/", 230, 80, 40, Family::DIAMOND},
    {"blast/", 255, 190, 40, Family::RING},       {"laser/", 255, 150, 60, Family::STRIPES},
    {"item/", 255, 235, 70, Family::STAR},        {"bg/", 50, 80, 110, Family::STRIPES},
    {"direct/", 90, 200, 120, Family::DIAMOND},   {"font/", 235, 235, 235, Family::FRAME},
    {"screen/gamePanel/", 120, 110, 180, Family::PANEL}, {"screen/", 100, 120, 160, Family::PANEL},
    {"consumer/", 110, 140, 150, Family::PANEL},  {"back/", 90, 90, 130, Family::PANEL},
};
const Family OTHER = {"", 160, 160, 160, Family::PANEL};

const Family& familyOf(const std::string& name) {
    const std::string bare = name.rfind("Ru3/img_tga/", 0) == 0 ? name.substr(12) : name;
    for (const Family& f : FAMILIES) {
        if (bare.rfind(f.prefix, 0) == 0) return f;
    }
    return OTHER;
}

// 3 x 5 digits, one row of bits per byte, high bit left.
const std::uint8_t DIGITS[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

struct Canvas {
    int width, height;
    std::uint8_t* rgba;
    void put(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
};

// One cell's shape, without its number.
std::vector<std::uint8_t> drawCell(const Family& f, int w, int h) {
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(w) * h * 4, 0);
    Canvas c{w, h, cell.data()};
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const double rx = std::max(1.0, w / 2.0 - 1), ry = std::max(1.0, h / 2.0 - 1);
    const std::uint8_t dr = f.red / 2, dg = f.green / 2, db = f.blue / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;  // -1..1 across the cell
            const double d2 = u * u + v * v;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            bool in = false, dark = false;
            switch (f.shape) {
            case Family::SHIP: in = v > -0.95 && std::abs(u) < (v + 1.0) * 0.5; dark = std::abs(u) < 0.12; break;
            case Family::ROUND: in = d2 < 1.0; dark = d2 < 0.3; break;
            case Family::DIAMOND: in = std::abs(u) + std::abs(v) < 1.0; dark = std::abs(u) + std::abs(v) < 0.4; break;
            case Family::RING: in = d2 < 1.0 && d2 > 0.45; break;
            case Family::STAR: in = d2 < 1.0 && (std::abs(u) < 0.25 || std::abs(v) < 0.25 || d2 < 0.35); break;
            case Family::STRIPES: in = true; dark = ((x + y) / 8) % 2 == 0; break;
            case Family::PANEL: in = true; dark = !edge && (x < 3 || y < 3 || x >= w - 3 || y >= h - 3); break;
            case Family::FRAME: in = edge || (x + y) % 16 == 0; break;
            }
            if (edge && f.shape != Family::FRAME) {
                c.put(x, y, 255, 255, 255, 160);  // cell border, so the grid shows
            } else if (in) {
                c.put(x, y, dark ? dr : f.red, dark ? dg : f.green, dark ? db : f.blue, 255);
            }
        }
    }
    return cell;
}

void drawNumber(Canvas& c, int left, int top, int cellWidth, int cellHeight, int number) {
    char text[12];
    const int digits = std::snprintf(text, sizeof text, "%d", number);
    int scale = std::max(1, std::min(cellWidth / (digits * 4 + 2), cellHeight / 7));
    scale = std::min(scale, 4);
    if (cellWidth < 4 * digits || cellHeight < 6) return;  // too thin to carry a number
    // White digits on a black plate read on any colour.
    for (int y = top + 1; y < top + 3 + 5 * scale + 1; ++y) {
        for (int x = left + 1; x < left + 2 + digits * 4 * scale; ++x) c.put(x, y, 0, 0, 0, 255);
    }
    for (int k = 0; k < digits; ++k) {
        const std::uint8_t* glyph = DIGITS[text[k] - '0'];
        for (int gy = 0; gy < 5; ++gy) {
            for (int gx = 0; gx < 3; ++gx) {
                const bool on = ((glyph[gy] >> (2 - gx)) & 1) != 0;
                for (int sy = 0; sy < scale; ++sy) {
                    for (int sx = 0; sx < scale; ++sx) {
                        const int x = left + 2 + (k * 4 + gx) * scale + sx, y = top + 2 + gy * scale + sy;
                        if (on) c.put(x, y, 255, 255, 255, 255);
                    }
                }
            }
        }
    }
}

void append16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void append32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    append32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    append32BigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

void standinSingleImageSize(const std::string& name, int& width, int& height) {
    const std::string bare = name.rfind("Ru3/img_tga/", 0) == 0 ? name.substr(12) : name;
    if (bare.rfind("bg/", 0) == 0 || bare.rfind("ending/", 0) == 0) {
        width = 512;
        height = 128;
    } else if (bare.rfind("screen/", 0) == 0 || bare.rfind("consumer/", 0) == 0 || bare.rfind("back/", 0) == 0) {
        width = 256;
        height = 64;
    } else {
        width = 64;
        height = 64;
    }
}

StandinPicture drawStandinPicture(const std::string& name, int columns, int rows, int cellWidth, int cellHeight) {
    const Family& family = familyOf(name);
    StandinPicture picture;
    picture.width = columns * cellWidth;
    picture.height = rows * cellHeight;
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    const std::vector<std::uint8_t> cell = drawCell(family, cellWidth, cellHeight);
    Canvas canvas{picture.width, picture.height, picture.rgba.data()};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int left = column * cellWidth, top = row * cellHeight;
            for (int y = 0; y < cellHeight; ++y) {
                std::memcpy(&picture.rgba[(static_cast<std::size_t>(top + y) * picture.width + left) * 4],
                            &cell[static_cast<std::size_t>(y) * cellWidth * 4], static_cast<std::size_t>(cellWidth) * 4);
            }
            if (columns * rows > 1) drawNumber(canvas, left, top, cellWidth, cellHeight, row * columns + column);
        }
    }
    return picture;
}

std::vector<std::uint8_t> encodeTga(const StandinPicture& picture) {
    std::vector<std::uint8_t> out = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    append16(out, picture.width);
    append16(out, picture.height);
    out.push_back(32);
    out.push_back(0x28);  // 8 alpha bits, top row first
    const auto pixel = [&](int x, int y) { return &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4]; };
    const auto appendBgra = [&](const std::uint8_t* p) {
        out.push_back(p[2]);
        out.push_back(p[1]);
        out.push_back(p[0]);
        out.push_back(p[3]);
    };
    // Packets stay inside a row.
    for (int y = 0; y < picture.height; ++y) {
        int x = 0;
        while (x < picture.width) {
            int run = 1;
            while (x + run < picture.width && run < 128 && std::memcmp(pixel(x, y), pixel(x + run, y), 4) == 0) ++run;
            if (run > 1) {
                out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
                appendBgra(pixel(x, y));
                x += run;
                continue;
            }
            int raw = 1;
            while (x + raw < picture.width && raw < 128 &&
                   (x + raw + 1 >= picture.width || std::memcmp(pixel(x + raw, y), pixel(x + raw + 1, y), 4) != 0)) {
                ++raw;
            }
            out.push_back(static_cast<std::uint8_t>(raw - 1));
            for (int k = 0; k < raw; ++k) appendBgra(pixel(x + k, y));
            x += raw;
        }
    }
    return out;
}

std::vector<std::uint8_t> encodePng(const StandinPicture& picture) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    append32BigEndian(header, static_cast<std::uint32_t>(picture.width));
    append32BigEndian(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    appendChunk(out, "IHDR", header);
    std::vector<std::uint8_t> raw;
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    raw.reserve((stride + 1) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                   picture.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(size);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", {});
    return out;
}
