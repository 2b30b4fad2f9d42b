#pragma once
// Inside the room only: what the extra boss's files share: the game mode
// and rules, the sounds, the fans every pattern fires, the steering tables
// and the roll animation between the patterns.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "enemies/bullets/bullets.hpp"
#include "enemies/firing/firing.hpp"
#include "player/joining/joining.hpp"

namespace extraboss {

inline int gameMode() { return playSession.gameMode; }
inline bool novice() { return playSession.noviceFlag != 0; }
inline bool arcade() { return playSession.noviceFlag == 0; }

constexpr double BODY_ANGLE = 1.570796327;
constexpr double TURN_RATE = 0.034906585;
constexpr double HALF_PI_SINGLE = 1.5707963705062866;
constexpr int FAR = 65536;

// One fan in the order the patterns list its terms: count bullets about
// the centre from (x, y), through the shared boss fan (a red flash bound to
// the boss, one animation step a frame).
struct Fan {
    const int* images;
    int count;
    double centre, speed, spacing, flashScale, bulletScale;
    unsigned char pool = POOL_512_FIRST;
    int frames = 4;
};
inline BossFan bossFanOf(const Fan& f) {
    BossFan b{{f.images, f.frames}, f.count, f.centre, f.spacing, f.speed};
    b.flashScale = f.flashScale;
    b.bulletScale = f.bulletScale;
    b.pool = f.pool;
    return b;
}
inline void fireFan(CMover* boss, double x, double y, const Fan& f) { fireBossFan(boss, x, y, bossFanOf(f)); }
// An accelerating fan: the two extra values are added to the velocity every frame.
inline void fireAcceleratingFan(CMover* boss, double x, double y, const Fan& f, double ax, double ay) {
    fireBossFanEx(boss, x, y, bossFanOf(f), accelerateEnemyBullet, ax, ay);
}

// Enemy sounds 3 and 4, at most twice a frame each.
inline void playBosu26() { playEnemySoundEffect(3, 2); }
inline void playBosu27() { playEnemySoundEffect(4, 2); }
// Played twice in one frame, which restarts it: the pattern change.
inline void playMecha33Twice() {
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
}
inline void playPower11() { playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]); }

// One steering target of a table by a cycle position: the first row whose
// bound the position is below, else the last row.
struct SteerRow {
    int below;
    double x, y;
};
template <int N>
void steerByCycle(CMover* b, int position, const SteerRow (&rows)[N], double speed, double accel) {
    for (int i = 0; i < N - 1; ++i) {
        if (position < rows[i].below) {
            steerTowardPoint(b, rows[i].x, rows[i].y, speed, accel);
            return;
        }
    }
    steerTowardPoint(b, rows[N - 1].x, rows[N - 1].y, speed, accel);
}
// The three points every hover of the boss cycles through by age mod 600.
inline void steerByHoverCycle(CMover* b, int position, double y0, double speed, double accel) {
    const SteerRow rows[3] = {{200, 360, y0}, {400, 385, y0 - 25}, {0, 335, y0 - 15}};
    steerByCycle(b, position, rows, speed, accel);
}

// The image table and its animation.
inline void setAnimation(CMover* b, const int* images, double speed, int frames) {
    b->images = images;
    b->animSpeed = speed;
    b->framesPerCycle = frames;
    b->frameCount = frames;
}
// The first form's roll between patterns: "open" played forward rolls on
// open, played backward closes into the closed roll.
void stepFirstFormRoll(CMover* b);
// A pattern change: the next routine with its clock at 0, the animation as
// given and the change sound.
void enterPattern(CMover* b, MoverCallback next, const int* images, double speed, int frames, int frame);

// What both forms carry: the two mount points, the hit box outside the
// guard, the shadow 80 below; and the retry of a spawn whose pool was full
// (form 1 or 2 at the point).
void spawnFormMountPoints(CMover* b);
void setFormBox(CMover* b);
void giveFormShadow(CMover* b);
void startSpawnRetry(int form, double x, double y);

// The ship the boss aims at and its direction from a point.
CMyShip* aimedShip();
// The fight's point truncated to whole pixels, as the fans' origins are.
inline double truncated(double v) { return static_cast<double>(static_cast<int>(v)); }

}  // namespace extraboss
