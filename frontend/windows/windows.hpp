#pragma once
// The common look of the menus: the message window of the YES/NO
// questions, the darkened menu panel, the help box, the framed outline, the
// value arrows, and the one list-menu renderer every list page draws with.
// All draw in logical coordinates through the layout mapping and leave the
// drawing state as they found it; none changes game state.
class CMover;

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
// The outline of "consumer/confirmWindowEdge" pieces centred on (x, y):
// corners at cornerScale, edges stretched by edgeScaleX and edgeScaleY.
void drawWindowFrame(double x, double y, double width, double height, double cornerScale, double edgeScaleX,
                     double edgeScaleY);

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
