// The ship's ordinary shots: the shot routine of every type, the centre and
// side shot spawners with their break variants, and the shot update.
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Fires the ship's volley and runs the shots it makes. fireMainShots checks the cooldown, plays
// the sound, fires the options and places three shots by ship type. Each shot gets its looks from
// centreShotLook or sideShotLook, is set up by spawnShot and is then reworked by applyBreakVariant
// for the ship's break state. From there the shot lives through its own callbacks,
// updatePlayerShot and playerShotHit. When the pool is full a shot is left out and the rest of the
// volley goes on.
constexpr double SHOT_INIT_ANGLE = 1.570796327;
constexpr double SHOT_INIT_ANGULAR_SPEED = 0.034906585;
constexpr int UP_DEGREES = 270;
constexpr int SHOT_KILL_SCORE = 20;
constexpr int SHOT_COOLDOWN = 3;
constexpr int FAST_SHOT_COOLDOWN = 2;
constexpr double SHOT_DX[3] = {14, -14, 0};

struct ShotLook {
    int* images;
    double scale;
    int damage;
    int alpha;
    int brightness;
    int boxLeft, boxRight, boxUp, boxDown;
    MoverCallback draw;
};

int phase() { return world.stage.phase; }
bool inBossFight() { return phase() == PHASE_BOSS; }
bool inFight() { return phase() == PHASE_BOSS || phase() == PHASE_MIDBOSS; }

ShotLook centreShotLook(const CMyShip* ship) {
    if (ship->shipType == SHIP_TYPE_II)
        return {myship02Level00MainSlots, 0.675, 34, 0, 255, 10, 10, 30, 30, drawShotFaded};
    return {myship01Level00MainSlots, 1, 30, 100, 255, 10, 10, 30, 30, drawShotFaded};
}

ShotLook sideShotLook(const CMyShip* ship) {
    switch (ship->shipType) {
        case SHIP_TYPE_II: return {myship02Level01MainSlots, 0.675, 31, 0, 255, 12, 12, 32, 40, drawShotFaded};
        case SHIP_TYPE_III:
            // TYPE-III and TYPE-Z side shots do less damage in phases where shots are not allowed,
            // 23 instead of 31 here.
            return {myship03OpSlots, 1.1, shotsAllowedInPhase() ? 31 : 23, 0, 180, 12, 12, 24, 50, drawShotAdditive};
        case SHIP_TYPE_Z:
            return {myshipSecret01OpSlots, 1.1, shotsAllowedInPhase() ? 30 : 24, 40, 255, 12, 12, 32, 40,
                    drawShotFaded};
        default: return {myship01Level01MainSlots, 1.1, 28, 70, 255, 12, 12, 32, 40, drawShotFaded};
    }
}

CMyShot* spawnShot(const ShotLook& look, double x, double y, double speed, int angleDegrees, CMyShip* ship) {
    CMyShot* shot = freeShotRecord();
    if (shot == nullptr) return nullptr;
    // The double remainder brings negative angles into the table's range: -90 becomes 270.
    const DegreeRow& d = degreeTable[((angleDegrees % 360) + 360) % 360];
    initMover(shot, look.images, x, y, d.cosine * speed, d.sine * speed, SHOT_INIT_ANGLE, SHOT_INIT_ANGULAR_SPEED, 1);
    shot->aimShip = ship;
    // The image is turned 90 degrees from the flight direction, so a shot going up at 270 is drawn
    // at 360, which is upright.
    shot->angle = degreeToRadian(angleDegrees + 90);
    shot->frictionX = 1;
    shot->frictionY = 1;
    shot->killScore = SHOT_KILL_SCORE;
    shot->killCode = 0;
    shot->killValue = 0;
    shot->bonusValue = 0;
    shot->shotUpdate = updatePlayerShot;
    shot->shotHit = playerShotHit;
    // The look is written after initMover, so its scale replaces the 1 passed there.
    shot->scale = look.scale;
    shot->damage = look.damage;
    shot->alpha = look.alpha;
    shot->brightness = look.brightness;
    setShotBox(shot, look.boxLeft, look.boxRight, look.boxUp, look.boxDown);
    shot->shotDraw = look.draw;
    return shot;
}

// Overwrites the plain look in BREAK_ON and DOUBLE_BREAK_ON; in other states the shot keeps it.
// Damage is set outright first and then cut or raised by factors, truncating each time, so the
// order of these steps changes the numbers.
void applyBreakVariant(CMyShot* shot, CMyShip* ship, bool centre) {
    if (ship->breakState == BREAK_ON) {
        setShotBox(shot, 16, 16, 48, 48);
        shot->vx *= 2;
        shot->vy *= 2;
        shot->damage = inBossFight() ? 44 : 42;
        shot->images = breakShotImagesOfType(ship->shipType);
        // Side shots stay on frame 0; centre shots switch between frames 1 and 2.
        shot->frame = centre ? bigFrameOnThirds(ship) : 0;
        shot->shotDraw = drawBreakShot;
        shot->scale = centre ? 1 : 1.1;
        shot->alpha = !centre && ship->shipType == SHIP_TYPE_III ? 0 : 10;
        // With two players the shot is just made fainter. The BOOST damage cut applies to a single
        // player.
        if (areBothPlayersPlaying()) shot->alpha = 100;
        else scaleBreakShotDamage(shot, ship);
    } else if (ship->breakState == DOUBLE_BREAK_ON) {
        shot->scale = 1.6;
        setShotBox(shot, 24, 24, 80, 48);
        const double factor = centre ? 3 : 2.8;
        // Multiplies the speed given at spawn: a centre shot fired at 22 flies at 66.
        shot->vx *= factor;
        shot->vy *= factor;
        shot->damage = inBossFight() ? 47 : 44;
        shot->images = breakShotDoubleSlots;
        shot->alpha = 0;
        shot->brightness = centre ? 255 : 200;
        if (centre) shot->frame = bigFrameOnThirds(ship);
        shot->shotDraw = drawDoubleBreakShot;
        // Reduced here and again below: 47, 32, 22 on stage 6.
        if (centre && inBossFight()) reduceExtraStageShotDamage(shot, ship);
    }
    // These two follow the variants for every shot, as for option shots: the
    // stage-6 cut asks for a break itself, the NOVICE fight bonus does not.
    if (stageProgress.stageNumber == 6 && ship->breakState >= BREAK_ON) shot->damage = static_cast<int>(shot->damage * 0.7);
    // Applied after the stage-6 cut: a centre double-break shot at the boss goes 47, 32, 22 and
    // then 33.
    if (playSession.noviceFlag && inFight()) shot->damage = static_cast<int>(shot->damage * 1.5);
}

// A double break decides the flash for all types; TYPE-II has its own flash with no break or in a
// normal one.
int flashVariant(const CMyShip* ship) {
    if (ship->breakState == DOUBLE_BREAK_ON) return 2;
    if ((ship->breakState == BREAK_OFF || ship->breakState == BREAK_ON) && ship->shipType == SHIP_TYPE_II) return 1;
    return 0;
}

void playShotSound(const CMyShip* ship) {
    static constexpr int PLAIN_SOUNDS[4] = {15, 16, 17, 18};
    if (ship->breakState == BREAK_OFF) {
        // The range check guards the table index, so an unknown type fires without a sound. States
        // other than off, break and double break are silent too.
        if (ship->shipType >= SHIP_TYPE_I && ship->shipType <= SHIP_TYPE_Z)
            playNumberedSoundEffect(PLAIN_SOUNDS[ship->shipType], 2);
    } else if (ship->breakState == BREAK_ON || ship->breakState == DOUBLE_BREAK_ON) {
        playNumberedSoundEffect(19, 2);
    }
}

}  // namespace

void fireMainShots(CMyShip* ship) {
    if (ship->fireCooldown > 0) return;
    playShotSound(ship);
    const int v = flashVariant(ship);
    // Options fire under the ship's cooldown, once per volley, whatever the ship type.
    for (int i = 0; i < ship->deployedOptions; ++i) fireOptionShot(&ship->options[i]);
    ship->fireCooldown = SHOT_COOLDOWN;
    // In a break one age in three counts as even, otherwise every second one, so the wobble leans
    // more to one side during a break.
    const int period = ship->breakState >= BREAK_ON ? 3 : 2;
    const bool even = ship->age % period == 0;
    const double x = ship->x;
    const double y = ship->y;
    for (int i = 0; i < 3; ++i) {
        const double dx = SHOT_DX[i];
        // Side shots wobble sideways by dx / 5 between even and odd frames.
        const double wobble = even ? -dx / 5 : dx / 5;
        switch (ship->shipType) {
            case SHIP_TYPE_I: {
                static constexpr double FLASH_DY[3] = {-10, -10, -15};
                spawnShipShotFlash(v, UP_DEGREES, x + dx, y + FLASH_DY[i], 1.7, ship);
                // The flash stays at the plain offset while the shot wobbles: the right shot
                // leaves at 11.2 or 16.8 from the centre. The third pass has dx 0 and fires the
                // centre shot.
                if (i < 2) spawnSideShot(x + dx + wobble, y - 5, 24, UP_DEGREES, ship);
                else spawnMainShot(UP_DEGREES, x, y - 15, 22, ship);
                break;
            }
            case SHIP_TYPE_II:
                if (i < 2) {
                    // TYPE-II doubles the spacing to 28 and moves the flash along with the wobble.
                    spawnSideShot(x + 2 * dx + wobble, y - 8, 24, UP_DEGREES, ship);
                    spawnShipShotFlash(v, UP_DEGREES, x + 2 * dx + wobble, y - 8, 1.7, ship);
                } else {
                    spawnMainShot(UP_DEGREES, x, y - 15, 22, ship);
                    spawnShipShotFlash(v, UP_DEGREES, x, y - 15, 1.7, ship);
                }
                break;
            case SHIP_TYPE_III:
            case SHIP_TYPE_Z:
                if (i < 2) {
                    spawnSideShot(x + 1.5 * dx, y - 13, 28, UP_DEGREES, ship);
                    spawnShipShotFlash(v, UP_DEGREES, x + 1.5 * dx, y - 13, 1.9, ship);
                } else {
                    // TYPE-III and TYPE-Z have no centre shot of their own. The middle one is a
                    // slower side shot, so it takes the side look and the side break variant.
                    spawnSideShot(x, y - 9, 18, UP_DEGREES, ship);
                    spawnShipShotFlash(v, UP_DEGREES, x, y - 9, 2.4, ship);
                }
                break;
            default: break;  // an unknown type fires nothing
        }
    }
    // Replaces the cooldown set above, so these two types and any ship in a break or double break
    // fire again sooner.
    if (ship->shipType == SHIP_TYPE_III || ship->shipType == SHIP_TYPE_Z || ship->breakState == BREAK_ON ||
        ship->breakState == DOUBLE_BREAK_ON)
        ship->fireCooldown = FAST_SHOT_COOLDOWN;
}

void spawnMainShot(int angleDegrees, double x, double y, double speed, CMyShip* ship) {
    CMyShot* shot = spawnShot(centreShotLook(ship), x, y, speed, angleDegrees, ship);
    if (shot != nullptr) applyBreakVariant(shot, ship, true);
}

void spawnSideShot(double x, double y, double speed, int angleDegrees, CMyShip* ship) {
    CMyShot* shot = spawnShot(sideShotLook(ship), x, y, speed, angleDegrees, ship);
    if (shot != nullptr) applyBreakVariant(shot, ship, false);
}

void setShotBox(CMyShot* shot, int left, int right, int up, int down) {
    shot->boxLeft = left;
    shot->boxRight = right;
    shot->boxUp = up;
    shot->boxDown = down;
}

// Takes the first free record. Null means all are in use, and spawnShot passes that on.
CMyShot* freeShotRecord() {
    for (CMyShot& shot : world.mainShotPool)
        if (shot.state == MOVER_FREE) return &shot;
    return nullptr;
}

int* breakShotImagesOfType(int shipType) {
    switch (shipType) {
        case SHIP_TYPE_II: return breakShotShip02Slots;
        case SHIP_TYPE_III: return breakShotShip03Slots;
        case SHIP_TYPE_Z: return breakShotShip04Slots;
        // TYPE-I shares the default, so an unknown type gets its images too.
        default: return breakShotShip01Slots;
    }
}

// Changes BOOST shots alone. At the boss 44 becomes 33, and at the mid-boss 42 becomes 33.6, cut
// to 33. The ship is not used.
void scaleBreakShotDamage(CMyShot* shot, CMyShip*) {
    if (playSession.gameMode != GAME_MODE_BOOST) return;
    shot->alpha = 50;
    if (phase() == PHASE_BOSS) shot->damage = static_cast<int>(shot->damage * 0.75);
    else if (phase() == PHASE_MIDBOSS) shot->damage = static_cast<int>(shot->damage * 0.8);
}

// The same cut that applyBreakVariant makes at its end, so a shot passing through here on stage 6
// is reduced twice.
void reduceExtraStageShotDamage(CMyShot* shot, CMyShip* ship) {
    if (stageProgress.stageNumber == 6 && ship->breakState >= BREAK_ON) shot->damage = static_cast<int>(shot->damage * 0.7);
}

void updatePlayerShot(CMyShot* shot) {
    shot->stepMotion(16, 24, 24, false, true);
    // Takes the stage pan off the shot so that it keeps its place against the moving field.
    shot->x -= world.stage.panSpeedA;
    // TYPE-III shots sway with their ship.
    if (shot->aimShip != nullptr && shot->aimShip->shipType == SHIP_TYPE_III) shot->x += shot->aimShip->vx;
}

void playerShotHit(CMyShot* shot) {
    shot->release();
    // At most five shot-hit sounds a frame, each from its start.
    playNumberedSoundEffect(109, 5);
}

// Gives frame 2 on every third frame of the ship's age and frame 1 on the other two, never 0,
// which side shots use.
int bigFrameOnThirds(const CMyShip* ship) { return ship->age % 3 == 0 ? 2 : 1; }
