#pragma once
// Sound effects: the effect slots with their files and loud values, the
// per-frame play limit and the play routines. Every effect starts from its
// beginning in the background; nothing starts while a replay is skipped
// through.

constexpr int NUMBERED_SOUND_EFFECT_COUNT = 127;
constexpr int ENEMY_SOUND_EFFECT_COUNT = 7;
// The quiet value of every loaded effect's volume pair lies this far below its loud one.
constexpr int SOUND_EFFECT_QUIET_BELOW_LOUD = 4000;
// Most starts of one effect in one frame for the fixed routines.
constexpr int SOUND_EFFECT_FRAME_LIMIT = 2;

// Addressed by number; soundPlayCounts[n] counts numbered effect n.
extern int numberedSoundEffects[NUMBERED_SOUND_EFFECT_COUNT];
// soundPlayCounts[NUMBERED_SOUND_EFFECT_COUNT + n] counts enemy effect n.
extern int enemySoundEffects[ENEMY_SOUND_EFFECT_COUNT];

// The named effect slots, after their files under "Sh/sound/" (the loud
// value follows where one file fills two slots).
enum NamedSoundEffect : int {
    // Player shots and break hit
    SE_PLAYER_SHOT_GUN00,  // "player/shot/gun00.wav" 8539
    SE_PLAYER_SHOT_SHOOT04,  // "player/shot/shoot04.wav" 9715
    SE_PLAYER_SHOT_GUN00_9618,  // "player/shot/gun00.wav" 9618
    SE_PLAYER_SHOT_SHOOT10,  // "player/shot/shoot10.wav" 8238
    SE_PLAYER_SHOT_GUN10,  // "player/shot/gun10.wav" 9442
    SE_PLAYER_SHOT_GUN11,  // "player/shot/gun11.wav" 9442
    SE_PLAYER_SHOT_DON20,  // "player/shot/don20.wav" 9685
    SE_PLAYER_BREAK_HIT07,  // "player/break/hit07.wav" 9539
    SE_PLAYER_SHOT_MYLOCKSHOOT00,  // "player/shot/myLockShoot00.wav" 9442
    SE_PLAYER_SHOT_MYLOCKSHOOT01,  // "player/shot/myLockShoot01.wav" 9442
    SE_PLAYER_SHOT_MYLOCKSHOOT02,  // "player/shot/myLockShoot02.wav" 9442
    SE_PLAYER_SHOT_GUN30,  // "player/shot/gun30.wav" 9442
    SE_PLAYER_SHOT_GUN09,  // "player/shot/gun09.wav" 9493
    SE_PLAYER_SHOT_GUN13_A,  // "player/shot/gun13_a.wav" 9493
    SE_PLAYER_SHOT_GUN16,  // "player/shot/gun16.wav" 9493
    SE_PLAYER_SHOT_GUN17,  // "player/shot/gun17.wav" 9493
    // Lock-on
    SE_LOCK_SHOOT16_B,  // "lock/shoot16_b.wav" 9279
    SE_LOCK_MYLOCK00,  // "lock/myLock00.wav" 9442
    SE_LOCK_MYLOCK01,  // "lock/myLock01.wav" 9945
    // Break mode
    SE_PLAYER_BREAK_DON11,  // "player/break/don11.wav" 9769
    SE_PLAYER_BREAK_BOM00,  // "player/break/bom00.wav" 8539
    SE_PLAYER_BREAK_BOM04,  // "player/break/bom04.wav" 9715
    SE_PLAYER_BREAK_WARP01,  // "player/break/warp01.wav" 9840
    SE_PLAYER_BREAK_ECO03,  // "player/break/eco03.wav" 9840
    SE_PLAYER_BREAK_NOISE16,  // "player/break/noise16.wav" 9945
    SE_PLAYER_BREAK_CURSOR21,  // "player/break/cursor21.wav" 9945
    SE_PLAYER_BREAK_CURSOR28,  // "player/break/cursor28.wav" 9945
    // Blasts
    SE_BLAST_ENEMY_ZAKOFLY01_BOM25,  // "blast/enemy/zakoFly01/bom25.wav" 9539
    SE_BLAST_ENEMY_MIDDLEENEMY01_BOM14,  // "blast/enemy/middleEnemy01/bom14.wav" 9715
    SE_BLAST_ENEMY_MIDDLEENEMY01_BOM13_C,  // "blast/enemy/middleEnemy01/bom13_c.wav" 9442
    SE_BLAST_ENEMY_ZAKOTANK01_BOM23,  // "blast/enemy/zakoTank01/bom23.wav" 9414
    SE_BLAST_ENEMY_ZAKOTANK02_BOM24,  // "blast/enemy/zakoTank02/bom24.wav" 9414
    SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A,  // "blast/enemy/zakoTank02/bom19_a.wav" 9414
    SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A,  // "blast/enemy/zakoTank01/bom17_a.wav" 9414
    SE_BLAST_ENEMY_MIDDLEENEMY01_DON10_B,  // "blast/enemy/middleEnemy01/don10_b.wav" 9539
    SE_BLAST_ENEMY_MIDDLEENEMY01_BOM33,  // "blast/enemy/middleEnemy01/bom33.wav" 9539
    SE_BLAST_ENEMY_BIGTANK01_DON06,  // "blast/enemy/bigTank01/don06.wav" 9945
    SE_BLAST_ENEMY_BIGTANK01_DON08,  // "blast/enemy/bigTank01/don08.wav" 9945
    SE_BLAST_ENEMY_MIDDLEENEMY02_DON03,  // "blast/enemy/middleEnemy02/don03.wav" 9937
    SE_BLAST_ENEMY_MIDDLEENEMY02_BOM20_C,  // "blast/enemy/middleEnemy02/bom20_c.wav" 9937
    SE_PLAYER_BLAST_MIZU10,  // "player/blast/mizu10.wav" 9937
    SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10,  // "blast/enemy/zakoShip01/mizu10.wav" 9653
    SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10_B,  // "blast/enemy/zakoShip01/mizu10_b.wav" 9618
    SE_BLAST_ENEMY_MIDDLEENEMY03_BOM31_B,  // "blast/enemy/middleEnemy03/bom31_b.wav" 9945
    SE_BLAST_ENEMY_BIGTANK01_BOM02,  // "blast/enemy/bigTank01/bom02.wav" 9945
    SE_BLAST_ENEMY_MINE_BOM03,  // "blast/enemy/mine/bom03.wav" 9743
    SE_BLAST_ENEMY_MINE_BOM06,  // "blast/enemy/mine/bom06.wav" 9743
    SE_BLAST_ENEMY_MINE_BOM07,  // "blast/enemy/mine/bom07.wav" 9743
    SE_BLAST_ENEMY_ST03_UTUBOKAZURA_HIT38,  // "blast/enemy/st03/utubokazura/hit38.wav" 9685
    SE_BLAST_ENEMY_ST03_UTUBOKAZURA_HIT38_R,  // "blast/enemy/st03/utubokazura/hit38_r.wav" 9685
    SE_BLAST_ENEMY_ST03_UTUBOKAZURA_SAKU02_R,  // "blast/enemy/st03/utubokazura/saku02_r.wav" 9794
    SE_BLAST_ENEMY_ST03_RAFFLESIA_S_BYORO01_C,  // "blast/enemy/st03/rafflesia_s/byoro01_c.wav" 9794
    SE_BLAST_ENEMY_ST03_RAFFLESIA_S_HIT35,  // "blast/enemy/st03/rafflesia_s/hit35.wav" 9685
    SE_BLAST_ENEMY_ST03_RAFFLESIA_S_HIT80,  // "blast/enemy/st03/rafflesia_s/hit80.wav" 9945
    // Lasers
    SE_LASER_GUN06,  // "laser/gun06.wav" 9937
    SE_LASER_GUN07,  // "laser/gun07.wav" 9937
    SE_LASER_JYA00,  // "laser/jya00.wav" 9937
    SE_LASER_GAS02,  // "laser/gas02.wav" 9937
    // Voices
    SE_VOICE_EXTEND,  // "voice/extend.wav" 9945
    SE_VOICE_CONTINUE,  // "voice/continue.wav" 9945
    SE_VOICE_WARNING_FEMALE,  // "voice/warning(female).wav" 9945
    // Player extras
    SE_PLAYER_ECO00_R,  // "player/eco00_r.wav" 9840
    SE_PLAYER_SHOT_PUSH48,  // "player/shot/push48.wav" 9945
    SE_CURSOR_POWER11,  // "cursor/power11.wav" 9769
    // Enemy machines
    SE_ENEMY_MIDDLEENEMY01_MECHA23_A,  // "enemy/middleEnemy01/mecha23_a.wav" 9945
    SE_ENEMY_MECHA33,  // "enemy/mecha33.wav" 8986
    SE_ENEMY_MAPCANNON01_MECHA32,  // "enemy/mapCannon01/mecha32.wav" 9945
    SE_ENEMY_MIDDLEENEMY02_MECHA22,  // "enemy/middleEnemy02/mecha22.wav" 9945
    SE_ENEMY_MIDDLEBOSS02_MECHA01,  // "enemy/middleBoss02/mecha01.wav" 9840
    SE_ENEMY_MIDDLEBOSS02_MECHA31,  // "enemy/middleBoss02/mecha31.wav" 9945
    SE_BLAST_ENEMY_ST03_UTUBOKAZURA_ANIMAL02,  // "blast/enemy/st03/utubokazura/animal02.wav" 9945
    SE_BLAST_ENEMY_ST03_UTUBOKAZURA_EAT02,  // "blast/enemy/st03/utubokazura/eat02.wav" 9715
    SE_BLAST_ENEMY_ST03_RAFFLESIA_S_NOISE21,  // "blast/enemy/st03/rafflesia_s/noise21.wav" 9618
    SE_BLAST_ENEMY_ST03_MIDDLEBOSS_UNARI00,  // "blast/enemy/st03/middleBoss/unari00.wav" 9618
    SE_BLAST_ENEMY_ST03_MIDDLEBOSS_INSECT01,  // "blast/enemy/st03/middleBoss/insect01.wav" 9317
    SE_ENEMY_RAFFLESIA_SWING01,  // "enemy/rafflesia/swing01.wav" 9442
    SE_ENEMY_MIDDLEBOSS01_JYA00,  // "enemy/middleBoss01/jya00.wav" 9141
    SE_ENEMY_MIDDLEBOSS01_MECHA31,  // "enemy/middleBoss01/mecha31.wav" 9743
    // Direction sounds
    SE_DIRECT_MECHA20,  // "direct/mecha20.wav" 9945
    SE_DIRECT_JYA06,  // "direct/jya06.wav" 9945
    SE_DIRECT_TAMA1,  // "direct/tama1.wav" 9945
    SE_DIRECT_BELL03,  // "direct/bell03.wav" 9945
    SE_DIRECT_GORO03,  // "direct/goro03.wav" 9646
    SE_DIRECT_BOM09,  // "direct/bom09.wav" 8840
    SE_DIRECT_BOM35,  // "direct/bom35.wav" 8840
    SE_DIRECT_BOM11,  // "direct/bom11.wav" 8840
    SE_DIRECT_NEVER_LOADED_8,  // never loaded
    SE_DIRECT_NOISE12,  // "direct/noise12.wav" 8840
    SE_DIRECT_GUN11_R,  // "direct/gun11_r.wav" 9141
    SE_DIRECT_NOISE10,  // "direct/noise10.wav" 9945
    SE_DIRECT_MECHA22,  // "direct/mecha22.wav" 9945
    SE_DIRECT_MECHA31,  // "direct/mecha31.wav" 9945
    SE_DIRECT_WATER02,  // "direct/water02.wav" 9743
    SE_DIRECT_MECHA28,  // "direct/mecha28.wav" 9646
    SE_DIRECT_MYDIRECT01,  // "direct/myDirect01.wav" 9945
    SE_DIRECT_MYDIRECT02,  // "direct/myDirect02.wav" 9945
    SE_DIRECT_MYDIRECT03,  // "direct/myDirect03.wav" 9646
    SE_DIRECT_SEAD_11,  // "direct/SeaD@11.wav" 9945
    SE_DIRECT_FLASHB_22,  // "direct/FlashB@22.wav" 9840
    SE_DIRECT_WINDA_08,  // "direct/WindA@08.wav" 9840
    SE_DIRECT_NEVER_LOADED_22,  // never loaded
    SE_DIRECT_POWER03,  // "direct/power03.wav" 9539
    SE_DIRECT_POWER36,  // "direct/power36.wav" 9539
    SE_DIRECT_CAR2_11,  // "direct/car2@11.wav" 9238
    // Menu sounds
    SE_CURSOR_CURSOR32,  // "cursor/cursor32.wav" 9238
    SE_MENU_REFUSAL,  // never loaded
    SE_DIRECT_COIN06,  // "direct/coin06.wav" 9646
    SE_DIRECT_PATTERN03,  // "direct/pattern03.wav" 9646
    NAMED_SOUND_EFFECT_COUNT
};
extern int soundEffectSlots[NAMED_SOUND_EFFECT_COUNT];

// When set, loadSoundEffects loads nothing and only re-applies the volumes.
extern unsigned char soundEffectsVolumeOnly;

// Loads every empty slot (-1) and applies every volume pair.
void loadSoundEffects();
// The volume of the sound-effect level (0..100, 60 = loud) on one handle.
void applySoundEffectVolume(int handle, int loud, int quiet);
// The options menu's preview clicks follow the level being changed.
void applyMenuSoundVolumes();
// Starts a slot's handle, with no limit.
void playSoundEffectHandle(int handle);
// Start the effect unless it already started `limit` times this frame.
void playNumberedSoundEffect(int n, int limit);
void playEnemySoundEffect(int n, int limit);

void playCursorMoveSound();
void playDecideSound();
void playStartSound();
void playTickSound();
void playBuzzerSound();  // its slot is never filled: silent
void playRewardSound();
void playBossExplosionSound();
void playLargeExplosionSound();
// The enemy explosion sounds by index 0..10: the first eleven blast slots,
// in their order (some enemies pick one by number). Outside: -1, no sound.
constexpr int ENEMY_BLAST_SOUND_COUNT = 11;
int enemyBlastSound(int index);
void playPartExplosionSound();
void playBossDeathSound();
void playBreakGaugeLineSound();
void playBreakGaugeFullSound();
void playExtendSound();

// One slot of the loader's table, in load order.
struct SoundEffectFile {
    int* slot;
    const char* path;
    int loud;
};
extern const SoundEffectFile soundEffectFiles[];
extern const int soundEffectFileCount;
