// The lookup rules of the text tables: rows end at the first null, and a
// language outside the tables reads English.
#include "frontend/texts/texts.hpp"

// Turns a language and a position into a text, with null for a position outside its table. The
// menu, message, help and caption lookups check their indices before touching a table, and the
// counting functions call the matching lookup until it returns null or the table's limit is
// reached. An empty text is not null, so gap rows are counted.
const char* menuText(const MenuTextTable& table, int language, int row) {
    if (row < 0 || row >= table.width) return nullptr;
    return table.cells[textLanguage(language) * table.width + row];
}

int menuRowCount(const MenuTextTable& table, int language) {
    int n = 0;
    while (n < table.width && menuText(table, language, n) != nullptr) ++n;
    return n;
}

const char* messageText(const LanguageMessage& message, int language) {
    return message.texts[textLanguage(language)];
}

const char* messageLine(int block, int language, int line) {
    if (block < 0 || block >= MESSAGE_BLOCK_COUNT || line < 0 || line >= MESSAGE_BLOCK_LINES) return nullptr;
    const char* const* lines = menuMessageBlocks[block][textLanguage(language)];
    for (int i = 0; i < line; ++i)
        if (lines[i] == nullptr) return nullptr;
    return lines[line];
}

int messageLineCount(int block, int language) {
    int n = 0;
    while (n < MESSAGE_BLOCK_LINES && messageLine(block, language, n) != nullptr) ++n;
    return n;
}

// Language comes first here but second in messageLine; all the arguments are ints, so a swapped
// pair still compiles.
const char* helpLine(int language, int entry, int line) {
    if (entry < 0 || entry >= HELP_ENTRY_COUNT || line < 0 || line >= HELP_ENTRY_LINES) return nullptr;
    const char* const* lines = helpTexts[textLanguage(language)].entries[entry].lines;
    for (int i = 0; i < line; ++i)
        if (lines[i] == nullptr) return nullptr;
    return lines[line];
}

int helpLineCount(int language, int entry) {
    int n = 0;
    while (n < HELP_ENTRY_LINES && helpLine(language, entry, n) != nullptr) ++n;
    return n;
}

// Captions have no Japanese block, so the numbers from French on are one lower than the
// language's, and textLanguage's result cannot serve as the index.
int captionBlockOf(int language) {
    switch (language) {
        case LANGUAGE_FRENCH: return 1;
        case LANGUAGE_SPANISH: return 2;
        case LANGUAGE_ITALIAN: return 3;
        case LANGUAGE_GERMAN: return 4;
        case LANGUAGE_PORTUGUESE: return 5;
        case LANGUAGE_POLISH: return 6;
        default: return 0;
    }
}

const char* captionLine(int language, int gameMode, int page, int line) {
    if (gameMode < 0 || gameMode >= CAPTION_MODES || page < 0 || page >= CAPTION_PAGES || line < 0 ||
        line >= CAPTION_LINES)
        return nullptr;
    const char* const* lines = demoCaptionTexts[captionBlockOf(language)].lines[gameMode][page];
    for (int i = 0; i < line; ++i)
        if (lines[i] == nullptr) return nullptr;
    return lines[line];
}
