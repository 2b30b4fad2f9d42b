#pragma once
// The plants rooted in the stage-3 ground, all in largeEnemyPool. The
// rafflesia flowers lie closed while they scroll in (the small and medium
// ones dormant near the top until they wake at a random moment), open in a
// 17-frame animation during which they cannot be worn down, and then fire
// petal patterns; the large one withers once low on the screen and, when
// destroyed, pays at once but shakes and burns for 90 frames before it
// bursts. Its image set is loaded when one spawns and freed in the boss
// section. The pitcher plant opens when hit and spits falling seeds.
#include "core/mover/mover.hpp"

// --- Rafflesia flowers ---
// Nothing when the pool is full. The large spawner loads its images (the
// stage group RAFFLESIA_LARGE_GROUP) unless they are the group loaded last
// or the game is over.
void spawnRafflesiaSmall(double x, double y);
void spawnRafflesiaMedium(double x, double y);
void spawnRafflesiaLarge(double x, double y);
void updateRafflesiaSmall(CMover* flower);
void updateRafflesiaMedium(CMover* flower);
void updateRafflesiaLarge(CMover* flower);
void updateRafflesiaLargeDying(CMover* flower);
void drawRafflesiaOpen(CMover* flower);
void destroyRafflesiaSmall(CMover* flower);
void destroyRafflesiaMedium(CMover* flower);
void destroyRafflesiaLarge(CMover* flower);

constexpr int RAFFLESIA_LARGE_GROUP = 10003;
constexpr int RAFFLESIA_OPEN_FRAME = 16;
constexpr int RAFFLESIA_LARGE_LOWEST_HP = 4760;

enum RafflesiaSize : int { RAFFLESIA_SMALL = 0, RAFFLESIA_MEDIUM = 1, RAFFLESIA_LARGE = 2 };

struct RafflesiaBox {
    int left, right, up, down;
};

// What the three sizes differ in. The base scale is kept in angularSpeed.
struct RafflesiaLook {
    int* images;
    int killScore;
    int starCount;
    int layer;
    double baseScale;
    int closedBox;
    RafflesiaBox openBox;
    double openingInterval;
    double dormantAbove;  // y below which the flower sleeps; 0: never
    MoverCallback update;
    MoverCallback destroyed;
};
extern const RafflesiaLook rafflesiaLooks[3];

// The large flower's images are deleted when it leaves in the stage-3 boss
// section and no other large flower still uses them.
void releaseRafflesiaLargeImagesIfUnused(const CMover* leaving);

// --- The pitcher plant ---
// At the back of the pool's list; nothing when it is full.
void spawnPitcherPlant(double x, double y);
void updatePitcherPlantClosed(CMover* plant);
void updatePitcherPlantOpen(CMover* plant);
void destroyPitcherPlant(CMover* plant);

constexpr int PITCHER_PLANT_CLOSED_FRAME = 4;
constexpr int PITCHER_PLANT_WITHERED_FRAME = 5;
