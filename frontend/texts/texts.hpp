#pragma once
// The localised text tables of the interface: menu rows and value lists,
// single messages, the message window's blocks, the help lines under the
// menus and the mode demonstration's captions, one entry per language.
// Texts are byte strings in Shift-JIS with the "$" accent markup of the
// bitmap fonts; an empty text is a gap row, a null entry ends its list.
// Compiled in and read-only.

constexpr int LANGUAGE_COUNT = 8;
enum Language : int {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_JAPANESE = 1,
    LANGUAGE_FRENCH = 2,
    LANGUAGE_SPANISH = 3,
    LANGUAGE_ITALIAN = 4,
    LANGUAGE_GERMAN = 5,
    LANGUAGE_PORTUGUESE = 6,
    LANGUAGE_POLISH = 7,
};
// The language a lookup uses: English for any value outside 0..7.
constexpr int textLanguage(int language) {
    return language >= 0 && language < LANGUAGE_COUNT ? language : LANGUAGE_ENGLISH;
}

// --- Menu pages and value lists ---
// [8][width] texts: row k of language L at cells[L * width + k].
struct MenuTextTable {
    const char* const* cells;
    int width;
    const char* name;
};
// Null past the table's width or after the language's last row.
const char* menuText(const MenuTextTable& table, int language, int row);
// The rows before the language's first null.
int menuRowCount(const MenuTextTable& table, int language);

extern const MenuTextTable mainMenuTexts, startGameTexts, rankingMenuTexts, statsPageTexts, optionsTopTexts,
    screenPageTexts, systemPageTexts, keyPageTexts, controllerPageTexts, keyboardPageTexts, soundPageTexts,
    pauseTexts, pauseShortTexts, pauseTrainingTexts, pausePlaybackTexts, trainingBoostTexts, trainingTexts,
    languageNames, layoutNames, onOffTexts, panelTypeTexts, soundtrackNames, stageMusicNames, shipNames,
    stageAreaSuffixes, resolutionNames, windowModeNames, scalingNames, yesNoTexts, okBackTexts, okReturnTexts,
    thanksTexts, rankingFilterTexts, scoreKindTexts, scoreFilterTexts, stageResultTexts;
// Every menu table, for the checks that walk them all.
extern const MenuTextTable* const allMenuTextTables[];
extern const int allMenuTextTableCount;

// --- Single messages, one text per language ---
struct LanguageMessage {
    const char* texts[LANGUAGE_COUNT];
    const char* name;
};
const char* messageText(const LanguageMessage& message, int language);
extern const LanguageMessage achievementUnlockedTexts, connectionFailedTexts, skipCaptionTexts, entryCountTexts,
    setupPromptTexts, keyPromptTexts, unofficialRecordTexts, frameRateProblemTexts;
extern const LanguageMessage* const allLanguageMessages[];
extern const int allLanguageMessageCount;

// --- Message blocks of the message window ---
constexpr int MESSAGE_BLOCK_COUNT = 17;
constexpr int MESSAGE_BLOCK_LINES = 8;
enum MessageBlockId : int {
    MESSAGE_RESTART_STAGE = 0,
    MESSAGE_RESTART_STAGE_WARNING = 1,
    MESSAGE_RESTART_FROM_STAGE1 = 2,
    MESSAGE_RETURN_TO_TITLE = 3,
    MESSAGE_RETURN_TO_TRAINING = 4,
    MESSAGE_RETURN_TO_REPLAYS = 5,
    MESSAGE_WATCH_REPLAY = 6,
    MESSAGE_SAVE_REPLAY = 7,
    MESSAGE_OVERWRITE_REPLAY = 8,
    MESSAGE_EXIT_REPLAY_SAVE = 9,
    MESSAGE_SUPERPLAY = 10,
    MESSAGE_OLD_REPLAY = 13,
    MESSAGE_NEW_REPLAY = 14,
    MESSAGE_KEEP_RESOLUTION = 15,
    MESSAGE_EMPTY = 16,
};
extern const char* const menuMessageBlocks[MESSAGE_BLOCK_COUNT][LANGUAGE_COUNT][MESSAGE_BLOCK_LINES];
// Null outside the block list or past the block's last line.
const char* messageLine(int block, int language, int line);
int messageLineCount(int block, int language);

// --- Help lines under the menus ---
constexpr int HELP_ENTRY_COUNT = 256;
constexpr int HELP_ENTRY_LINES = 6;
struct HelpEntry {
    const char* lines[HELP_ENTRY_LINES];
};
struct HelpBlock {
    HelpEntry entries[HELP_ENTRY_COUNT];
};
extern const HelpBlock helpTexts[LANGUAGE_COUNT];
// Null outside the entries or past the entry's last line.
const char* helpLine(int language, int entry, int line);
int helpLineCount(int language, int entry);

// --- Captions of the mode demonstration ---
// Seven blocks: English, French, Spanish, Italian, German, Portuguese,
// Polish; Japanese captions are pictures, and any other language reads the
// English block.
constexpr int CAPTION_BLOCK_COUNT = 7;
constexpr int CAPTION_MODES = 4;
constexpr int CAPTION_PAGES = 32;
constexpr int CAPTION_LINES = 6;
struct CaptionBlock {
    const char* lines[CAPTION_MODES][CAPTION_PAGES][CAPTION_LINES];
};
extern const CaptionBlock demoCaptionTexts[CAPTION_BLOCK_COUNT];
// The block a language reads.
int captionBlockOf(int language);
const char* captionLine(int language, int gameMode, int page, int line);

// --- Texts outside the tables ---
extern const char* const TRAINING_TITLE_TEXT;         // every language but Polish
extern const char* const TRAINING_TITLE_TEXT_POLISH;
extern const char* const RANKING_NOTICE_TEXT;         // Japanese, shown in every language
extern const char* const VERSION_TEXT;
