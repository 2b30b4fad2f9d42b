#pragma once
// The rows of images.def as the stand-in data set sees them: each image's id
// and file name, so that the pictures can be chosen by id.
#include <string>

struct StandinImageRow {
    const char* id;            // as in images.def
    const char* path;          // the name the row loads (the English one for a language row)
    const char* japanesePath;  // language rows only, else null
    int cells = 0;             // 0 for a single image
    int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;
};

extern const StandinImageRow STANDIN_IMAGE_ROWS[];
extern const int STANDIN_IMAGE_ROW_COUNT;

// The first row of that id, or null.
const StandinImageRow* standinRowOfId(const std::string& id);
// The first row whose name (in any letter case) is name, or null; with
// sheet, the first such row that cuts it into cells. (One file may be
// loaded whole by one row and cut by another: its picture is the sheet's.)
const StandinImageRow* standinRowOfPath(const std::string& name, bool sheet = false);
