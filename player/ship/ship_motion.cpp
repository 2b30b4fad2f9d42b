// The ship's own update (virtual slot 3): movement inside the field,
// banking, the break aura, the level counter rules and TYPE-Z's shape.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

// Advances the ship by one frame: it trims the velocity to the field, moves the ship with its path
// and trail, then picks the sprite frame and applies the mode's rule for the level counter. Most
// ships use a grid of banking frames steered by two signed hold counters. The default TYPE-Z
// instead plays animations and changes sprite sheets with the break state. The order inside
// updatePlayerShip matters, since later steps use the trimmed velocity and the new frame.
constexpr int BANK_H_LIMIT = 5;
constexpr int BANK_V_LIMIT = 2;
// Equals 2 * BANK_H_LIMIT + 1, one column for each horizontal tilt from -5 to 5. A vertical tilt
// therefore moves the frame by a whole row, and the three constants must change together.
constexpr int BANK_GRID_COLUMNS = 11;
constexpr double FIELD_LEFT = 170;
constexpr double FIELD_RIGHT = 550;
constexpr double FIELD_TOP = 50;
constexpr double FIELD_BOTTOM = 460;

// A signed count of how long an axis has been pushed. It returns to 0 one step per frame after
// release, and a reversal has to pass through 0 as well: 3, 2, 1, 0, -1.
void countMovement(int& counter, double v) {
    if (v > 0) counter += 1;
    else if (v < 0) counter -= 1;
    else if (counter > 0) counter -= 1;
    else if (counter < 0) counter += 1;
}

// Trims the velocity rather than the position, so the later addition lands exactly on the edge.
// With boxLeft 10, x 182 and vx -5, the target 177 lies left of 180 and vx becomes -2. The path
// shift under a held lock uses the same trimmed value.
void clampToField(CMyShip* s) {
    if (s->x + s->vx < FIELD_LEFT + s->boxLeft) s->vx = (FIELD_LEFT + s->boxLeft) - s->x;
    if (s->x + s->vx > FIELD_RIGHT - s->boxRight) s->vx = (FIELD_RIGHT - s->boxRight) - s->x;
    if (s->y + s->vy < FIELD_TOP + s->boxUp) s->vy = (FIELD_TOP + s->boxUp) - s->y;
    if (s->y + s->vy > FIELD_BOTTOM - s->boxDown) s->vy = (FIELD_BOTTOM - s->boxDown) - s->y;
}

// One axis of banking: a steady move tilts one step every bankStepFrames
// frames; letting go tilts back one step at a time.
void bankAxis(CMyShip* s, int& counter, int& bank, int limit, int frameStep) {
    // The counter has run out while the ship is still tilted, so it levels by one step. Reloading
    // to bankStepFrames - 1 spaces the next step: with 4, the counter goes 3, 2, 1, 0 and the ship
    // levels again three frames later.
    if (counter == 0 && bank > 0) {
        counter = s->bankStepFrames - 1;
        bank -= 1;
        s->frame -= frameStep;
    }
    if (counter == 0 && bank < 0) {
        counter = 1 - s->bankStepFrames;
        bank += 1;
        s->frame += frameStep;
    }
    // The counter restarts even at the limit, so it stays bounded during a long push. Frame and
    // bank change together; if only one moved, the sprite would no longer match the tilt.
    if (counter >= s->bankStepFrames) {
        counter = 0;
        if (bank != limit) {
            bank += 1;
            s->frame += frameStep;
        }
    }
    if (counter <= -s->bankStepFrames) {
        counter = 0;
        if (bank != -limit) {
            bank -= 1;
            s->frame -= frameStep;
        }
    }
}

const int* auraParticles(int shipType) {
    switch (shipType) {
        case SHIP_TYPE_II: return particleBlueSlots;
        case SHIP_TYPE_III: return particleYellowSlots;
        case SHIP_TYPE_Z: return particlePurpleSlots;
        default: return particleRedSlots;
    }
}

struct AuraSpark {
    int bound;  // the x offset is randomUpTo(bound) - bound / 2
    double vy;
    double scale;
};

// The row is chosen in spawnBreakAura, so the order here must match that choice.
constexpr AuraSpark AURA_SPARKS[3][3] = {
    {{-40, 6, 1.0}, {-28, 5, 0.9}, {-40, 8, 0.7}},  // TYPE-I
    {{-50, 6, 0.8}, {-28, 5, 0.8}, {-50, 8, 0.8}},  // TYPE-II
    {{-48, 6, 0.8}, {-28, 5, 0.7}, {-40, 8, 0.5}},  // TYPE-III and TYPE-Z
};

// Replays depend on the number and order of these draws.
void spawnBreakAura(CMyShip* s) {
    const int* images = auraParticles(s->shipType);
    const int row = s->shipType == SHIP_TYPE_I ? 0 : s->shipType == SHIP_TYPE_II ? 1 : 2;
    for (const AuraSpark& spark : AURA_SPARKS[row]) {
        const int dx = randomUpTo(spark.bound) - spark.bound / 2;
        spawnSparkSprite(images, 0, s->x + dx, s->y + 5, 0, spark.vy, 0, 0.9, spark.scale);
    }
    for (int i = 0; i < s->deployedOptions; ++i) {
        // Two separate statements fix the order of the draws; as arguments of one call their order
        // would be unspecified in C++.
        const int a = randomUpTo(20);
        const int b = randomUpTo(-40);
        const COption& o = s->options[i];
        spawnSparkSprite(images, 0, o.x, o.y + 5, (b + 20) / 20.0, (a + 40) / 10.0, 0.9, 0.9, 1.25);
    }
}

void applyLevelCounterRules(const CMyShip* s) {
    const int phase = world.stage.phase;
    if ((playSession.gameMode == GAME_MODE_ORIGINAL || playSession.gameMode == GAME_MODE_UNLIMITED) && (phase == PHASE_BOSS || phase == PHASE_MIDBOSS)) {
        // The drain runs only during stage play, where the stage is 1..6.
        const int stage = stageProgress.stageNumber > 0 ? stageProgress.stageNumber : 1;
        // Both divisions are on integers. A counter of 1250 in stage 3 gives 12, then 4, so the
        // frame takes away 5; below 100 it still takes 1.
        addLevelProgress(-(1 + (scoreCounters.levelCounter / 100) / stage));
    } else if (playSession.gameMode == GAME_MODE_BOOST) {
        // In BOOST the level is not accumulated but derived from the gauge on each update. At half
        // a gauge the three states give 25, 60 and 120, or 15, 25 and 60 for novice.
        const double g = breakMeter.breakGauge / BREAK_GAUGE_FULL;
        const bool novice = playSession.noviceFlag != 0;
        switch (s->breakState) {
            case BREAK_OFF: scoreCounters.levelCounter = static_cast<int>(novice ? 10 * g + 10 : 30 * g + 10); break;
            case BREAK_STARTING: scoreCounters.levelCounter = static_cast<int>(novice ? 10 * g + 20 : 40 * g + 40); break;
            case BREAK_ON: scoreCounters.levelCounter = static_cast<int>(novice ? (20 * g + 20) * 2 : (40 * g + 40) * 2); break;
            default: break;
        }
    } else if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        scoreCounters.levelCounter = 1;
    }
}

void setTypeZSprite(CMyShip* s, int* images, int* shadows, int frame, int frames) {
    s->images = images;
    // A null shadow sheet keeps the previous shadow images, which the opening and closing
    // animation relies on.
    if (shadows != nullptr) s->shadowImages = shadows;
    s->frame = frame;
    s->frameCount = frames;
    s->framesPerCycle = frames;
}

// Default TYPE-Z opens its wings in break and closes them after.
void changeTypeZShape(CMyShip* s) {
    // The current sheet tells the stage of the change. Entering break goes from the closed sheet
    // to the opening one, played forward to frame 9, then to the open loop. Leaving break plays
    // the same sheet back from 9 to 0 before the closed one returns.
    if (s->breakState == BREAK_ON || s->breakState == DOUBLE_BREAK_ON) {
        if (s->images == myshipZCloseSlots) {
            setTypeZSprite(s, myshipZOpenSlots, nullptr, 0, 10);
            s->animSpeed = 1.0;
        } else if (s->images == myshipZOpenSlots && s->frame == 9) {
            setTypeZSprite(s, myshipZSlots, myshipZShadowSlots, 0, 7);
        }
    } else {
        if (s->images == myshipZSlots) {
            setTypeZSprite(s, myshipZOpenSlots, nullptr, 9, 10);
            s->animSpeed = -1.0;
        } else if (s->images == myshipZOpenSlots && s->frame == 0) {
            setTypeZSprite(s, myshipZCloseSlots, myshipZCloseShadowSlots, 0, 8);
            s->frame = 0;
            s->animSpeed = -1.0;
        }
    }
}

}  // namespace

void shiftShipTrail(CMyShip* s) {
    // Runs from the oldest entry down so that each value is copied before it is overwritten; index
    // 0 is the newest position.
    for (int i = MOVER_HISTORY - 1; i > 0; --i) {
        s->historyX[i] = s->historyX[i - 1];
        s->historyY[i] = s->historyY[i - 1];
    }
    s->historyX[0] = s->x;
    s->historyY[0] = s->y;
}

void animateTypeZ(CMyShip* s) {
    s->frame = static_cast<int>(s->frame + s->animSpeed) % s->framesPerCycle;
    // The C++ remainder keeps the sign, so backward play from frame 0 yields -1 and is sent to the
    // last frame here.
    if (s->frame < 0) s->frame = s->framesPerCycle - 1;
    s->shadowFrame = s->frame;
}

void updatePlayerShip(CMyShip* s) {
    // Counted before the clamp, so pushing against the edge of the field still banks the ship.
    countMovement(s->moveCounterH, s->vx);
    countMovement(s->moveCounterV, s->vy);
    clampToField(s);
    s->age += 1;
    s->x += s->vx;
    s->y += s->vy;
    if (s->lockHeld) {
        // The trail keeps its shape around the moving ship.
        for (int i = 0; i < SHIP_PATH_LENGTH; ++i) {
            s->pathX[i] += s->vx;
            s->pathY[i] += s->vy;
        }
    }
    const double panB = world.stage.panSpeedB;
    if (areBothPlayersPlaying() && panB != 0 && s->vx == 0)
        for (double& px : s->pathX) px += panB;
    shiftShipTrail(s);

    // The guards avoid dividing by zero when the sheet has no cycle. For the default TYPE-Z,
    // animateTypeZ replaces this shadow frame straight afterwards.
    const int columns = s->framesPerCycle > 0 ? s->frameCount / s->framesPerCycle : 0;
    s->shadowFrame = columns > 0 ? s->frame % columns : s->frame;
    if (isDefaultTypeZ(s)) {
        animateTypeZ(s);
    } else {
        bankAxis(s, s->moveCounterH, s->bankH, BANK_H_LIMIT, 1);
        bankAxis(s, s->moveCounterV, s->bankV, BANK_V_LIMIT, BANK_GRID_COLUMNS);
    }

    if (s->breakState >= BREAK_ON && s->age % 2 == 0) spawnBreakAura(s);
    if (s->fireCooldown > 0) s->fireCooldown -= 1;
    applyLevelCounterRules(s);
    // Runs after animateTypeZ, so it sees the first or last frame as soon as it is reached and
    // changes the sheet in the same update.
    if (isDefaultTypeZ(s)) changeTypeZShape(s);
    addBreakScoreTick(s->shipType);
}
