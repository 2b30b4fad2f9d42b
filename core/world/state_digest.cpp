#include "core/mover/mover.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "legacy/legacy.hpp"
#include "platform/symbols.hpp"
#include "platform/word_lanes.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr std::uint64_t MIX = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t START = 0xCBF29CE484222325ull;

// One multiply-xorshift step: any changed bit of the word reaches the
// whole result. Written here, not taken from a hashing library, because the
// values are kept in files next to the replays: the function must never
// change with a library's version, and it must be the same in every build.
constexpr std::uint64_t mixWord(std::uint64_t h, std::uint64_t v) {
    h = (h ^ v) * MIX;
    return h ^ (h >> 29);
}

// The parts of the digest, word by word.
class Digest {
public:
    void add(std::uint64_t v) { h_ = mixWord(h_, v); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = START;
};

// The hash of a record's image: its 8-byte words in four lanes, so that
// the steps of neighbouring words do not wait on each other.
std::uint64_t hashWords(const std::uint64_t* words, std::size_t n) {
    std::uint64_t a = START, b = START ^ 1, c = START ^ 2, e = START ^ 3;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        a = mixWord(a, words[i]);
        b = mixWord(b, words[i + 1]);
        c = mixWord(c, words[i + 2]);
        e = mixWord(e, words[i + 3]);
    }
    for (; i < n; ++i) a = mixWord(a, words[i]);
    std::uint64_t h = mixWord(START, n);
    for (const std::uint64_t lane : {a, b, c, e}) h = mixWord(h, lane);
    return h;
}

std::uint64_t hashText(const char* text) {
    std::uint64_t h = START;
    for (const char* c = text; *c != '\0'; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001B3ull;
    return mixWord(h, std::strlen(text));
}

// --- What a reference stands for ---
// A reference is digested as what it names, never as an address: a record
// of the world by its pool (or ship) and index, anything else by the name
// of the function or table it lies in, so that every build gives the same
// value for the same state.

constexpr std::uint64_t SHIP1_REGION = 60;
constexpr std::uint64_t SHIP2_REGION = 61;
constexpr std::uint64_t SYMBOL_TAG = 1ull << 63;
constexpr std::uint64_t UNNAMED = ~0ull;  // outside the world and every named symbol

// Where the world's records lie: each pool's records and each ship, by
// their byte offsets in the world, which are the same for every World.
struct Region {
    std::size_t begin;
    std::size_t end;
    std::size_t stride;
    std::uint64_t number;
};

class WorldLayout {
public:
    static const WorldLayout& of(const World& w) {
        static const WorldLayout layout(w);
        return layout;
    }

    // The region holding the byte at this offset of the world, or null.
    const Region* find(std::size_t at) const {
        const auto it = std::upper_bound(begins_.begin(), begins_.begin() + count_, at);
        if (it == begins_.begin()) return nullptr;
        const Region& r = regions_[static_cast<std::size_t>(it - begins_.begin() - 1)];
        return at < r.end ? &r : nullptr;
    }

private:
    static constexpr std::size_t MOST = 64;

    explicit WorldLayout(const World& w) {
        const auto base = reinterpret_cast<const char*>(&w);
        const auto add = [&](const void* begin, const void* end, std::size_t stride, std::uint64_t number) {
            regions_[count_++] = {static_cast<std::size_t>(static_cast<const char*>(begin) - base),
                                  static_cast<std::size_t>(static_cast<const char*>(end) - base), stride, number};
        };
        std::uint64_t number = 0;
        forEachPool(w, [&](const auto& pool) {
            using T = std::remove_cv_t<std::remove_reference_t<decltype(pool.records[0])>>;
            add(pool.records, pool.records + pool.count, sizeof(T), ++number);
        });
        add(&w.ship1, &w.ship1 + 1, sizeof(CMyShip), SHIP1_REGION);
        add(&w.ship2, &w.ship2 + 1, sizeof(CMyShip), SHIP2_REGION);
        std::sort(regions_.begin(), regions_.begin() + count_,
                  [](const Region& a, const Region& b) { return a.begin < b.begin; });
        for (std::size_t i = 0; i < count_; ++i) begins_[i] = regions_[i].begin;
    }

    std::array<Region, MOST> regions_{};
    std::array<std::size_t, MOST> begins_{};
    std::size_t count_ = 0;
};

// A program form's own callback that runs the game's counts and records and
// differs only in its music and loading calls is the game's callback to the
// digest, so that a playback digests alike in either program.
const void* digestedAs(const void* p) {
    if (p == reinterpret_cast<const void*>(updateTimeAttackRunControllerV103))
        return reinterpret_cast<const void*>(updateTimeAttackRunController);
    return p;
}

// A symbol's identity: the hash of its name and the offset in it.
std::uint64_t symbolIdentity(const void* p) {
    ProgramSymbol symbol{};
    if (!findProgramSymbol(digestedAs(p), symbol)) return UNNAMED;
    return SYMBOL_TAG | (mixWord(hashText(symbol.name), symbol.offset) >> 1);
}

// The same, remembered by address apart from the world's cache below, so
// that a symbol pushed out of it by another reference is not looked up again.
std::uint64_t rememberedSymbolIdentity(const void* p) {
    struct Slot {
        const void* address;
        std::uint64_t identity;
    };
    static std::array<Slot, 2048> slots{};
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    Slot& slot = slots[((a >> 4) ^ (a >> 15)) % slots.size()];
    if (slot.address != p) slot = {p, symbolIdentity(p)};
    return slot.identity;
}

// What the references of the world stand for, kept from digest to digest:
// an address names the same thing for as long as the program runs (the
// world's layout is fixed, and so is the symbol table), and the records of
// one digest, and of the next, share most of their references (callbacks,
// image tables, the ships). The cache is the world's: a digest of another
// world starts it afresh.
class IdentityCache {
public:
    struct Slot {
        const void* address;
        std::uint64_t identity;
    };
    static constexpr std::size_t SLOTS = 512;

    static IdentityCache& of(const World& w) {
        static IdentityCache cache;
        const char* base = reinterpret_cast<const char*>(&w);
        if (cache.world_ != base) {
            cache.slots_.fill(Slot{nullptr, 0});
            cache.world_ = base;
            ++cache.generation_;
        }
        return cache;
    }
    // Changes whenever the cache starts afresh: what was worked out from the
    // cache before holds only while it stays the same.
    unsigned generation() const { return generation_; }
    Slot& slot(const void* p) {
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        return slots_[((a >> 3) ^ (a >> 14)) % SLOTS];
    }

private:
    std::array<Slot, SLOTS> slots_{};
    const char* world_ = nullptr;
    unsigned generation_ = 0;
};

class Identities {
public:
    explicit Identities(const World& w)
        : world_(reinterpret_cast<const char*>(&w)), layout_(WorldLayout::of(w)), cache_(IdentityCache::of(w)) {}

    // Region, index and byte offset inside the element for the world's
    // records; region 0 and the offset from the world's start for the rest
    // of the world; a symbol's name and offset for everything else.
    std::uint64_t of(const void* p) const {
        if (p == nullptr) return 0;
        IdentityCache::Slot& seen = cache_.slot(p);
        if (seen.address != p) seen = {p, find(p)};
        return seen.identity;
    }
    template <class R, class... A>
    std::uint64_t of(R (*function)(A...)) const {
        // A function's address as data: the platform's symbol table has it.
        return of(reinterpret_cast<const void*>(function));
    }

    // The identity as the report shows it: the number, and what it names.
    std::string text(const void* p) const {
        char t[24];
        std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(of(p)));
        ProgramSymbol symbol{};
        if (p == nullptr || inWorld(p) || !findProgramSymbol(p, symbol)) return t;
        std::string out = std::string(t) + "=" + symbol.name;
        if (symbol.offset != 0) out += "+" + std::to_string(symbol.offset);
        return out;
    }
    template <class R, class... A>
    std::string text(R (*function)(A...)) const {
        return text(reinterpret_cast<const void*>(function));
    }

    unsigned generation() const { return cache_.generation(); }

private:
    bool inWorld(const void* p) const {
        const char* c = static_cast<const char*>(p);
        return c >= world_ && c < world_ + sizeof(World);
    }

    // Out of line, so that the look-up above stays small enough to inline.
    [[gnu::noinline]] std::uint64_t find(const void* p) const {
        if (!inWorld(p)) return rememberedSymbolIdentity(p);
        const auto at = static_cast<std::size_t>(static_cast<const char*>(p) - world_);
        const Region* r = layout_.find(at);
        if (r == nullptr) return at;
        const std::uint64_t in = at - r->begin;
        return r->number << 48 | (in / r->stride) << 24 | in % r->stride;
    }

    const char* world_;
    const WorldLayout& layout_;
    IdentityCache& cache_;
};

// A text's hash. The records' texts are literals, whose bytes cannot change:
// each is hashed once and then known by its address (only such texts are
// remembered, so a remembered address is one of them). A text elsewhere is
// hashed every time.
std::uint64_t textHash(const char* text) {
    struct Slot {
        const char* address;
        std::uint64_t hash;
    };
    static std::array<Slot, 256> slots{};
    const auto a = reinterpret_cast<std::uintptr_t>(text);
    Slot& slot = slots[((a >> 3) ^ (a >> 11)) % slots.size()];
    if (slot.address == text) return slot.hash;
    const std::uint64_t hash = hashText(text);
    if (isReadOnlyProgramData(text)) slot = {text, hash};
    return hash;
}

// --- Record images ---
// A record's image is its bytes as they lie in memory with every reference
// replaced by its identity (8 bytes in the reference's place), each text by
// its hash and the padding zero. The same layout in every build (the ABI
// fixes it), so the images, and their hashes, agree.

template <class T>
struct is_std_array : std::false_type {};
template <class E, std::size_t N>
struct is_std_array<std::array<E, N>> : std::true_type {};

// Where a type's image differs from its bytes, found once from the
// descriptions: the bytes of its fields (the rest, padding, is zero) and the
// words that hold a reference or a text.
template <class T>
struct ImagePlan {
    static constexpr std::size_t WORDS = (sizeof(T) + 7) / 8;
    enum class Kind : std::uint8_t { REFERENCE, TEXT };
    struct Special {
        std::uint32_t word;
        Kind kind;
    };
    struct Partial {
        std::uint32_t word;
        std::uint64_t mask;  // 0xff under each byte of a field
    };
    // Neighbouring words of one kind, as most references lie (the callbacks,
    // the links and children).
    struct Run {
        std::uint32_t begin;
        std::uint32_t end;
        Kind kind;
    };
    std::array<std::uint64_t, WORDS> fieldBytes{};  // the mask of every word, while the plan is made
    std::vector<Special> specials;                  // made once, never per digest
    std::vector<Partial> partials;                  // the other words not wholly of fields
    std::vector<Run> runs;                          // the specials, in word order
};

template <class T>
class PlanWriter {
public:
    PlanWriter(const T& object, ImagePlan<T>& plan) : base_(reinterpret_cast<const char*>(&object)), plan_(plan) {}

    template <class V>
    void value(const char*, const V& field) {
        static_assert(!std::is_pointer_v<std::remove_all_extents_t<V>>, "a reference field goes through pointer()");
        auto* mask = reinterpret_cast<unsigned char*>(plan_.fieldBytes.data());
        std::memset(mask + offsetOf(&field), 0xff, sizeof field);
    }
    template <class P>
    void pointer(const char*, P const& field) {
        special(&field, ImagePlan<T>::Kind::REFERENCE);
    }
    template <class P, std::size_t N>
    void pointers(const char*, P const (&field)[N]) {
        for (const P& p : field) pointer("", p);
    }
    void text(const char*, const char* const& field) { special(&field, ImagePlan<T>::Kind::TEXT); }
    // The class table word at the object's start: the class it is.
    void classTable(const CMover& object) { special(&object, ImagePlan<T>::Kind::REFERENCE); }

private:
    std::size_t offsetOf(const void* field) const {
        return static_cast<std::size_t>(static_cast<const char*>(field) - base_);
    }
    void special(const void* field, typename ImagePlan<T>::Kind kind) {
        const std::size_t at = offsetOf(field);
        // References are 8-byte words at 8-byte offsets on every target we build.
        if (at % 8 != 0) std::abort();
        plan_.specials.push_back({static_cast<std::uint32_t>(at / 8), kind});
    }

    const char* base_;
    ImagePlan<T>& plan_;
};

// Lists each field the descriptions name as "  PREFIX.NAME VALUE" lines.
class FieldLister {
public:
    FieldLister(std::string& out, std::string prefix, const Identities& ids)
        : out_(out), prefix_(std::move(prefix)), ids_(ids) {}

    template <class V>
    void value(const char* name, const V& field) {
        if constexpr (std::is_array_v<V>) {
            for (std::size_t i = 0; i < std::extent_v<V>; ++i) line(indexed(name, i), text(field[i]));
        } else if constexpr (is_std_array<V>::value) {
            for (std::size_t i = 0; i < field.size(); ++i) line(indexed(name, i), text(field[i]));
        } else {
            line(name, text(field));
        }
    }
    template <class P>
    void pointer(const char* name, P const& field) {
        line(name, ids_.text(field));
    }
    template <class P, std::size_t N>
    void pointers(const char* name, P const (&field)[N]) {
        for (std::size_t i = 0; i < N; ++i) line(indexed(name, i), ids_.text(field[i]));
    }
    void text(const char* name, const char* const& field) {
        line(name, field != nullptr ? "\"" + std::string(field) + "\"" : "(none)");
    }
    void classTable(const CMover& object) {
        const void* table = nullptr;
        std::memcpy(&table, static_cast<const void*>(&object), sizeof table);
        line("class", ids_.text(table));
    }
    FieldLister nested(const std::string& name) const { return FieldLister(out_, prefix_ + "." + name, ids_); }

private:
    static std::string indexed(const char* name, std::size_t i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    }
    template <class V>
    static std::string text(const V& v) {
        if constexpr (std::is_floating_point_v<V>) {
            char t[40];
            std::snprintf(t, sizeof t, "%.17g", static_cast<double>(v));
            return t;
        } else if constexpr (std::is_enum_v<V>) {
            return std::to_string(static_cast<long long>(v));
        } else {
            return std::to_string(static_cast<long long>(v));
        }
    }
    static std::string hex(std::uint64_t v) {
        char t[24];
        std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(v));
        return t;
    }
    void line(const std::string& name, const std::string& value) {
        out_ += "  ";
        out_ += prefix_;
        out_ += '.';
        out_ += name;
        out_ += ' ';
        out_ += value;
        out_ += '\n';
    }

    std::string& out_;
    std::string prefix_;
    const Identities& ids_;
};

// --- The fields of the object family ---
// Every field of the records, in their order. A field added to a record is
// added here too (the size checks below fail until it is).

static_assert(sizeof(CMover) == 744, "a new CMover field belongs in describeMover");
static_assert(sizeof(COption) == 760, "a new COption field belongs in describeOption");
static_assert(sizeof(CMyShot) == 792, "a new CMyShot field belongs in describeRecord");
static_assert(sizeof(CMyShip) == 10064, "a new CMyShip field belongs in describeShip");

template <class V>
void describeMover(const CMover& r, V& v) {
    v.classTable(r);
    v.pointer("onUpdate", r.onUpdate);
    v.pointer("onDraw", r.onDraw);
    v.pointer("onDrawSecond", r.onDrawSecond);
    v.pointer("onHit", r.onHit);
    v.pointer("onAuxiliary", r.onAuxiliary);
    v.pointer("onExtraDraw", r.onExtraDraw);
    v.value("state", r.state);
    v.value("serial", r.serial);
    v.value("age", r.age);
    v.value("timer", r.timer);
    v.value("x", r.x);
    v.value("y", r.y);
    v.value("height", r.height);
    v.value("historyX", r.historyX);
    v.value("historyY", r.historyY);
    v.value("workValues", r.workValues);
    v.value("boxLeft", r.boxLeft);
    v.value("boxRight", r.boxRight);
    v.value("boxUp", r.boxUp);
    v.value("boxDown", r.boxDown);
    v.value("vx", r.vx);
    v.value("vy", r.vy);
    v.value("speed", r.speed);
    v.value("frictionX", r.frictionX);
    v.value("frictionY", r.frictionY);
    v.value("angle", r.angle);
    v.value("workAngle", r.workAngle);
    v.value("angularSpeed", r.angularSpeed);
    v.value("workValue", r.workValue);
    v.value("pattern", r.pattern);
    v.value("scale", r.scale);
    v.pointer("images", r.images);
    v.pointer("shadowImages", r.shadowImages);
    v.value("itemKind", r.itemKind);
    v.pointer("parent", r.parent);
    v.pointer("link", r.link);
    v.pointers("children", r.children);
    v.pointer("shadow", r.shadow);
    v.pointer("aimShip", r.aimShip);
    v.pointer("targetHolder", r.targetHolder);
    v.value("maxHp", r.maxHp);
    v.value("hp", r.hp);
    v.value("workCount", r.workCount);
    v.value("hitThisFrame", r.hitThisFrame);
    v.value("hitLastFrame", r.hitLastFrame);
    v.value("lastHitKind", r.lastHitKind);
    v.value("lastHitValue", r.lastHitValue);
    v.value("kind", r.kind);
    v.value("lockCount1P", r.lockCount1P);
    v.value("lockCount2P", r.lockCount2P);
    v.value("lockCapacity", r.lockCapacity);
    v.value("killScore", r.killScore);
    v.value("bonusValue", r.bonusValue);
    v.value("starCount", r.starCount);
    v.value("shakeWithScreen", r.shakeWithScreen);
    v.value("workFlag", r.workFlag);
    v.value("noCollision", r.noCollision);
    v.pointer("onEvent", r.onEvent);
    v.value("drawLayer", r.drawLayer);
    v.pointer("orderList", r.orderList);
    v.value("alpha", r.alpha);
    v.value("brightness", r.brightness);
    v.value("workA", r.workA);
    v.value("workB", r.workB);
    v.value("animSpeed", r.animSpeed);
    v.value("animCounter", r.animCounter);
    v.value("framesPerCycle", r.framesPerCycle);
    v.value("frameCount", r.frameCount);
    v.value("frame", r.frame);
    v.value("workC", r.workC);
    v.value("shadowFrame", r.shadowFrame);
    v.text("label", r.label);
    v.value("guardWord", r.guardWord);
}

template <class V>
void describeRecord(const CMover& r, V& v) {
    describeMover(r, v);
}

template <class V>
void describeRecord(const CMyShot& r, V& v) {
    describeMover(r, v);
    v.pointer("shotUpdate", r.shotUpdate);
    v.pointer("shotHit", r.shotHit);
    v.pointer("shotDraw", r.shotDraw);
    v.value("damage", r.damage);
    v.value("gunTargetSerial", r.gunTargetSerial);
    v.value("killCode", r.killCode);
    v.value("killValue", r.killValue);
}

template <class V>
void describeOption(const COption& r, V& v) {
    describeMover(r, v);
    v.pointer("optionUpdate", r.optionUpdate);
    v.value("optionIndex", r.optionIndex);
}

template <class V>
void describeShip(const CMyShip& s, V& v) {
    describeMover(s, v);
    v.pointer("shipUpdate", s.shipUpdate);
    v.pointer("shipHit", s.shipHit);
    v.pointer("shipDraw", s.shipDraw);
    v.pointer("fireAction", s.fireAction);
    v.pointer("fireRoutine", s.fireRoutine);
    v.pointer("heldFireRoutine", s.heldFireRoutine);
    v.pointer("lockReleaseRoutine", s.lockReleaseRoutine);
    v.value("lockHeld", s.lockHeld);
    v.value("fireCooldown", s.fireCooldown);
    v.value("speeds.normalX", s.speeds.normalX);
    v.value("speeds.normalY", s.speeds.normalY);
    v.value("speeds.heldX", s.speeds.heldX);
    v.value("speeds.heldY", s.speeds.heldY);
    v.value("speeds.breakX", s.speeds.breakX);
    v.value("speeds.breakY", s.speeds.breakY);
    v.value("speeds.breakHeldX", s.speeds.breakHeldX);
    v.value("speeds.breakHeldY", s.speeds.breakHeldY);
    v.value("speeds.doubleBreakX", s.speeds.doubleBreakX);
    v.value("speeds.doubleBreakY", s.speeds.doubleBreakY);
    v.value("speeds.doubleBreakHeldX", s.speeds.doubleBreakHeldX);
    v.value("speeds.doubleBreakHeldY", s.speeds.doubleBreakHeldY);
    v.value("shipType", s.shipType);
    v.pointer("auraImages", s.auraImages);
    v.value("pathX", s.pathX);
    v.value("pathY", s.pathY);
    v.value("pathIndex", s.pathIndex);
    v.value("lockRadius", s.lockRadius);
    v.value("lockRadiusBase", s.lockRadiusBase);
    v.value("bankH", s.bankH);
    v.value("bankV", s.bankV);
    v.value("bankStepFrames", s.bankStepFrames);
    v.value("moveCounterH", s.moveCounterH);
    v.value("moveCounterV", s.moveCounterV);
    for (int i = 0; i < SHIP_OPTION_COUNT; ++i) {
        if constexpr (std::is_same_v<V, FieldLister>) {
            FieldLister option = v.nested("options[" + std::to_string(i) + "]");
            describeOption(s.options[i], option);
        } else {
            describeOption(s.options[i], v);
        }
    }
    v.value("deployedOptions", s.deployedOptions);
    v.value("lockCount", s.lockCount);
    v.value("lockShotsInFlight", s.lockShotsInFlight);
    v.value("maxLocks", s.maxLocks);
    v.pointers("lockedTargets", s.lockedTargets);
    v.value("lockedTargetCount", s.lockedTargetCount);
    v.value("lastVolleySize", s.lastVolleySize);
    v.value("breakState", s.breakState);
    v.pointer("input", s.input);
}

template <class T>
void describe(const T& record, auto& v) {
    if constexpr (std::is_same_v<T, CMyShip>) describeShip(record, v);
    else describeRecord(record, v);
}

template <class T>
const ImagePlan<T>& imagePlan(const T& any) {
    static const ImagePlan<T> plan = [&any] {
        ImagePlan<T> p;
        PlanWriter<T> writer(any, p);
        describe(any, writer);
        for (std::size_t i = 0; i < ImagePlan<T>::WORDS; ++i) {
            const bool special = std::any_of(p.specials.begin(), p.specials.end(),
                                             [i](const auto& s) { return s.word == i; });
            if (!special && p.fieldBytes[i] != ~0ull) p.partials.push_back({static_cast<std::uint32_t>(i), p.fieldBytes[i]});
        }
        auto sorted = p.specials;
        std::sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return x.word < y.word; });
        for (const auto& special : sorted) {
            if (!p.runs.empty() && p.runs.back().end == special.word && p.runs.back().kind == special.kind) ++p.runs.back().end;
            else p.runs.push_back({special.word, special.word + 1, special.kind});
        }
        return p;
    }();
    return plan;
}

// A record's bytes into its image, in 16-byte moves the compiler keeps as
// they are (a copy of this size otherwise becomes a string move, whose stores
// hold up the reads of the image that follow).
template <std::size_t BYTES, std::size_t... CHUNK>
[[gnu::always_inline]] inline void copyChunks(unsigned char* to, const unsigned char* from, std::index_sequence<CHUNK...>) {
    (std::memcpy(to + 16 * CHUNK, from + 16 * CHUNK, 16), ...);
    if constexpr (BYTES % 16 != 0) std::memcpy(to + BYTES / 16 * 16, from + BYTES / 16 * 16, BYTES % 16);
}

template <class T>
void copyRecord(std::uint64_t* words, const T& record) {
    auto* to = reinterpret_cast<unsigned char*>(words);
    const auto* from = reinterpret_cast<const unsigned char*>(&record);
    if constexpr (sizeof(T) <= 1024) copyChunks<sizeof(T)>(to, from, std::make_index_sequence<sizeof(T) / 16>());
    else std::memcpy(to, from, sizeof(T));
}

// A record's image: its bytes in one copy, the padding masked off the few
// words that hold some, then each reference replaced by its identity and
// each text by its hash, all in their own 8-byte words.
template <class T>
void buildImage(const T& record, const Identities& ids, std::uint64_t* words) {
    static_assert(sizeof(T) % 8 == 0, "records are whole words");
    const ImagePlan<T>& plan = imagePlan(record);
    copyRecord(words, record);
    // The words to change are read from the record, not from the copy just made.
    const auto word = [&record](std::size_t w) {
        std::uint64_t v = 0;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(&record) + 8 * w, sizeof v);
        return v;
    };
    for (const auto& partial : plan.partials) words[partial.word] = word(partial.word) & partial.mask;
    // A null reference is 0 in the image: most links and lists stand empty.
    for (const auto& run : plan.runs) {
        const std::uint32_t end = run.end;
        if (run.kind == ImagePlan<T>::Kind::TEXT) {
            for (std::uint32_t w = run.begin; w < end; ++w) {
                const std::uint64_t raw = word(w);
                words[w] = raw == 0 ? 0 : textHash(reinterpret_cast<const char*>(raw));
            }
        } else {
            for (std::uint32_t w = run.begin; w < end; ++w) {
                const std::uint64_t raw = word(w);
                words[w] = raw == 0 ? 0 : ids.of(reinterpret_cast<const void*>(raw));
            }
        }
    }
}

template <class T>
using Image = std::array<std::uint64_t, ImagePlan<T>::WORDS>;

template <class T>
std::uint64_t recordHash(const T& record, const Identities& ids) {
    Image<T> words;
    buildImage(record, ids, words.data());
    return hashWords(words.data(), words.size());
}

// --- Hashing several images at once ---
// The four lanes of hashWords are independent chains of multiplies: the
// platform's word lanes run them on the vector unit where there is one, and
// the images of four records keep four such chains going at once. The values
// are those of hashWords either way.

constexpr int BATCH = MOST_LANE_ARRAYS;
constexpr int MIX_SHIFT = 29;  // mixWord's
static_assert(WORD_LANES == 4, "hashWords has four lanes");

// The hashWords of up to BATCH images of n words each: the lanes over the
// whole groups of four, then the words past them (into the first lane) and
// the length, as hashWords ends.
void hashBatch(const std::uint64_t* const* images, int count, std::size_t n, std::uint64_t* hashes) {
    static constexpr std::uint64_t LANE_START[WORD_LANES] = {START, START ^ 1, START ^ 2, START ^ 3};
    std::uint64_t lanes[WORD_LANES * BATCH];
    mixWordLanes(images, count, n, LANE_START, MIX, MIX_SHIFT, lanes);
    const std::size_t whole = n / WORD_LANES * WORD_LANES;
    for (int k = 0; k < count; ++k) {
        std::uint64_t* lane = lanes + WORD_LANES * k;
        for (std::size_t i = whole; i < n; ++i) lane[0] = mixWord(lane[0], images[k][i]);
        std::uint64_t h = mixWord(START, n);
        for (int l = 0; l < WORD_LANES; ++l) h = mixWord(h, lane[l]);
        hashes[k] = h;
    }
}

// Asks for a record's bytes ahead of their use: the digest reads records
// the frame touched long before, which have left the nearest caches.
template <class T>
void fetchAhead(const T& record) {
    const char* bytes = reinterpret_cast<const char*>(&record);
    for (std::size_t at = 0; at < sizeof(T); at += 64) __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

template <class T>
void listRecord(std::string& out, const std::string& prefix, const T& record, const Identities& ids) {
    FieldLister lister(out, prefix, ids);
    describe(record, lister);
}

// --- The named state records ---

// A named record's field into its packed image: numbers as their bytes,
// enums as their number, references as their identity, arrays element by
// element.
template <class T>
void appendValue(std::vector<unsigned char>& out, const T& v, const Identities& ids) {
    const auto bytes = [&out](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        out.insert(out.end(), b, b + n);
    };
    if constexpr (std::is_enum_v<T>) {
        const auto n = static_cast<std::int32_t>(v);
        bytes(&n, sizeof n);
    } else if constexpr (std::is_pointer_v<T>) {
        const std::uint64_t id = ids.of(v);
        bytes(&id, sizeof id);
    } else if constexpr (requires { v.size(); v[0]; }) {
        using Element = std::remove_cvref_t<decltype(v[0])>;
        // An array of numbers is its bytes, element after element.
        if constexpr (std::is_arithmetic_v<Element> && requires { v.data(); }) bytes(v.data(), v.size() * sizeof(Element));
        else for (const auto& element : v) appendValue(out, element, ids);
    } else if constexpr (requires { v.forEachField([](const char*, const auto&) {}); }) {
        v.forEachField([&](const char*, const auto& field) { appendValue(out, field, ids); });
    } else {
        static_assert(std::is_arithmetic_v<T>, "a record field is a number, an enum, a reference or an array");
        bytes(&v, sizeof v);
    }
}

// A named record field's value as text, one (name suffix, text) per element.
template <class T, class Emit>
void emitValue(const std::string& name, const T& v, const Identities& ids, Emit&& emit) {
    if constexpr (std::is_enum_v<T>) {
        emit(name, std::to_string(static_cast<int>(v)));
    } else if constexpr (std::is_pointer_v<T>) {
        emit(name, ids.text(v));
    } else if constexpr (requires { v.size(); v[0]; }) {
        for (std::size_t i = 0; i < v.size(); ++i) emitValue(name + "[" + std::to_string(i) + "]", v[i], ids, emit);
    } else if constexpr (requires { v.forEachField([](const char*, const auto&) {}); }) {
        v.forEachField([&](const char* field, const auto& value) { emitValue(name + "." + field, value, ids, emit); });
    } else if constexpr (std::is_floating_point_v<T>) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        emit(name, text);
    } else {
        emit(name, std::to_string(v));
    }
}

// The words outside the records: the generator, the serial counter, the
// latest bullet cancel, and the rules of the settings that play reads
// (difficulty and lives, which a replay file does not hold: a playback
// under other rules plays another game, and shows it from its first frame).
void addLooseWords(Digest& d, const Identities& ids) {
    for (std::uint32_t word : randomGenerator.state) d.add(static_cast<std::uint64_t>(word));
    d.add(static_cast<std::uint64_t>(randomGenerator.index));
    d.add(static_cast<std::uint64_t>(randomGenerator.drawCount));
    d.add(static_cast<std::uint32_t>(serialCounter));
    d.add(ids.of(latestBulletCancel));
    d.add(static_cast<std::uint32_t>(settings.ruleWords[2]));
    d.add(static_cast<std::uint32_t>(settings.ruleWords[3]));
}

// The world's own words: the scene and the screen or stage script it runs,
// and the two draw-order lists.
void addWorldWords(Digest& d, const World& w, const Identities& ids) {
    d.add(ids.of(w.scene));
    d.add(ids.of(w.screen));
    for (const OrderList* list : {&w.largeEnemyOrder, &w.smallEnemyOrder}) {
        d.add(static_cast<std::uint32_t>(list->count));
        for (int i = 0; i < list->count && i < ORDER_LIST_CAPACITY; ++i) d.add(ids.of(list->items[i]));
    }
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
    f("inputRecord1", inputRecords[0]);
    f("inputRecord2", inputRecords[1]);
    f("worldPass", worldPass);
    f("fieldBounds", fieldBounds);
    f("playScene", playScene);
    f("breakLinks", breakLinks);
    f("scoreLinks", scoreLinks);
    f("runningResult", runningResult);
    f("resultCopy", resultCopy);
    f("hiScoreRecord", hiScoreRecord);
    f("playerPlayRecord1", playerPlayRecords[0]);
    f("playerPlayRecord2", playerPlayRecords[1]);
    f("cannonWords", cannonWords);
    f("bossBests", bossBests);
    f("stageClearWords", stageClearWords);
    f("transitionWords", transitionWords);
    f("stage2BossState", stage2BossState);
    f("extraBossState", extraBossState);
    f("stage4BossState", stage4BossState);
    f("timeAttackState", timeAttackState);
    f("stage3BossState", stage3BossState);
}

// Glow sprites only move, fade and go, and nothing reads them; a played game
// spends them on celebrations its playback by rule leaves out (the spark ring
// of a new best progress), so they stay out of the digest like the HUD.
bool isDrawingOnly(const MoverRecord& record) { return record.onUpdate == updateGlowSprite; }

// The pause menu's own record, live only while the recording stands still.
bool isPauseRecord(const MoverRecord& record) {
    const MoverCallback page = record.onUpdate;
    return page == updatePauseOpening || page == updatePausePage || page == updatePauseClosing ||
           page == updatePauseConfirmPage;
}

bool isLeftOutRecord(const MoverRecord& record) { return isDrawingOnly(record) || isPauseRecord(record); }

// What by rule differs between a played game and its playback, and what
// play does not read (a field of null: the whole record):
struct LeftOutField {
    const char* record;
    const char* field;
};
constexpr LeftOutField LEFT_OUT_FIELDS[] = {
    // The furthest progress of each game mode and the best item counts at
    // each boss: a playback keeps neither (they would part from the first
    // boss on), and play reads neither.
    {"stageProgress", "stageProgressByMode"},
    {"bossBests", nullptr},
    // The pause: opened by the live pads only, its frames not recorded, so
    // a playback has no pause where the recording had one and may have one
    // (the viewer's) where it had none.
    {"menuChoices", "pauseMenuOpen"},
    {"stage", "pauseLockFrames"},
    // The music's fade levels and step: each program fades its music by its
    // own rules (two channels, or the legacy viewer's one), and play reads
    // neither, so a replay plays the same game under both.
    {"stage", "musicChannelLevels"},
    {"stage", "musicFadeOutSpeed"},
    // The ship skin, for which the replay file has no room: it changes only
    // the images loaded into the ships' slots (of the same sizes) and the
    // ship icons of the panels, so a playback shows the standard skin.
    {"playSession", "shipImageVariant"},
    // Taken from the live pads before the frame's replay step, and read only
    // by the mode demonstration, which no recording covers.
    {"worldPass", "startHeld"},
    // Play time and each player's star count, which a playback does not
    // count and play does not read.
    {"playScene", "playTimeFrames"},
    {"playScene", "playingFrames"},
    {"playerPlayRecord1", "itemCount"},
    {"playerPlayRecord2", "itemCount"},
    // The clock at the end of a run, and the best score of this machine's
    // ranking tables, which the HUD and the name entry only show: a playback
    // has its own.
    {"runningResult", "dateTime"},
    {"resultCopy", "dateTime"},
    {"hiScoreRecord", nullptr},
    // The ship that started the latest break since start-up, kept over games
    // and read only by the upright layouts' gauge overlay: a playback started
    // after another game's break begins with another one.
    {"breakLinks", "breakStarterShip"},
};

// The fields of one record that stay out.
class LeftOutFields {
public:
    explicit LeftOutFields(const char* record) {
        for (const LeftOutField& f : LEFT_OUT_FIELDS)
            if (std::strcmp(record, f.record) == 0 && count_ < fields_.size()) fields_[count_++] = f.field;
    }
    bool has(const char* field) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (fields_[i] == nullptr || std::strcmp(field, fields_[i]) == 0) return true;
        return false;
    }

private:
    std::array<const char*, std::size(LEFT_OUT_FIELDS)> fields_{};
    std::size_t count_ = 0;
};

template <class Record>
std::uint64_t namedRecordHash(const char* name, const Record& record, const Identities& ids) {
    // Kept from digest to digest: grown once, then never allocated again.
    static std::vector<unsigned char> image;
    static std::vector<std::uint64_t> words;
    image.clear();
    const LeftOutFields leftOut(name);
    record.forEachField([&](const char* field, const auto& value) {
        if (!leftOut.has(field)) appendValue(image, value, ids);
    });
    words.assign((image.size() + 7) / 8, 0);
    if (!image.empty()) std::memcpy(words.data(), image.data(), image.size());
    return hashWords(words.data(), words.size());
}

// A named record's hash, kept with the record's bytes from digest to digest:
// its image is worked out from those bytes alone (references by their
// address), so bytes equal to the last digest's give its hash again, and
// most records stand still from frame to frame. NUMBER is the record's place
// in the walk.
template <class Record>
std::uint64_t keptRecordHash(std::size_t number, const char* name, const Record& record, const Identities& ids) {
    struct Kept {
        const void* address = nullptr;
        unsigned generation = 0;
        std::uint64_t hash = 0;
        std::vector<unsigned char> bytes;
    };
    static std::vector<Kept> kept;  // grown once, then never allocated again
    if (kept.size() <= number) kept.resize(number + 1);
    Kept& k = kept[number];
    const void* bytes = static_cast<const void*>(&record);
    if (k.address == bytes && k.generation == ids.generation() && k.bytes.size() == sizeof(Record) &&
        std::memcmp(k.bytes.data(), bytes, sizeof(Record)) == 0)
        return k.hash;
    k.address = bytes;
    k.generation = ids.generation();
    k.bytes.resize(sizeof(Record));
    std::memcpy(k.bytes.data(), bytes, sizeof(Record));
    k.hash = namedRecordHash(name, record, ids);
    return k.hash;
}

// A pool's share of the digest: its number, then the index and hash of each
// record it holds, in index order. The records held are listed first and
// hashed a batch at a time, each batch asked for from memory while the one
// before is hashed.
template <class T, int N>
void addPool(Digest& d, std::uint64_t number, const Pool<T, N>& pool, const Identities& ids) {
    d.add(number << 32);
    std::array<std::uint16_t, N> held;
    int count = 0;
    checkInUseMark(pool);
    for (int i = 0; i < walkEnd(pool); ++i) {
        const T& record = pool.records[i];
        if (record.state == MOVER_FREE || isLeftOutRecord(record)) continue;
        held[static_cast<std::size_t>(count++)] = static_cast<std::uint16_t>(i);
    }
    const auto at = [&](int k) -> const T& { return pool.records[held[static_cast<std::size_t>(k)]]; };
    for (int k = 0; k < count && k < BATCH && k < N; ++k) fetchAhead(at(k));
    std::array<Image<T>, BATCH> images;
    for (int k = 0; k < count; k += BATCH) {
        const int size = std::min(BATCH, count - k);
        for (int ahead = k + BATCH; ahead < count && ahead < k + 2 * BATCH && ahead < N; ++ahead) fetchAhead(at(ahead));
        const std::uint64_t* words[BATCH];
        for (int j = 0; j < size; ++j) {
            buildImage(at(k + j), ids, images[static_cast<std::size_t>(j)].data());
            words[j] = images[static_cast<std::size_t>(j)].data();
        }
        std::uint64_t hashes[BATCH];
        hashBatch(words, size, ImagePlan<T>::WORDS, hashes);
        for (int j = 0; j < size; ++j) {
            d.add(held[static_cast<std::size_t>(k + j)]);
            d.add(hashes[j]);
        }
    }
}

}  // namespace

std::uint64_t stateDigest(const World& w) {
    Digest d;
    const Identities ids(w);
    addWorldWords(d, w, ids);
    std::uint64_t number = 0;
    forEachPool(w, [&](const auto& pool) { addPool(d, ++number, pool, ids); });
    {
        Image<CMyShip> ship1;
        Image<CMyShip> ship2;
        buildImage(w.ship1, ids, ship1.data());
        buildImage(w.ship2, ids, ship2.data());
        const std::uint64_t* words[] = {ship1.data(), ship2.data()};
        std::uint64_t hashes[2];
        hashBatch(words, 2, ship1.size(), hashes);
        d.add(hashes[0]);
        d.add(hashes[1]);
    }
    d.add(recordHash(snapshotBreakController(), ids));
    d.add(recordHash(snapshotLockOnCounter(), ids));
    addLooseWords(d, ids);
    std::size_t named = 0;
    forEachDigestedRecord(w, [&](const char* name, const auto& record) {
        d.add(keptRecordHash(named++, name, record, ids));
    });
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
    const Identities ids(w);
    Digest worldWords;
    addWorldWords(worldWords, w, ids);
    line(" world", worldWords.value());
    int number = 0;
    forEachPool(w, [&](const auto& pool) {
        const std::string name = "pool " + std::to_string(++number);
        Digest whole;
        for (int i = 0; i < pool.count; ++i) {
            const auto& record = pool.records[i];
            if (record.state == MOVER_FREE || isLeftOutRecord(record)) continue;
            const std::uint64_t h = recordHash(record, ids);
            whole.add(static_cast<std::uint32_t>(i));
            whole.add(h);
            if (!withFields) continue;
            const std::string key = name + " record " + std::to_string(i);
            listRecord(out, key, record, ids);
            line(" " + key, h);
        }
        line(" " + name, whole.value());
    });
    for (const CMyShip* ship : {&w.ship1, &w.ship2}) {
        const char* name = ship == &w.ship1 ? "ship1" : "ship2";
        if (withFields) listRecord(out, name, *ship, ids);
        line(std::string(" ") + name, recordHash(*ship, ids));
    }
    Digest snapshotMovers;
    snapshotMovers.add(recordHash(snapshotBreakController(), ids));
    snapshotMovers.add(recordHash(snapshotLockOnCounter(), ids));
    line(" snapshotMovers", snapshotMovers.value());
    Digest words;
    addLooseWords(words, ids);
    line(" words", words.value());
    forEachDigestedRecord(w, [&](const char* name, const auto& record) {
        line(std::string(" ") + name, namedRecordHash(name, record, ids));
        if (!withFields) return;
        const LeftOutFields leftOut(name);
        record.forEachField([&](const char* field, const auto& value) {
            if (leftOut.has(field)) return;
            emitValue(std::string("  ") + name + "." + field, value, ids,
                      [&out](const std::string& key, const std::string& text) {
                          out += key;
                          out += ' ';
                          out += text;
                          out += '\n';
                      });
        });
    });
    return out;
}
