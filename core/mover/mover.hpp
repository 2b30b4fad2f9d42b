#pragma once
// The record every game object is, and the CMover class family whose nine
// virtual operations all records share: enemies, bullets, player shots,
// options and the player ships.
#include "core/records/records.hpp"

class CMover;
class CMyShip;
struct OrderList;

// Callbacks receive the record they belong to. Never null: a callback an
// object does not need is noOperationCallback.
using MoverCallback = void (*)(CMover* self);
// Does nothing; every callback of a new record starts as this.
void noOperationCallback(CMover* self);

constexpr int MOVER_HISTORY = 8;
constexpr int MOVER_WORK_VALUES = 9;
constexpr int MOVER_CHILDREN = 16;

enum MoverState : int { MOVER_FREE = 0, MOVER_LIVE = 1, MOVER_RELEASED = 2 };

// A record's state: an int among the record's bytes, read as one. Every
// write of a state other than free, however it is made (an assignment, a
// record copied over another), also tells the pool the record lies in
// (noteRecordInUse), whose walks then stop after its last record in use.
class MoverStateWord {
public:
    MoverStateWord() = default;
    explicit MoverStateWord(int value) : value_(value) { noteIfInUse(); }
    MoverStateWord(const MoverStateWord& other) : value_(other.value_) { noteIfInUse(); }
    MoverStateWord& operator=(int value) {
        value_ = value;
        noteIfInUse();
        return *this;
    }
    MoverStateWord& operator=(const MoverStateWord& other) { return *this = other.value_; }
    operator int() const { return value_; }

private:
    void noteIfInUse() const;
    int value_;
};
// Raises the last-in-use mark of the world pool that holds this state word;
// a word outside the world's pools (a ship, a saved copy) holds none.
void noteRecordInUse(const MoverStateWord* state);
inline void MoverStateWord::noteIfInUse() const {
    if (value_ != MOVER_FREE) noteRecordInUse(this);
}

// Fields in their fixed order; the comment gives what initMover sets
// ("-": left as it was, so the spawner sets it when it uses it).
struct MoverRecord {
    MoverCallback onUpdate;            // no-op
    MoverCallback onDraw;              // no-op
    MoverCallback onDrawSecond;        // no-op
    MoverCallback onHit;               // no-op; hp fell below 1, or contact with a ship
    MoverCallback onAuxiliary;         // -
    MoverCallback onExtraDraw;         // no-op
    MoverStateWord state;              // 1
    int serial;                        // next serial
    int age;                           // 0
    int timer;                         // -
    double x, y;                       // parameters
    double height;                     // 0.0
    double historyX[MOVER_HISTORY];    // all x; [0] is the previous frame's
    double historyY[MOVER_HISTORY];    // all y
    double workValues[MOVER_WORK_VALUES];  // [0] 0.0, others -
    int boxLeft, boxRight, boxUp, boxDown;  // from the first image's size
    double vx, vy;                     // parameters
    double speed;                      // 1.0
    double frictionX, frictionY;       // 1.0, 1.0
    double angle;                      // parameter
    double workAngle;                  // 0.0
    double angularSpeed;               // parameter
    double workValue;                  // 0.0
    int pattern;                       // 0
    double scale;                      // parameter
    const int* images;                 // parameter: a table of image-handle slots
    const int* shadowImages;           // null
    int itemKind;                      // 1
    CMover* parent;                    // null
    CMover* link;                      // null
    CMover* children[MOVER_CHILDREN];  // null
    CMover* shadow;                    // null
    CMyShip* aimShip;                  // target-ship rule
    CMover* targetHolder;              // first record of mainShotPool
    int maxHp, hp;                     // 0, 0
    int workCount;                     // 0
    unsigned char hitThisFrame;        // 0
    unsigned char hitLastFrame;        // 0
    int lastHitKind, lastHitValue;     // 0, 0
    unsigned char kind;                // 0
    int lockCount1P, lockCount2P;      // 0, 0
    int lockCapacity;                  // 64
    int killScore;                     // 77777
    int bonusValue;                    // 99999
    int starCount;                     // 0
    unsigned char shakeWithScreen;     // 0
    int workFlag;                      // 0
    int noCollision;                   // 0
    MoverCallback onEvent;             // no-op
    int drawLayer;                     // 0
    OrderList* orderList;              // - (set by allocateFromPool)
    int alpha;                         // 0
    int brightness;                    // 0
    int workA, workB;                  // 0, 0
    double animSpeed;                  // 1.0
    int animCounter;                   // 0
    int framesPerCycle;                // 1
    int frameCount;                    // 1
    int frame;                         // 0
    int workC;                         // 0
    int shadowFrame;                   // 0
    const char* label;                 // ""
    int guardWord;                     // -
};

// The base of the family. Slots in their fixed order; derived classes
// override only update().
class CMover : public MoverRecord {
public:
    CMover() : MoverRecord{} {}
    virtual bool isOffscreenWithMargins(int h, int top, int bottom);                                   // 0
    virtual bool isOffscreenBySize();                                                                  // 1
    virtual void stepMotion(int h, int top, int bottom, bool withScroll, bool syncShadowFrame);       // 2
    virtual void update();                                                                             // 3
    virtual void updateForward();                                                                      // 4
    virtual void release();                                                                            // 5
    virtual void applyFriction();                                                                      // 6
    virtual void rotate();                                                                             // 7
    virtual void applyScroll();                                                                        // 8
};

class CEnemy : public CMover {
public:
    void update() override;
};

class CEnemyBullet : public CMover {};
class COption;
using OptionCallback = void (*)(COption* option);

// A ship's satellite; the owning ship is its aimShip.
class COption : public CMover {
public:
    OptionCallback optionUpdate = nullptr;  // formation, trail or fall-back update
    int optionIndex = 0;                    // place in the formation
};

// A player shot: a mover followed by the shot's own callbacks and values.
class CMyShot;
using ShotCallback = void (*)(CMyShot* shot);

class CMyShot : public CMover {
public:
    ShotCallback shotUpdate = nullptr;
    ShotCallback shotHit = nullptr;   // the end of hitEnemyWithShot
    MoverCallback shotDraw = nullptr;  // also serves the ship's muzzle flashes
    int damage = 0;                   // before the hit rule's factors
    double gunTargetSerial = 0.0;     // the locked target's serial (lock-on guns)
    int killCode = 0;                 // becomes the enemy's lastHitKind; 3 a lock-on shot
    int killValue = 0;                // becomes the enemy's lastHitValue
};

// The kill code of a lock-on shot tied to a locked target: it hits that
// target only.
constexpr int LOCK_SHOT_KILL_CODE = 3;

// The record kind of the shot pools.
using ShotRecord = CMyShot;

// The player ship: a mover followed by its own fields. World holds exactly two.
constexpr int SHIP_OPTION_COUNT = 10;
constexpr int SHIP_PATH_LENGTH = 60;
constexpr int SHIP_MAX_LOCKED_TARGETS = 64;

struct InputRecord;
using ShipCallback = void (*)(CMyShip* ship);

enum ShipType : int { SHIP_TYPE_I = 0, SHIP_TYPE_II = 1, SHIP_TYPE_III = 2, SHIP_TYPE_Z = 3 };

enum BreakState : int {
    BREAK_OFF = 0,
    BREAK_STARTING = 1,
    BREAK_ON = 2,
    DOUBLE_BREAK_STARTING = 3,
    DOUBLE_BREAK_ON = 4,
};

// The six (x, y) speed pairs of a ship.
struct ShipSpeeds {
    double normalX, normalY;
    double heldX, heldY;
    double breakX, breakY;
    double breakHeldX, breakHeldY;
    double doubleBreakX, doubleBreakY;
    double doubleBreakHeldX, doubleBreakHeldY;
};

class CMyShip : public CMover {
public:
    // Slot 3: updatePlayerShip.
    void update() override;

    ShipCallback shipUpdate = nullptr;  // the phase's per-frame update
    ShipCallback shipHit = nullptr;     // an enemy or bullet touched the hit box
    ShipCallback shipDraw = nullptr;
    ShipCallback fireAction = nullptr;  // this frame's shot action
    ShipCallback fireRoutine = nullptr;
    ShipCallback heldFireRoutine = nullptr;
    ShipCallback lockReleaseRoutine = nullptr;
    int lockHeld = 0;
    int fireCooldown = 0;
    ShipSpeeds speeds = {};
    ShipType shipType = SHIP_TYPE_I;
    const int* auraImages = nullptr;
    double pathX[SHIP_PATH_LENGTH] = {};
    double pathY[SHIP_PATH_LENGTH] = {};
    int pathIndex = 0;
    int lockRadius = 0;
    int lockRadiusBase = 0;
    int bankH = 0;
    int bankV = 0;
    int bankStepFrames = 3;
    int moveCounterH = 0;
    int moveCounterV = 0;
    COption options[SHIP_OPTION_COUNT];
    int deployedOptions = 0;
    int lockCount = 0;
    int lockShotsInFlight = 0;
    int maxLocks = 24;
    CMover* lockedTargets[SHIP_MAX_LOCKED_TARGETS] = {};
    int lockedTargetCount = 0;
    int lastVolleySize = 0;
    BreakState breakState = BREAK_OFF;
    InputRecord* input = nullptr;
};

// Play-field bounds; 170, 550, 0, 480 during play.
#define FIELD_BOUNDS_FIELDS(X) \
    X(int, fieldLeft, 170)     \
    X(int, fieldRight, 550)    \
    X(int, fieldTop, 0)        \
    X(int, fieldBottom, 480)
VANTACORE_RECORD(FieldBounds, FIELD_BOUNDS_FIELDS)
extern FieldBounds fieldBounds;

// +1 for every initMover; replays depend on the exact sequence.
extern int serialCounter;

void enemyDefaultUpdate(CEnemy* enemy);
// Takes the record out of its draw-order list, if it is in one.
void unlinkFromOrderList(CMover* record);
// angle += delta, folded into [0, 2 pi] with the single-precision 2 pi.
void normaliseAngle(CMover* mover, double delta);

// A record for a new object: fields to their start values, the next serial,
// the hit box from the first image's size, the aimed ship by the serial.
void initMover(CMover* record, const int* images, double x, double y, double vx, double vy, double angle,
               double angularSpeed, double scale);
// Angle pi/2, angular speed 2 degrees, scale 1.
void initMoverAt(CMover* record, const int* images, double x, double y, double vx, double vy);
void initMoverScaled(CMover* record, const int* images, double x, double y, double vx, double vy, double scale);

// Only while live: hp -= damage and the hit is noted; below 1 hp, onHit.
void damageMover(CMover* mover, int damage, int hitKind, int hitValue);
// Score, kill count and star drops of a destroyed object; then, when
// release is set, the virtual release.
void destroyMover(CMover* mover, bool release);
// The part takes the damage state of the record it shares its damage with.
void syncDamageFromLinked(CMover* part, CMover* source);
// The damage the source took this frame moves on to the target.
void passDamageToLinked(CMover* source, CMover* target);
// brightness += step, kept in 0..255.
void stepMoverBrightness(CMover* mover, int step);
// The animation stands on its last frame, one count before the next step.
bool animationEnded(const CMover* mover);
// The animation is back on its first frame, one count before the next step.
bool animationLoopEnded(const CMover* mover);
