// The replay lists' drawing: the panel with its scrolling side images, up
// to seven rows of the header table, and the pages' help box or confirm
// window. Draws only; no game state changes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "replay/lists/lists.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double LIST_X = 320;
constexpr double LIST_Y = 220;
constexpr double WINDOW_Y = 240;  // where the confirm window stands over the list
constexpr int PANEL_HALF_HEIGHT = 195;
// 12 units per step of age: age 16 gives 192, age 17 is held at 195 and the panel is fully open.
constexpr int PANEL_OPEN_STEP = 12;
constexpr int ROWS_SHOWN = 7;
constexpr double DIMMED = 0.35;
constexpr int SHIP_NAME_COUNT = 5;

const char* const SHIP_NAMES[SHIP_NAME_COUNT] = {"TYPE-I", "TYPE-II", "TYPE-III", "TYPE-Z", "TYPE-Z'"};

// The list pages' placement in the upright layouts.
constexpr UprightPlacement LIST_PLACEMENT[4] = {{130, 1.26, 617}, {520, 1.2, 30}, {130, 2.016, 1126}, {510, 2.016, 150}};

BitmapFont* listFont() { return fontOfKind(FONT_KIND_JAPANESE); }

void text(const char* s, double x, double y, int alignment = 0, double scale = 0.5) {
    drawFontString(listFont(), s, 640, alignment, x, y, scale, scale);
}

// A stored name as text: "%" and "$" would be read as markup, so they are
// shown as their full-width signs; the field may lack its NUL.
std::string shownName(const char* field) {
    std::string out;
    // The length test stands before the read, so a field filled to its last byte is not overrun. A
    // replaced sign takes three UTF-8 bytes, so the result can be longer than the field.
    for (std::size_t i = 0; i < REPLAY_NAME_BYTES && field[i] != '\0'; ++i) {
        if (field[i] == '%') out += "\xEF\xBC\x85";
        else if (field[i] == '$') out += "\xEF\xBC\x84";
        else out += field[i];
    }
    return out;
}

std::string groupedScore(std::uint64_t score) {
    std::string digits = std::to_string(score);
    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping at 0 keeps a comma from the front of 123.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

void formatDate(const ReplayHeader& h, char* out, std::size_t size) {
    const int* d = h.date;  // year, month, day, hour, minute, second
    // English puts the month first, Japanese the year, and the default the day. The seconds are
    // not shown.
    switch (textLanguage(settings.language)) {
        case LANGUAGE_ENGLISH: std::snprintf(out, size, "%02d/%02d/%d %02d:%02d", d[1], d[2], d[0], d[3], d[4]); break;
        case LANGUAGE_JAPANESE: std::snprintf(out, size, "%d/%02d/%02d %02d:%02d", d[0], d[1], d[2], d[3], d[4]); break;
        default: std::snprintf(out, size, "%02d/%02d/%d %02d:%02d", d[2], d[1], d[0], d[3], d[4]); break;
    }
}

void formatVersion(const ReplayHeader& h, char* out, std::size_t size) {
    const int version = replayVersion(h);
    if (version == 0) std::snprintf(out, size, "(-ver.1.02)");
    else std::snprintf(out, size, "(ver.%.2f)", version / 100.0);
}


void drawRowContent(int entry, const ReplayHeader& h, double x, double y, bool userList) {
    char line[96];
    const int mode = std::clamp(replayGameMode(h), 0, 3);
    drawImageRotated(gameModeInfoSlots[mode], 1, 0, x - 40, y + 12, 0.5, 0);
    drawImageRotated(levelInfoSlots[h.novice != 0 ? 1 : 0], 1, 0, x + 90, y + 12, 0.625, 0);
    // A negative ship number means that player took no part, so a tag run needs both to be 0 or
    // more.
    const bool two = h.ship1P >= 0 && h.ship2P >= 0;
    if (two) {
        text("TAG PLAY", x - 120, y + 24);
        const int ships[2] = {h.ship1P, h.ship2P};
        for (int p = 0; p < 2; ++p) {
            const double ix = x - 40 + 50 * p;
            drawImageRotated(shipInfoSlots[std::clamp(ships[p], 0, SHIP_NAME_COUNT - 1)], 1, 0, ix, y + 30, 0.5, 0);
            std::snprintf(line, sizeof line, "%dP", p + 1);
            text(line, ix + 10, y + 24);
        }
    } else {
        // With one player, the ship and the name below come from the same side. Clamping keeps an
        // odd ship number in a replay inside the table.
        const int ship = h.ship1P >= 0 ? h.ship1P : h.ship2P;
        text(SHIP_NAMES[std::clamp(ship, 0, SHIP_NAME_COUNT - 1)], x - 120, y + 24);
    }
    const std::string names =
        two ? shownName(h.name1P) + " / " + shownName(h.name2P) : shownName(h.ship1P >= 0 ? h.name1P : h.name2P);
    text(names.c_str(), x + 10, y + 24);
    text(groupedScore(h.score).c_str(), x + 145, y + 38, 2);
    // The larger number picks the ship that took part, as the absent one is negative; in a tag run
    // it is the higher of the two.
    if (mode == GAME_MODE_TIME_ATTACK) text(playRankGradeForScore(h.score, std::max(h.ship1P, h.ship2P)), x - 120, y + 38);
    if (userList) {
        formatDate(h, line, sizeof line);
        text(line, x - 120, y + 52);
        formatVersion(h, line, sizeof line);
        text(line, x + 145, y + 52, 2);
    }
    (void)entry;
}

void drawRow(int entry, double x, double y, bool cursorRow, bool userList, ReplayListBar bar, int frame) {
    const ReplayHeader& h = replayHeaders[entry];
    const bool filled = h.valid != 0;
    // Empty slots count as current, so they are not dimmed, and replayEntryWarned is asked about
    // filled ones alone.
    const bool current = !filled || !replayEntryWarned(entry);
    const double f = current ? 1.0 : DIMMED;
    if (cursorRow) {
        // Later tests override earlier ones: green or yellow by the warning, dark red for an empty
        // slot on the list page, then the colours of the other page and of saving, which win
        // whatever the slot holds.
        unsigned int colour = current ? packColour(0, 255, 0) : packColour(255, 255, 0);
        if (bar == LIST_BAR_LIST && !filled) colour = packColour(160, 0, 0);
        if (bar == LIST_BAR_OTHER_PAGE) colour = packColour(255, 0, 64);
        if (bar == LIST_BAR_SAVE) colour = packColour(0, 255, 0);
        setBlendMode(BLEND_NORMAL, waveValue(frame, 8) / 4 + 64);
        drawBoxAtLayoutF(x - 150, y, x + 150, y + 68, colour, 1);
        setBlendMode(BLEND_NORMAL, 255);
    }
    const int level = static_cast<int>((cursorRow ? 255 : 200) * f);
    setDrawBrightness(level, level, level);
    char number[8];
    std::snprintf(number, sizeof number, "%03d", (entry + 1) % 1000);
    text(number, x - 145, y + 6);
    if (filled) {
        drawRowContent(entry, h, x, y, userList);
    } else {
        text(replayEntryStatus[entry] == REPLAY_ENTRY_DAMAGED ? "- DAMAGED DATA -" : "- NO DATA -", x, y + 28, 1);
    }
    // Restored before the shades below and for whatever is drawn next; the blend mode is put back
    // at the end for the same reason.
    setDrawBrightness(255, 255, 255);
    if (filled && !current) {
        setBlendMode(BLEND_NORMAL, 32);
        drawBoxAtLayoutF(x - 150, y, x + 150, y + 70, packColour(0, 0, 0), 1);
    }
    if (!filled && userList && bar != LIST_BAR_SAVE) {
        setBlendMode(BLEND_NORMAL, 160);
        drawBoxAtLayoutF(x - 150, y, x + 150, y + 70, packColour(0, 0, 0), 1);
    }
    setBlendMode(BLEND_NORMAL, 255);
}

int shownHalfHeight(const CMover* menu) {
    // The confirm step ignores the menu's age and shows the panel fully open.
    if (menu->onUpdate == confirmReplayPlayback) return PANEL_HALF_HEIGHT;
    return std::min(PANEL_OPEN_STEP * menu->age, PANEL_HALF_HEIGHT);
}

void drawListOf(CMover* menu) {
    // Written into the menu itself, so the position stays after the list is drawn.
    menu->x = LIST_X;
    menu->y = WINDOW_Y;
    const bool onList = menu->onUpdate == updateUserReplayList || menu->onUpdate == updateSuperPlayReplayList;
    // In these menus maxHp carries the list kind and frictionY the scroll offset.
    const bool userList = menu->maxHp != SUPERPLAY_LIST_KIND;
    drawMenuPanelBackground(menu);
    drawReplayList(menuCursor(menu), menu->frictionY, userList ? USER_REPLAY_SLOTS : SUPER_PLAY_REPLAY_COUNT,
                   frameCounter, userList, false, onList ? LIST_BAR_LIST : LIST_BAR_OTHER_PAGE, shownHalfHeight(menu));
}

}  // namespace

void drawReplayList(int cursor, double scroll, int entries, int frame, bool userList, bool overPlay,
                    ReplayListBar bar, int panelHalfHeight) {
    const double x = LIST_X + (overPlay ? 41 : 0);
    const double top = LIST_Y - panelHalfHeight;
    const double bottom = LIST_Y + panelHalfHeight;
    setBlendMode(BLEND_NORMAL, 128);
    drawBoxAtLayoutF(x - 150, top, x + 150, bottom, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
    // Backdrop, side images and rows are drawn at their full size and cut to the current panel
    // height, which is how the panel appears to open. resetClip must follow, or later drawing
    // would be cut as well.
    setClipAtLayout(static_cast<int>(x - 155), static_cast<int>(top - 5), static_cast<int>(x + 155),
                    static_cast<int>(bottom + 5));
    drawBoxAtLayoutF(x - 150, LIST_Y - 205, x + 150, LIST_Y + 205, packColour(0, 0, 96), 1);
    setBlendMode(BLEND_NORMAL, waveValue(frame, 4) / 2 + 128);
    for (int i = 0; i < 12; ++i) {
        // The images stand 37.5 apart and move up 0.25 a frame, so after 150 frames they have
        // moved by exactly one spacing and the wrap does not show.
        const double sy = LIST_Y - 205 + 37.5 * i - 0.25 * (frame % 150);
        drawImageRotated(menuBackSlots[0], 1, 0, x - 80, sy, 0.625, 0);
        drawImageRotated(menuBackSlots[0], 1, 1, x + 80, sy, 0.625, 0);
    }
    setBlendMode(BLEND_NORMAL, 255);
    // Starts one row above the scroll position, so a row partly scrolled out is still drawn and
    // clipped. Scrolled by three row heights, a long list draws rows 2..8; unscrolled, the -1 is
    // raised to 0 and rows 0..6 are drawn.
    const int first = std::max(0, static_cast<int>(std::floor(scroll / REPLAY_LIST_ROW_HEIGHT - 1)));
    for (int r = first; r < std::min(first + ROWS_SHOWN, entries); ++r) {
        const double y = 45 + REPLAY_LIST_ROW_HEIGHT * r + 1 - scroll;
        drawRow(r, x, y, r == cursor, userList, bar, frame);
    }
    resetClip();
}

void drawReplayListPages(CMover* menu) {
    UprightPlacementScope placement(LIST_PLACEMENT);
    drawListOf(menu);
    const bool onConfirm = menu->onUpdate == confirmReplayPlayback;
    // Drawn while the placement scope is alive, so the help box is placed along with the list in
    // the upright layouts.
    if (!onConfirm) frontendForm().drawHelpBox(menu, replayForm().userListHelpEntry);
}

void drawReplayConfirmWindow(CMover* menu) {
    {
        // The braces end the list's placement before the message window is drawn, so the window
        // does not take it on.
        UprightPlacementScope placement(LIST_PLACEMENT);
        drawListOf(menu);
    }
    drawMenuMessageWindow(menu);
}
