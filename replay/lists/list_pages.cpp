// The pages of the replay lists: the opening frames, the list with its
// scrolling cursor, the YES/NO confirm page and the start of the playback.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/lists/lists.hpp"
#include "replay/recorder/recorder.hpp"
#include "replay/viewer/viewer.hpp"

namespace {

constexpr int OPENING_FRAMES = 20;
constexpr int ALPHA_STEP = 10;
constexpr double SCROLL_STEP = 14;
constexpr double SCROLL_AHEAD = 280;  // the cursor row may sit four rows below the top
constexpr int CONFIRM_RETURN_FRAME = 100;
constexpr int PLAY_GROUP = 7;
constexpr int START_FADE_FRAMES = 45;
constexpr int SHIP_TYPE_Z_PRIME = 4;

struct ListKind {
    int kind;
    int entries;
    int lastWrapRow;  // the row shown at the top after a wrap to the last entry, less 11
    int mainMenuRow;
    MoverCallback page;
};
constexpr ListKind USER_LIST{0, USER_REPLAY_SLOTS, 34, MAIN_ROW_REPLAY, updateUserReplayList};
constexpr ListKind SUPER_PLAY_LIST{SUPERPLAY_LIST_KIND, SUPER_PLAY_REPLAY_COUNT, 0, MAIN_ROW_SUPERPLAY,
                                   updateSuperPlayReplayList};

bool loadGameUserReplay(int number) { return loadReplayFile(number, false); }
bool warnsUpTo102(int version) { return version <= 102; }
const ReplayForm* activeReplayForm = &GAME_REPLAYS;

const ListKind& kindOf(const CMover* menu) { return menu->maxHp == SUPERPLAY_LIST_KIND ? SUPER_PLAY_LIST : USER_LIST; }

void openList(CMover* menu, const ListKind& list) {
    menu->maxHp = list.kind;
    menu->age += 1;
    if (menu->age > OPENING_FRAMES) menu->onUpdate = list.page;
}

void updateList(CMover* menu, const ListKind& list) {
    resetFrameRateStats();  // a playback starts with fresh statistics
    if (countPendingLoads() != 0) return;
    menu->age += 1;
    menu->alpha = std::clamp(menu->alpha + ALPHA_STEP, 0, 255);
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    const int cursor = menuCursorStep(previous, list.entries, true, player);
    setMenuCursor(menu, cursor);
    double& scroll = menu->frictionY;
    const double d = cursor * REPLAY_LIST_ROW_HEIGHT - scroll;
    if (d > SCROLL_AHEAD) scroll += SCROLL_STEP;
    if (d < 0) scroll -= SCROLL_STEP;
    if (previous == list.entries - 1 && cursor == 0) scroll = 0;
    if (previous == 0 && cursor == list.entries - 1) scroll = (list.lastWrapRow + 11) * REPLAY_LIST_ROW_HEIGHT;

    if (isMenuDecidePressed(player) && cursor >= 0 && cursor < list.entries && replayHeaders[cursor].valid != 0) {
        menu->onUpdate = confirmReplayPlayback;
        menu->onDraw = drawReplayConfirmWindow;
        menuDecideStep(menu, 0);
        menu->age = 0;
        setMenuPanelFlag(menu, PANEL_OPEN);
        setMenuCursor(menu, cursor);
        menu->vx = 0;
        return;
    }
    if (isMenuCancelPressed(player) && menu->alpha == 255) {
        menuCancelStep(menu, list.mainMenuRow);
        menu->onDraw = drawOptionsMenuPages;
        returnToMainMenuPage(menu, list.mainMenuRow, PANEL_CLOSING);
        menu->age = 0;
        if (replayForm().leavingListReleasesImages) releaseNameEntryLanguageImages();
    }
}

void backToList(CMover* menu) {
    menuCancelStep(menu, 0);
    menu->onUpdate = kindOf(menu).page;
    menu->onDraw = drawReplayListPages;
    menu->vx = 0;
    menu->age = CONFIRM_RETURN_FRAME;
}

// The list entry was read when the list opened; the file may have changed
// since, so the game takes the header of the file as it is loaded now. A file
// gone or damaged meanwhile is marked so and the list comes back.
void startPlayback(CMover* menu) {
    const ListKind& list = kindOf(menu);
    const int cursor = menuCursor(menu);
    const bool superPlay = list.kind == SUPERPLAY_LIST_KIND;
    playStartSound();
    menu->kind = 1;
    const bool loaded = superPlay ? loadReplayFile(cursor + 1, true) : replayForm().loadUserReplay(cursor + 1);
    if (!loaded) {
        replayHeaders[cursor].valid = 0;
        replayEntryStatus[cursor] = REPLAY_ENTRY_DAMAGED;
        menu->kind = 0;
        backToList(menu);
        return;
    }
    replaySession.replayListIndex = cursor;
    replaySession.replayListScroll = static_cast<int>(menu->frictionY);
    if (!startReplayGame(replayHeaders[cursor], menuOwnerPlayer(menu))) {
        stopReplay();
        menu->kind = 0;
        backToList(menu);
    }
}

}  // namespace

// The message block numbers are the front-end's (MESSAGE_OLD_REPLAY).
const ReplayForm GAME_REPLAYS = {"replays of 1.03 and later", warnsUpTo102, 13, true, 133, true, loadGameUserReplay,
                                 false};
const ReplayForm& replayForm() { return *activeReplayForm; }
void useReplayForm(const ReplayForm& form) { activeReplayForm = &form; }

bool replayEntryWarned(int entry) {
    if (entry < 0 || entry >= REPLAY_HEADER_COUNT) return false;
    return replayForm().warnsAbout(replayVersionQuotient(replayHeaders[entry]));
}

void openUserReplayList(CMover* menu) { openList(menu, USER_LIST); }
void openSuperPlayReplayList(CMover* menu) { openList(menu, SUPER_PLAY_LIST); }
void updateUserReplayList(CMover* menu) { updateList(menu, USER_LIST); }
void updateSuperPlayReplayList(CMover* menu) { updateList(menu, SUPER_PLAY_LIST); }

bool isReplayListObject(const CMover* menu) {
    const MoverCallback page = menu->onUpdate;
    return page == openUserReplayList || page == openSuperPlayReplayList || page == updateUserReplayList ||
           page == updateSuperPlayReplayList || page == confirmReplayPlayback;
}

void confirmReplayPlayback(CMover* menu) {
    if (isMenuBusy(menu)) return;  // started: the fade into play is under way
    const int player = menuOwnerPlayer(menu);
    menu->vx = menuCursorStep(static_cast<int>(menu->vx), 2, false, player);
    const bool decided = isMenuDecidePressed(player);
    if ((decided && menu->vx != 0) || isMenuCancelPressed(player)) {
        backToList(menu);
    } else if (decided && menuSubState(menu) == 0) {
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        startPlayback(menu);  // sets the join states of the replay's players
        return;
    } else {
        menu->age += 1;
    }
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
}

bool startReplayGame(const ReplayHeader& header, int viewer) {
    const int ships[2] = {header.ship1P, header.ship2P};
    if (ships[0] < 0 && ships[1] < 0) return false;
    playSession.gameMode = static_cast<GameMode>(replayGameMode(header));
    playSession.typeZPrimeSelected = 0;
    CMyShip* shipOf[2] = {&world.ship1, &world.ship2};
    for (int p = 0; p < 2; ++p) {
        // As the select leaves a player who did not choose a ship: unable to
        // join the run, so a press on that pad changes nothing in playback.
        playSession.joinStates[p] = JOIN_ABSENT;
        if (ships[p] < 0) continue;
        const ShipType type = ships[p] == SHIP_TYPE_Z_PRIME ? SHIP_TYPE_Z : static_cast<ShipType>(ships[p]);
        if (ships[p] == SHIP_TYPE_Z_PRIME) playSession.typeZPrimeSelected = 1;
        shipOf[p]->shipType = type;
        playSession.chosenShipTypes[p] = type;
        setAsyncLoading(1);
        asyncLoadLimit = 256;
        loadShipImages(type);
    }
    playSession.noviceFlag = header.novice;
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    loadScreenAssetGroup(PLAY_GROUP);
    releaseTitleAssets();
    replaySession.replayViewer = viewer == 1 ? 1 : 0;
    placeInputDisplay();
    // 0 the first player alone, 1 the second alone, 2 both: the lineup the
    // run was played with (the rules of one- and two-player play differ).
    const int players = ships[0] >= 0 && ships[1] >= 0 ? 2 : ships[0] >= 0 ? 0 : 1;
    playSession.playerLineup = players;
    copyPlayerStats(players == 2 ? 4 : shipOf[players]->shipType);
    requestScreenFade(packColour(255, 255, 255), START_FADE_FRAMES, FADE_FULL, FADE_TO_PLAY, players);
    return true;
}
