// The world draw: which records are painted, in which order and state, the
// break afterimage, the extra boss pass, the lock glow decay and the thanks
// message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/player_fixture.hpp"
#include "support/saved_settings.hpp"

namespace {

// The draw callbacks are plain functions that get just their record, so the log they write to has
// to be reachable without a test object. It outlives a test and is cleared in SetUp and again
// before each draw that is checked.
std::vector<std::string>& drawLog() {
    static std::vector<std::string> log;
    return log;
}

// Each record names itself by its label; shadows also note their blend.
void logDraw(CMover* record) {
    // Reads the blend state at the moment of the call. A param other than 255 is added to the
    // label, so "shadow3@180" in an expected order also proves that the entries without a mark
    // were drawn at 255.
    int mode = 0, param = 0;
    getBlendMode(&mode, &param);
    std::string entry = record->label;
    // Appended piecewise: gcc 12 at -O3 warns falsely (-Wrestrict) on "@" + string.
    if (param != 255) entry.append(1, '@').append(std::to_string(param));
    drawLog().push_back(entry);
}
// The mark tells whether the callback ran while bossRedrawPass was set ("+") or not ("-").
void logExtraDraw(CMover* record) { drawLog().push_back(std::string(record->label) + (bossRedrawPass ? "+" : "-")); }
void logShipDraw(CMyShip* ship) { drawLog().push_back(ship->label); }

// Fills a record in place, without allocating it, and installs both logging callbacks. It returns
// the record's own type so that a caller can go on to set fields such as shotDraw.
template <class T>
T* placeRecord(T* r, const char* label, int layer, int state = MOVER_LIVE) {
    r->state = state;
    r->label = label;
    r->drawLayer = layer;
    r->onDraw = logDraw;
    r->onExtraDraw = logExtraDraw;
    return r;
}
// Writes straight to the given index, so a test decides which records are used and in what state,
// released ones included.
template <class T, int N>
T* place(Pool<T, N>& pool, int index, const char* label, int layer, int state = MOVER_LIVE) {
    return placeRecord(&pool.records[index], label, layer, state);
}

// Enemies go through allocateFromPool instead of a chosen index, because the small and large enemy
// pools have order lists beside them, which the fixture empties. onExtraDraw is left alone here.
template <int N>
CMover* placeEnemy(Pool<CEnemy, N>& pool, const char* label, int layer) {
    CEnemy* e = allocateFromPool(false, world, pool);
    e->state = MOVER_LIVE;
    e->label = label;
    e->drawLayer = layer;
    e->onDraw = logDraw;
    return e;
}

// Starts each test from cleared player state, empty enemy orders, layout 0 and a neutral blend and
// brightness. The recorder member collects the layout kit's draw calls, while records and ships
// report through drawLog. TearDown clears the pools, so no record with one of this file's
// callbacks is left behind.
class WorldDraw : public ::testing::Test {
protected:
    SavedSettings keptSettings_;  // put back after TearDown
    void SetUp() override {
        resetPlayerTestState();
        world.smallEnemyOrder.clear();
        world.largeEnemyOrder.clear();
        // The placement is reset after each change of screenLayout; the tests below repeat this
        // pair of steps whenever they switch the layout and when they switch back.
        settings.screenLayout = 0;
        resetLayoutPlacement();
        drawLog().clear();
        for (CMyShip* ship : {&world.ship1, &world.ship2}) {
            ship->shipDraw = logShipDraw;
            ship->lockRadius = 40;
        }
        world.ship1.label = "ship1";
        world.ship2.label = "ship2";
        // logDraw compares the param with 255, so the draw must start from exactly that.
        setBlendMode(BLEND_NORMAL, 255);
        setDrawBrightness(255, 255, 255);
    }
    void TearDown() override {
        clearAllPools(world, false);
        world.smallEnemyOrder.clear();
        world.largeEnemyOrder.clear();
        resetPlayerTestState();
    }
    KitRecorder recorder;
};

// The number in a label is the record's layer. In play the shots come before small enemies on
// layer 19 and the boss on that layer is not painted; in the boss and midboss phases the shots
// move above those enemies and boss19 follows them. The rest of the order is the same in all
// three.
TEST_F(WorldDraw, LayersPaintBackToFrontAndBossFightsLiftTheShots) {
    place(world.backgroundPool, 0, "bg1", 1);
    place(world.backgroundPool, 1, "bg22", 22);
    place(world.backgroundPool, 2, "bgLayer0", 0);                  // layer 0: never drawn
    place(world.backgroundPool, 3, "bgReleased", 1, MOVER_RELEASED);  // released: never drawn
    place(world.bossPool, 0, "boss1", 1);
    place(world.bossPool, 1, "boss19", 19);
    place(world.shadowPool, 0, "shadow3", 3);
    place(world.effectPool, 0, "effect20", 20);
    place(world.effectPool, 1, "effect3", 3);
    place(world.effectPool, 2, "effectLayer0", 0);
    // On layer 0 a middle enemy is missing from the normal draw, as are the background, effect and
    // small enemy records on that layer.
    place(world.middleEnemyPool, 0, "middle0", 0);
    place(world.bulletPoolA, 0, "bullet", 0);  // pools drawn whole ignore layers
    place(world.menuSpritePool, 0, "menu", 0);
    place(world.fadePool, 0, "fade", 0);
    ShotRecord* shot = place(world.mainShotPool, 0, "shot", 0);
    // Shots have a draw callback of their own beside onDraw. Both log the same label, and the
    // label is expected once.
    shot->shotDraw = logDraw;
    placeEnemy(world.smallEnemyPool, "small19", 19);
    placeEnemy(world.smallEnemyPool, "small1", 1);
    placeEnemy(world.smallEnemyPool, "small14", 14);
    placeEnemy(world.smallEnemyPool, "smallLayer0", 0);
    placeEnemy(world.largeEnemyPool, "large5", 5);
    // One deployed option, so only the first entry of options needs a drawable record. It is
    // painted just before its ship in spite of its layer 0.
    world.ship1.deployedOptions = 1;
    placeRecord(&world.ship1.options[0], "option1", 0);

    struct Case {
        int phase;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {PHASE_PLAY,
         {"bg1", "small1", "boss1", "shadow3@180", "effect3", "large5", "small14", "shot", "small19", "effect20",
          "option1", "ship1", "bullet", "bg22", "menu", "fade"}},
        {PHASE_BOSS,
         {"bg1", "small1", "boss1", "shadow3@180", "effect3", "large5", "small14", "small19", "shot", "boss19",
          "effect20", "option1", "ship1", "bullet", "bg22", "menu", "fade"}},
        {PHASE_MIDBOSS,
         {"bg1", "small1", "boss1", "shadow3@180", "effect3", "large5", "small14", "small19", "shot", "boss19",
          "effect20", "option1", "ship1", "bullet", "bg22", "menu", "fade"}},
    };
    for (const Case& c : cases) {
        world.stage.phase = static_cast<StagePhase>(c.phase);
        drawLog().clear();
        drawWorld(world);
        EXPECT_EQ(drawLog(), c.order) << "phase " << c.phase;
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        // Mode and param in one number: 17255 is mode 17 with param 255. drawWorld has to hand
        // back this state, with texture filter 0, in every phase.
        EXPECT_EQ(mode * 1000 + param, 17255);
        EXPECT_EQ(getTextureFilter(), 0);
    }
}

// Player 1's afterimage shows as draws of its aura images, one per frame of
// the banking grid.
struct AuraTable {
    // Every cell holds the same handle, so whichever frame the ship's banking selects, the draw
    // can be recognised by 71.
    int cells[55];
    AuraTable() {
        for (int& c : cells) c = 71;
    }
};
const AuraTable AURA_TABLE;
const int* const AURA = AURA_TABLE.cells;
int auraDraws() {
    int n = 0;
    // args[4] of this call is the image handle; draws of other images are not counted.
    for (const KitCall& c : KitRecorder::callsOf("drawImageScaledRotatedF"))
        if (c.args[4] == 71) ++n;
    return n;
}

// The leading ship is the one in play, or the one with the larger stock when both are. Its break
// must be BREAK_ON or DOUBLE_BREAK_ON for the extra pass; BREAK_STARTING is not enough. Player 1's
// afterimage follows other rules: in the third case ship 2 leads with 3 against 1, so there is no
// extra pass, yet ship 1 still leaves its 8 images.
TEST_F(WorldDraw, TheLeadingShipDecidesTheExtraBossPass) {
    // On layer 0 the normal passes skip both records, so whatever appears in the log comes from
    // the extra pass.
    place(world.bossPool, 0, "boss", 0);
    place(world.middleEnemyPool, 0, "middle", 0);
    world.ship1.auraImages = AURA;
    // The ships draw nothing, which keeps their labels out of the log.
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    struct Case {
        int join1, join2, stock1, stock2, break1, break2;
        bool extra;
        int aura;  // afterimage draws
    };
    const Case cases[] = {
        {JOIN_OUT, JOIN_PLAYING, 2, 2, BREAK_ON, BREAK_OFF, false, 0},  // ship 1 not in play: no afterimage either
        {JOIN_OUT, JOIN_PLAYING, 2, 2, BREAK_OFF, BREAK_ON, true, 0},
        {JOIN_PLAYING, JOIN_PLAYING, 1, 3, BREAK_ON, BREAK_OFF, false, 8},
        {JOIN_PLAYING, JOIN_PLAYING, 3, 3, BREAK_ON, BREAK_OFF, true, 8},  // ties go to ship 1
        {JOIN_PLAYING, JOIN_OUT, 2, 2, BREAK_STARTING, BREAK_OFF, false, 8},
        {JOIN_PLAYING, JOIN_OUT, 2, 2, DOUBLE_BREAK_ON, BREAK_OFF, true, 8},
    };
    for (const Case& c : cases) {
        playSession.joinStates[0] = c.join1;
        playSession.joinStates[1] = c.join2;
        playSession.playerStock[0] = c.stock1;
        playSession.playerStock[1] = c.stock2;
        world.ship1.breakState = static_cast<BreakState>(c.break1);
        world.ship2.breakState = static_cast<BreakState>(c.break2);
        drawLog().clear();
        KitRecorder::calls().clear();
        drawWorld(world);
        // Middle enemies come before bosses, and the "+" shows that bossRedrawPass was set while
        // they were drawn. It must be back at 0 after the draw, as checked below.
        const std::vector<std::string> extra = {"middle+", "boss+"};
        EXPECT_EQ(drawLog(), c.extra ? extra : std::vector<std::string>{}) << &c - cases;
        EXPECT_EQ(bossRedrawPass, 0);
        EXPECT_EQ(auraDraws(), c.aura) << &c - cases;
    }
}

// One factor c, chosen by whether the ship moves and whether its history differs, scales both the
// strength and the red of the eight images. With c = 0.4 the params run 64, 56, 48 down to 8 and
// red is 0.4 x 128 = 51.2, cut to 51; blue stays at 32.
TEST_F(WorldDraw, AfterimageStrengthFollowsTheHistory) {
    CMyShip& ship = world.ship1;
    ship.auraImages = AURA;
    ship.breakState = BREAK_ON;
    ship.scale = 0.5;
    struct Case {
        const char* what;
        double vx;
        bool historyMoves;  // history entries all differ from the ship and each other
        double c;
    };
    const Case cases[] = {
        {"still, history unchanged", 0.0, false, 0.4},
        {"moving every frame", 1.0, true, 0.89},
        {"still, history still differs", 0.0, true, 0.96},
    };
    for (const Case& c : cases) {
        ship.x = 300;
        ship.y = 300;
        ship.vx = c.vx;
        ship.vy = 0;
        for (int k = 0; k < MOVER_HISTORY; ++k) {
            // Gives 301, 302, 303 and so on, so no entry equals the ship's x or another entry.
            // Otherwise the whole history lies on the ship.
            ship.historyX[k] = c.historyMoves ? 300 + k + 1 : 300;
            ship.historyY[k] = 300;
        }
        KitRecorder::calls().clear();
        drawShipAfterimage();
        const auto draws = KitRecorder::callsOf("drawImageScaledRotatedF");
        // Stops the test on a wrong count, since the loop below indexes eight entries.
        ASSERT_EQ(draws.size(), 8u) << c.what;
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(draws[k].blendMode, BLEND_SUBTRACT);
            EXPECT_EQ(draws[k].blendParam, static_cast<int>((160 - 20 * k) * c.c)) << c.what << " " << k;
            EXPECT_EQ(draws[k].red, static_cast<int>(c.c * 128)) << c.what;
            EXPECT_EQ(draws[k].blue, 32);
            // The ship's scale of 0.5 results in a drawn scale of 2.0.
            EXPECT_EQ(draws[k].args[2], 2.0);
        }
        int r, g, b, mode, param;
        getDrawBrightness(&r, &g, &b);
        getBlendMode(&mode, &param);
        // Checks in one sum that the brightness is back at 255 for each colour and the blend at
        // mode 17 with param 255.
        EXPECT_EQ(r + g + b + mode + param, 3 * 255 + 17 + 255);
    }
}

// A draw of the panels lowers the flash by 10, but not below a floor set by the locks. With 3
// locks the floor is 30 at age 1 and 15 at age 3, so 20 rises to 30 or drops to 15, and 40 goes to
// 30. Without locks the floor is 0, which stops 5 - 10 from going negative.
TEST_F(WorldDraw, LockGlowDecaysToTheLockCount) {
    settings.screenLayout = 1;
    resetLayoutPlacement();
    struct Case {
        int flash, lockCount, age, after;
    };
    const Case cases[] = {{255, 3, 1, 245}, {20, 3, 1, 30}, {20, 3, 3, 15}, {5, 0, 1, 0}, {40, 3, 1, 30}};
    for (const Case& c : cases) {
        hudState.lockFlash[0] = c.flash;
        world.ship1.lockCount = c.lockCount;
        world.ship1.age = c.age;
        drawVerticalPanels();
        EXPECT_EQ(hudState.lockFlash[0], c.after) << c.flash << " " << c.lockCount << " " << c.age;
    }
    settings.screenLayout = 0;
    resetLayoutPlacement();
}

// In the double-break states the mode's lights fade by 3 for each frame of the controller's age:
// at age 20 they have 255 - 60 = 195. In the other states they take the HUD alpha. The number of
// pairs depends on the age as well: BREAK_ON shows two at age 100 and one at age 200.
TEST_F(WorldDraw, PanelLightsFollowTheLeadingShipsBreak) {
    settings.screenLayout = 4;
    resetLayoutPlacement();
    panelLightSlots[0] = 601, panelLightSlots[1] = 602;
    panelLightDBSlots[0] = 611, panelLightDBSlots[1] = 612;
    // A local record stands in as break controller. The global link has to be put back before the
    // test returns, or it would point at a dead object.
    CMover controller;
    CMover* const savedController = breakLinks.currentBreakController;
    struct Case {
        int state, age;
        bool controllerLive;
        int hudAlpha;
        int lights;       // pairs of the mode's lights
        int lightAlpha;
        int doubleLights;  // pairs of the double-break lights
    };
    const Case cases[] = {
        {BREAK_STARTING, 10, true, 200, 1, 200, 0},
        {BREAK_ON, 100, true, 200, 2, 200, 0},
        {BREAK_ON, 200, true, 200, 1, 200, 0},
        {DOUBLE_BREAK_STARTING, 20, true, 200, 1, 195, 1},
        {DOUBLE_BREAK_ON, 100, true, 200, 1, 0, 2},  // 255 - 300 is clamped to 0
        {DOUBLE_BREAK_ON, 130, true, 200, 1, 0, 1},
        {BREAK_OFF, 5, true, 200, 1, 200, 1},
        {BREAK_OFF, 5, false, 200, 1, 200, 0},
        {BREAK_ON, 100, true, 0, 0, 0, 0},  // no alpha: no lights at all
    };
    for (const Case& c : cases) {
        world.ship1.breakState = static_cast<BreakState>(c.state);
        controller.age = c.age;
        breakLinks.currentBreakController = c.controllerLive ? &controller : nullptr;
        hudState.breakHudAlpha = c.hudAlpha;
        KitRecorder::calls().clear();
        drawVerticalPanelLights();
        int lights = 0, doubles = 0;
        for (const KitCall& k : KitRecorder::callsOf("drawImageScaledRotatedF")) {
            // Counting only the first slot of each light pair gives the number of pairs; 602 and
            // 612 are ignored.
            if (k.args[4] == 601) {
                ++lights;
                EXPECT_EQ(k.blendParam, c.lightAlpha) << &c - cases;
            }
            if (k.args[4] == 611) {
                ++doubles;
                // The double-break lights keep the HUD alpha even where the mode's own lights have
                // faded to 0.
                EXPECT_EQ(k.blendParam, c.hudAlpha);
            }
        }
        EXPECT_EQ(lights, c.lights) << &c - cases;
        EXPECT_EQ(doubles, c.doubleLights) << &c - cases;
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode * 1000 + param, 17255);
        // This draw leaves the texture filter at 1, unlike drawWorld, which leaves it at 0.
        EXPECT_EQ(getTextureFilter(), 1);
    }
    breakLinks.currentBreakController = savedController;
    hudState.breakHudAlpha = 0;
    for (int* slots : {panelLightSlots, panelLightDBSlots}) slots[0] = slots[1] = 0;
    settings.screenLayout = 0;
    resetLayoutPlacement();
}

// Checks two separate parts of the panel draw: which picture the idle second player's place shows,
// and how often the whole screen is covered by the stage overlay.
TEST_F(WorldDraw, IdlePlayerPromptAndScreenCover) {
    settings.screenLayout = 1;
    resetLayoutPlacement();
    // Distinct handles from 700 to 707, so the recorded draws tell which picture was used and
    // other panel images can be filtered out.
    for (int k = 0; k < 8; ++k) coinstatusSlots[k] = 700 + k;
    playSession.joinStates[1] = JOIN_OUT;
    menuChoices.pauseMenuOpen = 1;  // no start can be taken
    struct Prompt {
        int replay, scroll;
        std::vector<int> images;
    };
    const Prompt prompts[] = {
        {REPLAY_PLAYBACK, 10, {707, 707}},  // the scrolling ticker
        {REPLAY_NONE, 10, {702}},           // "press start" blinking on
        {REPLAY_NONE, 55, {}},              // and off
    };
    for (const Prompt& p : prompts) {
        replaySession.replayMode = p.replay;
        panelScrollCounter = p.scroll;
        KitRecorder::calls().clear();
        drawVerticalPanels();
        std::vector<int> images;
        for (const KitCall& k : KitRecorder::callsOf("drawImageScaledRotatedF"))
            if (k.args[4] >= 700 && k.args[4] < 708) images.push_back(static_cast<int>(k.args[4]));
        EXPECT_EQ(images, p.images) << p.replay << " " << p.scroll;
    }
    replaySession.replayMode = REPLAY_NONE;
    menuChoices.pauseMenuOpen = 0;
    struct Cover {
        int alpha, once, fills;
    };
    // The overlay fills the 1280 x 768 screen twice, or once when overlayOnce is set. At alpha 0
    // there is no fill.
    for (const Cover& c : {Cover{100, 0, 2}, Cover{100, 1, 1}, Cover{0, 0, 0}}) {
        world.stage.overlayAlpha = c.alpha;
        world.stage.overlayOnce = c.once;
        KitRecorder::calls().clear();
        drawVerticalPanels();
        int fills = 0;
        for (const KitCall& k : KitRecorder::callsOf("drawRectangle"))
            if (k.args[2] == 1280 && k.args[3] == 768) {
                ++fills;
                EXPECT_EQ(k.blendParam, c.alpha);
            }
        EXPECT_EQ(fills, c.fills) << c.alpha << " " << c.once;
    }
    world.stage.overlayAlpha = 0;
    for (int& slot : coinstatusSlots) slot = 0;
    settings.screenLayout = 0;
    resetLayoutPlacement();
}

// The picture index follows (t - 60) / 4, held between 0 and 31: t = 63 gives 0, t = 64 gives 1, t
// = 151 gives 91 / 4 = 22, and t = 184 reaches the last one, 31, where t = 1000 stays too. The
// second line of text is absent at t = 64 and present at t = 151.
TEST_F(WorldDraw, ThanksMessagePictureFramesAndLines) {
    for (int k = 0; k < 32; ++k) gameOverAniSlots[k] = 400 + k;
    clearFontGlyphTables();
    struct Case {
        int language, t;
        int picture;
        // Spaces count as glyphs too: the first Polish line is 6 + 1 + 2 + 1 + 4 = 14, with "$e;"
        // taken as a single letter.
        int glyphs;  // "$" triples are one glyph each
    };
    const Case cases[] = {
        {7, 0, 400, 14},    // "Dzi$e;ki za gr$e;."
        {7, 63, 400, 14},
        {7, 64, 401, 14},
        {7, 151, 422, 14 + 17},  // and "Nie poddawaj si$e;!"
        {7, 184, 431, 31},
        {0, 1000, 431, 19 + 17},
        {5, 200, 431, 19 + 30},  // "Danke f$u:rs spielen,"
    };
    for (const Case& c : cases) {
        settings.language = c.language;
        KitRecorder::calls().clear();
        drawThanksMessage(100, c.t, 0);
        const auto pictures = KitRecorder::callsOf("drawImageScaledRotatedF");
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].args[4], c.picture) << c.t;
        EXPECT_EQ(pictures[0].blendParam, 100);
        EXPECT_EQ(KitRecorder::callsOf("drawImageAboutPivotXYF").size(), static_cast<std::size_t>(c.glyphs))
            << c.language << " " << c.t;
        // The message must leave the shared font without extra letter spacing, as other text may
        // use the same font.
        EXPECT_EQ(fontOfKind(fontKindWords[3])->letterSpacing, 0.0);
    }
    settings.language = 0;
    for (int& slot : gameOverAniSlots) slot = 0;
}

}  // namespace
