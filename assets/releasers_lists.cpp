// The releasers' slot lists: what each releaser frees, in order, and what
// stays loaded in the carry-over state.
#include "assets/asset_groups.hpp"
#include "assets/asset_lists.hpp"
#include "assets/releasers.hpp"

// Slots of the ranking views that the ranking screen fills itself.
int ranSLbSlots[1]; int ranSLcSlots[1]; int ranSObSlots[1]; int ranSOcSlots[1];

namespace {
// Music numbers are listed separately from image slots. Number 3 also stands in
// stage1BossAreaImagesReleaserMusic, which belongs to a releaser this one calls, so a full stage 1
// release names it twice.
const int stage1AssetsReleaserMusic[] = {2, 3, 24};
// These pointers are taken before the three releasers are defined further down. That works because
// the header has already declared them and an object's address is a constant, so the order of
// definitions in this file does not matter. A new stage 1 releaser must be added here to take part
// in the full stage release.
const Releaser* const stage1AssetsReleaserCalls[] = {&stage1BackgroundImagesReleaser, &stage1EnemyImagesReleaser, &stage1BossAreaImagesReleaser};
// A row of the form {array, count} names the slots directly. The count is a bare number that the
// compiler does not check against the array, so it has to be changed by hand wherever the array's
// size changes. The same arrays recur in other lists of this file, for example tank02BaseSlots
// with 96 in several stages.
const ReleaseEntry stage1AssetsReleaserFrees[] = {
    {stage01BgBossSlots, 100},
    {zakoFly01Slots, 32},
    {zakoFly01ShadowSlots, 17},
    {tank01BaseSlots, 160},
    {tank01CannonSlots, 32},
    {tank01ShadowSlots, 32},
    {tank02BaseSlots, 96},
    {tank02CannonSlots, 32},
    {tank02ShadowSlots, 32},
};
// Holds eight of the nine rows above; stage01BgBossSlots is left out, so it is freed even in the
// carry-over state. The eight arrays are named again, with the same counts, in
// stage2BossAreaImagesReleaserFrees, which is where stage 2 gives them up. A row added here needs
// a later releaser that names it too.
const SlotArrayRef stage1AssetsReleaserKept[] = {{zakoFly01Slots, 32}, {zakoFly01ShadowSlots, 17}, {tank01BaseSlots, 160}, {tank01CannonSlots, 32}, {tank01ShadowSlots, 32}, {tank02BaseSlots, 96}, {tank02CannonSlots, 32}, {tank02ShadowSlots, 32}};
}  // namespace
// The designated initializers must follow the order in which Releaser declares its members, so a
// new field cannot be slotted in at random. A namespace-scope const is private to its file unless
// it was declared extern first, which is why this object stands outside the unnamed namespace
// while its tables stay inside. The name is plain text that matches the wrapper function below and
// does not follow a rename.
const Releaser stage1AssetsReleaser = {.name = "releaseStage1Assets", .music = stage1AssetsReleaserMusic, .calls = stage1AssetsReleaserCalls, .frees = stage1AssetsReleaserFrees, .keptInCarryOver = stage1AssetsReleaserKept};
// The wrapper only hands its table to runReleaser, so changing what is released means editing the
// lists, not this function. Releasers named in a calls list are reached through their objects and
// do not pass through their own wrappers; extra work put in a wrapper would be skipped on that
// path.
void releaseStage1Assets() { runReleaser(stage1AssetsReleaser); }

namespace {
// The four submarine arrays also stand in stage1EnemyImagesReleaserFrees with the same counts.
// This shorter list lets them go early, while the enemy list covers them when this releaser was
// not run on its own. Change both lists together.
const ReleaseEntry stage1BackgroundImagesReleaserFrees[] = {
    {submarineSlots, 2},
    {submarineOpenSlots, 8},
    {submarine3DSlots, 1},
    {submarineCatapaltSlots, 1},
};
}  // namespace
const Releaser stage1BackgroundImagesReleaser = {.name = "releaseStage1BackgroundImages", .frees = stage1BackgroundImagesReleaserFrees};
void releaseStage1BackgroundImages() { runReleaser(stage1BackgroundImagesReleaser); }

namespace {
// The first row shows the other form of entry: no array, a count of zero and a pointer to an image
// list, which stands for a whole group. The remaining rows name arrays directly and leave the
// third member at its default. To see everything a releaser covers, the lists it points to must be
// read as well.
const ReleaseEntry stage1EnemyImagesReleaserFrees[] = {
    {nullptr, 0, &stage1MapCannonImagesList},
    {bgBuilding12Slots, 32},
    {bgBuilding11Slots, 32},
    {submarineSlots, 2},
    {submarineOpenSlots, 8},
    {submarine3DSlots, 1},
    {submarineCatapaltSlots, 1},
    {middleEnemy01Slots, 32},
    {middleEnemy01RollSlots, 20},
    {middleEnemy01ShadowSlots, 32},
    {middleEnemy01RollShadowSlots, 20},
    {base45degreeSlots, 5},
    {base90degreeSlots, 5},
    {base225degreeSlots, 5},
    {base315degreeSlots, 1},
    {cannonMainSlots, 16},
    {cannonSubSlots, 32},
    {bigTank01ShadowSlots, 8},
    {waterBlast02Slots, 64},
};
// These are the last eight rows of the frees list. The first seven, from base45degreeSlots to
// bigTank01ShadowSlots, appear with equal counts in stage2EarlyEnemyImagesReleaserFrees, so what
// is carried out of stage 1 is let go by that releaser. The middle enemy and building slots are
// not in this list and are freed in either state.
const SlotArrayRef stage1EnemyImagesReleaserKept[] = {{base45degreeSlots, 5}, {base90degreeSlots, 5}, {base225degreeSlots, 5}, {base315degreeSlots, 1}, {cannonMainSlots, 16}, {cannonSubSlots, 32}, {bigTank01ShadowSlots, 8}, {waterBlast02Slots, 64}};
}  // namespace
// No music and no calls are given, so those members keep their defaults. The carry-over list
// belongs to this releaser alone; stage1AssetsReleaser has its own, and each covers different
// arrays.
const Releaser stage1EnemyImagesReleaser = {.name = "releaseStage1EnemyImages", .frees = stage1EnemyImagesReleaserFrees, .keptInCarryOver = stage1EnemyImagesReleaserKept};
void releaseStage1EnemyImages() { runReleaser(stage1EnemyImagesReleaser); }

namespace {
// The same number is in stage1AssetsReleaserMusic. Having it here as well lets this releaser drop
// that music when it is run on its own, before the full stage release.
const int stage1BossAreaImagesReleaserMusic[] = {3};
// The cloud arrays here are shared with stage 4, stage 5 and time attack, and the animationSlots
// and middleEnemy02 arrays with stage 5 and time attack. Freeing them therefore affects whichever
// stage loaded them last, so this releaser must not run once another user has filled them.
const ReleaseEntry stage1BossAreaImagesReleaserFrees[] = {
    {nullptr, 0, &stage1BossImagesList},
    {bgBuilding2Slots, 32},
    {bgSeaChip01Slots, 50},
    {bgSeaChip03Slots, 50},
    {bgSea01FlearSlots, 1},
    {bgSea02FlearSlots, 1},
    {streetlampSlots, 2},
    {bgBuilding2BossHatchShutterSlots, 2},
    {bgBuilding2BossHatchCoverSlots, 6},
    {bgBuilding2BossCarrierSlots, 1},
    {tireTraceSlots, 1},
    {waterLine01Slots, 3},
    {cloud01Slots, 1},
    {cloud01DeepSlots, 1},
    {cloud02Slots, 1},
    {cloud02DeepSlots, 1},
    {cloud03Slots, 1},
    {cloud03DeepSlots, 1},
    {cloud04Slots, 1},
    {zakoFly02RollSlots, 6},
    {zakoFly02ShadowSlots, 6},
    {animationSlots, 16},
    {middleEnemy02RollSlots, 10},
    {middleEnemy02ShadowSlots, 16},
    {middleEnemy02RollShadowSlots, 10},
    {middleEnemy02CannonSlots, 32},
    {breakMarkSt01LSlots, 1},
};
// Just two arrays outlive this releaser in the carry-over state. Both are named again in
// stage2EnemyImagesReleaserFrees with 6 slots each, so stage 2 takes over the duty of freeing
// them. The rest of the boss area goes in either state.
const SlotArrayRef stage1BossAreaImagesReleaserKept[] = {{zakoFly02RollSlots, 6}, {zakoFly02ShadowSlots, 6}};
}  // namespace
const Releaser stage1BossAreaImagesReleaser = {.name = "releaseStage1BossAreaImages", .music = stage1BossAreaImagesReleaserMusic, .frees = stage1BossAreaImagesReleaserFrees, .keptInCarryOver = stage1BossAreaImagesReleaserKept};
void releaseStage1BossAreaImages() { runReleaser(stage1BossAreaImagesReleaser); }

namespace {
// Number 6 is repeated in stage2BossAreaImagesReleaserMusic, which is reached through the calls
// below, while 4 and 25 are named for stage 2 only here.
const int stage2AssetsReleaserMusic[] = {4, 6, 25};
// The five parts of stage 2 overlap on purpose of coverage: for example mapCannon03BaseSlots is in
// both the early enemy and the enemy list, and the tank02 arrays are in both the early enemy and
// the boss area list. Each part can thus be run alone during the stage, and the full release still
// names everything.
const Releaser* const stage2AssetsReleaserCalls[] = {&stage2EarlyEnemyImagesReleaser, &stage2MidBossImagesReleaser, &stage2EnemyImagesReleaser, &stage2BossAreaImagesReleaser, &stage2BossImagesReleaser};
// Only slots that none of the five called releasers names directly are added here. There is no
// carry-over list at this level; in stage 2 the one exception is held by stage2BossImagesReleaser.
const ReleaseEntry stage2AssetsReleaserFrees[] = {
    {bossLoopBgSlots, 4},
    {darkSmorkSlots, 128},
};
}  // namespace
const Releaser stage2AssetsReleaser = {.name = "releaseStage2Assets", .music = stage2AssetsReleaserMusic, .calls = stage2AssetsReleaserCalls, .frees = stage2AssetsReleaserFrees};
void releaseStage2Assets() { runReleaser(stage2AssetsReleaser); }

namespace {
// Ten of these rows are arrays that the stage 1 releasers may leave loaded in the carry-over
// state: the three tank02 arrays, the four base arrays, the two cannon arrays and
// bigTank01ShadowSlots. The other five, from mapCannon03BaseSlots to mapObject01ShadowSlots, are
// repeated in stage2EnemyImagesReleaserFrees.
const ReleaseEntry stage2EarlyEnemyImagesReleaserFrees[] = {
    {tank02BaseSlots, 96},
    {tank02CannonSlots, 32},
    {tank02ShadowSlots, 32},
    {mapCannon03BaseSlots, 9},
    {mapCannon03ShadowSlots, 1},
    {laserCannon01Slots, 32},
    {tankSlots, 1},
    {mapObject01ShadowSlots, 1},
    {base45degreeSlots, 5},
    {base90degreeSlots, 5},
    {base225degreeSlots, 5},
    {base315degreeSlots, 1},
    {cannonMainSlots, 16},
    {cannonSubSlots, 32},
    {bigTank01ShadowSlots, 8},
};
}  // namespace
const Releaser stage2EarlyEnemyImagesReleaser = {.name = "releaseStage2EarlyEnemyImages", .frees = stage2EarlyEnemyImagesReleaserFrees};
void releaseStage2EarlyEnemyImages() { runReleaser(stage2EarlyEnemyImagesReleaser); }

namespace {
// Two image lists are needed to cover the mid boss, one of them for its parts. The break mark is
// added as a direct row of one slot. Nothing here is kept in the carry-over state.
const ReleaseEntry stage2MidBossImagesReleaserFrees[] = {
    {nullptr, 0, &stage2MidBossImagesList},
    {nullptr, 0, &stage2MidBossPartImagesList},
    {breakMarkSt02L2Slots, 1},
};
}  // namespace
const Releaser stage2MidBossImagesReleaser = {.name = "releaseStage2MidBossImages", .frees = stage2MidBossImagesReleaserFrees};
void releaseStage2MidBossImages() { runReleaser(stage2MidBossImagesReleaser); }

namespace {
// Five whole lists come first, then the direct rows. zakoFly02RollSlots and zakoFly02ShadowSlots
// are the pair that stage1BossAreaImagesReleaser can leave loaded. stage023DBuilding03Slots and
// stage023DBuilding01Slots are named again in the boss area list, so removing them from one list
// does not stop them from being released.
const ReleaseEntry stage2EnemyImagesReleaserFrees[] = {
    {nullptr, 0, &stage2SeaImagesList},
    {nullptr, 0, &stage2TunnelImagesList},
    {nullptr, 0, &shipEnemyImagesList},
    {nullptr, 0, &trainEnemyImagesList},
    {nullptr, 0, &middleEnemy07ImagesList},
    {floorHalfSlots, 54},
    {stage023DBuilding03Slots, 32},
    {stage023DBuilding01Slots, 32},
    {zakoFly02RollSlots, 6},
    {zakoFly02ShadowSlots, 6},
    {base11Slots, 1},
    {mapCannon02BaseSlots, 9},
    {mapCannon02ShadowSlots, 1},
    {mapCannon02CannonSlots, 32},
    {mapCannon03BaseSlots, 9},
    {mapCannon03ShadowSlots, 1},
    {laserCannon01Slots, 32},
    {tankSlots, 1},
    {mapObject01ShadowSlots, 1},
    {middleEnemy03BaseSlots, 1},
    {middleEnemy03ShadowSlots, 1},
    {middleEnemy03CannonSlots, 32},
    {aniPartSlots, 8},
};
}  // namespace
const Releaser stage2EnemyImagesReleaser = {.name = "releaseStage2EnemyImages", .frees = stage2EnemyImagesReleaserFrees};
void releaseStage2EnemyImages() { runReleaser(stage2EnemyImagesReleaser); }

namespace {
// Number 6 can be released together with the boss area, ahead of the rest of the stage's music. It
// is also in stage2AssetsReleaserMusic for the full release.
const int stage2BossAreaImagesReleaserMusic[] = {6};
// The eight rows from zakoFly01Slots to tank02ShadowSlots match stage1AssetsReleaserKept entry for
// entry, 32, 17, 160, 32, 32, 96, 32 and 32. They must stay in step, or slots carried over from
// stage 1 would lose the list that frees them here. bossMainSlots, jointSlots, armOpenSlots,
// tipSlots and rootSlots are used by stage 5 too.
const ReleaseEntry stage2BossAreaImagesReleaserFrees[] = {
    {bgSea02FlearStage2Slots, 1},
    {stage023DBuilding04modSlots, 2},
    {stage023DBuilding04Slots, 16},
    {stage023DBuilding03Slots, 32},
    {stage023DBuilding02Slots, 32},
    {stage023DBuilding01Slots, 32},
    {sunLightSlots, 1},
    {lastbgSlots, 8},
    {bgSeaChip02Slots, 50},
    {bgSea02ShadowSlots, 1},
    {zakoFly01Slots, 32},
    {zakoFly01ShadowSlots, 17},
    {tank01BaseSlots, 160},
    {tank01CannonSlots, 32},
    {tank01ShadowSlots, 32},
    {tank02BaseSlots, 96},
    {tank02CannonSlots, 32},
    {tank02ShadowSlots, 32},
    {bossMainSlots, 3},
    {jointSlots, 96},
    {armOpenSlots, 128},
    {brokenArmSlots, 128},
    {tipSlots, 32},
    {rootSlots, 96},
    {blast35Slots, 16},
};
}  // namespace
const Releaser stage2BossAreaImagesReleaser = {.name = "releaseStage2BossAreaImages", .music = stage2BossAreaImagesReleaserMusic, .frees = stage2BossAreaImagesReleaserFrees};
void releaseStage2BossAreaImages() { runReleaser(stage2BossAreaImagesReleaser); }

namespace {
// The image list and parashootSlots cover the boss. parashootSlots is shared with
// stage5BossImagesReleaserFrees, which names the same single slot.
const ReleaseEntry stage2BossImagesReleaserFrees[] = {
    {nullptr, 0, &stage2BossImagesList},
    {parashootSlots, 1},
};
// blast41Slots has no direct row in the frees list above, so look to stage2BossImagesList when
// tracing it. Stage 3 names it directly, with the same 16 slots, in
// stage3EnemyImagesReleaserFrees, and that is where a carried-over copy is given up.
const SlotArrayRef stage2BossImagesReleaserKept[] = {{blast41Slots, 16}};
}  // namespace
const Releaser stage2BossImagesReleaser = {.name = "releaseStage2BossImages", .frees = stage2BossImagesReleaserFrees, .keptInCarryOver = stage2BossImagesReleaserKept};
void releaseStage2BossImages() { runReleaser(stage2BossImagesReleaser); }

namespace {
// Number 9 is not in this list. It belongs to stage3BossImagesReleaser, so a full stage 3 release
// gets it through the calls: 7 and 26 from here, 9 from there.
const int stage3AssetsReleaserMusic[] = {7, 26};
// middleEnemy05ImagesReleaser has no stage in its name because its list is used by stage 3, stage
// 5 and time attack. Here it is called along with the stage's own three parts.
const Releaser* const stage3AssetsReleaserCalls[] = {&middleEnemy05ImagesReleaser, &stage3MidBossImagesReleaser, &stage3EnemyImagesReleaser, &stage3BossImagesReleaser};
// The loop background arrays differ in length, 10, 12, 12 and 13, so a count cannot be copied from
// one row to the next.
const ReleaseEntry stage3AssetsReleaserFrees[] = {
    {bossLoopBG01Slots, 10},
    {bossLoopBG0201Slots, 12},
    {bossLoopBG0202Slots, 12},
    {bossLoopBG0203Slots, 13},
};
}  // namespace
const Releaser stage3AssetsReleaser = {.name = "releaseStage3Assets", .music = stage3AssetsReleaserMusic, .calls = stage3AssetsReleaserCalls, .frees = stage3AssetsReleaserFrees};
void releaseStage3Assets() { runReleaser(stage3AssetsReleaser); }

namespace {
// One shared list makes up the whole releaser. The same list is also a row in
// stage3BossImagesReleaserFrees, stage5BossImagesReleaserFrees and both the stage and boss lists
// of time attack, so a slot added to middleEnemy05ImagesList is picked up by all of them without
// an edit here.
const ReleaseEntry middleEnemy05ImagesReleaserFrees[] = {
    {nullptr, 0, &middleEnemy05ImagesList},
};
}  // namespace
const Releaser middleEnemy05ImagesReleaser = {.name = "releaseMiddleEnemy05Images", .frees = middleEnemy05ImagesReleaserFrees};
void releaseMiddleEnemy05Images() { runReleaser(middleEnemy05ImagesReleaser); }

namespace {
// backZenhanSlots is named again in stage3BossImagesReleaserFrees with the same 104 slots, so the
// background goes with whichever of the two releasers runs first. The other three arrays are named
// directly by this list alone.
const ReleaseEntry stage3MidBossImagesReleaserFrees[] = {
    {backZenhanSlots, 104},
    {stage03MiddleBossBaseSlots, 8},
    {cannonBaseSlots, 9},
    {stage03MiddleBossMainCannonSlots, 32},
};
}  // namespace
const Releaser stage3MidBossImagesReleaser = {.name = "releaseStage3MidBossImages", .frees = stage3MidBossImagesReleaserFrees};
void releaseStage3MidBossImages() { runReleaser(stage3MidBossImagesReleaser); }

namespace {
// blast41Slots at the end takes over what stage2BossImagesReleaser may have left loaded. The
// zakoFly06 arrays are shared with stage 5, and zakoFly03ShadowSlots with time attack.
// stage033DScreenBossSlots and stage033DScreen06Slots are repeated in the stage 3 boss list.
const ReleaseEntry stage3EnemyImagesReleaserFrees[] = {
    {nullptr, 0, &stage3FloorBImagesList},
    {nullptr, 0, &stage3EnemyImagesList},
    {nullptr, 0, &rafflesiaImagesList},
    {nullptr, 0, &wormEnemyImagesList},
    {floor0101Slots, 32},
    {side01LSlots, 256},
    {side01RSlots, 256},
    {backKouhanSlots, 104},
    {stage033DScreen01Slots, 1},
    {stage033DScreen02Slots, 1},
    {stage033DScreen03Slots, 1},
    {stage033DScreen04Slots, 1},
    {stage033DScreen05Slots, 1},
    {stage033DScreenBossSlots, 1},
    {stage033DScreen06Slots, 1},
    {zakoFly03ShadowSlots, 32},
    {zakoFly06RollSlots, 8},
    {zakoFly06ShadowSlots, 1},
    {baseLSlots, 17},
    {blast41Slots, 16},
};
}  // namespace
const Releaser stage3EnemyImagesReleaser = {.name = "releaseStage3EnemyImages", .frees = stage3EnemyImagesReleaserFrees};
void releaseStage3EnemyImages() { runReleaser(stage3EnemyImagesReleaser); }

namespace {
// This number is named for stage 3 only here and not in stage3AssetsReleaserMusic. Dropping this
// releaser from the stage's calls would leave that music out of the full release.
const int stage3BossImagesReleaserMusic[] = {9};
// The five image lists include middleEnemy05ImagesList, which stage3AssetsReleaser also reaches
// through its first call. The direct rows repeat backZenhanSlots from the mid boss list and two
// screen arrays from the enemy list, so this releaser covers them even if those two have not run.
const ReleaseEntry stage3BossImagesReleaserFrees[] = {
    {nullptr, 0, &stage3SecondHalfBackgroundImagesList},
    {nullptr, 0, &stage3SecondFloorBImagesList},
    {nullptr, 0, &middleEnemy06ImagesList},
    {nullptr, 0, &middleEnemy05ImagesList},
    {nullptr, 0, &stage3BossImagesList},
    {floor0203Slots, 13},
    {stage033DSmorkSSlots, 96},
    {backZenhanSlots, 104},
    {stage033DScreenBossSlots, 1},
    {stage033DScreen06Slots, 1},
};
}  // namespace
const Releaser stage3BossImagesReleaser = {.name = "releaseStage3BossImages", .music = stage3BossImagesReleaserMusic, .frees = stage3BossImagesReleaserFrees};
void releaseStage3BossImages() { runReleaser(stage3BossImagesReleaser); }

namespace {
// Number 14 is missing here because stage4BossImagesReleaserMusic holds it. The full release
// reaches 10, 27 and 14 by taking both lists together.
const int stage4AssetsReleaserMusic[] = {10, 27};
// The first two calls cover view images that the later ones name again: the first half view is in
// the enemy list, and the rows of the view list are split between the enemy and boss lists. They
// stay separate so that the views can go while the stage is still running.
const Releaser* const stage4AssetsReleaserCalls[] = {&stage4FirstHalfViewImagesReleaser, &stage4ViewImagesReleaser, &stage4MidBossImagesReleaser, &stage4EnemyImagesReleaser, &stage4BossImagesReleaser};
// These three arrays are named directly in no other list, so they stay loaded until the whole
// stage is released. rainDropSlots is a different array from rainDropStage5Slots, which stage 5
// handles itself.
const ReleaseEntry stage4AssetsReleaserFrees[] = {
    {viewBGCitySlots, 16},
    {rainDropSlots, 2},
    {thunderSlots, 1},
};
}  // namespace
const Releaser stage4AssetsReleaser = {.name = "releaseStage4Assets", .music = stage4AssetsReleaserMusic, .calls = stage4AssetsReleaserCalls, .frees = stage4AssetsReleaserFrees};
void releaseStage4Assets() { runReleaser(stage4AssetsReleaser); }

namespace {
// The same 16 slots are in stage4EnemyImagesReleaserFrees. This releaser exists to free one
// background without touching the rest of the enemy and view images.
const ReleaseEntry stage4FirstHalfViewImagesReleaserFrees[] = {
    {viewBGZenhanSlots, 16},
};
}  // namespace
const Releaser stage4FirstHalfViewImagesReleaser = {.name = "releaseStage4FirstHalfViewImages", .frees = stage4FirstHalfViewImagesReleaserFrees};
void releaseStage4FirstHalfViewImages() { runReleaser(stage4FirstHalfViewImagesReleaser); }

namespace {
// The first six rows, the clouds 02 to 04 and the moon and mountain views, are repeated in the
// stage 4 enemy list. The last five, from middleEnemy08MainSlots to shadowRollSlots, are repeated
// in the stage 4 boss list. scrollCloud01Slots is not here and stays loaded until the enemy list
// is released.
const ReleaseEntry stage4ViewImagesReleaserFrees[] = {
    {scrollCloud02Slots, 10},
    {scrollCloud03Slots, 10},
    {scrollCloud04Slots, 10},
    {viewBGMoonSlots, 15},
    {viewBGMoonULSlots, 15},
    {viewBGMountainSlots, 16},
    {middleEnemy08MainSlots, 3},
    {coreSlots, 5},
    {middleEnemy10OpenSlots, 9},
    {middleEnemy10RollSlots, 32},
    {shadowRollSlots, 17},
};
}  // namespace
const Releaser stage4ViewImagesReleaser = {.name = "releaseStage4ViewImages", .frees = stage4ViewImagesReleaserFrees};
void releaseStage4ViewImages() { runReleaser(stage4ViewImagesReleaser); }

namespace {
// The two spider tank cannon arrays are named again in the stage 4 and stage 5 boss lists, always
// with 32 slots. The rows for middleEnemy11, bigSlots and shadowBigSlots are found directly only
// here.
const ReleaseEntry stage4MidBossImagesReleaserFrees[] = {
    {spiderTank01CannonSlots, 32},
    {spiderTank02CannonSlots, 32},
    {laserCannon01Slots, 32},
    {middleEnemy11MainSlots, 8},
    {middleEnemy11ShadowSlots, 8},
    {bigSlots, 3},
    {shadowBigSlots, 1},
};
// laserCannon01Slots is the one array that survives this releaser in the carry-over state. It is
// the first row of stage5EarlyEnemyImagesReleaserFrees, with the same 32 slots, so stage 5 lets it
// go together with its early enemies.
const SlotArrayRef stage4MidBossImagesReleaserKept[] = {{laserCannon01Slots, 32}};
}  // namespace
const Releaser stage4MidBossImagesReleaser = {.name = "releaseStage4MidBossImages", .frees = stage4MidBossImagesReleaserFrees, .keptInCarryOver = stage4MidBossImagesReleaserKept};
void releaseStage4MidBossImages() { runReleaser(stage4MidBossImagesReleaser); }

namespace {
// The plain and the gray clouds are separate sets of four arrays with 10 slots each, and both sets
// must be listed. The four middleEnemy01 arrays are shared with stage 1, stage 5, time attack and
// the tutorial, so a change to one of their counts has to be made in each of those lists.
const ReleaseEntry stage4EnemyImagesReleaserFrees[] = {
    {scrollCloud01Slots, 10},
    {scrollCloud02Slots, 10},
    {scrollCloud03Slots, 10},
    {scrollCloud04Slots, 10},
    {scrollGrayCloud01Slots, 10},
    {scrollGrayCloud02Slots, 10},
    {scrollGrayCloud03Slots, 10},
    {scrollGrayCloud04Slots, 10},
    {viewBGZenhanSlots, 16},
    {viewBGMoonSlots, 15},
    {viewBGMoonULSlots, 15},
    {viewBGMountainSlots, 16},
    {viewBGCloudSlots, 10},
    {middleEnemy01Slots, 32},
    {middleEnemy01RollSlots, 20},
    {middleEnemy01ShadowSlots, 32},
    {middleEnemy01RollShadowSlots, 20},
};
}  // namespace
const Releaser stage4EnemyImagesReleaser = {.name = "releaseStage4EnemyImages", .frees = stage4EnemyImagesReleaserFrees};
void releaseStage4EnemyImages() { runReleaser(stage4EnemyImagesReleaser); }

namespace {
// Stage 4 names this number only here, so stage4AssetsReleaser depends on its call to this
// releaser for it.
const int stage4BossImagesReleaserMusic[] = {14};
// The seven cloud arrays are the ones that the stage 1 boss area also names. The last three rows,
// together with middleEnemy08MainSlots and coreSlots, repeat the end of
// stage4ViewImagesReleaserFrees, so they are covered whether or not the view releaser ran earlier.
// middleEnemy07ImagesList is shared with stage2EnemyImagesReleaserFrees.
const ReleaseEntry stage4BossImagesReleaserFrees[] = {
    {nullptr, 0, &middleEnemy07ImagesList},
    {nullptr, 0, &stage4BossImagesList},
    {cloudSmorkSlots, 1},
    {cloud01Slots, 1},
    {cloud01DeepSlots, 1},
    {cloud02Slots, 1},
    {cloud02DeepSlots, 1},
    {cloud03Slots, 1},
    {cloud03DeepSlots, 1},
    {cloud04Slots, 1},
    {zako04MainSlots, 32},
    {spiderTank01CannonSlots, 32},
    {spiderTank02CannonSlots, 32},
    {missileSlots, 2},
    {aniPartSlots, 8},
    {zako05MainSlots, 8},
    {zako05ShadowSlots, 8},
    {middleEnemy08MainSlots, 3},
    {coreSlots, 5},
    {middleEnemy09MainSlots, 1},
    {middleEnemy09ShadowSlots, 1},
    {middleEnemy10OpenSlots, 9},
    {middleEnemy10RollSlots, 32},
    {shadowRollSlots, 17},
};
// missileSlots has a row in the frees list above; cannonMiniCannonSlots has none, so trace it
// through the image lists. Both are named with the same counts, 2 and 32, in
// stage5BossImagesReleaserFrees, and cannonMiniCannonSlots also in the stage 5 enemy list. Those
// rows must stay as long as the arrays are kept here.
const SlotArrayRef stage4BossImagesReleaserKept[] = {{missileSlots, 2}, {cannonMiniCannonSlots, 32}};
}  // namespace
const Releaser stage4BossImagesReleaser = {.name = "releaseStage4BossImages", .music = stage4BossImagesReleaserMusic, .frees = stage4BossImagesReleaserFrees, .keptInCarryOver = stage4BossImagesReleaserKept};
void releaseStage4BossImages() { runReleaser(stage4BossImagesReleaser); }

namespace {
// This list already contains the numbers that the called releasers name: 16 and 29 from the enemy
// images and 17 from the boss images. Unlike stages 3 and 4, the full set for stage 5 can be read
// from this one line.
const int stage5AssetsReleaserMusic[] = {15, 16, 17, 18, 19, 28, 29};
// The early releasers come first and the boss last. Many arrays are shared between the parts, so a
// single part must not be run while a later section still needs what it names: releasing the early
// background, for instance, also drops screens that the enemy list names.
const Releaser* const stage5AssetsReleaserCalls[] = {&stage5EarlyEnemyImagesReleaser, &stage5EarlyBackgroundImagesReleaser, &stage5SecondEnemyImagesReleaser, &stage5MidBossImagesReleaser, &stage5MidBossAreaImagesReleaser, &stage5EnemyImagesReleaser, &stage5CoreImagesReleaser, &stage5BossImagesReleaser};
// finalSlots and final3DSlots stand in four lists of stage 5: here and in the enemy, core and boss
// lists, with 42 and 31 slots each time. Of the shared clouds only the three deep arrays are
// named. rainDropStage5Slots repeats a row of the early background list.
const ReleaseEntry stage5AssetsReleaserFrees[] = {
    {nullptr, 0, &finalStageBackgroundImagesList},
    {nullptr, 0, &finalBossImagesList},
    {cloud01DeepSlots, 1},
    {cloud02DeepSlots, 1},
    {cloud03DeepSlots, 1},
    {rainDropStage5Slots, 2},
    {finalSlots, 42},
    {final3DSlots, 31},
    {stage05BgBossSlots, 100},
    {bitSlots, 128},
    {breakMarkSt05LSlots, 1},
};
}  // namespace
const Releaser stage5AssetsReleaser = {.name = "releaseStage5Assets", .music = stage5AssetsReleaserMusic, .calls = stage5AssetsReleaserCalls, .frees = stage5AssetsReleaserFrees};
void releaseStage5Assets() { runReleaser(stage5AssetsReleaser); }

namespace {
// The eight rows from middleEnemy03BaseSlots to shadowDegree1588Slots are repeated in the stage 5
// boss list. laserCannon01Slots may still be loaded from stage 4 in the carry-over state, and no
// other stage 5 list names it directly, so this row is the one that frees it there.
const ReleaseEntry stage5EarlyEnemyImagesReleaserFrees[] = {
    {laserCannon01Slots, 32},
    {middleEnemy03BaseSlots, 1},
    {middleEnemy03ShadowSlots, 1},
    {middleEnemy03CannonSlots, 32},
    {bigCannonSlots, 32},
    {degree678Slots, 3},
    {shadowDegree678Slots, 1},
    {degree1588Slots, 3},
    {shadowDegree1588Slots, 1},
    {middleEnemy14MainSlots, 1},
    {middleEnemy14ShadowSlots, 1},
};
}  // namespace
const Releaser stage5EarlyEnemyImagesReleaser = {.name = "releaseStage5EarlyEnemyImages", .frees = stage5EarlyEnemyImagesReleaserFrees};
void releaseStage5EarlyEnemyImages() { runReleaser(stage5EarlyEnemyImagesReleaser); }

namespace {
// The building arrays and the screens 00 to 06 and 16 return in stage5EnemyImagesReleaserFrees,
// which adds 14 and 15. rainDropStage5Slots returns in the full stage list. fontAlphabet03Slots
// has its only direct row here.
const ReleaseEntry stage5EarlyBackgroundImagesReleaserFrees[] = {
    {rainDropStage5Slots, 2},
    {stage053DBuildingSlots, 72},
    {stage053DLightSlots, 66},
    {stage053DBuildingEntrance01Slots, 20},
    {screen00Slots, 1},
    {screen01Slots, 1},
    {screen02Slots, 1},
    {screen03Slots, 1},
    {screen04Slots, 1},
    {screen05Slots, 1},
    {screen06Slots, 1},
    {screen16Slots, 1},
    {fontAlphabet03Slots, 104},
};
}  // namespace
const Releaser stage5EarlyBackgroundImagesReleaser = {.name = "releaseStage5EarlyBackgroundImages", .frees = stage5EarlyBackgroundImagesReleaserFrees};
void releaseStage5EarlyBackgroundImages() { runReleaser(stage5EarlyBackgroundImagesReleaser); }

namespace {
// The two floor lists are also rows of stage5EnemyImagesReleaserFrees, while
// stage5SecondEnemyImagesList is used only here. cannonSubSlots is the array that stages 1 and 2
// release as well, with the same 32 slots.
const ReleaseEntry stage5SecondEnemyImagesReleaserFrees[] = {
    {nullptr, 0, &stage5FloorImagesList},
    {nullptr, 0, &stage5SecondFloorImagesList},
    {nullptr, 0, &stage5SecondEnemyImagesList},
    {bigShutterVSlots, 3},
    {cannonSubSlots, 32},
};
}  // namespace
const Releaser stage5SecondEnemyImagesReleaser = {.name = "releaseStage5SecondEnemyImages", .frees = stage5SecondEnemyImagesReleaserFrees};
void releaseStage5SecondEnemyImages() { runReleaser(stage5SecondEnemyImagesReleaser); }

namespace {
// The mid boss itself and the area around it have separate lists and separate releasers, so the
// one can go while the other is still shown.
const ReleaseEntry stage5MidBossImagesReleaserFrees[] = {
    {nullptr, 0, &stage5MidBossImagesList},
};
}  // namespace
const Releaser stage5MidBossImagesReleaser = {.name = "releaseStage5MidBossImages", .frees = stage5MidBossImagesReleaserFrees};
void releaseStage5MidBossImages() { runReleaser(stage5MidBossImagesReleaser); }

namespace {
// The area list is named again in stage5EnemyImagesReleaserFrees. The mid boss list above is not,
// so only the area is covered a second time.
const ReleaseEntry stage5MidBossAreaImagesReleaserFrees[] = {
    {nullptr, 0, &stage5MidBossAreaImagesList},
};
}  // namespace
const Releaser stage5MidBossAreaImagesReleaser = {.name = "releaseStage5MidBossAreaImages", .frees = stage5MidBossAreaImagesReleaserFrees};
void releaseStage5MidBossAreaImages() { runReleaser(stage5MidBossAreaImagesReleaser); }

namespace {
// Both numbers are also in stage5AssetsReleaserMusic. Naming them here lets them go with the enemy
// images before the stage as a whole ends.
const int stage5EnemyImagesReleaserMusic[] = {16, 29};
// This is the wide cleanup for the middle of the stage: it repeats the floors, the mid boss area,
// the buildings and the screens from the narrower lists. It also names boss arrays shared with
// stage 2, such as jointSlots with 96 and armOpenSlots with 128. cannonMiniCannonSlots may come
// from the stage 4 carry-over.
const ReleaseEntry stage5EnemyImagesReleaserFrees[] = {
    {nullptr, 0, &stage5FloorImagesList},
    {nullptr, 0, &stage5SecondFloorImagesList},
    {nullptr, 0, &stage5MidBossAreaImagesList},
    {stage053DBuildingSlots, 72},
    {stage053DLightSlots, 66},
    {stage053DBuildingEntrance01Slots, 20},
    {finalSlots, 42},
    {final3DSlots, 31},
    {screen00Slots, 1},
    {screen01Slots, 1},
    {screen02Slots, 1},
    {screen03Slots, 1},
    {screen04Slots, 1},
    {screen05Slots, 1},
    {screen06Slots, 1},
    {screen14Slots, 1},
    {screen15Slots, 1},
    {screen16Slots, 1},
    {zakoFly06RollSlots, 8},
    {zakoFly06ShadowSlots, 1},
    {middleEnemy01Slots, 32},
    {middleEnemy01RollSlots, 20},
    {middleEnemy01ShadowSlots, 32},
    {middleEnemy01RollShadowSlots, 20},
    {bossMainSlots, 3},
    {jointSlots, 96},
    {armOpenSlots, 128},
    {tipSlots, 32},
    {rootSlots, 96},
    {center01Slots, 5},
    {centerCannonOpenSlots, 12},
    {cannonMiniCannonSlots, 32},
    {middleEnemy12ShadowSlots, 1},
    {middleEnemy12MainSlots, 4},
    {mapCannonEXOpenSlots, 8},
    {mapCannonEXBaseSlots, 1},
};
}  // namespace
const Releaser stage5EnemyImagesReleaser = {.name = "releaseStage5EnemyImages", .music = stage5EnemyImagesReleaserMusic, .frees = stage5EnemyImagesReleaserFrees};
void releaseStage5EnemyImages() { runReleaser(stage5EnemyImagesReleaser); }

namespace {
// center02Slots, leaf01Slots and leaf02Slots have their only direct rows here. finalSlots and
// final3DSlots are shared with the enemy, boss and full stage lists, and the two zakoTank03 arrays
// with the boss list.
const ReleaseEntry stage5CoreImagesReleaserFrees[] = {
    {finalSlots, 42},
    {final3DSlots, 31},
    {center02Slots, 5},
    {leaf01Slots, 32},
    {leaf02Slots, 32},
    {zakoTank03BaseSlots, 96},
    {zakoTank03CannonSlots, 32},
};
}  // namespace
const Releaser stage5CoreImagesReleaser = {.name = "releaseStage5CoreImages", .frees = stage5CoreImagesReleaserFrees};
void releaseStage5CoreImages() { runReleaser(stage5CoreImagesReleaser); }

namespace {
// This number is in stage5AssetsReleaserMusic as well, so it can go with the boss or with the
// stage.
const int stage5BossImagesReleaserMusic[] = {17};
// Besides the boss parts, this list sweeps up enemies from earlier in the stage, such as the
// middleEnemy03 and bigCannonSlots rows of the early enemy list. missileSlots and
// cannonMiniCannonSlots are the two arrays that stage 4 can carry over. The rolls and their
// shadows skip numbers, 13, 15, 16, 17, 19 and 22, so they are listed one at a time.
const ReleaseEntry stage5BossImagesReleaserFrees[] = {
    {nullptr, 0, &middleEnemy05ImagesList},
    {bigShutterHCoverSlots, 1},
    {finalSlots, 42},
    {final3DSlots, 31},
    {bigShutterHSlots, 12},
    {spiderTank01CannonSlots, 32},
    {spiderTank02CannonSlots, 32},
    {missileSlots, 2},
    {middleEnemy03BaseSlots, 1},
    {middleEnemy03ShadowSlots, 1},
    {animationSlots, 16},
    {middleEnemy02RollSlots, 10},
    {middleEnemy02ShadowSlots, 16},
    {middleEnemy02RollShadowSlots, 10},
    {middleEnemy02CannonSlots, 32},
    {middleEnemy03CannonSlots, 32},
    {cannonMiniCannonSlots, 32},
    {mapCannonMiniCannonSlots, 32},
    {bigCannonSlots, 32},
    {degree678Slots, 3},
    {shadowDegree678Slots, 1},
    {degree1588Slots, 3},
    {shadowDegree1588Slots, 1},
    {bigTank02MainCannonSlots, 8},
    {degree90Slots, 1},
    {shadowDegree90Slots, 1},
    {degree43Slots, 4},
    {shadowDegree43Slots, 1},
    {middleEnemy12ShadowSlots, 1},
    {roll13Slots, 1},
    {roll15Slots, 1},
    {roll16Slots, 1},
    {roll17Slots, 1},
    {roll19Slots, 1},
    {roll22Slots, 1},
    {shadow13Slots, 1},
    {shadow15Slots, 1},
    {shadow16Slots, 1},
    {shadow17Slots, 1},
    {shadow19Slots, 1},
    {shadow22Slots, 1},
    {middleEnemy12MainSlots, 4},
    {middleEnemy13MainSlots, 8},
    {middleEnemy13ShadowSlots, 8},
    {parashootSlots, 1},
    {zakoTank03BaseSlots, 96},
    {zakoTank03CannonSlots, 32},
    {stage05BossMain01Slots, 3},
    {pipeSlots, 1},
    {stage05BossMain02Slots, 3},
    {main03Slots, 3},
    {main0401Slots, 21},
    {main0402Slots, 21},
    {arm008Slots, 13},
    {arm022Slots, 13},
    {arm050Slots, 14},
    {arm076Slots, 14},
    {breakMarkSt05S01Slots, 1},
    {breakMarkSt05S02Slots, 1},
};
}  // namespace
const Releaser stage5BossImagesReleaser = {.name = "releaseStage5BossImages", .music = stage5BossImagesReleaserMusic, .frees = stage5BossImagesReleaserFrees};
void releaseStage5BossImages() { runReleaser(stage5BossImagesReleaser); }

namespace {
// None of the three called releasers has music of its own, so these numbers are the whole music
// set for time attack.
const int timeAttackAssetsReleaserMusic[] = {33, 34, 36};
// timeAttackMidBossImagesReleaser is not called here. Its four rows, the image list and the
// submarine top, base and shadow, are all repeated in both the stage and the boss list, so the
// full release still covers them. A row added to the mid boss releaser must be added to one of
// those lists too.
const Releaser* const timeAttackAssetsReleaserCalls[] = {&timeAttackEnemyImagesReleaser, &timeAttackStageImagesReleaser, &timeAttackBossImagesReleaser};
}  // namespace
// There is no frees list at this level: apart from the music, whatever this releaser covers comes
// from the three it calls.
const Releaser timeAttackAssetsReleaser = {.name = "releaseTimeAttackAssets", .music = timeAttackAssetsReleaserMusic, .calls = timeAttackAssetsReleaserCalls};
void releaseTimeAttackAssets() { runReleaser(timeAttackAssetsReleaser); }

namespace {
// The base0101 to base0103 arrays, tankSlots and mapObject01ShadowSlots are not named directly in
// the other time attack lists, so they depend on this releaser. The clouds, the roadTo arrays, the
// tank02 arrays and the last cannon rows are repeated in the stage and boss lists.
const ReleaseEntry timeAttackEnemyImagesReleaserFrees[] = {
    {cloud01Slots, 1},
    {cloud01DeepSlots, 1},
    {cloud02Slots, 1},
    {cloud02DeepSlots, 1},
    {cloud03Slots, 1},
    {cloud03DeepSlots, 1},
    {cloud04Slots, 1},
    {base0103modSlots, 4},
    {base0103Slots, 16},
    {base0102Slots, 32},
    {base0101Slots, 32},
    {roadToLSlots, 18},
    {roadToRSlots, 20},
    {tank02BaseSlots, 96},
    {tank02CannonSlots, 32},
    {tank02ShadowSlots, 32},
    {tankSlots, 1},
    {mapObject01ShadowSlots, 1},
    {base90degreeSlots, 5},
    {cannonMainSlots, 16},
    {bigTank01ShadowSlots, 8},
};
}  // namespace
const Releaser timeAttackEnemyImagesReleaser = {.name = "releaseTimeAttackEnemyImages", .frees = timeAttackEnemyImagesReleaserFrees};
void releaseTimeAttackEnemyImages() { runReleaser(timeAttackEnemyImagesReleaser); }

namespace {
// submarineTopSlots, submarineBaseSlots and submarineShadowSlots are separate arrays from the
// submarineSlots family that stage 1 frees. This releaser allows the mid boss to go early, ahead
// of the larger lists that name the same slots.
const ReleaseEntry timeAttackMidBossImagesReleaserFrees[] = {
    {nullptr, 0, &timeAttackMidBossImagesList},
    {submarineTopSlots, 1},
    {submarineBaseSlots, 1},
    {submarineShadowSlots, 1},
};
}  // namespace
const Releaser timeAttackMidBossImagesReleaser = {.name = "releaseTimeAttackMidBossImages", .frees = timeAttackMidBossImagesReleaserFrees};
void releaseTimeAttackMidBossImages() { runReleaser(timeAttackMidBossImagesReleaser); }

namespace {
// The widest time attack list: it contains every row of the boss list plus six more, namely
// bgSeaChip01Slots, bgSea01FlearSlots, kamifubukiSlots, loopBridgeVSlots, zakoFly01Slots and
// zakoFly01ShadowSlots. Most of the enemy arrays are the same ones the numbered stages use, so
// their counts must match there too.
const ReleaseEntry timeAttackStageImagesReleaserFrees[] = {
    {nullptr, 0, &trainEnemyImagesList},
    {nullptr, 0, &middleEnemy05ImagesList},
    {nullptr, 0, &timeAttackMidBossImagesList},
    {nullptr, 0, &timeAttackBossImagesList},
    {bgSeaChip01Slots, 50},
    {bgSea01FlearSlots, 1},
    {cloud01Slots, 1},
    {cloud01DeepSlots, 1},
    {cloud02Slots, 1},
    {cloud02DeepSlots, 1},
    {cloud03Slots, 1},
    {cloud03DeepSlots, 1},
    {cloud04Slots, 1},
    {kamifubukiSlots, 16},
    {bridge01Slots, 12},
    {roadToLSlots, 18},
    {roadToRSlots, 20},
    {roadLSlots, 14},
    {roadRSlots, 12},
    {loopBridgeHSlots, 16},
    {loopBridgeVSlots, 18},
    {zakoFly01Slots, 32},
    {zakoFly01ShadowSlots, 17},
    {zakoFly02RollSlots, 6},
    {zakoFly02ShadowSlots, 6},
    {zakoFly03BaseSlots, 32},
    {zakoFly03CannonSlots, 32},
    {zakoFly03ShadowSlots, 32},
    {tank01BaseSlots, 160},
    {tank01CannonSlots, 32},
    {tank01ShadowSlots, 32},
    {tank02BaseSlots, 96},
    {tank02CannonSlots, 32},
    {tank02ShadowSlots, 32},
    {middleEnemy03BaseSlots, 1},
    {middleEnemy03ShadowSlots, 1},
    {middleEnemy01Slots, 32},
    {middleEnemy01RollSlots, 20},
    {middleEnemy01ShadowSlots, 32},
    {middleEnemy01RollShadowSlots, 20},
    {animationSlots, 16},
    {middleEnemy02RollSlots, 10},
    {middleEnemy02ShadowSlots, 16},
    {middleEnemy02RollShadowSlots, 10},
    {middleEnemy02CannonSlots, 32},
    {middleEnemy03CannonSlots, 32},
    {base90degreeSlots, 5},
    {cannonMainSlots, 16},
    {bigTank01ShadowSlots, 8},
    {middleEnemy10OpenSlots, 9},
    {middleEnemy10RollSlots, 32},
    {shadowRollSlots, 17},
    {submarineTopSlots, 1},
    {submarineBaseSlots, 1},
    {submarineShadowSlots, 1},
    {waterBlast02Slots, 64},
};
}  // namespace
const Releaser timeAttackStageImagesReleaser = {.name = "releaseTimeAttackStageImages", .frees = timeAttackStageImagesReleaserFrees};
void releaseTimeAttackStageImages() { runReleaser(timeAttackStageImagesReleaser); }

namespace {
// A subset of the stage list above. Since timeAttackAssetsReleaser calls both, every row here is
// named twice in a full release. When a slot array is added for the boss, put it in the stage list
// as well if that containment is to hold.
const ReleaseEntry timeAttackBossImagesReleaserFrees[] = {
    {nullptr, 0, &trainEnemyImagesList},
    {nullptr, 0, &middleEnemy05ImagesList},
    {nullptr, 0, &timeAttackMidBossImagesList},
    {nullptr, 0, &timeAttackBossImagesList},
    {cloud01Slots, 1},
    {cloud01DeepSlots, 1},
    {cloud02Slots, 1},
    {cloud02DeepSlots, 1},
    {cloud03Slots, 1},
    {cloud03DeepSlots, 1},
    {cloud04Slots, 1},
    {bridge01Slots, 12},
    {roadToLSlots, 18},
    {roadToRSlots, 20},
    {roadLSlots, 14},
    {roadRSlots, 12},
    {loopBridgeHSlots, 16},
    {zakoFly02RollSlots, 6},
    {zakoFly02ShadowSlots, 6},
    {zakoFly03BaseSlots, 32},
    {zakoFly03CannonSlots, 32},
    {zakoFly03ShadowSlots, 32},
    {tank01BaseSlots, 160},
    {tank01CannonSlots, 32},
    {tank01ShadowSlots, 32},
    {tank02BaseSlots, 96},
    {tank02CannonSlots, 32},
    {tank02ShadowSlots, 32},
    {middleEnemy03BaseSlots, 1},
    {middleEnemy03ShadowSlots, 1},
    {middleEnemy01Slots, 32},
    {middleEnemy01RollSlots, 20},
    {middleEnemy01ShadowSlots, 32},
    {middleEnemy01RollShadowSlots, 20},
    {animationSlots, 16},
    {middleEnemy02RollSlots, 10},
    {middleEnemy02ShadowSlots, 16},
    {middleEnemy02RollShadowSlots, 10},
    {middleEnemy02CannonSlots, 32},
    {middleEnemy03CannonSlots, 32},
    {base90degreeSlots, 5},
    {cannonMainSlots, 16},
    {bigTank01ShadowSlots, 8},
    {middleEnemy10OpenSlots, 9},
    {middleEnemy10RollSlots, 32},
    {shadowRollSlots, 17},
    {submarineTopSlots, 1},
    {submarineBaseSlots, 1},
    {submarineShadowSlots, 1},
    {waterBlast02Slots, 64},
};
}  // namespace
const Releaser timeAttackBossImagesReleaser = {.name = "releaseTimeAttackBossImages", .frees = timeAttackBossImagesReleaserFrees};
void releaseTimeAttackBossImages() { runReleaser(timeAttackBossImagesReleaser); }

namespace {
// The slots live in bossGaugeImagesList, so a gauge image added to that list is released without a
// change here.
const ReleaseEntry bossGaugeImagesReleaserFrees[] = {
    {nullptr, 0, &bossGaugeImagesList},
};
}  // namespace
const Releaser bossGaugeImagesReleaser = {.name = "releaseBossGaugeImages", .frees = bossGaugeImagesReleaserFrees};
void releaseBossGaugeImages() { runReleaser(bossGaugeImagesReleaser); }

namespace {
// Both numbers go together with the clear screen's background; no other releaser names them.
const int stageClearAssetsReleaserMusic[] = {20, 32};
const ReleaseEntry stageClearAssetsReleaserFrees[] = {
    {stageClearScreenBgSlots, 1},
};
}  // namespace
const Releaser stageClearAssetsReleaser = {.name = "releaseStageClearAssets", .music = stageClearAssetsReleaserMusic, .frees = stageClearAssetsReleaserFrees};
void releaseStageClearAssets() { runReleaser(stageClearAssetsReleaser); }

namespace {
const ReleaseEntry warningImagesReleaserFrees[] = {
    {nullptr, 0, &warningImagesList},
};
}  // namespace
const Releaser warningImagesReleaser = {.name = "releaseWarningImages", .frees = warningImagesReleaserFrees};
void releaseWarningImages() { runReleaser(warningImagesReleaser); }

namespace {
// The font and its two effect layers are three arrays of five slots, so a change in the number of
// pieces has to be made in all three rows.
const ReleaseEntry breakModeStartImagesReleaserFrees[] = {
    {breakModeStartFontSlots, 5},
    {breakModeStartFontEffect1Slots, 5},
    {breakModeStartFontEffect2Slots, 5},
};
}  // namespace
const Releaser breakModeStartImagesReleaser = {.name = "releaseBreakModeStartImages", .frees = breakModeStartImagesReleaserFrees};
void releaseBreakModeStartImages() { runReleaser(breakModeStartImagesReleaser); }

namespace {
// Both panelLightDBSlots rows hold the same pointer and count. They name the same two slots over
// again, not four slots in a row.
const ReleaseEntry doubleBreakImagesReleaserFrees[] = {
    {nullptr, 0, &doubleBreakImagesList},
    {panelLightDBSlots, 2},
    {panelLightDBSlots, 2},
};
}  // namespace
const Releaser doubleBreakImagesReleaser = {.name = "releaseDoubleBreakImages", .frees = doubleBreakImagesReleaserFrees};
void releaseDoubleBreakImages() { runReleaser(doubleBreakImagesReleaser); }

namespace {
const ReleaseEntry logoImagesReleaserFrees[] = {
    {nullptr, 0, &logoImagesList},
};
}  // namespace
const Releaser logoImagesReleaser = {.name = "releaseLogoImages", .frees = logoImagesReleaserFrees};
void releaseLogoImages() { runReleaser(logoImagesReleaser); }

namespace {
// A list of one number is still written as an array, the form in which the other releasers pass
// their music.
const int gameOverAssetsReleaserMusic[] = {22};
const ReleaseEntry gameOverAssetsReleaserFrees[] = {
    {gameOverAniSlots, 32},
};
}  // namespace
const Releaser gameOverAssetsReleaser = {.name = "releaseGameOverAssets", .music = gameOverAssetsReleaserMusic, .frees = gameOverAssetsReleaserFrees};
void releaseGameOverAssets() { runReleaser(gameOverAssetsReleaser); }

namespace {
const ReleaseEntry continueImagesReleaserFrees[] = {
    {nullptr, 0, &continueImagesList},
};
}  // namespace
const Releaser continueImagesReleaser = {.name = "releaseContinueImages", .frees = continueImagesReleaserFrees};
void releaseContinueImages() { runReleaser(continueImagesReleaser); }

namespace {
// Number 0 is an ordinary entry here, and it differs from giving no music list. Code that reads
// these lists must therefore not take 0 to mean that nothing is listed.
const int titleAssetsReleaserMusic[] = {0};
const ReleaseEntry titleAssetsReleaserFrees[] = {
    {titleScreen04Slots, 1},
    {titleLogoKXSlots, 1},
    {titleScreen04VSlots, 1},
    {titlecopyright2014Slots, 1},
    {pushStartSlots, 2},
};
}  // namespace
const Releaser titleAssetsReleaser = {.name = "releaseTitleAssets", .music = titleAssetsReleaserMusic, .frees = titleAssetsReleaserFrees};
void releaseTitleAssets() { runReleaser(titleAssetsReleaser); }

namespace {
// The screen's parts can be released one by one while the player moves through it; these calls
// gather them for leaving the screen as a whole. shipSelectDetailImagesReleaser is separate from
// shipSelectImagesReleaser and has to be named on its own.
const Releaser* const selectScreenAssetsReleaserCalls[] = {&modeSelectImagesReleaser, &shipSelectImagesReleaser, &shipSelectDetailImagesReleaser};
// The eight equal rows for csMsTitSlots, and the eight for csFsTitSlots, each name one and the
// same slot, so they do not stand for eight slots. csMsTagSlots is also in the mode select list.
const ReleaseEntry selectScreenAssetsReleaserFrees[] = {
    {timeAttackDigitSlots, 11},
    {csBgBsSlots, 1},
    {csBgSlots, 1},
    {csBgUnSlots, 1},
    {csBgTaSlots, 1},
    {csLineSlots, 1},
    {csMainSlots, 1},
    {csMsTitSlots, 1},
    {csMsTitSlots, 1},
    {csMsTitSlots, 1},
    {csMsTitSlots, 1},
    {csMsTitSlots, 1},
    {csMsTitSlots, 1},
    {csMsTitSlots, 1},
    {csMsTitSlots, 1},
    {csFsTitSlots, 1},
    {csFsTitSlots, 1},
    {csFsTitSlots, 1},
    {csFsTitSlots, 1},
    {csFsTitSlots, 1},
    {csFsTitSlots, 1},
    {csFsTitSlots, 1},
    {csFsTitSlots, 1},
    {csMsTagSlots, 1},
    {csTagSlots, 1},
    {csP1Slots, 1},
    {csP2Slots, 1},
    {csSelectedSlots, 1},
    {decoSlots, 8},
    {deco2Slots, 4},
};
// A different exception from the carry-over lists: it is tied to time attack. The 11 digit slots
// are the first row of the frees list above and stay loaded in that mode, while everything else on
// the select screen is still released.
const SlotArrayRef selectScreenAssetsReleaserKeptTA[] = {{timeAttackDigitSlots, 11}};
}  // namespace
// keptInTimeAttack is set by this releaser alone; the others in this file leave it at its default.
const Releaser selectScreenAssetsReleaser = {.name = "releaseSelectScreenAssets", .calls = selectScreenAssetsReleaserCalls, .frees = selectScreenAssetsReleaserFrees, .keptInTimeAttack = selectScreenAssetsReleaserKeptTA};
void releaseSelectScreenAssets() { runReleaser(selectScreenAssetsReleaser); }

namespace {
// The repeated rows name the same slots each time: eight rows of msSetsumeiSlots with 6 still mean
// six slots, not 48. The csPla1 arrays belong here, while their csPla2 counterparts are in
// shipSelectDetailImagesReleaserFrees.
const ReleaseEntry modeSelectImagesReleaserFrees[] = {
    {csMsBOOSTSlots, 1},
    {csMsORIGINALSlots, 1},
    {csMsUNLIMITEDSlots, 1},
    {csMsTIMEATTACKSlots, 1},
    {csMsTagSlots, 1},
    {csPla1BsSlots, 1},
    {csPla1OrSlots, 1},
    {csPla1UnSlots, 1},
    {csPla1TaSlots, 1},
    {msKoumokuSlots, 1},
    {msKoumokuSlots, 1},
    {msKoumokuSlots, 1},
    {msKoumokuSlots, 1},
    {msKoumokuSlots, 1},
    {msKoumokuSlots, 1},
    {msKoumokuSlots, 1},
    {msKoumokuSlots, 1},
    {msSetsumeiSlots, 6},
    {msSetsumeiSlots, 6},
    {msSetsumeiSlots, 6},
    {msSetsumeiSlots, 6},
    {msSetsumeiSlots, 6},
    {msSetsumeiSlots, 6},
    {msSetsumeiSlots, 6},
    {msSetsumeiSlots, 6},
    {msSnapSlots, 12},
};
}  // namespace
const Releaser modeSelectImagesReleaser = {.name = "releaseModeSelectImages", .frees = modeSelectImagesReleaserFrees};
void releaseModeSelectImages() { runReleaser(modeSelectImagesReleaser); }

namespace {
// csFsTSlots and the three ship image arrays are named again in rankingScreenImagesReleaserFrees
// with the same counts. Releasing this screen after the ranking screen has loaded them would take
// those images away from it.
const ReleaseEntry shipSelectImagesReleaserFrees[] = {
    {csFsTSlots, 5},
    {msKoumokuSyousaiSlots, 10},
    {msKoumokuSyousaiSlots, 10},
    {msKoumokuSyousaiSlots, 10},
    {msKoumokuSyousaiSlots, 10},
    {msKoumokuSyousaiSlots, 10},
    {msKoumokuSyousaiSlots, 10},
    {msKoumokuSyousaiSlots, 10},
    {msKoumokuSyousaiSlots, 10},
    {csShipImageAlter01Slots, 4},
    {csShipImageAlter02Slots, 4},
    {csShipImageSlots, 6},
};
}  // namespace
const Releaser shipSelectImagesReleaser = {.name = "releaseShipSelectImages", .frees = shipSelectImagesReleaserFrees};
void releaseShipSelectImages() { runReleaser(shipSelectImagesReleaser); }

namespace {
// These four arrays are in no other list, so they are released through this releaser or through
// the select screen's call to it.
const ReleaseEntry shipSelectDetailImagesReleaserFrees[] = {
    {csPla2BsSlots, 1},
    {csPla2OrSlots, 1},
    {csPla2UnSlots, 1},
    {csPla2TaSlots, 1},
};
}  // namespace
const Releaser shipSelectDetailImagesReleaser = {.name = "releaseShipSelectDetailImages", .frees = shipSelectDetailImagesReleaserFrees};
void releaseShipSelectDetailImages() { runReleaser(shipSelectDetailImagesReleaser); }

namespace {
// ranSLbSlots, ranSLcSlots, ranSObSlots and ranSOcSlots are the four arrays defined at the top,
// and this is the only list that names them; rankingViewImagesReleaser leaves them alone. The
// csFsT and ship image rows are shared with ship select, and the backgrounds, rank marks and mode
// images with name entry.
const ReleaseEntry rankingScreenImagesReleaserFrees[] = {
    {csFsTSlots, 5},
    {ranBg1Slots, 1},
    {ranBg1bSlots, 1},
    {ranBg2Slots, 1},
    {ranBg3Slots, 1},
    {ranTaiSlots, 1},
    {ranTaiSlots, 1},
    {ranTaiSlots, 1},
    {ranTaiSlots, 1},
    {ranTaiSlots, 1},
    {ranTaiSlots, 1},
    {ranTaiSlots, 1},
    {ranTaiSlots, 1},
    {ranKouSlots, 1},
    {ranKouTateSlots, 1},
    {ranSetumeiSlots, 1},
    {ranPlaSlots, 1},
    {ranPlaTateSlots, 1},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {middleRankSlots, 7},
    {scrollCloud02RankingSlots, 10},
    {scrollCloud03RankingSlots, 10},
    {ranT1Slots, 1},
    {ranT2Slots, 1},
    {ranT3Slots, 1},
    {ranTzSlots, 1},
    {ranT0Slots, 1},
    {ranT0CellsSlots, 4},
    {highRankAniSlots, 24},
    {ranModBsSlots, 1},
    {ranModOgSlots, 1},
    {ranModUnSlots, 1},
    {ranModTaSlots, 1},
    {gradationSlots, 1},
    {ranSLtSlots, 1},
    {ranSLbSlots, 1},
    {ranSLcSlots, 1},
    {ranSOtSlots, 1},
    {ranSOtSlots, 1},
    {ranSObSlots, 1},
    {ranSOcSlots, 1},
    {ranNewSlots, 1},
    {totalTodaysSlots, 2},
    {nodataSlots, 1},
    {stage1onlySlots, 2},
    {ranThThSlots, 1},
    {nameAsSlots, 13},
    {nameAsSlots, 13},
    {nameAsSlots, 13},
    {nameAsSlots, 13},
    {nameAsSlots, 13},
    {nameAsSlots, 13},
    {nameAsSlots, 13},
    {nameAsSlots, 13},
    {csShipImageAlter01Slots, 4},
    {csShipImageAlter02Slots, 4},
    {csShipImageSlots, 6},
};
}  // namespace
const Releaser rankingScreenImagesReleaser = {.name = "releaseRankingScreenImages", .frees = rankingScreenImagesReleaserFrees};
void releaseRankingScreenImages() { runReleaser(rankingScreenImagesReleaser); }

namespace {
// Kept apart from nameEntryImagesReleaser, which does not include this list. Leaving name entry
// entirely takes both releasers. The tutorial names the same list among its own rows.
const ReleaseEntry nameEntryLanguageImagesReleaserFrees[] = {
    {nullptr, 0, &nameEntryLanguageImagesList},
};
}  // namespace
const Releaser nameEntryLanguageImagesReleaser = {.name = "releaseNameEntryLanguageImages", .frees = nameEntryLanguageImagesReleaserFrees};
void releaseNameEntryLanguageImages() { runReleaser(nameEntryLanguageImagesReleaser); }

namespace {
// The rows from ranBg1Slots to gradationSlots also stand in the ranking screen's list, so these
// two screens draw on the same arrays and neither should be released after the other has loaded
// its images. The repeated nameTaiSlots, nameScoSlots, name1pnSlots and name2pnSlots rows again
// name a single slot each.
const ReleaseEntry nameEntryImagesReleaserFrees[] = {
    {ranBg1Slots, 1},
    {ranBg1bSlots, 1},
    {ranBg2Slots, 1},
    {ranBg3Slots, 1},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {ranKouDivSlots, 8},
    {middleRankSlots, 7},
    {ranT1Slots, 1},
    {ranT2Slots, 1},
    {ranT3Slots, 1},
    {ranTzSlots, 1},
    {ranT0Slots, 1},
    {ranT0CellsSlots, 4},
    {highRankAniSlots, 24},
    {ranModBsSlots, 1},
    {ranModOgSlots, 1},
    {ranModUnSlots, 1},
    {ranModTaSlots, 1},
    {gradationSlots, 1},
    {nameTaiSlots, 1},
    {nameTaiSlots, 1},
    {nameTaiSlots, 1},
    {nameTaiSlots, 1},
    {nameTaiSlots, 1},
    {nameTaiSlots, 1},
    {nameTaiSlots, 1},
    {nameTaiSlots, 1},
    {nameScoSlots, 1},
    {nameScoSlots, 1},
    {nameScoSlots, 1},
    {nameScoSlots, 1},
    {nameScoSlots, 1},
    {nameScoSlots, 1},
    {nameScoSlots, 1},
    {nameScoSlots, 1},
    {nameRanBgSlots, 1},
    {nameTimeSlots, 1},
    {nameLineSlots, 1},
    {nameRanLrSlots, 1},
    {nameRanOrSlots, 1},
    {nameRanTotalSlots, 1},
    {nameRanStg1Slots, 1},
    {name1pnSlots, 1},
    {name1pnSlots, 1},
    {name2pnSlots, 1},
    {name2pnSlots, 1},
    {nameNameSlots, 1},
    {nameNameBSlots, 1},
    {nameSc0123456789Slots, 11},
};
}  // namespace
const Releaser nameEntryImagesReleaser = {.name = "releaseNameEntryImages", .frees = nameEntryImagesReleaserFrees};
void releaseNameEntryImages() { runReleaser(nameEntryImagesReleaser); }

namespace {
// Two music numbers accompany two image lists, but nothing here pairs one with the other: both
// numbers and both lists are named on each run.
const int endingImagesReleaserMusic[] = {21, 35};
// The second list covers the ending shown without a full clear. Both are named together, so the
// caller does not have to know which ending was loaded.
const ReleaseEntry endingImagesReleaserFrees[] = {
    {nullptr, 0, &endingImagesList},
    {nullptr, 0, &notAllClearEndingAssetsList},
};
}  // namespace
const Releaser endingImagesReleaser = {.name = "releaseEndingImages", .music = endingImagesReleaserMusic, .frees = endingImagesReleaserFrees};
void releaseEndingImages() { runReleaser(endingImagesReleaser); }

namespace {
// These rows are all in the ranking screen's list too. This short list lets the view's own images
// be replaced while the backgrounds and rank marks stay loaded.
const ReleaseEntry rankingViewImagesReleaserFrees[] = {
    {ranSLtSlots, 1},
    {ranSOtSlots, 1},
    {ranSOtSlots, 1},
    {stage1onlySlots, 2},
};
}  // namespace
const Releaser rankingViewImagesReleaser = {.name = "releaseRankingViewImages", .frees = rankingViewImagesReleaserFrees};
void releaseRankingViewImages() { runReleaser(rankingViewImagesReleaser); }

namespace {
// The rows up to menuDecoSlots belong to the tutorial pages and controls, with the shared name
// entry language list among them. The last nine are enemy arrays that stage 1 uses as well, with
// the same counts as in the stage 1 lists.
const ReleaseEntry tutorialImagesReleaserFrees[] = {
    {tutorialPage0Slots, 1},
    {tutorialPage1Slots, 1},
    {tutorialPage2Slots, 1},
    {tutorialPage3Slots, 1},
    {tutorialPage4Slots, 1},
    {tutorialPage5Slots, 1},
    {tutorialPage6Slots, 1},
    {tutorialPage7Slots, 1},
    {tutorialPage8Slots, 1},
    {tutorialPage9Slots, 1},
    {tutorialPage10Slots, 1},
    {tutorialPage11Slots, 1},
    {tutorialPage12Slots, 1},
    {tutorialPage13Slots, 1},
    {tutorialPage14Slots, 1},
    {signSlots, 3},
    {tutorialBaseSlots, 1},
    {tutorialCursorSlots, 1},
    {nullptr, 0, &nameEntryLanguageImagesList},
    {l01SSlots, 1},
    {l01Slots, 1},
    {l02Slots, 1},
    {r01SSlots, 1},
    {r01Slots, 1},
    {r02Slots, 1},
    {menuDecoSlots, 4},
    {zakoFly02RollSlots, 6},
    {zakoFly02ShadowSlots, 6},
    {tank01BaseSlots, 160},
    {tank01CannonSlots, 32},
    {tank01ShadowSlots, 32},
    {middleEnemy01Slots, 32},
    {middleEnemy01RollSlots, 20},
    {middleEnemy01ShadowSlots, 32},
    {middleEnemy01RollShadowSlots, 20},
};
// Exactly the last nine rows of the frees list. In the carry-over state these enemies stay loaded
// while the pages go. The stage 1 releasers name the same arrays: the tank01 rows in the full
// stage list, middleEnemy01 in the enemy list and zakoFly02 in the boss area list. Keep the counts
// equal in both places.
const SlotArrayRef tutorialImagesReleaserKept[] = {{zakoFly02RollSlots, 6}, {zakoFly02ShadowSlots, 6}, {tank01BaseSlots, 160}, {tank01CannonSlots, 32}, {tank01ShadowSlots, 32}, {middleEnemy01Slots, 32}, {middleEnemy01RollSlots, 20}, {middleEnemy01ShadowSlots, 32}, {middleEnemy01RollShadowSlots, 20}};
}  // namespace
const Releaser tutorialImagesReleaser = {.name = "releaseTutorialImages", .frees = tutorialImagesReleaserFrees, .keptInCarryOver = tutorialImagesReleaserKept};
void releaseTutorialImages() { runReleaser(tutorialImagesReleaser); }
