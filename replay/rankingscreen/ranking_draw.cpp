// The ranking screen's picture: drifting backdrop, header with mode and ship
// tabs, the ten rows sliding in, the side guide, and the details and list
// menu windows over it. Drawing changes no state.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/rankingscreen/ranking_screen_parts.hpp"

namespace {

// Draws the ranking screen from the mover's counters and the menu choices. drawScreen paints from
// back to front: backdrop, headers, guide, ten rows, then the fade. The details and list menu
// windows call it first, darken the result and draw on top. Blend mode, brightness and font
// spacing stay set between draw calls, so a helper that changes one puts it back before the next
// part draws. Coordinates are layout units, moved left by shiftX on an upright screen.
constexpr int TEXT_FONT = 1;
// Help entries 143..146: "Score details", "Change mode", "Change ship", "Options menu".
constexpr int GUIDE_ENTRY = 143;
constexpr const char* NO_HINT = " - - - - - - - -";
constexpr const char* GUIDE_SEPARATOR = "\x81\x63";  // the Shift-JIS ellipsis
constexpr const char* OWN_MARK = "YOU";

int language() { return textLanguage(settings.language); }
int shiftX() { return rankingUpright() ? -30 : 0; }
// The last row lies at 424, or at 595 on an upright screen.
int rowY(int r) { return 100 + (rankingUpright() ? 55 : 36) * r; }

// An image drawn centred at (x, y), scaled to the given width.
void drawFitted(int handle, double x, double y, double width) {
    if (handle == HANDLE_NOT_LOADED) return;
    int w = 0, h = 0;
    // A failed size query or an empty image is skipped, which also keeps the division below from
    // meeting zero. One scale serves both axes: a 360-pixel-wide image fitted to 180 is drawn at
    // half size.
    if (getImageSize(handle, &w, &h) != 0 || w <= 0) return;
    drawImageRotated(handle, 1, 0, x, y, width / w, 0);
}

// Lays a black box over the 640 by 480 area; 0 leaves the picture as it is and 255 hides it.
void darken(int value) {
    setBlendMode(BLEND_NORMAL, value);
    fillBoxAtLayoutF(0, 0, 640, 480, packColour(0, 0, 0));
    setBlendMode(BLEND_NORMAL, 255);
}

void drawBackdrop(const CMover* s) {
    const int frame = rankingFrame(s);
    const int* layers[2] = {ranBg2Slots, ranBg3Slots};
    for (int layer = 0; layer < 2; ++layer) {
        // The first layer is dimmer and moves at half speed, so it seems to lie further back.
        const int level = layer == 0 ? 196 : 255;
        setDrawBrightness(level, level, level);
        const double speed = layer == 0 ? 0.5 : 1.0;
        for (int column = 0; column < 5; ++column) {
            const double x = 64 + 128 * column + 32 * layer;
            // Tiles repeat every 160 units, so the drift wraps there without a visible jump; 97
            // per column keeps neighbours out of step. At frame 100, column 1 of the first layer
            // drifts 147 and its tiles sit at -13, 147, 307, 467 and 627. Starting at k = -1 fills
            // the gap at the top.
            const double drift = std::fmod(frame * speed + 97 * column, 160.0);
            for (int k = -1; k < 4; ++k) drawFitted(layers[layer][0], x, k * 160 + drift, 96);
        }
    }
    setDrawBrightness(255, 255, 255);
    darken(140);
}

void drawHeader(const CMover* s) {
    char text[96];
    const char* rules = menuText(startGameTexts, language(), playSession.noviceFlag != 0 ? 0 : 1);
    // A missing text becomes an empty one, since a null pointer must not reach %s.
    std::snprintf(text, sizeof text, "\x81\x79 %s \x81\x7a", rules != nullptr ? rules : "");
    drawText(320 + shiftX(), 14, 1, 1, 1, 640, text, TEXT_FONT);
    const int* modes[4] = {ranModBsSlots, ranModOgSlots, ranModUnSlots, ranModTaSlots};
    // The mask keeps the index inside the four mode images.
    drawFitted(modes[rankingCategoryMode() & 3][0], 170 + shiftX(), 58, 180);
    // Odd categories are the stage-1 rankings, as in getRankingEntry.
    if (menuChoices.rankingCategory % 2 == 1) drawFitted(stage1onlySlots[0], 170 + shiftX(), 80, 120);
    const int* tabs[5] = {ranT1Slots, ranT2Slots, ranT3Slots, ranTzSlots, ranT0Slots};
    for (int ship = 0; ship < 5; ++ship) {
        const double x = 330 + 60 * ship + shiftX();
        const bool current = ship == menuChoices.rankingShip;
        setDrawBrightness(current ? 255 : 110, current ? 255 : 110, current ? 255 : 110);
        drawFitted(tabs[ship][0], x, 62, 56);
        // The chosen tab is drawn again in additive blend, so it pulses. Normal blend must return
        // inside the loop, or the tabs after it would glow too.
        if (current) {
            setBlendMode(BLEND_ADD, waveValue(rankingFrame(s), 6));
            drawFitted(tabs[ship][0], x, 62, 56);
            setBlendMode(BLEND_NORMAL, 255);
        }
    }
    setDrawBrightness(255, 255, 255);
}

void drawOnlineHeader(const CMover* s) {
    if (menuChoices.rankingView != RANKING_VIEW_ONLINE || steamAvailable == 0) return;
    const bool busy = leaderboardSearchBusy();
    const double t = rankingFrame(s) * 0.06;
    // The icon circles at radius 6, one turn in about 105 frames; a running search swaps in the
    // second image at a larger size.
    drawFitted(totalTodaysSlots[busy ? 1 : 0], 40 + shiftX() + 6 * std::cos(t), 20 + 6 * std::sin(t), busy ? 40 : 30);
    char text[96];
    std::snprintf(text, sizeof text, "%s:%d", messageText(entryCountTexts, language()), leaderboards.boardEntryCount);
    drawText(630 + shiftX(), 12, 0.5, 0.5, 2, 200, text, TEXT_FONT);
    const char* filter = menuText(scoreFilterTexts, language(), onlineFilterOn == 1 ? 1 : 0);
    std::snprintf(text, sizeof text, "<%s>", filter != nullptr ? filter : "");
    drawText(300 + shiftX(), 34, 0.5, 0.5, 0, 200, text, TEXT_FONT);
    if (onlineListKind == ONLINE_LIST_FRIENDS) {
        const char* friends = menuText(rankingFilterTexts, language(), 2);
        std::snprintf(text, sizeof text, "<%s>", friends != nullptr ? friends : "");
        drawText(630 + shiftX(), 34, 0.5, 0.5, 2, 150, text, TEXT_FONT);
    }
    if (onlineFirstRow > 0) drawText(620 + shiftX(), rowY(0), 0.8, 0.8, 1, 40, "^", TEXT_FONT);
    // The arrow goes once the last page shows: with a limit of 100 it is drawn up to first row 89
    // and gone at 90.
    if (onlineFirstRow < leaderboards.rankLimit - RANKING_ROWS)
        drawText(620 + shiftX(), rowY(9), 0.8, 0.8, 1, 40, "v", TEXT_FONT);
}

// Ranks 1 to 3 have eight animation images each, changed every four frames: rank 2 at frame 13
// uses image 8 + 3 = 11. Ranks 4 to 10 use images 0 to 6, higher ones are written as text, and
// zero or less draws nothing.
void drawRank(int rank, double x, double y, int frame) {
    if (rank >= 1 && rank <= 3) {
        drawFitted(highRankAniSlots[(rank - 1) * 8 + (frame / 4) % 8], x, y, 34);
    } else if (rank >= 4 && rank <= 10) {
        drawFitted(middleRankSlots[rank - 4], x, y, 28);
    } else if (rank > 10) {
        char text[16];
        std::snprintf(text, sizeof text, "%dth", rank);
        drawText(x, y - 8, 0.6, 0.6, 1, 60, text, TEXT_FONT);
    }
}

// The label cell: STAGE 1..5, STAGE 1..5 BOSS, ALL CLEAR, EX BOSS, EX BOSS2.
int progressCell(const RankingEntry& e) {
    if (e.progressCode == 999) return 10;
    if (e.progressCode == 6001) return 11;
    if (e.progressCode == 6002) return 12;
    // Codes outside 1 to 5 that were not caught above share the stage 1 cell. The boss flag adds
    // five: stage 3 with its boss reached is cell 7.
    const int stage = e.progressCode >= 1 && e.progressCode <= 5 ? e.progressCode : 1;
    return stage - 1 + (e.bossReached != 0 ? 5 : 0);
}

void drawFeatured(const RankingEntry& e, double x, double y, int frame) {
    char text[32];
    // The column shows what the mode is about: boost time in mode 0, kills in mode 3, the best
    // level otherwise.
    switch (rankingCategoryMode()) {
        case 0: {
            // Counts 60 frames to the second: 3725 frames print as 1'02.08. Negative counts become
            // zero, as the remainders would carry a minus sign.
            const int frames = std::max(0, e.bestBoostCount);
            // Minutes, seconds and hundredths; the fonts have no double
            // quote, so a point parts the hundredths.
            std::snprintf(text, sizeof text, "%d'%02d.%02d", frames / 3600, frames / 60 % 60, frames % 60 * 100 / 60);
            drawText(x, y, 0.6, 0.6, 2, 120, text, TEXT_FONT);
            break;
        }
        case 3:
            // The caller passes the text's y, 8 above the row's centre; adding 8 brings the digits
            // back to that centre.
            drawNumberAnimated(std::max(0, e.killCount), 1, scoreDigitSlots, 11, 8, frame, 2, x - 6, y + 8, 0.4);
            break;
        default:
            std::snprintf(text, sizeof text, "%d", e.bestLevel);
            drawText(x, y, 0.6, 0.6, 2, 120, text, TEXT_FONT);
            break;
    }
}

void drawDate(const RankingEntry& e, double x, double y, bool online) {
    char text[48];
    const bool japanese = language() == LANGUAGE_JAPANESE;
    const int* d = e.date;
    // Default rows carry the year 1900 and empty entries 0, so both show dashes. Online rows leave
    // out the time, and their dashes do as well.
    if (d[0] < 1901) {
        std::snprintf(text, sizeof text, "%s",
                      online ? (japanese ? "----/--/--" : "--/--/----")
                             : (japanese ? "----/--/-- --:--" : "--/--/---- --:--"));
    } else if (japanese) {
        if (online) std::snprintf(text, sizeof text, "%04d/%02d/%02d", d[0], d[1], d[2]);
        else std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", d[0], d[1], d[2], d[3], d[4]);
    } else {
        // English month first, the other languages day first.
        const int a = language() == LANGUAGE_ENGLISH ? d[1] : d[2];
        // Takes whichever of day and month was not used first: 2 March is 03/02 in English and
        // 02/03 in the other languages.
        const int b = language() == LANGUAGE_ENGLISH ? d[2] : d[1];
        if (online) std::snprintf(text, sizeof text, "%02d/%02d/%04d", a, b, d[0]);
        else std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", a, b, d[0], d[3], d[4]);
    }
    drawText(x, y, 0.45, 0.45, 0, 200, text, TEXT_FONT);
}

// The own rank of the online list: the own row's index with the filter
// off, its official rank (or the gap after the row before) with it on.
double ownShownRank() {
    if (onlineFilterOn == 1) return getOwnLeaderboardRank();
    return getOwnLeaderboardRow();
}

void drawOwnMarker(double x, double y, int frame, bool below) {
    // Red-pink marks a place between two rows, green the player's own row.
    if (below) setDrawBrightness(255, 0, 128);
    else setDrawBrightness(0, 255, 10);
    const double swing = 4 * std::sin(frame * 0.15);
    drawText(x - 22 + swing, y - 8, 0.7, 0.7, 1, 40, ">", TEXT_FONT);
    drawText(x - 22 + swing, y + 6, 0.45, 0.45, 1, 60, OWN_MARK, TEXT_FONT);
    setDrawBrightness(255, 255, 255);
}

void drawRow(const CMover* s, int r, bool detailsOpen) {
    const bool online = menuChoices.rankingView == RANKING_VIEW_ONLINE;
    const int frame = rankingFrame(s);
    // Upper rows move faster, so they arrive first: at counter 10 row 0 is still 600 away and row
    // 9 is 690. Row 0 settles at 25 and row 9 at 33, where the lower limit of zero holds them.
    const double slide = std::max(0, 1000 - (40 - r) * rankingSlideCounter(s));
    const double x0 = shiftX() + slide;
    const double y = rowY(r);
    // Drawn before the row's contents so that the bar lies behind them, and left out where a row
    // has no details to open. It turns from cyan to red while they are open.
    if (rankingCategoryHasDetails() && r == rankingRowCursor(s)) {
        setBlendMode(BLEND_ADD, 80 + waveValue(frame, 6) / 3);
        fillBoxAtLayoutF(x0 + 40, y - 15, x0 + 610, y + 15,
                         detailsOpen ? packColour(255, 0, 0) : packColour(0, 255, 255));
        setBlendMode(BLEND_NORMAL, 255);
    }
    const RankingRowStatus status = rankingRowStatus(s, r);
    // Without an entry the row shows a state message and ends here, before any tint is set that
    // would need undoing.
    if (status != RANKING_ROW_ENTRY) {
        if (status == RANKING_ROW_ACCESSING)
            drawText(x0 + 320, y - 8, 0.6, 0.6, 1, 400, rankingAccessingText(frame), TEXT_FONT);
        else if (status == RANKING_ROW_NO_DATA)
            drawFitted(nodataSlots[0], x0 + 320, y, 160);
        else
            drawText(x0 + 320, y - 8, 0.6, 0.6, 1, 400, messageText(connectionFailedTexts, language()), TEXT_FONT);
        return;
    }
    const RankingEntry e = rankingShownEntry(r);
    // Unofficial entries are dimmed even when they are the player's own. The check for an empty
    // persona name keeps rows without a name from being tinted as the player's.
    if (online && e.onlineOfficial == 0) setDrawBrightness(64, 64, 64);
    else if (online && ownPersonaName[0] != '\0' && std::strcmp(e.name1P, ownPersonaName) == 0)
        setDrawBrightness(0, 255, 10);
    // Online ranks follow the scroll position: first row 20 and r = 3 give 24. Local rows show
    // their stored position.
    const int rank = online && onlineListKind == ONLINE_LIST_FRIENDS ? onlineFirstRow + r + 1
                     : online                                       ? onlineFirstRow + r + 1
                                                                    : e.position;
    drawRank(rank, x0 + 80, y, frame);
    char name[2 * RANKING_NAME_BYTES];
    rankingNameForDrawing(e.name1P, name);
    // Room for two converted names, the " & " between them and the NUL.
    char shown[4 * RANKING_NAME_BYTES + 4];
    if (menuChoices.rankingShip == RANKING_SHIP_TWO_PLAYERS && !online) {
        char second[2 * RANKING_NAME_BYTES];
        rankingNameForDrawing(e.name2P, second);
        std::snprintf(shown, sizeof shown, "%s & %s", name, second);
    } else {
        std::snprintf(shown, sizeof shown, "%s", name);
    }
    drawText(x0 + 108, y - 8, 0.6, 0.6, 0, 130, shown, TEXT_FONT);
    const PlayerScoreRecord row = makeRankingRow(e);
    drawTwoWordScoreScaled(row.score.high, row.score.low, x0 + 250, y, 0.6);
    drawFeatured(e, x0 + 460, y - 8, frame);
    // Online all-clear labels cycle through colours: the three channels run the same wave 120
    // steps apart. This replaces the row's tint, but for the label alone.
    if (online && e.progressCode == 999) {
        const int t = frame % 360;
        setDrawBrightness(128 + waveValue(t, 1) / 2, 128 + waveValue(t + 120, 1) / 2, 128 + waveValue(t + 240, 1) / 2);
    }
    drawFitted(nameAsSlots[progressCell(e)], x0 + 510, y, 80);
    // Ends the row's tint, so the date is drawn at full brightness.
    setDrawBrightness(255, 255, 255);
    drawDate(e, x0 + 555, y - 6, online);
    if (online) {
        // A whole number marks one row; a half means the place after a row. With 23.5, row 23
        // draws the marker 18 lower, half the spacing of the horizontal layout. Halves are exact
        // in a double, so plain equality works.
        const double own = ownShownRank();
        const int position = onlineFirstRow + r + 1;
        if (own == position) drawOwnMarker(x0 + 60, y, frame, false);
        else if (own == position + 0.5) drawOwnMarker(x0 + 60, y + 18, frame, true);
    }
}

void drawScreen(CMover* s, bool detailsOpen) {
    drawBackdrop(s);
    drawHeader(s);
    drawOnlineHeader(s);
    if (!detailsOpen) drawRankingSideGuide(s);
    for (int r = 0; r < RANKING_ROWS; ++r) drawRow(s, r, detailsOpen);
    setDrawBrightness(255, 255, 255);
    // The fade comes after all the rows so that it covers them too: alpha 100 lays black at 155
    // over the screen.
    if (s->alpha < 255) darken(255 - std::clamp(s->alpha, 0, 255));
}

// x and y are the window's centre; the frame goes over the edge of the half-transparent fill.
void drawWindow(double x, double y, double w, double h) {
    setBlendMode(BLEND_NORMAL, 200);
    fillBoxAtLayoutF(x - w / 2, y - h / 2, x + w / 2, y + h / 2, packColour(0, 0, 32));
    setBlendMode(BLEND_NORMAL, 255);
    drawWindowFrame(x, y, w, h, 1, 1, 1);
}

}  // namespace

void drawRankingScreen(CMover* s) { drawScreen(s, false); }

void drawRankingDetails(CMover* s) {
    drawScreen(s, true);
    darken(128);
    const RankingEntry e = rankingShownEntry(rankingRowCursor(s));
    // Clear and extra-boss codes list all five stages; other codes are held to 1 to 5, so code 0
    // still gives one line.
    const int stages = std::clamp(e.progressCode == 999 || e.progressCode >= 6001 ? 5 : e.progressCode, 1, 5);
    const double x = 320 + shiftX();
    drawWindow(x, 240, 400, 40 + 30 * stages);
    // Keeps the lines centred on 240: three stages make a window 130 high with lines at 210, 240
    // and 270.
    const double top = 240 - (40 + 30 * stages) / 2.0 + 35;
    for (int k = 1; k <= stages; ++k) {
        const double y = top + 30 * (k - 1);
        drawFitted(nameAsSlots[k - 1], x - 130, y, 90);
        const std::uint64_t score = e.stageScores[k];
        // Stage scores are running totals, so a stage's own share is the difference from the one
        // before: 3,000,000 then 5,000,000 shows (2,000,000). The values are unsigned, so a total
        // must not fall from one stage to the next. Stage 1 has no predecessor and shows its full
        // total.
        const std::uint64_t added = k == 1 ? score : score - e.stageScores[k - 1];
        drawTwoWordScoreScaled(static_cast<std::int32_t>(score / 100000000), static_cast<std::int32_t>(score % 100000000),
                               x - 60, y, 0.5);
        char text[40];
        std::snprintf(text, sizeof text, "(%llu)", static_cast<unsigned long long>(added));
        drawText(x + 175, y - 7, 0.5, 0.5, 2, 160, text, TEXT_FONT);
    }
}

void drawRankingListMenu(CMover* s) {
    drawScreen(s, false);
    darken(128);
    const double x = 320 + shiftX();
    drawWindow(x, 240, 300, 110);
    const bool japanese = language() == LANGUAGE_JAPANESE;
    // The menu keeps its cursor line in the mover's vx, a value this drawing code only reads.
    const int cursor = static_cast<int>(s->vx);
    for (int line = 0; line < 4; ++line) {
        const double y = 240 - 30 + 20 * line;
        if (line == cursor) {
            setBlendMode(BLEND_ADD, 60 + waveValue(rankingFrame(s), 6) / 3);
            fillBoxAtLayoutF(x - 140, y - 9, x + 140, y + 9, packColour(0, 255, 255));
            setBlendMode(BLEND_NORMAL, 255);
        }
        const char* label = menuText(rankingFilterTexts, language(), line);
        char text[96];
        if (line == 0) {
            // Shows the setting held in the menu's own workValue, while the online header shows
            // the filter in force.
            const char* value = menuText(scoreFilterTexts, language(), s->workValue != 0 ? 1 : 0);
            std::snprintf(text, sizeof text, "%s  < %s >", label != nullptr ? label : "", value != nullptr ? value : "");
        } else {
            std::snprintf(text, sizeof text, "%s", label != nullptr ? label : "");
        }
        // Japanese labels are set tighter, and less so on the first line, which also carries the
        // value.
        setFontSpacing(TEXT_FONT, japanese ? (line == 0 ? -2 : -4) : 0);
        drawText(x, y - 8, 0.6, 0.6, 1, 280, text, TEXT_FONT);
    }
    // The spacing belongs to the font, so without this reset later text in it would stay tight.
    setFontSpacing(TEXT_FONT, 0);
}

void drawRankingSideGuide(CMover*) {
    const bool upright = rankingUpright();
    const int layout = settings.screenLayout;
    const double y = upright ? 680 : 460;
    // The first hint depends on what the selection offers: details if there are any, the options
    // menu in the online view, otherwise dashes.
    const char* decide = rankingCategoryHasDetails() ? helpLine(language(), GUIDE_ENTRY, 0)
                         : menuChoices.rankingView == RANKING_VIEW_ONLINE ? helpLine(language(), GUIDE_ENTRY + 3, 0)
                                                                          : NO_HINT;
    const char* hints[4] = {decide, helpLine(language(), GUIDE_ENTRY + 1, 0), helpLine(language(), GUIDE_ENTRY + 2, 0),
                            menuText(okBackTexts, language(), 1)};
    const int* buttons[4] = {ranSetumeiSlots, ranSetumeiSlots, ranSetumeiSlots, ranSetumeiSlots};
    setBlendMode(BLEND_NORMAL, 180);
    // The strip is 15 taller on an upright screen, where the fourth hint moves to a second line.
    fillBoxAtLayoutF(0, y - 12, 640, y + 12 + (upright ? 15 : 0), packColour(0, 0, 0));
    setBlendMode(BLEND_NORMAL, 255);
    for (int k = 0; k < 4; ++k) {
        double tx = 0, ty = y;
        if (upright) {
            // Upright puts three hints at 44, 250 and 456 and the fourth under the first.
            tx = k < 3 ? 74 + 206 * k - 30 : 74 - 30;
            ty = k < 3 ? y : y + 15;
        } else if (layout == LAYOUT_HORIZONTAL_LARGE) {
            // The large layout steps by 176, to 11, 187, 363 and 539; the other one steps by 151,
            // to 57, 208, 359 and 510.
            tx = k < 3 ? 11 + 176 * k : 539;
        } else {
            tx = k < 3 ? 57 + 151 * k : 510;
        }
        drawFitted(buttons[k][0], tx - 14, ty, 16);
        char text[96];
        std::snprintf(text, sizeof text, "%s%s", GUIDE_SEPARATOR, hints[k] != nullptr ? hints[k] : "");
        drawText(tx, ty - 6, 0.45, 0.45, 0, 150, text, TEXT_FONT);
    }
}
