// The small ships: their cannons' volleys by game mode and rules, the
// armoured ship's cannons breaking off, and the time-attack ships that
// outlive the bottom margin.
#include <string>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "support/enemy_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

constexpr double DOWN = 1.570796327;

// The serial counter is saved before the base set-up and restored after the base teardown, so
// changes made by either are undone too.
class SmallShips : public StillGroundWorld {
protected:
    void SetUp() override {
        savedSerial = serialCounter;
        StillGroundWorld::SetUp();
    }
    void TearDown() override {
        StillGroundWorld::TearDown();
        serialCounter = savedSerial;
    }
    int savedSerial = 0;
};

// Hulls are updated before the parts mounted on them. The bullet and effect pools are left out, so
// what a ship fires or puffs is not aged or moved here, and the tests can count new records after
// each call.
void shipFrame() {
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
}

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

TEST_F(SmallShips, ZakoShip01CannonVolleysByModeRulesAndSerial) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        // Adding 2 keeps the parity, which is what the novice cases turn on: 10 gives the cannon
        // serial 12, even, and 11 gives it 13, odd.
        int serialBefore;  // the cannon gets serialBefore + 2
        // An age equals the number of updates so far, so BOOST's volley at 250 falls in the very
        // last update, while ORIGINAL's seventh, due at 280, is out of reach.
        std::vector<int> volleyAges;  // in 250 updates
        int perVolley;
    };
    const Case cases[] = {
        {"ORIGINAL", 1, 0, 10, {40, 80, 120, 160, 200, 240}, 2},
        {"ORIGINAL NOVICE, even serial", 1, 1, 10, {80, 160, 240}, 1},
        {"ORIGINAL NOVICE, odd serial: never", 1, 1, 11, {}, 0},
        {"TIME ATTACK NOVICE, even serial", 3, 1, 10, {80, 160, 240}, 1},
        {"UNLIMITED: fans of 2 and 3", 2, 0, 10, {16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240},
         5},
        {"BOOST", 0, 0, 10, {50, 100, 150, 200, 250}, 2},
        {"BOOST NOVICE: two volleys only", 0, 1, 11, {60, 120}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        world.ship1.y = 470;
        serialCounter = c.serialBefore;
        CMover* hull = spawnZakoShip01(noOperationCallback, 360, 120, DOWN, 0);
        ASSERT_NE(hull, nullptr);
        CMover* cannon = firstLiveRecord(world.attachedPartPool);
        ASSERT_NE(cannon, nullptr);
        EXPECT_EQ(cannon->serial, c.serialBefore + 2);
        std::vector<int> ages;
        for (int n = 0; n < 250; ++n) {
            const int before = liveBullets();
            shipFrame();
            // The rise in live bullets is the size of the volley, since shipFrame does not update
            // the bullet pools. A fan of 2 and a fan of 3 fired in one update count as 5.
            const int fired = liveBullets() - before;
            if (fired == 0) continue;
            ages.push_back(cannon->age);
            EXPECT_EQ(fired, c.perVolley) << "at age " << cannon->age;
        }
        // Comparing the whole list catches a missing, late or extra volley, and it is the check
        // that matters for the case that never fires, where the loop body's size check is not
        // reached.
        EXPECT_EQ(ages, c.volleyAges);
    }
}

TEST_F(SmallShips, ArmouredFrontCannonFiresEvery25InOriginalAndEvery40InTimeAttack) {
    for (int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        startCase();
        playSession.gameMode = static_cast<GameMode>(mode);
        world.ship1.y = 470;
        spawnZakoShip01Armoured(noOperationCallback, 360, 120, DOWN, 0);
        CMover* front = &world.attachedPartPool.records[0];
        ASSERT_EQ(front->onUpdate, updateZakoShip01ArmouredFrontCannon);
        int firstShot = 0;
        for (int n = 0; n < 60 && firstShot == 0; ++n) {
            shipFrame();
            // The loop stops at the first bullet found, and its limit of 60 updates leaves room
            // for the slower rhythm of 40.
            for (const CEnemyBullet& b : world.bulletPoolA)
                if (b.state == MOVER_LIVE && b.age == 0) firstShot = front->age;
        }
        EXPECT_EQ(firstShot, mode == 1 ? 25 : 40);
    }
}

// In ORIGINAL the front cannon goes at half of the hull's 2000 points and the rear at three
// quarters; in TIME ATTACK both go at two thirds of 1500. The hull's pattern counts the cannons
// lost: 0, 1, then 2.
TEST_F(SmallShips, ArmouredCannonsBreakOffAtTheirShareOfTheHullsDamage) {
    struct Case {
        const char* name;
        int mode;
        int hullHp;
        int firstBreakDamage;  // the front cannon
        int secondBreakDamage;  // the rear cannon
    };
    const Case cases[] = {
        {"ORIGINAL", 1, 2000, 1000, 1500},
        {"TIME ATTACK: together", 3, 1500, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        CMover* hull = spawnZakoShip01Armoured(noOperationCallback, 360, 120, DOWN, 0);
        EXPECT_EQ(hull->hp, c.hullHp);
        EXPECT_EQ(liveRecords(world.shadowPool), 1) << "a shadow record, though its sheet never loads";
        CMover* front = &world.attachedPartPool.records[0];
        CMover* rear = &world.attachedPartPool.records[1];
        shipFrame();
        // Damage of 999 must leave both cannons on, and the single point after it must break the
        // front one off. The limit is noticed in an update, so shipFrame follows each hit.
        damageMover(hull, c.firstBreakDamage - 1, 0, 0);
        shipFrame();
        EXPECT_EQ(hull->pattern, 0) << "one hit point short";
        damageMover(hull, 1, 0, 0);
        shipFrame();
        EXPECT_EQ(front->state, MOVER_RELEASED);
        EXPECT_EQ(hull->pattern, c.firstBreakDamage == c.secondBreakDamage ? 2 : 1);
        // Brings the total from 1000 to 1500 in ORIGINAL. With equal limits the rear cannon has
        // already gone and no more damage is needed.
        if (c.secondBreakDamage > c.firstBreakDamage) {
            damageMover(hull, c.secondBreakDamage - c.firstBreakDamage, 0, 0);
            shipFrame();
        }
        EXPECT_EQ(rear->state, MOVER_RELEASED);
        EXPECT_EQ(hull->pattern, 2);
        // Both mounts smoke on every third age from then on.
        int puffs = 0;
        // Any six ages in a row hold exactly two multiples of three, so two mounts give 2 x 2 = 4
        // puffs whatever the age at the start. Older puffs stay live in the effect pool, and the
        // serial test keeps them from being counted again.
        for (int n = 0; n < 6; ++n) {
            const int last = serialCounter;
            shipFrame();
            for (const CMover& r : world.effectPool)
                puffs += r.state == MOVER_LIVE && r.onUpdate == updateFlamePuff && r.serial > last;
        }
        EXPECT_EQ(puffs, 4);
    }
}

TEST_F(SmallShips, ArmouredHullIsDrawnOnlyInTheDirectionsWhoseImagesExist) {
    int* slots[] = {base08Slots, base11Slots, base12Slots, base14Slots};
    for (int i = 0; i < 4; ++i) slots[i][0] = 900 + i;
    CMover* hull = spawnZakoShip01Armoured(noOperationCallback, 360, 120, DOWN, 0);
    std::vector<int> drawn;
    {
        KitRecorder recorder;
        for (int f = 0; f < 32; ++f) {
            hull->frame = f;
            KitRecorder::calls().clear();
            hull->onDraw(hull);
            if (!KitRecorder::calls().empty()) drawn.push_back(f);
        }
    }
    EXPECT_EQ(drawn, (std::vector<int>{8, 11, 12, 14}));
    EXPECT_EQ(hull->boxLeft, 32) << "it collides in every direction";
    for (int* s : slots) s[0] = HANDLE_NOT_LOADED;
}

// A global, because a draw callback receives nothing but the record; the test clears it before
// each frame.
int hullDraws = 0;
void countHullDraw(CMover*) { ++hullDraws; }

// Counts every entry rather than stopping at the first, so a ship relinked without being unlinked
// shows up as 2.
int listEntries(const CMover* record) {
    int n = 0;
    for (int i = 0; i < world.largeEnemyOrder.count; ++i) n += world.largeEnemyOrder.items[i] == record;
    return n;
}

TEST_F(SmallShips, TimeAttackShipIsRevivedBelowTheFieldAndDrawnOncePerFrameUntilY600) {
    KitRecorder recorder;
    const LayoutPlacement savedPlacement = layoutPlacement;  // the world draw moves it
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    world.ship1.x = 200;
    world.ship1.y = 100;
    // Another ground enemy listed behind it, so the revived ship goes to the back.
    CMover* other = spawnZakoShip01(noOperationCallback, 300, 100, 0, 0);
    // At 2 a frame from y 500, the ship passes 530 after about 16 updates and 600 after about 51,
    // well inside the loop's limit of 100. Its cannon is part record 1, as the other ship's cannon
    // took record 0.
    CMover* hull = spawnZakoShip01(keepTimeAttackShip, 360, 500, DOWN, 2.0);
    ASSERT_EQ(world.largeEnemyOrder.items[0], hull) << "ships enter at the front";
    hull->onDraw = countHullDraw;
    int revivals = 0;
    int frames = 0;
    while (hull->state == MOVER_LIVE && frames < 100) {
        const double before = hull->y;
        hullDraws = 0;
        shipFrame();
        // True only in the update that carries the ship over the line, which is when it must move
        // to the back of the order.
        if (before <= 530 && hull->y > 530) {
            ++revivals;
            EXPECT_EQ(world.largeEnemyOrder.items[world.largeEnemyOrder.count - 1], hull) << "relinked at the back";
        }
        // Leaves before the per-frame checks, which hold for a living ship only; the released ship
        // and its cannon are checked after the loop.
        if (hull->state != MOVER_LIVE) break;
        ++frames;
        EXPECT_EQ(world.attachedPartPool.records[1].state, MOVER_LIVE) << "its cannon lives on with it";
        EXPECT_EQ(hull->frame, 28);
        EXPECT_EQ(listEntries(hull), 1) << "at y " << hull->y;
        drawWorld(world);
        EXPECT_EQ(hullDraws, 1) << "at y " << hull->y;
    }
    EXPECT_EQ(revivals, 1);
    EXPECT_GT(hull->y, 600);
    EXPECT_EQ(listEntries(hull), 0);
    EXPECT_EQ(other->state, MOVER_LIVE);
    EXPECT_EQ(world.attachedPartPool.records[1].state, MOVER_RELEASED) << "the cannon goes with it";
    layoutPlacement = savedPlacement;
}

}  // namespace
