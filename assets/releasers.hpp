#pragma once
// Releasers as data: the music slots, the releasers called first, and the
// slots freed in order; the carry-over state keeps some of them loaded.
#include <span>

struct AssetList;

struct SlotArrayRef {
    int* slots;
    int count;
};

// One slot array, or every slot array a loader list fills (all variants).
struct ReleaseEntry {
    int* slots;
    int count;
    const AssetList* list;
};

struct Releaser;
struct Releaser {
    const char* name;
    std::span<const int> music;
    std::span<const Releaser* const> calls;  // run first, in order
    std::span<const ReleaseEntry> frees;
    std::span<const SlotArrayRef> keptInCarryOver;
    std::span<const SlotArrayRef> keptInTimeAttack;
};

// The stage intro of a normal stage transition, or any time in a training
// run: the images the next stage uses again stay loaded.
bool isCarryOverState();
void runReleaser(const Releaser& releaser);
// Calls back with every slot array of a list, sublists included, in row order.
void forEachListSlotArray(const AssetList& list, void (*visit)(int* slots, int count, void* context), void* context);

extern const Releaser stage1AssetsReleaser;
extern const Releaser stage1BackgroundImagesReleaser;
extern const Releaser stage1EnemyImagesReleaser;
extern const Releaser stage1BossAreaImagesReleaser;
extern const Releaser stage2AssetsReleaser;
extern const Releaser stage2EarlyEnemyImagesReleaser;
extern const Releaser stage2MidBossImagesReleaser;
extern const Releaser stage2EnemyImagesReleaser;
extern const Releaser stage2BossAreaImagesReleaser;
extern const Releaser stage2BossImagesReleaser;
extern const Releaser stage3AssetsReleaser;
extern const Releaser middleEnemy05ImagesReleaser;
extern const Releaser stage3MidBossImagesReleaser;
extern const Releaser stage3EnemyImagesReleaser;
extern const Releaser stage3BossImagesReleaser;
extern const Releaser stage4AssetsReleaser;
extern const Releaser stage4FirstHalfViewImagesReleaser;
extern const Releaser stage4ViewImagesReleaser;
extern const Releaser stage4MidBossImagesReleaser;
extern const Releaser stage4EnemyImagesReleaser;
extern const Releaser stage4BossImagesReleaser;
extern const Releaser stage5AssetsReleaser;
extern const Releaser stage5EarlyEnemyImagesReleaser;
extern const Releaser stage5EarlyBackgroundImagesReleaser;
extern const Releaser stage5SecondEnemyImagesReleaser;
extern const Releaser stage5MidBossImagesReleaser;
extern const Releaser stage5MidBossAreaImagesReleaser;
extern const Releaser stage5EnemyImagesReleaser;
extern const Releaser stage5CoreImagesReleaser;
extern const Releaser stage5BossImagesReleaser;
extern const Releaser timeAttackAssetsReleaser;
extern const Releaser timeAttackEnemyImagesReleaser;
extern const Releaser timeAttackMidBossImagesReleaser;
extern const Releaser timeAttackStageImagesReleaser;
extern const Releaser timeAttackBossImagesReleaser;
extern const Releaser bossGaugeImagesReleaser;
extern const Releaser stageClearAssetsReleaser;
extern const Releaser warningImagesReleaser;
extern const Releaser breakModeStartImagesReleaser;
extern const Releaser doubleBreakImagesReleaser;
extern const Releaser logoImagesReleaser;
extern const Releaser gameOverAssetsReleaser;
extern const Releaser continueImagesReleaser;
extern const Releaser titleAssetsReleaser;
extern const Releaser selectScreenAssetsReleaser;
extern const Releaser modeSelectImagesReleaser;
extern const Releaser shipSelectImagesReleaser;
extern const Releaser shipSelectDetailImagesReleaser;
extern const Releaser rankingScreenImagesReleaser;
extern const Releaser nameEntryLanguageImagesReleaser;
extern const Releaser nameEntryImagesReleaser;
extern const Releaser endingImagesReleaser;
extern const Releaser rankingViewImagesReleaser;
extern const Releaser tutorialImagesReleaser;

extern const Releaser* const allReleasers[];
extern const int allReleaserCount;
