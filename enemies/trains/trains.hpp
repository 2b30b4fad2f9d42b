#pragma once
// The trains of stage 2 and the time-attack stage: an armoured engine and
// cars, spawned by the script in a row with one heading and speed and
// bound to nothing but the rails that scroll with the map. The engine opens
// its hatches on a fixed cycle, cuts its own hit points at every opening and
// launches mines from eight points; each car carries two tanks and cannot
// be hit until both are destroyed. The update the script passes (one of the
// routes below) sets the facing, the timing and the layers.
#include "core/mover/mover.hpp"

// --- Spawners ---
// largeEnemyPool; heading in radians (0 right, pi/2 down). Nothing (null)
// when the pool is full. The routes heading right (and the car's route
// down) link the record at the front of the pool's list, the others at the
// back.
CEnemy* spawnTrain01(MoverCallback route, double x, double y, double heading, double speed);
CEnemy* spawnTrain02(MoverCallback route, double x, double y, double heading, double speed);

void drawTrain01(CMover* engine);
void destroyTrain01(CMover* engine);
void destroyTrain02(CMover* car);

// --- Engine routes ---
// Stage 2: the hatch first opens at counter 300 (up) or 200 (the others).
void moveTrain01Up(CMover* engine);  // untouchable after age 1050, gone after 1130
void moveTrain01Left(CMover* engine);
void moveTrain01LeftTimed(CMover* engine);    // untouchable after age 447 / speed, gone after 500 / speed
void moveTrain01LeftLayer7(CMover* engine);   // layer 7 in every frame
void moveTrain01Right(CMover* engine);        // layer 7 from age 0
void moveTrain01RightLayer5(CMover* engine);  // layer 5 in every frame
// Time attack: the hatch first opens at counter 30, and the cycle stands
// still while the engine is off the field.
void moveTimeAttackTrain01Left(CMover* engine);
void moveTimeAttackTrain01Up(CMover* engine);

// --- Car routes ---
void moveTrain02Up(CMover* car);
void moveTrain02Down(CMover* car);
void moveTrain02Left(CMover* car);
void moveTrain02LeftTimed(CMover* car);
void moveTrain02LeftLayer7(CMover* car);
void moveTrain02RightTimed(CMover* car);
void moveTrain02Right(CMover* car);
void moveTrain02RightLayer5(CMover* car);
void moveTimeAttackTrain02Right(CMover* car);
void moveTimeAttackTrain02Left(CMover* car);
void moveTimeAttackTrain02Down(CMover* car);
void moveTimeAttackTrain02Up(CMover* car);

// --- Routines of the car tanks ---
// They only open and close the tank to shots by its age.
void trainCarTankMove1(CMover* tank);  // untouchable before age 100 and after 920
void trainCarTankMove2(CMover* tank);  // untouchable before age 100 and after 777
void trainCarTankMove3(CMover* tank);  // untouchable before age 60
void trainCarTankMove4(CMover* tank);  // untouchable for good after age 680
void trainCarTankMove5(CMover* tank);  // untouchable for good after age 400

// --- Engine cycle ---
// Counter values from the opening N: the hatch opens at N (the hit points
// cut), the launch side is chosen at N + 31, mine k leaves at N + 50 + 5 k,
// the hatch closes at N + 100 and at N + 131 the counter goes back to N - 50.
constexpr int TRAIN_SIDE_AT = 31;
constexpr int TRAIN_FIRST_LAUNCH_AT = 50;
constexpr int TRAIN_LAUNCH_SPACING = 5;
constexpr int TRAIN_LAUNCHES = 8;
constexpr int TRAIN_CLOSE_AT = 100;
constexpr int TRAIN_RESTART_AT = 131;
constexpr int TRAIN_RESTART_BACK = 50;
// A stage-2 engine lower than this on the screen keeps its hatch shut.
constexpr double TRAIN_HATCH_LINE = 340;

// Where the mines leave the engine, as offsets from its centre.
struct TrainLaunchPoint {
    int x;
    int y;
};
extern const TrainLaunchPoint trainVerticalLaunchPoints[TRAIN_LAUNCHES];
extern const TrainLaunchPoint trainHorizontalLaunchPoints[TRAIN_LAUNCHES];

// numerator / speed as a whole age limit: "age > limit" holds exactly when
// age > numerator / speed. A speed of 0 gives no limit at all instead of a
// conversion of infinity.
int trainAgeLimit(double numerator, double speed);
