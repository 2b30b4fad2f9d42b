// What the training rows show on the shared list-menu drawing: where label,
// colon and value stand, the value texts and their greyed forms, where the
// arrows stop, which rows carry the held-SHOT hint, and the mode label and
// ship icon drawn into their rows.
#include <algorithm>
#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/training/training.hpp"
#include "frontend/training/training_parts.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"

namespace {

// Fills in how one training row looks, for a renderer that passes the row's number, base position
// and greyed state in a MenuRowLook. describeTrainingPageRow reads the current set and sends rows
// 0 to 5 to describeFirstRows and the value rows to the BOOST or the other-mode function. Small
// helpers then write the value text and set the arrow stops. The stored set is never changed here,
// and a greyed row shows a neutral text while its stored value stays. The mode label and the ship
// icon are drawn at once instead of being described.
constexpr double GAUGE_FULL = 4608;
constexpr int GAUGE_FULL_WITHOUT_BREAK = 4603;
constexpr int BOMB_LINE_LOWEST = 921;
constexpr double BREAK_TIMER_FULL = 516;
// "％" of the Japanese glyph range.
#define PERCENT_SIGN "\x81\x93"

int language() { return textLanguage(settings.language); }

const char* cell(const MenuTextTable& table, int v) {
    // An empty table returns early, since clamping to an upper bound of -1 would be invalid.
    // Otherwise an index outside the table shows the nearest row.
    const int rows = menuRowCount(table, language());
    if (rows == 0) return "";
    return menuText(table, language(), std::clamp(v, 0, rows - 1));
}

// Positions are added to what the renderer passed in, while widths replace it. Calling this twice
// for one row would shift it twice.
void place(MenuRowLook& r, int labelWidth, double colonDx, double valueDx, int valueWidth) {
    r.labelX += -130;
    r.colonX += colonDx;
    r.valueX += valueDx;
    r.labelWidth = labelWidth;
    r.valueWidth = valueWidth;
}

void stops(MenuRowLook& r, bool atMinimum, bool atMaximum) {
    r.arrows = true;
    r.atMinimum = atMinimum;
    r.atMaximum = atMaximum;
}

// The arrows follow the stored value, even where a greyed row shows zero. A value outside the
// range counts as being at its stop.
void range(MenuRowLook& r, int v, int min, int max) { stops(r, v <= min, v >= max); }

template <class... A>
void format(MenuRowLook& r, const char* f, A... a) {
    // Text longer than the row's value array is cut and still terminated. The sizeof works because
    // value is an array; with a pointer it would give the pointer's size.
    std::snprintf(r.value, sizeof r.value, f, a...);
}

// Passing the text through "%s" keeps a percent character in it from being read as a format, and
// null becomes an empty text.
void text(MenuRowLook& r, const char* t) { format(r, "%s", t != nullptr ? t : ""); }

void gauge(MenuRowLook& r, int v) {
    if (r.greyed) text(r, "0.0 " PERCENT_SIGN);
    else format(r, "%.1f " PERCENT_SIGN, v * 100 / GAUGE_FULL);
}

void bombLine(MenuRowLook& r, int v) {
    // A greyed line shows its lowest setting instead of zero: 921 of 4608 prints as 20.0.
    format(r, "%.1f " PERCENT_SIGN, (r.greyed ? BOMB_LINE_LOWEST : v) * 100 / GAUGE_FULL);
    range(r, v, BOMB_LINE_LOWEST, static_cast<int>(GAUGE_FULL));
}

void count(MenuRowLook& r, int v, int min, int max) {
    format(r, "%d", r.greyed ? 0 : v);
    range(r, v, min, max);
    r.hint = true;
}

void boostTime(MenuRowLook& r, int v) {
    if (r.greyed) v = 0;
    // Minutes, seconds and hundredths from frames at 60 a second: 5445 frames give 01:30:75.
    format(r, "%02d:%02d:%02d", v / 3600, v % 3600 / 60, v % 60 * 100 / 60);
}

// The mode's label picture, dropped into the row at its own place: it stays
// put on the cursor row, where the row's texts move a pixel.
void modeLabel(const MenuRowLook& r, int mode) {
    constexpr double LABEL_X[3] = {360, 371, 375};
    // The table has places for modes 0 to 2, so mode 3 takes the row's value position. The range
    // test before drawing guards the image index.
    const double m = mode >= 0 && mode <= 2 ? LABEL_X[mode] : r.valueX;
    if (mode < 0 || mode > 3) return;
    setTextureFilter(1);
    // Brightness 0 turns the first copy into a black shadow half a pixel away. It must return to
    // 255 before the real picture, or that and later drawing would be black too.
    setDrawBrightness(0, 0, 0);
    drawImageRotatedFlipFirst(0, gameModeInfoSlots[mode], 1, m + 0.5, r.y + 7.5, 0.48, 0);
    setDrawBrightness(255, 255, 255);
    drawImageRotatedFlipFirst(0, gameModeInfoSlots[mode], 1, m, r.y + 7, 0.48, 0);
    setTextureFilter(0);
}

void shipIcon(MenuRowLook& r, int ship) {
    if (ship >= 0 && ship <= 4) {
        setDrawBrightness(0, 0, 0);
        drawImageRotatedFlipFirst(0, shipInfoSlots[ship], 1, r.valueX + 8, r.y + 8, 0.6, 0);
        setDrawBrightness(255, 255, 255);
        drawImageRotatedFlipFirst(0, shipInfoSlots[ship], 1, r.valueX + 7, r.y + 7, 0.6, 0);
    }
    // Makes room for the icon by moving the name right. This happens after drawing, because the
    // icon uses the unmoved position, and also for a ship without an icon.
    r.valueX += 20;
}

void describeFirstRows(MenuRowLook& r, const int* s) {
    // Placed before the switch, because the ship icon and the mode label read the value position.
    place(r, 118, -4, 8, 110);
    switch (r.row) {
        case TRAINING_ROW_SET:
            format(r, "%d", trainingSlot + 1);
            stops(r, false, false);
            break;
        case TRAINING_ROW_LEVEL:
            text(r, cell(startGameTexts, s[TRAINING_SET_LEVEL] == 0 ? 0 : 1));
            range(r, s[TRAINING_SET_LEVEL], 0, 1);
            break;
        case TRAINING_ROW_MODE: {
            const int mode = s[TRAINING_SET_MODE];
            // The mode is shown as a picture, so the text is a single blank.
            text(r, " ");
            range(r, mode, 0, s[TRAINING_SET_LEVEL] == 0 ? 1 : 2);
            modeLabel(r, mode);
            break;
        }
        case TRAINING_ROW_SHIP:
            shipIcon(r, s[TRAINING_SET_SHIP]);
            text(r, cell(shipNames, s[TRAINING_SET_SHIP]));
            stops(r, false, false);
            break;
        case TRAINING_ROW_STAGE_AREA: {
            const int stage = s[TRAINING_SET_STAGE];
            const int area = s[TRAINING_SET_AREA];
            format(r, "%d %s", stage, cell(stageAreaSuffixes, area));
            // Stage and area form one sequence, so the arrows stop just at its two ends: the start
            // of stage 1 and the extra boss of stage 5.
            stops(r, stage <= 1 && area <= TRAINING_AREA_STAGE_START, stage >= 5 && area >= TRAINING_AREA_EX_BOSS);
            break;
        }
        case TRAINING_ROW_REMAINING:
            format(r, "%d", s[TRAINING_SET_REMAINING]);
            stops(r, false, false);
            break;
        default: break;
    }
}

void describeModeRow(MenuRowLook& r, const int* s) {
    const char* off = cell(onOffTexts, 0);
    switch (r.row) {
        case 6:
            gauge(r, s[TRAINING_SET_BREAK_GAUGE]);
            range(r, s[TRAINING_SET_BREAK_GAUGE], 0, static_cast<int>(GAUGE_FULL));
            break;
        case 7:
            gauge(r, s[TRAINING_SET_SUB_GAUGE]);
            range(r, s[TRAINING_SET_SUB_GAUGE], 0, static_cast<int>(GAUGE_FULL));
            break;
        case 8: bombLine(r, s[TRAINING_SET_BOMB_LINE]); break;
        case 9: count(r, s[TRAINING_SET_STAR_COUNT], 0, 2000000); break;
        case 10:
            format(r, "x %d", r.greyed ? 1 : s[TRAINING_SET_BREAK_RATE]);
            range(r, s[TRAINING_SET_BREAK_RATE], 1, 25000);
            r.hint = true;
            break;
        case 11: {
            const int mode = s[TRAINING_SET_BREAK_MODE];
            if (r.greyed || mode == 0) text(r, !r.greyed && language() == LANGUAGE_POLISH ? "BRAK" : off);
            else text(r, mode == 1 ? "BREAK" : "DOUBLE BREAK");
            range(r, mode, 0, 2);
            break;
        }
        case 12: {
            const int v = s[TRAINING_SET_BREAK_TIMER];
            // The digits are cut, not rounded: a timer of 100 is 19.37 percent and shows 19.3. A
            // double break can reach 1032, which shows 200.0.
            if (r.greyed) text(r, "0.0 " PERCENT_SIGN);
            else format(r, "%d.%d " PERCENT_SIGN, static_cast<int>(v / BREAK_TIMER_FULL * 100),
                        static_cast<int>(v / BREAK_TIMER_FULL * 1000) % 10);
            const int mode = s[TRAINING_SET_BREAK_MODE];
            // Without a break mode there is nothing to step, so the arrow fields stay as the
            // renderer passed them.
            if (mode != 0) range(r, v, 26, mode == 2 ? 1032 : 516);
            r.hint = true;
            break;
        }
        case 13: {
            // The rate is stored in tenths: 12 shows as x 1.2 and 128 as x 12.8.
            const int v = s[TRAINING_SET_LOCK_RATE];
            if (r.greyed || v == 0) text(r, off);
            else format(r, "x %.1f", v / 10.0);
            range(r, v, 0, 128);
            break;
        }
        case 14: count(r, s[TRAINING_SET_LOCK_TIMER], 1, 999); break;
        default: break;
    }
}

void describeBoostRow(MenuRowLook& r, const int* s) {
    const bool breakOn = s[TRAINING_SET_BOOST_BREAK] != 0;
    switch (r.row) {
        case 6:
            text(r, cell(onOffTexts, r.greyed ? 0 : s[TRAINING_SET_BOOST_BREAK]));
            range(r, s[TRAINING_SET_BOOST_BREAK], 0, 1);
            break;
        case 7:
            gauge(r, s[TRAINING_SET_BREAK_GAUGE]);
            // The right stop follows break mode as the edit does. With it off the gauge ends at
            // 4603, which shows 99.9.
            range(r, s[TRAINING_SET_BREAK_GAUGE], 0, breakOn ? static_cast<int>(GAUGE_FULL) : GAUGE_FULL_WITHOUT_BREAK);
            break;
        case 8: bombLine(r, s[TRAINING_SET_BOMB_LINE]); break;
        case 9: count(r, s[TRAINING_SET_STAR_COUNT], 0, 2000000); break;
        case 10:
            boostTime(r, s[TRAINING_SET_BOOST_TOTAL]);
            range(r, s[TRAINING_SET_BOOST_TOTAL], 0, 216000);
            // Without break mode the total moves by whole 1800-frame steps.
            r.hint = breakOn;
            break;
        case 11:
            boostTime(r, s[TRAINING_SET_BOOST_CURRENT]);
            range(r, s[TRAINING_SET_BOOST_CURRENT], 0, 216000);
            r.hint = true;
            break;
        case 12: count(r, s[TRAINING_SET_MAX_BREAK_STARS], 0, 2000000); break;
        default: break;
    }
}

}  // namespace

void describeTrainingPageRow(CMover*, MenuRowLook& r) {
    const int* s = currentTrainingSet();
    if (r.row <= TRAINING_ROW_REMAINING) {
        describeFirstRows(r, s);
        return;
    }
    place(r, r.row == TRAINING_ROW_START ? 640 : 163, 40, 53, 82);
    // BACK and START carry no value, so they get their placement and nothing more. The START row
    // also gets a far wider label.
    if (r.row >= 15) return;
    if (s[TRAINING_SET_MODE] == 0) describeBoostRow(r, s);
    else describeModeRow(r, s);
}
