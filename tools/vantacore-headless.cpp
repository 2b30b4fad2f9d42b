// vantacore-headless: the real game without a window, on an offscreen GL
// context, a virtual clock and scripted input. For tests and checks.
//
// Input scripts (--input FILE) hold one rule a line:
//     FROM[-TO] [keys=NAME,NAME,...] [padN=WORD] [hatN=ANGLE]
// for example
//     # hold Z through the first minute, tap Escape at pass 300
//     1-3600 keys=Z pad1=0x0010
//     300 keys=ESCAPE hat1=9000
// The full rules are in platform/input_script.hpp and in --help.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "legacy/legacy.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "platform/backend.hpp"
#include "platform/files.hpp"
#include "platform/input/input_script.hpp"
#include "tools/digest_compare.hpp"
#include "tools/fights/fights.hpp"
#include "tools/pilot/pilot.hpp"
#include "tools/scripted_play.hpp"
#include "tools/training/training_driver.hpp"
#include "platform/sound_backend.hpp"
#include "tools/sound_synth.hpp"

namespace {

// Shared by usageError and by compareFiles for a file it cannot read, which keeps that case apart
// from the 1 of two files that differ.
constexpr int EXIT_USAGE = 2;

const char* const USAGE = R"(Usage: vantacore-headless [options]

Runs the game without a window: offscreen drawing, a virtual clock (Sleep
advances it, nothing waits), scripted input, sound mixed by the virtual
clock with no device.

Options:
  --frames N           end after N passes of the main loop (default: run until
                       the game ends by itself)
  --input FILE         scripted input, see below
  --screenshot N:PATH  save the picture presented in pass N as PNG (repeatable)
  --game-dir DIR       run in DIR, where the game's data and its "data"
                       folder are (default: the current folder); a missing
                       DIR is made, and the game starts on its defaults
  --program NAME       the program to run: vantacore (the default) or
                       legacyViewer (the game under the version-1.03 rules,
                       which only watches replays; give it the folder of its
                       own data archives)
  --real-time          real clock and real sleeps instead of the virtual clock
  --no-draw            draw calls keep their effects but rasterise nothing;
                       images are read only as far as their sizes and,
                       without --sound, sound is neither decoded nor mixed
                       (every length, position and play state the game
                       reads is the same)
  --load-latency N     asynchronous loads finish at the Nth pass after their
                       request (default 1), so waits for loads last a known
                       number of frames
  --answer-exit ok|cancel
                       answer to the exit question (default: cancel)
  --steam              the achievements/leaderboards stand-in is available
  --digest PATH        write the state digest after every pass, one line
                       "PASS DIGEST" (16 hex digits) a pass; "-" for stdout
  --digest-detail PATH write a detailed digest after every pass: the pass
                       line as above ("pass PASS DIGEST"), then one line a
                       part with the hash of each pool, ship, the stage, the
                       loose words and each named record
  --digest-fields      the detailed digest also lists every live pool record's
                       hash and every record field's value
  --digest-detail-from N
                       the detailed digest starts at its line N (a pass, or
                       with --digest-from-replay a replay frame or pass
                       counted from the replay's first), so a long run's
                       report can be read where it matters
  --compare A B        compare two digest files (plain or detailed) and print
                       the first pass that differs and, for detailed files,
                       the first part and record or field in it; exit code 0
                       when they agree, 1 when they differ, 2 when a file
                       cannot be read
  --scripted-play      once the menus are up, play the built-in scripted
                       two-player scene instead (for determinism checks)
  --no-autopilot       with --scripted-play: the input (--input) flies both
                       ships instead of the scene's autopilot
  --save-replay PATH   write the run's recording as a user replay file when
                       the recording stops, or after the last pass while it
                       still records; its header tells the run as it stood
                       on the last pass that recorded
  --verify-replay PATH play the replay file headless: nothing is rasterised
                       (as with --no-draw), every draw routine runs. Once the title waits for
                       PRESS START the replay's game starts as the replay
                       list starts it, with the header's mode, ships and
                       rules; with --scripted-play the scripted scene plays
                       on its inputs instead. The run ends at --frames, or
                       earlier when the playback ends (a game played back
                       to its end runs on until the replay list is back);
                       without --frames it also ends once the last recorded
                       event has passed. Exit code 1 when the file is refused.
                       With --program legacyViewer the file is copied into
                       the game folder's replay folder (as 001, or the number
                       --replay-slot gives) and the viewer's replay list
                       loads and starts it, as its confirm page does
  --replay-slot N      with --verify-replay and legacyViewer: the user replay
                       number 1..50 the file plays as (default 1)
  --training S:A:M:T[:L]
                       from the title, press the way to a training run:
                       PRESS START, TRAINING, and START TRAINING with the
                       training set at stage S (1..5), area A (0 start,
                       2 BOSS, 3 EX-BOSS in stage 5), game mode M (0..2),
                       ship type T (0..3, 4 TYPE-Z') and level L (0 NOVICE,
                       1 ARCADE, the default). With --verify-replay the
                       replay plays that training run (armed just before
                       START TRAINING) instead of a game from the list
  --digest-from-replay with --digest or --digest-detail: write only the
                       passes from the first recorded or played replay frame
                       on, numbered from 1 there, so a recording and its
                       playback compare line by line however they reached
                       the game
  --digest-per-frame   with --digest-from-replay: one line (or detailed
                       report) a replay frame, on the pass that ran it,
                       numbered by it (passes that run no frame, as under a
                       pause, write none), up to the end of the run's first
                       replay (a restart records another from frame 1)
  --boss-fight MODE    once the menus are up, fight a boss (--boss) alone in
                       game mode MODE (0..3) with one autopiloted ship; the
                       fight's result and its verdict (whether it came to
                       what a fight in that mode must) are printed at the
                       end; without --frames the run lasts the fight's own
                       number of passes for the mode
  --boss NAME          with --boss-fight: the boss, by the names
                       --list-boss-fights prints (default stage1)
  --hold-fire          with --boss-fight: the ship never fires or breaks
  --list-boss-fights   print each fight's name and its passes per mode
  --pilot-input PATH   the stage pilot flies player 1 wherever a stage is
                       played (its pad word added to pad 1 of --input), and
                       pad 1 of every pass is written to PATH as an input
                       script that, given alone to --input, plays the same
                       game (keys of --input are not written)
  --pilot-restart-at F with --pilot-input: in a time-attack run the pilot
                       holds the quick restart's buttons at script frame F
                       of the run's first attempt (the restart is offered
                       with --quick-restart-setting above 0)
  --pilot-give-up-at F with --pilot-input: from script frame F of a
                       time-attack run the pilot holds the give-up gesture
  --start-time-attack RULES
                       once the title waits, start a time-attack game with
                       TYPE-I under the RULES (arcade or novice) the way the
                       replay list starts one, and play it live (the mode
                       select offers time attack under the ARCADE rules only)
  --quick-restart-setting N
                       the time-attack quick-restart setting, which the game
                       keeps in memory only (default 0: the give-up only)
  --screen-log PATH    write a line "PASS SCREEN" whenever the screen shown
                       changes: title, main-menu, replay-list, stage-N,
                       stage-N-boss, stage-N-boss-down, stage-N-clear,
                       continue, pause, fighter-select (a player joining
                       through it), name-entry, save-list, ranking-C-S (the
                       table of category C and ship page S shown, -novice
                       under those rules), the menu pages start-game,
                       ranking-menu, stats, options, options-screen,
                       options-screen-confirm, options-system,
                       options-sound, options-key, options-controller,
                       options-keyboard, mode-select, ship-select, and
                       before the title startup, logos, title-opening; a
                       screen of none of these shows as "other"
  --sound PATH         write everything the mixer rendered as a WAV file
                       (44.1 kHz stereo)
  --help               this text

Input script: one rule a line,
  FROM[-TO] [keys=NAME,NAME,...] [padN=WORD] [hatN=ANGLE]
  FROM, TO   passes, 1 = the first; without TO only pass FROM
  keys=      key names (ESCAPE, RETURN, SPACE, Z, X, C, UP, DOWN, LEFT, RIGHT,
             LSHIFT, LCONTROL, NUMPAD8, DIGIT1..DIGIT0, F1..F12, ...; any
             case) or key codes 1..255 (decimal or 0x hex)
  padN=      N = 1..4: pad word, decimal or 0x hex (1 down, 2 left, 4 right,
             8 up, button k = 16 << k)
  hatN=      N = 1..4: first hat in 1/100 degree (0 up, 9000 right, ...),
             -1 centred
  '#' starts a comment. Overlapping rules: keys and pad words add up, the
  last hat wins. A malformed line stops the tool with exit code 2.

Exit code: the game's (0 normal end, 1 when it could not start), 2 for bad
options.
)";

// Pad 1 of every pass of a piloted run, [0] = pass 1.
std::vector<unsigned int> pilotWords;

// The words as input-script rules, a run of equal words one rule.
bool writePilotInput(const std::string& path) {
    // Called after the run, when the input hook has gathered all the words. The path was made
    // absolute while the options were read, since the working folder may have changed by now.
    std::ofstream out(path);
    out << "# Pad 1 of a run flown by vantacore-headless --pilot-input\n";
    // Vector indexes count from 0 and script passes from 1. The words 0, 0, 0x10, 0x10, 0 stop at
    // from = 2 and to = 3 and write "3-4 pad1=0x10"; the runs of zero write no rule.
    for (std::size_t from = 0; from < pilotWords.size();) {
        std::size_t to = from;
        while (to + 1 < pilotWords.size() && pilotWords[to + 1] == pilotWords[from]) ++to;
        if (pilotWords[from] != 0) {
            out << from + 1;
            if (to > from) out << '-' << to + 1;
            // The stream keeps its number base, so std::dec must follow the word; without it the
            // pass numbers of the next rule would come out in hex.
            out << " pad1=0x" << std::hex << pilotWords[from] << std::dec << '\n';
        }
        from = to + 1;
    }
    // The flush brings out write errors that the stream's buffer would still hide, and a file that
    // could not be opened also ends up as false here.
    return static_cast<bool>(out.flush());
}

// Declared ahead because screenShown asks them, while their bodies stand further down with the
// other title and replay list checks.
bool titleIsWaiting();
bool titleIsOpening();

// What the screen shows, by the live objects that make it.
template <typename P>
bool poolHas(P& pool, bool (*match)(const CMover&)) {
    // A template because the pools are searched by the same loop whatever their type. The match is
    // a plain function pointer, so the lambdas handed in must capture nothing.
    for (const CMover& m : pool)
        if (m.state == MOVER_LIVE && match(m)) return true;
    return false;
}

// The pages of the menu object (the main menu and the options reached from
// it) and of the select screen, by name.
struct NamedPage {
    MoverCallback page;
    const char* name;
};
// The opening and closing steps of a page carry a name of their own here so that the screen log
// does not fall to "other" while a page comes or goes. Where two callbacks share a name, as with
// "main-menu", the step from one to the other writes no new log line.
const NamedPage NAMED_PAGES[] = {
    {updateMainMenuOpening, "main-menu"},
    {updateMainMenuPage, "main-menu"},
    {updateStartGamePage, "start-game"},
    {updateRankingMenuPage, "ranking-menu"},
    {updateStatsPage, "stats"},
    {updateOptionsTopPage, "options"},
    {updateScreenPage, "options-screen"},
    {updateResolutionConfirmPage, "options-screen-confirm"},
    {updateSystemPage, "options-system"},
    {updateSoundPage, "options-sound"},
    {updateKeyPage, "options-key"},
    {updateControllerPage, "options-controller"},
    {updateKeyboardPage, "options-keyboard"},
    {updateTrainingMenuOpening, "training"},
    {updateTrainingMenuPage, "training"},
    {updateTrainingStartWait, "training-start"},
    {updateTrainingMenuClosing, "training-start"},
    {updateModePage, "mode-select"},
    {updateShipPage, "ship-select"},
};

template <typename P>
const char* namedPageIn(P& pool) {
    // The pool's order decides, not the table's: the first live object whose callback is in the
    // table gives the name. Dead slots are passed over, as they may still hold the callback of a
    // page that is gone.
    for (const CMover& m : pool) {
        if (m.state != MOVER_LIVE) continue;
        for (const NamedPage& p : NAMED_PAGES)
            if (m.onUpdate == p.page) return p.name;
    }
    return nullptr;
}

// The order of the tests is the rule here: several of these objects can be live at once, and the
// first match names the screen. What lies on top is asked before what lies beneath, so a paused
// stage 2 reads "pause" and not "stage-2". A new screen belongs above whatever it can cover.
std::string screenShown() {
    const auto nameEntry = [](const CMover& m) { return m.onDraw == drawNameEntry; };
    const auto saveList = [](const CMover& m) {
        return m.onDraw == drawSaveReplayList || m.onDraw == drawSaveReplayConfirm;
    };
    const auto ranking = [](const CMover& m) { return m.onDraw == drawRankingScreen; };
    const auto postGame = [](const CMover& m) { return isPostGameMenu(&m); };
    const auto replayList = [](const CMover& m) { return isReplayListObject(&m); };
    if (poolHas(world.uiTaskPool, nameEntry)) return "name-entry";
    if (poolHas(world.uiTaskPool, saveList)) return "save-list";
    // The ranking table is looked for in two pools, and both give the same name. Category 2 and
    // ship page 1 give "ranking-2-1", with "-novice" added under those rules, so turning a page of
    // the table counts as a new screen in the log.
    if (poolHas(world.uiTaskPool, ranking) || poolHas(world.menuSpritePool, ranking)) {
        // The table shown: its category and ship page, and the rules.
        return "ranking-" + std::to_string(menuChoices.rankingCategory) + "-" + std::to_string(menuChoices.rankingShip) +
               (playSession.noviceFlag != 0 ? "-novice" : "");
    }
    if (poolHas(world.fadePool, postGame)) return "continue";
    if (poolHas(world.fadePool, [](const CMover& m) { return m.onUpdate == updateNotAllClearScreen; }))
        return "not-all-clear";
    if (poolHas(world.largeEnemyPool, [](const CMover& m) { return m.onUpdate == updateEndingSea; })) return "ending";
    // Asked before the fighter select and the stage names, because the scene and the stage phase
    // alone do not tell that the pause menu is open.
    if (menuChoices.pauseMenuOpen != 0) return "pause";
    const auto fighterSelect = [](const CMover& m) { return m.onUpdate == updateFighterSelect; };
    if (world.scene == inGameScene && poolHas(world.overlayMenuPool, fighterSelect)) return "fighter-select";
    if (poolHas(world.menuSpritePool, replayList)) return "replay-list";
    if (const char* page = namedPageIn(world.menuSpritePool)) return page;
    // The menu sprite pool was searched in any scene, but the UI task pool counts in the menu
    // scene alone. Without the scene test, a page object found there during a game would hide the
    // stage name.
    if (world.scene == menuScene)
        if (const char* page = namedPageIn(world.uiTaskPool)) return page;
    if (world.scene == startupScene) return "startup";
    if (world.scene == menuScene && titleIsWaiting()) return "title";
    if (world.scene == menuScene && titleIsOpening()) return "title-opening";
    if (poolHas(world.uiTaskPool, [](const CMover& m) { return m.onUpdate == updateStartupLogo; })) return "logos";
    // The menus' first frames, before their script shows the first logo.
    if (world.scene == menuScene && world.stage.frame <= 1) return "startup";
    if (world.scene == inGameScene) {
        const std::string stage = "stage-" + std::to_string(stageProgress.stageNumber);
        // Phases without a case of their own, the mid-boss among them if it has one, show as the
        // bare stage: stage 3 gives "stage-3" there and "stage-3-boss" in PHASE_BOSS.
        switch (world.stage.phase) {
            case PHASE_BOSS: return stage + "-boss";
            case PHASE_BOSS_DOWN: return stage + "-boss-down";
            case PHASE_STAGE_CLEAR: return stage + "-clear";
            default: return stage;
        }
    }
    return "other";
}

// The first pass of the run's own replay (recorded or played back), 0 none.
int firstReplayPassSeen = 0;

// The pass after which the boss fight began (its script frame 0 is the next pass).
int bossFightStartPass = -1;

// Returns the exit code as well as printing, so main can leave with a single return statement at
// the place where the bad option is found.
int usageError(const std::string& message) {
    std::cerr << "vantacore-headless: " << message << "\n(see --help)\n";
    return EXIT_USAGE;
}

bool parseCount(const std::string& text, int& out) {
    // strtol would accept leading spaces and a sign; asking for a digit first refuses " 5", "+5"
    // and "-5". An empty text is refused here too.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The end pointer catches a tail, as in "12x", and errno catches a value too large for long.
    // The last bound is needed where long has 64 bits: 3000000000 fits there but not in an int.
    if (errno != 0 || *end != '\0' || v < 0 || v > 0x7FFFFFFF) return false;
    out = static_cast<int>(v);
    return true;
}

// A whole number with an optional minus sign.
bool parseSigned(const std::string& text, int& out) {
    // The rest after the minus goes through parseCount, so "--5" and a lone "-" are refused. The
    // parsed value is at most 2147483647, so its negation fits an int.
    if (!text.empty() && text[0] == '-') {
        int v = 0;
        if (!parseCount(text.substr(1), v)) return false;
        out = -v;
        return true;
    }
    return parseCount(text, out);
}

bool readFile(const std::string& path, std::string& text) {
    // Binary mode keeps the bytes as they are on disk, which a replay image needs. An empty file
    // is no failure: the text comes back empty and the result is true.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// "-" is stdout, an empty path none; a file path is made absolute before
// --game-dir changes the working folder.
bool openOutput(const std::string& path, std::FILE*& file) {
    // Cleared first, so an empty path leaves null, and null is what the pass hook and the closing
    // code take as "not asked for".
    file = nullptr;
    if (path.empty()) return true;
    if (path == "-") {
        file = stdout;
        return true;
    }
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    if (error) return false;
    // The file is opened, and emptied, before the game runs, so a path that cannot be written ends
    // the tool at once and not after a long run.
    file = std::fopen(absolute.string().c_str(), "w");
    return file != nullptr;
}

// Installs the replay file's events and returns its header; false when the
// file cannot be read or is refused.
bool readReplayImage(const std::string& path, ReplayHeader& header) {
    // Besides filling the header this installs the events, so main calls it before it asks for the
    // last event's frame and before any playback is armed.
    std::string bytes;
    if (!readFile(path, bytes)) return false;
    return installReplayEvents(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), header);
}

// The title waits for PRESS START: the run state is reset, as when a player
// comes back to the menus and opens the replay list.
bool titleIsWaiting() {
    const CMover* title = findTitleObject();
    return title != nullptr && title->onUpdate == updatePressStartWait;
}

// The title fades in (and waits for its loads) before it waits for PRESS START.
bool titleIsOpening() {
    const CMover* title = findTitleObject();
    return title != nullptr && title->onUpdate == updateTitleOpening;
}

bool replayListIsBack() {
    // Looks in the same pool as the "replay-list" test of screenShown, but asks nothing about what
    // may cover the list.
    for (const CMover& m : world.menuSpritePool)
        if (m.state == MOVER_LIVE && isReplayListObject(&m)) return true;
    return false;
}

// The header of the run being recorded, as of the last pass that recorded:
// the pass that stops the recording may already have reset what the header
// tells (the title's reset of a run that ended without a name entry).
ReplayHeader recordedHeader{};

bool writeRecordedReplay(const std::string& path) {
    // The header is the one the pass hook took last, so this must not be called before a recording
    // pass was seen; both calls in main stand behind the recorded flag.
    const ReplayHeader& header = recordedHeader;
    // The image has the full file size from the start and is filled with zeros, so bytes the
    // encoder leaves alone have a fixed value.
    std::string image(REPLAY_FILE_SIZE, '\0');
    encodeReplayFile(header, reinterpret_cast<unsigned char*>(image.data()));
    // As the game writes its replays: a temporary file renamed over the old one.
    if (!writeWholeFile(path.c_str(), image.data(), image.size())) {
        std::cerr << "vantacore-headless: cannot write the replay " << path << "\n";
        return false;
    }
    return true;
}

int compareFiles(const std::string& a, const std::string& b) {
    std::ifstream first(a);
    std::ifstream second(b);
    if (!first || !second) {
        std::cerr << "vantacore-headless: cannot read " << (!first ? a : b) << "\n";
        return EXIT_USAGE;
    }
    // Three outcomes reach the exit code: 0 for files that agree, 1 for a difference, 2 for a file
    // that cannot be opened or understood. The result goes to stdout, a failure to stderr, so a
    // script can take the one without the other.
    const DigestDifference d = compareDigestFiles(first, second);
    if (!d.readable) {
        std::cerr << "vantacore-headless: " << d.message << "\n";
        return EXIT_USAGE;
    }
    std::cout << d.message << "\n";
    return d.same ? 0 : 1;
}

}  // namespace

// The game's loop runs inside program->start(), so the tool acts through two hooks set up
// beforehand: options.inputScript gives the input of a pass, and options.afterPresent looks at the
// state after it, writes the logs, starts the asked-for game and ends the run. Before that come
// the options, their cross-checks, the output files and the move to the game folder; after it come
// the late saves, the reports and the exit code.
int main(int argc, char** argv) {
    HeadlessOptions options;
    std::string gameDir;
    std::string inputPath;
    std::string digestPath;
    std::string detailPath;
    bool detailFields = false;
    int detailFrom = 1;
    bool digestFromReplay = false;
    bool digestPerFrame = false;
    bool scriptedPlay = false;
    // Also serves as the mark that --no-autopilot was given: the check after the loop compares it
    // with this default. --verify-replay changes it later, so that check must stay ahead of the
    // replay block.
    ScriptedShips scriptedShips = SHIPS_AUTOPILOT;
    // -1 means no fight was asked for, as 0 is a valid mode. startTimeAttackRules works the same
    // way, with 0 for arcade and 1 for novice.
    int bossFightMode = -1;
    const BossFight* fightBoss = bossFights()[0];
    bool fightHoldsFire = false;
    bool bossNamed = false;
    bool framesGiven = false;
    std::string soundPath;
    std::string saveReplayPath;
    std::string pilotPath;
    std::string verifyReplayPath;
    std::string screenLogPath;
    int pilotRestartFrame = 0;
    int pilotGiveUpFrame = 0;
    int quickRestartSetting = 0;
    bool quickRestartGiven = false;
    int startTimeAttackRules = -1;
    const ProgramForm* program = &GAME_PROGRAM;
    int replaySlot = 1;
    bool trainingGiven = false;
    TrainingStart trainingStart;

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInlineValue = false;
        // "--frames=10" is split into "--frames" and "10". The split is at the first equals sign,
        // so a value may hold more of them: "--sound=a=b.wav" names the file "a=b.wav".
        if (arg.rfind("--", 0) == 0) {
            const auto equals = arg.find('=');
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
                hasInlineValue = true;
            }
        }
        // An inline value wins; otherwise the next argument is taken and i moves past it, so the
        // loop does not read it as an option. False when nothing is left to take.
        auto takeValue = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // A switch given a value, such as "--steam=1", fails this test, matches no other branch
        // and ends in the unknown-option error, rather than having its value dropped unnoticed.
        auto noValue = [&] { return !hasInlineValue; };

        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (arg == "--frames") {
            std::string v;
            if (!takeValue(v) || !parseCount(v, options.frameLimit))
                return usageError("--frames needs a number of passes (0 or more)");
            // Kept apart from the limit itself, so that --boss-fight can tell an explicit number,
            // 0 included, from none and put in the fight's own length.
            framesGiven = true;
        } else if (arg == "--load-latency") {
            std::string v;
            if (!takeValue(v) || !parseCount(v, options.loadLatencyPasses) || options.loadLatencyPasses < 1)
                return usageError("--load-latency needs a number of passes (1 or more)");
        } else if (arg == "--input") {
            if (!takeValue(inputPath) || inputPath.empty()) return usageError("--input needs a file");
        } else if (arg == "--screenshot") {
            std::string v;
            if (!takeValue(v)) return usageError("--screenshot needs N:PATH");
            // The first colon divides number and path, so a path may hold colons:
            // "120:C:/shots/a.png" gives pass 120 and "C:/shots/a.png".
            const auto colon = v.find(':');
            int pass = 0;
            if (colon == std::string::npos || !parseCount(v.substr(0, colon), pass) || pass < 1 ||
                colon + 1 >= v.size())
                return usageError("--screenshot needs N:PATH with a pass N >= 1, got '" + v + "'");
            // Absolute now: --game-dir changes the working folder later.
            std::error_code error;
            const auto path = std::filesystem::absolute(v.substr(colon + 1), error);
            if (error) return usageError("bad screenshot path in '" + v + "'");
            // Stored by pass, so a second picture asked for the same pass takes the place of the
            // first.
            options.screenshots[pass] = path.string();
        } else if (arg == "--program") {
            std::string v;
            if (!takeValue(v) || (v != GAME_PROGRAM.programName && v != LEGACY_PROGRAM.programName))
                return usageError("--program needs vantacore or legacyViewer");
            program = v == LEGACY_PROGRAM.programName ? &LEGACY_PROGRAM : &GAME_PROGRAM;
        } else if (arg == "--replay-slot") {
            std::string v;
            if (!takeValue(v) || !parseCount(v, replaySlot) || replaySlot < 1 || replaySlot > USER_REPLAY_SLOTS)
                return usageError("--replay-slot needs a user replay number 1..50");
        } else if (arg == "--game-dir") {
            if (!takeValue(gameDir) || gameDir.empty()) return usageError("--game-dir needs a folder");
        } else if (arg == "--real-time" && noValue()) {
            options.realTime = true;
        } else if (arg == "--no-draw" && noValue()) {
            options.noDraw = true;
        } else if (arg == "--steam" && noValue()) {
            options.steamAvailable = true;
        } else if (arg == "--digest") {
            if (!takeValue(digestPath) || digestPath.empty()) return usageError("--digest needs a file or -");
        } else if (arg == "--digest-detail") {
            if (!takeValue(detailPath) || detailPath.empty()) return usageError("--digest-detail needs a file or -");
        } else if (arg == "--digest-from-replay" && noValue()) {
            digestFromReplay = true;
        } else if (arg == "--digest-per-frame" && noValue()) {
            digestPerFrame = true;
        } else if (arg == "--digest-fields" && noValue()) {
            detailFields = true;
        } else if (arg == "--digest-detail-from") {
            std::string v;
            if (!takeValue(v) || !parseCount(v, detailFrom) || detailFrom < 1)
                return usageError("--digest-detail-from needs a line number (1 or more)");
        } else if (arg == "--compare" && noValue()) {
            if (i + 2 >= argc) return usageError("--compare needs two digest files");
            // Compares and leaves at once: no game is started, and options after the two file
            // names are not read.
            return compareFiles(argv[i + 1], argv[i + 2]);
        } else if (arg == "--scripted-play" && noValue()) {
            scriptedPlay = true;
        } else if (arg == "--boss-fight") {
            std::string v;
            // parseCount has refused anything below 0, so the upper end is all that is left to
            // test; the mode later indexes the four pass counts of a fight.
            if (!takeValue(v) || !parseCount(v, bossFightMode) || bossFightMode > 3)
                return usageError("--boss-fight needs a game mode 0..3");
        } else if (arg == "--boss") {
            std::string v;
            if (!takeValue(v) || findBossFight(v) == nullptr)
                return usageError("--boss needs the name of a fight (--list-boss-fights)");
            fightBoss = findBossFight(v);
            bossNamed = true;
        } else if (arg == "--list-boss-fights" && noValue()) {
            for (const BossFight* fight : bossFights())
                std::cout << fight->name << ' ' << fight->passes[0] << ' ' << fight->passes[1] << ' '
                          << fight->passes[2] << ' ' << fight->passes[3] << '\n';
            return 0;
        } else if (arg == "--hold-fire" && noValue()) {
            fightHoldsFire = true;
            // Set here as well as by --boss, so that the one check after the loop catches either
            // option when --boss-fight is absent.
            bossNamed = true;
        } else if (arg == "--no-autopilot" && noValue()) {
            scriptedShips = SHIPS_FROM_INPUT;
        } else if (arg == "--pilot-input") {
            if (!takeValue(pilotPath) || pilotPath.empty()) return usageError("--pilot-input needs a file");
            // The file is written after the run, when --game-dir may have moved the working
            // folder; a relative path would then land in the wrong place.
            pilotPath = std::filesystem::absolute(pilotPath).string();
        } else if (arg == "--pilot-restart-at") {
            std::string v;
            if (!takeValue(v) || !parseCount(v, pilotRestartFrame) || pilotRestartFrame < 1)
                return usageError("--pilot-restart-at needs a script frame (1 or more)");
        } else if (arg == "--pilot-give-up-at") {
            std::string v;
            if (!takeValue(v) || !parseCount(v, pilotGiveUpFrame) || pilotGiveUpFrame < 1)
                return usageError("--pilot-give-up-at needs a script frame (1 or more)");
        } else if (arg == "--start-time-attack") {
            std::string v;
            if (!takeValue(v) || (v != "arcade" && v != "novice"))
                return usageError("--start-time-attack needs arcade or novice");
            startTimeAttackRules = v == "novice" ? 1 : 0;
        } else if (arg == "--quick-restart-setting") {
            std::string v;
            if (!takeValue(v) || !parseSigned(v, quickRestartSetting))
                return usageError("--quick-restart-setting needs a number");
            quickRestartGiven = true;
        } else if (arg == "--screen-log") {
            if (!takeValue(screenLogPath) || screenLogPath.empty()) return usageError("--screen-log needs a file");
        } else if (arg == "--sound") {
            if (!takeValue(soundPath) || soundPath.empty()) return usageError("--sound needs a file");
            soundPath = std::filesystem::absolute(soundPath).string();  // --game-dir moves the working folder
        } else if (arg == "--save-replay") {
            if (!takeValue(saveReplayPath) || saveReplayPath.empty()) return usageError("--save-replay needs a file");
            saveReplayPath = std::filesystem::absolute(saveReplayPath).string();
        } else if (arg == "--verify-replay") {
            if (!takeValue(verifyReplayPath) || verifyReplayPath.empty()) return usageError("--verify-replay needs a file");
            verifyReplayPath = std::filesystem::absolute(verifyReplayPath).string();
        } else if (arg == "--training") {
            std::string v;
            if (!takeValue(v) || !parseTrainingStart(v, trainingStart))
                return usageError("--training needs STAGE:AREA:MODE:SHIP[:LEVEL] within their ranges");
            trainingGiven = true;
        } else if (arg == "--answer-exit") {
            std::string v;
            if (!takeValue(v) || (v != "ok" && v != "cancel")) return usageError("--answer-exit needs ok or cancel");
            const bool ok = v == "ok";
            // The answer is captured by value: the hook is called during the game, long after this
            // local has gone.
            options.answerPrompt = [ok](const std::string&, const std::string&) { return ok; };
        } else {
            // Shows the argument as it was typed, since arg has lost its "=value" part by now.
            return usageError("unknown option '" + std::string(argv[i]) + "'");
        }
    }

    // The options are checked against each other after the loop, so their order on the command
    // line does not matter.
    if (scriptedShips == SHIPS_FROM_INPUT && !scriptedPlay) return usageError("--no-autopilot needs --scripted-play");
    if (!inputPath.empty()) {
        std::string text;
        // Read before the move into --game-dir, so a relative script path counts from the folder
        // the tool was started in.
        if (!readFile(inputPath, text)) return usageError("cannot read the input script " + inputPath);
        InputScript script;
        std::string error;
        if (!script.parse(text, error)) return usageError(inputPath + ": " + error);
        // The hook holds its own copy of the parsed script, because the local ends with this
        // block, before the first pass runs.
        options.inputScript = [script](int pass, HeadlessInput& input) { script.fill(pass, input); };
    }
    if ((pilotRestartFrame > 0 || pilotGiveUpFrame > 0) && pilotPath.empty())
        return usageError("--pilot-restart-at and --pilot-give-up-at need --pilot-input");
    // 0 stands for a gesture that was not asked for, as the options accept frames from 1 on.
    setStagePilotTimeAttackGestures(pilotRestartFrame, pilotGiveUpFrame);
    if (trainingGiven && (scriptedPlay || bossFightMode >= 0))
        return usageError("--training excludes --scripted-play and --boss-fight");
    // Shared because the input hook presses through the driver while the pass hook asks whether
    // the run has started; copies would part their states. A replay path given with --training
    // makes the driver arm the playback before its last press.
    auto trainingDriver = std::make_shared<TrainingDriver>(trainingStart, !verifyReplayPath.empty());
    if (trainingGiven) {
        // The earlier hook is copied before options.inputScript is replaced, and the new one calls
        // it first. Capturing options.inputScript by reference would make the hook call itself.
        auto scripted = options.inputScript;
        options.inputScript = [scripted, trainingDriver](int pass, HeadlessInput& input) {
            if (scripted) scripted(pass, input);
            // OR-ed in, so the pad words of --input stay held beside the driver's press.
            input.padWords[0] |= trainingDriver->nextPadWord();
        };
    }
    if (!pilotPath.empty()) {
        // Wrapped last, around both the script and the training presses, so the word stored below
        // is all that pad 1 held in that pass. This is what lets the written file replay the game
        // when given alone.
        auto scripted = options.inputScript;
        options.inputScript = [scripted](int pass, HeadlessInput& input) {
            if (scripted) scripted(pass, input);
            input.padWords[0] |= stagePilotWord(world);
            // Pass 1 is stored at index 0. The vector grows to the pass number, so passes skipped
            // in between read as 0, and it does not shrink when it is already longer.
            if (pilotWords.size() < static_cast<std::size_t>(pass)) pilotWords.resize(static_cast<std::size_t>(pass));
            pilotWords[static_cast<std::size_t>(pass) - 1] = input.padWords[0];
        };
    }
    if (detailFields && detailPath.empty()) return usageError("--digest-fields needs --digest-detail");
    if (detailFrom > 1 && detailPath.empty()) return usageError("--digest-detail-from needs --digest-detail");
    std::FILE* digestFile = nullptr;
    std::FILE* detailFile = nullptr;
    std::FILE* screenLog = nullptr;
    // These three are opened before the working folder changes. A path of "-" gives stdout, and
    // several outputs may share it.
    if (!openOutput(screenLogPath, screenLog)) return usageError("cannot write the screen log " + screenLogPath);
    if (!openOutput(digestPath, digestFile)) return usageError("cannot write the digest file " + digestPath);
    if (!openOutput(detailPath, detailFile)) return usageError("cannot write the digest file " + detailPath);
    if (!saveReplayPath.empty() && !verifyReplayPath.empty())
        return usageError("--save-replay and --verify-replay do not go together");
    const bool verifying = !verifyReplayPath.empty();
    if (scriptedPlay && bossFightMode >= 0) return usageError("--boss-fight and --scripted-play exclude each other");
    if (verifying && bossFightMode >= 0) return usageError("--boss-fight and --verify-replay exclude each other");
    if (startTimeAttackRules >= 0 && (verifying || scriptedPlay || bossFightMode >= 0 || trainingGiven))
        return usageError("--start-time-attack goes with none of --verify-replay, --scripted-play, --boss-fight and --training");
    if (bossNamed && bossFightMode < 0) return usageError("--boss and --hold-fire need --boss-fight");
    // The fight's length for the chosen mode applies when --frames is absent; a given number
    // stands, even if it cuts the fight short.
    if (bossFightMode >= 0 && !framesGiven) options.frameLimit = fightBoss->passes[bossFightMode];
    if (digestFromReplay && digestPath.empty() && detailPath.empty())
        return usageError("--digest-from-replay needs --digest or --digest-detail");
    // Numbering by replay frame builds on the replay's start, so one option is refused without the
    // other; the hook tests digestPerFrame first and relies on this.
    if (digestPerFrame && !digestFromReplay) return usageError("--digest-per-frame needs --digest-from-replay");
    ReplayHeader verifiedHeader{};
    if (verifying) {
        // Done while the starting folder is still current and before the game starts, so a refused
        // file costs no run and ends with exit code 1.
        if (!readReplayImage(verifyReplayPath, verifiedHeader)) {
            std::cerr << "vantacore-headless: the replay " << verifyReplayPath << " is refused\n";
            return 1;
        }
        // Nothing rasterised, unless a picture is asked for.
        if (options.screenshots.empty()) options.noDraw = true;
        if (scriptedPlay) scriptedShips = SHIPS_FROM_INPUT;  // the replay's inputs fly the ships
    }
    bool verifyRefused = false;
    // Recording passes seen, and whether the recording was saved.
    bool recorded = false;
    // Once true, a later recording of the same run, as after a restart, is not written over the
    // first one.
    bool saved = false;
    bool saveFailed = false;
    {
        bool started = false;
        // Must come after readReplayImage, which installs the events that this asks about.
        const std::uint32_t lastEvent = lastReplayEventFrame();
        // A limit of 0 or more counts as given; it then decides the end, and the last recorded
        // event does not.
        const bool passesGiven = options.frameLimit >= 0;
        bool playbackOver = false;
        int passesAfterPlayback = 0;
        int firstReplayPass = 0;
        std::string lastScreen;
        int lastFrameWritten = 0;
        bool firstReplayOver = false;
        // Everything declared in this block must be captured by value, because the block ends
        // before the game runs the hook; a reference would dangle. That is why the long list
        // repeats them and why the lambda is mutable: started, lastScreen and the counters live on
        // inside it. The rest goes by reference to locals of main, and it must, since saved,
        // recorded, saveFailed and verifyRefused are read after the game returns.
        options.afterPresent = [&, startTimeAttackRules, quickRestartGiven, quickRestartSetting, screenLog, lastScreen, lastFrameWritten, firstReplayOver, digestPerFrame, digestFile, detailFile, detailFields, detailFrom, digestFromReplay, scriptedPlay, scriptedShips,
                                verifying, lastEvent, passesGiven, started, playbackOver, passesAfterPlayback,
                                firstReplayPass](int pass) mutable {
            // Kept in memory only: put back after anything that resets the settings.
            if (quickRestartGiven) settings.quickRestartSetting = quickRestartSetting;
            // The run's own replay: a recording, or the playback of events
            // (not the demonstration's slot stream).
            const bool replayRuns = replayState.replayFrame >= 1 &&
                                    (replaySession.replayMode == REPLAY_RECORDING ||
                                     (replaySession.replayMode == REPLAY_PLAYBACK && replayState.replayEventsActive != 0));
            // Latched on the first such pass. The file-level copy serves the closing report, which
            // cannot see the hook's own variable.
            if (firstReplayPass == 0 && replayRuns) firstReplayPass = firstReplayPassSeen = pass;
            // The number of this pass's digest lines, or 0 for none: the pass,
            // or with --digest-from-replay the pass counted from the replay's
            // first, or with --digest-per-frame the replay frame it ran.
            int line = pass;
            if (digestPerFrame) {
                // Only the run's first replay: a restart records another from frame 1.
                if (firstReplayPass != 0 && !replayRuns) firstReplayOver = true;
                line = replayRuns && !firstReplayOver && replayState.replayFrame != lastFrameWritten ? replayState.replayFrame : 0;
                if (line != 0) lastFrameWritten = line;
            } else if (digestFromReplay) {
                line = firstReplayPass != 0 ? pass - firstReplayPass + 1 : 0;
            }
            if (line != 0 && digestFile != nullptr)
                std::fprintf(digestFile, "%d %016llx\n", line, static_cast<unsigned long long>(stateDigest(world)));
            // detailFrom is at least 1, so the line number 0 of a pass without a line is left out
            // by this same test.
            if (line >= detailFrom && detailFile != nullptr)
                std::fputs(stateDigestReport(world, line, detailFields).c_str(), detailFile);
            if (screenLog != nullptr) {
                const std::string shown = screenShown();
                // lastScreen starts empty and screenShown does not return an empty name, so the
                // first pass writes a line and later ones write when the name changes.
                if (shown != lastScreen) std::fprintf(screenLog, "%d %s\n", pass, shown.c_str());
                lastScreen = shown;
            }
            if (!saveReplayPath.empty() && !saved) {
                // The header is rebuilt on every recording pass, and the first pass that no longer
                // records writes the file from the one before it. If the run ends while still
                // recording, that moment does not come here, and main writes the file after the
                // game has returned.
                if (replaySession.replayMode == REPLAY_RECORDING) {
                    recorded = true;
                    buildRunReplayHeader(recordedHeader, "", "");
                } else if (recorded) {
                    saved = true;
                    saveFailed = !writeRecordedReplay(saveReplayPath);
                }
            }
            // The end of a playback is tested above the code that starts it, so the first test
            // falls on the pass after the start.
            if (verifying && started) {
                // With the last event at frame 1200 the run ends on replay frame 1201, once the
                // last input has had its effect. A given number of passes switches this off.
                const bool inputsEnded =
                    !passesGiven && static_cast<std::uint32_t>(replayState.replayFrame) > lastEvent;
                if (scriptedPlay) {
                    // The scripted scene is not followed back to a replay list: it ends as soon as
                    // the playback mode is left or the inputs are used up.
                    if (replaySession.replayMode != REPLAY_PLAYBACK || inputsEnded) endHeadlessRunAfterPass(pass);
                } else if (playbackOver) {
                    // The game comes back to the replay list, as after any playback.
                    constexpr int LIST_RETURN_PASSES = 300;
                    // Counting begins on the pass after the playback was seen to end. The list
                    // normally ends the run; the limit, passed at the 301st pass, keeps a run from
                    // going on forever when the list does not appear.
                    if (replayListIsBack() || ++passesAfterPlayback > LIST_RETURN_PASSES) endHeadlessRunAfterPass(pass);
                } else if (firstReplayPass != 0 && replaySession.replayMode != REPLAY_PLAYBACK) {
                    playbackOver = true;
                } else if (firstReplayPass != 0 && inputsEnded) {
                    endHeadlessRunAfterPass(pass);
                }
            }
            // The driver does the starting here, and this copies its news. With a replay to verify
            // it also switches on the end tests above.
            if (!started && trainingGiven && trainingDriver->started()) started = true;
            if (!started && verifying && !scriptedPlay && !trainingGiven && world.scene == menuScene && titleIsWaiting()) {
                // The replay list's start of a playback, on the file's header;
                // the list is reached past PRESS START, which builds the glyph tables.
                buildFontGlyphTables();
                if (program == &LEGACY_PROGRAM) {
                    // The viewer's own way: its loader reads the user folder.
                    started = startUserReplayPlaybackV103(replaySlot, 0);
                } else {
                    // Armed before the game starts, so the run takes the recorded inputs from its
                    // first frame and does not begin a recording of its own.
                    startReplayPlayback(false);
                    started = startReplayGame(verifiedHeader, 0);
                }
                if (!started) {
                    // Ends the run on this pass and leaves a mark for main, which turns it into
                    // exit code 1 whatever the game returns.
                    verifyRefused = true;
                    std::cerr << "vantacore-headless: the replay " << verifyReplayPath << " names no player\n";
                    endHeadlessRunAfterPass(pass);
                }
            }
            if (!started && scriptedPlay && world.scene == menuScene) {
                // With a replay the playback is armed before the scene begins, and the ships are
                // on SHIPS_FROM_INPUT by now, set where the file was read.
                if (verifying) {
                    startReplayPlayback(false);
                    placeInputDisplay();
                }
                startScriptedPlay(world, scriptedShips);
                started = true;
            }
            // The playback is not armed on this path, so the game that starts from the header is
            // played live and can be recorded or flown by the pilot.
            if (startTimeAttackRules >= 0 && !started && world.scene == menuScene && titleIsWaiting()) {
                buildFontGlyphTables();
                ReplayHeader header{};
                header.valid = 1;
                header.novice = static_cast<std::uint8_t>(startTimeAttackRules);
                // Version and game mode share one number, with the mode in the last two decimal
                // digits: a version of 7 and a mode of 3 would give 703.
                header.versionWord = REPLAY_VERSION * 100 + GAME_MODE_TIME_ATTACK;
                header.ship1P = SHIP_TYPE_I;
                // -1 stands for no second ship; 0 would not do, as ship types count from 0.
                header.ship2P = -1;
                started = startReplayGame(header, 0);
            }
            // Unlike the replay and time-attack starts, this does not wait for PRESS START: the
            // first pass in the menu scene is enough. The pass is kept for the report at the end.
            if (bossFightMode >= 0 && !started && world.scene == menuScene) {
                startBossFight(world, bossFightMode, *fightBoss, fightHoldsFire);
                started = true;
                bossFightStartPass = pass;
            }
        };
    }
    if (!gameDir.empty()) {
        // A fresh folder is a game run for the first time: defaults, and its
        // files written there on the way out.
        std::error_code error;
        // The error is not looked at, because a folder that could not be made shows itself on the
        // next line, when it cannot be entered.
        std::filesystem::create_directories(gameDir, error);
        if (!enterFolder(gameDir)) return usageError("cannot enter the game folder " + gameDir);
    }

    if (verifying && program == &LEGACY_PROGRAM) {
        // The viewer plays what its replay folder holds.
        std::error_code error;
        // The folder name is relative, so this has to follow the move into --game-dir; the
        // replay's own path was made absolute earlier and still holds.
        std::filesystem::create_directories("replay", error);
        char name[32];
        // The number is padded to three digits: slot 7 gives "replay/007.replay".
        std::snprintf(name, sizeof name, "replay/%03d.replay", replaySlot);
        // A replay already under that number is replaced. The call sets the error anew, so a
        // failed folder creation is noticed through the copy that then fails.
        std::filesystem::copy_file(verifyReplayPath, name, std::filesystem::copy_options::overwrite_existing, error);
        if (error) return usageError(std::string("cannot copy the replay into ") + name);
    }

    // A run that draws nothing and keeps no sound is heard by nobody.
    options.noSound = options.noDraw && soundPath.empty();
    // The options are complete here; nothing below changes them. The backend, and the sound
    // capture if asked for, come before the game's initialisers and start, so that what the game
    // does from its first step goes through them.
    useHeadlessBackend(options);
    if (!soundPath.empty()) startSoundCapture();
    runStaticInitialisers();
    useProgramForm(*program);
    // Runs the whole game, both hooks included, and returns when it ends by itself or has been
    // told to end.
    const int result = program->start();
    // For a run that was still recording on its last pass. The saved flag keeps a file that the
    // hook has written from being written again.
    if (!saveReplayPath.empty() && !saved && recorded)
        saveFailed = !writeRecordedReplay(saveReplayPath);
    // An output of "-" is stdout, which is not this tool's to close and may be shared by the other
    // two.
    if (digestFile != nullptr && digestFile != stdout) std::fclose(digestFile);
    if (detailFile != nullptr && detailFile != stdout) std::fclose(detailFile);
    if (screenLog != nullptr && screenLog != stdout) std::fclose(screenLog);
    if (!soundPath.empty()) {
        SynthSound heard;
        heard.channels = 2;
        heard.rate = SOUND_OUTPUT_RATE;
        heard.samples = takeCapturedSound();
        // A sound file that cannot be written is reported, but the exit code still tells about the
        // game.
        if (!writeWavFile(soundPath, heard)) std::cerr << "vantacore-headless: cannot write " << soundPath << "\n";
    }
    if (bossFightMode >= 0) {
        const BossFightReport& r = bossFightReport();
        std::cerr << "vantacore-headless: boss fight from pass " << bossFightStartPass << ": ";
        fightBoss->describe(std::cerr, r);
        // A null verdict means the fight came out as its mode demands; otherwise the text says
        // what was missed. It is printed on stderr like the other reports, so a digest sent to
        // stdout stays free of it, and it does not change the exit code.
        const char* missed = fightBoss->verdict(r, bossFightMode, fightHoldsFire);
        std::cerr << "\nvantacore-headless: fight verdict: " << (missed != nullptr ? missed : "ok") << "\n";
    }
    if (!pilotPath.empty()) {
        const StagePilotReport& r = stagePilotReport();
        std::cerr << "vantacore-headless: the pilot left stage " << stageProgress.stageNumber << " in phase "
                  << static_cast<int>(world.stage.phase) << " at its frame " << world.stage.frame;
        for (int i = 0; i < PILOT_STAGES; ++i) {
            const StagePilotStage& st = r.stages[i];
            const int stage = i + 1;
            // A frame below 0 means the event did not happen. Stages 1 and 2 are printed in any
            // case, the later ones when at least one of these three events was seen, so a short
            // run does not list stages it did not reach.
            if (stage > 2 && st.midBossFrame < 0 && st.bossFrame < 0 && st.clearFrame < 0) continue;
            std::cerr << "; stage " << stage << (stage == PILOT_EXTRA_BOSS_STAGE ? " (the extra boss)" : "")
                      << " at replay frames: ";
            // Stage 1 and the extra boss's arena have no mid-boss.
            if (stage > 1 && stage != PILOT_EXTRA_BOSS_STAGE)
                std::cerr << "mid-boss " << st.midBossFrame << " to " << st.midBossEndFrame << ", ";
            std::cerr << "boss " << st.bossFrame << ", boss down " << st.bossDownFrame << ", clear " << st.clearFrame;
        }
        std::cerr << "; continues " << r.continues << "\n";
        // A line of its own for time attack, whose run is kept apart from the stage list above. An
        // empty grade prints as "-", so the field is not blank.
        if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
            const TimeAttackPilotRun& t = timeAttackPilotRun();
            std::cerr << "vantacore-headless: time attack at replay frames: mid-boss " << t.midBossFrame
                      << ", mid-boss down " << t.midBossDownFrame << ", boss " << t.bossFrame << ", boss down "
                      << t.bossDownFrame << ", clear " << t.clearFrame << "; score " << t.score << ", grade "
                      << (t.grade[0] != '\0' ? t.grade : "-") << "; restarts " << t.restarts
                      << (t.gaveUp ? ", gave up" : "") << "\n";
        }
    }
    if (firstReplayPassSeen != 0)
        std::cerr << "vantacore-headless: the replay ran from pass " << firstReplayPassSeen << "\n";
    std::cerr << "vantacore-headless: " << currentPassIndex() << " passes, the game returned " << result << "\n";
    // Comes after the reports, so they are printed even when the file cannot be written; that
    // failure gives exit code 1 ahead of the game's own result.
    if (!pilotPath.empty() && !writePilotInput(pilotPath)) {
        std::cerr << "vantacore-headless: cannot write " << pilotPath << "\n";
        return 1;
    }
    // The tool's own failures come first: a game that ended normally still gives 1 when its replay
    // was not saved or not started.
    if (saveFailed || verifyRefused) return 1;
    if (result == 0) return 0;
    // An exit status may keep no more than the low 8 bits, where 256 would turn into 0 and look
    // like success. Results outside 1 to 255 therefore become 1.
    if (result < 0 || result > 255) return 1;
    return result;
}
