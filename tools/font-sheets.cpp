// font-sheets: renders the game's three bitmap fonts from installed
// TrueType fonts into the layout the game reads: per font folder under
// "Sh/img_tga/making/horizen/", the glyph sheets sysFont (128 cells, 32 x 4),
// sysFont2 (26 cells, 26 x 1) and, for the Japanese font, sysFontJ (320
// cells, 32 x 10) as run-length 32-bit TGA of 32 x 32 cells, white with the
// coverage as alpha, and letterSizeBinaryData.dat (672 records of width and a second
// metric, here the ink height).
//
//   font-sheets OUTPUT_FOLDER [--latin FILE] [--bold FILE] [--japanese FILE] [--legacy]
//
// --legacy renders the legacy viewer's glyph set: no glyphs 137 to 152 (the
// Polish letters), the Japanese list without its last 17 characters on a
// sheet of 288 cells (32 x 9), second sheets of 9 cells (the Japanese font)
// and 8 (the general font) and none for the tutorial font, and the accented
// letters 80 to 114 the only ones raised.
//
// Accented glyphs sit lower in their cells by the font's vertical offsets,
// which the game adds back when it draws them.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int CELL = 32;
constexpr int GLYPHS = 672;

// What each glyph 0..154 shows (the markup letters as the accented letters
// they stand for), then the Japanese glyphs from 160.
const char32_t GLYPH_FACES[] =
    U"abcdefghijklmnopqrstuvwxyz.,':!?ABCDEFGHIJKLMNOPQRSTUVWXYZ _-&()0123456789/\u00C7\u00E7\u00DF\u00A1\u00BF\u00CD\u00ED\u00CE\u00EE\u00CF\u00EFi\u00C1\u00E1\u00C0\u00E0\u00E2\u00C4\u00E4\u00E3\u00C9\u00E9\u00C8\u00E8\u00CA\u00EA\u00F1\u00D3\u00F3\u00F2\u00D4\u00D6\u00F6\u00F5\u00DA\u00FA\u00F9\u00FB\u00DC\u00FC\u3010\u3011\uFF05\u25C6\u2026<>+*=@#${}[]^~|\\\u00D9\u0142\u0141\u0119\u0118\u0105\u0104\u015B\u015A\u0144\u0143\u0107\u0106\u017C\u017B\u017A\u0179  "
    ;
static_assert(sizeof(GLYPH_FACES) / sizeof(char32_t) == 155 + 1);
const char32_t JAPANESE_FACES[] =
    U"\u30A1\u30A2\u30A3\u30A4\u3044\u30A6\u3046\u3048\u30A8\u30AA\u30AB\u304B\u30AC\u304C\u304D\u30AD\u30AF\u304F\u30B0\u30B1\u3051\u30B2\u3053\u30B3\u30B4\u30B5\u3055\u30B6\u30B7\u3057\u30B8\u30B9"  // ァアィイいウうえエオカかガがきキクくグケけゲこコゴサさザシしジス
    U"\u3059\u30BA\u30BB\u305B\u30BE\u30BF\u305F\u30C0\u3060\u30C3\u3063\u30C6\u3066\u30C7\u3067\u30C8\u3068\u30C9\u3069\u306A\u306B\u30CB\u30CD\u306E\u306F\u30CF\u30D0\u30D1\u30D5\u30D6\u30D7\u30D8"  // すズセせゾタたダだッっテてデでトとドどなにニネのはハバパフブプヘ
    U"\u30DC\u30DD\u30DE\u307E\u30E0\u30E1\u30E2\u30E3\u3084\u30E5\u30E7\u3088\u30E9\u3089\u30EA\u308A\u30EB\u308B\u30EC\u30ED\u308D\u3092\u30F3\u3093\u30FC\uFF1F\u3001\u3002\u4EE5\u6613\u4E00\u97F3"  // ボポマまムメモャやュョよラらリりルるレロろをンんー？、。以易一音
    U"\u53EF\u5BB6\u679C\u7A3C\u82B1\u753B\u89E3\u56DE\u754C\u958B\u5916\u5404\u6BBB\u9593\u95A2\u57FA\u6A5F\u4FC2\u8A08\u6483\u6C7A\u517C\u73FE\u8A00\u9650\u8A9E\u52B9\u5411\u66F4\u92FC\u964D\u9805"  // 可家果稼花画解回界開外各殻間関基機係計撃決兼現言限語効向更鋼降項
    U"\u9AD8\u56FD\u6606\u518D\u6700\u63A1\u7D30\u5728\u4F5C\u6B8B\u4F7F\u59CB\u6642\u793A\u81EA\u5931\u5B9F\u5C04\u8005\u8ECA\u53D6\u7A2E\u53CE\u7D42\u96C6\u51FA\u521D\u6240\u66F8\u9664\u8A73\u4E0A"  // 高国昆再最採細在作残使始時示自失実射者車取種収終集出初所書除詳上
    U"\u5834\u72B6\u5FC3\u632F\u6570\u6027\u751F\u6589\u7E3E\u5207\u63A5\u8A2D\u5360\u6226\u9078\u524D\u6383\u64CD\u88C5\u901F\u7D9A\u5B58\u4F53\u614B\u66FF\u53F0\u629E\u5358\u63A2\u5730\u4E2D\u866B"  // 場状心振数性生斉績切接設占戦選前掃操装速続存体態替台択単探地中虫
    U"\u8D85\u76F4\u589C\u5B9A\u586B\u8EE2\u5EA6\u50CD\u52D5\u5F97\u96E3\u65E5\u80FD\u6557\u500D\u5265\u767A\u8868\u5206\u5909\u4FDD\u653E\u65B9\u7832\u672C\u7121\u9762\u76EE\u623B\u7528\u7387\u4E86"  // 超直墜定填転度働動得難日能敗倍剥発表分変保放方砲本無面目戻用率了
    U"\u91CF\u6311\u307F\u50CF\u51E6\u7406\u5927\u5F71\u97FF\u7E26\u63A8\u5968\u8FD1\u5024\u3082\u8A18\u9069\u62E1\u5927\u6A2A\u4F4D\u7F6E\u5168\u63CF\u88DC\u9593\u6CD5\u5F0F\u305D\u79D2\u8B66\u544A"  // 量挑み像処理大影響縦推奨近値も記適拡大横位置全描補間法式そ秒警告
    U"\u6CC1\u53C2\u8003\u9332\u767B\u308C\u554F\u984C\u3042\u3081\u516C\u975E\u4E0B\u5DE6\u53F3\u843D\u3061\u5224\u4E92\u63DB\u6B63\u78BA\u5408\u30A9\u65B0\u5782\u540C\u671F\u6709\u8CFC\u5165\u6BCE"  // 況参考録登れ問題あめ公非下左右落ち判互換正確合ォ新垂同期有購入毎
    U"\u5FC5\u8981\u5165\u529B\u7DE8\u8AAC\u6587\u662F\u3054\u8AAD"  // 必要入力編説文是ご読
    ;
static_assert(sizeof(JAPANESE_FACES) / sizeof(char32_t) == 298 + 1);

struct FontStyle {
    const char* folder;
    bool bold;       // the tutorial font is the bold face
    bool japanese;   // renders the Japanese sheet too
    int offsets[GLYPHS];
    int secondCells;     // cells of sysFont2 (0: none)
    int japaneseGlyphs;  // of the Japanese list
    int firstBlank, lastBlank;  // glyphs left empty
};

// The vertical offsets the game applies per font (glyphs drawn that many
// pixels higher), so the sheets place those glyphs as much lower.
void setOffsets(FontStyle& style, int type, bool legacy) {
    for (int& o : style.offsets) o = 0;
    auto range = [&](int first, int last, int value) {
        for (int g = first; g <= last; ++g) style.offsets[g] = value;
    };
    if (legacy) {
        if (type != 0) range(80, 114, 5);
        return;
    }
    if (type == 1) {
        range(80, 114, 5), range(137, 138, 4), range(139, 142, -3), range(143, 155, 4);
        style.offsets[69] = 1;
    } else if (type == 2) {
        range(80, 114, 5), range(137, 138, 5), range(139, 142, -2), range(143, 155, 6);
    }
}

struct Faces {
    FT_Face latin = nullptr;
    FT_Face bold = nullptr;
    FT_Face japanese = nullptr;
};

// A glyph of the first face that has it.
FT_Face faceFor(char32_t c, FT_Face first, FT_Face fallback) {
    if (first != nullptr && FT_Get_Char_Index(first, c) != 0) return first;
    return fallback;
}

struct Sheet {
    int columns, rows;
    std::vector<std::uint8_t> alpha;
    Sheet(int c, int r) : columns(c), rows(r), alpha(static_cast<std::size_t>(c * r * CELL * CELL), 0) {}
    int width() const { return columns * CELL; }
};

struct Metric {
    int width = 0;
    int inkHeight = 0;
};

// Renders c into the cell with its baseline at row baseline; the advance,
// rounded, is the glyph's width.
Metric renderCell(FT_Face face, char32_t c, int pixelSize, int baseline, Sheet& sheet, int cell) {
    Metric m;
    if (face == nullptr || c == U' ') {
        if (face != nullptr) {
            FT_Set_Pixel_Sizes(face, 0, pixelSize);
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) m.width = static_cast<int>((face->glyph->advance.x + 32) >> 6);
        }
        return m;
    }
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return m;
    const FT_GlyphSlot g = face->glyph;
    const int cellX = (cell % sheet.columns) * CELL;
    const int cellY = (cell / sheet.columns) * CELL;
    const int left = g->bitmap_left + 1;
    const int top = baseline - g->bitmap_top;
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
        for (unsigned col = 0; col < g->bitmap.width; ++col) {
            const int x = left + static_cast<int>(col);
            const int y = top + static_cast<int>(row);
            if (x < 0 || y < 0 || x >= CELL || y >= CELL) continue;
            const std::uint8_t v = g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col];
            std::uint8_t& out = sheet.alpha[static_cast<std::size_t>((cellY + y) * sheet.width() + cellX + x)];
            if (v > out) out = v;
        }
    m.width = static_cast<int>((g->advance.x + 32) >> 6) + 1;
    if (m.width > CELL) m.width = CELL;
    m.inkHeight = static_cast<int>(g->bitmap.rows);
    return m;
}

// Run-length TGA (white, the coverage as alpha) in sixteen steps of
// coverage: the edges stay smooth and the sheets pack small.
bool writeTga(const fs::path& path, const Sheet& sheet) {
    const int w = sheet.width();
    const int h = sheet.rows * CELL;
    std::vector<std::uint8_t> out = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     static_cast<std::uint8_t>(w & 255), static_cast<std::uint8_t>(w >> 8),
                                     static_cast<std::uint8_t>(h & 255), static_cast<std::uint8_t>(h >> 8), 32,
                                     0x28};  // 8 alpha bits, rows from the top
    const auto alphaAt = [&](int x, int y) {
        const int a = sheet.alpha[static_cast<std::size_t>(y) * w + x];
        return static_cast<std::uint8_t>((a + 8) / 17 * 17);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
            const std::uint8_t a = alphaAt(x, y);
            int run = 1;
            while (x + run < w && run < 128 && alphaAt(x + run, y) == a) ++run;
            if (run > 1) {
                out.insert(out.end(), {static_cast<std::uint8_t>(0x80 | (run - 1)), 255, 255, 255, a});
                x += run;
                continue;
            }
            int raw = 1;
            while (x + raw < w && raw < 128 && (x + raw + 1 >= w || alphaAt(x + raw, y) != alphaAt(x + raw + 1, y))) ++raw;
            out.push_back(static_cast<std::uint8_t>(raw - 1));
            for (int k = 0; k < raw; ++k) out.insert(out.end(), {255, 255, 255, alphaAt(x + k, y)});
            x += raw;
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

bool renderFont(const fs::path& root, const FontStyle& style, const Faces& faces) {
    const fs::path folder = root / "Sh/img_tga/making/horizen" / style.folder;
    fs::create_directories(folder);
    const int secondCells = style.secondCells > 0 ? style.secondCells : 1;
    const int japaneseRows = (style.japaneseGlyphs + 31) / 32;
    Sheet first(32, 4), second(secondCells, 1), japanese(32, japaneseRows > 0 ? japaneseRows : 1);
    Metric metrics[GLYPHS];
    FT_Face latin = style.bold && faces.bold != nullptr ? faces.bold : faces.latin;
    for (int g = 0; g < 155; ++g) {
        if (g >= style.firstBlank && g <= style.lastBlank) continue;  // no such glyph in the set
        const char32_t c = GLYPH_FACES[g];
        FT_Face face = faceFor(c, latin, faces.japanese);
        const bool wide = face == faces.japanese;
        const int size = wide ? 24 : 22;
        const int baseline = 24 + style.offsets[g];
        // Glyphs past the sheets keep their width; they have no cell to draw.
        Sheet scratch(1, 1);
        if (g < 128) metrics[g] = renderCell(face, c, size, baseline, first, g);
        else if (g - 128 < style.secondCells && g < 154) metrics[g] = renderCell(face, c, size, baseline, second, g - 128);
        else if (g < 154) metrics[g] = renderCell(face, c, size, baseline, scratch, 0);
        else if (style.secondCells > 0) metrics[g] = renderCell(face, c, size, baseline, second, 0), metrics[g].inkHeight = 0;
    }
    if (style.japanese)
        for (int i = 0; i < style.japaneseGlyphs; ++i) {
            FT_Face face = faceFor(JAPANESE_FACES[i], faces.japanese, latin);
            metrics[160 + i] = renderCell(face, JAPANESE_FACES[i], 26, 25, japanese, i);
        }
    bool ok = writeTga(folder / "sysFont.tga", first);
    if (style.secondCells > 0) ok = ok && writeTga(folder / "sysFont2.tga", second);
    if (style.japanese) ok = ok && writeTga(folder / "sysFontJ.tga", japanese);
    std::vector<char> bytes(GLYPHS * 2, 0);
    for (int g = 0; g < GLYPHS; ++g) {
        bytes[2 * g] = static_cast<char>(metrics[g].width);
        bytes[2 * g + 1] = static_cast<char>(metrics[g].inkHeight);
    }
    std::ofstream file(folder / "letterSizeBinaryData.dat", std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return ok && static_cast<bool>(file);
}

FT_Face openFace(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "font-sheets: cannot open %s\n", path.c_str());
        return nullptr;
    }
    return face;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: font-sheets OUTPUT_FOLDER [--latin FILE] [--bold FILE] [--japanese FILE] [--legacy]\n");
        return 2;
    }
    bool legacy = false;
    // The condensed faces: the texts the game places in fixed boxes (message
    // windows, list menus, help plates) fit them as they would in its own font.
    std::string latinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    std::string boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    std::string japanesePath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    for (int i = 2; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--legacy") {
            legacy = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "font-sheets: %s needs a file\n", option.c_str());
            return 2;
        }
        if (option == "--latin") latinPath = argv[i + 1];
        else if (option == "--bold") boldPath = argv[i + 1];
        else if (option == "--japanese") japanesePath = argv[i + 1];
        else {
            std::fprintf(stderr, "font-sheets: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return 1;
    Faces faces;
    faces.latin = openFace(library, latinPath);
    faces.bold = openFace(library, boldPath);
    faces.japanese = openFace(library, japanesePath);
    if (faces.latin == nullptr || faces.japanese == nullptr) return 1;

    static FontStyle styles[3] = {{"sysFontI", false, true, {}, 26, 298, 1, 0},
                                  {"sysFont", false, false, {}, 26, 298, 1, 0},
                                  {"sysFontTutorial", true, false, {}, 26, 298, 1, 0}};
    if (legacy) {
        const int secondCells[3] = {9, 8, 0};
        for (int type = 0; type < 3; ++type) {
            styles[type].secondCells = secondCells[type];
            styles[type].japaneseGlyphs = 281;
            styles[type].firstBlank = 137;
            styles[type].lastBlank = 152;
        }
    }
    bool ok = true;
    for (int type = 0; type < 3; ++type) {
        setOffsets(styles[type], type, legacy);
        ok = renderFont(argv[1], styles[type], faces) && ok;
    }
    for (FT_Face face : {faces.latin, faces.bold, faces.japanese})
        if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok ? 0 : 1;
}
