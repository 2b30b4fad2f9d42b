/*
 * Checks that the enemy blast indexes run over consecutive sound effect slots and that the right
 * file belongs to each. For every index a marker handle goes into the slot, enemyBlastSound must
 * return it, and the file table is then searched for the entry pointing at that slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/audio/audio.hpp"

namespace {

// The file each enemy explosion index plays, found through its slot.
std::string fileOfSlotHolding(int handleSlotIndex) {
    for (int i = 0; i < soundEffectFileCount; ++i)
        if (soundEffectFiles[i].slot == &soundEffectSlots[handleSlotIndex]) return soundEffectFiles[i].path;
    return "";
}

TEST(EnemyBlastSounds, ElevenIndexesInTheirOrderAndNothingOutside) {
    const char* expected[ENEMY_BLAST_SOUND_COUNT] = {
        "blast/enemy/zakoFly01/bom25.wav",      "blast/enemy/middleEnemy01/bom14.wav",
        "blast/enemy/middleEnemy01/bom13_c.wav", "blast/enemy/zakoTank01/bom23.wav",
        "blast/enemy/zakoTank02/bom24.wav",     "blast/enemy/zakoTank02/bom19_a.wav",
        "blast/enemy/zakoTank01/bom17_a.wav",   "blast/enemy/middleEnemy01/don10_b.wav",
        "blast/enemy/middleEnemy01/bom33.wav",  "blast/enemy/bigTank01/don06.wav",
        "blast/enemy/bigTank01/don08.wav",
    };
    for (int i = 0; i < ENEMY_BLAST_SOUND_COUNT; ++i) {
        // Distinct markers expose a lookup that lands on a neighbour: index 3 must give 1003, so
        // 1002 would fail.
        soundEffectSlots[SE_BLAST_ENEMY_ZAKOFLY01_BOM25 + i] = 1000 + i;
        EXPECT_EQ(enemyBlastSound(i), 1000 + i);
        const std::string path = fileOfSlotHolding(SE_BLAST_ENEMY_ZAKOFLY01_BOM25 + i);
        EXPECT_NE(path.find(expected[i]), std::string::npos) << i << ": " << path;
        // Cleared again so that the marker, which no loader produced, does not outlive its check.
        soundEffectSlots[SE_BLAST_ENEMY_ZAKOFLY01_BOM25 + i] = -1;
    }
    EXPECT_EQ(enemyBlastSound(-1), -1);
    EXPECT_EQ(enemyBlastSound(ENEMY_BLAST_SOUND_COUNT), -1);
}

}  // namespace
