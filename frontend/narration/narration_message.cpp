// The narration message: when it appears, whose name it says, how its
// lines type out and fade, and the nine messages.
#include <cstdio>
#include <cstring>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/narration/narration.hpp"
#include "platform/draw.hpp"
#include "platform/files.hpp"
#include "platform/steam.hpp"
#include "replay/replay.hpp"

namespace {

constexpr const char* NAME_FILE = "data\\lastEntryLocalName.dat";
constexpr std::size_t NAME_FILE_READ = 64;
constexpr int EXPERIENCED_STARS = 1500000;
constexpr int SERIAL_PERIOD = 4;
constexpr double MESSAGE_X = 405;
constexpr double MESSAGE_Y = 40;
constexpr int TYPING_SOUND = 125;
constexpr int TYPING_SOUND_LIMIT = 2;
constexpr int FADE_FROM = 770;
constexpr int NAME_MOST_CHARACTERS = 20;
constexpr double CLIP_LEFT = 170;
constexpr int LINE_BOTTOMS[4] = {176, 226, 276, 326};
constexpr double LINE_YS[4] = {160, 210, 260, 310};
constexpr double TEXT_SCALE = 0.5;

// Text with "%%" as one "%"; nothing else in it is read as more than text.
void copyUndoubled(char (&out)[NARRATION_NAME_BYTES], const char* in, std::size_t length) {
    // The n + 1 test leaves room for the terminator, so at most 64 characters are copied. An input
    // of 100%% comes out as 100%, while a lone percent sign is kept.
    std::size_t n = 0;
    for (std::size_t i = 0; i < length && in[i] != '\0' && n + 1 < NARRATION_NAME_BYTES; ++i) {
        if (in[i] == '%' && i + 1 < length && in[i + 1] == '%') ++i;
        out[n++] = in[i];
    }
    out[n] = '\0';
}

// The first of the last entered names. False when there is no name file.
bool readEnteredName() {
    // One byte more than is read, so the text always ends.
    char bytes[NAME_FILE_READ + 1] = {};
    // A negative result stops the message; an empty file passes and gives an empty name.
    const long long n = readWholeFile(NAME_FILE, bytes, NAME_FILE_READ);
    if (n < 0) return false;
    const std::size_t length = strnlen(bytes, NAME_FILE_READ);
    // A bar ends the first name, so Ann|Bob gives a length of 3 and copies Ann; with no bar the
    // whole text read is the name.
    const char* bar = static_cast<const char*>(std::memchr(bytes, '|', length));
    const std::size_t first = bar != nullptr ? static_cast<std::size_t>(bar - bytes) : length;
    copyUndoubled(narrationEnteredName, bytes, first);
    return true;
}

void readPlayerName() {
    if (replaySession.replayMode == REPLAY_PLAYBACK) {
        const int entry = replaySession.replayListIndex;
        const ReplayHeader* header = entry >= 0 && entry < REPLAY_HEADER_COUNT ? &replayHeaders[entry] : nullptr;
        if (header != nullptr) copyUndoubled(narrationPlayerName, header->name1P, sizeof header->name1P);
        else narrationPlayerName[0] = '\0';
        return;
    }
    ISteamFriends* friends = steamAvailable ? SteamFriends() : nullptr;
    const char* persona = friends != nullptr ? friends->GetPersonaName() : "";
    // A persona name longer than 64 bytes is cut to fit with its terminator; without Steam the
    // name is empty.
    std::snprintf(narrationPlayerName, sizeof narrationPlayerName, "%s", persona);
}

// The super-play replays that were recorded with the message.
bool isForcedReplay() {
    const int entry = replaySession.replayListIndex;
    return replaySession.replayFromSuperPlayList != 0 && replaySession.replayMode == REPLAY_PLAYBACK &&
           (entry == 1 || entry == 2);
}

bool messageIsDue() {
    // The serial test lets one value in four through, 8 but not 9, and has to run before the new
    // record consumes a number.
    return serialCounter % SERIAL_PERIOD == 0 && settings.playStatistics.lifetimeStarCount >= EXPERIENCED_STARS &&
           playSession.trainingFlag == 0 && playSession.continueCount <= 0 && steamAvailable != 0;
}

// The four quoted forms of the name the messages use.
enum NameForm : int { NAME_NONE = -1, NAME_QUOTED = 0, NAME_STOP = 1, NAME_COMMA = 2, NAME_TRAILING = 3 };
const char* const NAME_FORMS[4] = {"'%s'", "'%s'.", "'%s',", "'%s'..."};

// One piece of text of a message: on which line, where, with what spacing;
// the name in one of its forms, or fixed words.
struct NarrationPiece {
    int message;
    int line;  // 0..3
    double x;
    double spacing;
    NameForm name;
    const char* words;
};
const NarrationPiece PIECES[] = {
    {0, 0, 200, -11, NAME_NONE, "Welcome"},
    {0, 0, 290, -11, NAME_STOP, nullptr},
    {0, 1, 200, -11, NAME_NONE, "It exists with the same soul..."},
    {1, 0, 195, -10, NAME_COMMA, nullptr},
    {1, 1, 195, -10, NAME_NONE, "Do you exist to save the world?"},
    {1, 2, 195, -10, NAME_NONE, "Or, is it to break ?"},
    {2, 0, 185, -10, NAME_COMMA, nullptr},
    {2, 1, 185, -13, NAME_NONE, "Please lend me your power, please."},
    {2, 2, 185, -13, NAME_NONE, "In order to make this world survive..."},
    {3, 0, 190, -10, NAME_NONE, "Maybe unstoppable destruction of"},
    {3, 1, 190, -10, NAME_NONE, "this world.    Whether still, "},
    {3, 2, 190, -10, NAME_NONE, "do not give up until the end."},
    {3, 3, 190, -10, NAME_TRAILING, nullptr},
    {4, 0, 190, -13, NAME_NONE, "Time for change is coming."},
    {4, 1, 190, -13, NAME_NONE, "Still, We must go forward, however."},
    {4, 2, 190, -13, NAME_NONE, "Lend me your strength,"},
    {4, 3, 190, -13, NAME_TRAILING, nullptr},
    {5, 0, 192, -13, NAME_NONE, "In the end I may not remain anything."},
    {5, 1, 192, -13, NAME_NONE, "Continue to fight you anyway?"},
    {5, 2, 192, -13, NAME_NONE, "Tell me,"},
    {5, 2, 270, -12, NAME_TRAILING, nullptr},
    {6, 0, 196, -13, NAME_NONE, "I got a lot of things in this world."},
    {6, 1, 196, -13, NAME_NONE, "Get too much ... What about you? "},
    {6, 2, 196, -12, NAME_TRAILING, nullptr},
    {7, 0, 185, -15, NAME_NONE, "Thanks to that I was finally put on"},
    {7, 1, 185, -15, NAME_NONE, "follow up here. In this world, in the past,"},
    {7, 2, 185, -15, NAME_NONE, "in the future, ...to you."},
    {7, 3, 185, -15, NAME_TRAILING, nullptr},
    {8, 0, 187, -12, NAME_NONE, "When multiplied by all road has been"},
    {8, 1, 187, -12, NAME_NONE, "closed, Where do you go?"},
    {8, 2, 187, -12, NAME_TRAILING, nullptr},
};

// How far line k (0..3) has typed at age t.
int revealEdge(int line, int t) {
    constexpr int DELAY[4] = {0, 375, 750, 1125};
    return 2 * t - DELAY[line];
}

}  // namespace

char narrationEnteredName[NARRATION_NAME_BYTES] = {};
char narrationPlayerName[NARRATION_NAME_BYTES] = {};

int narrationLineCount(int message) {
    if (message == 0) return 2;
    if (message == 3 || message == 4 || message == 7) return 4;
    return 3;
}

// Tests single bytes, so a name with UTF-8 letters beyond ASCII fails and the entered name is
// drawn instead. An empty name passes, as the loop finds nothing to reject.
bool isNarrationNameUsable() {
    static constexpr const char* SIGNS = " !#$%&'()*+,-./:;=?@[]_{}";
    const std::size_t length = strnlen(narrationPlayerName, NARRATION_NAME_BYTES);
    if (length > NAME_MOST_CHARACTERS) return false;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(narrationPlayerName[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        // strnlen has already stopped before any zero byte; strchr would accept one, since it also
        // finds the end of SIGNS.
        if (!letter && !digit && std::strchr(SIGNS, c) == nullptr) return false;
    }
    return true;
}

void startNarrationMessage() {
    // A forced replay bypasses these conditions and the name file. Otherwise both tests must pass
    // before a record is taken, so a refusal leaves the pool and the serial counter untouched.
    if (!isForcedReplay()) {
        if (!messageIsDue()) return;
        if (!readEnteredName()) return;
    }
    CMover* message = allocateFromPool(false, world, world.uiTaskPool);
    if (message == nullptr) return;
    initMoverAt(message, nullptr, MESSAGE_X, MESSAGE_Y, 0, 0);
    // The message is no part of the run's serial sequence.
    serialCounter -= 1;
    // Index 8 is the last message of PIECES; frame keeps the choice for both the update and the
    // draw.
    message->frame = randomUpTo(NARRATION_MESSAGE_COUNT - 1);
    message->animSpeed = 1;
    message->brightness = 255;
    message->alpha = 255;
    message->onUpdate = updateNarrationMessage;
    message->onDraw = drawNarrationMessage;
    readPlayerName();
}

void updateNarrationMessage(CMover* message) {
    message->age += 1;
    const int t = message->age;
    const int lines = narrationLineCount(message->frame);
    // The typing sound as each line begins to show.
    constexpr int LINE_START[4] = {196, 195, 196, 195};
    for (int k = 0; k < lines; ++k)
        if (revealEdge(k, t) == LINE_START[k]) playNumberedSoundEffect(TYPING_SOUND, TYPING_SOUND_LIMIT);
    // Brightness starts to drop from 255 at age 771, reaches 0 at 1025 and -1 at 1026, when the
    // record is released.
    if (t > FADE_FROM) message->brightness -= 1;
    if (message->brightness < 0) message->release();
}

void drawNarrationMessage(CMover* message) {
    const char* name = isNarrationNameUsable() ? narrationPlayerName : narrationEnteredName;
    // The longest form adds five characters to the name, so the most needed is 64 + 5 + 1 = 70 of
    // the 73 bytes.
    char quoted[4][NARRATION_NAME_BYTES + 8];
    for (int f = 0; f < 4; ++f) std::snprintf(quoted[f], sizeof quoted[f], NAME_FORMS[f], name);
    setDrawBrightness(0, 255, 0);
    setBlendMode(BLEND_NORMAL, message->brightness);
    const int t = message->age;
    for (const NarrationPiece& piece : PIECES) {
        if (piece.message != message->frame) continue;
        // The right side of the clip is the reveal edge, so text drawn in full appears from the
        // left as the edge moves; setting the clip per piece lets the lines progress apart.
        setClipAtLayout(static_cast<int>(CLIP_LEFT), 0, revealEdge(piece.line, t), LINE_BOTTOMS[piece.line]);
        const char* text = piece.name == NAME_NONE ? piece.words : quoted[piece.name];
        drawGlyphText(fontAlphabet03Slots, text, piece.x, LINE_YS[piece.line], TEXT_SCALE, piece.spacing, 0);
    }
    // Clip, colour and blend are put back so that later drawing does not inherit them.
    resetClip();
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}
