# The message window's blocks and the help lines under the menus.

_SURE = {"en": "Are you sure you want to", "fr": "Voulez-vous vraiment", "es": "¿Seguro que quieres",
         "it": "Sei sicuro di voler", "de": "Möchtest du wirklich", "pt": "Tem certeza de que quer",
         "pl": "Czy na pewno chcesz"}
_RESTART_STAGE = {"en": "restart this Stage?", "fr": "recommencer ce niveau ?", "es": "reiniciar esta fase?",
                  "it": "ricominciare questo livello?", "de": "diese Stage neu starten?",
                  "pt": "reiniciar esta fase?", "pl": "zacząć ten etap od nowa?"}
_WARNING = {
    "en": ["If you restart after beating stage 1", "you'll no longer be able to rank or", "save your replay."],
    "fr": ["Si vous recommencez après le niveau 1,", "vous ne pourrez plus être classé", "ni sauver le replay."],
    "es": ["Si reinicias tras superar la fase 1,", "no podrás entrar en la clasificación", "ni guardar la repetición."],
    "it": ["Se ricominci dopo il livello 1", "non potrai entrare in classifica", "né salvare il replay."],
    "de": ["Ein Neustart nach Stage 1 verhindert", "den Eintrag in die Rangliste und", "das Speichern der Wiederholung."],
    "pt": ["Se reiniciar depois da fase 1,", "não poderá entrar no ranking", "nem salvar o replay."],
    "pl": ["Restart po ukończeniu etapu 1", "uniemożliwi wpis do rankingu", "i zapis powtórki."],
}


def _two(first, second):
    return {lang: [first[lang], second[lang]] for lang in first}


_LANGS = ["en", "fr", "es", "it", "de", "pt", "pl"]

MESSAGE_BLOCKS = {
    0: _two(_SURE, _RESTART_STAGE),
    1: {lang: [_SURE[lang], _RESTART_STAGE[lang]] + _WARNING[lang] for lang in _LANGS},
    2: _two(_SURE, {"en": "restart from Stage 1?", "fr": "recommencer au niveau 1 ?", "es": "empezar desde la fase 1?",
                    "it": "ripartire dal livello 1?", "de": "ab Stage 1 neu starten?", "pt": "reiniciar da fase 1?",
                    "pl": "zacząć od etapu 1?"}),
    3: _two(_SURE, {"en": "return to the Title Screen?", "fr": "revenir à l'écran titre ?", "es": "volver a la pantalla de título?",
                    "it": "tornare alla schermata del titolo?", "de": "zum Titelbildschirm zurück?",
                    "pt": "voltar à tela de título?", "pl": "wrócić do ekranu tytułowego?"}),
    4: _two(_SURE, {"en": "return to the Training Menu?", "fr": "revenir au menu d'entraînement ?",
                    "es": "volver al menú de entrenamiento?", "it": "tornare al menu di allenamento?",
                    "de": "zum Trainingsmenü zurück?", "pt": "voltar ao menu de treino?",
                    "pl": "wrócić do menu treningu?"}),
    5: {"en": ["Are you sure you want to return ", "to the Replay Selection Menu?"],
        "fr": ["Voulez-vous vraiment revenir", "au choix des replays ?"],
        "es": ["¿Seguro que quieres volver", "al menú de repeticiones?"],
        "it": ["Sei sicuro di voler tornare", "alla scelta dei replay?"],
        "de": ["Möchtest du wirklich zur", "Auswahl der Wiederholungen?"],
        "pt": ["Tem certeza de que quer voltar", "à seleção de replays?"],
        "pl": ["Czy na pewno chcesz wrócić", "do wyboru powtórek?"]},
    6: {"en": ["Watch saved run?"], "fr": ["Voir la partie sauvegardée ?"], "es": ["¿Ver la partida guardada?"],
        "it": ["Guardare la partita salvata?"], "de": ["Gespeichertes Spiel ansehen?"],
        "pt": ["Ver a partida salva?"], "pl": ["Obejrzeć zapisaną grę?"]},
    7: {"en": ["Save this run to replay later?"], "fr": ["Sauvegarder cette partie ?"],
        "es": ["¿Guardar esta partida?"], "it": ["Salvare questa partita?"], "de": ["Dieses Spiel speichern?"],
        "pt": ["Salvar esta partida?"], "pl": ["Zapisać tę grę?"]},
    8: {"en": ["Saving will overwrite previously", "saved run. Proceed?"],
        "fr": ["La sauvegarde remplacera la", "partie enregistrée. Continuer ?"],
        "es": ["Se sobrescribirá la partida", "guardada. ¿Continuar?"],
        "it": ["Il salvataggio sovrascriverà la", "partita salvata. Procedere?"],
        "de": ["Das überschreibt das zuvor", "gespeicherte Spiel. Fortfahren?"],
        "pt": ["Isso vai substituir a partida", "salva antes. Continuar?"],
        "pl": ["Zapis nadpisze poprzednio", "zapisaną grę. Kontynuować?"]},
    9: {"en": ["Do you want to exit Replay Save?"], "fr": ["Quitter la sauvegarde du replay ?"],
        "es": ["¿Salir sin guardar la repetición?"], "it": ["Uscire dal salvataggio del replay?"],
        "de": ["Speichern der Wiederholung beenden?"], "pt": ["Sair do salvamento do replay?"],
        "pl": ["Wyjść z zapisu powtórki?"]},
    10: {"en": ["Play Superplay replay.", "", "The description for the replay is included in the",
                "folder below, please read for further tips and info!",
                "(steam)/SteamApps/common/Halvane Tessil/commentary"],
         "fr": ["Voir le replay superplay.", "", "La description du replay se trouve dans le",
                "dossier ci-dessous, avec d'autres conseils !",
                "(steam)/SteamApps/common/Halvane Tessil/commentary"],
         "es": ["Ver repetición superplay.", "", "La descripción de la repetición está en la",
                "carpeta de abajo, ¡con más consejos e información!",
                "(steam)/SteamApps/common/Halvane Tessil/commentary"],
         "it": ["Guarda il replay superplay.", "", "La descrizione del replay si trova nella",
                "cartella qui sotto, con altri consigli!",
                "(steam)/SteamApps/common/Halvane Tessil/commentary"],
         "de": ["Superplay-Wiederholung ansehen.", "", "Die Beschreibung der Wiederholung liegt im",
                "Ordner unten, dort gibt es weitere Tipps!",
                "(steam)/SteamApps/common/Halvane Tessil/commentary"],
         "pt": ["Ver replay superplay.", "", "A descrição do replay está na pasta",
                "abaixo, leia para mais dicas e informações!",
                "(steam)/SteamApps/common/Halvane Tessil/commentary"],
         "pl": ["Obejrzyj powtórkę superplay.", "", "Opis powtórki znajduje się w folderze",
                "poniżej, są tam też porady i informacje!",
                "(steam)/SteamApps/common/Halvane Tessil/commentary"]},
    13: {"en": ["This replay uses a format not compatible with", "current player version. It will not replay correctly",
                "on current version. Do you still wish to play it?",
                "If the replay is not correct, please do the following:",
                "quit your game and look for the legacyViewerHome",
                "in Halvane Tessil installation folder and start it."],
         "fr": ["Ce replay utilise un format incompatible avec", "cette version. Il ne sera pas lu correctement.",
                "Voulez-vous quand même le lancer ?", "S'il ne se joue pas correctement :",
                "quittez le jeu et lancez legacyViewerHome",
                "dans le dossier d'installation de Halvane Tessil."],
         "es": ["Esta repetición usa un formato incompatible", "con esta versión y no se verá correctamente.",
                "¿Quieres verla de todos modos?", "Si no se ve bien, haz lo siguiente:",
                "cierra el juego, busca legacyViewerHome",
                "en la carpeta de Halvane Tessil y ábrelo."],
         "it": ["Questo replay usa un formato non compatibile", "con questa versione e non sarà corretto.",
                "Vuoi guardarlo comunque?", "Se il replay non è corretto, fai come segue:",
                "esci dal gioco, cerca legacyViewerHome",
                "nella cartella di Halvane Tessil e avvialo."],
         "de": ["Diese Wiederholung hat ein Format, das diese", "Version nicht korrekt abspielen kann.",
                "Trotzdem abspielen?", "Falls sie nicht korrekt läuft:",
                "Spiel beenden, legacyViewerHome im",
                "Ordner von Halvane Tessil suchen und starten."],
         "pt": ["Este replay usa um formato incompatível", "com esta versão e não será exibido corretamente.",
                "Deseja vê-lo mesmo assim?", "Se o replay não estiver correto, faça o seguinte:",
                "saia do jogo, procure legacyViewerHome",
                "na pasta de Halvane Tessil e inicie-o."],
         "pl": ["Ta powtórka ma format niezgodny", "z tą wersją i nie odtworzy się poprawnie.",
                "Czy mimo to chcesz ją obejrzeć?", "Jeśli powtórka jest błędna:",
                "zamknij grę, znajdź legacyViewerHome",
                "w folderze Halvane Tessil i uruchom go."]},
    14: {"en": ["This replay uses the new replay format and will", "not show correctly.", "Do you still wish to play it?"],
         "fr": ["Ce replay utilise le nouveau format et", "ne sera pas lu correctement.", "Voulez-vous quand même le lancer ?"],
         "es": ["Esta repetición usa el formato nuevo y", "no se verá correctamente.", "¿Quieres verla de todos modos?"],
         "it": ["Questo replay usa il nuovo formato e", "non sarà mostrato correttamente.", "Vuoi guardarlo comunque?"],
         "de": ["Diese Wiederholung hat das neue Format", "und wird nicht korrekt gezeigt.", "Trotzdem abspielen?"],
         "pt": ["Este replay usa o formato novo e", "não será exibido corretamente.", "Deseja vê-lo mesmo assim?"],
         "pl": ["Ta powtórka ma nowy format", "i nie wyświetli się poprawnie.", "Czy mimo to chcesz ją obejrzeć?"]},
    15: {"en": ["Do you want to keep this resolution?", "If you do not select YES,", "it will revert in %d seconds."],
         "fr": ["Garder cette résolution ?", "Sans réponse OUI, elle sera", "annulée dans %d secondes."],
         "es": ["¿Mantener esta resolución?", "Si no eliges SÍ, se", "restaurará en %d segundos."],
         "it": ["Mantenere questa risoluzione?", "Se non scegli SI, sarà", "ripristinata tra %d secondi."],
         "de": ["Diese Auflösung behalten?", "Ohne JA wird sie in", "%d Sekunden zurückgesetzt."],
         "pt": ["Manter esta resolução?", "Se não escolher SIM, ela", "será desfeita em %d segundos."],
         "pl": ["Zachować tę rozdzielczość?", "Bez wyboru TAK zostanie", "przywrócona za %d sekund."]},
    16: {"en": ["", ""]},
}

# The replay lists' and the save screen's questions, as the replay screens
# word them in every language.
_OK = "よろしいですか？"
MESSAGE_BLOCKS[6] = {
    "en": ["Watch saved run?"],
    "ja": ["リプレイデータを再生します。", _OK],
    "fr": ["Voulez vous regarder ce Replay?"],
    "es": ["$?;Quieres ver la Repetici$o{n?"],
    "it": ["Vuoi vedere questo Replay?"],
    "de": ["M$o:chtest du die Wiederholung ", "anschauen?"],
    "pt": ["Queres ver a repeti$c;$a~o?"],
    "pl": ["Czy chcesz obejrze$c{ ten replay?"],
}
MESSAGE_BLOCKS[7] = {
    "en": ["Save this run to replay later?"],
    "ja": ["リプレイデータを保存します。", _OK],
    "fr": ["Voulez vous sauvegarder ce", "Replay?"],
    "es": ["$?;Quieres guardar la Repetici$o{n?"],
    "it": ["Vuoi salvare il tuo Replay?"],
    "de": ["M$o:chtest du die Wiederholung", "speichern?"],
    "pt": ["Queres guardar a repeti$c;$a~o?"],
    "pl": ["Czy chcesz zapisa$c{ tutaj ten", "replay?"],
}
MESSAGE_BLOCKS[8] = {
    "en": ["Saving will overwrite previously", "saved run. Proceed?"],
    "ja": ["リプレイデータを上書きします。", _OK],
    "fr": ["Voulez vous $e{craser cet ancien", "Replay avec le Replay actuel?"],
    "es": ["$?;Quieres sobrescribirla con la ", "Repetici$o{n actual?"],
    "it": ["Vuoi sovrascrivere il Replay gi$a}", "esistente?"],
    "de": ["M$o:chtest du die derzeitige", "Wiederholung $u:berschreiben?"],
    "pt": ["Queres gravar a repeti$c;$a~o no", "local desta?"],
    "pl": ["Czy chcesz nadpisa$c{ poprzedni", "replay?"],
}
MESSAGE_BLOCKS[9] = {
    "en": ["Do you want to exit Replay Save?"],
    "ja": ["リプレイデータの保存を終了します。", _OK],
    "fr": ["Voulez vous quitter le menu de", "sauvegarde du Replay?"],
    "es": ["$?;Quieres salir del Men$u{ de ", "Guardado de Repeticiones?"],
    "it": ["Vuoi uscire da Salvattaggio", "Replay?"],
    "de": ["M$o:chtest du die ", "Wiederholungssicherung ", "verlassen?"],
    "pt": ["Queres sa$i{r do men$u{ de guardar", "repeti$c;$o~es?"],
    "pl": ["Czy chcesz wyj$s{$c{ z menu", "zapisywania powt$o{rek?"],
}
_FOLDER = "(steam)/SteamApps/common/Halvane Tessil/commentary"
MESSAGE_BLOCKS[10] = {
    "en": ["Play Superplay replay.", "", "The description for the replay is included in the",
           "folder below, please read for further tips and info!", _FOLDER],
    "ja": ["スーパーリプレイを再生します。", _OK, "", "また、下記フォルダにこのリプレイの解説文があります。",
           "こちらも是非ご一読ください。", _FOLDER],
    "fr": ["Jouer le replay SUPERPLAY.", "", "La description concernant le replay est incluse",
           "dans le dossier ci-dessous, merci de la lire pour", "plus d'astuces et d'infos !", _FOLDER],
    "es": ["Reproduce la repetici$o{n de Jugada Maestra.", "", "Encontrarar$a{s la descripci$o{n de la repetici$o{n",
           "en la carpeta inferior. $!;L$e{ela para descubrir", "m$a{s pistas e informaci$o{n!", _FOLDER],
    "it": ["Avvia il Superplay replay.", "", "La descrizione del replay $e} contenuta nella cartella",
           "qui di seguito. Ti cosigliamo di leggerla per avere", "maggiori suggerimenti e informazioni!", _FOLDER],
    "de": ["Spiel das Superplay replay.", "", "Die Beschreibung f$u:r die Wiedergabe ist im",
           "untenstehenden Ordner enthalten.", "Bitte f$u:r weitere Tipps und Infos lesen!", _FOLDER],
    "pt": ["Reproduzir a repeti$c;$a~o do Superplay.", "", "A descri$c;$a~o da repeti$c;$a~o est$a{ na pasta a seguir",
           "indicada, por favor l$e^ para mais dicas e", "informa$c;$a~o!", _FOLDER],
    "pl": ["Odtw$o{rz replay SUPERPLAY.", "", "Komentarz opisuj$a;cy ten replay znajduje si$e; w",
           "folderze poni$z.ej. Znajdziesz w nim wiele", "wskaz$o{wek i informacji!", _FOLDER],
}
MESSAGE_BLOCKS[13] = {
    "en": ["This replay uses a format not compatible with", "current player version. It will not replay correctly",
           "on current version. Do you still wish to play it?",
           "If the replay is not correct, please do the following:",
           "quit your game and look for the legacyViewerHome",
           "in Halvane Tessil installation folder and start it."],
    "ja": ["このリプレイは互換性のないバージョンで記録されて", "いるため、正確に再現されない可能性が高いです。",
           "それでも再生しますか？", "正確に再現できなかった場合は一度ゲームを終了して、",
           "(steam)/SteamApps/common/Halvane Tessil", "フォルダのlegacyViewerHomeから再生してください。"],
    "fr": ["Ce replay est dans un format incompatible avec la version",
           "actuelle du jeu. Il ne sera pas montr$e{ correctement.", "Voulez vous quand m$e^me le visionner?",
           "Pour visionner ce replay, quittez le jeu et", "utilisez le legacyViewer dans le r$e{pertoire",
           "d'installation du jeu."],
    "es": ["Esta repetici$o{n usa un formato que no es", "compatible con la versi$o{n actual.",
           "No se reproducir$a{ correctamente en esta versi$o{n.", "A$u{n as$i{, $?;quieres reproducirla?",
           "Si la repetici$o{n no es correcta, sal del juego y", "ejecuta legacyViewerHome en la carpeta de",
           "instalaci$o{n de Halvane Tessil."],
    "it": ["Questo replay usa un formato non compatibile con la versione",
           "corrente del lettore, e non si visualizzer$a} correttamente",
           "su questa versione. Vuoi avviarlo lo stesso?", "Se la visualizzazione non sar$a} corretta,",
           "si prega di fare quanto segue :", "interrompi il gioco e cerca legacyViewerHome nella cartella",
           "di installazione di Halvane Tessil, e quindi avvialo."],
    "de": ["Dieser replay verwendet ein Format das mit der", "momentanen Spielversion nicht kompatibel ist.",
           "Mit der momentanen Version wird es nicht korrekt",
           "wiedergegeben. M$o:chtest du es noch immer spielen?",
           "Wenn das replay nicht korrekt ist, tue bitte das folgende :",
           "beende dein Spiel und suche die legacyViewerHome ",
           "in Halvane Tessil Instalationsordner und starte es."],
    "pt": ["Esta repeti$c;$a~o tem um formato n$a~o compat$i{vel com a vers$a~o",
           "actual do jogo. A repeti$c;$a~o n$a~o ser$a{ reproduzida de",
           "forma correcta. Pretende reproduzi-la desta forma?",
           "Se a repeti$c;$a~o tiver problemas de reprodu$c;$a~o", "$e{ aconselh$a{vel fazer o seguinte:",
           "sair do jogo e entrar na pasta de instala$c;$a~o do Halvane Tessil",
           "e abrir a pasta legacyViewerHome e iniciar a aplica$c;$a~o."],
    "pl": ["Ten replay korzysta z formatu niekompatybilnego z",
           "obecn$a; wersj$a; gry i nie wy$s{wietli si$e; poprawnie.", "Czy i tak chcesz go odtworzy$c{?",
           "Je$s{li chcesz obejrze$c{ niekompatybilny replay,",
           "mo$z.esz skorzysta$c{ z narz$e;dzia legacyViewerHome.", "Znajdziesz je w folderze z gr$a;."],
}
# The pause and screen questions in Japanese.
MESSAGE_BLOCKS[0]["ja"] = ["このステージをリスタートします。", _OK]
MESSAGE_BLOCKS[1]["ja"] = ["このステージをリスタートします。", _OK, "ステージ2以降でリスタートすると",
                           "ランキング登録とリプレイの保存が", "できなくなります。"]
MESSAGE_BLOCKS[2]["ja"] = ["ステージ1からリスタートします。", _OK]
MESSAGE_BLOCKS[3]["ja"] = ["タイトル画面に戻ります。", _OK]
MESSAGE_BLOCKS[4]["ja"] = ["トレーニングメニューに戻ります。", _OK]
MESSAGE_BLOCKS[5]["ja"] = ["リプレイ選択メニューに戻ります。", _OK]
MESSAGE_BLOCKS[14]["ja"] = ["このリプレイは新しいバージョンで", "記録されているため", "正しく再生されません。",
                            "それでも再生しますか？"]
MESSAGE_BLOCKS[15]["ja"] = ["この解像度を使用しますか？", "はいを選択しないと、", "%d秒で設定を戻します。"]

# The new-format warning, which only the legacy viewer shows (before a
# replay of version 1.03 or later), in its words; it has no Polish.
MESSAGE_BLOCKS[14] = {
    "en": ["This replay uses the new replay format and will", "not show correctly.", "Do you still wish to play it?"],
    "ja": ["このリプレイは新しいバージョンで記録されているため、", "正確に再現されない可能性が高いです。",
           "それでも再生しますか？"],
    "fr": ["Ce replay utilise le nouveau format et peut etre", "visionn$e{ normalement avec le jeu.",
           "Voulez vous quand m$e^me le visionner?"],
    "es": ["Esta repetici$o{n usa el nuevo formato y no se", "mostrar$a{ correctamente.",
           "A$u{n as$i{, $?;quieres reproducirla?"],
    "it": ["Questo replay usa il nuovo formato e non si", "visualizzer$a} correttamente.", "Vuoi avviarlo lo stesso?"],
    "de": ["Dieses replay verwendet das neue replay format", "und wird nicht richtig angezeigt.",
           "M$o:chtest du es noch immer spielen?"],
    "pt": ["Esta repeti$c;$a~o utiliza o novo formato de repeti$c;$a~o", "e n$a~o ser$a{ visualizada de forma correcta.",
           "Pretende reporduzi-la desta forma?"],
    "pl": MESSAGE_BLOCKS[14]["pl"],
}

for _block in MESSAGE_BLOCKS.values():
    if "en" in _block and "ja" not in _block:
        _block["ja"] = list(_block["en"])

# Help entries: the English lines, then the other languages.
HELP = {}


def _rows(first, lang, lines):
    for i, text in enumerate(lines):
        if text is None:
            continue
        entry = HELP.setdefault(first + i, {})
        entry[lang] = text if isinstance(text, list) else [text]


def _group(first, by_lang):
    for lang, lines in by_lang.items():
        _rows(first, lang, lines)


N = None  # an entry without lines
_group(0, {
    "en": ["Start Game", "Open the settings menu", "Open the training menu", "View replay", "Play Superplay replay",
           "Show the score rankings", "Show play statistics", "Exit the Game"],
    "ja": ["ゲームを開始します", "設定メニューを開きます", "トレーニングメニューを開きます", "リプレイを再生します",
           "スーパープレイのリプレイを再生します", "ランキングを表示します", "プレイ記録を表示します", "ゲームを終了します"],
    "fr": ["Commencer une partie", "Ouvrir les réglages", "Ouvrir le menu d'entraînement", "Voir un replay",
           "Voir un replay superplay", "Voir les classements", "Voir les statistiques", "Quitter le jeu"],
    "es": ["Empezar partida", "Abrir los ajustes", "Abrir el menú de entrenamiento", "Ver repetición",
           "Ver repetición superplay", "Ver la clasificación", "Ver las estadísticas", "Salir del juego"],
    "it": ["Inizia la partita", "Apri le impostazioni", "Apri il menu di allenamento", "Guarda un replay",
           "Guarda un replay superplay", "Mostra le classifiche", "Mostra le statistiche", "Esci dal gioco"],
    "de": ["Spiel starten", "Einstellungen öffnen", "Trainingsmenü öffnen", "Wiederholung ansehen",
           "Superplay-Wiederholung ansehen", "Ranglisten anzeigen", "Spielstatistik anzeigen", "Spiel beenden"],
    "pt": ["Iniciar jogo", "Abrir os ajustes", "Abrir o menu de treino", "Ver replay", "Ver replay superplay",
           "Mostrar os rankings", "Mostrar as estatísticas", "Sair do jogo"],
    "pl": ["Rozpocznij grę", "Otwórz ustawienia", "Otwórz menu treningu", "Obejrzyj powtórkę",
           "Obejrzyj powtórkę superplay", "Pokaż rankingi", "Pokaż statystyki", "Wyjdź z gry"],
})
_BACK = {"en": "Back", "ja": "戻ります", "fr": "Retour", "es": "Volver", "it": "Indietro", "de": "Zurück",
         "pt": "Voltar", "pl": "Wróć"}
_group(8, {
    "en": ["NOVICE mode. Great for beginners.", "ARCADE mode. Same difficulty as in the arcade.", N, _BACK["en"]],
    "ja": ["NOVICEモード。初心者向けです。", "ARCADEモード。難易度はアーケードと同一です。", N, _BACK["ja"]],
    "fr": ["Mode NOVICE. Idéal pour débuter.", "Mode ARCADE. La difficulté de l'arcade.", N, _BACK["fr"]],
    "es": ["Modo NOVICE. Ideal para principiantes.", "Modo ARCADE. La dificultad del arcade.", N, _BACK["es"]],
    "it": ["Modalità NOVICE. Ideale per iniziare.", "Modalità ARCADE. La difficoltà dell'arcade.", N, _BACK["it"]],
    "de": ["NOVICE-Modus. Ideal für Einsteiger.", "ARCADE-Modus. Schwierigkeit wie am Automaten.", N, _BACK["de"]],
    "pt": ["Modo NOVICE. Ótimo para iniciantes.", "Modo ARCADE. A dificuldade do arcade.", N, _BACK["pt"]],
    "pl": ["Tryb NOVICE. Dobry dla początkujących.", "Tryb ARCADE. Trudność jak na automacie.", N, _BACK["pl"]],
})
_group(12, {
    "en": ["Open the screen settings menu", "Open the system settings menu", "Open the control settings menu",
           "Open the sound settings menu", N, _BACK["en"]],
    "ja": ["画面の設定を開きます", "システムの設定を開きます", "操作の設定を開きます", "音の設定を開きます", N, _BACK["ja"]],
    "fr": ["Ouvrir les réglages d'écran", "Ouvrir les réglages système", "Ouvrir les réglages des commandes",
           "Ouvrir les réglages du son", N, _BACK["fr"]],
    "es": ["Abrir los ajustes de pantalla", "Abrir los ajustes del sistema", "Abrir los ajustes de control",
           "Abrir los ajustes de sonido", N, _BACK["es"]],
    "it": ["Apri le impostazioni dello schermo", "Apri le impostazioni di sistema", "Apri le impostazioni dei comandi",
           "Apri le impostazioni audio", N, _BACK["it"]],
    "de": ["Bildschirmeinstellungen öffnen", "Systemeinstellungen öffnen", "Steuerung einstellen",
           "Toneinstellungen öffnen", N, _BACK["de"]],
    "pt": ["Abrir os ajustes de tela", "Abrir os ajustes do sistema", "Abrir os ajustes de controle",
           "Abrir os ajustes de som", N, _BACK["pt"]],
    "pl": ["Otwórz ustawienia ekranu", "Otwórz ustawienia systemu", "Otwórz ustawienia sterowania",
           "Otwórz ustawienia dźwięku", N, _BACK["pl"]],
})
_group(18, {
    "en": [["Select the resolution of the game.", "Lower resolution can speed up the game."],
           "Choose Window or Fullscreen mode.",
           ["Choose the resolution of the fullscreen mode.", "A resolution close to the resolution of the game",
            "(%dx%d) is recommended."], "Vsync", "Apply the screen settings", N,
           "Choose the screen rotation", "Horizontal strech ratio in fullscreen mode",
           "Vertical stretch ratio in fullscreen mode", "Move the game screen horizontally",
           "Move the game screen vertically", "Sampling method used to stretch the image.", N, _BACK["en"]],
    "ja": [["ゲームの解像度を選択します。", "LOWにすると動作が速くなる場合があります。"],
           "ウィンドウかフルスクリーンかを選択します。",
           ["フルスクリーンの解像度を選択します。", "ゲームの解像度に近い解像度",
            "(%dx%d)を推奨します。"], "垂直同期のON/OFFを切り替えます", "画面の設定を適用します", N,
           "画面の回転を選択します", "フルスクリーン時の横の拡大率です",
           "フルスクリーン時の縦の拡大率です", "ゲーム画面を横に動かします",
           "ゲーム画面を縦に動かします", "画像を拡大する方法を選択します。", N, _BACK["ja"]],
    "fr": [["Choisir la résolution du jeu.", "Une résolution basse peut accélérer le jeu."],
           "Choisir le mode fenêtre ou plein écran.",
           ["Choisir la résolution du plein écran.", "Une résolution proche de celle du jeu",
            "(%dx%d) est conseillée."], "Synchronisation verticale", "Appliquer les réglages d'écran", N,
           "Choisir la rotation de l'écran", "Étirement horizontal en plein écran",
           "Étirement vertical en plein écran", "Déplacer l'écran horizontalement",
           "Déplacer l'écran verticalement", "Méthode de filtrage de l'image étirée.", N, _BACK["fr"]],
    "es": [["Elige la resolución del juego.", "Una resolución baja puede acelerar el juego."],
           "Elige ventana o pantalla completa.",
           ["Elige la resolución de pantalla completa.", "Se recomienda una resolución cercana",
            "a la del juego (%dx%d)."], "Sincronización vertical", "Aplicar los ajustes de pantalla", N,
           "Elige la rotación de la pantalla", "Estiramiento horizontal a pantalla completa",
           "Estiramiento vertical a pantalla completa", "Mover la pantalla en horizontal",
           "Mover la pantalla en vertical", "Método de filtrado al estirar la imagen.", N, _BACK["es"]],
    "it": [["Scegli la risoluzione del gioco.", "Una risoluzione bassa può velocizzare il gioco."],
           "Scegli finestra o schermo intero.",
           ["Scegli la risoluzione a schermo intero.", "Si consiglia una risoluzione vicina",
            "a quella del gioco (%dx%d)."], "Sincronia verticale", "Applica le impostazioni dello schermo", N,
           "Scegli la rotazione dello schermo", "Allungamento orizzontale a schermo intero",
           "Allungamento verticale a schermo intero", "Sposta lo schermo in orizzontale",
           "Sposta lo schermo in verticale", "Filtro usato per allungare l'immagine.", N, _BACK["it"]],
    "de": [["Auflösung des Spiels wählen.", "Eine niedrige Auflösung kann schneller sein."],
           "Fenster oder Vollbild wählen.",
           ["Auflösung im Vollbild wählen.", "Empfohlen ist eine Auflösung nahe der",
            "des Spiels (%dx%d)."], "Vertikale Synchronisation", "Bildschirmeinstellungen übernehmen", N,
           "Drehung des Bildes wählen", "Horizontale Streckung im Vollbild",
           "Vertikale Streckung im Vollbild", "Bild waagerecht verschieben",
           "Bild senkrecht verschieben", "Filter beim Strecken des Bildes.", N, _BACK["de"]],
    "pt": [["Escolha a resolução do jogo.", "Uma resolução baixa pode acelerar o jogo."],
           "Escolha janela ou tela cheia.",
           ["Escolha a resolução da tela cheia.", "Recomenda-se uma resolução próxima",
            "à do jogo (%dx%d)."], "Sincronização vertical", "Aplicar os ajustes de tela", N,
           "Escolha a rotação da tela", "Esticar na horizontal em tela cheia",
           "Esticar na vertical em tela cheia", "Mover a tela na horizontal",
           "Mover a tela na vertical", "Filtro usado ao esticar a imagem.", N, _BACK["pt"]],
    "pl": [["Wybierz rozdzielczość gry.", "Niższa rozdzielczość może przyspieszyć grę."],
           "Wybierz tryb okna lub pełnego ekranu.",
           ["Wybierz rozdzielczość pełnego ekranu.", "Zalecana jest rozdzielczość bliska",
            "rozdzielczości gry (%dx%d)."], "Synchronizacja pionowa", "Zastosuj ustawienia ekranu", N,
           "Wybierz obrót ekranu", "Rozciągnięcie poziome w pełnym ekranie",
           "Rozciągnięcie pionowe w pełnym ekranie", "Przesuń ekran gry w poziomie",
           "Przesuń ekran gry w pionie", "Sposób skalowania obrazu.", N, _BACK["pl"]],
})
_LANG7 = ["ja", "fr", "es", "it", "de", "pt", "pl"]


def _per(texts):
    """One text per language from a dict with all eight."""
    return texts


_group(32, {
    "en": ["Choose the display language", "Switch  the vibration ON/OFF", "Choose the design of panels during the game",
           "Switch the display of MEDALS during games", "Show (ON) or Hide (OFF) the FPS",
           ["Show (ON) or Hide (OFF) the gauge measure", "framerate for validity purpose"],
           "Show or Hide the keys being pressed", N, _BACK["en"]],
    "ja": ["表示する言語を選択します", "振動のON/OFFを切り替えます", "ゲーム中のパネルのデザインを選択します",
           "ゲーム中のメダル表示を切り替えます", "FPSを表示(ON)/非表示(OFF)にします",
           ["フレームレートのゲージを", "表示(ON)/非表示(OFF)にします"], "入力中のキーを表示します", N, _BACK["ja"]],
    "fr": ["Choisir la langue", "Activer ou couper la vibration", "Choisir le style des panneaux en jeu",
           "Afficher les MÉDAILLES en jeu", "Afficher (ON) ou masquer (OFF) les FPS",
           ["Afficher (ON) ou masquer (OFF) la jauge", "de fréquence d'images"], "Afficher les touches pressées", N,
           _BACK["fr"]],
    "es": ["Elige el idioma", "Activa o desactiva la vibración", "Elige el diseño de los paneles",
           "Muestra las MEDALLAS durante la partida", "Muestra (ON) u oculta (OFF) los FPS",
           ["Muestra (ON) u oculta (OFF) el medidor", "de imágenes por segundo"], "Muestra las teclas pulsadas", N,
           _BACK["es"]],
    "it": ["Scegli la lingua", "Attiva o disattiva la vibrazione", "Scegli lo stile dei pannelli di gioco",
           "Mostra le MEDAGLIE durante il gioco", "Mostra (ON) o nascondi (OFF) gli FPS",
           ["Mostra (ON) o nascondi (OFF) l'indicatore", "del framerate"], "Mostra i tasti premuti", N, _BACK["it"]],
    "de": ["Sprache wählen", "Vibration ein- oder ausschalten", "Aussehen der Panels im Spiel wählen",
           "MEDAILLEN im Spiel anzeigen", "FPS anzeigen (ON) oder ausblenden (OFF)",
           ["Bildraten-Leiste anzeigen (ON)", "oder ausblenden (OFF)"], "Gedrückte Tasten anzeigen", N, _BACK["de"]],
    "pt": ["Escolha o idioma", "Liga ou desliga a vibração", "Escolha o visual dos painéis no jogo",
           "Mostra as MEDALHAS durante o jogo", "Mostra (ON) ou oculta (OFF) os FPS",
           ["Mostra (ON) ou oculta (OFF) o medidor", "da taxa de quadros"], "Mostra as teclas pressionadas", N,
           _BACK["pt"]],
    "pl": ["Wybierz język", "Włącz lub wyłącz wibracje", "Wybierz wygląd paneli w grze",
           "Pokazuj MEDALE podczas gry", "Pokaż (ON) lub ukryj (OFF) FPS",
           ["Pokaż (ON) lub ukryj (OFF) wskaźnik", "liczby klatek"], "Pokazuj wciśnięte klawisze", N, _BACK["pl"]],
})
_group(41, {
    "en": ["Open the controller settings menu", "Open the keyboard settings menu", N, _BACK["en"]],
    "ja": ["コントローラーの設定を開きます", "キーボードの設定を開きます", N, _BACK["ja"]],
    "fr": ["Ouvrir les réglages de la manette", "Ouvrir les réglages du clavier", N, _BACK["fr"]],
    "es": ["Abrir los ajustes del mando", "Abrir los ajustes del teclado", N, _BACK["es"]],
    "it": ["Apri le impostazioni del controller", "Apri le impostazioni della tastiera", N, _BACK["it"]],
    "de": ["Controller einstellen", "Tastatur einstellen", N, _BACK["de"]],
    "pt": ["Abrir os ajustes do controle", "Abrir os ajustes do teclado", N, _BACK["pt"]],
    "pl": ["Otwórz ustawienia kontrolera", "Otwórz ustawienia klawiatury", N, _BACK["pl"]],
})

# Per language: the controller line of a player, then the button lines.
_ACTIONS = {
    "en": ("Player %s's controller settings", "%sP Button for ", "%sP Key for ",
           ["ATTACK and OK", "LOCK ON and CANCEL", "BREAK", "PAUSE and START"], ["UP", "DOWN", "LEFT", "RIGHT"]),
    "ja": ("%sPのコントローラー設定", "%sPのボタン:", "%sPのキー:",
           ["ショットと決定", "ロックオンとキャンセル", "ブレイク", "ポーズとスタート"], ["上", "下", "左", "右"]),
    "fr": ("Réglages de la manette %sP", "%sP Bouton ", "%sP Touche ",
           ["TIR et OK", "VERROUILLAGE et ANNULER", "BREAK", "PAUSE et START"], ["HAUT", "BAS", "GAUCHE", "DROITE"]),
    "es": ("Ajustes del mando %sP", "%sP Botón de ", "%sP Tecla de ",
           ["DISPARO y OK", "FIJAR y CANCELAR", "BREAK", "PAUSA y START"], ["ARRIBA", "ABAJO", "IZQUIERDA", "DERECHA"]),
    "it": ("Impostazioni controller %sP", "%sP Pulsante ", "%sP Tasto ",
           ["SPARO e OK", "AGGANCIO e ANNULLA", "BREAK", "PAUSA e START"], ["SU", "GIÙ", "SINISTRA", "DESTRA"]),
    "de": ("Controller von %sP", "%sP Knopf für ", "%sP Taste für ",
           ["SCHUSS und OK", "ZIELEN und ABBRUCH", "BREAK", "PAUSE und START"], ["HOCH", "RUNTER", "LINKS", "RECHTS"]),
    "pt": ("Ajustes do controle %sP", "%sP Botão de ", "%sP Tecla de ",
           ["TIRO e OK", "MIRA e CANCELAR", "BREAK", "PAUSA e START"], ["CIMA", "BAIXO", "ESQUERDA", "DIREITA"]),
    "pl": ("Ustawienia kontrolera %sP", "%sP Przycisk: ", "%sP Klawisz: ",
           ["STRZAŁ i OK", "NAMIAR i ANULUJ", "BREAK", "PAUZA i START"], ["GÓRA", "DÓŁ", "LEWO", "PRAWO"]),
}


def _controller_rows(lang):
    head, button, key, actions, directions = _ACTIONS[lang]
    rows = []
    for p in ("1", "2"):
        rows += [head % p] + [(button % p) + a for a in actions] + [N]
    return rows[:-1] + [N, _BACK[lang]]


def _keyboard_rows(lang):
    head, button, key, actions, directions = _ACTIONS[lang]
    rows = []
    for p in ("1", "2"):
        rows += [(key % p) + k for k in directions + actions] + [N]
    return rows[:-1] + [N, _BACK[lang]]


_group(45, {lang: _controller_rows(lang) for lang in _ACTIONS})
_group(58, {lang: _keyboard_rows(lang) for lang in _ACTIONS})
HELP[45]["en"] = ["Player 1's controller settings"]
HELP[51]["en"] = ["Player 2's controller settings"]

_STAGE_MUSIC = {"en": "Choose stage %d music", "ja": "ステージ%dのBGMを選択します", "fr": "Musique du niveau %d",
                "es": "Música de la fase %d", "it": "Musica del livello %d", "de": "Musik von Stage %d",
                "pt": "Música da fase %d", "pl": "Muzyka etapu %d"}
_group(77, {
    "en": ["Change Music Volume", "Change Sound Volume", N, "Set up the BGM individually for each stage."],
    "ja": ["BGMの音量を変更します", "効果音の音量を変更します", N, "ステージごとにBGMを設定します"],
    "fr": ["Régler le volume de la musique", "Régler le volume des effets", N, "Choisir la musique de chaque niveau."],
    "es": ["Cambiar el volumen de la música", "Cambiar el volumen de los efectos", N, "Elige la música de cada fase."],
    "it": ["Cambia il volume della musica", "Cambia il volume degli effetti", N, "Scegli la musica di ogni livello."],
    "de": ["Musiklautstärke ändern", "Effektlautstärke ändern", N, "Die Musik jeder Stage einzeln wählen."],
    "pt": ["Mudar o volume da música", "Mudar o volume dos efeitos", N, "Escolha a música de cada fase."],
    "pl": ["Zmień głośność muzyki", "Zmień głośność efektów", N, "Ustaw muzykę osobno dla każdego etapu."],
})
_group(81, {lang: [_STAGE_MUSIC[lang].replace("%d", str(k)) for k in range(1, 6)] for lang in _STAGE_MUSIC})
_group(86, {
    "en": [["Choose BGM. This option can only be changed", "from the main menu."], _BACK["en"]],
    "ja": [["BGMを選択します。この設定は", "メインメニューでのみ変更できます。"], _BACK["ja"]],
    "fr": [["Choisir la musique. Ce réglage ne change", "que depuis le menu principal."], _BACK["fr"]],
    "es": [["Elige la música. Solo se puede cambiar", "desde el menú principal."], _BACK["es"]],
    "it": [["Scegli la musica. Si può cambiare solo", "dal menu principale."], _BACK["it"]],
    "de": [["Musik wählen. Nur im Hauptmenü", "änderbar."], _BACK["de"]],
    "pt": [["Escolha a música. Só pode ser mudada", "no menu principal."], _BACK["pt"]],
    "pl": [["Wybierz muzykę. Można ją zmienić", "tylko w menu głównym."], _BACK["pl"]],
})

_START = {"en": "Start Training", "ja": "トレーニングを開始します", "fr": "Commencer l'entraînement",
          "es": "Empezar el entrenamiento", "it": "Inizia l'allenamento", "de": "Training starten",
          "pt": "Iniciar o treino", "pl": "Rozpocznij trening"}
_COMMON = {  # set, difficulty, mode, ship, stage and area, lives
    "en": ["Change Set", "Choose the difficulty", "Choose the Game Mode", "Choose a Ship", "Choose the Stage and Area",
           "Choose the Number of Lives"],
    "ja": ["セットを変更します", "難易度を選択します", "ゲームモードを選択します", "シップを選択します",
           "ステージとエリアを選択します", "残機数を選択します"],
    "fr": ["Changer de set", "Choisir la difficulté", "Choisir le mode de jeu", "Choisir un vaisseau",
           "Choisir le niveau et la zone", "Choisir le nombre de vies"],
    "es": ["Cambiar de set", "Elige la dificultad", "Elige el modo de juego", "Elige una nave", "Elige la fase y la zona",
           "Elige el número de vidas"],
    "it": ["Cambia set", "Scegli la difficoltà", "Scegli la modalità", "Scegli una nave", "Scegli livello e zona",
           "Scegli il numero di vite"],
    "de": ["Set wechseln", "Schwierigkeit wählen", "Spielmodus wählen", "Schiff wählen", "Stage und Bereich wählen",
           "Anzahl der Leben wählen"],
    "pt": ["Mudar de set", "Escolha a dificuldade", "Escolha o modo de jogo", "Escolha uma nave",
           "Escolha a fase e a área", "Escolha o número de vidas"],
    "pl": ["Zmień zestaw", "Wybierz poziom trudności", "Wybierz tryb gry", "Wybierz statek", "Wybierz etap i obszar",
           "Wybierz liczbę żyć"],
}
_BOOST = {
    "en": ["Switch Break Mode", "Set up the Break Mode Gauge", "Set the line for using the bomb",
           "Set the number of stars obtainable", "Set up the Boost count", "Set up the Boost count per Break",
           ["Set up the number of stars received on Break MAX ", "per Break"]],
    "ja": ["ブレイクモードを切り替えます", "ブレイクゲージを設定します", "ボムを使えるラインを設定します",
           "スター数を設定します", "ブースト回数を設定します", "ブレイク中のブースト回数を設定します",
           ["ブレイクMAXで得られる", "スター数を設定します"]],
    "fr": ["Activer le mode Break", "Régler la jauge Break", "Régler la ligne de la bombe",
           "Régler le nombre d'étoiles", "Régler le compteur Boost", "Régler le Boost par Break",
           ["Régler les étoiles reçues au Break MAX", "par Break"]],
    "es": ["Activar el modo Break", "Ajustar la barra Break", "Ajustar la línea de la bomba",
           "Ajustar el número de estrellas", "Ajustar el contador Boost", "Ajustar el Boost por Break",
           ["Ajustar las estrellas del Break MAX", "por Break"]],
    "it": ["Attiva il modo Break", "Imposta la barra Break", "Imposta la linea della bomba",
           "Imposta il numero di stelle", "Imposta il contatore Boost", "Imposta il Boost per Break",
           ["Imposta le stelle del Break MAX", "per Break"]],
    "de": ["Break-Modus schalten", "Break-Leiste einstellen", "Linie für die Bombe einstellen",
           "Anzahl der Sterne einstellen", "Boost-Zähler einstellen", "Boost je Break einstellen",
           ["Sterne bei Break MAX einstellen", "je Break"]],
    "pt": ["Ligar o modo Break", "Ajustar a barra Break", "Ajustar a linha da bomba",
           "Ajustar o número de estrelas", "Ajustar o contador Boost", "Ajustar o Boost por Break",
           ["Ajustar as estrelas do Break MAX", "por Break"]],
    "pl": ["Przełącz tryb Break", "Ustaw pasek Break", "Ustaw linię bomby", "Ustaw liczbę gwiazdek",
           "Ustaw licznik Boost", "Ustaw Boost na Break", ["Ustaw gwiazdki za Break MAX", "na Break"]],
}
_OTHER = {
    "en": ["Set up Main Break Mode gauge", "Set up Sub Break Mode gauge", "Set the line for using the bomb",
           "Set the number of stars obtainable", "Set up Break Rate", "Set Break Mode", "Set the Break Mode timer",
           "Set the lock on rate", "Set the lock on rate timer"],
    "ja": ["メインのブレイクゲージを設定します", "サブのブレイクゲージを設定します", "ボムを使えるラインを設定します",
           "スター数を設定します", "ブレイク率を設定します", "ブレイクモードを設定します", "ブレイクの時間を設定します",
           "ロックオン率を設定します", "ロックオン率の時間を設定します"],
    "fr": ["Régler la jauge Break principale", "Régler la jauge Break secondaire", "Régler la ligne de la bombe",
           "Régler le nombre d'étoiles", "Régler le taux Break", "Régler le mode Break", "Régler la durée du Break",
           "Régler le taux de lock on", "Régler la durée du lock on"],
    "es": ["Ajustar la barra Break principal", "Ajustar la barra Break secundaria", "Ajustar la línea de la bomba",
           "Ajustar el número de estrellas", "Ajustar la tasa Break", "Ajustar el modo Break", "Ajustar el tiempo Break",
           "Ajustar la tasa de lock on", "Ajustar el tiempo de lock on"],
    "it": ["Imposta la barra Break principale", "Imposta la barra Break secondaria", "Imposta la linea della bomba",
           "Imposta il numero di stelle", "Imposta il tasso Break", "Imposta il modo Break", "Imposta il tempo Break",
           "Imposta il tasso di lock on", "Imposta il tempo del lock on"],
    "de": ["Haupt-Break-Leiste einstellen", "Neben-Break-Leiste einstellen", "Linie für die Bombe einstellen",
           "Anzahl der Sterne einstellen", "Break-Rate einstellen", "Break-Modus einstellen", "Break-Dauer einstellen",
           "Lock-on-Rate einstellen", "Lock-on-Dauer einstellen"],
    "pt": ["Ajustar a barra Break principal", "Ajustar a barra Break secundária", "Ajustar a linha da bomba",
           "Ajustar o número de estrelas", "Ajustar a taxa Break", "Ajustar o modo Break", "Ajustar o tempo Break",
           "Ajustar a taxa de lock on", "Ajustar o tempo do lock on"],
    "pl": ["Ustaw główny pasek Break", "Ustaw dodatkowy pasek Break", "Ustaw linię bomby", "Ustaw liczbę gwiazdek",
           "Ustaw współczynnik Break", "Ustaw tryb Break", "Ustaw czas Break", "Ustaw współczynnik lock on",
           "Ustaw czas lock on"],
}
_group(88, {lang: _COMMON[lang] + _BOOST[lang] + [N, N, N, _BACK[lang], _START[lang]] for lang in _COMMON})
_group(106, {lang: _COMMON[lang] + _OTHER[lang] + [N, _BACK[lang], _START[lang]] for lang in _COMMON})
# The other modes' rows say it shorter in English.
HELP[107]["en"] = ["Choose Difficulty"]
HELP[108]["en"] = ["Choose Game Mode"]
HELP[109]["en"] = ["Choose Ship"]
HELP[111]["en"] = ["Choose Number of Lives"]

_PAUSE_FULL = {
    "en": ["Return to Game", "Retry Stage", "Retry from Stage 1", "Open the options menu", "Back to Title"],
    "ja": ["ゲームに戻ります", "このステージを再開します", "ステージ1から再開します", "設定メニューを開きます", "タイトルに戻ります"],
    "fr": ["Reprendre la partie", "Recommencer le niveau", "Recommencer au niveau 1", "Ouvrir les réglages", "Retour au titre"],
    "es": ["Volver al juego", "Reiniciar la fase", "Reiniciar desde la fase 1", "Abrir los ajustes", "Volver al título"],
    "it": ["Torna al gioco", "Ricomincia il livello", "Ricomincia dal livello 1", "Apri le impostazioni", "Torna al titolo"],
    "de": ["Zurück zum Spiel", "Stage neu starten", "Ab Stage 1 neu starten", "Einstellungen öffnen", "Zum Titel"],
    "pt": ["Voltar ao jogo", "Reiniciar a fase", "Reiniciar da fase 1", "Abrir os ajustes", "Voltar ao título"],
    "pl": ["Wróć do gry", "Zacznij etap od nowa", "Zacznij od etapu 1", "Otwórz ustawienia", "Wróć do ekranu tytułowego"],
}
_group(124, _PAUSE_FULL)
_group(133, {
    "en": [["Watch previous runs", ""], ["Choose the Replay save folder", ""], _BACK["en"]],
    "ja": [["リプレイを再生します", ""], ["リプレイの保存場所を決めます", ""], _BACK["ja"]],
    "fr": [["Voir les parties enregistrées", ""], ["Choisir l'emplacement du replay", ""], _BACK["fr"]],
    "es": [["Ver partidas anteriores", ""], ["Elige dónde guardar la repetición", ""], _BACK["es"]],
    "it": [["Guarda le partite salvate", ""], ["Scegli dove salvare il replay", ""], _BACK["it"]],
    "de": [["Frühere Spiele ansehen", ""], ["Speicherplatz der Wiederholung wählen", ""], _BACK["de"]],
    "pt": [["Ver partidas anteriores", ""], ["Escolha onde salvar o replay", ""], _BACK["pt"]],
    "pl": [["Obejrzyj poprzednie gry", ""], ["Wybierz miejsce zapisu powtórki", ""], _BACK["pl"]],
})
_group(136, {
    "en": ["Back to Game", "Change training setup", "Open the options menu", "Back to training setup"],
    "ja": ["ゲームに戻ります", "トレーニング設定を変更します", "設定メニューを開きます", "トレーニング設定に戻ります"],
    "fr": ["Reprendre la partie", "Modifier l'entraînement", "Ouvrir les réglages", "Retour aux réglages d'entraînement"],
    "es": ["Volver al juego", "Cambiar el entrenamiento", "Abrir los ajustes", "Volver al entrenamiento"],
    "it": ["Torna al gioco", "Modifica l'allenamento", "Apri le impostazioni", "Torna all'allenamento"],
    "de": ["Zurück zum Spiel", "Training ändern", "Einstellungen öffnen", "Zurück zum Training"],
    "pt": ["Voltar ao jogo", "Mudar o treino", "Abrir os ajustes", "Voltar ao treino"],
    "pl": ["Wróć do gry", "Zmień ustawienia treningu", "Otwórz ustawienia", "Wróć do ustawień treningu"],
})
_group(140, {
    "en": ["Back to Game", "Open the options menu", "Back to replay menu"],
    "ja": ["ゲームに戻ります", "設定メニューを開きます", "リプレイメニューに戻ります"],
    "fr": ["Reprendre", "Ouvrir les réglages", "Retour aux replays"],
    "es": ["Volver al juego", "Abrir los ajustes", "Volver a las repeticiones"],
    "it": ["Torna al gioco", "Apri le impostazioni", "Torna ai replay"],
    "de": ["Zurück zum Spiel", "Einstellungen öffnen", "Zurück zu den Wiederholungen"],
    "pt": ["Voltar ao jogo", "Abrir os ajustes", "Voltar aos replays"],
    "pl": ["Wróć do gry", "Otwórz ustawienia", "Wróć do powtórek"],
})
_group(143, {
    "en": ["Score details", "Change mode", "Change ship", "Options menu"],
    "ja": ["スコア詳細", "モード変更", "シップ変更", "設定メニュー"],
    "fr": ["Détails du score", "Changer de mode", "Changer de vaisseau", "Réglages"],
    "es": ["Detalles", "Cambiar modo", "Cambiar nave", "Ajustes"],
    "it": ["Dettagli punteggio", "Cambia modalità", "Cambia nave", "Impostazioni"],
    "de": ["Punktedetails", "Modus wechseln", "Schiff wechseln", "Einstellungen"],
    "pt": ["Detalhes", "Mudar modo", "Mudar nave", "Ajustes"],
    "pl": ["Szczegóły wyniku", "Zmień tryb", "Zmień statek", "Ustawienia"],
})
_group(147, {
    "en": ["Show the NOVICE Rankings", "Show the ARCADE Rankings", "Show the NOVICE Online Rankings",
           "Show the ARCADE Online Rankings", N, _BACK["en"]],
    "ja": ["NOVICEのランキングを表示します", "ARCADEのランキングを表示します", "NOVICEのオンラインランキングを表示します",
           "ARCADEのオンラインランキングを表示します", N, _BACK["ja"]],
    "fr": ["Voir le classement NOVICE", "Voir le classement ARCADE", "Voir le classement NOVICE en ligne",
           "Voir le classement ARCADE en ligne", N, _BACK["fr"]],
    "es": ["Ver la clasificación NOVICE", "Ver la clasificación ARCADE", "Ver la clasificación NOVICE online",
           "Ver la clasificación ARCADE online", N, _BACK["es"]],
    "it": ["Mostra la classifica NOVICE", "Mostra la classifica ARCADE", "Mostra la classifica NOVICE online",
           "Mostra la classifica ARCADE online", N, _BACK["it"]],
    "de": ["NOVICE-Rangliste anzeigen", "ARCADE-Rangliste anzeigen", "NOVICE-Online-Rangliste anzeigen",
           "ARCADE-Online-Rangliste anzeigen", N, _BACK["de"]],
    "pt": ["Mostrar o ranking NOVICE", "Mostrar o ranking ARCADE", "Mostrar o ranking NOVICE online",
           "Mostrar o ranking ARCADE online", N, _BACK["pt"]],
    "pl": ["Pokaż ranking NOVICE", "Pokaż ranking ARCADE", "Pokaż ranking NOVICE online",
           "Pokaż ranking ARCADE online", N, _BACK["pl"]],
})
_group(153, {lang: [lines[0], {"en": "Retry", "ja": "再開します", "fr": "Recommencer", "es": "Reiniciar",
                               "it": "Ricomincia", "de": "Neustart", "pt": "Reiniciar", "pl": "Zacznij od nowa"}[lang],
                    lines[3], lines[4]] for lang, lines in _PAUSE_FULL.items()})
_group(157, {
    "en": ["You cannot change this now.", "You cannot select this now.", "-------------------------",
           "-------------------------"],
    "ja": ["現在は変更できません。", "現在は選択できません。", "-------------------------", "-------------------------"],
    "fr": ["Impossible de modifier ceci maintenant.", "Impossible de choisir ceci maintenant.",
           "-------------------------", "-------------------------"],
    "es": ["No puedes cambiar esto ahora.", "No puedes elegir esto ahora.", "-------------------------",
           "-------------------------"],
    "it": ["Non puoi cambiarlo ora.", "Non puoi sceglierlo ora.", "-------------------------",
           "-------------------------"],
    "de": ["Das kann jetzt nicht geändert werden.", "Das kann jetzt nicht gewählt werden.",
           "-------------------------", "-------------------------"],
    "pt": ["Não é possível mudar isto agora.", "Não é possível escolher isto agora.",
           "-------------------------", "-------------------------"],
    "pl": ["Nie można teraz tego zmienić.", "Nie można teraz tego wybrać.", "-------------------------",
           "-------------------------"],
})
_group(135, {lang: [_BACK[lang]] for lang in _BACK})
