// The name-entry screen: headings, the run's results and rank positions or
// why the run is not registered, both name fields, the letter grid with the
// cursors, the time left, the frame-rate notice and the fades. One drawing
// serves both screens; the upright one takes its own table of places.
// Draws only (the notice's scroll counter is the task's).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/nameentry/nameentry.hpp"
#include "replay/savescreen/savescreen.hpp"
#include "stages/stages.hpp"

namespace {

// Every text table below has this many rows in one shared order, since language() picks the row in
// each. A new language needs a row in every table; a row left out would be a null pointer.
constexpr int LANGUAGES = 8;
constexpr int RANK_LIMIT = 100;
// Frames 0 to 9 belong to progress codes 1 to 5, two frames a code; 10 is ALL_CLEAR_FRAME, and 11
// and 12 have codes of their own in drawResults.
constexpr int PROGRESS_FRAMES = 13;
constexpr int ALL_CLEAR_FRAME = 10;
constexpr double FULL_TURN_DEGREES = 360.0;
constexpr double DEGREE = 0.017453292519943295;
// The slot awaiting a letter is drawn for ages 0 to 11 of each 16 frames and left out for 12 to
// 15.
constexpr int SLOT_BLINK_PERIOD = 16;
constexpr int SLOT_BLINK_SHOWN = 12;
constexpr int NAME_SLOTS = 8;
// How far the closing band's lower edge moves for each unit the alpha is below 255.
constexpr int CLOSING_BAND_STEP = 3;

// Where one screen puts its elements; the horizontal values are the
// screen's own, the upright ones fit the portrait field.
struct NameEntryPlaces {
    // Both tables below fill these fields by position, so a field added, removed or moved here
    // must change at the same place in both.
    double headingY, bannerY, scoreY, stage1ScoreY, scoreScale, stage1ScoreScale;
    // positionScale goes to drawRankPosition. labelScale enlarges the row labels only, not the
    // colon or the panel's title.
    double resultRowY, progressY, panelY, linesY, rankY, positionScale, labelScale;
    // gridStep is the distance between rows; the distance between letters follows from the glyphs,
    // gridScale and the spacing.
    double nameY, gridX, gridY, gridStep, gridScale, deleteX, endX, keyY;
    // The cursor values must follow the grid: cursorX and cursorY are the centre of column 0, row
    // 0, and the steps must match the pitch of the drawn letters and rows. Changing gridX,
    // gridStep or gridScale alone leaves the rings beside the letters.
    double cursorX, cursorY, cursorStepX, cursorStepY, ringA, ringB;
    // timeScale also chooses the shadow's offset, and noticeY also places the credit line, 16
    // units lower.
    double timeX, timeY, timeScale, noticeY, positionsX;
    double name1X, name2X, shipX;  // the portrait field is narrower
};
constexpr NameEntryPlaces HORIZONTAL{21,  40,  82,  111, 0.5,   0.28125, 121, 130, 190, 167, 146, 0.5625, 1.0,
                                     290, 180, 320, 20,  1.0,   442,     468, 440, 180, 319, 23.8, 20,  0.5,
                                     0.25, 320, 253, 1.0, 452,  332, 60, 380, 590};
// The headings have negative heights because the upright field reaches above layout y 0.
constexpr NameEntryPlaces UPRIGHT{-84, -60, 20,  64,  0.7,  0.39, 79,  96,  167, 144, 165, 0.6875, 1.5,
                                  308, 136, 360, 30,  1.5,  472,  504, 540, 136, 360, 30.6, 30,  0.6,
                                  0.3, 320, 250, 1.45, 578, 332, 100, 300, 470};

// The letters must stand in the order of CELL_TEXTS, because a cell is row x 13 + column: row 5,
// column 12 is cell 77, the ";". The last row shows only seven signs; its next four cells are the
// space key, and the two keys after them are drawn separately.
const char* const GRID_ROWS[NAME_GRID_ROWS] = {
    "A B C D E F G H I J K L M", "N O P Q R S T U V W X Y Z", "a b c d e f g h i j k l m", "n o p q r s t u v w x y z",
    "0 1 2 3 4 5 6 7 8 9 + - *", "/ = _ . , ! ? @ # $ & : ;", "( ) { } [ ] % "};

// Accented letters are written as "$" sequences, such as "$o:" in the German line.
const char* const PERSONAL_BEST[LANGUAGES] = {
    "Personal Best !",          "Personal Best !",          "Meilleur score !",
    "$!;Tu mejor marca personal !", "Miglior punteggio personale !", "Pers$o:nliche Bestleistung !",
    "Recorde pessoal !",        "Osobisty rekord!"};
// The Japanese row stays empty because drawRegistration shows images for that language and returns
// before reading this table.
const char* const RANK_LABELS[LANGUAGES][2] = {
    {"TOTAL SCORE", "STAGE 1 SCORE"},
    {"", ""},
    {"SCORE TOTAL", "SCORE STAGE 1"},
    {"PUNTUACI$O{N TOTAL", "PUNTUACI$O{N NIVEL 1"},
    {"PUNTEGGIO TOTALE", "PUNTEGGIO STAGE 1"},
    {"GESAMT PUNKTZAHL", "STUFE 1 PUNKTZAHL"},
    {"Pontua$c;$a~o total", "Pontua$c;$a~o de n$i{vel 1"},
    {"CA$L/KOWITY WYNIK", "WYNIK POZIOMU 1"}};
const char* const TIME_WORDS[LANGUAGES] = {"TIME", "TIME", "TEMPS", "TIEMPO", "TEMPO", "ZEIT", "Tempo", "CZAS"};
// The Japanese literal is broken before some letters on purpose: a hex escape takes in every hex
// digit after it, so an "A" or "B" written directly behind "\x81" would become part of the escape.
const char* const FRAME_RATE_NOTICE[LANGUAGES] = {
    "There was a problem measuring your framerate, the score will be registered as an unofficial record.",
    "\x83t\x83\x8C\x81[\x83\x80\x83\x8C\x81[\x83g\x82\xC9\x96\xE2\x91\xE8\x82\xAA\x82\xA0\x82\xC1\x82\xBD\x82\xBD"
    "\x82\xDF\x81" "A\x82\xB1\x82\xCC\x83X\x83R\x83" "A\x82\xCD\x8EQ\x8Dl\x8BL\x98^\x82\xC6\x82\xB5\x82\xC4\x93o"
    "\x98^\x82\xB3\x82\xEA\x82\xDC\x82\xB7\x81" "B",
    "Erreur dans la mesure du framerate. Votre score sera enregistr$e{ comme score non officiel.",
    "Ha surgido un problema al medir tu tasa de frames. La puntuaci$o{n se registrar$a{ como marca no oficial.",
    "Si $e} verificato un problema nella misurazione del tuo framerate. Il punteggio sar$a} registrato come non "
    "ufficiale.",
    "Es gab ein Problem bei der Messung der Framerate. Die Punktzahl wird als inoffizieller Eintrag aufgef$u:hrt.",
    "Houve um problema a medir a tua taxa de msotragem, a pontua$c;$a~o ser$a{ registada como n$a~o oficial.",
    "Poniewa$z. wyst$a;pi$l/ problem z pomiarem klatek na sekund$e;, ten wynik zostanie zapisany jako "
    "nieoficjalny."};
// "標準設定でないため" / "ランキングには登録されません。", in every language.
const char* const NOT_REGISTERED_LINES[2] = {
    "\x95W\x8F\x80\x90\xDD\x92\xE8\x82\xC5\x82\xC8\x82\xA2\x82\xBD\x82\xDF",
    "\x83\x89\x83\x93\x83L\x83\x93\x83O\x82\xC9\x82\xCD\x93o\x98^\x82\xB3\x82\xEA\x82\xDC\x82\xB9\x82\xF1\x81" "B"};
const char* const JAPANESE_DASHES = "\x81[\x81[\x81[\x81[\x81[\x81[\x81[\x81[\x81[\x81[";
const char* const ACCESSING[4] = {"Accessing", "Accessing.", "Accessing..", "Accessing..."};

// The result indexes the text tables without a range check, so it must lie in 0 to LANGUAGES - 1.
int language() { return textLanguage(settings.language); }
// One font serves the plain text of all languages. The notice is measured with it too, so drawing
// and measuring must keep using the same one.
BitmapFont* textFont() { return fontOfKind(FONT_KIND_JAPANESE); }

// Alignment 0 starts the line at x, 1 centres it on x and 2 ends it at x.
void text(const char* s, double x, double y, double scale, int alignment = 0) {
    drawFontString(textFont(), s, 2000, alignment, x, y, scale, scale);
}

void letters(const char* s, double x, double y, double scale, double spacing) {
    drawGlyphTextLeft(fontAlphabet01Slots, s, x, y, scale, spacing);
}

// A slot table entry, or -1 for a frame outside the table.
template <std::size_t N>
int cell(const int (&slots)[N], int frame) {
    return frame >= 0 && frame < static_cast<int>(N) ? slots[frame] : -1;
}

// Asks about the run as a whole; canRegisterScore also asks whether a given player took part.
bool registrable() { return !runContinued() && !isNonStandardRules(); }

// 4 both players, else the ship of the one who took part, else -1.
int screenShipIndex() {
    // Both players must be tested first, or the single tests would hide the pair. The 4 is a
    // marker, so callers look for it before using the result as an image frame.
    if (isPlayerInGame(0) && isPlayerInGame(1)) return 4;
    if (isPlayerInGame(0)) return playSession.chosenShipTypes[0];
    if (isPlayerInGame(1)) return playSession.chosenShipTypes[1];
    return -1;
}

bool timeAttack() { return playSession.gameMode == GAME_MODE_TIME_ATTACK; }

// A score in the digit images, centred on x by its number of digits: the
// part above the last eight digits, then those eight zero-padded.
void drawCentredScore(std::uint64_t score, double x, double y, double scale) {
    const std::uint64_t high = score / SCORE_LOW_LIMIT;
    char digits[32];
    // The low part needs its zeros: 1200000005 splits into 12 and 5, which would read "125"
    // without the padding to eight digits.
    if (high > 0) std::snprintf(digits, sizeof digits, "%llu%08llu", static_cast<unsigned long long>(high),
                                static_cast<unsigned long long>(score % SCORE_LOW_LIMIT));
    else std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(score));
    const int n = static_cast<int>(std::strlen(digits));
    const double step = 40 * scale;
    // The centres of the first and last digit lie equally far from x: five digits at scale 0.5 are
    // 20 apart and run from x - 40 to x + 40.
    const double left = x - step * (n - 1) / 2;
    for (int i = 0; i < n; ++i)
        drawImageRotated(cell(nameSc0123456789Slots, digits[i] - '0'), 1, 0, left + step * i, y, scale, 0);
}

std::uint64_t stage1Score() {
    // The score is kept in two parts, and the high one is widened to 64 bits before the
    // multiplication so that the product cannot overflow a narrower type.
    return static_cast<std::uint64_t>(scoreCounters.stageScoreHigh[1]) * SCORE_LOW_LIMIT +
           static_cast<std::uint64_t>(scoreCounters.stageScoreLow[1]);
}

void drawHeadings(const CMover* task, const NameEntryPlaces& P) {
    // Keeps the frame within the four mode images even if the stored mode lies outside them.
    const int mode = std::clamp(static_cast<int>(playSession.gameMode), 0, 3);
    drawImageRotated(nameTaiSlots[0], 1, 0, 110, P.headingY, 0.625, 0);
    drawImageRotated(cell(ranT0CellsSlots, mode), 1, 0, 320, P.bannerY, 0.625, 0);
    const int ship = screenShipIndex();
    // With two players both ships are drawn smaller and set apart diagonally, while the image
    // beside them follows the first player's ship alone.
    if (ship == 4) {
        drawImageRotated(cell(csShipImageSlots, playSession.chosenShipTypes[0]), 1, 0, P.shipX - 16, P.bannerY - 7, 0.15, 0);
        drawImageRotated(cell(csShipImageSlots, playSession.chosenShipTypes[1]), 1, 0, P.shipX + 9, P.bannerY + 8, 0.15, 0);
        drawImageRotated(cell(csFsTSlots, playSession.chosenShipTypes[0]), 1, 0, P.shipX - 82, P.headingY + 9, 0.5, 0);
    } else if (ship >= 0) {
        drawImageRotated(cell(csShipImageSlots, ship), 1, 0, P.shipX, P.bannerY + 2, 0.2, 0);
        drawImageRotated(cell(csFsTSlots, ship), 1, 0, P.shipX - 50, P.headingY + 9, 0.5, 0);
    }
    drawImageRotated(cell(gameModeInfoSlots, mode), 1, 0, 323, P.bannerY + 1, 0.625, 0);
    // The same image is added over itself with a strength that follows the age, which makes it
    // pulse. Blend mode and brightness persist between draws, so each change in these functions is
    // undone before the next element.
    setBlendMode(BLEND_ADD, waveValue(task->age, 6) / 3);
    drawImageRotated(cell(gameModeInfoSlots, mode), 1, 0, 323, P.bannerY + 1, 0.625, 0);
    setBlendMode(BLEND_NORMAL, 255);
    drawImageRotated(cell(levelInfoSlots, playSession.noviceFlag != 0 ? 0 : 1), 1, 0, 268, P.headingY + 1, 0.78125, 0);
}

// Draws the score block and the row of items and level below it. shift moves the whole block down
// in time attack, where the extra rule at the top takes up room.
void drawResults(const CMover* task, const NameEntryPlaces& P, double shift) {
    const bool two = screenShipIndex() == 4;
    if (timeAttack()) {
        if (language() == LANGUAGE_POLISH) drawLineAtLayout(70, 115, 720, 115, packColour(255, 255, 255), 1);
        else drawImageRotated(nameLineSlots[0], 1, 0, 497, 116, 0.625, 0);
    }
    drawImageRotated(nameScoSlots[0], 1, 0, 320, P.scoreY + 14 + shift, 0.625, 0);
    drawImageRotated(nameLineSlots[0], 1, 0, 320, 250, 0.625, 0);
    // A run that cannot be registered shows two rows of dashes instead of its score.
    if (registrable()) {
        drawCentredScore(static_cast<std::uint64_t>(scoreValue(resultCopy.score)), 320, P.scoreY + shift, P.scoreScale);
        // The stage-1 score appears only for one player outside time attack, the same condition
        // under which drawRegistration shows a stage-1 position; the two should change together.
        if (!timeAttack() && !two) drawCentredScore(stage1Score(), 320, P.stage1ScoreY + shift, P.stage1ScoreScale);
    } else {
        text(JAPANESE_DASHES, 250, P.scoreY - 7 + shift, 0.5);
        text("- - - - - - - -", 250, P.scoreY + 18 + shift, 0.5);
    }
    if (!timeAttack()) {
        const int code = resultCopy.progressCode;
        // An ordinary code has two frames, the second for a run that ended in a boss fight: code 3
        // gives frame 4, or 5 against the boss. The three special codes name their frame directly.
        int frame = code == 999 ? ALL_CLEAR_FRAME : code == 6001 ? 11 : code == 6002 ? 12
                                                                   : (code - 1) * 2 + (resultCopy.endedInBossFight ? 1 : 0);
        // nameAsSlots is indexed without cell(), so this test guards the array. Code 0 gives -2 or
        // -1 and draws nothing.
        if (frame >= 0 && frame < PROGRESS_FRAMES) {
            const double x = two ? 108 : 284;
            drawImageRotated(nameAsSlots[frame], 1, 0, x, P.progressY + shift, 0.625, 0);
            if (frame == ALL_CLEAR_FRAME) {
                setBlendMode(BLEND_ADD, waveValue(task->age, 6));
                drawImageRotated(nameAsSlots[frame], 1, 0, x, P.progressY + shift, 0.625, 0);
                setBlendMode(BLEND_NORMAL, 255);
            }
        }
    }
    char line[48];
    drawImageRotated(starMSlots[0], 1, 0, 350, P.resultRowY + shift, 0.25, 0);
    // A result total of zero counts as not set, and the running counter is shown in its place.
    std::snprintf(line, sizeof line, "%d", stageProgress.resultItemTotal != 0 ? stageProgress.resultItemTotal
                                                                              : scoreCounters.itemCounters[1]);
    letters(line, 362, P.resultRowY + shift, 0.6, -6);
    if (playSession.gameMode == GAME_MODE_BOOST) {
        const int f = resultCopy.bestBoostCount;
        // The count is in frames at 60 a second, shown as minutes, seconds and leftover frames:
        // 4000 becomes "01:06:40", where 40 is frames and not hundredths.
        std::snprintf(line, sizeof line, "%02d:%02d:%02d", f / 3600, f % 3600 / 60, f % 60);
        letters(line, 440, P.resultRowY + shift, 0.6, -6);
    } else {
        std::snprintf(line, sizeof line, "LV %d", resultCopy.bestLevel);
        letters(line, timeAttack() ? 459 : 480, P.resultRowY + shift, 0.6, -6);
    }
}

// Has three outcomes: non-standard rules give a box with the reason, a run that was continued or
// joined gives nothing, and a registrable run gives the personal-best lines and the rank panel.
void drawRegistration(const CMover* task, const NameEntryPlaces& P, double shift) {
    const bool two = screenShipIndex() == 4;
    if (isNonStandardRules()) {
        setBlendMode(BLEND_NORMAL, 160);
        drawBoxAtLayoutF(316 - 150, P.panelY - 40, 316 + 150, P.panelY + 40, packColour(0, 0, 0), 1);
        setBlendMode(BLEND_NORMAL, 255);
        text(NOT_REGISTERED_LINES[0], 191, P.linesY, 0.5);
        setDrawBrightness(255, 64, 0);
        text(NOT_REGISTERED_LINES[1], 191, P.linesY + 30, 0.5);
        setDrawBrightness(255, 255, 255);
        return;
    }
    // Non-standard rules have already returned above, so only a continued or joined run leaves
    // here, without any explanation.
    if (!registrable()) return;
    const int lang = language();
    const int glow = waveValue(task->age, 8);
    if (hasBeatenStoredScore(0)) {
        // Red stays full while green and blue move against each other: a glow of 0 gives (255, 0,
        // 255) and 255 gives (255, 255, 0).
        setDrawBrightness(255, glow, 255 - glow);
        text(PERSONAL_BEST[lang], 130, (timeAttack() ? 80 : 60) + shift, 0.9 * 0.5);
        setDrawBrightness(255, 255, 255);
    }
    // Index 0 stands for the total score and 1 for the stage-1 score, here and in rankPositions.
    if (!two && hasBeatenStoredScore(1)) {
        setDrawBrightness(255, glow, 255 - glow);
        text(PERSONAL_BEST[lang], 130, 92 + shift, 0.9 * 0.5);
        setDrawBrightness(255, 255, 255);
    }
    drawImageRotated(nameRanBgSlots[0], 1, 0, 320, P.panelY, 0.625, 0);
    const double y = P.rankY;
    // Japanese has its labels as images at fixed heights; the other languages build the same panel
    // from text below.
    if (lang == LANGUAGE_JAPANESE) {
        drawImageRotated(nameRanLrSlots[0], 1, 0, 320, y + 14, 0.625, 0);
        drawImageRotated(nameRanTotalSlots[0], 1, 0, 320, y + 44, 0.625, 0);
        drawRankPosition(P.positionsX, task, y + 44, rankPositions[0], RANK_LIMIT, P.positionScale);
        if (!timeAttack() && !two) {
            drawImageRotated(nameRanStg1Slots[0], 1, 0, 320, y + 74, 0.625, 0);
            drawRankPosition(P.positionsX, task, y + 76, rankPositions[1], RANK_LIMIT, P.positionScale);
        }
        return;
    }
    text(menuText(mainMenuTexts, lang, 5), 320, y, 0.5, 1);
    drawLineAtLayout(220, static_cast<int>(y + 21), 420, static_cast<int>(y + 21), packColour(255, 255, 255), 1);
    // Row r is used for both the label and rankPositions, so the total must stay first and the
    // stage-1 score second.
    const int rows = !timeAttack() && !two ? 2 : 1;
    for (int r = 0; r < rows; ++r) {
        const double ly = y + 31 + 30 * r;
        // The label ends at x 350, just before the colon, so labels of different lengths still
        // line up.
        text(RANK_LABELS[lang][r], 350, ly, 0.5 * P.labelScale, 2);
        text(":", 355, ly - 1, 0.5);
        drawRankPosition(P.positionsX, task, ly + 7, rankPositions[r], RANK_LIMIT, P.positionScale);
    }
}

// Draws both fields even when one player is absent: that field keeps its caption and eight empty
// slots but shows no name.
void drawNameFields(CMover* task, const NameEntryPlaces& P) {
    const int lang = language();
    for (int p = 0; p < 2; ++p) {
        const double x = p == 0 ? P.name1X : P.name2X;
        const int caption = p == 0 ? name1pnSlots[0] : name2pnSlots[0];
        if (lang == LANGUAGE_JAPANESE || lang == LANGUAGE_POLISH) {
            drawImageRotated(caption, 1, 0, x, P.nameY, 0.625, 0);
        } else {
            // For the other languages only the left 35 units of the caption image are let through,
            // and the separate word image is drawn in place of the rest. The clip must be lifted
            // before that image, which lies outside it.
            setClipAtLayout(static_cast<int>(x - 50), static_cast<int>(P.nameY - 14), static_cast<int>(x - 15),
                            static_cast<int>(P.nameY + 16));
            drawImageRotated(caption, 1, 0, x, P.nameY, 0.625, 0);
            resetClip();
            // The Spanish image is squeezed in width and set 4 units further left.
            if (lang == LANGUAGE_SPANISH) drawImageRotatedXY(x + 6, P.nameY, 0, 0, 0.28, 0.32, 0, nameTaiSlots[0], 0);
            else drawImageRotated(nameTaiSlots[0], 1, 0, x + 10, P.nameY, 0.32, 0);
        }
        const bool in = isPlayerInGame(p);
        const char* name = lastEntryNames[p];
        // The buffer holds up to 31 characters, but only as many as there are slots are counted
        // and drawn.
        const int length = static_cast<int>(strnlen(name, NAME_SLOTS));
        // Holds for CURSOR_FINISHED and CURSOR_INACTIVE alike, so the field stays dimmed after the
        // name has been handled.
        const bool confirmed = nameCursorColumn(task, p) >= CURSOR_FINISHED;
        for (int k = 0; k < NAME_SLOTS; ++k) {
            // Slots are 32 x 0.625 = 20 units apart; the letters below use the same formula and
            // must keep doing so.
            const double sx = x + (90 + 32 * k) * 0.625;
            // The blinking slot is the one the next letter fills: slot 3 after three letters. With
            // eight letters it stays on slot 7, as there is no ninth.
            const bool blinking = in && !confirmed && k == std::min(length, NAME_SLOTS - 1);
            if (blinking && task->age % SLOT_BLINK_PERIOD >= SLOT_BLINK_SHOWN) continue;
            if (in && confirmed) setDrawBrightness(128, 128, 128);
            drawImageRotated(nameNameBSlots[0], 1, 0, sx, P.nameY - 4, 0.625, 0);
            setDrawBrightness(255, 255, 255);
        }
        if (!in) continue;
        for (int k = 0; k < length; ++k) {
            // Letters are drawn one at a time, each as its own terminated string, so that a
            // glyph's width cannot push the following ones off their slots.
            const char letter[2] = {name[k], '\0'};
            drawGlyphText(fontAlphabet01Slots, letter, x + (90 + 32 * k) * 0.625, P.nameY - 8, 1, -4, 1);
        }
    }
}

void drawGridAndCursors(const CMover* task, const NameEntryPlaces& P) {
    for (int r = 0; r < NAME_GRID_ROWS; ++r)
        letters(GRID_ROWS[r], P.gridX, P.gridY + P.gridStep * r, P.gridScale, -4);
    // The two keys are cells 89 and 90, columns 11 and 12 of the last row, and are placed by hand
    // because GRID_ROWS ends before them.
    letters("<", P.deleteX, P.keyY, P.gridScale * 0.8, -4);
    letters("E", P.endX, P.keyY, P.gridScale * 0.8, -4);
    // One degree a frame, so a full turn takes 360 frames; the two rings turn in opposite
    // directions.
    const double turn = (task->age % static_cast<int>(FULL_TURN_DEGREES)) * DEGREE;
    for (int p = 0; p < 2; ++p) {
        // The cursor accessors return changeable references and so want a non-const task; the
        // cursors are only read here.
        CMover* t = const_cast<CMover*>(task);
        const int column = nameCursorColumn(t, p);
        const int row = nameCursorRow(t, p);
        // Finished and inactive cursors hold 1000 or more instead of a cell, which would otherwise
        // be turned into a place far off the screen.
        if (column >= CURSOR_FINISHED || row >= CURSOR_FINISHED) continue;
        // Column 11, row 6 in the horizontal layout gives x 441.8 and y 439, on the "<" key drawn
        // at 442, 440.
        const double x = column * P.cursorStepX + P.cursorX;
        const double y = row * P.cursorStepY + P.cursorY;
        // On even ages the rings are drawn a second time with additive blending, so they flicker
        // every other frame.
        for (int pass = 0; pass < ((task->age % 2 == 0) ? 2 : 1); ++pass) {
            if (pass == 1) setBlendMode(BLEND_ADD, 155);
            drawImageRotated(lockCircleRollASlots[0], 1, 0, x, y, P.ringA, turn);
            drawImageRotated(lockCircleRollBSlots[0], 1, 0, x, y, P.ringB, -turn);
        }
        setBlendMode(BLEND_NORMAL, 255);
        drawImageRotated(cell(player1P2PSlots, p), 1, 0, x + 20, y + 10, 0.625, 0);
    }
}

void drawTimeLeft(const CMover* task, const NameEntryPlaces& P) {
    char line[32];
    const char* word = TIME_WORDS[language()];
    // The limit of 5940 frames is 99 seconds: age 0 shows 99 and age 61 shows 97. The lower bound
    // keeps the display at 00 once the age has passed the limit.
    if (registrable()) std::snprintf(line, sizeof line, "%s : %02d", word, std::max(0, (NAME_ENTRY_TIME_LIMIT - task->age) / 60));
    else std::snprintf(line, sizeof line, "%s : --", word);
    const double s = 0.5 * P.timeScale;
    const double d = P.timeScale > 1 ? 2 : 1;
    // The black copy goes first and slightly lower right, so the white text lands on top of its
    // shadow. The larger upright text gets an offset of 2 instead of 1.
    setDrawBrightness(0, 0, 0);
    text(line, P.timeX + d, P.timeY + d, s, 1);
    setDrawBrightness(255, 255, 255);
    text(line, P.timeX, P.timeY, s, 1);
}

void drawFrameRateNotice(CMover* task, const NameEntryPlaces& P) {
    if (!frameRateNoticeShown()) return;
    const char* notice = FRAME_RATE_NOTICE[language()];
    const double scale = 0.625 * 0.5;
    const int width = static_cast<int>(measureText(textFont(), notice, scale));
    // The text enters at x 730 and moves left one unit a frame. The cycle is its width plus 820,
    // so it has passed x 0 by 89 units at the last step before it starts again.
    const double x = 730 - (task->animCounter % (width + 820));
    // The counter advances with each drawing, not with the task's update, so a second drawing in
    // one frame would double the speed.
    task->animCounter += 1;
    setBlendMode(BLEND_NORMAL, 128 + waveValue(task->age, 4) / 2);
    setDrawBrightness(255, 64, 0);
    text(notice, x, P.noticeY, scale);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

// Works in two ways, told apart by the task's current page: a black cover while names are entered,
// and a cloud band that closes from the top once the results are being registered.
void drawFade(const CMover* task) {
    if (task->onUpdate != registerNameEntryResults) {
        // The cover's opacity is the reverse of the alpha: 255 leaves the screen fully visible and
        // 0 makes it black.
        setBlendMode(BLEND_NORMAL, std::clamp(255 - task->alpha, 0, 255));
        drawRectangle(0, 0, 1280, 1280, packColour(0, 0, 0), 1);
        setBlendMode(BLEND_NORMAL, 255);
        return;
    }
    // The band grows as the alpha falls: an alpha of 155 puts its lower edge at 300.
    const int band = std::max(0, (255 - task->alpha) * CLOSING_BAND_STEP);
    setClipAtLayout(-200, -200, 840, band);
    drawScrollingCloudBackdrop(0.75);
    resetClip();
    // Drawn after the clip is lifted, since the soft edge would otherwise be cut off at the band's
    // border.
    drawImageRotated(gradationLightSlots[0], 1, 0, 320, band - 70, 0.625, 0);
    if (leaderboards.busy) {
        setDrawBrightness(255, 255, 255);
        // Each text stays for 30 frames, so the dots go from none to three every 120 frames; a
        // counter of 65 gives two dots.
        text(ACCESSING[(frameCounter % 120) / 30], 604, 450, 0.5, 2);
    }
}

// Elements are painted from back to front. The fade must stay last because it covers everything
// before it.
void drawScreen(CMover* task, const NameEntryPlaces& P) {
    drawScrollingCloudBackdrop(1.0);
    setDrawBrightness(255, 255, 255);
    drawHeadings(task, P);
    const double shift = timeAttack() ? 20 : 0;
    drawResults(task, P, shift);
    drawRegistration(task, P, shift);
    drawNameFields(task, P);
    drawGridAndCursors(task, P);
    drawTimeLeft(task, P);
    drawFrameRateNotice(task, P);
    drawCreditLine(90, P.noticeY + 16, 0.8);
    drawFade(task);
}

}  // namespace

// The limits depend on the game mode, so the same statistics can pass in one mode and bring up the
// notice in another.
bool frameRateNoticeShown() { return !frameRateStatsWithinLimits(frameRateStats, playSession.gameMode); }

void drawNameEntry(CMover* task) {
    if (isUprightLayout(settings.screenLayout)) drawScreen(task, UPRIGHT);
    else drawScreen(task, HORIZONTAL);
}

void drawRankPosition(double x, const CMover* task, double y, int position, int limit, double scale) {
    setTextureFilter(1);
    // The -1 that rankPositions starts with falls in here, so a run without a position shows the
    // dashes.
    if (position < 1 || position > limit) {
        letters("---", x + 45, y + 4, 1, -4);
    } else if (position <= 3) {
        // Each medal has eight frames in a row, changed every second frame: position 2 at age 5
        // gives 8 + 2 = frame 10.
        const int frame = (position - 1) * 8 + (task->age / 2) % 8;
        drawImageRotated(cell(highRankAniSlots, frame), 1, 0, x + 57, y + 2, scale * 0.9, 0);
        setBlendMode(BLEND_ADD, waveValue(task->age, 6) / 4);
        drawImageRotated(cell(highRankAniSlots, frame), 1, 0, x + 57, y + 2, scale * 0.9, 0);
        setBlendMode(BLEND_NORMAL, 255);
    } else if (position <= 10) {
        // Frame place - 1; a frame the sheet does not hold draws nothing.
        setDrawBrightness(0, 0, 0);
        // A black copy one unit lower right serves as the shadow and has to come before the
        // coloured one.
        drawImageRotated(cell(middleRankSlots, position - 1), 1, 0, x + 58, y + 1, scale, 0);
        setDrawBrightness(255, 255, 255);
        drawImageRotated(cell(middleRankSlots, position - 1), 1, 0, x + 57, y, scale, 0);
    } else {
        char line[16];
        std::snprintf(line, sizeof line, "%dth", position);
        letters(line, x + 43, y + 2, scale * 1.8, -7);
    }
}
