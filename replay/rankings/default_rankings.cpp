// The built-in rankings shown before any score is saved.
#include <cstring>

#include "core/sim/sim.hpp"
#include "replay/rankings/rankings.hpp"

// Fills a RankingTables with built-in rows. buildDefaultRankings zeroes the whole struct, then
// walks its three entry blocks in storage order. Each row takes its score and stars from rowBase,
// its common fields from fillDefaultRow and one or two names from drawDefaultName. The zeroing
// must come first, because the name copy writes no terminator. One build takes 340 draws from the
// random generator (160, 120 and 60 by block), so changing the loops changes the names and the
// draws that follow.
const char* const defaultRankingNames[DEFAULT_RANKING_NAME_COUNT] = {
    "ACE", "AXL", "BLITZ", "BOLT", "NOVA", "ZERO", "KAI", "REX", "ONYX", "VEGA",
    "STORM", "RAVEN", "JET", "MAX", "IVY", "ZED", "NEO", "LUX", "ORB", "FOX",
    "HAWK", "RYU", "KEN", "SAM", "TAK", "YUKI", "MIKA", "RIN", "SORA", "AOI",
    "DASH", "BLAZE", "VIPER", "COBRA", "TITAN", "ATLAS", "ORION", "LYNX", "PUMA", "WOLF",
    "AAA", "ABC", "XYZ", "GG", "OK", "YES", "NO", "HI-SCORE", "TOP.1", "NO.1",
    "STG", "SHMUP", "BULLET", "LASER", "BOMB", "BOOST", "BREAK", "LOCKON", "STAR", "STARS",
    "DX-7", "MK.II", "TYPE-A", "TYPE-B", "R-9", "X-1", "F-14", "SU-27", "MIG", "ZX-81",
    "P.A.M.", "K.O.", "J.D.", "T.T.", "A&B", "R&D", "M&M", "S.O.S.", "DR.K", "MR.X",
    "ALPHA", "BETA", "GAMMA", "DELTA", "OMEGA", "SIGMA", "THETA", "KAPPA", "ZETA", "ETA",
    "RED", "BLUE", "GREEN", "GOLD", "SILVER", "BLACK", "WHITE", "CYAN", "PINK", "NEON",
    "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN",
    "CPU", "1UP", "2UP", "P1", "P2", "HERO", "ACE!", "WIN!", "GO!", "ZAP!",
    "KID", "NINJA", "SAMURAI", "RONIN", "SHOGUN", "MONK", "SAGE", "ORACLE", "WIZ", "MAGE",
    "PILOT", "GUNNER", "CAPTAIN", "MAJOR", "COLONEL", "ADMIRAL", "CADET", "ROOKIE", "VET", "PRO",
    "COMET", "METEOR", "QUASAR", "PULSAR", "NEBULA", "GALAXY", "COSMOS", "SOLAR", "LUNA", "TERRA",
    "APEX", "PEAK", "SUMMIT", "ZENITH", "NADIR", "VERTEX", "CORE", "HALO", "AURA", "FLUX",
    "TURBO", "NITRO", "RUSH", "RIOT", "CHAOS", "HAVOC", "FURY", "RAGE", "WRATH", "DOOM",
    "JJ", "KK", "MM", "TT", "YY", "ZZ", "QQ", "XX", "VV", "WW",
    "BIT", "BYTE", "PIXEL", "VOXEL", "SPRITE", "TILE", "CHIP", "DISK", "RAM", "ROM",
    "SHADOW", "GHOST", "PHANTOM", "SPECTRE", "WRAITH", "SHADE", "ECHO", "MIRAGE", "OMEN", "SPIRIT",
    "IRON", "STEEL", "CHROME", "COBALT",
};

namespace {

constexpr char LOCAL_TAG_TEXT[] = "---------------";
constexpr char LOCAL_NOTE_TEXT[] = "----";

// One draw per name field, in table order: the draws are part of the
// generator's sequence between runs.
void drawDefaultName(char (&field)[RANKING_NAME_BYTES]) {
    // The bound passed is 203, the index of the last name in the table.
    const int slot = randomUpTo(DEFAULT_RANKING_NAME_COUNT - 1);
    const char* name = defaultRankingNames[slot];
    // Stops one byte short of the field and writes no NUL, so the field must already be zeroed. A
    // longer name would be cut, not overrun the field.
    for (std::size_t i = 0; i + 1 < sizeof field && name[i] != '\0'; ++i) field[i] = name[i];
}

// What every default row shares: position, score, stars, progress 1,
// 1900-01-01 00:00:00 and the local texts.
void fillDefaultRow(RankingEntry& e, int row, std::uint64_t score, int stars) {
    // Positions count from 1, as isSoundRankingEntry demands when a saved table is read back.
    e.position = row + 1;
    e.score = score;
    e.starsCollected = stars;
    e.progressCode = 1;
    // A year below 1901 makes the ranking screen print dashes in place of a date. The time fields
    // keep the zeros of the memset.
    e.date[0] = 1900;
    e.date[1] = 1;
    e.date[2] = 1;
    std::memcpy(e.tagText, LOCAL_TAG_TEXT, sizeof LOCAL_TAG_TEXT);
    std::memcpy(e.noteText, LOCAL_NOTE_TEXT, sizeof LOCAL_NOTE_TEXT);
}

struct RowBase {
    std::uint64_t score;
    int stars;
};

// S and T of a row: 10,000,000 and 10,000 down by a tenth a row; TIME
// ATTACK from 7,000,000 and 7,000 down by 500,000 and 500.
RowBase rowBase(int mode, int row) {
    // Row 9 gets 2,500,000 and 2,500 here, and 1,000,000 and 1,000 below. The score is unsigned
    // and would wrap from row 15 here and from row 11 below, so more rows need smaller steps.
    if (mode == 3) return {7000000u - 500000u * static_cast<unsigned>(row), 7000 - 500 * row};
    return {10000000u - 1000000u * static_cast<unsigned>(row), 10000 - 1000 * row};
}

}  // namespace

void buildDefaultRankings(RankingTables& tables) {
    std::memset(&tables, 0, sizeof tables);
    for (int mode = 0; mode < RANKING_FULL_RUN_MODES; ++mode)
        for (int ship = 0; ship < RANKING_SHIPS; ++ship)
            for (int r = 0; r < RANKING_ROWS; ++r) {
                RankingEntry& e = tables.fullRun[mode][ship][r];
                const RowBase b = rowBase(mode, r);
                fillDefaultRow(e, r, b.score, b.stars);
                e.bestLevel = 100 - r;
                e.killCount = 100 - r;
                e.bestBoostCount = 3600;
                e.ship1P = ship;
                drawDefaultName(e.name1P);
                // Progress is stage 1, so the whole score counts as earned there; the details
                // window reads stage scores from index 1.
                e.stageScores[1] = b.score;
            }
    for (int mode = 0; mode < RANKING_STAGE1_MODES; ++mode)
        for (int ship = 0; ship < RANKING_SHIPS; ++ship)
            for (int r = 0; r < RANKING_ROWS; ++r) {
                RankingEntry& e = tables.stage1[mode][ship][r];
                const RowBase b = rowBase(mode, r);
                // A tenth of the full-run values: 1,000,000 and 1,000 at the top, 100,000 and 100
                // in row 9.
                fillDefaultRow(e, r, b.score / 10, b.stars / 10);
                e.bestLevel = 100 - r;
                e.killCount = 100 - r;
                e.bestBoostCount = 1800;
                e.ship1P = ship;
                drawDefaultName(e.name1P);
            }
    for (int mode = 0; mode < RANKING_TWO_PLAYER_MODES; ++mode)
        for (int r = 0; r < RANKING_ROWS; ++r) {
            RankingEntry& e = tables.twoPlayer[mode][r];
            const RowBase b = rowBase(mode, r);
            fillDefaultRow(e, r, b.score, b.stars);
            e.bestLevel = 200 - r;
            e.bestBoostCount = 3600;
            e.ship1P = 0;
            e.ship2P = 1;
            drawDefaultName(e.name1P);
            // The second draw of the row; swapping it with the first would give the players each
            // other's names.
            drawDefaultName(e.name2P);
            e.stageScores[1] = b.score;
        }
    // Every ship gets the same pace of ten kills a second. The last value, 1790 at second 179,
    // fits 16 bits.
    for (auto& pace : tables.timeAttackPace)
        for (int i = 0; i < TIME_ATTACK_PACE_SECONDS; ++i) pace[i] = static_cast<std::uint16_t>(10 * i);
}
