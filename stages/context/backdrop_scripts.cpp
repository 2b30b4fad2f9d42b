// The scripts that run outside a stage: the stand-in for stage numbers
// without a script, and the backdrop behind the staff roll after the true
// ending.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/sound.hpp"
#include "player/weapons/weapons.hpp"
#include "stages/stages.hpp"

namespace {
constexpr int ENDING_TRACK = 21;
}  // namespace

void defaultStageScript(StageContext& s) {
    if (s.frame == 1) {
        s.scrollSpeed = 1;
        CMyShip* ship = &world.ship1;
        ship->deployedOptions = 2;
        for (int i = 0; i < 2; ++i) {
            ship->options[i].height = ship->height;
            spawnOwnerFollower(&ship->options[i], 0.4);
        }
    }
    if (s.frame % 100 == 0) {
        s.scrollSpeed = static_cast<double>(0.4f);
        stageProgress.stageNumber = 5;
        spawnTank01Listed(s.panOffsetA + 360, -128, 0, 3);
    }
}

void postGameBackdropScript(StageContext& s) {
    CMyShip* ship = &world.ship1;
    const int degrees = ((s.frame % DEGREE_ROWS) + DEGREE_ROWS) % DEGREE_ROWS;
    ship->x = 320 + 200 * degreeTable[degrees].cosine;
    ship->y = 800;
    if (s.frame != 10) return;
    startStaffRoll(200, 300);
    if (isMusicTrackPlaying(ENDING_TRACK)) return;
    startMusicTrackInline(0, ENDING_TRACK, SOUND_PLAY_LOOP, 1, world);
}
