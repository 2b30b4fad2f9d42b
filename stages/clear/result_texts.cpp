// The result screen's texts in the eight languages, and the praise words.
#include "stages/clear/clear.hpp"

namespace {

// Constant tables of the result screen's wording and the lookups that read them. A language number
// picks the row and a ResultText value the column, so rows must keep the same language order in
// both text tables, and columns the order of the enum. A new enum entry needs a text in each row,
// since a column left out would hold a null pointer. Praise words are kept as separately placed
// letter groups and picked by game mode and stage.
constexpr int LANGUAGE_COUNT = 8;

// Per language, in the order of ResultText.
const char* const RESULT_TEXTS[LANGUAGE_COUNT][RESULT_TEXT_COUNT] = {
    {"No Lives Lost", "Time Bonus", "Play Rank", "Total Score", "Break Count Bonus", "Stage Stars", "Total Stars",
     "Game clear lives remaining bonus", "Bonus Total", "Personal Best !"},
    {"No Miss Bonus", "Time Bonus", "Play Rank", "Total Score", "Break Count Bonus", "Stage Stars", "Total Stars",
     "Game clear lives remaining bonus", "Bonus Total", "Personal Best !"},
    {"Bonus : Aucune vie perdue", "Bonus de temps", "Rang de la partie", "Score Total", "Bonus de BREAK",
     "Bonus : $E{toiles r$e{cup$e{r$e{es", "Bonus : Total d'$e{toiles r$e{cup$e{r$e{es", "Bonus de vies restantes",
     "Total des bonus", "Meilleur score !"},
    {"Sin da$n~os", "Bonificaci$o{n por tiempo", "Rango", "Puntuaci$o{n total", "Bonificaci$o{n por Medidor de Break",
     "Estrellas obtenidas", "Total de estrellas", "Bonificaci$o{n por vidas restantes", "Bonificaci$o{n total",
     "$!;Tu mejor marca personal !"},
    {"Nessuna Vita Persa", "Bonus Tempo", "Grado Classifica", "Punteggio Totale", "Bonus Contatore Break",
     "Stelle nello Stage", "Stelle Totali", "Bonus Vite Rimaste a fine gioco", "Bonus Totale",
     "Miglior punteggio personale !"},
    {"Keine Leben Verloren", "Zeitbonus", "Spielrang", "Gesamter Score", "Break Count Bonus", "Stufenpunkte",
     "Gesamtpunkte", "$U:briger Bonus All Clear", "Gesamtbonus", "Pers$o:nliche Bestleistung !"},
    {"Nenhuma vida perdida", "B$o{nus de tempo", "Classifica$c;$a~o", "Pontua$c;$a~o total", "B$o{nus de Break",
     "Estrelas do n$i{vel", "Total de Estrelas", "B$o{nus de completude", "Total de B$o{nus", "Recorde pessoal !"},
    {"Bonus: Nie zgin$a;$l/e$s{", "Bonus czasowy", "Ocena", "Wynik ca$l/kowity", "Bonus BREAK",
     "Bonus: Gwiazdki z tego poziomu", "Bonus: Wszystkie zdobyte gwiazdki", "Bonus za pozosta$l/e $z.ycia",
     "Suma bonus$o{w", "Osobisty rekord!"},
};

// Indexed by the same language number as RESULT_TEXTS. The Japanese text is split into adjacent
// literals where a letter such as A, B or C follows a hex escape: a hex escape takes in as many
// hex digits as follow, so joining the pieces would change the bytes.
const char* const FRAME_RATE_WARNINGS[LANGUAGE_COUNT] = {
    "WARNING  Due to the current framerate, the score will be registered as an unofficial record.",
    // Shift-JIS, as the Japanese font reads it.
    "\x8Cx\x8D\x90 !   \x8C\xBB\x8D\xDD\x82\xCC" "FPS\x8F\xF3\x8B\xB5\x82\xC5\x82\xCD\x81" "A\x82\xB1\x82\xCC\x83v\x83\x8C\x83" "C\x82\xCC\x83X\x83R\x83" "A\x82\xCD\x8EQ\x8Dl\x8BL\x98^\x82\xC6\x82\xB5\x82\xC4\x93o\x98^\x82\xB3\x82\xEA\x82\xDC\x82\xB7\x81" "B",
    "ATTENTION  En raison framerate s$e{lectionn$e{, votre score sera enregistr$e{ mais ne pourra pas $e^tre officialis$e{.",
    "$!;CUIDADO!  La tasa de cuadros actual no permite que la puntuaci$o{n se registre como marca oficial.",
    "ATTENZIONE - A causa del framerate attuale, il punteggio sar$a} registrato come non ufficiale.",
    "Achtung! Aufgrund der Framerate wird die Punktzahl als inoffizieller Eintrag aufgef$u:hrt.",
    "Aten$c;$a~o  Devido $a} taxa de mostragem actual, a pontua$c;$a~o ser$a{ registada como n$a~o oficial.",
    "UWAGA! Ze wzgl$e;du na nisk$a; liczb$e; klatek na sekund$e;, tw$o{j wynik nie zostanie uznany za oficjalny.",
};

// Letter groups of a praise word: text, x offset, letter spacing.
constexpr PraiseGroup WONDERFUL[] = {{"WO", 42, -3}, {"ND", 66, -7}, {"ER", 87, -12}, {"FU", 107, -10}, {"L!", 127, -10}};
// A group has one letter spacing, so a word is cut where the spacing has to change: STY starts at
// 53, L at 84 and ISH! at 92. Offsets count from the label's x. The groups have to lie between the
// stars that drawPraiseWord puts at 0 and 150.
constexpr PraiseGroup STYLISH[] = {{"STY", 53, -8}, {"L", 84, -8}, {"ISH!", 92, -8}};
constexpr PraiseGroup FANTASTIC[] = {{"F", 42, -10}, {"ANTA", 51, -7}, {"ST", 95, -10}, {"IC!", 112, -8}};
constexpr PraiseGroup ECCENTRIC[] = {{"E", 41, -10}, {"CCE", 52, -7}, {"N", 84, -7}, {"TR", 95, -11}, {"IC!", 114, -8}};
constexpr PraiseGroup AMAZING[] = {{"AMA", 49, -3}, {"ZI", 86, -16}, {"NG", 103, -3}, {"!", 127, -3}};
constexpr PraiseGroup EXTREME[] = {{"EX", 49, -9}, {"TR", 70, -10}, {"EM", 91, -5}, {"E!", 115, -6}};
constexpr PraiseGroup MIRACLE[] = {{"MI", 52, -10}, {"RA", 71, -5}, {"CL", 94, -7}, {"E!", 114, -7}};
// One spacing fits the whole word, so a single group is enough.
constexpr PraiseGroup GOOD[] = {{"GOOD!", 64, -2}};
constexpr PraiseGroup GREAT[] = {{"GREAT!", 62, -8}};
constexpr PraiseGroup EXCELLENT[] = {{"EXCE", 40, -8}, {"LLE", 82, -10}, {"NT!", 112, -6}};
constexpr PraiseGroup BRILLIANT[] = {{"BRILL", 42, -10}, {"I", 89, -6}, {"ANT!", 100, -6}};
constexpr PraiseGroup MARVELOUS[] = {{"MA", 41, -3}, {"R", 63, -8}, {"VEL", 75, -12}, {"OU", 103, -3}, {"S!", 126, -8}};
constexpr PraiseGroup GLORIOUS[] = {{"GLO", 46, -8}, {"RI", 79, -12}, {"OU", 98, -3}, {"S!", 121, -6}};

// Takes the count from the array's type, so it follows when a group is added or removed. The
// result points into the array, which must therefore outlive it; the tables above are constants
// that last for the whole program.
template <int N>
constexpr PraiseWord word(const PraiseGroup (&groups)[N]) { return {groups, N}; }

}  // namespace

const char* resultText(int language, ResultText entry) {
    // An unknown language falls back to the first row, and this happens before the entry is
    // checked.
    if (language < 0 || language >= LANGUAGE_COUNT) language = 0;
    // RESULT_TEXT_COUNT itself lands here, so a label without a table text gets an empty string
    // and not a read past the row.
    if (entry < 0 || entry >= RESULT_TEXT_COUNT) return "";
    return RESULT_TEXTS[language][entry];
}

const char* frameRateWarningText(int language) {
    // Same fallback as in resultText, so both texts stay in one language.
    if (language < 0 || language >= LANGUAGE_COUNT) language = 0;
    return FRAME_RATE_WARNINGS[language];
}

PraiseWord praiseWord(int mode, int stage) {
    // This mode has one word, whatever the stage.
    if (mode == 3) return word(WONDERFUL);
    // Stage 3 gives ECCENTRIC here but EXCELLENT in modes 0 and 1, which share their words.
    if (mode == 2) {
        switch (stage) {
        case 1: return word(STYLISH);
        case 2: return word(FANTASTIC);
        case 3: return word(ECCENTRIC);
        case 4: return word(AMAZING);
        case 5: return word(EXTREME);
        case 6: return word(MIRACLE);
        default: return {nullptr, 0};
        }
    }
    if (mode == 0 || mode == 1) {
        switch (stage) {
        case 1: return word(GOOD);
        case 2: return word(GREAT);
        case 3: return word(EXCELLENT);
        case 4: return word(BRILLIANT);
        case 5: return word(MARVELOUS);
        case 6: return word(GLORIOUS);
        default: return {nullptr, 0};
        }
    }
    // Null groups tell drawPraiseWord to draw nothing; stages outside 1 to 6 return the same
    // above.
    return {nullptr, 0};
}
