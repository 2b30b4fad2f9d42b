// Loading a font: the metric file letterSizeBinaryData.dat (672 records of
// width and second metric), the vertical offsets, and the glyph sheets.
#include <cstdio>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/text/text.hpp"

namespace {

// Fills the %s in each path format of FONT_FILES.
constexpr const char* FONT_FOLDER_WORD = "horizen";

struct FontFiles {
    const char* metrics;
    const char* sheet;
    const char* secondSheet;
    const char* japaneseSheet;  // only the Japanese font has one
    signed char offsetY;
};
constexpr int SHEET_COLUMNS = 32;

// Indexed by font type, so the rows must stay in the order FONT_JAPANESE, FONT_GENERAL,
// FONT_TUTORIAL.
constexpr FontFiles FONT_FILES[3] = {
    {"Sh/img_tga/making/%s/sysFontI/letterSizeBinaryData.dat", "making/%s/sysFontI/sysFont",
     "making/%s/sysFontI/sysFont2", "making/%s/sysFontI/sysFontJ", 0},
    {"Sh/img_tga/making/%s/sysFont/letterSizeBinaryData.dat", "making/%s/sysFont/sysFont",
     "making/%s/sysFont/sysFont2", nullptr, 2},
    {"Sh/img_tga/making/%s/sysFontTutorial/letterSizeBinaryData.dat", "making/%s/sysFontTutorial/sysFont",
     "making/%s/sysFontTutorial/sysFont2", nullptr, 3},
};

// Both ends are inclusive.
struct OffsetRange {
    int first, last;
    signed char offset;
};

// Clearing every glyph first means a reload with another type keeps no old offsets; a count of 0
// does only that. Where ranges overlap, the later one wins. The glyph numbers index the array
// unchecked, so they must stay within 0..671.
void setOffsets(BitmapFont* font, const OffsetRange* ranges, int count) {
    for (GlyphRecord& g : font->glyphs) g.verticalOffset = 0;
    for (int i = 0; i < count; ++i)
        for (int glyph = ranges[i].first; glyph <= ranges[i].last; ++glyph)
            font->glyphs[glyph].verticalOffset = ranges[i].offset;
}

// A file that does not open, or ends early, leaves zeros: those glyphs
// measure 0 wide and two-byte characters fall back to the missing glyph.
void readMetrics(BitmapFont* font, const char* format) {
    char path[256];
    std::snprintf(path, sizeof path, format, FONT_FOLDER_WORD);
    unsigned char records[FONT_METRIC_FILE_SIZE] = {};
    const FileLayerHandle file = openReadFile(path);
    if (file != 0) {
        readFileBytes(records, sizeof records, file);
        closeReadFile(file);
    }
    for (int glyph = 0; glyph < FONT_GLYPH_COUNT; ++glyph) {
        // Each record is two bytes, so glyph 80 reads bytes 160 and 161. The width is signed: a
        // byte of 200 becomes -56, which counts as a missing glyph.
        font->glyphs[glyph].width = static_cast<signed char>(records[2 * glyph]);
        font->glyphs[glyph].secondMetric = records[2 * glyph + 1];
    }
}

void loadSheet(const char* format, int* handles, int count, int columns, int rows) {
    char name[256];
    std::snprintf(name, sizeof name, format, FONT_FOLDER_WORD);
    loadDividedImageSlot(name, handles, count, columns, rows, 32, 32, 1);
}

}  // namespace

void loadFontMetrics(BitmapFont* font, int type) { loadFontMetricsOf(fontGlyphSet(), font, type); }

void loadFontMetricsOf(const FontGlyphSet& set, BitmapFont* font, int type) {
    // The type is checked before it indexes FONT_FILES and the set's sheets; a bad call leaves the
    // font untouched.
    if (font == nullptr || type < 0 || type > 2) return;
    const FontFiles& files = FONT_FILES[type];
    readMetrics(font, files.metrics);
    // A set that does not raise the extended letters gives the general and tutorial fonts the same
    // single range. The Japanese font reaches the last branch with either kind of set and gets all
    // zeros.
    if (!set.raisesExtendedLetters && type != FONT_JAPANESE) {
        constexpr OffsetRange ranges[] = {{80, 114, 5}};
        setOffsets(font, ranges, 1);
    } else if (type == FONT_GENERAL) {
        constexpr OffsetRange ranges[] = {{80, 114, 5}, {137, 138, 4}, {139, 142, -3}, {143, 155, 4}, {69, 69, 1}};
        setOffsets(font, ranges, 5);
    } else if (type == FONT_TUTORIAL) {
        constexpr OffsetRange ranges[] = {{80, 114, 5}, {137, 138, 5}, {139, 142, -2}, {143, 155, 6}};
        setOffsets(font, ranges, 4);
    } else {
        setOffsets(font, nullptr, 0);
    }
    const FontSheetCells& cells = set.sheets[type];
    // 32 columns by 4 rows fill handles 0..127. The second sheet is a single row from 128 on, so
    // for the Japanese font it has room for 32 cells before glyph 160.
    loadSheet(files.sheet, font->handles, 128, SHEET_COLUMNS, 4);
    if (cells.second > 0) loadSheet(files.secondSheet, font->handles + 128, cells.second, cells.second, 1);
    // The row count is rounded up: 298 cells give (298 + 31) / 32 = 10 rows, the last one partly
    // used.
    if (files.japaneseSheet != nullptr && cells.japanese > 0)
        loadSheet(files.japaneseSheet, font->handles + FIRST_JAPANESE_GLYPH, cells.japanese, SHEET_COLUMNS,
                  (cells.japanese + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
    font->offsetX = -3;
    font->offsetY = files.offsetY;
    // Loading resets the spacing, so a spacing of one's own has to be set afterwards.
    font->letterSpacing = 0.0;
}
