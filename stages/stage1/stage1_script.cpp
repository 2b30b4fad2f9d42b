// The take-off section of stage 1: the first frame's set-up, the clouds,
// the music, the skip caption, the take-off and the hand-over to the flight.
#include "stages/stage1/stage1.hpp"

#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

// Runs stage 1 from its first frame until the flight section takes over. stage1Script is driven by
// the stage's frame count: frame 1 seeds the random numbers and builds the backgrounds, then
// takeOff works through fixed frames until it sets world.screen to stage1MainSection. Entry point
// 1 shares that first frame but hands over at once through startAtBoss. The clouds and the ship
// shakes draw from one seeded random sequence, so the number and order of draws must stay as they
// are for a run to repeat.
constexpr int STAGE1_SEED = 77777;
constexpr int STAGE1_TRACK = 2;
constexpr int STAGE1_ALTERNATIVE_TRACK = 24;
constexpr int CLOUD_LAYER = 4;
// Counted from the table itself, which works only while cloud01DeepSlots is a true array and not a
// pointer.
constexpr int CLOUD_FRAMES = int(sizeof cloud01DeepSlots / sizeof cloud01DeepSlots[0]);
constexpr int TAKE_OFF_END_FRAME = 1200;
constexpr double STRIP_X = 69.999;
constexpr double STRIP_Y = -4468.001;
constexpr int BUILDING_SHEET_TILES = 32;

void spawnSeaAndStrips() {
    const bool unlimited = playSession.gameMode == GAME_MODE_UNLIMITED;
    const int* sea = unlimited ? bgSeaChip03Slots : bgSeaChip01Slots;
    spawnTiledBackgroundLayer(sea, 1, 50, 170, 0, 0.1, 0.05, 1, 0.625, unlimited ? 0 : 512, unlimited ? 0 : 16);
    spawnUnscaledTileStripLayer(stage1TakeOffCompanionSlots, 4, STAGE1_TAKE_OFF_STRIP_TILES, updateStage1TakeOffStrip, STRIP_X,
                                STRIP_Y, 1);
    // The building sheet has 32 cells: a longer strip would read and free
    // slots past its table, so the strip is held to the sheet.
    spawnTileStripLayer(bgBuilding12Slots, 4, std::min(STAGE1_TAKE_OFF_STRIP_TILES, BUILDING_SHEET_TILES),
                        updateStage1TakeOffStrip, STRIP_X, STRIP_Y, 1, 1);
}

void parkOptions(CMyShip* ship) {
    for (COption& option : ship->options) {
        option.y = 1024;
        option.onDraw = noOperationCallback;
        option.onDrawSecond = noOperationCallback;
    }
}

// Training and playback are not counted. The index is the game mode, plus 4 without the novice
// flag: mode 2 counts at 2 for novice and at 6 otherwise. An index outside 0 to 7 is dropped.
void countStageStart() {
    if (playSession.trainingFlag || replaySession.replayMode == REPLAY_PLAYBACK) return;
    const int arcade = playSession.noviceFlag ? 0 : 1;
    const int index = playSession.gameMode + 4 * arcade;
    if (index >= 0 && index < 8) settings.playStatistics.stage1StartCounts[index] += 1;
}

void firstFrame(StageContext& s) {
    seedRandom(STAGE1_SEED);
    // A playback's frame count already stands at 0 here: the start of play
    // set it, and no replay frame passes in the stage intro.
    if (replaySession.replayMode == REPLAY_NONE && stageProgress.stageStartCode == 0) startReplayRecording();
    countStageStart();
    s.scrollSpeed = 3;
    spawnSeaAndStrips();
    if (stageProgress.stageEntryPoint == 0) {
        parkOptions(&world.ship1);
        parkOptions(&world.ship2);
        world.ship1.age = 0;
        world.ship2.age = 0;
    }
    // Nine clouds at y 0, 100 and 200 are there from the start; the ones emitTakeOffClouds adds
    // later enter from y -200.
    for (int row = 0; row < 3; ++row) {
        const double y = 100.0 * row;
        spawnTakeOffCloud(-265, 360, y);
        spawnTakeOffCloud(265, 360, y);
        spawnTakeOffCloud(-240, 480, y);
    }
    // Looked up only after spawnSeaAndStrips has made the strip. If no live record is found, the
    // objects placed on it are left out.
    CMover* building = findBackgroundRecord(bgBuilding12Slots);
    if (building != nullptr) {
        spawnBackgroundObject(building, 141, 3412, waterLine01Slots, 0, 2);
        spawnBackgroundObject(building, 141, 3412, waterLine01Slots, 0, 2);
        spawnBackgroundObject(building, 442, 3646, waterLine01Slots, 1, 2);
        spawnBackgroundObject(building, 442, 3646, waterLine01Slots, 2, 2);
    }
    largeTankKillCount = 0;
}

// The arranged soundtrack overrides the per-mode choice. A choice other than 0 or 1 leaves the
// track at -1, and nothing is started.
void startStageMusic() {
    int track = -1;
    if (settings.arrangedSoundtrack) {
        track = STAGE1_TRACK;
    } else {
        const int choice = settingForGameMode(settings, 1);
        if (choice == 0) track = STAGE1_TRACK;
        if (choice == 1) track = STAGE1_ALTERNATIVE_TRACK;
    }
    // Refused while the game-over track plays.
    if (track >= 0) playMusicTrack(0, track, world);
}

void putIntoPlay(CMyShip* ship, double x, double y) {
    ship->x = x;
    ship->y = y;
    startShipPlay(ship);
    spawnShadow(ship, 0, 0, 0.5);
    ship->height = 30;
}

// A shake of up to the scroll speed either way, in fifteenths of a pixel.
double scrollShake(double speed) {
    // Both bounds round towards zero, so speeds 3 and 3.5 both give -3 to 3, a shake of at most
    // 0.2 pixels.
    const int lo = static_cast<int>(std::trunc(std::ceil(-speed)));
    const int hi = static_cast<int>(std::trunc(std::floor(speed)));
    return (randomUpTo(hi - lo) + lo) / 15.0;
}

void shakeShip(CMyShip* ship) {
    const double speed = world.stage.scrollSpeed;
    ship->x += scrollShake(speed);
    ship->y += scrollShake(speed);
}

// Runs after the shake and drift of the frame, so neither can leave a ship outside. Only the lower
// edge limits y; there is no upper limit.
void holdInField(CMyShip* ship) {
    ship->y = std::min(ship->y, 455.0);
    ship->x = std::clamp(ship->x, 174.0, 546.0);
}

void giveOptions(CMyShip* ship) {
    // The whole path is filled with the present position, so no point from before the take-off is
    // left in it.
    for (int i = 0; i < SHIP_PATH_LENGTH; ++i) {
        ship->pathX[i] = ship->x;
        ship->pathY[i] = ship->y;
    }
    ship->deployedOptions = 4;
    for (int i = 0; i < SHIP_OPTION_COUNT; ++i) setupShipOptions(&ship->options[i], i, ship);
    for (COption& option : ship->options) {
        option.height = ship->height;
        spawnOwnerFollower(&option, 0.4);
    }
}

// With both playing, ship 2 is handled as the second ship, so the code counts on the lead being
// ship 1; otherwise ship 2 would be moved twice a frame.
void takeOff(StageContext& s) {
    const int f = s.frame;
    const bool both = areBothPlayersPlaying();
    CMyShip* lead = takeOffLeadShip();
    if (f == 5) spawnTakeOff(510, 390);
    if (f == 15 && playSession.gameMode != GAME_MODE_UNLIMITED)
        playSoundEffectHandle(soundEffectSlots[SE_DIRECT_SEAD_11]);
    // Until they leave the catapult the ships are drawn by the submarine.
    if (f < 882) lead->shipDraw = noShipOperation;
    // The limits 882 and 889 match the putIntoPlay frames below and must move with them.
    if (both && f < 889) world.ship2.shipDraw = noShipOperation;
    if (f == 882) putIntoPlay(lead, 370, 220);
    if (both && f == 889) putIntoPlay(&world.ship2, 370, 325);
    // The lead climbs for 21 frames, from height 30 to 51 and 42 pixels up. Ship 2 joins at 889
    // and gets only the last 15 of them.
    if (f >= 883 && f <= 903) {
        for (CMyShip* ship : {&world.ship1, &world.ship2}) {
            ship->height += 1;
            ship->y -= 2;
        }
    }
    if (f >= 884) {
        // The drift is zero at scroll speed 4. At 12 the lead falls back by 1 pixel a frame and
        // ship 2 by a third of that.
        lead->y += (s.scrollSpeed - 4) * 0.125;
        shakeShip(lead);
        if (both) {
            world.ship2.y += (s.scrollSpeed - 4) / 24;
            shakeShip(&world.ship2);
        }
    }
    holdInField(&world.ship1);
    holdInField(&world.ship2);
    // Over these 219 frames the factor comes to about 0.27, so a speed up to about 14.9 is brought
    // down to 4; a speed below 4 is raised to it at once.
    if (f >= 961 && f <= 1179) s.scrollSpeed = std::max(4.0, s.scrollSpeed * 0.994);
    if (f == 1000) spawnStageBanner();
    if (f == 1020) playSoundEffectHandle(soundEffectSlots[SE_DIRECT_GORO03]);
    if (f == 1100) {
        giveOptions(lead);
        if (both) giveOptions(&world.ship2);
    }
    if (f > TAKE_OFF_END_FRAME) {
        world.screen = stage1MainSection;
        s.frame = 0;
        s.scroll = 0;
        releaseStage1BackgroundImages();
        for (int& state : playSession.joinStates)
            if (state == 1) state = JOIN_OUT;
    }
}

// A boss start: both ships straight into play, then the flight section.
void startAtBoss(StageContext& s) {
    for (CMyShip* ship : {&world.ship1, &world.ship2}) {
        startShipPlay(ship);
        spawnShadow(ship, 0, 0, 0.4);
        // Set after startShipPlay, so this height is the one that stands, as in putIntoPlay.
        ship->height = 40;
        for (COption& option : ship->options) spawnOwnerFollower(&option, 0.4);
    }
    world.screen = stage1MainSection;
    s.frame = 0;
    s.scroll = 0;
}

}  // namespace

Stage1SpawnLog stage1SpawnLog = {};

void resetStage1SpawnLog(bool enabled) {
    stage1SpawnLog.enabled = enabled;
    stage1SpawnLog.count = 0;
    stage1SpawnLog.dropped = 0;
}

// Compares the address of the image table, not its contents, and returns the first live match in
// pool order, or null.
CMover* findBackgroundRecord(const int* images) {
    for (CMover& record : world.backgroundPool)
        if (record.state == MOVER_LIVE && record.images == images) return &record;
    return nullptr;
}

// The scale runs from 1.0 to 3.0 and the speed from 8.0 to 14.0. The sign of xBound picks the side
// of xBase: 265 with base 360 covers 360 to 625.
void spawnTakeOffCloud(int xBound, int xBase, double y) {
    // The draws in their order: scale, speed, x, alpha, frame.
    const int a = randomUpTo(20) + 10;
    const int b = randomUpTo(60) + 80;
    const int x = randomUpTo(xBound) + xBase;
    const int d = randomUpTo(50);
    // Still drawn although the clamp below makes it 0 for a one-image table: without it every
    // later draw would shift.
    const int e = randomUpTo(3);
    // The frame draw goes up to 3, but the cloud table holds one image: the
    // frame is held inside it.
    const int frame = std::min(e, CLOUD_FRAMES - 1);
    spawnStageSprite(cloud01DeepSlots, d, CLOUD_LAYER, frame, x, y, 0, b / 10.0, a / 10.0);
}

void emitTakeOffClouds(const StageContext& s) {
    if (s.frame % 20 == 0) {
        spawnTakeOffCloud(-240, 360, -200);
        spawnTakeOffCloud(240, 360, -200);
    }
    if (s.frame % 30 == 0) spawnTakeOffCloud(-200, 460, -200);
}

void stage1Script(StageContext& s) {
    if (s.frame == 1) firstFrame(s);
    emitTakeOffClouds(s);
    if (s.frame == 1 && stageProgress.stageEntryPoint != 1) startStageMusic();
    if (s.frame == 10) spawnSkipCaption();
    // Comes after firstFrame, whose backgrounds the boss start needs too, and returns so that
    // takeOff does not move the ships as well.
    if (stageProgress.stageEntryPoint == 1) {
        startAtBoss(s);
        return;
    }
    takeOff(s);
}
