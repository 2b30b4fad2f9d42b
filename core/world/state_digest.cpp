#include "core/mover/mover.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <initializer_list>
#include <type_traits>

#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"
#include "frontend/frontend.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

// Word-wise mixing (a multiply-xorshift step per 64-bit word): cheap enough
// for every frame of a long run, and any changed bit of any word reaches the
// whole result.
class Digest {
public:
    void add(std::uint64_t v) {
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    void add(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(unsigned char v) { add(static_cast<std::uint64_t>(v)); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

// Where a referenced record lives: pool number and index, so that two builds
// with different addresses give the same value.
struct PoolRange {
    const char* begin;
    const char* end;
    std::size_t stride;
    int number;
};

constexpr int MAX_POOLS = 48;

class RecordMap {
public:
    explicit RecordMap(const World& w) {
        int number = 1;
        forEachPool(w, [&](const auto& pool) {
            using T = std::remove_cv_t<std::remove_reference_t<decltype(pool.records[0])>>;
            ranges_[count_++] = {reinterpret_cast<const char*>(pool.records),
                                 reinterpret_cast<const char*>(pool.records + pool.count), sizeof(T), number++};
        });
        ship1_ = &w.ship1;
        ship2_ = &w.ship2;
    }

    std::uint64_t identity(const void* p) const {
        if (p == nullptr) return 0;
        if (p == ship1_) return 1ull << 40;
        if (p == ship2_) return 2ull << 40;
        const char* c = static_cast<const char*>(p);
        for (int i = 0; i < count_; ++i) {
            const PoolRange& r = ranges_[i];
            if (c >= r.begin && c < r.end)
                return static_cast<std::uint64_t>(r.number) << 32 | static_cast<std::uint64_t>((c - r.begin) / r.stride);
        }
        // Options and anything outside the pools: only that it is set.
        for (const CMyShip* ship : {ship1_, ship2_}) {
            const char* options = reinterpret_cast<const char*>(ship->options);
            if (c >= options && c < options + sizeof ship->options)
                return (ship == ship1_ ? 3ull : 4ull) << 40 | static_cast<std::uint64_t>((c - options) / sizeof(COption));
        }
        return ~0ull;
    }

private:
    PoolRange ranges_[MAX_POOLS];
    int count_ = 0;
    const CMyShip* ship1_;
    const CMyShip* ship2_;
};

void addRecord(Digest& d, const RecordMap& map, const MoverRecord& r) {
    d.add(r.state);
    d.add(r.serial);
    d.add(r.age);
    d.add(r.timer);
    d.add(r.x);
    d.add(r.y);
    d.add(r.height);
    for (double v : r.historyX) d.add(v);
    for (double v : r.historyY) d.add(v);
    for (double v : r.workValues) d.add(v);
    d.add(r.boxLeft);
    d.add(r.boxRight);
    d.add(r.boxUp);
    d.add(r.boxDown);
    d.add(r.vx);
    d.add(r.vy);
    d.add(r.speed);
    d.add(r.frictionX);
    d.add(r.frictionY);
    d.add(r.angle);
    d.add(r.workAngle);
    d.add(r.angularSpeed);
    d.add(r.workValue);
    d.add(r.pattern);
    d.add(r.scale);
    d.add(r.itemKind);
    d.add(map.identity(r.parent));
    d.add(map.identity(r.link));
    for (const CMover* child : r.children) d.add(map.identity(child));
    d.add(map.identity(r.shadow));
    d.add(map.identity(r.aimShip));
    d.add(map.identity(r.targetHolder));
    d.add(r.maxHp);
    d.add(r.hp);
    d.add(r.workCount);
    d.add(r.hitThisFrame);
    d.add(r.hitLastFrame);
    d.add(r.lastHitKind);
    d.add(r.lastHitValue);
    d.add(r.kind);
    d.add(r.lockCount1P);
    d.add(r.lockCount2P);
    d.add(r.lockCapacity);
    d.add(r.killScore);
    d.add(r.bonusValue);
    d.add(r.starCount);
    d.add(r.shakeWithScreen);
    d.add(r.workFlag);
    d.add(r.noCollision);
    d.add(r.drawLayer);
    d.add(r.alpha);
    d.add(r.brightness);
    d.add(r.workA);
    d.add(r.workB);
    d.add(r.animSpeed);
    d.add(r.animCounter);
    d.add(r.framesPerCycle);
    d.add(r.frameCount);
    d.add(r.frame);
    d.add(r.workC);
    d.add(r.shadowFrame);
}

void addExtra(Digest&, const RecordMap&, const CMover&) {}

void addExtra(Digest& d, const RecordMap&, const CMyShot& shot) {
    d.add(shot.damage);
    d.add(shot.gunTargetSerial);
    d.add(shot.killCode);
    d.add(shot.killValue);
}

void addShip(Digest& d, const RecordMap& map, const CMyShip& ship) {
    addRecord(d, map, ship);
    d.add(ship.lockHeld);
    d.add(ship.fireCooldown);
    d.add(ship.shipType);
    for (double v : ship.pathX) d.add(v);
    for (double v : ship.pathY) d.add(v);
    d.add(ship.pathIndex);
    d.add(ship.lockRadius);
    d.add(ship.lockRadiusBase);
    d.add(ship.bankH);
    d.add(ship.bankV);
    d.add(ship.bankStepFrames);
    d.add(ship.moveCounterH);
    d.add(ship.moveCounterV);
    d.add(ship.deployedOptions);
    for (int i = 0; i < ship.deployedOptions && i < SHIP_OPTION_COUNT; ++i) {
        addRecord(d, map, ship.options[i]);
        d.add(ship.options[i].optionIndex);
    }
    d.add(ship.lockCount);
    d.add(ship.lockShotsInFlight);
    d.add(ship.maxLocks);
    d.add(ship.lockedTargetCount);
    for (int i = 0; i < ship.lockedTargetCount && i < SHIP_MAX_LOCKED_TARGETS; ++i)
        d.add(map.identity(ship.lockedTargets[i]));
    d.add(ship.lastVolleySize);
    d.add(ship.breakState);
}

// A record field's value into the digest: numbers as before, enums as their
// number, arrays element by element.
template <class T>
void addValue(Digest& d, const T& v) {
    if constexpr (std::is_enum_v<T>) {
        d.add(static_cast<int>(v));
    } else if constexpr (requires { v.size(); v[0]; }) {
        for (const auto& element : v) addValue(d, element);
    } else if constexpr (requires { v.forEachField([](const char*, const auto&) {}); }) {
        v.forEachField([&](const char*, const auto& field) { addValue(d, field); });
    } else if constexpr (std::is_floating_point_v<T>) {
        d.add(static_cast<double>(v));
    } else if constexpr (sizeof(T) == 1) {
        d.add(static_cast<unsigned char>(v));
    } else if constexpr (sizeof(T) <= 4) {
        d.add(static_cast<int>(v));
    } else {
        d.add(static_cast<std::uint64_t>(v));
    }
}

// A record field's value as text, one (name suffix, text) per element.
template <class T, class Emit>
void emitValue(const std::string& name, const T& v, Emit&& emit) {
    if constexpr (std::is_enum_v<T>) {
        emit(name, std::to_string(static_cast<int>(v)));
    } else if constexpr (requires { v.size(); v[0]; }) {
        for (std::size_t i = 0; i < v.size(); ++i) emitValue(name + "[" + std::to_string(i) + "]", v[i], emit);
    } else if constexpr (requires { v.forEachField([](const char*, const auto&) {}); }) {
        v.forEachField([&](const char* field, const auto& value) { emitValue(name + "." + field, value, emit); });
    } else if constexpr (std::is_floating_point_v<T>) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        emit(name, text);
    } else {
        emit(name, std::to_string(v));
    }
}

// The words outside the records: the generator, the serial counter and the
// scores of the result records.
void addLooseWords(Digest& d) {
    for (std::uint32_t word : randomGenerator.state) d.add(static_cast<std::uint64_t>(word));
    d.add(randomGenerator.index);
    d.add(randomGenerator.drawCount);
    d.add(serialCounter);
    d.add(runningResult.score.low);
    d.add(runningResult.score.high);
    d.add(resultCopy.score.low);
    d.add(resultCopy.score.high);
}

// The named records the digest walks, in this order. A new record of play
// state is added here; records only the drawing reads (hudState) are not.
template <class F>
void forEachDigestedRecord(const World& w, F&& f) {
    f("stage", w.stage);
    f("stageWords", stageWords);
    f("stageSnapshot", stageSnapshot);
    f("bossClock", bossClock);
    f("playSession", playSession);
    f("stageProgress", stageProgress);
    f("scoreCounters", scoreCounters);
    f("breakMeter", breakMeter);
    f("slowMotion", slowMotion);
    f("replayState", replayState);
    f("menuChoices", menuChoices);
    f("enemyState", enemyState);
    f("bigTankState", bigTankState);
    f("middleEnemy04State", middleEnemy04State);
    f("mapTankState", mapTankState);
    f("middleEnemy10State", middleEnemy10State);
    f("menuState", menuState);
    f("bossWreckState", bossWreckState);
    f("stage1BossState", stage1BossState);
    f("stage2BossState", stage2BossState);
}

// The break controller and lock-on counter the stage-start snapshot keeps:
// movers, so their links are digested as pool and index like the pools'.
void addSnapshotMovers(Digest& d, const RecordMap& map) {
    addRecord(d, map, snapshotBreakController());
    addRecord(d, map, snapshotLockOnCounter());
}

// Glow sprites only move, fade and go, and nothing reads them; a played game
// spends them on celebrations its playback by rule leaves out (the spark ring
// of a new best progress), so they stay out of the digest like the HUD.
bool isDrawingOnly(const MoverRecord& record) { return record.onUpdate == updateGlowSprite; }

// The furthest progress of each game mode is kept by a played game but, by
// rule, not by its playback: a recording and its playback part there from
// the stage-1 boss on, so it stays out of the digest.
bool leftOutOfDigest(const char* record, const char* field) {
    return std::strcmp(record, "stageProgress") == 0 && std::strcmp(field, "stageProgressByMode") == 0;
}

template <class Record>
void addNamedRecord(Digest& d, const char* name, const Record& record) {
    record.forEachField([&](const char* field, const auto& value) {
        if (!leftOutOfDigest(name, field)) addValue(d, value);
    });
}

}  // namespace

std::uint64_t stateDigest(const World& w) {
    Digest d;
    const RecordMap map(w);
    int number = 0;
    forEachPool(w, [&](const auto& pool) {
        d.add(++number);
        for (int i = 0; i < pool.count; ++i) {
            const auto& record = pool.records[i];
            if (record.state == MOVER_FREE || isDrawingOnly(record)) continue;
            d.add(i);
            addRecord(d, map, record);
            addExtra(d, map, record);
        }
    });
    addShip(d, map, w.ship1);
    addShip(d, map, w.ship2);
    addSnapshotMovers(d, map);
    addLooseWords(d);
    d.add(map.identity(latestBulletCancel));
    forEachDigestedRecord(w, [&](const char* name, const auto& record) { addNamedRecord(d, name, record); });
    return d.value();
}

std::string stateDigestReport(const World& w, int pass, bool withFields) {
    std::string out;
    const auto line = [&out](const std::string& key, std::uint64_t value) {
        char text[24];
        std::snprintf(text, sizeof text, " %016llx\n", static_cast<unsigned long long>(value));
        out += key;
        out += text;
    };
    line("pass " + std::to_string(pass), stateDigest(w));
    const RecordMap map(w);
    int number = 0;
    forEachPool(w, [&](const auto& pool) {
        const std::string name = " pool " + std::to_string(++number);
        Digest whole;
        for (int i = 0; i < pool.count; ++i) {
            const auto& record = pool.records[i];
            if (record.state == MOVER_FREE || isDrawingOnly(record)) continue;
            Digest one;
            addRecord(one, map, record);
            addExtra(one, map, record);
            whole.add(i);
            whole.add(one.value());
            if (withFields) line(name + " record " + std::to_string(i), one.value());
        }
        line(name, whole.value());
    });
    for (const CMyShip* ship : {&w.ship1, &w.ship2}) {
        Digest d;
        addShip(d, map, *ship);
        line(ship == &w.ship1 ? " ship1" : " ship2", d.value());
    }
    Digest snapshotMovers;
    addSnapshotMovers(snapshotMovers, map);
    line(" snapshotMovers", snapshotMovers.value());
    Digest words;
    addLooseWords(words);
    line(" words", words.value());
    forEachDigestedRecord(w, [&](const char* name, const auto& record) {
        Digest d;
        addNamedRecord(d, name, record);
        line(std::string(" ") + name, d.value());
        if (!withFields) return;
        record.forEachField([&](const char* field, const auto& value) {
            if (leftOutOfDigest(name, field)) return;
            emitValue(std::string("  ") + name + "." + field, value, [&out](const std::string& key, const std::string& text) {
                out += key;
                out += ' ';
                out += text;
                out += '\n';
            });
        });
    });
    return out;
}
