// The viewer's boss-warning cuts, ship icon rule, HUD and stage-script rule.
#include "legacy/objects/objects.hpp"

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "legacy/assets/assets.hpp"
#include "legacy/form/form.hpp"
#include "legacy/music/music.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/timeattack/timeattack.hpp"

namespace {

// Draws the older cuts of the boss warning's picture and supplies the legacy choices for the ship
// icon, the HUD and the time-attack run. The constant tables hold pointers to these functions, and
// the shared drawing and controller code is handed the tables.
constexpr int WIDTH = BOSS_WARNING_WIDTH;
constexpr int CUT_HEIGHT = 88;

// t moves the caps as mirror images: t = 100 puts them at x 81 and 640, and the two x values add
// up to 721 for any t. The fraction of y is dropped before the offsets are added.
void endCapsV103(int t, double y) {
    const int row = static_cast<int>(y);
    drawImageRotatedFlipFirst(0, lightLineSlots[0], 1, t - 19, row - 50, 1.0, 0);
    drawImageRotatedFlipFirst(0, lightLineSlots[0], 1, 740 - t, row + 57, 1.0, 0);
}

void bandV103(int y, int height, int band) { drawImageRect(170, y, 0, 0, WIDTH, height, band); }

void runningBandV103(int age) {
    // At age 20 b is 400 mod 380 = 20: the band at y 104 is a 360-wide cut at x 190 with the
    // missing 20 filled in at 170, and the band at 94 is shifted 20 the other way. Each pair of
    // cuts fills x 170 to 550, so no gap opens as b wraps.
    const int b = (age * 20) % WIDTH;
    const int stripe = warning2WorldSlots[BOSS_WARNING_STRIPE_FRAME];
    drawImageRect(170 + b, 104, 0, 0, WIDTH - b, CUT_HEIGHT, stripe);
    drawImageRect(170, 104, WIDTH - b, 0, b, CUT_HEIGHT, stripe);
    drawImageRect(170, 94, b, 0, WIDTH - b, CUT_HEIGHT, stripe);
    drawImageRect(550 - b, 94, 0, 0, b, CUT_HEIGHT, stripe);
}

}  // namespace

const BossWarningCuts BOSS_WARNING_CUTS_V103 = {"1.03", endCapsV103, bandV103, runningBandV103, true};

void drawBossWarningV103(CMover* warning) { drawBossWarningWith(warning, BOSS_WARNING_CUTS_V103); }

int shotTypeOfShipV103(const CMyShip* ship) {
    if (ship->shipType == SHIP_TYPE_Z && playSession.typeZPrimeSelected != 0) return 4;
    return ship->shipType;
}

const HudForm HUD_V103 = {false, shotTypeOfShipV103};

void drawGameHudV103() {
    ProgramFormScope form(LEGACY_PROGRAM);
    drawGameHud();
}

namespace {

bool musicSoundingV103() { return musicLevelV103() != 0; }
// One step of a 30-frame fade for each call, not a whole fade.
void musicFadeStepV103() { fadeOutMusicV103(30); }
void musicStopV103() { stopMusicChannelV103(); }

const TimeAttackRunCalls TIME_ATTACK_RUN_CALLS_V103 = {musicSoundingV103, musicFadeStepV103, musicStopV103,
                                                       loadScreenAssetGroupV103};

}  // namespace

void updateTimeAttackRunControllerV103(CMover* controller) {
    runTimeAttackRunController(controller, TIME_ATTACK_RUN_CALLS_V103);
}

const StageScriptForm STAGE_SCRIPTS_V103 = {"1.03: the stage-5 opening at every entry", true,
                                            updateTimeAttackRunControllerV103};
