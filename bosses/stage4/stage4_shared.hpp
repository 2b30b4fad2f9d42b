#pragma once
// Inside the room only: what the stage-4 boss's files share: the mode and
// rules tests, the body's phase as the parts read it, the links, the sounds
// and the bursts of a part.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4/stage4.hpp"
#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"

namespace stage4boss {

inline int gameMode() { return playSession.gameMode; }
inline bool novice() { return playSession.noviceFlag != 0; }
inline bool arcade() { return playSession.noviceFlag == 0; }

constexpr double RIGHT_ANGLE = 1.570796327;   // pi/2 of the degree table: straight down
constexpr double TURN_RATE = 0.034906585;     // 2 degrees
constexpr int SIDE_RIGHT = 0;
constexpr int SIDE_LEFT = 1;
constexpr int PART_LAYER = 19;                // the layer of every part's explosions

// Fractional degrees in radians, pi taken in single precision.
inline double fractionalDegrees(double d) { return d * SINGLE_PI / 180; }
// An angle brought into [0, 2 pi) by one turn of the single-precision 2 pi.
inline double intoTurn(double a) { return a < 0 ? a + SINGLE_TWO_PI : a; }

// A link that is empty or whose record is no longer live.
inline bool isGone(const CMover* link) { return link == nullptr || link->state != MOVER_LIVE; }

// The body's routine, as the parts compare it.
inline bool bodyRuns(const CMover* body, MoverCallback routine) { return body->onUpdate == routine; }
inline bool bodyInPhase1(const CMover* body) { return isStage4BossPhase1Step(body->onUpdate); }

// The patterns fire through the shared shooting terms (BossFan and its
// calls in bosses/parts).

// Enemy sounds at most twice a frame: 1 "don02", 2 "gun18_c", 3 "bosu26_a", 4 "bosu27".
inline void playEnemySound(int n) { playEnemySoundEffect(n, 2); }
inline void playHandle(NamedSoundEffect effect) { playSoundEffectHandle(soundEffectSlots[effect]); }
inline void playMecha33() { playHandle(SE_ENEMY_MECHA33); }
inline void playJya00() { playHandle(SE_ENEMY_MIDDLEBOSS01_JYA00); }
inline void playPower11() { playHandle(SE_CURSOR_POWER11); }
inline void playMecha01() { playHandle(SE_ENEMY_MIDDLEBOSS02_MECHA01); }

// The burst of a part that breaks open or goes: a blast, two fast-growing
// blasts, ten pieces of parts01 and sixteen silver ones.
void spawnPartBurst(const CMover* part, double blastScale, double fastScale1, double fastScale2);
// followStage4BossBody; false when the part is gone or has turned into
// something else (a wing or pod blown off).
bool followBody(CMover* part);
// A part at the parent plus the offset: a record of the pool at the
// parent's position, angle pi/2, turn rate 2 degrees, no velocity.
CEnemy* spawnPartRecord(EnemyPool pool, ListPlace place, const int* images, CMover* parent, double dx, double dy);
// The body's velocity pushed away from the point at m along the line from it.
void knockBody(CMover* body, double fromX, double fromY, double m);

}  // namespace stage4boss
