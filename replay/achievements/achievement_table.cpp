// The achievement table and its set-up from the service.
#include <cstring>

#include "platform/steam.hpp"
#include "replay/achievements/achievements.hpp"

// Entry i belongs to the achievement with id i. The empty initialiser matters for any entry past
// ACHIEVEMENT_COUNT: setUpAchievements does not fill those, yet countActivePopups walks the whole
// array and must find popupActive false there.
AchievementRecord achievementRecords[ACHIEVEMENT_TABLE_SIZE] = {};

namespace {

// A row holds no id: its position in ACHIEVEMENT_ROWS becomes the record's id. The rows must
// therefore stand in the order of the ACH_ constants, because the unlock rule tests ranges of ids.
// A new row goes in at the position of its constant. A row too few would still compile, but would
// leave null pointers in the last place.
struct AchievementRow {
    const char* apiName;
    const char* titleEnglish;
    const char* titleJapanese;  // null: the English title
};

// Japanese in Shift-JIS; the UTF-8 text stands beside each.
constexpr AchievementRow ACHIEVEMENT_ROWS[ACHIEVEMENT_COUNT] = {
    {"ACH_PLAY_TYPE_I", "Type-I Sortie", "TYPE-I \x8F\x6F\x8C\x82"},                        // TYPE-I 出撃
    {"ACH_PLAY_TYPE_II", "Type-II Sortie", "TYPE-II \x8F\x6F\x8C\x82"},                     // TYPE-II 出撃
    {"ACH_PLAY_TYPE_III", "Type-III Sortie", "TYPE-III \x8F\x6F\x8C\x82"},                  // TYPE-III 出撃
    {"ACH_PLAY_TYPE_Z", "Rolling out the Z",
     "TYPE-Z \x83\x8D\x81\x5B\x83\x8B\x83\x41\x83\x45\x83\x67"},                           // TYPE-Z ロールアウト
    {"ACH_DEFEAT_BOSS01", "Rudavar down", "\x83\x8B\x83\x5F\x83\x94\x83\x40\x83\x8B"},      // ルダヴァル
    {"ACH_DEFEAT_BOSS02", "Vuvururizuro down",
     "\x83\x94\x83\x94\x83\x8B\x83\x8A\x83\x59\x83\x8D"},                                  // ヴヴルリズロ
    {"ACH_DEFEAT_BOSS03", "Maelstrom down",
     "\x83\x81\x83\x43\x83\x8B\x83\x56\x83\x85\x83\x67\x83\x8D\x83\x80"},                  // メイルシュトロム
    {"ACH_DEFEAT_BOSS04", "Diabolos down", "\x83\x66\x83\x42\x83\x41\x83\x7B\x83\x8D\x83\x58"},  // ディアボロス
    {"ACH_DEFEAT_BOSS05", "Gorgoneion down",
     "\x83\x53\x83\x8B\x83\x53\x83\x6C\x83\x43\x83\x49\x83\x93"},                          // ゴルゴネイオン
    // Our own reading of the extra boss's name, in glyphs the font holds.
    {"ACH_DEFEAT_BOSS06", "Halvane Heart down",
     "\x83\x6E\x83\x8B\x83\x6F\x83\x43\x83\x93\x83\x6E\x81\x5B\x83\x67"},                  // ハルバインハート
    {"ACH_DOUBLEBREAK", "Double Break",
     "\x83\x5F\x83\x75\x83\x8B\x83\x75\x83\x8C\x83\x43\x83\x4E\x94\xAD\x93\xAE!"},         // ダブルブレイク発動!
    {"ACH_LOCKONSHOOT", "Spring Cleaning", "\x88\xEA\x90\xC4\x91\x7C\x8E\xCB"},              // 一斉掃射
    {"ACH_BREAKRATE", "High on break!", "\x8D\xC5\x8D\x82\x82\xC9\x83\x6E\x83\x43!"},        // 最高にハイ!
    {"ACH_BOOSTCOUNT", "Brave Soul", nullptr},
    {"ACH_BREAKCOUNT", "Destruction Carnival",
     "\x8C\x82\x92\xC4\x83\x4A\x81\x5B\x83\x6A\x83\x6F\x83\x8B"},                          // 撃墜カーニバル
    {"ACH_TOTAL_STAR", "Star Dust Memories",
     "\x83\x58\x83\x5E\x81\x5B\x83\x5F\x83\x58\x83\x67\x83\x81\x83\x82\x83\x8A\x81\x5B"},  // スターダストメモリー
    {"ACH_COMPLETE_NV_BO", "Novice-BOOST COMPLETE", nullptr},
    {"ACH_COMPLETE_NV_OR", "Novice-ORIGINAL COMPLETE", nullptr},
    {"ACH_COMPLETE_AC_BO", "Arcade-BOOST COMPLETE", nullptr},
    {"ACH_COMPLETE_AC_OR", "Arcade-ORIGINAL COMPLETE", nullptr},
    {"ACH_COMPLETE_AC_UL", "Test the limits",
     "\x8C\xC0\x8A\x45\x82\xC9\x92\xA7\x82\xDD\x82\xB5\x8E\xD2"},                          // 限界に挑みし者
    {"ACH_GET_MASTER_TA", "Shooting Star",
     "\x83\x56\x83\x85\x81\x5B\x83\x65\x83\x42\x83\x93\x83\x4F\x83\x58\x83\x5E\x81\x5B"},  // シューティングスター
    {"ACH_BOSS01_PARTS", "Cannon Collector", "\x96\x43\x91\xE4\x8E\xFB\x8F\x57\x89\xC6"},   // 砲台収集家
    {"ACH_BOSS02_PARTS", "Shelling Master",
     "\x8A\x6B\x94\x8D\x82\xAB\x83\x7D\x83\x58\x83\x5E\x81\x5B"},                          // 殻剥きマスター
    {"ACH_BOSS03_PARTS", "Flower Fortune", "\x89\xD4\x90\xE8\x82\xA2"},                      // 花占い
    {"ACH_BOSS04_PARTS", "Infinity Reloader", "\x96\xB3\x8C\xC0\x91\x95\x93\x55"},           // 無限装填
    {"ACH_STAGE01_QUICKSHOT", "Tank Mania", "\x90\xED\x8E\xD4\x83\x7D\x83\x6A\x83\x41"},     // 戦車マニア
    {"ACH_STAGE02_HARDENEMY", "Metal Base", "\x8D\x7C\x82\xCC\x8A\xEE\x92\x6E"},             // 鋼の基地
    {"ACH_STAGE03_QUICKSHOT", "Insect Hunting", "\x8D\xA9\x92\x8E\x8D\xCC\x8F\x57"},         // 昆虫採集
    {"ACH_STAGE04_QUICKSHOT", "Quick Striker",
     "\x8D\x82\x91\xAC\x83\x58\x83\x67\x83\x89\x83\x43\x83\x4A\x81\x5B"},                  // 高速ストライカー
    {"ACH_TRUE_COMPLETE_NV_BO", "Novice-BOOST TRUE COMPLETE!", nullptr},
    {"ACH_TRUE_COMPLETE_NV_OR", "Novice-ORIGINAL TRUE COMPLETE!", nullptr},
    {"ACH_TRUE_COMPLETE_AC_BO", "Arcade-BOOST TRUE COMPLETE!", nullptr},
    {"ACH_TRUE_COMPLETE_AC_OR", "Arcade-ORIGINAL TRUE COMPLETE!", nullptr},
    {"ACH_TRUE_COMPLETE_AC_UL", "Past all Limits",
     "\x8C\xC0\x8A\x45\x82\xF0\x92\xB4\x82\xA6\x82\xB5\x8E\xD2"},                          // 限界を超えし者
};

// Copies as text, cut to the field.
void copyTitle(char (&field)[ACHIEVEMENT_TITLE_SIZE], const char* text) {
    // strncpy fills the rest of the field with zeros after a short text, but writes no NUL when
    // the text reaches the limit, so the last byte is set by hand. The limit counts bytes, and a
    // kanji in Shift-JIS takes two: the Japanese title of ACH_PLAY_TYPE_I needs 7 + 4 = 11 bytes
    // and the NUL.
    std::strncpy(field, text, ACHIEVEMENT_TITLE_SIZE - 1);
    field[ACHIEVEMENT_TITLE_SIZE - 1] = '\0';
}

}  // namespace

// The titles are copied, but apiName is kept as a pointer that unlockAchievement uses later, so
// the string must outlive the record. The literals of the table do. Both titles must be non-null,
// since copyTitle reads them unchecked.
void setUpAchievementRecord(AchievementRecord* record, int id, const char* apiName, const char* titleEnglish,
                            const char* titleJapanese) {
    record->id = id;
    record->apiName = apiName;
    copyTitle(record->titleEnglish, titleEnglish);
    copyTitle(record->titleJapanese, titleJapanese);
    // Must be set before the service is asked: when SteamUserStats gives null, this false is what
    // remains. When the service reports true, isRefused turns down every later unlock of the
    // record, so an achievement earned in an earlier session shows no pop-up again.
    record->achieved = false;
    // placePopup counts the active records to find its place, so one left active by mistake would
    // push each new pop-up 60 units further down.
    record->popupActive = false;
    record->popupFrame = 0;
    record->popupX = 0;
    record->popupY = 0;
    // The service's answer is not looked at: its flag alone counts.
    if (ISteamUserStats* stats = SteamUserStats()) stats->GetAchievement(apiName, &record->achieved);
}

// Needs the Steam interface to be up already; otherwise every record starts as not achieved. A
// second call would drop pop-ups that are still showing, as each record is reset.
void setUpAchievements() {
    for (int id = 0; id < ACHIEVEMENT_COUNT; ++id) {
        const AchievementRow& row = ACHIEVEMENT_ROWS[id];
        // The English title is chosen here because copyTitle cannot take null. ACH_BOOSTCOUNT, for
        // one, has no Japanese title and gets "Brave Soul" in both fields, so code that draws
        // either field finds a text.
        setUpAchievementRecord(&achievementRecords[id], id, row.apiName, row.titleEnglish,
                               row.titleJapanese != nullptr ? row.titleJapanese : row.titleEnglish);
    }
}
