// The caption pages of the mode demonstration, one block per language that
// shows them as text (Japanese shows pictures). A page's lines end at the
// first null; the number of pages sets the demonstration's length, so each
// block holds exactly 14 BOOST, 15 ORIGINAL (16 in French and Polish, whose
// last page continues the fifteenth), 7 UNLIMITED and 4 TIME ATTACK pages.
// Lines are short enough for the caption panel at their page's x scale.
#include "frontend/texts/texts.hpp"

// clang-format off
const CaptionBlock demoCaptionTexts[CAPTION_BLOCK_COUNT] = {
    // English
    {{
        {  // BOOST
            {"Boost Mode", "Tutorial"},  // 0
            {"\x81\x9F" "ATTACK Button (Button 1)", "Shoots with the main cannon", "Hold for rapid fire"},  // 1
            {"\x81\x9FLOCK ON Button (Button 2)", "Target other ships with this", "radar."},  // 2
            {"By holding onto the Lock on", "button you'll target any enemy", "that touches the radar."},  // 3
            {"Release the Lock on button and", "you'll blast all enemies targeted", "with a high power attack."},  // 4
            {"Warning : Your ship will fly ", "slower while trying to lock on ", "to enemies."},  // 5
            {"\x81\x9F" "BREAK Button (Button 3)", "If the Break Gauge is above the", "Bomb Line, "},  // 6
            {"pushing the BREAK button will", "trigger a bomb explosion."},  // 7
            {"The bomb explosion will destroy", "enemies and enemy shots,", "and you ship will be invicible", "for a short time."},  // 8
            {"The Break Gauge fills up when ", "you shoot enemies and again ", "for shooting enemies down."},  // 9
            {"When the gauge is full, ", "you automatically enter ", "Break Mode."},  // 10
            {"During Break Mode, your shots", "are stronger and you get more", "points to get better scores!"},  // 11
            {"Enemies will fire quicker and", "reflect your shots more and more", "as the Break timer counts down."},  // 12
            {"Break Mode ends when you are", "hit, or when you use a Bomb."},  // 13
        },
        {  // ORIGINAL
            {"Original Mode", "Tutorial"},  // 0
            {"\x81\x9F" "ATTACK Button (Button 1)", "Shoots with the main cannon", "Hold for rapid fire"},  // 1
            {"\x81\x9FLOCK ON Button (Button 2)", "Target other ships with this", "radar."},  // 2
            {"By holding onto the Lock on", "button you'll target any enemy", "that touches the radar."},  // 3
            {"Release the Lock on button and", "you'll blast all enemies targeted", "with a high power attack."},  // 4
            {"Warning : Your ship will fly ", "slower while trying to lock on ", "to enemies."},  // 5
            {"\x81\x9F" "BREAK Button (Button 3)", "Effect depends on the break", "gauge"},  // 6
            {"If the gauge is over the Bomb", "Line, a bomb explodes on", "screen when pushing the", "BREAK button."},  // 7
            {"The bomb explosion will destroy", "enemies and enemy shots,", "and your ship will be invincible", "for a short time."},  // 8
            {"The Break Gauge fills up when ", "you shoot enemies and again ", "for shooting enemies down."},  // 9
            {"If the gauge is full when you", "push the BREAK button,", "you'll enter Break Mode."},  // 10
            {"During Break Mode, your shots", "are stronger and you get more", "points to get better scores!"},  // 11
            {"If you trigger another Break", "Mode while in Break Mode,"},  // 12
            {"you enter Double Break Mode,", "in which your shots are even", "more powered up."},  // 13
            {"However, while in Double Break", "Mode, you cannot use bombs", "and the break gauge will be", "reset to 0 once the timer is up"},  // 14
        },
        {  // UNLIMITED
            {"Unlimited Mode", "Tutorial"},  // 0
            {"Unlimited Mode is very similar", "to Original Mode."},  // 1
            {"Since this is a mode for experts,", "we'll skip the basic tutorial."},  // 2
            {"Lock on Shoot Flash", "This is a special system only in", "Unlimited Mode"},  // 3
            {"When enemies are shot down", "by Lock on shots, they explode", "destroying the shots around ", "them."},  // 4
            {"The explosion area gets bigger", "with the number of", "simultaneous Lock on."},  // 5
            {"Remember to use this", "technique to survive big enemy", "waves."},  // 6
        },
        {  // TIME ATTACK
            {"Time Attack Mode", "Tutorial"},  // 0
            {"Time Attack Mode is based on", "the Original Mode."},  // 1
            {"The score multiplier, however,", "only goes up as a result of", "Lock on shots."},  // 2
            {"You have unlimited lives, ", "and 3 minutes to make the ", "best score possible."},  // 3
        },
    }},
    // French
    {{
        {  // BOOST
            {"Mode Boost", "Tutoriel"},  // 0
            {"\x81\x9F" "Bouton TIR (Bouton 1)", "Tire avec le canon principal.", "Maintenez pour un tir rapide."},  // 1
            {"\x81\x9F" "Bouton VERROU (Bouton 2)", "Vise les ennemis gr$a^ce", "$a} ce radar."},  // 2
            {"En maintenant le bouton VERROU,", "vous visez tout ennemi", "qui touche le radar."},  // 3
            {"Rel$a^chez le bouton VERROU", "pour frapper tous les ennemis", "vis$e{s d'une attaque puissante."},  // 4
            {"Attention : votre vaisseau", "ralentit pendant que vous", "verrouillez des ennemis."},  // 5
            {"\x81\x9F" "Bouton BREAK (Bouton 3)", "Si la jauge Break d$e{passe", "la ligne Bombe,"},  // 6
            {"appuyer sur BREAK d$e{clenche", "une explosion de bombe."},  // 7
            {"La bombe d$e{truit les ennemis", "et leurs tirs, et rend votre", "vaisseau invincible", "un court instant."},  // 8
            {"La jauge Break monte quand", "vous touchez des ennemis", "et quand vous les abattez."},  // 9
            {"Quand la jauge est pleine,", "vous entrez automatiquement", "en mode Break."},  // 10
            {"En mode Break, vos tirs sont", "plus puissants et rapportent", "plus de points pour un", "meilleur score !"},  // 11
            {"Les ennemis tirent plus vite et", "renvoient de plus en plus vos tirs", "pendant le compte $a} rebours Break."},  // 12
            {"Le mode Break prend fin si vous", "$e^tes touch$e{ ou si vous", "utilisez une bombe."},  // 13
        },
        {  // ORIGINAL
            {"Mode Original", "Tutoriel"},  // 0
            {"\x81\x9F" "Bouton TIR (Bouton 1)", "Tire avec le canon principal.", "Maintenez pour un tir rapide."},  // 1
            {"\x81\x9F" "Bouton VERROU (Bouton 2)", "Vise les ennemis gr$a^ce", "$a} ce radar."},  // 2
            {"En maintenant le bouton VERROU,", "vous visez tout ennemi", "qui touche le radar."},  // 3
            {"Rel$a^chez le bouton VERROU", "pour frapper tous les ennemis", "vis$e{s d'une attaque puissante."},  // 4
            {"Attention : votre vaisseau", "ralentit pendant que vous", "verrouillez des ennemis."},  // 5
            {"\x81\x9F" "Bouton BREAK (Bouton 3)", "L'effet d$e{pend de la", "jauge Break."},  // 6
            {"Si la jauge d$e{passe la ligne", "Bombe, appuyer sur BREAK", "fait exploser une bombe", "$a} l'$e{cran."},  // 7
            {"La bombe d$e{truit les ennemis", "et leurs tirs, et rend votre", "vaisseau invincible", "un court instant."},  // 8
            {"La jauge Break monte quand", "vous touchez des ennemis", "et quand vous les abattez."},  // 9
            {"Si la jauge est pleine quand", "vous appuyez sur BREAK,", "vous entrez en mode Break."},  // 10
            {"En mode Break, vos tirs sont", "plus puissants et rapportent", "plus de points pour un", "meilleur score !"},  // 11
            {"Si vous d$e{clenchez un autre", "mode Break pendant le", "mode Break,"},  // 12
            {"vous passez en mode Double Break,", "o$u} vos tirs sont encore", "plus puissants."},  // 13
            {"Mais en mode Double Break,", "vous ne pouvez pas utiliser", "de bombes,"},  // 14
            {"et la jauge Break revient $a} 0", "quand le temps est $e{coul$e{."},  // 15
        },
        {  // UNLIMITED
            {"Mode Unlimited", "Tutoriel"},  // 0
            {"Le mode Unlimited ressemble", "beaucoup au mode Original."},  // 1
            {"C'est un mode pour experts :", "nous passons donc les bases."},  // 2
            {"Lock on Shoot Flash", "Un syst$e}me propre", "au mode Unlimited."},  // 3
            {"Un ennemi abattu par un tir", "verrouill$e{ explose et d$e{truit", "les tirs autour de lui."},  // 4
            {"La zone d'explosion grandit", "avec le nombre d'ennemis", "verrouill$e{s en m$e^me temps."},  // 5
            {"Utilisez cette technique pour", "survivre aux grandes vagues", "d'ennemis."},  // 6
        },
        {  // TIME ATTACK
            {"Mode Time Attack", "Tutoriel"},  // 0
            {"Le mode Time Attack repose", "sur le mode Original."},  // 1
            {"Mais le multiplicateur de score", "ne monte qu'avec les tirs", "verrouill$e{s."},  // 2
            {"Vies illimit$e{es et 3 minutes", "pour faire le meilleur", "score possible."},  // 3
        },
    }},
    // Spanish
    {{
        {  // BOOST
            {"Modo Boost", "Tutorial"},  // 0
            {"\x81\x9F" "Bot$o{n DISPARO (Bot$o{n 1)", "Dispara el ca$n~$o{n principal.", "Mantenlo para disparo r$a{pido."},  // 1
            {"\x81\x9F" "Bot$o{n FIJAR (Bot$o{n 2)", "Apunta a las naves enemigas", "con este radar."},  // 2
            {"Si mantienes el bot$o{n FIJAR,", "fijar$a{s a todo enemigo", "que toque el radar."},  // 3
            {"Suelta el bot$o{n FIJAR y", "atacar$a{s a todos los enemigos", "fijados con gran potencia."},  // 4
            {"Atenci$o{n: tu nave vuela", "m$a{s despacio mientras", "fija enemigos."},  // 5
            {"\x81\x9F" "Bot$o{n BREAK (Bot$o{n 3)", "Si la barra Break supera", "la l$i{nea Bomba,"},  // 6
            {"al pulsar BREAK estallar$a{", "una bomba."},  // 7
            {"La bomba destruye enemigos", "y disparos enemigos, y tu nave", "ser$a{ invencible", "durante un momento."},  // 8
            {"La barra Break sube cuando", "disparas a los enemigos y", "tambi$e{n al derribarlos."},  // 9
            {"Cuando la barra est$a{ llena,", "entras autom$a{ticamente", "en el modo Break."},  // 10
            {"En modo Break tus disparos", "son m$a{s fuertes y ganas m$a{s", "puntos para mejorar tu marca."},  // 11
            {"Los enemigos disparan m$a{s r$a{pido", "y reflejan cada vez m$a{s tus tiros", "mientras baja el tiempo Break."},  // 12
            {"El modo Break termina si", "te alcanzan o si usas", "una bomba."},  // 13
        },
        {  // ORIGINAL
            {"Modo Original", "Tutorial"},  // 0
            {"\x81\x9F" "Bot$o{n DISPARO (Bot$o{n 1)", "Dispara el ca$n~$o{n principal.", "Mantenlo para disparo r$a{pido."},  // 1
            {"\x81\x9F" "Bot$o{n FIJAR (Bot$o{n 2)", "Apunta a las naves enemigas", "con este radar."},  // 2
            {"Si mantienes el bot$o{n FIJAR,", "fijar$a{s a todo enemigo", "que toque el radar."},  // 3
            {"Suelta el bot$o{n FIJAR y", "atacar$a{s a todos los enemigos", "fijados con gran potencia."},  // 4
            {"Atenci$o{n: tu nave vuela", "m$a{s despacio mientras", "fija enemigos."},  // 5
            {"\x81\x9F" "Bot$o{n BREAK (Bot$o{n 3)", "El efecto depende de", "la barra Break."},  // 6
            {"Si la barra supera la l$i{nea", "Bomba, al pulsar BREAK", "estalla una bomba", "en pantalla."},  // 7
            {"La bomba destruye enemigos", "y disparos enemigos, y tu nave", "ser$a{ invencible", "durante un momento."},  // 8
            {"La barra Break sube cuando", "disparas a los enemigos y", "tambi$e{n al derribarlos."},  // 9
            {"Si la barra est$a{ llena al", "pulsar BREAK, entrar$a{s", "en el modo Break."},  // 10
            {"En modo Break tus disparos", "son m$a{s fuertes y ganas m$a{s", "puntos para mejorar tu marca."},  // 11
            {"Si activas otro modo Break", "estando en modo Break,"},  // 12
            {"entrar$a{s en modo Double Break,", "con disparos a$u{n m$a{s", "potentes."},  // 13
            {"Pero en modo Double Break", "no puedes usar bombas y", "la barra vuelve a 0", "al acabar el tiempo."},  // 14
        },
        {  // UNLIMITED
            {"Modo Unlimited", "Tutorial"},  // 0
            {"El modo Unlimited es muy", "parecido al modo Original."},  // 1
            {"Como es un modo para expertos,", "saltaremos lo b$a{sico."},  // 2
            {"Lock on Shoot Flash", "Un sistema exclusivo", "del modo Unlimited."},  // 3
            {"Los enemigos derribados con", "disparos fijados explotan y", "destruyen los tiros cercanos."},  // 4
            {"El $a{rea de la explosi$o{n crece", "con el n$u{mero de enemigos", "fijados a la vez."},  // 5
            {"Usa esta t$e{cnica para", "sobrevivir a las grandes", "oleadas enemigas."},  // 6
        },
        {  // TIME ATTACK
            {"Modo Time Attack", "Tutorial"},  // 0
            {"El modo Time Attack se basa", "en el modo Original."},  // 1
            {"Pero el multiplicador de", "puntos solo sube con los", "disparos fijados."},  // 2
            {"Tienes vidas ilimitadas y", "3 minutos para lograr la", "mejor puntuaci$o{n posible."},  // 3
        },
    }},
    // Italian
    {{
        {  // BOOST
            {"Modalit$a} Boost", "Tutorial"},  // 0
            {"\x81\x9FTasto SPARO (Tasto 1)", "Spara col cannone principale.", "Tienilo premuto per la raffica."},  // 1
            {"\x81\x9FTasto AGGANCIO (Tasto 2)", "Punta le navi nemiche", "con questo radar."},  // 2
            {"Tenendo premuto AGGANCIO", "punterai ogni nemico", "che tocca il radar."},  // 3
            {"Rilascia AGGANCIO e", "colpirai tutti i nemici puntati", "con un attacco potente."},  // 4
            {"Attenzione: la nave vola", "pi$u} lenta mentre", "aggancia i nemici."},  // 5
            {"\x81\x9FTasto BREAK (Tasto 3)", "Se la barra Break supera", "la linea Bomba,"},  // 6
            {"premendo BREAK esploder$a}", "una bomba."},  // 7
            {"La bomba distrugge i nemici", "e i loro colpi, e la tua nave", "sar$a} invincibile", "per un breve momento."},  // 8
            {"La barra Break sale quando", "colpisci i nemici e ancora", "quando li abbatti."},  // 9
            {"Quando la barra $e} piena,", "entri automaticamente", "in modalit$a} Break."},  // 10
            {"In modalit$a} Break i colpi", "sono pi$u} forti e ottieni", "pi$u} punti per un record!"},  // 11
            {"I nemici sparano pi$u} veloci e", "riflettono sempre pi$u} i tuoi colpi", "mentre scorre il tempo Break."},  // 12
            {"La modalit$a} Break finisce se", "vieni colpito o se usi", "una bomba."},  // 13
        },
        {  // ORIGINAL
            {"Modalit$a} Original", "Tutorial"},  // 0
            {"\x81\x9FTasto SPARO (Tasto 1)", "Spara col cannone principale.", "Tienilo premuto per la raffica."},  // 1
            {"\x81\x9FTasto AGGANCIO (Tasto 2)", "Punta le navi nemiche", "con questo radar."},  // 2
            {"Tenendo premuto AGGANCIO", "punterai ogni nemico", "che tocca il radar."},  // 3
            {"Rilascia AGGANCIO e", "colpirai tutti i nemici puntati", "con un attacco potente."},  // 4
            {"Attenzione: la nave vola", "pi$u} lenta mentre", "aggancia i nemici."},  // 5
            {"\x81\x9FTasto BREAK (Tasto 3)", "L'effetto dipende dalla", "barra Break."},  // 6
            {"Se la barra supera la linea", "Bomba, premendo BREAK", "esplode una bomba", "sullo schermo."},  // 7
            {"La bomba distrugge i nemici", "e i loro colpi, e la tua nave", "sar$a} invincibile", "per un breve momento."},  // 8
            {"La barra Break sale quando", "colpisci i nemici e ancora", "quando li abbatti."},  // 9
            {"Se la barra $e} piena quando", "premi BREAK, entri", "in modalit$a} Break."},  // 10
            {"In modalit$a} Break i colpi", "sono pi$u} forti e ottieni", "pi$u} punti per un record!"},  // 11
            {"Se attivi un altro Break", "mentre sei in modalit$a} Break,"},  // 12
            {"entri in modalit$a} Double Break,", "con colpi ancora", "pi$u} potenti."},  // 13
            {"Ma in Double Break non puoi", "usare bombe e la barra", "torna a 0 quando", "il tempo finisce."},  // 14
        },
        {  // UNLIMITED
            {"Modalit$a} Unlimited", "Tutorial"},  // 0
            {"La modalit$a} Unlimited $e} molto", "simile alla Original."},  // 1
            {"$E} una modalit$a} per esperti,", "quindi saltiamo le basi."},  // 2
            {"Lock on Shoot Flash", "Un sistema esclusivo", "della modalit$a} Unlimited."},  // 3
            {"I nemici abbattuti dai colpi", "agganciati esplodono e", "distruggono i colpi vicini."},  // 4
            {"L'area dell'esplosione cresce", "con il numero di nemici", "agganciati insieme."},  // 5
            {"Usa questa tecnica per", "sopravvivere alle grandi", "ondate nemiche."},  // 6
        },
        {  // TIME ATTACK
            {"Modalit$a} Time Attack", "Tutorial"},  // 0
            {"La modalit$a} Time Attack", "si basa sulla Original."},  // 1
            {"Il moltiplicatore di punti", "per$o} sale solo con", "i colpi agganciati."},  // 2
            {"Hai vite infinite e", "3 minuti per fare il", "punteggio migliore."},  // 3
        },
    }},
    // German
    {{
        {  // BOOST
            {"Boost-Modus", "Tutorial"},  // 0
            {"\x81\x9FSCHUSS-Taste (Taste 1)", "Feuert die Hauptkanone.", "Halten f$u:r Dauerfeuer."},  // 1
            {"\x81\x9FZIELEN-Taste (Taste 2)", "Erfasst feindliche Schiffe", "mit diesem Radar."},  // 2
            {"Halte die ZIELEN-Taste, um", "jeden Gegner zu erfassen,", "der das Radar ber$u:hrt."},  // 3
            {"Lass die ZIELEN-Taste los,", "um alle erfassten Gegner", "stark anzugreifen."},  // 4
            {"Achtung: Dein Schiff fliegt", "langsamer, w$a:hrend es", "Gegner erfasst."},  // 5
            {"\x81\x9F" "BREAK-Taste (Taste 3)", "Liegt die Break-Leiste $u:ber", "der Bombenlinie,"},  // 6
            {"l$o:st BREAK eine", "Bombenexplosion aus."},  // 7
            {"Die Bombe zerst$o:rt Gegner", "und ihre Sch$u:sse, und dein", "Schiff ist kurz", "unverwundbar."},  // 8
            {"Die Break-Leiste f$u:llt sich,", "wenn du Gegner triffst und", "wenn du sie abschie$B;t."},  // 9
            {"Ist die Leiste voll,", "startet automatisch", "der Break-Modus."},  // 10
            {"Im Break-Modus sind deine", "Sch$u:sse st$a:rker und du", "bekommst mehr Punkte!"},  // 11
            {"Gegner feuern schneller und werfen", "immer mehr Sch$u:sse zur$u:ck,", "w$a:hrend die Break-Zeit abl$a:uft."},  // 12
            {"Der Break-Modus endet, wenn", "du getroffen wirst oder", "eine Bombe einsetzt."},  // 13
        },
        {  // ORIGINAL
            {"Original-Modus", "Tutorial"},  // 0
            {"\x81\x9FSCHUSS-Taste (Taste 1)", "Feuert die Hauptkanone.", "Halten f$u:r Dauerfeuer."},  // 1
            {"\x81\x9FZIELEN-Taste (Taste 2)", "Erfasst feindliche Schiffe", "mit diesem Radar."},  // 2
            {"Halte die ZIELEN-Taste, um", "jeden Gegner zu erfassen,", "der das Radar ber$u:hrt."},  // 3
            {"Lass die ZIELEN-Taste los,", "um alle erfassten Gegner", "stark anzugreifen."},  // 4
            {"Achtung: Dein Schiff fliegt", "langsamer, w$a:hrend es", "Gegner erfasst."},  // 5
            {"\x81\x9F" "BREAK-Taste (Taste 3)", "Die Wirkung h$a:ngt von", "der Break-Leiste ab."},  // 6
            {"Liegt die Leiste $u:ber der", "Bombenlinie, l$o:st BREAK", "eine Bombe auf dem", "Bildschirm aus."},  // 7
            {"Die Bombe zerst$o:rt Gegner", "und ihre Sch$u:sse, und dein", "Schiff ist kurz", "unverwundbar."},  // 8
            {"Die Break-Leiste f$u:llt sich,", "wenn du Gegner triffst und", "wenn du sie abschie$B;t."},  // 9
            {"Ist die Leiste voll, wenn du", "BREAK dr$u:ckst, startet", "der Break-Modus."},  // 10
            {"Im Break-Modus sind deine", "Sch$u:sse st$a:rker und du", "bekommst mehr Punkte!"},  // 11
            {"L$o:st du im Break-Modus", "einen weiteren Break aus,"},  // 12
            {"startet der Double-Break-Modus,", "in dem deine Sch$u:sse noch", "st$a:rker sind."},  // 13
            {"Im Double Break kannst du", "aber keine Bomben nutzen,", "und die Leiste f$a:llt nach", "Ablauf der Zeit auf 0."},  // 14
        },
        {  // UNLIMITED
            {"Unlimited-Modus", "Tutorial"},  // 0
            {"Der Unlimited-Modus ist dem", "Original-Modus sehr $a:hnlich."},  // 1
            {"Da er f$u:r Profis gedacht ist,", "lassen wir die Grundlagen weg."},  // 2
            {"Lock on Shoot Flash", "Ein System, das es nur", "im Unlimited-Modus gibt."},  // 3
            {"Mit Lock-on-Sch$u:ssen besiegte", "Gegner explodieren und", "zerst$o:ren Sch$u:sse um sich."},  // 4
            {"Die Explosion wird gr$o:$B;er,", "je mehr Gegner du", "gleichzeitig erfasst."},  // 5
            {"Nutze diese Technik, um", "gro$B;e Gegnerwellen", "zu $u:berstehen."},  // 6
        },
        {  // TIME ATTACK
            {"Time-Attack-Modus", "Tutorial"},  // 0
            {"Der Time-Attack-Modus basiert", "auf dem Original-Modus."},  // 1
            {"Der Punktemultiplikator steigt", "aber nur durch", "Lock-on-Sch$u:sse."},  // 2
            {"Du hast unendlich Leben und", "3 Minuten f$u:r die", "bestm$o:gliche Punktzahl."},  // 3
        },
    }},
    // Portuguese
    {{
        {  // BOOST
            {"Modo Boost", "Tutorial"},  // 0
            {"\x81\x9F" "Bot$a~o TIRO (Bot$a~o 1)", "Dispara o canh$a~o principal.", "Mantenha para tiro r$a{pido."},  // 1
            {"\x81\x9F" "Bot$a~o MIRA (Bot$a~o 2)", "Aponta $a}s naves inimigas", "com este radar."},  // 2
            {"Mantendo o bot$a~o MIRA,", "voc$e^ mira qualquer inimigo", "que toque no radar."},  // 3
            {"Solte o bot$a~o MIRA para", "atingir todos os inimigos", "na mira com um ataque forte."},  // 4
            {"Aten$c;$a~o: a nave voa mais", "devagar enquanto mira", "nos inimigos."},  // 5
            {"\x81\x9F" "Bot$a~o BREAK (Bot$a~o 3)", "Se a barra Break passar", "da linha Bomba,"},  // 6
            {"carregar em BREAK faz", "explodir uma bomba."},  // 7
            {"A bomba destr$o{i inimigos", "e tiros inimigos, e a nave", "fica invenc$i{vel", "por pouco tempo."},  // 8
            {"A barra Break sobe quando", "acerta nos inimigos e", "quando os abate."},  // 9
            {"Quando a barra fica cheia,", "entra automaticamente", "no modo Break."},  // 10
            {"No modo Break os tiros s$a~o", "mais fortes e ganha mais", "pontos para um recorde!"},  // 11
            {"Os inimigos disparam mais r$a{pido", "e refletem cada vez mais tiros", "enquanto o tempo Break corre."},  // 12
            {"O modo Break acaba quando", "$e{ atingido ou quando", "usa uma bomba."},  // 13
        },
        {  // ORIGINAL
            {"Modo Original", "Tutorial"},  // 0
            {"\x81\x9F" "Bot$a~o TIRO (Bot$a~o 1)", "Dispara o canh$a~o principal.", "Mantenha para tiro r$a{pido."},  // 1
            {"\x81\x9F" "Bot$a~o MIRA (Bot$a~o 2)", "Aponta $a}s naves inimigas", "com este radar."},  // 2
            {"Mantendo o bot$a~o MIRA,", "voc$e^ mira qualquer inimigo", "que toque no radar."},  // 3
            {"Solte o bot$a~o MIRA para", "atingir todos os inimigos", "na mira com um ataque forte."},  // 4
            {"Aten$c;$a~o: a nave voa mais", "devagar enquanto mira", "nos inimigos."},  // 5
            {"\x81\x9F" "Bot$a~o BREAK (Bot$a~o 3)", "O efeito depende", "da barra Break."},  // 6
            {"Se a barra passar da linha", "Bomba, carregar em BREAK", "faz explodir uma bomba", "no ecr$a~."},  // 7
            {"A bomba destr$o{i inimigos", "e tiros inimigos, e a nave", "fica invenc$i{vel", "por pouco tempo."},  // 8
            {"A barra Break sobe quando", "acerta nos inimigos e", "quando os abate."},  // 9
            {"Se a barra estiver cheia ao", "carregar em BREAK, entra", "no modo Break."},  // 10
            {"No modo Break os tiros s$a~o", "mais fortes e ganha mais", "pontos para um recorde!"},  // 11
            {"Se ativar outro modo Break", "durante o modo Break,"},  // 12
            {"entra no modo Double Break,", "com tiros ainda", "mais poderosos."},  // 13
            {"Mas no modo Double Break", "n$a~o pode usar bombas e", "a barra volta a 0", "quando o tempo acaba."},  // 14
        },
        {  // UNLIMITED
            {"Modo Unlimited", "Tutorial"},  // 0
            {"O modo Unlimited $e{ muito", "parecido com o Original."},  // 1
            {"Como $e{ um modo para peritos,", "saltamos o tutorial b$a{sico."},  // 2
            {"Lock on Shoot Flash", "Um sistema exclusivo", "do modo Unlimited."},  // 3
            {"Inimigos abatidos por tiros", "na mira explodem e destroem", "os tiros $a} sua volta."},  // 4
            {"A $a{rea da explos$a~o cresce", "com o n$u{mero de inimigos", "na mira ao mesmo tempo."},  // 5
            {"Use esta t$e{cnica para", "sobreviver $a}s grandes", "vagas de inimigos."},  // 6
        },
        {  // TIME ATTACK
            {"Modo Time Attack", "Tutorial"},  // 0
            {"O modo Time Attack baseia-se", "no modo Original."},  // 1
            {"Mas o multiplicador de pontos", "s$o{ sobe com os tiros", "na mira."},  // 2
            {"Tem vidas ilimitadas e", "3 minutos para fazer a", "melhor pontua$c;$a~o poss$i{vel."},  // 3
        },
    }},
    // Polish
    {{
        {  // BOOST
            {"Tryb Boost", "Samouczek"},  // 0
            {"\x81\x9FPrzycisk STRZA$L/ (Przycisk 1)", "Strzela z g$l/$o{wnego dzia$l/a.", "Przytrzymaj, by strzela$c{ seri$a;."},  // 1
            {"\x81\x9FPrzycisk NAMIAR (Przycisk 2)", "Namierza wrogie statki", "za pomoc$a; radaru."},  // 2
            {"Trzymaj przycisk NAMIAR,", "by namierzy$c{ ka$z.dego wroga,", "kt$o{ry dotknie radaru."},  // 3
            {"Pu$s{$c{ przycisk NAMIAR, a", "wszyscy namierzeni wrogowie", "dostan$a; silnym atakiem."},  // 4
            {"Uwaga: podczas namierzania", "wrog$o{w tw$o{j statek", "leci wolniej."},  // 5
            {"\x81\x9FPrzycisk BREAK (Przycisk 3)", "Je$s{li pasek Break jest", "powy$z.ej linii bomby,"},  // 6
            {"wci$s{ni$e;cie BREAK wywo$l/a", "wybuch bomby."},  // 7
            {"Bomba niszczy wrog$o{w", "i ich pociski, a tw$o{j statek", "jest przez chwil$e;", "nietykalny."},  // 8
            {"Pasek Break ro$s{nie, gdy", "trafiasz wrog$o{w i gdy", "ich zestrzeliwujesz."},  // 9
            {"Gdy pasek si$e; zape$l/ni,", "automatycznie w$l/$a;cza si$e;", "tryb Break."},  // 10
            {"W trybie Break twoje strza$l/y", "s$a; silniejsze i zdobywasz", "wi$e;cej punkt$o{w!"},  // 11
            {"Gdy mija czas Break, wrogowie", "strzelaj$a; szybciej i coraz", "cz$e;$s{ciej odbijaj$a; strza$l/y."},  // 12
            {"Tryb Break ko$n{czy si$e;, gdy", "zostaniesz trafiony", "lub u$z.yjesz bomby."},  // 13
        },
        {  // ORIGINAL
            {"Tryb Original", "Samouczek"},  // 0
            {"\x81\x9FPrzycisk STRZA$L/ (Przycisk 1)", "Strzela z g$l/$o{wnego dzia$l/a.", "Przytrzymaj, by strzela$c{ seri$a;."},  // 1
            {"\x81\x9FPrzycisk NAMIAR (Przycisk 2)", "Namierza wrogie statki", "za pomoc$a; radaru."},  // 2
            {"Trzymaj przycisk NAMIAR,", "by namierzy$c{ ka$z.dego wroga,", "kt$o{ry dotknie radaru."},  // 3
            {"Pu$s{$c{ przycisk NAMIAR, a", "wszyscy namierzeni wrogowie", "dostan$a; silnym atakiem."},  // 4
            {"Uwaga: podczas namierzania", "wrog$o{w tw$o{j statek", "leci wolniej."},  // 5
            {"\x81\x9FPrzycisk BREAK (Przycisk 3)", "Dzia$l/anie zale$z.y od", "paska Break."},  // 6
            {"Je$s{li pasek jest powy$z.ej", "linii bomby, wci$s{ni$e;cie", "BREAK wywo$l/a wybuch", "bomby na ekranie."},  // 7
            {"Bomba niszczy wrog$o{w", "i ich pociski, a tw$o{j statek", "jest przez chwil$e;", "nietykalny."},  // 8
            {"Pasek Break ro$s{nie, gdy", "trafiasz wrog$o{w i gdy", "ich zestrzeliwujesz."},  // 9
            {"Je$s{li pasek jest pe$l/ny, gdy", "wciskasz BREAK, w$l/$a;cza", "si$e; tryb Break."},  // 10
            {"W trybie Break twoje strza$l/y", "s$a; silniejsze i zdobywasz", "wi$e;cej punkt$o{w!"},  // 11
            {"Je$s{li w trybie Break", "uruchomisz kolejny Break,"},  // 12
            {"w$l/$a;czy si$e; tryb Double Break,", "w kt$o{rym strza$l/y s$a;", "jeszcze silniejsze."},  // 13
            {"Jednak w trybie Double Break", "nie mo$z.esz u$z.ywa$c{ bomb,"},  // 14
            {"a pasek Break spada do 0,", "gdy sko$n{czy si$e; czas."},  // 15
        },
        {  // UNLIMITED
            {"Tryb Unlimited", "Samouczek"},  // 0
            {"Tryb Unlimited jest bardzo", "podobny do trybu Original."},  // 1
            {"To tryb dla ekspert$o{w, wi$e;c", "pomijamy podstawy."},  // 2
            {"Lock on Shoot Flash", "System dost$e;pny tylko", "w trybie Unlimited."},  // 3
            {"Wrogowie zestrzeleni namiarem", "wybuchaj$a; i niszcz$a;", "pociski wok$o{$l/ siebie."},  // 4
            {"Obszar wybuchu ro$s{nie", "z liczb$a; wrog$o{w", "namierzonych naraz."},  // 5
            {"U$z.ywaj tej techniki, by", "przetrwa$c{ wielkie", "fale wrog$o{w."},  // 6
        },
        {  // TIME ATTACK
            {"Tryb Time Attack", "Samouczek"},  // 0
            {"Tryb Time Attack opiera si$e;", "na trybie Original."},  // 1
            {"Jednak mno$z.nik punkt$o{w", "ro$s{nie tylko dzi$e;ki", "strza$l/om z namiarem."},  // 2
            {"Masz niesko$n{czone $z.ycia", "i 3 minuty na jak", "najlepszy wynik."},  // 3
        },
    }},
};
// clang-format on
