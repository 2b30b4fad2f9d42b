#pragma once
// The achievement table, its pop-up images, the service flag, the load
// limit an unlock's image load touches and the replay session an unlock
// checks, kept before a test that unlocks and put back after it.
#include <cstring>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "replay/achievements/achievements.hpp"
#include "replay/replay.hpp"

struct SavedAchievements {
    AchievementRecord records[ACHIEVEMENT_TABLE_SIZE]{};
    int icons[std::size(achievementIconSlots)]{};
    int base[std::size(achievementBaseSlots)]{};
    int shutter[std::size(achievementShutterSlots)]{};
    unsigned char steam = 0;
    int loadLimit = 0;
    ReplaySession replay{};

    void save() {
        std::memcpy(records, achievementRecords, sizeof records);
        std::memcpy(icons, achievementIconSlots, sizeof icons);
        std::memcpy(base, achievementBaseSlots, sizeof base);
        std::memcpy(shutter, achievementShutterSlots, sizeof shutter);
        steam = steamAvailable;
        loadLimit = asyncLoadLimit;
        replay = replaySession;
    }
    void restore() const {
        std::memcpy(achievementRecords, records, sizeof records);
        std::memcpy(achievementIconSlots, icons, sizeof icons);
        std::memcpy(achievementBaseSlots, base, sizeof base);
        std::memcpy(achievementShutterSlots, shutter, sizeof shutter);
        steamAvailable = steam;
        asyncLoadLimit = loadLimit;
        replaySession = replay;
    }
};
