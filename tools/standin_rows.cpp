/*
 * Expands every entry of images.def into one StandinImageRow through the macros defined around the
 * include, and looks rows up by id or by file name. Both lookups scan from the top and return a
 * pointer into the static table, so the order in images.def decides between duplicates, and null
 * means no row matched.
 */
#include "tools/standin_rows.hpp"

#include <algorithm>
#include <cctype>

namespace {

bool sameName(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    // Both strings must end together, so a prefix is no match: "bonus" against "bonus2" stops at i
    // = 5 with a character left over.
    return a[i] == '\0' && i == b.size();
}

}  // namespace

// Entries without cell figures keep the header's zero defaults; standinRowOfPath relies on cells
// == 0 to recognise a single image.
const StandinImageRow STANDIN_IMAGE_ROWS[] = {
#define SHEET(id, path, cells, columns, rows, cellWidth, cellHeight) \
    {#id, path, nullptr, cells, columns, rows, cellWidth, cellHeight},
#define IMAGE(id, path) {#id, path, nullptr},
#define LANGUAGE_SHEET(id, englishPath, japanesePath, cells, columns, rows, cellWidth, cellHeight) \
    {#id, englishPath, japanesePath, cells, columns, rows, cellWidth, cellHeight},
#define LANGUAGE_IMAGE(id, englishPath, japanesePath) {#id, englishPath, japanesePath},
#define SHEET_INTO(id, slots, path, cells, columns, rows, cellWidth, cellHeight) \
    {#id, path, nullptr, cells, columns, rows, cellWidth, cellHeight},
#define IMAGE_INTO(id, slots, path) {#id, path, nullptr},
#define IMAGE_AT(id, slots, index, path) {#id, path, nullptr},
#define IMAGE_IN_SLOT(id, slot, path) {#id, path, nullptr},
#include "assets/groups/images.def"
};
const int STANDIN_IMAGE_ROW_COUNT = static_cast<int>(sizeof STANDIN_IMAGE_ROWS / sizeof STANDIN_IMAGE_ROWS[0]);

const StandinImageRow* standinRowOfId(const std::string& id) {
    const auto end = STANDIN_IMAGE_ROWS + STANDIN_IMAGE_ROW_COUNT;
    const auto row = std::find_if(STANDIN_IMAGE_ROWS, end, [&](const StandinImageRow& r) { return id == r.id; });
    return row == end ? nullptr : row;
}

const StandinImageRow* standinRowOfPath(const std::string& name, bool sheet) {
    for (int i = 0; i < STANDIN_IMAGE_ROW_COUNT; ++i) {
        const StandinImageRow& r = STANDIN_IMAGE_ROWS[i];
        if (sheet && r.cells == 0) continue;
        if (sameName(r.path, name) || (r.japanesePath != nullptr && sameName(r.japanesePath, name))) return &r;
    }
    return nullptr;
}
