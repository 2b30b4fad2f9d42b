// The score file's bytes: the tables as they lie in memory, checked entry by
// entry before anything is taken from a file.
#include <bit>
#include <cstring>

#include "replay/rankings/rankings.hpp"

// The file is the record's own little-endian bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

template <std::size_t N>
bool endsInside(const char (&field)[N]) {
    return std::memchr(field, '\0', N) != nullptr;
}

bool isShipType(std::int32_t ship) { return ship >= 0 && ship < RANKING_SHIPS; }

// Stages 0..5, and 6 for a run registered at the extra boss's stage.
bool isProgressCode(std::int32_t code) {
    return (code >= 0 && code <= 6) || code == 99 || code == 999 || code == 6001 || code == 6002;
}

template <std::size_t N>
bool tableIsSound(const RankingEntry (&table)[N]) {
    for (std::size_t r = 0; r < N; ++r)
        if (!isSoundRankingEntry(table[r], static_cast<int>(r))) return false;
    return true;
}

}  // namespace

bool isSoundRankingEntry(const RankingEntry& e, int row) {
    // Positions, progress codes, boss flags and ships pick images and table
    // rows on the ranking screen; the texts are drawn as C strings.
    return e.position == row + 1 && isProgressCode(e.progressCode) && e.bossReached <= 1 && isShipType(e.ship1P) &&
           isShipType(e.ship2P) && endsInside(e.name1P) && endsInside(e.name2P) && endsInside(e.tagText) &&
           endsInside(e.noteText);
}

void encodeScoreFile(const RankingTables& tables, unsigned char* out) { std::memcpy(out, &tables, sizeof tables); }

bool installScoreFileImage(const unsigned char* image, std::size_t size, RankingTables& tables) {
    if (image == nullptr || size != SCORE_FILE_SIZE) return false;
    // A separate copy, so a refused file changes nothing.
    static RankingTables read;
    std::memcpy(&read, image, sizeof read);
    for (const auto& mode : read.fullRun)
        for (const auto& table : mode)
            if (!tableIsSound(table)) return false;
    for (const auto& mode : read.stage1)
        for (const auto& table : mode)
            if (!tableIsSound(table)) return false;
    for (const auto& table : read.twoPlayer)
        if (!tableIsSound(table)) return false;
    // The pace block of the file is never taken: the defaults stay.
    std::memcpy(tables.fullRun, read.fullRun, sizeof read.fullRun);
    std::memcpy(tables.stage1, read.stage1, sizeof read.stage1);
    std::memcpy(tables.twoPlayer, read.twoPlayer, sizeof read.twoPlayer);
    return true;
}
