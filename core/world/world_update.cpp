/*
 * Advances play by one frame: the pools are walked in a fixed sequence, with collision tests run
 * inside the walks, and the stage counters move on at the end. The pass helpers hand passOverPool
 * a step that updates a record first and then tests it where it now stands. Ships move before the
 * pan is derived from their speeds, and enemies, pickups and bullets come after both. Bullets and
 * blasts add to slowMotion.bulletLoad on the way, so the slow-motion decision has to follow their
 * passes.
 */
#include "core/mover/mover.hpp"

#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"

WorldPass worldPass;

namespace {

// Ship 1 then ship 2, each only while its player plays.
template <class F>
void forPlayingShips(World& w, F&& f) {
    // Whether player 2 plays is asked after f has run on ship 1, so a change made by that call
    // already counts.
    if (isPlayerPlaying(0)) f(&w.ship1);
    if (isPlayerPlaying(1)) f(&w.ship2);
}

bool lockShotsInFlight(const World& w) { return w.ship1.lockShotsInFlight > 0 || w.ship2.lockShotsInFlight > 0; }

bool isLocked(const CMover& record) { return record.lockCount1P + record.lockCount2P > 0; }

// The live lock-on shots aimed at this record that touch it hit it.
void hitWithLinkedLockShots(World& w, CEnemy& enemy) {
    // The enemy's state is not looked at between shots, so several shots can hit it in one frame.
    for (ShotRecord& shot : w.lockShotPool)
        if (shot.state == MOVER_LIVE && shot.link == &enemy && boxesOverlap(&shot, &enemy))
            hitEnemyWithShot(&enemy, &shot);
}

// Every live main shot that touches the record hits it; with
// onlyOwnLockShots a lock-on shot hits nothing but its own target.
void hitWithMainShots(World& w, CEnemy& enemy, bool onlyOwnLockShots) {
    for (ShotRecord& shot : w.mainShotPool) {
        if (shot.state != MOVER_LIVE) continue;
        // A lock-on shot in this pool passes through other enemies on the way to its target.
        if (onlyOwnLockShots && shot.killCode == LOCK_SHOT_KILL_CODE && shot.link != &enemy) continue;
        if (boxesOverlap(&shot, &enemy)) hitEnemyWithShot(&enemy, &shot);
    }
}

// The contact tests run after the update, whatever state it left.
template <int N>
void updateEnemiesWithContact(Pool<CEnemy, N>& pool, World& w, bool extraStep) {
    passOverPool(pool, [&](CEnemy& enemy) {
        enemy.onUpdate(&enemy);
        // The extra step must not pan the record a second time.
        if (extraStep) enemy.x -= w.stage.panSpeedB + w.stage.panSpeedA;
        // Tested after the pan correction, so in the extra step the boxes are compared at the
        // corrected x.
        hitWithMainShots(w, enemy, true);
        if (isLocked(enemy)) hitWithLinkedLockShots(w, enemy);
        forPlayingShips(w, [&](CMyShip* ship) {
            if (boxesOverlap(ship, &enemy)) ship->shipHit(ship);
        });
    });
}

void updateLargeEnemies(World& w) {
    passOverPool(w.largeEnemyPool, [&](CEnemy& enemy) {
        enemy.onUpdate(&enemy);
        // The in-flight counts come first because they spare a scan of the whole lock shot pool
        // for each locked enemy.
        if (lockShotsInFlight(w) && isLocked(enemy)) hitWithLinkedLockShots(w, enemy);
        hitWithMainShots(w, enemy, false);
    });
}

// Star items and the like: collected by touching a ship, on even ages only.
template <class T, int N>
void updatePoolWithShipContact(Pool<T, N>& pool, World& w) {
    passOverPool(pool, [&](T& record) {
        record.onUpdate(&record);
        // Leaves only this record's step; the walk goes on. The age is read after onUpdate.
        if (record.age % 2 != 0) return;
        forPlayingShips(w, [&](CMyShip* ship) {
            if (isShipInDeathSequence(ship) || !shipInBox(&record, ship)) return;
            // Set before onHit, so that the callback can tell which ship touched the record.
            record.aimShip = ship;
            record.onHit(&record);
        });
    });
}

// The extra step's pass of the attached effects: updated without a second pan.
void updateAttachedEffectsExtra(World& w) {
    passOverPool(w.attachedEffectPool, [&](CMover& record) {
        record.onUpdate(&record);
        record.x -= w.stage.panSpeedB + w.stage.panSpeedA;
    });
}

void updateBigBlasts(World& w) {
    passOverPool(w.bigBlastPool, [&](CMover& blast) {
        blast.onUpdate(&blast);
        forPlayingShips(w, [&](CMyShip* ship) {
            if (rotatedBoxesOverlap(&blast, ship)) ship->shipHit(ship);
        });
        // A blast of speed 10 weighs as much as 70 bullets, and it is counted again when the extra
        // step repeats this pass.
        slowMotion.bulletLoad += blast.speed * 7.0;
    });
}

// The bullet counts as a point: its own box plays no part, and the edges of the ship's box are
// inside.
bool bulletInShipBox(const CMover& bullet, const CMyShip* ship) {
    return ship->x - ship->boxLeft <= bullet.x && bullet.x <= ship->x + ship->boxRight &&
           ship->y - ship->boxUp <= bullet.y && bullet.y <= ship->y + ship->boxDown;
}

// A bullet inside the ship's box is cancelled (unless the ship is already
// going down) and hits; a barrier cancels what comes within 60 pixels.
void testBulletAgainstShip(CEnemyBullet& bullet, CMyShip* ship) {
    if (bulletInShipBox(bullet, ship)) {
        if (!isShipInDeathSequence(ship)) cancelBulletToStars(&bullet, ship, 0);
        ship->shipHit(ship);
    }
    // The barrier is recognised by the ship's draw callback, so changing shipDraw also changes
    // this rule.
    if (ship->shipDraw == drawBlinkingShip) {
        const double dy = ship->y - bullet.y;
        const double dx = ship->x - bullet.x;
        // Compares squares to avoid a root: dx 36 and dy 48 give 1296 + 2304 = 3600, exactly 60
        // pixels, which still cancels.
        if (dy * dy + dx * dx <= 3600) cancelBulletToStars(&bullet, ship, 0);
    }
}

// Pool A tests ship 2 only while the bullet is still live; pool B tests both
// ships, but outside BOOST it skips bullets of odd age.
template <int N>
void updateBullets(Pool<CEnemyBullet, N>& pool, World& w, bool poolB) {
    passOverPool(pool, [&](CEnemyBullet& bullet) {
        bullet.onUpdate(&bullet);
        // Counted before the age test, so bullets that skip the ship test still add to the load.
        slowMotion.bulletLoad += 1.0;
        if (poolB && playSession.gameMode != GAME_MODE_BOOST && bullet.age % 2 != 0) return;
        if (isPlayerPlaying(0)) testBulletAgainstShip(bullet, &w.ship1);
        if (isPlayerPlaying(1) && (poolB || bullet.state == MOVER_LIVE)) testBulletAgainstShip(bullet, &w.ship2);
    });
}

void updateShipAndOptions(CMyShip* ship) {
    ship->shipUpdate(ship);  // the phase's update; it runs the virtual update itself
    // The count is read after the ship's update, so a change made there applies in the same frame.
    for (int i = 0; i < ship->deployedOptions; ++i) ship->options[i].optionUpdate(&ship->options[i]);
}

}  // namespace

void stepReplayFrame() {
    if (replaySession.replayMode == REPLAY_RECORDING) {
        // Raised before the per-player calls here and in playback alike, so both number their
        // frames the same way.
        replayState.replayFrame += 1;
        recordReplayFrame(0, inputRecords[0].current);
        recordReplayFrame(1, inputRecords[1].current);
    } else if (replaySession.replayMode == REPLAY_PLAYBACK) {
        replayState.replayFrame += 1;
        playReplayFrame(0);
        playReplayFrame(1);
    }
}

void updateWorld(World& w) {
    // Lives until the function returns. Code called from here that frees a record outside
    // passOverPool must lower that pool's free hint, or allocation will miss the record.
    const PoolHintScope hints;
    StageContext& stage = w.stage;
    for (int i = 0; i < 2; ++i) {
        // In these two join states startHeld keeps its earlier value.
        if (playSession.joinStates[i] == 0 || playSession.joinStates[i] == 1) continue;
        worldPass.startHeld[i] = (inputRecords[i].current & static_cast<std::uint32_t>(inputRecords[i].startMask)) != 0;
    }
    // Intro frames are neither recorded nor played back, and replayFrame stands still during them.
    if (stage.phase != PHASE_STAGE_INTRO) stepReplayFrame();
    // Decided once, so the enemy, attached effect and blast repeats agree. With period 10 it is
    // true at inGameFrame 0, 10, 20.
    const bool extraStep = decideExtraStep(w);

    updatePool(w.backgroundPool);
    updatePool(w.screenFlashPool);
    // Main shots move before the enemies, which are therefore tested against this frame's shot
    // positions.
    updateShotPool(w.mainShotPool);

    forPlayingShips(w, updateShipAndOptions);
    if (isPlayerPlaying(0) && isPlayerPlaying(1)) {
        const double height = w.ship1.height > w.ship2.height ? w.ship1.height : w.ship2.height;
        w.ship1.height = height;
        w.ship2.height = height;
    }
    // Needs the speeds the ships have just set, and must precede the enemy passes, whose extra
    // step subtracts panSpeedB. Ship speeds 6 and 3 give a pan of -2, unless a screen limit stops
    // it.
    followShipsWithPan(w);

    updateEnemiesWithContact(w.bossPool, w, false);
    updateLargeEnemies(w);
    updatePool(w.attachedPartPool);
    updatePool(w.stageSpritePool);
    updateEnemiesWithContact(w.middleEnemyPool, w, false);
    updateEnemiesWithContact(w.smallEnemyPool, w, false);
    updatePool(w.enemyPartPool);

    if (extraStep) {
        worldPass.extraStepMarker = 1;
        // Read afresh, after the first enemy passes. In state 1 the bosses are left out of the
        // second update while middle and small enemies still get it.
        if (stage.bossDeathState == 0 || stage.bossDeathState == 1) {
            if (stage.bossDeathState == 0) updateEnemiesWithContact(w.bossPool, w, true);
            updateEnemiesWithContact(w.middleEnemyPool, w, true);
            updateEnemiesWithContact(w.smallEnemyPool, w, true);
            updatePool(w.enemyPartPool);
        }
        worldPass.extraStepMarker = 0;
    }

    updatePool(w.effectPool);
    updatePool(w.shotSparkPool);
    updatePool(w.shadowPool);
    // Lock shots move after the enemies, so the hit tests above used their positions from before
    // this pass.
    updateShotPool(w.lockShotPool);
    updatePool(w.trailPool);
    updatePool(w.shotHitPool);
    updatePool(w.effectOverflowPool);
    updatePool(w.starPopupPool);
    updatePool(w.warningPool);
    updatePool(w.flashPool);
    updatePool(w.lockMarkerPool);

    updatePoolWithShipContact(w.starItemPool, w);
    updatePoolWithShipContact(w.wreckPool, w);
    updatePoolWithShipContact(w.hitStarPool, w);

    updatePool(w.breakControllerPool);
    updatePool(w.deathSequencePool);
    updatePool(w.glowPool);
    updatePool(w.scoreStarPoolA);
    updatePool(w.scoreStarPoolB);
    updatePool(w.attachedEffectPool);

    updateBigBlasts(w);
    if (extraStep) {
        updateAttachedEffectsExtra(w);
        updateBigBlasts(w);
    }

    updateBullets(w.bulletPoolA, w, false);
    updateBullets(w.bulletPoolB, w, true);

    updatePool(w.muzzleFlashPool);
    updatePool(w.uiTaskPool);
    retryContinueOffers();
    retryFighterSelects();
    updatePool(w.overlayMenuPool);
    updatePool(w.menuSpritePool);
    updatePool(w.fadePool);

    if (bossGaugeHudShift > 0) bossGaugeHudShift -= 1;

    updateBreakLamps();
    updateBreakHudAlpha();
    updatePlayerBreakIndicator(0);
    updatePlayerBreakIndicator(1);
    updateBreakWarningCue();
    transferBoostPerFrame();
    updatePanelSlide();

    stage.frame += 1;
    // The offsets sum the speeds used this frame. followShipsWithPan checks the limit before
    // adding: from panOffsetB 60 a pan of 2 still leads to 62, and the next positive pan is
    // stopped.
    stage.panOffsetA += stage.panSpeedA;
    stage.panOffsetB += stage.panSpeedB;
    stage.scroll += stage.scrollSpeed;
    // Raised last, so the whole frame saw one value; the next decideExtraStep tests the new one.
    stage.inGameFrame += 1;

    decideSlowMotion();
    // With 10 shown and a counter of 50, the display goes to 11, then adds 39 / 15 = 2 and ends at
    // 13.
    chaseLevelDisplay(scoreCounters.levelCounter);
    if (stage.musicFadeOutSpeed > 0) {
        stepMusicFadeOut(0, w);
        stepMusicFadeOut(1, w);
    }
}
