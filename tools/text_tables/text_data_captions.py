# The caption pages of the mode demonstration: per block (English, French,
# Spanish, Italian, German, Portuguese, Polish) and game mode (BOOST,
# ORIGINAL, UNLIMITED, TIME ATTACK) a list of pages, each a list of lines.
# Japanese captions are pictures, so there is no Japanese block.

CAPTION_BLOCKS = ["en", "fr", "es", "it", "de", "pt", "pl"]

_EN_COMMON = [
    ["◆ATTACK Button (Button 1)", "Shoots with the main cannon", "Hold for rapid fire"],
    ["◆LOCK ON Button (Button 2)", "Target other ships with this", "radar."],
    ["By holding onto the Lock on", "button you'll target any enemy", "that touches the radar."],
    ["Release the Lock on button and", "you'll blast all enemies targeted", "with a high power attack."],
    ["Warning : Your ship will fly ", "slower while trying to lock on ", "to enemies."],
]
_EN_GAUGE = ["The Break Gauge fills up when ", "you shoot enemies and again ", "for shooting enemies down."]
_EN_BREAK = ["During Break Mode, your shots", "are stronger and you get more", "points to get better scores!"]

_FR_COMMON = [
    ["◆Bouton ATTAQUE (Bouton 1)", "Tire avec le canon principal", "Maintenir pour un tir rapide"],
    ["◆Bouton LOCK ON (Bouton 2)", "Ce radar vise les", "vaisseaux ennemis."],
    ["En maintenant Lock on,", "vous visez tout ennemi", "qui touche le radar."],
    ["Relâchez le bouton Lock on et", "tous les ennemis visés subissent", "une attaque très puissante."],
    ["Attention : votre vaisseau vole", "moins vite pendant que vous", "visez les ennemis."],
]
_FR_GAUGE = ["La jauge Break se remplit", "quand vous touchez un ennemi", "et quand vous l'abattez."]
_FR_BREAK = ["En Break Mode, vos tirs", "sont plus forts et rapportent", "plus de points !"]

_ES_COMMON = [
    ["◆Botón ATAQUE (Botón 1)", "Dispara el cañón principal", "Mantén para disparo rápido"],
    ["◆Botón LOCK ON (Botón 2)", "Con este radar fijas", "las naves enemigas."],
    ["Si mantienes el botón Lock on,", "fijas a todo enemigo", "que toque el radar."],
    ["Suelta el botón Lock on y", "todos los enemigos fijados", "recibirán un ataque potente."],
    ["Aviso: tu nave vuela más", "despacio mientras fijas", "a los enemigos."],
]
_ES_GAUGE = ["La barra Break se llena", "al alcanzar a los enemigos", "y al derribarlos."]
_ES_BREAK = ["En Break Mode tus disparos", "son más fuertes y ganas más", "puntos. ¡Mejora tu marca!"]

_IT_COMMON = [
    ["◆Tasto ATTACCO (Tasto 1)", "Spara con il cannone principale", "Tieni premuto per il fuoco rapido"],
    ["◆Tasto LOCK ON (Tasto 2)", "Con questo radar punti", "le navi nemiche."],
    ["Tenendo premuto Lock on", "punti ogni nemico", "che tocca il radar."],
    ["Rilascia il tasto Lock on e", "tutti i nemici puntati subiranno", "un attacco molto potente."],
    ["Attenzione: la tua nave vola", "più piano mentre punti", "i nemici."],
]
_IT_GAUGE = ["La barra Break si riempie", "quando colpisci i nemici", "e quando li abbatti."]
_IT_BREAK = ["In Break Mode i tuoi colpi", "sono più forti e ottieni più", "punti per un punteggio migliore!"]

_DE_COMMON = [
    ["◆ANGRIFF-Taste (Taste 1)", "Feuert die Hauptkanone", "Halten für Dauerfeuer"],
    ["◆LOCK ON-Taste (Taste 2)", "Mit diesem Radar zielst du", "auf feindliche Schiffe."],
    ["Hältst du die Lock on-Taste,", "erfasst du jeden Gegner,", "den das Radar berührt."],
    ["Lass die Lock on-Taste los und", "alle erfassten Gegner treffen", "ein starker Angriff."],
    ["Achtung: Dein Schiff fliegt", "langsamer, während du", "Gegner erfasst."],
]
_DE_GAUGE = ["Die Break-Leiste füllt sich,", "wenn du Gegner triffst und", "wenn du sie abschießt."]
_DE_BREAK = ["Im Break Mode sind deine", "Schüsse stärker und bringen", "mehr Punkte!"]

_PT_COMMON = [
    ["◆Botão ATAQUE (Botão 1)", "Atira com o canhão principal", "Segure para tiro rápido"],
    ["◆Botão LOCK ON (Botão 2)", "Com este radar você mira", "as naves inimigas."],
    ["Segurando o botão Lock on,", "você mira todo inimigo", "que tocar o radar."],
    ["Solte o botão Lock on e", "todos os inimigos na mira", "levam um ataque poderoso."],
    ["Aviso: sua nave voa mais", "devagar enquanto você", "mira os inimigos."],
]
_PT_GAUGE = ["A barra Break enche quando", "você acerta os inimigos", "e quando os derruba."]
_PT_BREAK = ["No Break Mode seus tiros", "ficam mais fortes e valem", "mais pontos!"]

_PL_COMMON = [
    ["◆Przycisk ATAK (Przycisk 1)", "Strzela z głównego działa", "Przytrzymaj, by strzelać seriami"],
    ["◆Przycisk LOCK ON (Przycisk 2)", "Tym radarem namierzasz", "wrogie statki."],
    ["Trzymając przycisk Lock on,", "namierzasz każdego wroga,", "którego dotknie radar."],
    ["Puść przycisk Lock on, a", "wszyscy namierzeni wrogowie", "dostaną potężny atak."],
    ["Uwaga: podczas namierzania", "twój statek leci", "wolniej."],
]
_PL_GAUGE = ["Pasek Break rośnie, gdy", "trafiasz wrogów i gdy", "ich zestrzeliwujesz."]
_PL_BREAK = ["W Break Mode twoje strzały", "są silniejsze i dają", "więcej punktów!"]

CAPTIONS = {
    "en": [
        [["Boost Mode", "Tutorial"]] + _EN_COMMON + [
            ["◆BREAK Button (Button 3)", "If the Break Gauge is above the", "Bomb Line, "],
            ["pushing the BREAK button will", "trigger a bomb explosion."],
            ["The bomb explosion will destroy", "enemies and enemy shots,", "and you ship will be invicible", "for a short time."],
            _EN_GAUGE,
            ["When the gauge is full, ", "you automatically enter ", "Break Mode."],
            _EN_BREAK,
            ["Enemies will fire quicker and", "reflect your shots more and more", "as the Break timer counts down."],
            ["Break Mode ends when you are", "hit, or when you use a Bomb."],
        ],
        [["Original Mode", "Tutorial"]] + _EN_COMMON + [
            ["◆BREAK Button (Button 3)", "Effect depends on the break", "gauge"],
            ["If the gauge is over the Bomb", "Line, a bomb explodes on", "screen when pushing the", "BREAK button."],
            ["The bomb explosion will destroy", "enemies and enemy shots,", "and your ship will be invincible", "for a short time."],
            _EN_GAUGE,
            ["If the gauge is full when you", "push the BREAK button,", "you'll enter Break Mode."],
            _EN_BREAK,
            ["If you trigger another Break", "Mode while in Break Mode,"],
            ["you enter Double Break Mode,", "in which your shots are even", "more powered up."],
            ["However, while in Double Break", "Mode, you cannot use bombs", "and the break gauge will be", "reset to 0 once the timer is up"],
        ],
        [
            ["Unlimited Mode", "Tutorial"],
            ["Unlimited Mode is very similar", "to Original Mode."],
            ["Since this is a mode for experts,", "we'll skip the basic tutorial."],
            ["Lock on Shoot Flash", "This is a special system only in", "Unlimited Mode"],
            ["When enemies are shot down", "by Lock on shots, they explode", "destroying the shots around ", "them."],
            ["The explosion area gets bigger", "with the number of", "simultaneous Lock on."],
            ["Remember to use this", "technique to survive big enemy", "waves."],
        ],
        [
            ["Time Attack Mode", "Tutorial"],
            ["Time Attack Mode is based on", "the Original Mode."],
            ["The score multiplier, however,", "only goes up as a result of", "Lock on shots."],
            ["You have unlimited lives, ", "and 3 minutes to make the ", "best score possible."],
        ],
    ],
    "fr": [
        [["Boost Mode", "Tutoriel"]] + _FR_COMMON + [
            ["◆Bouton BREAK (Bouton 3)", "Si la jauge Break dépasse", "la ligne Bombe,"],
            ["le bouton BREAK déclenche", "l'explosion d'une bombe."],
            ["La bombe détruit les ennemis", "et leurs tirs, et votre vaisseau", "est invincible un court instant."],
            _FR_GAUGE,
            ["Quand la jauge est pleine,", "vous passez automatiquement", "en Break Mode."],
            _FR_BREAK,
            ["Les ennemis tirent plus vite", "et renvoient de plus en plus", "de tirs pendant le décompte."],
            ["Le Break Mode prend fin quand", "vous êtes touché ou utilisez", "une bombe."],
        ],
        [["Original Mode", "Tutoriel"]] + _FR_COMMON + [
            ["◆Bouton BREAK (Bouton 3)", "Son effet dépend de", "la jauge Break"],
            ["Si la jauge dépasse la ligne", "Bombe, le bouton BREAK fait", "exploser une bombe à l'écran."],
            ["La bombe détruit les ennemis", "et leurs tirs, et votre vaisseau", "est invincible un court instant."],
            _FR_GAUGE,
            ["Si la jauge est pleine quand", "vous appuyez sur BREAK,", "vous passez en Break Mode."],
            _FR_BREAK,
            ["Si vous déclenchez un autre", "Break Mode en Break Mode,"],
            ["vous passez en Double Break", "Mode, où vos tirs sont", "encore plus puissants."],
            ["Mais en Double Break Mode,", "vous ne pouvez pas utiliser", "de bombe,"],
            ["et la jauge Break revient à 0", "quand le décompte est fini."],
        ],
        [
            ["Unlimited Mode", "Tutoriel"],
            ["L'Unlimited Mode ressemble", "beaucoup à l'Original Mode."],
            ["C'est un mode pour experts :", "pas de tutoriel de base."],
            ["Lock on Shoot Flash", "Un système propre à", "l'Unlimited Mode"],
            ["Un ennemi abattu par un tir", "Lock on explose et détruit", "les tirs autour de lui."],
            ["La zone d'explosion grandit", "avec le nombre de Lock on", "simultanés."],
            ["Utilisez cette technique pour", "survivre aux grandes vagues", "d'ennemis."],
        ],
        [
            ["Time Attack Mode", "Tutoriel"],
            ["Le Time Attack Mode repose", "sur l'Original Mode."],
            ["Mais le multiplicateur de score", "ne monte qu'avec les tirs", "Lock on."],
            ["Vies illimitées, et 3 minutes", "pour faire le meilleur", "score possible."],
        ],
    ],
    "es": [
        [["Boost Mode", "Tutorial"]] + _ES_COMMON + [
            ["◆Botón BREAK (Botón 3)", "Si la barra Break supera", "la línea de bomba,"],
            ["el botón BREAK hará", "estallar una bomba."],
            ["La bomba destruye enemigos", "y disparos, y tu nave es", "invencible un momento."],
            _ES_GAUGE,
            ["Cuando la barra se llena,", "entras automáticamente", "en Break Mode."],
            _ES_BREAK,
            ["Los enemigos disparan antes", "y devuelven cada vez más", "disparos según baja el tiempo."],
            ["El Break Mode termina si te", "alcanzan o si usas una bomba."],
        ],
        [["Original Mode", "Tutorial"]] + _ES_COMMON + [
            ["◆Botón BREAK (Botón 3)", "Su efecto depende de", "la barra Break"],
            ["Si la barra supera la línea", "de bomba, el botón BREAK", "hace estallar una bomba."],
            ["La bomba destruye enemigos", "y disparos, y tu nave es", "invencible un momento."],
            _ES_GAUGE,
            ["Si la barra está llena al", "pulsar el botón BREAK,", "entras en Break Mode."],
            _ES_BREAK,
            ["Si activas otro Break Mode", "estando en Break Mode,"],
            ["entras en Double Break Mode,", "con disparos aún", "más potentes."],
            ["Pero en Double Break Mode", "no puedes usar bombas y la", "barra vuelve a 0 al acabar", "el tiempo."],
        ],
        [
            ["Unlimited Mode", "Tutorial"],
            ["Unlimited Mode se parece", "mucho a Original Mode."],
            ["Es un modo para expertos,", "así que no hay tutorial básico."],
            ["Lock on Shoot Flash", "Un sistema exclusivo de", "Unlimited Mode"],
            ["Los enemigos derribados con", "disparos Lock on estallan y", "destruyen los disparos cercanos."],
            ["La explosión crece con el", "número de Lock on", "simultáneos."],
            ["Usa esta técnica para", "sobrevivir a las grandes", "oleadas enemigas."],
        ],
        [
            ["Time Attack Mode", "Tutorial"],
            ["Time Attack Mode se basa", "en Original Mode."],
            ["Pero el multiplicador solo", "sube con los disparos", "Lock on."],
            ["Tienes vidas ilimitadas y", "3 minutos para lograr", "la mejor puntuación."],
        ],
    ],
    "it": [
        [["Boost Mode", "Tutorial"]] + _IT_COMMON + [
            ["◆Tasto BREAK (Tasto 3)", "Se la barra Break supera", "la linea della bomba,"],
            ["il tasto BREAK fa", "esplodere una bomba."],
            ["La bomba distrugge nemici", "e colpi nemici, e la tua nave", "è invincibile per un attimo."],
            _IT_GAUGE,
            ["Quando la barra è piena,", "entri automaticamente", "in Break Mode."],
            _IT_BREAK,
            ["I nemici sparano più in fretta", "e riflettono sempre più colpi", "mentre il timer scende."],
            ["Il Break Mode finisce quando", "vieni colpito o usi una bomba."],
        ],
        [["Original Mode", "Tutorial"]] + _IT_COMMON + [
            ["◆Tasto BREAK (Tasto 3)", "L'effetto dipende dalla", "barra Break"],
            ["Se la barra supera la linea", "della bomba, il tasto BREAK", "fa esplodere una bomba."],
            ["La bomba distrugge nemici", "e colpi nemici, e la tua nave", "è invincibile per un attimo."],
            _IT_GAUGE,
            ["Se la barra è piena quando", "premi il tasto BREAK,", "entri in Break Mode."],
            _IT_BREAK,
            ["Se attivi un altro Break Mode", "mentre sei in Break Mode,"],
            ["entri in Double Break Mode,", "con colpi ancora", "più potenti."],
            ["Ma in Double Break Mode non", "puoi usare bombe e la barra", "torna a 0 allo scadere", "del timer."],
        ],
        [
            ["Unlimited Mode", "Tutorial"],
            ["Unlimited Mode è molto simile", "a Original Mode."],
            ["È una modalità per esperti,", "quindi niente tutorial di base."],
            ["Lock on Shoot Flash", "Un sistema che esiste solo in", "Unlimited Mode"],
            ["I nemici abbattuti dai colpi", "Lock on esplodono e distruggono", "i colpi vicini."],
            ["L'esplosione si allarga con", "il numero di Lock on", "simultanei."],
            ["Usa questa tecnica per", "superare le grandi ondate", "di nemici."],
        ],
        [
            ["Time Attack Mode", "Tutorial"],
            ["Time Attack Mode si basa", "su Original Mode."],
            ["Ma il moltiplicatore sale", "solo con i colpi", "Lock on."],
            ["Hai vite illimitate e", "3 minuti per fare il", "punteggio migliore."],
        ],
    ],
    "de": [
        [["Boost Mode", "Tutorial"]] + _DE_COMMON + [
            ["◆BREAK-Taste (Taste 3)", "Liegt die Break-Leiste über", "der Bombenlinie,"],
            ["löst die BREAK-Taste eine", "Bombe aus."],
            ["Die Bombe zerstört Gegner und", "ihre Schüsse, und dein Schiff", "ist kurz unverwundbar."],
            _DE_GAUGE,
            ["Ist die Leiste voll, kommst", "du automatisch in den", "Break Mode."],
            _DE_BREAK,
            ["Gegner feuern schneller und", "werfen immer mehr Schüsse", "zurück, je weiter der Timer läuft."],
            ["Der Break Mode endet, wenn du", "getroffen wirst oder bombst."],
        ],
        [["Original Mode", "Tutorial"]] + _DE_COMMON + [
            ["◆BREAK-Taste (Taste 3)", "Die Wirkung hängt von der", "Break-Leiste ab"],
            ["Liegt die Leiste über der", "Bombenlinie, zündet die", "BREAK-Taste eine Bombe."],
            ["Die Bombe zerstört Gegner und", "ihre Schüsse, und dein Schiff", "ist kurz unverwundbar."],
            _DE_GAUGE,
            ["Ist die Leiste voll, wenn du", "BREAK drückst, kommst du", "in den Break Mode."],
            _DE_BREAK,
            ["Löst du im Break Mode", "einen weiteren Break Mode aus,"],
            ["kommst du in den Double Break", "Mode, mit noch stärkeren", "Schüssen."],
            ["Im Double Break Mode gibt es", "aber keine Bomben, und die", "Leiste fällt auf 0, wenn der", "Timer abläuft."],
        ],
        [
            ["Unlimited Mode", "Tutorial"],
            ["Der Unlimited Mode ähnelt", "stark dem Original Mode."],
            ["Er ist für Profis, darum", "gibt es kein Grund-Tutorial."],
            ["Lock on Shoot Flash", "Ein System, das es nur im", "Unlimited Mode gibt"],
            ["Von Lock on-Schüssen", "getroffene Gegner explodieren", "und zerstören Schüsse um sich."],
            ["Die Explosion wird größer,", "je mehr Lock ons", "gleichzeitig treffen."],
            ["Nutze diese Technik gegen", "große Gegnerwellen."],
        ],
        [
            ["Time Attack Mode", "Tutorial"],
            ["Der Time Attack Mode beruht", "auf dem Original Mode."],
            ["Der Multiplikator steigt aber", "nur durch Lock on-Schüsse."],
            ["Du hast unendlich Leben und", "3 Minuten für die", "beste Punktzahl."],
        ],
    ],
    "pt": [
        [["Boost Mode", "Tutorial"]] + _PT_COMMON + [
            ["◆Botão BREAK (Botão 3)", "Se a barra Break passar", "da linha da bomba,"],
            ["o botão BREAK faz", "explodir uma bomba."],
            ["A bomba destrói inimigos e", "tiros, e sua nave fica", "invencível por um instante."],
            _PT_GAUGE,
            ["Quando a barra enche,", "você entra automaticamente", "no Break Mode."],
            _PT_BREAK,
            ["Os inimigos atiram mais rápido", "e refletem cada vez mais tiros", "enquanto o tempo diminui."],
            ["O Break Mode acaba quando", "você é atingido ou usa a bomba."],
        ],
        [["Original Mode", "Tutorial"]] + _PT_COMMON + [
            ["◆Botão BREAK (Botão 3)", "O efeito depende da", "barra Break"],
            ["Se a barra passar da linha", "da bomba, o botão BREAK", "faz explodir uma bomba."],
            ["A bomba destrói inimigos e", "tiros, e sua nave fica", "invencível por um instante."],
            _PT_GAUGE,
            ["Se a barra estiver cheia ao", "apertar o botão BREAK,", "você entra no Break Mode."],
            _PT_BREAK,
            ["Se ativar outro Break Mode", "durante o Break Mode,"],
            ["você entra no Double Break", "Mode, com tiros ainda", "mais fortes."],
            ["Mas no Double Break Mode não", "há bombas, e a barra volta", "a 0 quando o tempo acaba."],
        ],
        [
            ["Unlimited Mode", "Tutorial"],
            ["O Unlimited Mode é muito", "parecido com o Original Mode."],
            ["É um modo para experientes,", "então não há tutorial básico."],
            ["Lock on Shoot Flash", "Um sistema exclusivo do", "Unlimited Mode"],
            ["Inimigos derrubados por tiros", "Lock on explodem e destroem", "os tiros ao redor."],
            ["A explosão cresce com o", "número de Lock on", "simultâneos."],
            ["Use esta técnica para", "sobreviver às grandes", "ondas de inimigos."],
        ],
        [
            ["Time Attack Mode", "Tutorial"],
            ["O Time Attack Mode é baseado", "no Original Mode."],
            ["Mas o multiplicador só", "sobe com os tiros", "Lock on."],
            ["Vidas ilimitadas e", "3 minutos para a", "melhor pontuação."],
        ],
    ],
    "pl": [
        [["Boost Mode", "Samouczek"]] + _PL_COMMON + [
            ["◆Przycisk BREAK (Przycisk 3)", "Gdy pasek Break jest powyżej", "linii bomby,"],
            ["przycisk BREAK zdetonuje", "bombę."],
            ["Bomba niszczy wrogów i ich", "pociski, a twój statek jest", "przez chwilę nietykalny."],
            _PL_GAUGE,
            ["Gdy pasek się zapełni,", "automatycznie wchodzisz", "w Break Mode."],
            _PL_BREAK,
            ["Wrogowie strzelają szybciej", "i odbijają coraz więcej", "pocisków, gdy czas mija."],
            ["Break Mode kończy się, gdy", "oberwiesz albo użyjesz bomby."],
        ],
        [["Original Mode", "Samouczek"]] + _PL_COMMON + [
            ["◆Przycisk BREAK (Przycisk 3)", "Działanie zależy od", "paska Break"],
            ["Gdy pasek jest powyżej linii", "bomby, przycisk BREAK", "detonuje bombę."],
            ["Bomba niszczy wrogów i ich", "pociski, a twój statek jest", "przez chwilę nietykalny."],
            _PL_GAUGE,
            ["Gdy pasek jest pełny i", "naciśniesz BREAK,", "wchodzisz w Break Mode."],
            _PL_BREAK,
            ["Gdy w Break Mode włączysz", "kolejny Break Mode,"],
            ["wchodzisz w Double Break", "Mode, gdzie strzały są", "jeszcze silniejsze."],
            ["Jednak w Double Break Mode", "nie możesz używać bomb,"],
            ["a pasek Break spada do 0,", "gdy skończy się czas."],
        ],
        [
            ["Unlimited Mode", "Samouczek"],
            ["Unlimited Mode jest bardzo", "podobny do Original Mode."],
            ["To tryb dla ekspertów, więc", "pomijamy podstawy."],
            ["Lock on Shoot Flash", "System dostępny tylko w", "Unlimited Mode"],
            ["Wrogowie zestrzeleni strzałami", "Lock on wybuchają i niszczą", "pociski wokół siebie."],
            ["Wybuch rośnie wraz z liczbą", "jednoczesnych Lock on."],
            ["Używaj tej techniki, by", "przetrwać wielkie fale", "wrogów."],
        ],
        [
            ["Time Attack Mode", "Samouczek"],
            ["Time Attack Mode opiera się", "na Original Mode."],
            ["Mnożnik wyniku rośnie jednak", "tylko dzięki strzałom", "Lock on."],
            ["Masz nieskończone życia i", "3 minuty na jak", "najlepszy wynik."],
        ],
    ],
}
