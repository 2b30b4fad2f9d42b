// libFuzzer target for the score-file reader.
//
// The first byte picks the form: 0 the input as the whole file (refused
// unless exactly a score file's size); otherwise a whole file of sound
// default entries with the input laid over the entry that byte names, so
// the checks of every field are reached. Whatever is taken must be an
// entry the screens can trust.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "replay/rankings/rankings.hpp"

namespace {

const std::vector<std::uint8_t>& soundImage() {
    static const std::vector<std::uint8_t> image = [] {
        static RankingTables t;
        for (int i = 0; i < 16 + 12 + 3; ++i)
            for (int r = 0; r < RANKING_ROWS; ++r) {
                RankingEntry& e = (&t.fullRun[0][0][0])[i * RANKING_ROWS + r];
                e.position = r + 1;
                e.progressCode = 1;
            }
        std::vector<std::uint8_t> bytes(SCORE_FILE_SIZE);
        encodeScoreFile(t, bytes.data());
        return bytes;
    }();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static RankingTables tables;
    std::memset(&tables, 0, sizeof tables);
    if (data[0] == 0) {
        if (installScoreFileImage(data + 1, size - 1, tables) && size - 1 != SCORE_FILE_SIZE) __builtin_trap();
    } else {
        std::vector<std::uint8_t> image = soundImage();
        const std::size_t entry = (data[0] - 1u) % (31u * RANKING_ROWS);
        const std::size_t n = size - 1 < sizeof(RankingEntry) ? size - 1 : sizeof(RankingEntry);
        std::memcpy(&image[entry * sizeof(RankingEntry)], data + 1, n);
        if (!installScoreFileImage(soundImage().data(), SCORE_FILE_SIZE, tables)) __builtin_trap();
        (void)installScoreFileImage(image.data(), image.size(), tables);
    }
    const RankingEntry* rows = &tables.fullRun[0][0][0];
    for (int i = 0; i < 31 * RANKING_ROWS; ++i)
        if (!isSoundRankingEntry(rows[i], i % RANKING_ROWS) && rows[i].position != 0) __builtin_trap();
    return 0;
}
