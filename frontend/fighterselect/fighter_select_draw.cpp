// The fighter select's panel: the title, the count, a cell per type with
// the partner's cell darkened and marked, and the blinking cursor.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/text/text.hpp"
#include "frontend/fighterselect/fighterselect.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

// Cells are 30 wide, which leaves a gap of 5: for x = 180 they start at 180, 215, 250 and 285.
constexpr int CELL_STEP = 35;
constexpr int TYPE_Z_PRIME_IMAGE = 4;

// The same three join states as partnerHoldsType in the choice code; the two must agree, or a cell
// would look free while the cursor skips it.
bool partnerUsesType(const CMyShip* ship, int type) {
    const int s = playSession.joinStates[1 - playerOfShip(ship)];
    return (s == JOIN_PLAYING || s == JOIN_CONTINUE_OFFERED || s == JOIN_JOINING) && partnerShip(ship)->shipType == type;
}

}  // namespace

void drawFighterSelect(CMover* select) {
    const double x = select->x;
    const double y = select->y;
    const int t = select->age;
    const CMyShip* ship = select->aimShip;
    const int owner = playerOfShip(ship);
    drawGlyphTextLeft(fontAlphabet01Slots, "FIGHTER SELECT", x + 2, y - 1, 0.8, -5);
    // Falls by one every 60 frames: 9 up to age 59, 0 from 540 to 599.
    drawNumberAtAngle(9 - t / 60, scoreDigitSlots, 0, x + 141, y - 3, 0.5, 0);
    // Must match the highest type updateFighterSelect allows, or the cursor could stand where no
    // cell is drawn.
    const int cells = unlockProgressPercent() == 100.0 ? 4 : 3;
    const unsigned int black = packColour(0, 0, 0);
    for (int k = 0; k < cells; ++k) {
        const int left = static_cast<int>(x) + CELL_STEP * k;
        setBlendMode(BLEND_NORMAL, 170);
        drawBoxAtLayout(left, static_cast<int>(y) + 40, left + 30, static_cast<int>(y) + 10, black, 1);
        setBlendMode(BLEND_NORMAL, 255);
        const int image = k == SHIP_TYPE_Z && playSession.typeZPrimeSelected ? TYPE_Z_PRIME_IMAGE : k;
        drawImageRotated(myshipSelectMiniSlots[image], 1, 0, left + 15, y + 25, 0.7, 0);
        if (partnerUsesType(ship, k)) {
            // The shade goes over the ship picture to darken it, and full opacity returns before
            // the partner's mark so that the mark stays bright.
            setBlendMode(BLEND_NORMAL, 150);
            drawBoxAtLayout(left, static_cast<int>(y) + 40, left + 30, static_cast<int>(y) + 10, black, 1);
            setBlendMode(BLEND_NORMAL, 255);
            drawImageRotated(player1P2PSlots[1 - owner], 1, 0, left + 20, y + 33, 0.4, 0);
        }
    }
    const int c = ship->shipType;
    const int left = static_cast<int>(x) + CELL_STEP * c;
    const int top = static_cast<int>(y);
    // The frame shows on even ages only. The second box, one unit inside the first, makes the line
    // thicker.
    if (t % 2 == 0) {
        const unsigned int yellow = packColour(255, 255, 0);
        drawBoxAtLayout(left, top + 40, left + 30, top + 10, yellow, 0);
        drawBoxAtLayout(left + 1, top + 39, left + 29, top + 11, yellow, 0);
    }
    // Outside the blink test, so the owner's mark stays steady at the cursor.
    drawImageRotated(player1P2PSlots[owner], 1, 0, left + 18, y + 40, 0.5, 0);
}
