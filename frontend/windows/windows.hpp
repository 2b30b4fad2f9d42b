#pragma once
// The common look of the menus: the message window of the YES/NO
// questions, the darkened menu panel, the help box, the framed outline, the
// value arrows, and the one list-menu renderer every list page draws with.
// All draw in logical coordinates through the layout mapping and leave the
// drawing state as they found it; none changes game state.
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (drawWindowFrame) is declared with
// them in core/services.
#include "core/services/services.hpp"

// The message window of the menu's page, sub-state, cursor and pause kind.
void drawMenuMessageWindow(CMover* menu);
// The same inside the pause curtain: fully open at once.
void drawMenuMessageWindowOpen(CMover* menu);
// The block the window shows for the menu, and whether it is the tall
// (five-line restart) or a wide (replay) window.
struct MenuMessageChoice {
    int block;
    bool tall;
    bool wide;
};
MenuMessageChoice chooseMenuMessage(const CMover* menu);

// The panel behind the menu by its panel flag and age.
void drawMenuPanelBackground(CMover* menu);
// The pulsing left and right arrows of a value row.
void drawMenuSideArrows(bool hideLeft, bool hideRight, double leftX, double rightX, double y);
// Help entry `entry` of the current language below the menu.
void drawMenuHelpBox(CMover* menu, int entry);
// The box of a help text, for a help table of one's own: its lines (at most
// six), the replay lists' guide under them (with BACK, else RETURN), whether
// boxes of four and five lines sit higher and taller, the letter spacing to
// set (or the font's left), and the resolution entry's size format.
struct HelpBoxText {
    int entry;
    int lineCount;
    const char* lines[6];
    bool replayGuide;
    bool guideBack;
    bool tallBoxesRaised;
    bool setsSpacing;
    double spacing;
    bool formatsResolution;
};
void drawHelpBoxText(CMover* menu, const HelpBoxText& text);

// The credit line at (x, y) when the coin settings ask for it: nothing in
// free play (credit setting 0), else " CREDIT(S) %d" or " FREE PLAY".
void drawCreditLine(double x, double y, double scale);

// The list-menu renderer: window, rows, cursor bar, edges, owner badge,
// help box and veil, all chosen by the current page. Sets the object's x to
// 320 (and y to 220 on the training pages).
void drawOptionsMenuPages(CMover* menu);

// What the renderer takes from the current page.
struct MenuTextTable;
struct MenuPageStyle {
    const MenuTextTable* table;
    int width;
    int helpBase;
};
MenuPageStyle menuPageStyle(const CMover* menu);
// The half height of the window for n rows (a training page: 200 always),
// and the half height shown at the menu's age on its page.
int menuWindowHalfHeight(const CMover* menu, int rows);
int menuShownHalfHeight(const CMover* menu, int halfHeight);
// The help entry the box shows for an entry (79 shows 86's lines).
int helpEntryShown(int entry);

// --- Rows with values ---
// One row as the list renderer is about to draw it. The renderer fills the
// defaults (every x at the window's x, label and value one pixel left on the
// cursor row, left-aligned, widths 640, spacing 0); a value page's describe
// adds its offsets, sets the value text, the stops and the tint, and may
// draw the row's own pictures (icons, markers) before the texts.
constexpr int MENU_ROW_VALUE_SIZE = 96;
struct MenuRowLook {
    int row;
    bool cursor;     // the cursor row
    bool greyed;     // from the page's lock rule; the describe sees it set
    double x;        // the window's x
    int halfWidth;   // w div 2
    int y;           // the row's y (already one higher on the cursor row)
    double labelX, colonX, valueX;
    int labelWidth, valueWidth;
    int alignment;   // 0 left, 1 centred
    double spacing;  // letter spacing of label, colon and value
    bool backRule;   // drawn centred at x with spacing 1.0, after the page's settings
    char value[MENU_ROW_VALUE_SIZE];  // empty: no colon and no value
    bool tinted;     // brightness tint of the texts (greyed overrides it)
    int tint[3];
    bool bilinear;   // the row's texts drawn with bilinear sampling
    bool arrows;     // a value row with arrows while it is the cursor row
    bool atMinimum, atMaximum;  // the stops: the left or right arrow left out
    bool hint;       // the held-SHOT hint beside the arrows (training rows)
};
// The page's lock rule: a locked row is greyed on every frame.
using MenuRowLocked = bool (*)(const CMover* menu, int row);
// Sub-step of the row: placement, value text, stops, tint, own pictures.
using MenuRowDescribe = void (*)(CMover* menu, MenuRowLook& row);
struct MenuValuePage {
    MoverCallback page;
    MenuRowLocked locked;
    MenuRowDescribe describe;
};
// The pages whose rows carry values, locks or figures, with their rules; read by the
// renderer through menuValuePage. Tests may swap an entry and put it back.
constexpr int MENU_VALUE_PAGE_COUNT = 12;
extern MenuValuePage menuValuePages[MENU_VALUE_PAGE_COUNT];
// The entry of the menu's current page; null for a page without values.
const MenuValuePage* menuValuePage(const CMover* menu);

// The calibration grid behind the screen page: a light veil and white lines
// of thickness 2 along the screen's edges, by layout.
void drawCalibrationGrid();
// The keyboard page's banner above the cursor row c (below 18): "Press
// ENTER to setup", or "Press key to set" in yellow while the page waits for
// a key; uncovered from its centre as the page timer runs.
void drawKeyboardPrompt(CMover* menu, int c);
// The held-SHOT hint beside the cursor row's arrows: arrows at rightX and
// the row's colon x, row y the arrows' y.
void drawMenuValueHint(CMover* menu, const MenuRowLook& row, double rightX, double arrowY);
