// The STATS page's figures, drawn into its heading rows: the progress
// badges per level, mode and ship under their headings, the play counts
// with the counts of retries and training starts, the stars collected over
// every play and the running time of the program.
#include <cstdint>
#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "frontend/select/select.hpp"
#include "frontend/stats/stats.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"

namespace {

// Fills the heading rows of the STATS menu while the list drawing describes them one at a time.
// describeStatsPageRow adjusts the row's look, then picks by row number the helper that draws the
// block of figures, placed relative to the row's own x and y. The helpers read the play statistics
// in the settings directly or through the lookup functions below, and do not change them. Rows
// without figures get only the shifted columns and the tint.
constexpr int ROW_PROGRESS = 0;
constexpr int ROW_PLAY_COUNT = 7;
constexpr int ROW_TOTAL_STARS = 13;
constexpr int ROW_PLAY_TIME = 15;
constexpr int ARCADE = 1;
constexpr int NOVICE = 0;
constexpr int SHIP_COLUMNS_LOCKED = 3;
constexpr int SHIP_COLUMNS = 4;
constexpr int TIME_ATTACK = 3;
// The records of one mode lie five ships apart (the fifth is unused here).
constexpr int RECORDS_PER_MODE = 5;

// Brightness around every figure, white after it.
void figure(double x, double y, int alignment, int width, const char* text) {
    setDrawBrightness(200, 200, 255);
    drawText(x, y, 1, 1, alignment, width, text, FONT_KIND_JAPANESE);
    setDrawBrightness(255, 255, 255);
}

void modeLabel(int mode, double x, double y) {
    setTextureFilter(1);
    drawImageRotated(gameModeInfoSlots[mode], 1, 0, x, y, 0.45, 0);
    setTextureFilter(0);
}

void divider(int a, int top, int bottom) {
    drawLineAtLayout(a + 100, top, a + 100, bottom, packColour(180, 180, 180), 1);
}

// The four mode labels' places, left of the columns.
constexpr int MODE_LABEL_DX[4] = {-76, -66, -61, -50};

void drawBestProgress(int a, int b) {
    drawImageRotated(levelInfoSlots[ARCADE], 1, 0, a + 28, b - 12, 0.625, 0);
    drawImageRotated(levelInfoSlots[NOVICE], 1, 0, a + 123, b - 12, 0.625, 0);
    divider(a, b - 16, b + 103);
    for (int m = 0; m < 4; ++m) modeLabel(m, a + MODE_LABEL_DX[m], b + 26 + 22 * m);
    // TYPE-Z's column shows once it is unlocked; until then the page takes
    // the TYPE-Z' choice back, as the select does.
    const int columns = unlockProgressPercent() >= 100 ? SHIP_COLUMNS : SHIP_COLUMNS_LOCKED;
    // NOVICE lists only two modes, and its columns start 97 to the right of ARCADE's. Four ARCADE
    // columns of 22 take 88, which leaves room for the dividing line between the groups.
    const struct {
        int level, modes, x0;
    } groups[2] = {{ARCADE, 4, a + 19}, {NOVICE, 2, a + 19 + 97}};
    for (const auto& g : groups) {
        for (int m = 0; m < g.modes; ++m) {
            for (int s = 0; s < columns; ++s) {
                const int xs = g.x0 + 22 * s;
                // The ship headings belong to the columns, so they are drawn only during the first
                // mode's pass.
                if (m == 0) drawImageRotated(shipInfoSlots[s], 1, 0, xs - 1, b + 3, 0.625, 0);
                drawProgressBadge(bestProgressCode(g.level, m, s), xs, b + 22 * m + 23, m, 0.625);
            }
        }
    }
}

void drawPlayCounts(int a, int b) {
    drawImageRotated(levelInfoSlots[ARCADE], 1, 0, a + 38, b - 6, 0.625, 0);
    drawImageRotated(levelInfoSlots[NOVICE], 1, 0, a + 123, b - 6, 0.625, 0);
    divider(a, b - 10, b + 72);
    for (int k = 0; k < 4; ++k) {
        modeLabel(k, a + MODE_LABEL_DX[k], b + 8 + 19 * k);
        figure(a + 9, b + 19 * k, 0, 1024, ":");
    }
    // Large enough for two full-range ints with the space and brackets, 26 bytes with the
    // terminator.
    char text[32];
    for (int m = 0; m < 4; ++m) {
        formatPlayCount(text, sizeof text, ARCADE, m);
        figure(a + 20, b + 19 * m, 0, 75, text);
    }
    for (int m = 0; m < 2; ++m) {
        formatPlayCount(text, sizeof text, NOVICE, m);
        figure(a + 105, b + 19 * m, 0, 75, text);
    }
}

void drawTotalStars(double x, int yi) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", settings.playStatistics.lifetimeStarCount);
    figure(x - 27, yi + 20, 0, 1024, text);
    // Each of the 20 star pictures stays for two counts of frameCounter, so the turn repeats after
    // 40.
    drawImageRotated(starMSlots[frameCounter / 2 % 20], 1, 0, x - 40, yi + 27, 0.2, 0);
}

}  // namespace

int bestProgressCode(int level, int mode, int ship) {
    const PlayStatistics& p = settings.playStatistics;
    const BestProgressRecord* records = level == NOVICE ? p.noviceBestProgress : p.arcadeBestProgress;
    // Mode 2 with ship 3 gives record 13. The test below guards only the whole list: a ship of 5
    // or more would read a record of the next mode.
    const int index = RECORDS_PER_MODE * mode + ship;
    if (index < 0 || index >= BEST_PROGRESS_RECORD_COUNT) return 0;
    // The cast keeps the code in 0..65535, so a set top bit cannot come out as a negative number.
    return static_cast<std::uint16_t>(records[index].words[0]);
}

int playCount(int level, int mode) {
    // NOVICE uses entries 0..3 and ARCADE 4..7, so ARCADE mode 2 reads entry 6. The mask keeps any
    // other arguments inside the eight entries by wrapping them round.
    return settings.playStatistics.stage1StartCounts[(mode + 4 * level) & 7];
}

int secondPlayCount(int level, int mode) { return settings.playStatistics.restartCounts[(mode + 4 * level) & 7]; }

void formatPlayCount(char* out, int size, int level, int mode) {
    const auto n = static_cast<std::size_t>(size);
    // The level is part of the test, so TIME ATTACK at NOVICE would print both counts; the page
    // itself asks NOVICE for modes 0 and 1 only.
    if (level == ARCADE && mode == TIME_ATTACK) std::snprintf(out, n, "%d", playCount(level, mode));
    else std::snprintf(out, n, "%d (%d)", playCount(level, mode), secondPlayCount(level, mode));
}

void formatRunningTime(char* out, int size, int frames) {
    // An hour is 216000 frames and a minute 3600. 1000000 frames give 4 hours, 277 % 60 = 37
    // minutes and 2800 / 60 = 46 seconds, "04:37:46". Hours are not wrapped and may take more than
    // two digits.
    std::snprintf(out, static_cast<std::size_t>(size), "%02d:%02d:%02d", frames / 216000, frames / 3600 % 60,
                  frames % 3600 / 60);
}

void describeStatsPageRow(CMover*, MenuRowLook& r) {
    // The column shifts come before the backRule exit, so that the BACK row stays in line with the
    // others but keeps its own colour.
    r.labelX -= 160;
    r.colonX += 10;
    if (r.backRule) return;
    r.tinted = true;
    r.tint[0] = 220;
    r.tint[1] = 220;
    r.tint[2] = 255;
    // The figures are placed from this copy, because some cases below move r.y for the heading.
    const int yi = r.y;
    const int a = static_cast<int>(r.x - 43);
    switch (r.row) {
        case ROW_PROGRESS:
            r.y = yi - 3;
            drawBestProgress(a, static_cast<int>(yi - 3 + 36));
            break;
        case ROW_PLAY_COUNT:
            r.y = yi + 5;
            drawPlayCounts(a, static_cast<int>(yi + 5 + 30));
            break;
        case ROW_TOTAL_STARS: drawTotalStars(r.x, yi); break;
        case ROW_PLAY_TIME: {
            char text[32];
            formatRunningTime(text, sizeof text, settings.playStatistics.mainLoopFrames);
            figure(r.x, yi + 20, 1, 1024, text);
            break;
        }
        default: break;
    }
}
