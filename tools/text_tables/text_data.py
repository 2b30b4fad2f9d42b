# The interface texts of every language, in plain UTF-8. "" is a gap row;
# a language left out of a dict reads English. make_text_tables.py turns
# this into frontend/texts/text_tables.cpp.
G = ""

MENU_TABLES = [
    ("mainMenuTexts", 10, {
        "en": ["START GAME", "SETTINGS", "TRAINING", "REPLAY", "SUPERPLAY REPLAY", "RANKING", "STATS", "QUIT GAME"],
        "ja": ["START GAME", "SETTINGS", "TRAINING", "REPLAY", "SUPER REPLAY", "RANKING", "RECORD", "QUIT GAME"],
        "fr": ["JOUER", "RÉGLAGES", "ENTRAÎNEMENT", "REPLAY", "REPLAY SUPERPLAY", "CLASSEMENT", "STATISTIQUES", "QUITTER"],
        "es": ["EMPEZAR", "AJUSTES", "ENTRENAMIENTO", "REPETICIÓN", "SUPERPLAY", "CLASIFICACIÓN", "ESTADÍSTICAS", "SALIR"],
        "it": ["GIOCA", "IMPOSTAZIONI", "ALLENAMENTO", "REPLAY", "REPLAY SUPERPLAY", "CLASSIFICA", "STATISTICHE", "ESCI"],
        "de": ["SPIEL STARTEN", "EINSTELLUNGEN", "TRAINING", "WIEDERHOLUNG", "SUPERPLAY", "RANGLISTE", "STATISTIK", "BEENDEN"],
        "pt": ["JOGAR", "AJUSTES", "TREINO", "REPLAY", "REPLAY SUPERPLAY", "RANKING", "ESTATÍSTICAS", "SAIR"],
        "pl": ["ROZPOCZNIJ GRĘ", "USTAWIENIA", "TRENING", "POWTÓRKI", "POWTÓRKI SUPERPLAY", "RANKING", "STATYSTYKI", "WYJDŹ Z GRY"],
    }),
    ("startGameTexts", 8, {
        "en": ["NOVICE", "ARCADE", G, "BACK"],
        "ja": ["NOVICE", "ARCADE", G, "戻る"],
        "fr": ["NOVICE", "ARCADE", G, "RETOUR"],
        "es": ["NOVICE", "ARCADE", G, "VOLVER"],
        "it": ["NOVICE", "ARCADE", G, "INDIETRO"],
        "de": ["NOVICE", "ARCADE", G, "ZURÜCK"],
        "pt": ["NOVICE", "ARCADE", G, "VOLTAR"],
        "pl": ["NOVICE", "ARCADE", G, "WRÓĆ"],
    }),
    ("rankingMenuTexts", 8, {
        "en": ["NOVICE RANKING", "ARCADE RANKING", "NOVICE RANKING(Online)", "ARCADE RANKING(Online)", G, "BACK"],
        "ja": ["NOVICE ランキング", "ARCADE ランキング", "NOVICE (オンライン)", "ARCADE (オンライン)", G, "戻る"],
        "fr": ["CLASSEMENT NOVICE", "CLASSEMENT ARCADE", "NOVICE(En ligne)", "ARCADE(En ligne)", G, "RETOUR"],
        "es": ["CLASIF. NOVICE", "CLASIF. ARCADE", "CLASIF. NOVICE(Online)", "CLASIF. ARCADE(Online)", G, "VOLVER"],
        "it": ["CLASSIFICA NOVICE", "CLASSIFICA ARCADE", "CLASSIFICA NOVICE(Online)", "CLASSIFICA ARCADE(Online)", G, "INDIETRO"],
        "de": ["RANGLISTE NOVICE", "RANGLISTE ARCADE", "RANGLISTE NOVICE(Online)", "RANGLISTE ARCADE(Online)", G, "ZURÜCK"],
        "pt": ["RANKING NOVICE", "RANKING ARCADE", "RANKING NOVICE(Online)", "RANKING ARCADE(Online)", G, "VOLTAR"],
        "pl": ["RANKING NOVICE", "RANKING ARCADE", "RANKING NOVICE(Online)", "RANKING ARCADE(Online)", G, "WRÓĆ"],
    }),
    ("statsPageTexts", 20, {
        "en": ["【 STAGE COMPLETE 】", G, G, G, G, G, G, "【 PLAY COUNT 】", G, G, G, G, G, "【 TOTAL STAR 】", G, "【 TOTAL PLAY TIME 】", G, G, "BACK"],
        "ja": ["【 ステージクリア 】", G, G, G, G, G, G, "【 プレイ回数 】", G, G, G, G, G, "【 スター数 】", G, "【 プレイ時間 】", G, G, "戻る"],
        "fr": ["【 NIVEAUX TERMINÉS 】", G, G, G, G, G, G, "【 PARTIES JOUÉES 】", G, G, G, G, G, "【 ÉTOILES 】", G, "【 TEMPS DE JEU 】", G, G, "RETOUR"],
        "es": ["【 FASES SUPERADAS 】", G, G, G, G, G, G, "【 PARTIDAS 】", G, G, G, G, G, "【 ESTRELLAS 】", G, "【 TIEMPO DE JUEGO 】", G, G, "VOLVER"],
        "it": ["【 LIVELLI COMPLETATI 】", G, G, G, G, G, G, "【 PARTITE 】", G, G, G, G, G, "【 STELLE 】", G, "【 TEMPO DI GIOCO 】", G, G, "INDIETRO"],
        "de": ["【 STAGES GESCHAFFT 】", G, G, G, G, G, G, "【 SPIELE 】", G, G, G, G, G, "【 STERNE 】", G, "【 SPIELZEIT 】", G, G, "ZURÜCK"],
        "pt": ["【 FASES COMPLETAS 】", G, G, G, G, G, G, "【 PARTIDAS 】", G, G, G, G, G, "【 ESTRELAS 】", G, "【 TEMPO DE JOGO 】", G, G, "VOLTAR"],
        "pl": ["【 UKOŃCZONE ETAPY 】", G, G, G, G, G, G, "【 LICZBA GIER 】", G, G, G, G, G, "【 GWIAZDKI 】", G, "【 CZAS GRY 】", G, G, "WRÓĆ"],
    }),
    ("optionsTopTexts", 16, {
        "en": ["SCREEN SETTINGS", "SYSTEM SETTINGS", "KEY SETTINGS", "SOUND SETTINGS", G, "BACK"],
        "ja": ["画面設定", "システム設定", "キー設定", "サウンド設定", G, "戻る"],
        "fr": ["ÉCRAN", "SYSTÈME", "COMMANDES", "SON", G, "RETOUR"],
        "es": ["PANTALLA", "SISTEMA", "CONTROLES", "SONIDO", G, "VOLVER"],
        "it": ["SCHERMO", "SISTEMA", "COMANDI", "AUDIO", G, "INDIETRO"],
        "de": ["BILDSCHIRM", "SYSTEM", "STEUERUNG", "TON", G, "ZURÜCK"],
        "pt": ["TELA", "SISTEMA", "CONTROLES", "SOM", G, "VOLTAR"],
        "pl": ["EKRAN", "SYSTEM", "STEROWANIE", "DŹWIĘK", G, "WRÓĆ"],
    }),
    ("screenPageTexts", 16, {
        "en": ["GAME RESOLUTION", "MODE", "FULL SCREEN RESOLUTION", "Vsync", "APPLY", G, "ROTATION", "STRETCH X", "STRETCH Y", "MOVE X", "MOVE Y", "SCALING", G, "BACK"],
        "ja": ["ゲーム解像度", "表示モード", "フルスクリーン解像度", "垂直同期", "適用", G, "画面回転", "横拡大率", "縦拡大率", "横位置", "縦位置", "拡大方法", G, "戻る"],
        "fr": ["RÉSOLUTION DU JEU", "MODE", "RÉSOLUTION PLEIN ÉCRAN", "Vsync", "APPLIQUER", G, "ROTATION", "ÉTIREMENT X", "ÉTIREMENT Y", "DÉCALAGE X", "DÉCALAGE Y", "FILTRAGE", G, "RETOUR"],
        "es": ["RESOLUCIÓN", "MODO", "RESOLUCIÓN COMPLETA", "Vsync", "APLICAR", G, "ROTACIÓN", "ESTIRAR X", "ESTIRAR Y", "MOVER X", "MOVER Y", "ESCALADO", G, "VOLVER"],
        "it": ["RISOLUZIONE", "MODALITÀ", "RISOLUZIONE SCHERMO INTERO", "Vsync", "APPLICA", G, "ROTAZIONE", "ALLUNGA X", "ALLUNGA Y", "SPOSTA X", "SPOSTA Y", "FILTRO", G, "INDIETRO"],
        "de": ["AUFLÖSUNG", "MODUS", "VOLLBILD-AUFLÖSUNG", "Vsync", "ÜBERNEHMEN", G, "DREHUNG", "STRECKUNG X", "STRECKUNG Y", "VERSATZ X", "VERSATZ Y", "SKALIERUNG", G, "ZURÜCK"],
        "pt": ["TAMANHO DO JOGO", "MODO", "TAMANHO TELA CHEIA", "Vsync", "APLICAR", G, "GIRAR TELA", "ESTICAR X", "ESTICAR Y", "MOVER X", "MOVER Y", "ESCALA", G, "VOLTAR"],
        "pl": ["ROZDZIELCZOŚĆ GRY", "TRYB", "ROZDZIELCZOŚĆ PEŁNEGO EKRANU", "Vsync", "ZASTOSUJ", G, "OBRÓT", "ROZCIĄGNIĘCIE X", "ROZCIĄGNIĘCIE Y", "PRZESUNIĘCIE X", "PRZESUNIĘCIE Y", "SKALOWANIE", G, "WRÓĆ"],
    }),
    ("systemPageTexts", 16, {
        "en": ["LANGUAGE", "VIBRATION", "PANEL TYPE", "MEDAL DISP", "FPS DISP", "FPS GAUGE DISP", "KEY INPUT DISP", G, "BACK"],
        "ja": ["言語", "振動", "パネルタイプ", "メダル表示", "FPS表示", "FPSゲージ表示", "キー入力表示", G, "戻る"],
        "fr": ["LANGUE", "VIBRATION", "TYPE DE PANNEAU", "MÉDAILLES", "AFFICHAGE FPS", "JAUGE FPS", "TOUCHES", G, "RETOUR"],
        "es": ["IDIOMA", "VIBRACIÓN", "TIPO DE PANEL", "MEDALLAS", "VER FPS", "MEDIDOR FPS", "VER TECLAS", G, "VOLVER"],
        "it": ["LINGUA", "VIBRAZIONE", "TIPO PANNELLO", "MEDAGLIE", "MOSTRA FPS", "INDICATORE FPS", "MOSTRA TASTI", G, "INDIETRO"],
        "de": ["SPRACHE", "VIBRATION", "PANEL-TYP", "MEDAILLEN", "FPS ANZEIGEN", "FPS-LEISTE", "TASTEN ANZEIGEN", G, "ZURÜCK"],
        "pt": ["IDIOMA", "VIBRAR", "TIPO DE PAINEL", "MEDALHAS", "MOSTRAR FPS", "MEDIDOR FPS", "MOSTRAR TECLAS", G, "VOLTAR"],
        "pl": ["JĘZYK", "WIBRACJE", "TYP PANELU", "MEDALE", "POKAŻ FPS", "WSKAŹNIK FPS", "POKAŻ KLAWISZE", G, "WRÓĆ"],
    }),
    ("keyPageTexts", 16, {
        "en": ["CONTROLLER SETTINGS", "KEYBOARD SETTINGS", G, "BACK"],
        "ja": ["コントローラー設定", "キーボード設定", G, "戻る"],
        "fr": ["MANETTE", "CLAVIER", G, "RETOUR"],
        "es": ["MANDO", "TECLADO", G, "VOLVER"],
        "it": ["CONTROLLER", "TASTIERA", G, "INDIETRO"],
        "de": ["CONTROLLER", "TASTATUR", G, "ZURÜCK"],
        "pt": ["CONTROLE", "TECLADO", G, "VOLTAR"],
        "pl": ["KONTROLER", "KLAWIATURA", G, "WRÓĆ"],
    }),
]


def _players(rows1, gap_then_back):
    return rows1 + [G] + [r.replace("1P", "2P") for r in rows1] + [G, gap_then_back]


MENU_TABLES += [
    ("controllerPageTexts", 16, {
        "en": _players(["1P Controller", "1P SHOT (OK)", "1P LOCK (CANCEL)", "1P BREAK", "1P PAUSE (START)"], "BACK"),
        "ja": _players(["1P コントローラー", "1P ショット(決定)", "1P ロック(キャンセル)", "1P ブレイク", "1P ポーズ(スタート)"], "戻る"),
        "fr": _players(["1P Manette", "1P TIR (OK)", "1P VERROU (ANNULER)", "1P BREAK", "1P PAUSE (START)"], "RETOUR"),
        "es": _players(["1P Mando", "1P DISPARO (OK)", "1P FIJAR (CANCELAR)", "1P BREAK", "1P PAUSA (START)"], "VOLVER"),
        "it": _players(["1P Controller", "1P SPARO (OK)", "1P AGGANCIO (ANNULLA)", "1P BREAK", "1P PAUSA (START)"], "INDIETRO"),
        "de": _players(["1P Controller", "1P SCHUSS (OK)", "1P ZIELEN (ABBRUCH)", "1P BREAK", "1P PAUSE (START)"], "ZURÜCK"),
        "pt": _players(["1P Controle", "1P TIRO (OK)", "1P MIRA (CANCELAR)", "1P BREAK", "1P PAUSA (START)"], "VOLTAR"),
        "pl": _players(["1P Kontroler", "1P STRZAŁ (OK)", "1P NAMIAR (ANULUJ)", "1P BREAK", "1P PAUZA (START)"], "WRÓĆ"),
    }),
    ("keyboardPageTexts", 24, {
        "en": _players(["1P UP", "1P DOWN", "1P LEFT", "1P RIGHT", "1P SHOT (OK)", "1P LOCK (CANCEL)", "1P BREAK", "1P PAUSE (START)"], "BACK"),
        "ja": _players(["1P 上", "1P 下", "1P 左", "1P 右", "1P ショット(決定)", "1P ロック(キャンセル)", "1P ブレイク", "1P ポーズ(スタート)"], "戻る"),
        "fr": _players(["1P HAUT", "1P BAS", "1P GAUCHE", "1P DROITE", "1P TIR (OK)", "1P VERROU (ANNULER)", "1P BREAK", "1P PAUSE (START)"], "RETOUR"),
        "es": _players(["1P ARRIBA", "1P ABAJO", "1P IZQUIERDA", "1P DERECHA", "1P DISPARO (OK)", "1P FIJAR (CANCELAR)", "1P BREAK", "1P PAUSA (START)"], "VOLVER"),
        "it": _players(["1P SU", "1P GIÙ", "1P SINISTRA", "1P DESTRA", "1P SPARO (OK)", "1P AGGANCIO (ANNULLA)", "1P BREAK", "1P PAUSA (START)"], "INDIETRO"),
        "de": _players(["1P HOCH", "1P RUNTER", "1P LINKS", "1P RECHTS", "1P SCHUSS (OK)", "1P ZIELEN (ABBRUCH)", "1P BREAK", "1P PAUSE (START)"], "ZURÜCK"),
        "pt": _players(["1P CIMA", "1P BAIXO", "1P ESQUERDA", "1P DIREITA", "1P TIRO (OK)", "1P MIRA (CANCELAR)", "1P BREAK", "1P PAUSA (START)"], "VOLTAR"),
        "pl": _players(["1P GÓRA", "1P DÓŁ", "1P LEWO", "1P PRAWO", "1P STRZAŁ (OK)", "1P NAMIAR (ANULUJ)", "1P BREAK", "1P PAUZA (START)"], "WRÓĆ"),
    }),
    ("soundPageTexts", 16, {
        "en": ["MUSIC VOLUME", "SOUND VOLUME", "MUSIC SETTINGS", "SET STAGE BGM MODE", "STAGE 1 MUSIC", "STAGE 2 MUSIC", "STAGE 3 MUSIC", "STAGE 4 MUSIC", "STAGE 5 MUSIC", G, "BACK"],
        "ja": ["BGM音量", "効果音量", "BGM設定", "ステージBGM設定", "ステージ1 BGM", "ステージ2 BGM", "ステージ3 BGM", "ステージ4 BGM", "ステージ5 BGM", G, "戻る"],
        "fr": ["VOLUME MUSIQUE", "VOLUME EFFETS", "MUSIQUE", "MUSIQUE PAR NIVEAU", "MUSIQUE NIVEAU 1", "MUSIQUE NIVEAU 2", "MUSIQUE NIVEAU 3", "MUSIQUE NIVEAU 4", "MUSIQUE NIVEAU 5", G, "RETOUR"],
        "es": ["VOLUMEN MÚSICA", "VOLUMEN EFECTOS", "MÚSICA", "MÚSICA POR FASE", "MÚSICA FASE 1", "MÚSICA FASE 2", "MÚSICA FASE 3", "MÚSICA FASE 4", "MÚSICA FASE 5", G, "VOLVER"],
        "it": ["VOLUME MUSICA", "VOLUME EFFETTI", "MUSICA", "MUSICA PER LIVELLO", "MUSICA LIVELLO 1", "MUSICA LIVELLO 2", "MUSICA LIVELLO 3", "MUSICA LIVELLO 4", "MUSICA LIVELLO 5", G, "INDIETRO"],
        "de": ["MUSIK-LAUTSTÄRKE", "EFFEKT-LAUTSTÄRKE", "MUSIK", "MUSIK JE STAGE", "MUSIK STAGE 1", "MUSIK STAGE 2", "MUSIK STAGE 3", "MUSIK STAGE 4", "MUSIK STAGE 5", G, "ZURÜCK"],
        "pt": ["VOLUME MÚSICA", "VOLUME EFEITOS", "MÚSICA", "MÚSICA POR FASE", "MÚSICA FASE 1", "MÚSICA FASE 2", "MÚSICA FASE 3", "MÚSICA FASE 4", "MÚSICA FASE 5", G, "VOLTAR"],
        "pl": ["GŁOŚNOŚĆ MUZYKI", "GŁOŚNOŚĆ EFEKTÓW", "MUZYKA", "MUZYKA ETAPÓW", "MUZYKA ETAP 1", "MUZYKA ETAP 2", "MUZYKA ETAP 3", "MUZYKA ETAP 4", "MUZYKA ETAP 5", G, "WRÓĆ"],
    }),
    ("pauseTexts", 16, {
        "en": ["BACK TO GAME", "RESTART(THIS STAGE)", "RESTART(STAGE 1)", "SETTINGS", "RETURN TO TITLE"],
        "ja": ["ゲームに戻る", "リスタート(現ステージ)", "リスタート(ステージ1)", "設定", "タイトルに戻る"],
        "fr": ["REPRENDRE", "RECOMMENCER(NIVEAU)", "RECOMMENCER(NIVEAU 1)", "RÉGLAGES", "RETOUR AU TITRE"],
        "es": ["VOLVER AL JUEGO", "REINICIAR(ESTA FASE)", "REINICIAR(FASE 1)", "AJUSTES", "VOLVER AL TÍTULO"],
        "it": ["TORNA AL GIOCO", "RIPARTI(LIVELLO)", "RIPARTI(LIVELLO 1)", "IMPOSTAZIONI", "TORNA AL TITOLO"],
        "de": ["WEITERSPIELEN", "NEUSTART(STAGE)", "NEUSTART(STAGE 1)", "EINSTELLUNGEN", "ZUM TITEL"],
        "pt": ["VOLTAR AO JOGO", "REINICIAR(FASE)", "REINICIAR(FASE 1)", "AJUSTES", "VOLTAR AO TÍTULO"],
        "pl": ["WRÓĆ DO GRY", "RESTART(TEN ETAP)", "RESTART(ETAP 1)", "USTAWIENIA", "EKRAN TYTUŁOWY"],
    }),
    ("pauseShortTexts", 16, {
        "en": ["BACK TO GAME", "RESTART", "SETTINGS", "RETURN TO TITLE"],
        "ja": ["ゲームに戻る", "リスタート", "設定", "タイトルに戻る"],
        "fr": ["REPRENDRE", "RECOMMENCER", "RÉGLAGES", "RETOUR AU TITRE"],
        "es": ["VOLVER AL JUEGO", "REINICIAR", "AJUSTES", "VOLVER AL TÍTULO"],
        "it": ["TORNA AL GIOCO", "RIPARTI", "IMPOSTAZIONI", "TORNA AL TITOLO"],
        "de": ["WEITERSPIELEN", "NEUSTART", "EINSTELLUNGEN", "ZUM TITEL"],
        "pt": ["VOLTAR AO JOGO", "REINICIAR", "AJUSTES", "VOLTAR AO TÍTULO"],
        "pl": ["WRÓĆ DO GRY", "RESTART", "USTAWIENIA", "EKRAN TYTUŁOWY"],
    }),
    ("pauseTrainingTexts", 16, {
        "en": ["BACK TO GAME", "RESTART", "SETTINGS", "RETURN TO TITLE"],
        "ja": ["ゲームに戻る", "リスタート", "設定", "タイトルに戻る"],
        "fr": ["REPRENDRE", "RECOMMENCER", "RÉGLAGES", "RETOUR AU TITRE"],
        "es": ["VOLVER AL JUEGO", "REINICIAR", "AJUSTES", "VOLVER AL TÍTULO"],
        "it": ["TORNA AL GIOCO", "RIPARTI", "IMPOSTAZIONI", "TORNA AL TITOLO"],
        "de": ["WEITERSPIELEN", "NEUSTART", "EINSTELLUNGEN", "ZUM TITEL"],
        "pt": ["VOLTAR AO JOGO", "REINICIAR", "AJUSTES", "VOLTAR AO TÍTULO"],
        "pl": ["WRÓĆ DO GRY", "RESTART", "USTAWIENIA", "USTAWIENIA TRENINGU"],
    }),
    ("pausePlaybackTexts", 8, {
        "en": ["BACK TO GAME", "SETTINGS", "RETURN TO TITLE"],
        "ja": ["ゲームに戻る", "設定", "タイトルに戻る"],
        "fr": ["REPRENDRE", "RÉGLAGES", "RETOUR AU TITRE"],
        "es": ["VOLVER AL JUEGO", "AJUSTES", "VOLVER AL TÍTULO"],
        "it": ["TORNA AL GIOCO", "IMPOSTAZIONI", "TORNA AL TITOLO"],
        "de": ["WEITERSPIELEN", "EINSTELLUNGEN", "ZUM TITEL"],
        "pt": ["VOLTAR AO JOGO", "AJUSTES", "VOLTAR AO TÍTULO"],
        "pl": ["WRÓĆ DO GRY", "USTAWIENIA", "EKRAN TYTUŁOWY"],
    }),
    ("trainingBoostTexts", 32, {
        "en": ["SET", "LEVEL", "MODE", "SHIP TYPE", "STAGE & AREA", "REMAINING", "BREAK MODE", "BREAK GAUGE", "BOMB LINE", "STAR COUNT", "BOOST COUNT TOTAL", "CURRENT BOOST COUNT", "MAX-BREAK STARS RECEIVED", G, G, G, "BACK", "START TRAINING"],
        "ja": ["セット", "難易度", "モード", "シップ", "開始位置", "残機", "ブレイクモード", "ブレイクゲージ", "ボムライン", "スター数", "ブースト(全体)", "ブースト(現在)", "MAXブレイク時スター", G, G, G, "戻る", "トレーニング開始"],
        "fr": ["SET", "NIVEAU", "MODE", "VAISSEAU", "NIVEAU & ZONE", "VIES", "MODE BREAK", "JAUGE BREAK", "LIGNE BOMBE", "ÉTOILES", "BOOST TOTAL", "BOOST ACTUEL", "ÉTOILES MAX-BREAK", G, G, G, "RETOUR", "COMMENCER"],
        "es": ["SET", "NIVEL", "MODO", "NAVE", "FASE Y ZONA", "VIDAS", "MODO BREAK", "BARRA BREAK", "LÍNEA BOMBA", "ESTRELLAS", "BOOST TOTAL", "BOOST ACTUAL", "ESTRELLAS MAX-BREAK", G, G, G, "VOLVER", "EMPEZAR"],
        "it": ["SET", "LIVELLO", "MODALITÀ", "NAVE", "LIVELLO E ZONA", "VITE", "MODO BREAK", "BARRA BREAK", "LINEA BOMBA", "STELLE", "BOOST TOTALE", "BOOST ATTUALE", "STELLE MAX-BREAK", G, G, G, "INDIETRO", "INIZIA"],
        "de": ["SET", "STUFE", "MODUS", "SCHIFF", "STAGE & ZONE", "LEBEN", "BREAK-MODUS", "BREAK-LEISTE", "BOMBENLINIE", "STERNE", "BOOST GESAMT", "BOOST AKTUELL", "MAX-BREAK-STERNE", G, G, G, "ZURÜCK", "TRAINING STARTEN"],
        "pt": ["SET", "NÍVEL", "MODO", "NAVE", "FASE E ÁREA", "VIDAS", "MODO BREAK", "BARRA BREAK", "LINHA BOMBA", "ESTRELAS", "BOOST TOTAL", "BOOST ATUAL", "ESTRELAS MAX-BREAK", G, G, G, "VOLTAR", "INICIAR"],
        "pl": ["ZESTAW", "POZIOM", "TRYB", "STATEK", "ETAP I OBSZAR", "ŻYCIA", "TRYB BREAK", "PASEK BREAK", "LINIA BOMBY", "GWIAZDKI", "BOOST RAZEM", "BOOST TERAZ", "GWIAZDKI MAX-BREAK", G, G, G, "WRÓĆ", "ROZPOCZNIJ TRENING"],
    }),
    ("trainingTexts", 32, {
        "en": ["SET", "LEVEL", "MODE", "SHIP TYPE", "STAGE & AREA", "REMAINING", "BREAK GAUGE (MAIN)", "BREAK GAUGE (SUB)", "BOMB LINE", "STAR COUNT", "BREAK RATE", "BREAK MODE", "BREAK MODE TIMER", "LOCK ON RATE", "LOCK ON RATE TIMER", G, "BACK", "START TRAINING"],
        "ja": ["セット", "難易度", "モード", "シップ", "開始位置", "残機", "ゲージ(メイン)", "ゲージ(サブ)", "ボムライン", "スター数", "ブレイクレート", "ブレイクモード", "ブレイクタイマー", "ロックオンレート", "ロックオンタイマー", G, "戻る", "トレーニング開始"],
        "fr": ["SET", "NIVEAU", "MODE", "VAISSEAU", "NIVEAU & ZONE", "VIES", "JAUGE BREAK (1)", "JAUGE BREAK (2)", "LIGNE BOMBE", "ÉTOILES", "TAUX BREAK", "MODE BREAK", "DURÉE BREAK", "TAUX LOCK ON", "DURÉE LOCK ON", G, "RETOUR", "COMMENCER"],
        "es": ["SET", "NIVEL", "MODO", "NAVE", "FASE Y ZONA", "VIDAS", "BARRA BREAK (1)", "BARRA BREAK (2)", "LÍNEA BOMBA", "ESTRELLAS", "TASA BREAK", "MODO BREAK", "TIEMPO BREAK", "TASA LOCK ON", "TIEMPO LOCK ON", G, "VOLVER", "EMPEZAR"],
        "it": ["SET", "LIVELLO", "MODALITÀ", "NAVE", "LIVELLO E ZONA", "VITE", "BARRA BREAK (1)", "BARRA BREAK (2)", "LINEA BOMBA", "STELLE", "TASSO BREAK", "MODO BREAK", "TEMPO BREAK", "TASSO LOCK ON", "TEMPO LOCK ON", G, "INDIETRO", "INIZIA"],
        "de": ["SET", "STUFE", "MODUS", "SCHIFF", "STAGE & ZONE", "LEBEN", "BREAK-LEISTE (1)", "BREAK-LEISTE (2)", "BOMBENLINIE", "STERNE", "BREAK-RATE", "BREAK-MODUS", "BREAK-DAUER", "LOCK-ON-RATE", "LOCK-ON-DAUER", G, "ZURÜCK", "TRAINING STARTEN"],
        "pt": ["SET", "NÍVEL", "MODO", "NAVE", "FASE E ÁREA", "VIDAS", "BARRA BREAK (1)", "BARRA BREAK (2)", "LINHA BOMBA", "ESTRELAS", "TAXA BREAK", "MODO BREAK", "TEMPO BREAK", "TAXA LOCK ON", "TEMPO LOCK ON", G, "VOLTAR", "INICIAR"],
        "pl": ["ZESTAW", "POZIOM", "TRYB", "STATEK", "ETAP I OBSZAR", "ŻYCIA", "PASEK BREAK (1)", "PASEK BREAK (2)", "LINIA BOMBY", "GWIAZDKI", "WSPÓŁCZ. BREAK", "TRYB BREAK", "CZAS BREAK", "WSPÓŁCZ. LOCK ON", "CZAS LOCK ON", G, "WRÓĆ", "ROZPOCZNIJ TRENING"],
    }),
]

_LANGUAGE_NAMES = ["ENGLISH", "日本語", "FRANÇAIS", "Español", "ITALIANO", "DEUTSCH", "Português", "polski"]


def _diagonal():
    rows = {}
    for i, lang in enumerate(["en", "ja", "fr", "es", "it", "de", "pt", "pl"]):
        row = [G] * 8
        row[i] = _LANGUAGE_NAMES[i]
        rows[lang] = row
    return rows


def _same(*rows):
    return {"en": list(rows)}


MENU_TABLES += [
    ("languageNames", 8, _diagonal()),
    ("layoutNames", 8, _same("NORMAL", "VERTICAL1", "VERTICAL2", "NORMAL", "VERTICAL1", "VERTICAL2")),
    ("onOffTexts", 2, _same("OFF", "ON")),
    ("panelTypeTexts", 2, _same("2", "1")),
    ("soundtrackNames", 2, {
        "en": ["ORIGINAL", "ALTERNATIVE"], "fr": ["ORIGINALE", "ALTERNATIVE"], "es": ["ORIGINAL", "ALTERNATIVA"],
        "it": ["ORIGINALE", "ALTERNATIVA"], "de": ["ORIGINAL", "ALTERNATIV"], "pt": ["ORIGINAL", "ALTERNATIVA"],
        "pl": ["ORYGINALNA", "ALTERNATYWNA"]}),
    ("stageMusicNames", 2, {
        "en": ["REGULAR", "OTHER"], "fr": ["NORMALE", "AUTRE"], "es": ["NORMAL", "OTRA"], "it": ["NORMALE", "ALTRA"],
        "de": ["NORMAL", "ANDERE"], "pt": ["NORMAL", "OUTRA"], "pl": ["ZWYKŁA", "INNA"]}),
    ("shipNames", 8, _same("TYPE-I", "TYPE-II", "TYPE-III", "TYPE-Z", "TYPE-Z'")),
    ("stageAreaSuffixes", 4, {
        "en": [G, "M-BOSS", "BOSS", "EX-BOSS"], "es": [G, "MINI JEFE", "JEFE", "JEFE EXTRA"],
        "fr": [G, "MINI-BOSS", "BOSS", "BOSS EX"], "it": [G, "MINI BOSS", "BOSS", "BOSS EX"],
        "de": [G, "M-BOSS", "BOSS", "EX-BOSS"], "pt": [G, "MINI CHEFE", "CHEFE", "CHEFE EX"],
        "pl": [G, "MINI BOSS", "BOSS", "BOSS EX"]}),
    ("resolutionNames", 8, {
        "en": ["LOW(640x480)", "HIGH(1280x768)", "LOW-V(480x640)", "HIGH-V(768x1280)"],
        "fr": ["BASSE(640x480)", "HAUTE(1280x768)", "BASSE-V(480x640)", "HAUTE-V(768x1280)"],
        "es": ["BAJA(640x480)", "ALTA(1280x768)", "BAJA-V(480x640)", "ALTA-V(768x1280)"],
        "it": ["BASSA(640x480)", "ALTA(1280x768)", "BASSA-V(480x640)", "ALTA-V(768x1280)"],
        "de": ["NIEDRIG(640x480)", "HOCH(1280x768)", "NIEDRIG-V(480x640)", "HOCH-V(768x1280)"],
        "pt": ["BAIXA(640x480)", "ALTA(1280x768)", "BAIXA-V(480x640)", "ALTA-V(768x1280)"],
        "pl": ["NISKA(640x480)", "WYSOKA(1280x768)", "NISKA-V(480x640)", "WYSOKA-V(768x1280)"]}),
    ("windowModeNames", 8, {
        "en": ["WINDOW", "FULL SCREEN"], "fr": ["FENÊTRE", "PLEIN ÉCRAN"], "es": ["VENTANA", "PANTALLA COMPLETA"],
        "it": ["FINESTRA", "SCHERMO INTERO"], "de": ["FENSTER", "VOLLBILD"], "pt": ["JANELA", "TELA CHEIA"],
        "pl": ["OKNO", "PEŁNY EKRAN"]}),
    ("scalingNames", 8, _same("NEAREST", "BILINEAR")),
    ("yesNoTexts", 2, {
        "en": ["YES", "NO"], "ja": ["はい", "いいえ"], "fr": ["OUI", "NON"], "es": ["SÍ", "NO"], "it": ["SI", "NO"],
        "de": ["JA", "NEIN"], "pt": ["Sim", "Não"], "pl": ["TAK", "NIE"]}),
    ("okBackTexts", 2, {
        "en": ["OK", "BACK"], "fr": ["OK", "RETOUR"], "es": ["OK", "VOLVER"], "it": ["OK", "INDIETRO"],
        "de": ["OK", "ZURÜCK"], "pt": ["OK", "VOLTAR"], "pl": ["OK", "WRÓĆ"]}),
    ("okReturnTexts", 2, {
        "en": ["OK", "RETURN TO TITLE"], "fr": ["OK", "RETOUR AU TITRE"], "es": ["OK", "VOLVER AL TÍTULO"],
        "it": ["OK", "TORNA AL TITOLO"], "de": ["OK", "ZUM TITEL"], "pt": ["OK", "VOLTAR AO TÍTULO"],
        "pl": ["OK", "EKRAN TYTUŁOWY"]}),
    ("thanksTexts", 3, {
        "en": ["Thanks for playing.", "Please try again!"], "fr": ["Merci d'avoir joué.", "Réessayez !"],
        "es": ["Gracias por jugar.", "¡Inténtalo de nuevo!"], "it": ["Grazie per aver giocato.", "Riprova!"],
        "de": ["Danke fürs Spielen.", "Versuch es noch einmal!"], "pt": ["Obrigado por jogar.", "Tente de novo!"],
        "pl": ["Dziękujemy za grę.", "Spróbuj jeszcze raz!"]}),
    ("rankingFilterTexts", 8, {
        "en": ["Filter", "Your rankings", "Friend's scores", "BACK"],
        "fr": ["Filtre", "Trouver mon score", "Score de vos amis", "RETOUR"],
        "es": ["Filtrar", "Tus puntuaciones", "Marcas de amigos", "VOLVER"],
        "it": ["Filtro", "Le tue statistiche", "Punteggi degli amici", "INDIETRO"],
        "de": ["Filter", "Deine Platzierungen", "Punktzahl der Freunde", "ZURÜCK"],
        "pt": ["Filtrar", "As tuas pontuações", "Pontuações de amigos", "Voltar"],
        "pl": ["Filtry", "Twoje wyniki", "Ranking przyjaciół", "WRÓĆ"]}),
    ("scoreKindTexts", 16, {
        "en": ["TOTAL SCORE", "STAGE 1 SCORE"], "fr": ["SCORE TOTAL", "SCORE NIVEAU 1"],
        "es": ["PUNTUACIÓN TOTAL", "PUNTOS FASE 1"], "it": ["PUNTEGGIO TOTALE", "PUNTI LIVELLO 1"],
        "de": ["GESAMTPUNKTE", "PUNKTE STAGE 1"], "pt": ["PONTOS TOTAIS", "PONTOS FASE 1"],
        "pl": ["WYNIK ŁĄCZNY", "WYNIK ETAPU 1"]}),
    ("scoreFilterTexts", 2, {
        "en": ["All scores", "Official scores only"], "fr": ["Tous les scores", "Scores officiels"],
        "es": ["Todas las marcas", "Sólo marcas oficiales"], "it": ["Tutti i punteggi", "Solo punteggi ufficiali"],
        "de": ["Alle Punktzahlen", "Nur offizielle Punktzahlen"],
        "pt": ["Todas as pontuações", "Só pontuações oficiais"],
        "pl": ["Pokaż wszystkie wyniki", "Pokaż wyniki oficjalne"]}),
    ("stageResultTexts", 12, {
        "en": ["No Lives Lost", "Time Bonus", "Play Rank", "Total Score", "Break Count Bonus", "Stage Stars", "Total Stars", "Game clear lives remaining bonus", "Bonus Total", " Today's High score !", "Personal Best !"],
        "fr": ["Aucune vie perdue", "Bonus de temps", "Rang", "Score total", "Bonus de break", "Étoiles du niveau", "Étoiles totales", "Bonus de vies restantes", "Total des bonus", " Meilleur score du jour !", "Record personnel !"],
        "es": ["Sin vidas perdidas", "Bonus de tiempo", "Rango", "Puntuación total", "Bonus de break", "Estrellas de fase", "Estrellas totales", "Bonus por vidas restantes", "Total de bonus", " ¡Récord de hoy!", "¡Récord personal!"],
        "it": ["Nessuna vita persa", "Bonus tempo", "Grado", "Punteggio totale", "Bonus break", "Stelle del livello", "Stelle totali", "Bonus vite rimaste", "Totale bonus", " Record di oggi!", "Record personale!"],
        "de": ["Kein Leben verloren", "Zeitbonus", "Rang", "Gesamtpunkte", "Break-Bonus", "Sterne der Stage", "Sterne gesamt", "Bonus für übrige Leben", "Bonus gesamt", " Tagesbestwert!", "Persönlicher Rekord!"],
        "pt": ["Nenhuma vida perdida", "Prêmio de tempo", "Rank", "Pontuação total", "Prêmio de break", "Estrelas da fase", "Estrelas totais", "Prêmio por vidas restantes", "Total de prêmios", " Recorde do dia!", "Recorde pessoal!"],
        "pl": ["Bez utraty życia", "Premia za czas", "Ranga", "Wynik łączny", "Premia za break", "Gwiazdki etapu", "Gwiazdki razem", "Premia za pozostałe życia", "Suma premii", " Dzisiejszy rekord!", "Rekord osobisty!"]}),
]

# The Japanese value lists, where a word of the font's glyphs says it;
# the font has no glyphs for the others, which stay as in English.
_JA_VALUES = {
    "layoutNames": ["横画面", "縦画面1", "縦画面2", "横画面", "縦画面1", "縦画面2"],
    "stageMusicNames": ["デフォルト", "変更"],
    "stageAreaSuffixes": [G, "中ボス", "ボス", "EXボス"],
    "windowModeNames": ["ウィンドウ", "フルスクリーン"],
    "okBackTexts": ["決定", "戻る"],
    "okReturnTexts": ["決定", "タイトルに戻る"],
    "thanksTexts": ["プレイしてくれてありがとう。", "もう一度挑戦してください。"],
    "rankingFilterTexts": ["フィルタ ", "自分のスコア", "フレンドランキング", "戻る"],
    "scoreKindTexts": ["トータルスコア", "ステージ1スコア"],
    "scoreFilterTexts": ["全てのスコアを表示", "公式記録のみ表示"],
    "stageResultTexts": ["残機そのまま", "タイムBONUS", "プレイランク", "トータルスコア", "ブレイク回数BONUS",
                         "ステージスター", "トータルスター", "クリア時残機BONUS", "BONUS合計", " 本日のハイスコア",
                         "最高記録更新"],
}
for _name, _width, _rows in MENU_TABLES:
    if _name in _JA_VALUES:
        _rows["ja"] = _JA_VALUES[_name]

MESSAGES = [
    ("achievementUnlockedTexts", {"en": "Achievement Unlocked", "ja": "実績を解除しました", "fr": "Succès débloqué", "es": "Logro desbloqueado",
                                  "it": "Obiettivo sbloccato", "de": "Erfolg freigeschaltet", "pt": "Conquista desbloqueada",
                                  "pl": "Osiągnięcie odblokowane"}),
    ("connectionFailedTexts", {"en": "Connection failed", "ja": "Connection failed", "fr": "Erreur de connection",
                               "es": "Error de conexión", "it": "Errore di connessione", "de": "Verbindung fehlgeschlagen",
                               "pt": "Falha de ligação", "pl": "Błąd połączenia"}),
    ("skipCaptionTexts", {"en": "PRESS START to SKIP", "ja": "PRESS START でスキップ", "fr": "START pour PASSER", "es": "START para SALTAR",
                          "it": "START per SALTARE", "de": "START zum ÜBERSPRINGEN", "pt": "START para PULAR",
                          "pl": "START, aby POMINĄĆ"}),
    ("entryCountTexts", {"en": "Entries", "ja": "Entries", "fr": "Total", "es": "Marca", "it": "Entry", "de": "Einträge",
                         "pt": "Entradas", "pl": "Wpisy"}),
    ("setupPromptTexts", {"en": "Press ENTER to setup", "ja": "ENTERで設定", "fr": "ENTRÉE pour régler", "es": "ENTER para ajustar",
                          "it": "INVIO per impostare", "de": "ENTER zum Einstellen", "pt": "ENTER para ajustar",
                          "pl": "ENTER, aby ustawić"}),
    ("keyPromptTexts", {"en": "Press key to set", "ja": "キーを入力してください", "fr": "Appuyez sur une touche", "es": "Pulsa una tecla",
                        "it": "Premi un tasto", "de": "Taste drücken", "pt": "Aperte uma tecla",
                        "pl": "Naciśnij klawisz"}),
    ("unofficialRecordTexts", {
        "en": "WARNING  Due to the current framerate, the score will be registered as an unofficial record.",
        "ja": "警告  現在のフレームレートのため、スコアは非公式記録として登録されます。",
        "fr": "ATTENTION  À cause de la fréquence d'images, le score sera enregistré comme non officiel.",
        "es": "AVISO  Por la tasa de imágenes actual, la puntuación se registrará como no oficial.",
        "it": "ATTENZIONE  A causa del framerate, il punteggio sarà registrato come non ufficiale.",
        "de": "WARNUNG  Wegen der Bildrate wird die Punktzahl als inoffizieller Rekord gespeichert.",
        "pt": "AVISO  Devido à taxa de quadros, a pontuação será registrada como não oficial.",
        "pl": "UWAGA  Z powodu liczby klatek wynik zostanie zapisany jako nieoficjalny."}),
    ("frameRateProblemTexts", {
        "en": "There was a problem measuring your framerate, the score will be registered as an unofficial record.",
        "ja": "フレームレートを正確に計れなかったため、スコアは非公式記録として登録されます。",
        "fr": "La fréquence d'images n'a pas pu être mesurée, le score sera enregistré comme non officiel.",
        "es": "No se pudo medir la tasa de imágenes, la puntuación se registrará como no oficial.",
        "it": "Impossibile misurare il framerate, il punteggio sarà registrato come non ufficiale.",
        "de": "Die Bildrate konnte nicht gemessen werden, die Punktzahl wird als inoffiziell gespeichert.",
        "pt": "Não foi possível medir a taxa de quadros, a pontuação será registrada como não oficial.",
        "pl": "Nie udało się zmierzyć liczby klatek, wynik zostanie zapisany jako nieoficjalny."}),
]

RANKING_NOTICE = "現在標準設定でないため、ランキングにエントリーできません。"

from text_data_blocks import MESSAGE_BLOCKS, HELP  # noqa: E402,F401
