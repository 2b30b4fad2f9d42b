// The mode and rules panel with the stock icons, the table of best-progress
// badges and the input display of each player in the game.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"


namespace {

// Shot types 5 to 7 are TYPE-I to TYPE-III in an alternative skin.
constexpr int FIRST_SKIN_SHOT_TYPE = 5;

// The panel pictures follow hudState.infoPanelOffset as it slides, while the player frames and
// stock icons stand at fixed columns 512 apart and take only the screen shake.
void drawInfoPanel(int type) {
    const double X = 67 + hudState.infoPanelOffset + shakeOffset.x;
    const double shy = shakeOffset.y;
    // Panel type 0 has an info panel of its own design, loaded into its own slots.
    int* const info = type == 1 ? panelInfoSlots : panelInfoDoujinVerSlots;
    drawImageCell(info, 0, X + (type == 1 ? 38 : 36), 38 + shy, 0.625);
    // The clamp keeps the cell inside the four mode pictures: a mode of 5 would show cell 3.
    drawImageCell(gameModeInfoSlots, std::clamp<int>(playSession.gameMode, 0, 3), X + (type == 1 ? 40 : 38), 37 + shy, 0.45);
    // Type 1 leaves the level picture out on the demo stage; type 0 shows it there too.
    if (type == 0 || world.screen != demoStageScript)
        drawImageCell(levelInfoSlots, playSession.noviceFlag ? 0 : 1, X + 85, 21 + shy, 0.625);
    for (int i = 0; i < 2; ++i) {
        if (!isPlayerInGame(i)) continue;
        if (type == 1) drawImageCell(info, 2, 105 + 512 * i + shakeOffset.x, 312 + shy, 0.625);
        else drawImageCell(info, 2, 103 + 512 * i + shakeOffset.x, 311 + shy, 0.625);
        if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
            drawImageCell(breakTimerInfinitySlots, 0, X + 40, 313 + shy, 1.0);
        } else {
            // One icon per ship in stock, 12 px apart from x 62 or 574; a stock of 0 draws none.
            const int icon = shipIconImage(shipOfPlayer(i));
            for (int k = 0; k < playSession.playerStock[i]; ++k)
                drawImageRotated(icon, 1, 0, 62 + 512 * i + 12 * k + shakeOffset.x, 312 + shy, 0.7, 0);
        }
        drawBestProgressTable(i);
        drawInputDisplay(i);
    }
}

// 0 none; 1-8 the eight stick directions of the key-log images.
int stickDirection(const std::uint8_t* b) {
    // Opposite directions held together are settled by the order of the tests: left beats right,
    // up beats down when left is not held, and down beats up when it is. The numbers run clockwise
    // from left, so up alone is 3, right is 5 and down is 7.
    const bool down = b[0] == 1, left = b[1] == 1, right = b[2] == 1, up = b[3] == 1;
    if (left) return down ? 8 : up ? 2 : 1;
    if (up) return right ? 4 : 3;
    if (right) return down ? 6 : 5;
    return down ? 7 : 0;
}
}  // namespace

// The first table is tried before the alternative skins, whose cells count from shot type 5: a
// type 6 that lies past the end of shipInfoSlots gives skin cell 1. A type outside both tables
// returns HANDLE_NOT_LOADED instead of reading past an array.
int shipIconImage(const CMyShip* ship) {
    const int shotType = hudForm().shipIconOfShip(ship);
    if (shotType >= 0 && shotType < int(std::size(shipInfoSlots))) return shipInfoSlots[shotType];
    const int skinCell = shotType - FIRST_SKIN_SHOT_TYPE;
    if (skinCell >= 0 && skinCell < int(std::size(shipInfoAlterSlots))) return shipInfoAlterSlots[skinCell];
    return HANDLE_NOT_LOADED;
}

void drawInfoPanelType0() { drawInfoPanel(0); }
void drawInfoPanelType1() { drawInfoPanel(1); }

// The badge is built in layers, so the order of the draws matters: the base, the plate in the
// row's colour, the symbol of the code, then the extra mark. Code 0 stops after the base.
void drawProgressBadge(int code, int x, int y, int c, double s) {
    if (world.screen == demoStageScript) return;
    drawImageCell(medalsSlots, 9, x, y + 2, s);
    if (code == 0) return;
    drawImageCell(medalsSlots, 5 + std::clamp(c, 0, 3), x, y + 2, s);
    switch (code) {
    case 20:
    case 21: drawImageCell(medalsSlots, 0, x, y + 2, s); break;
    case 30:
    case 31: drawImageCell(medalsSlots, 1, x, y + 2, s); break;
    case 40:
    case 41: drawImageCell(medalsSlots, 2, x + 0.65, y + 2, s); break;
    case 50:
    case 51:
        drawImageCell(medalsSlots, 1, x + 2, y + 4, s);
        drawImageCell(medalsSlots, 2, x - 2, y + 0.5, s);
        break;
    case 61:
    case 62:
        drawImageCell(medalsSlots, 2, x + 3, y + 4, s);
        drawImageCell(medalsSlots, 2, x - 2, y, s);
        break;
    case 99: drawImageCell(medalsSlots, 4, x, y + 2, s); break;
    default: break;  // the plate alone
    }
    // These five codes carry the extra mark, placed in proportion to the badge scale. At scale 0.5
    // it lies 4 px right and 2.4 px up, or 4.8 px right for code 51 with its pair of symbols.
    if (code == 21 || code == 31 || code == 41 || code == 51 || code == 62)
        drawImageCell(medalsSlots, 3, x + (code == 51 ? 9.6 : 8) * s, y - 4.8 * s, s);
}

void drawBestProgressTable(int p) {
    if (settings.medalDisplay == 0 || playSession.playerLineup == 2 || playSession.midGameJoinFlag != 0) return;
    const BestProgressRecord* table = bestProgressTable();
    const int rows = playSession.noviceFlag ? 2 : 4;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The records lie five to a row although four are drawn, hence the stride of 5: row 2,
            // column 3 reads record 13. Changing the inner loop's limit must not change the
            // stride.
            const BadgePlace place = bestProgressBadgePlace(p, j, i);
            drawProgressBadge(table[j + 5 * i].words[0], static_cast<int>(place.x) + shakeOffset.x,
                              static_cast<int>(place.y) + shakeOffset.y, i, place.scale);
        }
    }
}

// The buttons come from replayState, not from the input device. Any player number other than 1 is
// shown as the first player.
void drawInputDisplay(int p) {
    if (settings.keyInputDisplay == 0) return;
    const int second = p == 1 ? 1 : 0;
    const int direction = stickDirection(replayState.replayButtonState[second].data());
    double X = second ? 622 : 102;
    double Y = 380;
    if (isVerticalLayout(settings)) {
        X = second ? 480 : 242;
        Y = settings.screenLayout == LAYOUT_VERTICAL_SMALL_A || settings.screenLayout == LAYOUT_VERTICAL_SMALL_B ? 451
                                                                                                                  : 516;
    }
    // The filter is off for the window's back and frame only and must be on again before the
    // scaled stick and button pictures.
    setTextureFilter(0);
    drawImageRotatedXY(X - 28, Y, 64, 4, 0.441, 8.333333333333332, 0, confirmWindowBackSlots[0], 0);
    drawImageRotatedXY(X + 28, Y, 64, 4, 0.441, 8.333333333333332, 0, confirmWindowBackSlots[0], 1);
    drawWindowFrame(X, Y, 105, 50, 0.625, 3.5, 1.6666666666666665);
    setTextureFilter(1);
    // The neutral stick has its own picture, so directions 1 to 8 map to cells 0 to 7.
    if (direction == 0) drawImageCell(keyLogStickNSlots, 0, X - 35, Y, 0.625);
    else drawImageCell(keyLogStick8DSlots, direction - 1, X - 35, Y, 0.625);
    // The three places belong to entries 6, 7 and 8 of the button state; a value of 1 picks the
    // pressed cell and any other value the released one.
    const double buttonX[3] = {X - 4, X + 17, X + 39};
    const double buttonY[3] = {Y + 8, Y + 3, Y + 4};
    for (int b = 0; b < 3; ++b)
        drawImageCell(keyLogButtonSlots, replayState.replayButtonState[second][6 + b] == 1 ? 1 : 0, buttonX[b], buttonY[b], 0.625);
}
