#pragma once
// The main menu: the menu object the title's PRESS START wait creates for
// the player who pressed, with its eight rows and the START GAME, RANKING
// and STATS pages. The options, training and replay pages are further
// pages of the same record and come back to updateMainMenuPage.
class CMover;

// Y of the main page and of every page of its height; the STATS page sits higher.
constexpr double MAIN_MENU_Y = 335;
constexpr double STATS_PAGE_Y = 220;

enum MainMenuRow : int {
    MAIN_ROW_START_GAME = 0,
    MAIN_ROW_SETTINGS = 1,
    MAIN_ROW_TRAINING = 2,
    MAIN_ROW_REPLAY = 3,
    MAIN_ROW_SUPERPLAY = 4,
    MAIN_ROW_RANKING = 5,
    MAIN_ROW_STATS = 6,
    MAIN_ROW_QUIT = 7,
};

// The menu object for the title's owner (menuSpritePool); null when the
// pool is full.
CMover* createMainMenu(CMover* title);
void updateMainMenuOpening(CMover* menu);
void updateMainMenuPage(CMover* menu);
void updateMainMenuClosing(CMover* menu);
void updateStartGamePage(CMover* menu);
void updateStartGameFade(CMover* menu);
void updateRankingMenuPage(CMover* menu);
void updateStatsPage(CMover* menu);
// How a page reached from the main page goes back to it: y 335, the
// cursor on the row it came from and the panel flag given.
void returnToMainMenuPage(CMover* menu, int cursor, int panelFlag);
