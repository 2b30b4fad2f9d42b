// The words of the stand-in images: the words each image carries in the
// game, and where those are not known the image's name in plain words.
// Per-language images carry one row per language variant the asset lists
// name.
#include "tools/standin_texts.hpp"

#include <cstdlib>
#include <cstring>

#include "core/text/text.hpp"
#include "replay/replay.hpp"

namespace {

// The values are compared directly with the language passed to standinTextOf, so they must stay
// the numbers its callers use for the variants; renumbering them here alone would hand out another
// language's words. ENG has a second use there: its row is the last fallback for a language that
// has none.
constexpr int ENG = 0, JPN = 1, FRE = 2, SPA = 3, ITA = 4, GER = 5, POR = 6, POL = 7;
// A row under this value answers for whatever language has no row of its own, so words shared by
// the variants, such as those of csMsBOOST, are written once instead of eight times.
constexpr int ALL = EVERY_LANGUAGE;
using L = StandinLook;

}  // namespace

const StandinText STANDIN_TEXTS[] = {
    // Title and start-up. The logo shows the game's window title.
    {"titleLogoKX", ALL, L::TITLE, "HalvaneTessil\nZENTRAVE"},
    {"titlecopyright2014", ALL, L::CAPTION, "\u00a9 2014"},
    // The legacy viewer's caption under the title logo.
    {"legacyViewerHomeTitle", ALL, L::GOLD, "legacyViewerHome"},
    {"pushStart", ALL, L::GOLD, "PRESS START|NACI\u015aNIJ START"},
    {"logoTavisk", ALL, L::CAPTION, "vantacore"},
    {"loadingImage", ALL, L::CAPTION, ""},

    // Mode select.
    {"csMsTit", ENG, L::GOLD, "MODE SELECT"},
    {"csMsTit", JPN, L::GOLD, "モードセレクト"},
    {"csMsTit", FRE, L::GOLD, "CHOIX DU MODE"},
    {"csMsTit", SPA, L::GOLD, "ELIGE EL MODO"},
    {"csMsTit", ITA, L::GOLD, "SCEGLI LA MODALIT\u00c0"},
    {"csMsTit", GER, L::GOLD, "MODUSWAHL"},
    {"csMsTit", POR, L::GOLD, "ESCOLHE O MODO"},
    {"csMsTit", POL, L::GOLD, "WYB\u00d3R TRYBU"},
    {"csMsBOOST", ALL, L::CAPTION, "BOOST"},
    {"csMsORIGINAL", ALL, L::CAPTION, "ORIGINAL"},
    {"csMsUNLIMITED", ALL, L::CAPTION, "UNLIMITED"},
    {"csMsTIMEATTACK", ALL, L::CAPTION, "TIME ATTACK"},
    // The three rating rows of a mode panel, at the rows' heights.
    {"msKoumoku", ENG, L::CAPTION, "@0,4,108,24:DIFFICULTY@0,36,108,24:SCORING@0,68,108,24:LENGTH"},
    {"msKoumoku", JPN, L::CAPTION, "@0,4,108,24:難易度@0,36,108,24:稼ぎ@0,68,108,24:長さ"},
    {"msKoumoku", FRE, L::CAPTION, "@0,4,108,24:DIFFICULT\u00c9@0,36,108,24:SCORE@0,68,108,24:DUR\u00c9E"},
    {"msKoumoku", SPA, L::CAPTION, "@0,4,108,24:DIFICULTAD@0,36,108,24:PUNTOS@0,68,108,24:DURACI\u00d3N"},
    {"msKoumoku", ITA, L::CAPTION, "@0,4,108,24:DIFFICOLT\u00c0@0,36,108,24:PUNTEGGIO@0,68,108,24:DURATA"},
    {"msKoumoku", GER, L::CAPTION, "@0,4,108,24:SCHWIERIGKEIT@0,36,108,24:PUNKTE@0,68,108,24:L\u00c4NGE"},
    {"msKoumoku", POR, L::CAPTION, "@0,4,108,24:DIFICULDADE@0,36,108,24:PONTOS@0,68,108,24:DURA\u00c7\u00c3O"},
    {"msKoumoku", POL, L::CAPTION,
     "@0,4,108,24:TRUDNO\u015a\u0106@0,36,108,24:PUNKTY@0,68,108,24:D\u0141UGO\u015a\u0106"},
    // Marks and info lines 0-5, the rating bar 6, the ship box labels 7-8.
    {"msKoumokuSyousai", ENG, L::CAPTION,
     "ALL FIVE STAGES|ONE STAGE, THREE MINUTES|ALL FIVE STAGES|BOOST TIME BONUS|NONE|?|#bar|SPEED|LOCK-ON"},
    {"msKoumokuSyousai", JPN, L::CAPTION,
     "全5ステージ|1ステージ 3分間|全5ステージ|ブーストタイムボーナス|なし|?|#bar|スピード|ロックオン"},
    {"msKoumokuSyousai", FRE, L::CAPTION,
     "CINQ STAGES|UN STAGE, TROIS MINUTES|CINQ STAGES|BONUS DE TEMPS BOOST|AUCUNE|?|#bar|VITESSE|VERROUILLAGE"},
    {"msKoumokuSyousai", SPA, L::CAPTION,
     "CINCO NIVELES|UN NIVEL, TRES MINUTOS|CINCO NIVELES|BONUS DE TIEMPO BOOST|NINGUNA|?|#bar|VELOCIDAD|FIJACI\u00d3N"},
    {"msKoumokuSyousai", ITA, L::CAPTION,
     "CINQUE STAGE|UNO STAGE, TRE MINUTI|CINQUE STAGE|BONUS TEMPO BOOST|NESSUNA|?|#bar|VELOCIT\u00c0|AGGANCIO"},
    {"msKoumokuSyousai", GER, L::CAPTION,
     "F\u00dcNF STUFEN|EINE STUFE, DREI MINUTEN|F\u00dcNF STUFEN|BOOST-ZEITBONUS|KEINE|?|#bar|TEMPO|ZIELERFASSUNG"},
    {"msKoumokuSyousai", POR, L::CAPTION,
     "CINCO N\u00cdVEIS|UM N\u00cdVEL, TR\u00caS MINUTOS|CINCO N\u00cdVEIS|B\u00d3NUS DE TEMPO "
     "BOOST|NENHUMA|?|#bar|VELOCIDADE|BLOQUEIO"},
    {"msKoumokuSyousai", POL, L::CAPTION,
     "PI\u0118\u0106 POZIOM\u00d3W|JEDEN POZIOM, TRZY MINUTY|PI\u0118\u0106 POZIOM\u00d3W|PREMIA CZASU "
     "BOOST|BRAK|?|#bar|SZYBKO\u015a\u0106|NAMIERZANIE"},
    // Bodies 0-3 (ORIGINAL, BOOST, UNLIMITED, TIME ATTACK), headings 4-5.
    {"msSetsumei", ENG, L::CAPTION,
     "The standard game: five stages, break mode\nand the level counter that lifts every score.|"
     "Keep the BOOST time running: every break\nadds to it, and the bonus grows with it.|"
     "No limits: the level counter and the bullets\nkeep rising until the ship falls.|"
     "One stage against the clock:\nshoot as much as three minutes allow.|"
     "ABOUT THIS MODE|ABOUT THIS MODE - RECOMMENDED"},
    {"msSetsumei", JPN, L::CAPTION,
     "標準のゲーム。全5ステージ、ブレイクモードと\nレベルカウンターでスコアを伸ばす。|"
     "ブーストタイムを絶やすな。ブレイクごとに\n時間が延び、ボーナスも増える。|"
     "限界なし。レベルカウンターも弾も\n機体が落ちるまで上がり続ける。|"
     "1ステージのタイムアタック。\n3分間でどれだけ撃てるか。|"
     "モード説明|モード説明 - おすすめ"},
    {"msSetsumei", FRE, L::CAPTION,
     "Le jeu standard : cinq stages, le mode break\net le compteur de niveau qui gonfle le score.|"
     "Gardez le temps BOOST : chaque break\nl'allonge, et le bonus grandit avec lui.|"
     "Sans limites : le compteur et les tirs\nmontent jusqu'\u00e0 la chute du vaisseau.|"
     "Un stage contre la montre :\ntirez autant que trois minutes le permettent.|"
     "\u00c0 PROPOS DE CE MODE|\u00c0 PROPOS DE CE MODE - CONSEILL\u00c9"},
    {"msSetsumei", SPA, L::CAPTION,
     "El juego est\u00e1ndar: cinco niveles, el modo break\ny el contador de nivel que sube la puntuaci\u00f3n.|"
     "Mant\u00e9n el tiempo BOOST: cada break\nlo alarga, y la bonificaci\u00f3n crece con \u00e9l.|"
     "Sin l\u00edmites: el contador y las balas\nsuben hasta que cae la nave.|"
     "Un nivel contra el reloj:\ndispara todo lo que permitan tres minutos.|"
     "SOBRE ESTE MODO|SOBRE ESTE MODO - RECOMENDADO"},
    {"msSetsumei", ITA, L::CAPTION,
     "Il gioco standard: cinque stage, la modalit\u00e0 break\ne il contatore di livello che alza il punteggio.|"
     "Tieni vivo il tempo BOOST: ogni break\nlo allunga e il bonus cresce con lui.|"
     "Senza limiti: il contatore e i proiettili\nsalgono finch\u00e9 la nave non cade.|"
     "Uno stage contro il tempo:\nspara quanto permettono tre minuti.|"
     "INFORMAZIONI SULLA MODALIT\u00c0|INFORMAZIONI SULLA MODALIT\u00c0 - CONSIGLIATA"},
    {"msSetsumei", GER, L::CAPTION,
     "Das Standardspiel: f\u00fcnf Stufen, Break-Modus\nund der Levelz\u00e4hler, der jede Punktzahl hebt.|"
     "Halte die BOOST-Zeit am Laufen: jeder Break\nverl\u00e4ngert sie, der Bonus w\u00e4chst mit.|"
     "Ohne Grenzen: Levelz\u00e4hler und Kugeln\nsteigen, bis das Schiff f\u00e4llt.|"
     "Eine Stufe gegen die Uhr:\nschie\u00dfe, so viel drei Minuten erlauben.|"
     "\u00dcBER DIESEN MODUS|\u00dcBER DIESEN MODUS - EMPFOHLEN"},
    {"msSetsumei", POR, L::CAPTION,
     "O jogo normal: cinco n\u00edveis, o modo break\ne o contador de n\u00edvel que aumenta a pontua\u00e7\u00e3o.|"
     "Mant\u00e9m o tempo BOOST: cada break\nprolonga-o e o b\u00f3nus cresce com ele.|"
     "Sem limites: o contador e as balas\nsobem at\u00e9 a nave cair.|"
     "Um n\u00edvel contra o rel\u00f3gio:\ndispara tudo o que tr\u00eas minutos permitem.|"
     "SOBRE ESTE MODO|SOBRE ESTE MODO - RECOMENDADO"},
    {"msSetsumei", POL, L::CAPTION,
     "Standardowa gra: pi\u0119\u0107 poziom\u00f3w, tryb break\ni licznik poziomu, kt\u00f3ry podnosi wynik.|"
     "Podtrzymuj czas BOOST: ka\u017cdy break\ngo wyd\u0142u\u017ca, a premia ro\u015bnie.|"
     "Bez granic: licznik i pociski\nrosn\u0105, a\u017c statek spadnie.|"
     "Jeden poziom na czas:\nstrzelaj, ile pozwol\u0105 trzy minuty.|"
     "O TYM TRYBIE|O TYM TRYBIE - POLECANY"},
    {"csMsTag", ALL, L::PLATE, ""},
    {"csSelected", ALL, L::STAMP, "SELECTED"},

    // Ship select.
    {"csFsTit", ENG, L::GOLD, "FIGHTER SELECT"},
    {"csFsTit", JPN, L::GOLD, "機体選択"},
    {"csFsTit", FRE, L::GOLD, "CHOIX DU VAISSEAU"},
    {"csFsTit", SPA, L::GOLD, "ELIGE LA NAVE"},
    {"csFsTit", ITA, L::GOLD, "SCEGLI LA NAVE"},
    {"csFsTit", GER, L::GOLD, "SCHIFFSWAHL"},
    {"csFsTit", POR, L::GOLD, "ESCOLHE A NAVE"},
    {"csFsTit", POL, L::GOLD, "WYB\u00d3R STATKU"},
    {"csFsT", ALL, L::CAPTION, "TYPE-I|TYPE-II|TYPE-III|TYPE-Z|2 PLAYERS"},
    {"csP1", ALL, L::CYAN, "1P"},
    {"csP2", ALL, L::GOLD, "2P"},
    {"csTag", ALL, L::PLATE, ""},
    {"menu1P2Pdeco", ALL, L::CAPTION, "1P|2P"},

    // Continue and game over.
    {"continue", ALL, L::GOLD, "CONTINUE?\nPRESS START"},
    {"gameOverAni", ALL, L::ALERT, "GAME OVER"},

    // Stage banner, boss warning and break captions.
    {"rateUpSpeed", ALL, L::CAPTION, "@0,8,200,48:RATE UP SPEED"},
    {"warning2World", ALL, L::ALERT, "WARNING|WARNING||"},
    {"warning2", ALL, L::ALERT, "WARNING"},
    {"breakModeStartFont", ALL, L::GOLD, "BREAK MODE|START|DOUBLE|BREAK|MODE"},
    {"breakModeAnnounce", ALL, L::CYAN, "BREAK MODE"},
    {"doubleBreakModeAnnounce", ALL, L::CYAN, "DOUBLE BREAK MODE"},

    // HUD and panels.
    {"scoreHeader", ALL, L::CAPTION, "SCORE|SCORE|HI-SCORE"},
    // NEXT stands between the star count and the next-extend figure that the
    // HUD draws over the picture.
    {"itemInfoWorld", ALL, L::CAPTION, "@112,18,54,28:NEXT"},
    {"itemInfo", ALL, L::CAPTION, "@8,16,76,32:STAR"},
    {"breakRate", ALL, L::CYAN, "BREAK RATE"},
    {"breakCount", ALL, L::CYAN, "BREAK COUNT"},
    {"bombReady", ALL, L::GOLD, "READY"},
    {"standby", ALL, L::CYAN, "STANDBY"},
    {"doubleBreakStandby", ALL, L::GOLD, "DOUBLE\nSTANDBY"},
    {"nowBreaking", ALL, L::ALERT, "NOW BREAKING"},
    {"breakTimerInfinity", ALL, L::CYAN, "\u221e"},
    {"breakTimerLinked", ALL, L::CYAN, "LINKED"},
    {"coinstatus", ALL, L::CAPTION,
     "NO CREDIT|INSERT COIN|PLEASE WAIT|FREE PLAY|1P PRESS START|2P PRESS START|GAME OVER|REPLAY"},
    {"gameModeInfo", ALL, L::PLATE, "BOOST|ORIGINAL|UNLIMITED|TIME ATTACK"},
    {"levelInfo", ALL, L::PLATE, "NOVICE|ARCADE"},
    {"lockInfoPanelACS", ALL, L::PLATE, "@96,16,64,32:BOOST"},
    {"lockInfoPanelACO", ALL, L::PLATE, "@96,16,64,32:ORIGINAL"},
    {"lockInfoPanelACU", ALL, L::PLATE, "@96,16,64,32:UNLIMITED"},
    {"lockInfoPanelACTA", ALL, L::PLATE, "@96,16,64,32:TIME ATTACK"},
    // Frame 0 under the mode plate, 1 the rules, 2 and 3 the stock rows.
    {"panelInfo", ENG, L::PLATE, "@8,4,176,20:GAME MODE|@8,4,176,20:RULES|@8,4,176,20:STOCK|@8,4,176,20:STOCK"},
    {"panelInfo", JPN, L::PLATE, "@8,4,176,20:ゲームモード|@8,4,176,20:ルール|@8,4,176,20:残機|@8,4,176,20:残機"},
    {"panelInfo", FRE, L::PLATE, "@8,4,176,20:MODE DE JEU|@8,4,176,20:R\u00c8GLES|@8,4,176,20:VIES|@8,4,176,20:VIES"},
    {"panelInfo", SPA, L::PLATE, "@8,4,176,20:MODO DE JUEGO|@8,4,176,20:REGLAS|@8,4,176,20:VIDAS|@8,4,176,20:VIDAS"},
    {"panelInfo", ITA, L::PLATE, "@8,4,176,20:MODALIT\u00c0|@8,4,176,20:REGOLE|@8,4,176,20:VITE|@8,4,176,20:VITE"},
    {"panelInfo", GER, L::PLATE, "@8,4,176,20:SPIELMODUS|@8,4,176,20:REGELN|@8,4,176,20:LEBEN|@8,4,176,20:LEBEN"},
    {"panelInfo", POR, L::PLATE, "@8,4,176,20:MODO DE JOGO|@8,4,176,20:REGRAS|@8,4,176,20:VIDAS|@8,4,176,20:VIDAS"},
    {"panelInfo", POL, L::PLATE,
     "@8,4,176,20:TRYB GRY|@8,4,176,20:ZASADY|@8,4,176,20:\u017bYCIA|@8,4,176,20:\u017bYCIA"},
    {"panelInfoDoujinVer", ENG, L::PLATE,
     "@8,4,176,20:GAME MODE|@8,4,176,20:RULES|@8,4,176,20:STOCK|@8,4,176,20:STOCK"},
    {"panelInfoDoujinVer", JPN, L::PLATE,
     "@8,4,176,20:ゲームモード|@8,4,176,20:ルール|@8,4,176,20:残機|@8,4,176,20:残機"},
    {"panelInfoDoujinVer", FRE, L::PLATE,
     "@8,4,176,20:MODE DE JEU|@8,4,176,20:R\u00c8GLES|@8,4,176,20:VIES|@8,4,176,20:VIES"},
    {"panelInfoDoujinVer", SPA, L::PLATE,
     "@8,4,176,20:MODO DE JUEGO|@8,4,176,20:REGLAS|@8,4,176,20:VIDAS|@8,4,176,20:VIDAS"},
    {"panelInfoDoujinVer", ITA, L::PLATE,
     "@8,4,176,20:MODALIT\u00c0|@8,4,176,20:REGOLE|@8,4,176,20:VITE|@8,4,176,20:VITE"},
    {"panelInfoDoujinVer", GER, L::PLATE,
     "@8,4,176,20:SPIELMODUS|@8,4,176,20:REGELN|@8,4,176,20:LEBEN|@8,4,176,20:LEBEN"},
    {"panelInfoDoujinVer", POR, L::PLATE,
     "@8,4,176,20:MODO DE JOGO|@8,4,176,20:REGRAS|@8,4,176,20:VIDAS|@8,4,176,20:VIDAS"},
    {"panelInfoDoujinVer", POL, L::PLATE,
     "@8,4,176,20:TRYB GRY|@8,4,176,20:ZASADY|@8,4,176,20:\u017bYCIA|@8,4,176,20:\u017bYCIA"},
    {"player1P2P", ALL, L::CYAN, "1P|2P"},
    {"playerStatus2", ALL, L::GOLD, "BREAK READY"},
    // Label sprites of the pickups: 2 gauge, 3 stars, 4 line, 5 extend.
    {"directFont", ALL, L::GOLD, "BONUS|RATE UP|GAUGE UP|STAR BONUS|LINE UP|EXTEND"},
    {"bonus", ALL, L::GOLD, "BONUS"},
    {"hitOver", ALL, L::GOLD, "HIT OVER"},
    {"timeAttackStartCountDown", ALL, L::GOLD, "3|2|1"},
    {"timeAttackStartGo", ALL, L::GOLD, "GO!"},
    {"restartable", ALL, L::CAPTION, "RESTARTABLE"},
    {"boostCountBonus", ALL, L::GOLD, "BOOST COUNT BONUS"},
    {"ptsBoostCountBonus", ALL, L::GOLD, "PTS"},
    {"replayGuide", ALL, L::BUTTON, "A|B|C|S"},

    // Name entry.
    {"nameTai", ENG, L::GOLD, "NAME ENTRY"},
    {"nameTai", JPN, L::GOLD, "ネームエントリー"},
    {"nameTai", FRE, L::GOLD, "ENTREZ VOTRE NOM"},
    {"nameTai", SPA, L::GOLD, "INTRODUCE TU NOMBRE"},
    {"nameTai", ITA, L::GOLD, "INSERISCI IL NOME"},
    {"nameTai", GER, L::GOLD, "NAMENSEINGABE"},
    {"nameTai", POR, L::GOLD, "INTRODUZ O NOME"},
    {"nameTai", POL, L::GOLD, "WPISZ IMI\u0118"},
    {"nameSco", ENG, L::GOLD, "@0,8,88,48:SCORE"},
    {"nameSco", JPN, L::GOLD, "@0,8,88,48:スコア"},
    {"nameSco", FRE, L::GOLD, "@0,8,88,48:SCORE"},
    {"nameSco", SPA, L::GOLD, "@0,8,88,48:PUNTOS"},
    {"nameSco", ITA, L::GOLD, "@0,8,88,48:PUNTI"},
    {"nameSco", GER, L::GOLD, "@0,8,88,48:PUNKTE"},
    {"nameSco", POR, L::GOLD, "@0,8,88,48:PONTOS"},
    {"nameSco", POL, L::GOLD, "@0,8,88,48:WYNIK"},
    // The progress labels: STAGE n and STAGE n BOSS for the five stages,
    // then ALL CLEAR and the two extra bosses.
    {"nameAs", ENG, L::CAPTION,
     "STAGE 1|STAGE 1 BOSS|STAGE 2|STAGE 2 BOSS|STAGE 3|STAGE 3 BOSS|STAGE 4|STAGE 4 BOSS|STAGE 5|STAGE 5 BOSS|"
     "ALL CLEAR|EX BOSS|EX BOSS2"},
    {"nameAs", JPN, L::CAPTION,
     "ステージ1|ステージ1 ボス|ステージ2|ステージ2 ボス|ステージ3|ステージ3 ボス|ステージ4|ステージ4 ボス|"
     "ステージ5|ステージ5 ボス|オールクリア|EX ボス|EX ボス2"},
    {"nameAs", FRE, L::CAPTION,
     "STAGE 1|BOSS STAGE 1|STAGE 2|BOSS STAGE 2|STAGE 3|BOSS STAGE 3|STAGE 4|BOSS STAGE 4|STAGE 5|BOSS STAGE 5|"
     "JEU TERMIN\u00c9|EX BOSS|EX BOSS2"},
    {"nameAs", SPA, L::CAPTION,
     "NIVEL 1|JEFE NIVEL 1|NIVEL 2|JEFE NIVEL 2|NIVEL 3|JEFE NIVEL 3|NIVEL 4|JEFE NIVEL 4|NIVEL 5|JEFE NIVEL 5|"
     "COMPLETADO|EX JEFE|EX JEFE2"},
    {"nameAs", ITA, L::CAPTION,
     "STAGE 1|BOSS STAGE 1|STAGE 2|BOSS STAGE 2|STAGE 3|BOSS STAGE 3|STAGE 4|BOSS STAGE 4|STAGE 5|BOSS STAGE 5|"
     "COMPLETATO|EX BOSS|EX BOSS2"},
    {"nameAs", GER, L::CAPTION,
     "STUFE 1|STUFE 1 BOSS|STUFE 2|STUFE 2 BOSS|STUFE 3|STUFE 3 BOSS|STUFE 4|STUFE 4 BOSS|STUFE 5|STUFE 5 BOSS|"
     "ALLES GESCHAFFT|EX BOSS|EX BOSS2"},
    {"nameAs", POR, L::CAPTION,
     "N\u00cdVEL 1|CHEFE N\u00cdVEL 1|N\u00cdVEL 2|CHEFE N\u00cdVEL 2|N\u00cdVEL 3|CHEFE N\u00cdVEL 3|N\u00cdVEL 4|"
     "CHEFE N\u00cdVEL 4|N\u00cdVEL 5|CHEFE N\u00cdVEL 5|COMPLETO|EX CHEFE|EX CHEFE2"},
    {"nameAs", POL, L::CAPTION,
     "POZIOM 1|BOSS POZIOMU 1|POZIOM 2|BOSS POZIOMU 2|POZIOM 3|BOSS POZIOMU 3|POZIOM 4|BOSS POZIOMU 4|POZIOM 5|"
     "BOSS POZIOMU 5|UKO\u0143CZONO|EX BOSS|EX BOSS2"},
    // The Japanese rank captions; the other languages draw words of their own.
    {"nameRanLr", ALL, L::GOLD, "ランキング"},
    {"nameRanTotal", ALL, L::CAPTION, "@0,8,120,48:総合スコア"},
    {"nameRanStg1", ALL, L::CAPTION, "@0,8,120,48:ステージ1"},
    {"nameRanOr", ALL, L::CAPTION, "RANK"},
    // The 1P and 2P captions: the other languages show the "1P" part alone
    // and their name-entry heading after it.
    {"name1pn", ALL, L::CYAN, "@44,8,64,48:1P@112,8,140,48:NAME"},
    {"name2pn", ALL, L::GOLD, "@44,8,64,48:2P@112,8,140,48:NAME"},
    {"name1pnPOL", ALL, L::CYAN, "@44,8,64,48:1P@112,8,140,48:IMI\u0118"},
    {"name2pnPOL", ALL, L::GOLD, "@44,8,64,48:2P@112,8,140,48:IMI\u0118"},

    // Ranking.
    {"ranTai", ENG, L::GOLD, "RANKING"},
    {"ranTai", JPN, L::GOLD, "ランキング"},
    {"ranTai", FRE, L::GOLD, "CLASSEMENT"},
    {"ranTai", SPA, L::GOLD, "CLASIFICACI\u00d3N"},
    {"ranTai", ITA, L::GOLD, "CLASSIFICA"},
    {"ranTai", GER, L::GOLD, "RANGLISTE"},
    {"ranTai", POR, L::GOLD, "RANKING"},
    {"ranTai", POL, L::GOLD, "RANKING"},
    {"ranKouDiv", ENG, L::CAPTION, "RANK|SCORE|NAME|STAGE|LEVEL|DATE|STARS|SHIP"},
    {"ranKouDiv", JPN, L::CAPTION, "順位|スコア|名前|ステージ|レベル|日付|スター|機体"},
    {"ranKouDiv", FRE, L::CAPTION, "RANG|SCORE|NOM|STAGE|NIVEAU|DATE|\u00c9TOILES|VAISSEAU"},
    {"ranKouDiv", SPA, L::CAPTION, "PUESTO|PUNTOS|NOMBRE|NIVEL|RANGO|FECHA|ESTRELLAS|NAVE"},
    {"ranKouDiv", ITA, L::CAPTION, "POSTO|PUNTI|NOME|STAGE|LIVELLO|DATA|STELLE|NAVE"},
    {"ranKouDiv", GER, L::CAPTION, "RANG|PUNKTE|NAME|STUFE|LEVEL|DATUM|STERNE|SCHIFF"},
    {"ranKouDiv", POR, L::CAPTION, "POSI\u00c7\u00c3O|PONTOS|NOME|N\u00cdVEL|ESCAL\u00c3O|DATA|ESTRELAS|NAVE"},
    {"ranKouDiv", POL, L::CAPTION, "MIEJSCE|WYNIK|IMI\u0118|POZIOM|LEVEL|DATA|GWIAZDY|STATEK"},
    {"ranT1", ALL, L::PLATE, "TYPE-I"},
    {"ranT2", ALL, L::PLATE, "TYPE-II"},
    {"ranT3", ALL, L::PLATE, "TYPE-III"},
    {"ranTz", ALL, L::PLATE, "TYPE-Z"},
    {"ranT0", ALL, L::PLATE, "2 PLAYERS"},
    {"ranModBs", ALL, L::CAPTION, "BOOST"},
    {"ranModOg", ALL, L::CAPTION, "ORIGINAL"},
    {"ranModUn", ALL, L::CAPTION, "UNLIMITED"},
    {"ranModTa", ALL, L::CAPTION, "TIME ATTACK"},
    {"ranSLt", ALL, L::CAPTION, "LOCAL TOP"},
    {"ranSOt", ALL, L::CAPTION, "ONLINE TOP"},
    {"ranSOtFRE", ALL, L::CAPTION, "TOP EN LIGNE"},
    {"ranNew", ALL, L::ALERT, "NEW"},
    {"ranThTh", ALL, L::CAPTION, "TH"},
    {"totalTodays", ALL, L::CYAN, "TOTAL|TODAY'S"},
    {"nodata", ALL, L::CAPTION, "- NO DATA -"},
    {"stage1only", ALL, L::GOLD, "STAGE 1 ONLY|FULL RUN"},
    {"highRankAni", ALL, L::GOLD, "1ST|1ST|1ST|1ST|1ST|1ST|1ST|1ST|2ND|2ND|2ND|2ND|2ND|2ND|2ND|2ND|3RD"},
    {"middleRank", ALL, L::CAPTION, "4TH|5TH|6TH|7TH|8TH|9TH|10TH"},
    {"ranSetumei", ALL, L::BUTTON, ""},

    // The ending.
    {"notAllMessage", ALL, L::CAPTION, "NOT ALL CLEAR\nMESSAGE"},
    {"staffRollDivKx", ALL, L::CAPTION, "STAFF ROLL"},
    {"staffRollEndKx", ALL, L::CAPTION, "STAFF ROLL END"},
    {"staffRollDivKxCommon", ALL, L::CAPTION, "STAFF ROLL"},

    // The ticker under the ship while the break gauge is full.
    {"playerStatus", ALL, L::CYAN, "GAUGE FULL"},

    // The demonstration's caption pages, by mode and page.
    {"tutorialPage0", ALL, L::CAPTION, "BOOST TUTORIAL 1"},
    {"qzTyuOr01", ALL, L::CAPTION, "ORIGINAL TUTORIAL 1"},
    {"qzTyuUn01", ALL, L::CAPTION, "UNLIMITED TUTORIAL 1"},
    {"qzTyuTa01", ALL, L::CAPTION, "TIME ATTACK TUTORIAL 1"},
    {"tutorialPage1", ALL, L::CAPTION, "BOOST TUTORIAL 2"},
    {"qzTyuOr02", ALL, L::CAPTION, "ORIGINAL TUTORIAL 2"},
    {"qzTyuUn02", ALL, L::CAPTION, "UNLIMITED TUTORIAL 2"},
    {"qzTyuTa02", ALL, L::CAPTION, "TIME ATTACK TUTORIAL 2"},
    {"tutorialPage2", ALL, L::CAPTION, "BOOST TUTORIAL 3"},
    {"qzTyuOr03", ALL, L::CAPTION, "ORIGINAL TUTORIAL 3"},
    {"qzTyuUn03", ALL, L::CAPTION, "UNLIMITED TUTORIAL 3"},
    {"qzTyuTa03b", ALL, L::CAPTION, "TIME ATTACK TUTORIAL 3B"},
    {"tutorialPage3", ALL, L::CAPTION, "BOOST TUTORIAL 4"},
    {"qzTyuOr04", ALL, L::CAPTION, "ORIGINAL TUTORIAL 4"},
    {"qzTyuUn04", ALL, L::CAPTION, "UNLIMITED TUTORIAL 4"},
    {"qzTyuTa04", ALL, L::CAPTION, "TIME ATTACK TUTORIAL 4"},
    {"tutorialPage4", ALL, L::CAPTION, "BOOST TUTORIAL 5"},
    {"qzTyuOr05", ALL, L::CAPTION, "ORIGINAL TUTORIAL 5"},
    {"qzTyuUn05", ALL, L::CAPTION, "UNLIMITED TUTORIAL 5"},
    {"qzTyuTa05", ALL, L::CAPTION, "TIME ATTACK TUTORIAL 5"},
    {"tutorialPage5", ALL, L::CAPTION, "BOOST TUTORIAL 6"},
    {"qzTyuOr06", ALL, L::CAPTION, "ORIGINAL TUTORIAL 6"},
    {"qzTyuUn06", ALL, L::CAPTION, "UNLIMITED TUTORIAL 6"},
    {"tutorialPage6", ALL, L::CAPTION, "BOOST TUTORIAL 7"},
    {"qzTyuOr07", ALL, L::CAPTION, "ORIGINAL TUTORIAL 7"},
    {"qzTyuUn07", ALL, L::CAPTION, "UNLIMITED TUTORIAL 7"},
    {"tutorialPage7", ALL, L::CAPTION, "BOOST TUTORIAL 8"},
    {"qzTyuOr08", ALL, L::CAPTION, "ORIGINAL TUTORIAL 8"},
    {"tutorialPage8", ALL, L::CAPTION, "BOOST TUTORIAL 9"},
    {"qzTyuOr09", ALL, L::CAPTION, "ORIGINAL TUTORIAL 9"},
    {"tutorialPage9", ALL, L::CAPTION, "BOOST TUTORIAL 10"},
    {"qzTyuOr10", ALL, L::CAPTION, "ORIGINAL TUTORIAL 10"},
    {"tutorialPage10", ALL, L::CAPTION, "BOOST TUTORIAL 11"},
    {"qzTyuOr11", ALL, L::CAPTION, "ORIGINAL TUTORIAL 11"},
    {"tutorialPage11", ALL, L::CAPTION, "BOOST TUTORIAL 12"},
    {"qzTyuOr12", ALL, L::CAPTION, "ORIGINAL TUTORIAL 12"},
    {"tutorialPage12", ALL, L::CAPTION, "BOOST TUTORIAL 13"},
    {"qzTyuOr13", ALL, L::CAPTION, "ORIGINAL TUTORIAL 13"},
    {"tutorialPage13", ALL, L::CAPTION, "BOOST TUTORIAL 14"},
    {"qzTyuOr14", ALL, L::CAPTION, "ORIGINAL TUTORIAL 14"},
    {"tutorialPage14", ALL, L::CAPTION, "ORIGINAL TUTORIAL 15"},

};
// Derived from the initializer, so added rows are counted without a number to keep in step. It
// counts rows, not images: csMsTit alone takes eight.
const int STANDIN_TEXT_COUNT = static_cast<int>(sizeof STANDIN_TEXTS / sizeof STANDIN_TEXTS[0]);

// Prefers the row of the very language, then the row for every language, then the English one.
// With csMsTit, language 3 gives "ELIGE EL MODO", while a language number outside the table gives
// the English "MODE SELECT"; ranNew gives its single row for any language. The id must match in
// letter case too. The pointer leads into the static table, so the caller has nothing to free.
const StandinText* standinTextOf(const std::string& id, int language) {
    // The two fallbacks are only noted during the scan, because a better row may still follow. For
    // csMsTit in Polish the ENG row is met first and the POL row seven rows later; returning at
    // the first usable row would show English.
    const StandinText* every = nullptr;
    const StandinText* english = nullptr;
    for (const StandinText& row : STANDIN_TEXTS) {
        if (id != row.id) continue;
        // An exact match can't be bettered, so the scan ends here. Of two rows with the same id
        // and language the upper one wins, and the lower is not reached.
        if (row.language == language) return &row;
        // The null test keeps the first such row, so duplicates resolve to the upper one here as
        // they do for an exact match.
        if (row.language == EVERY_LANGUAGE && every == nullptr) every = &row;
        if (row.language == ENG && english == nullptr) english = &row;
    }
    // Null comes back when the id is not in the table, and also when its rows are all for other
    // languages with neither an ENG nor an ALL row among them. An image given words in some
    // languages only therefore needs one of those two rows to be covered in the rest.
    return every != nullptr ? every : english;
}

// Works in two steps: cut the cell's part out of the row's words at the '|' marks, then split that
// part into boxes at the '@' marks. The result holds at least one box, even for an empty part, so
// a caller can read the first without testing for an empty list. The boxes own copies of their
// text and don't depend on the row afterwards.
std::vector<StandinTextBox> standinCellBoxes(const StandinText& row, int cell) {
    // The cell's part of the words; the last part for cells past the end.
    std::string words;
    // Stands at the start of the current part and moves forward one part a round. The row's words
    // must be a terminated string, not null; an image without words has "" instead.
    const char* p = row.cells;
    // Has no condition of its own: it ends at the wanted cell or at the last part, whichever comes
    // first. For "1P|2P", cell 0 stops at once with "1P", and cell 5 runs to k = 1, finds no
    // further bar and keeps "2P". A row with a single part thus serves every cell of its sheet.
    for (int k = 0;; ++k) {
        // Searches byte by byte, which suits UTF-8 words: no byte of a multi-byte character there
        // equals '|', so accented and Japanese words are not cut in the middle.
        const char* bar = std::strchr(p, '|');
        const std::string part = bar != nullptr ? std::string(p, bar) : std::string(p);
        // Stored before the test for the end, so that the last part is already in words when the
        // cell lies beyond it. To leave later cells blank a row has to end in an empty part:
        // "WARNING|WARNING||" has four parts, and cells 2, 3 and beyond get no words instead of a
        // repeated WARNING.
        words = part;
        if (k == cell || bar == nullptr) break;
        // Reached only when a bar was found, since the break above has already taken the last
        // part, where bar is null.
        p = bar + 1;
    }
    std::vector<StandinTextBox> boxes;
    // Words that don't begin with '@' become a single box with position and size zero, which sets
    // it apart from the placed boxes of the table, as those have a width and height. An '@'
    // further on in such words stays an ordinary character, because only the first one is looked
    // at here.
    if (words.empty() || words[0] != '@') {
        boxes.push_back(StandinTextBox{0, 0, 0, 0, words});
        return boxes;
    }
    // Index of the '@' that opens the next box. Each round takes one "@x,y,width,height:text"
    // group and leaves the index on the following '@' or at the end of the words, so the boxes
    // keep the order in which they are written.
    std::size_t at = 0;
    while (at < words.size() && words[at] == '@') {
        StandinTextBox box;
        // Points into the buffer of words, which must not change during the round: end is set
        // inside the same buffer, and its distance from the start is what gives the text's index
        // below.
        const char* s = words.c_str() + at + 1;
        char* end = nullptr;
        // strtol stops at the first character that is no digit, which leaves end on the comma; the
        // next call starts one past it. After the fourth number end rests on the colon. The
        // separators are stepped over without being compared, so every box in the table needs all
        // four numbers, with one character between them and a colon after the last.
        box.x = static_cast<int>(std::strtol(s, &end, 10));
        box.y = static_cast<int>(std::strtol(end + 1, &end, 10));
        box.width = static_cast<int>(std::strtol(end + 1, &end, 10));
        box.height = static_cast<int>(std::strtol(end + 1, &end, 10));
        // Turns the pointer back into an index. In "@112,18,54,28:NEXT" the colon is at 13, so the
        // text starts at 14.
        const std::size_t textStart = static_cast<std::size_t>(end - words.c_str()) + 1;  // past ':'
        // The search starts behind the colon, so it finds the '@' of the following box and not the
        // one just read. In "@0,4,108,24:DIFFICULTY@0,36,108,24:SCORING" the first text starts at
        // 12 and the next '@' is at 22, which gives the ten letters of DIFFICULTY.
        const std::size_t next = words.find('@', textStart);
        // With no further '@' the text runs to the end of the cell's part, for which substr takes
        // npos as the length. A colon followed by nothing gives a box with empty text, which is
        // still added.
        box.text = words.substr(textStart, next == std::string::npos ? std::string::npos : next - textStart);
        boxes.push_back(box);
        // Setting the index to the size when no box follows is what ends the loop.
        at = next == std::string::npos ? words.size() : next;
    }
    return boxes;
}

// --- Character sheets ---

const StandinCharacterSheet STANDIN_CHARACTER_SHEETS[] = {
    {"fontAlphabet01", 104, nullptr, StandinLook::CAPTION},
    {"fontAlphabet03", 104, nullptr, StandinLook::GOLD},
    // Score digits with their group separator.
    {"scoreDigit", 11, ",", StandinLook::CAPTION},
    {"scoreDigitGreen", 11, ",", StandinLook::CYAN},
    {"scoreDigitRed", 11, ",", StandinLook::ALERT},
    {"nameSc0123456789", 11, ",", StandinLook::CAPTION},
    {"lockDigit", 10, "", StandinLook::CAPTION},
    {"continueCountDown", 10, "", StandinLook::GOLD},
    {"timeAttackDigit", 11, ":", StandinLook::GOLD},
    // The pickup points: 12 the mark after the number.
    {"itemGetDigit", 16, ",|+|P|||", StandinLook::GOLD},
    // Break timer: 10 the point of the colon and the decimals, 11 per cent.
    {"breakTimerFont", 12, ".|%", StandinLook::CYAN},
    {"breakTimerFont2", 12, ".|%", StandinLook::GOLD},
    // Ten animation sets of 14: 10 the point, 11 plus, 12 the multiplier.
    {"breakRateFont01", 14, ".|+|x|", StandinLook::CYAN},
    // Four sets of 13: 10 the point, 12 the multiplier.
    {"lockRateBigDigit", 13, ".||x", StandinLook::CYAN},
    {"boostCountBonusDigit", 12, ",|+", StandinLook::GOLD},
};
// The number in each row above is the stride, after which the sheet's characters start over. The
// string beside it lists what follows the ten digits, one entry per cell and split by '|', so the
// stride of a digit sheet is ten plus its entries: ",|+|P|||" has six, three of them empty, for a
// stride of 16.
const int STANDIN_CHARACTER_SHEET_COUNT =
    static_cast<int>(sizeof STANDIN_CHARACTER_SHEETS / sizeof STANDIN_CHARACTER_SHEETS[0]);

// Null tells the caller that the id is no character sheet. The id has to match in full and in
// letter case, so breakTimerFont and breakTimerFont2 find their own rows, which differ in look
// alone.
const StandinCharacterSheet* standinCharacterSheetOf(const std::string& id) {
    for (const StandinCharacterSheet& sheet : STANDIN_CHARACTER_SHEETS) {
        if (id == sheet.id) return &sheet;
    }
    return nullptr;
}

// Gives what one cell shows, in one of two ways: a sheet without extras is looked up backwards
// through the glyph mapping of the captions, and one with extras has the digits first and its
// listed entries after them. It returns a string because a cell may have no character at all,
// which is the empty string.
std::string standinSheetCharacter(const StandinCharacterSheet& sheet, int cell) {
    // Has to come before the remainders below, as % keeps the sign in C++: with a stride of 11,
    // cell -1 would stay -1, count as a digit and give the character before '0'.
    if (cell < 0) return "";
    // Null and "" mean different things here. Null selects the glyph mapping, while "" is a digit
    // sheet with nothing after the 9, as lockDigit has.
    if (sheet.extras == nullptr) {
        // The letters of the name-entry grid first, in the grid's order, then
        // the other printable characters: the first that the captions draw
        // from this cell without raising it. (Characters without a glyph
        // fall back to cell 0, which so shows "A".)
        std::string order;
        // The order matters because the search below returns the first character that fits: where
        // a letter of the grid and another character share a cell, the grid's letter is shown.
        for (int k = 0; k < NAME_GRID_COLUMNS * NAME_GRID_ROWS; ++k) order += letterOfCell(k);
        // Codes 33 to 126 are the printable ASCII characters without the space. Those already in
        // the grid are added a second time, which changes nothing, since their earlier place is
        // found first.
        for (int c = 33; c < 127; ++c) order += static_cast<char>(c);
        for (char c : order) {
            // The cast keeps a character above 127 from becoming a negative number where plain
            // char is signed.
            const GlyphSetCell g = glyphSetCellOf(static_cast<unsigned char>(c));
            // A space would leave nothing to see in the cell, so it is passed over even if the
            // grid holds one. Characters that are drawn raised are passed over as well, since the
            // cell itself shows the unraised one. The remainder makes sheets of several sets
            // repeat: with a stride of 104, cells 0, 104 and 208 get the same character.
            if (c != ' ' && g.cell == cell % sheet.stride && g.raise == 0) return std::string(1, c);
        }
        // No character is drawn unraised from this cell, so it stays without one.
        return "";
    }
    // Place within the set, from 0 to stride - 1. In breakRateFont01, with 14 cells to a set, cell
    // 15 is place 1 and shows "1", and cell 24 is place 10 and shows the point.
    const int k = cell % sheet.stride;
    // Places 0 to 9 are the digits on every sheet of this kind, so the extras describe place 10
    // onwards. C++ guarantees that the digit characters follow one another, which makes the sum
    // valid.
    if (k < 10) return std::string(1, static_cast<char>('0' + k));
    const char* p = sheet.extras;
    // The extras begin with the entry for place 10, so k - 10 bars have to be passed. For place 12
    // of ",|+|P|||" two rounds move p to the "P"; for place 10 the loop doesn't run and p stays on
    // the comma.
    for (int i = 10; i < k && p != nullptr; ++i) {
        p = std::strchr(p, '|');
        // Steps over the bar only if there was one. Otherwise p stays null, which ends the loop
        // and marks the entry as not listed.
        if (p != nullptr) ++p;
    }
    // Fewer entries than the stride calls for leave the remaining cells blank. This differs from
    // standinCellBoxes, where the last part is repeated for cells past the end.
    if (p == nullptr) return "";
    const char* bar = std::strchr(p, '|');
    // An entry ends at the next bar or with the string. Where two bars meet it is empty: in ".||x"
    // place 11 gives no character and place 12 gives "x", so an unused cell must keep its bar for
    // the later ones to stay in place.
    return bar != nullptr ? std::string(p, bar) : std::string(p);
}
