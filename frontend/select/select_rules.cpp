// The select's rules that other screens share: the NOVICE refusal, the
// unlock progress of TYPE-Z, the colours of the game modes and the texts the
// drawing shows in each language.
#include "core/settings/settings.hpp"
#include "frontend/select/select.hpp"
#include "frontend/texts/texts.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"

namespace {

constexpr double STARS_FOR_FULL_PROGRESS = 3000000.0;

// Per language: the TIME label and its x shift, the refusal's two lines and
// their x shift, the progress texts of a locked TYPE-Z.
const SelectTexts SELECT_TEXTS[LANGUAGE_COUNT] = {
    {"TIME", 0, {"You cannot select this mode in", "NOVICE difficulty."}, 25, {"PERCENT", "UNLOCKED"}},
    {"TIME", 0,
     {"NOVICE\x82\xC5\x82\xCD",
      "\x82\xB1\x82\xCC\x83\x82\x81[\x83h\x82\xF0\x91I\x91\xF0\x82\xB7\x82\xE9\x82\xB1\x82\xC6\x82\xCD\x82\xC5"
      "\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x81"
      "B"},
     4, {"PERCENT", "UNLOCKED"}},
    {"TEMPS", -8, {"Vous ne pouvez pas choisir ce mode", "en difficult$e{ NOVICE."}, 10, {"Progr$e}s", nullptr}},
    {"TIEMPO", -14, {"No puedes elegir este modo en", "dificultad PRINCIPIANTE."}, 30,
     {"PORCENTAJES", "DESBLOQUEADOS"}},
    {"TEMPO", -10, {"Non puoi scegliere questa modalit$a}", "nella difficolt$a} NOVIZIO."}, 17,
     {"PERCENTUALE", "SBLOCCATA"}},
    {"ZEIT", 0, {"Du kannst diesen Modus im NOVIZE", "Schwierigkeitsgrad nicht ausw$a:hlen."}, 10,
     {"PROZENT", "UNLOCKED"}},
    {"Tempo", -7, {"N$a~o podes seleccionar este modo", "na dificuldade de Novato"}, 20,
     {"Percentagem", "desbloqueada"}},
    {"CZAS", 0, {"Nie mo$z.esz wybra$c{ tego trybu na", "poziomie trudno$s{ci NOVICE."}, 25, {"Post$e;py", nullptr}},
};

}  // namespace

const SelectTexts& selectTextsOf(int language) { return SELECT_TEXTS[textLanguage(language)]; }

bool isModeRefusedInNovice() {
    return playSession.noviceFlag != 0 &&
           (playSession.gameMode == GAME_MODE_UNLIMITED || playSession.gameMode == GAME_MODE_TIME_ATTACK);
}

double unlockProgressPercent() {
    double p = settings.playStatistics.lifetimeStarCount / STARS_FOR_FULL_PROGRESS * 100.0;
    if (p > TYPE_Z_UNLOCKED_PROGRESS) p = TYPE_Z_UNLOCKED_PROGRESS;
    if (p < TYPE_Z_UNLOCKED_PROGRESS) playSession.typeZPrimeSelected = 0;
    return p;
}

// No table is kept: the one lasting effect is the cleared TYPE-Z' choice
// while TYPE-Z is still locked.
void buildUnlockItemTable() { unlockProgressPercent(); }

void setModeDrawColour(int highlight) {
    if (highlight == 1) {
        setDrawBrightness(255, 200, 0);
        return;
    }
    if (highlight != 0) return;
    switch (playSession.gameMode) {
    case GAME_MODE_BOOST: setDrawBrightness(0, 200, 200); break;
    case GAME_MODE_ORIGINAL: setDrawBrightness(0, 200, 220); break;
    case GAME_MODE_UNLIMITED: setDrawBrightness(200, 0, 90); break;
    case GAME_MODE_TIME_ATTACK: setDrawBrightness(255, 200, 0); break;
    }
}

int selectCountdownValue(int age) {
    const int value = (SELECT_TIME_LIMIT - age) / 60;
    return value > 0 ? value : 0;
}
