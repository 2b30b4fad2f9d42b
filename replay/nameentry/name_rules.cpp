// The rules of a name: the grid's letters, who may register, the banned
// words and the name file's text.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/settings/settings.hpp"
#include "player/joining/joining.hpp"
#include "replay/nameentry/nameentry.hpp"

namespace {

// Cells 0..88 one string each; 77 enters the ";" the grid shows there.
const char* const CELL_TEXTS[CELL_DELETE] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
    "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "0", "1",
    "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "*", "/", "=", "_", ".", ",", "!", "?",
    "@", "#", "$", "&", ":", ";", "(", ")", "{", "}", "[", "]", "%", " ", " ", " ", " "};

// Upper-case words, each list ended by an empty slot. Kept short: a plain
// screen of the worst words, not a filter of every spelling.
const char* const BANNED_EQUAL[] = {"ASS", "CUM", "FAG", "JAP", "KKK", "NIG", "SEX", "TIT", "UNKO", "CHIN", ""};
// These words match only at the start of a name. As with the other lists, the closing "" is what
// stops matchesList, so new words go before it.
const char* const BANNED_PREFIX[] = {"FUCK", "SHIT", "CUNT", "NAZI", "NIGG", "RAPE", "WHORE", "BITCH", "MANKO", ""};
const char* const BANNED_SUFFIX[] = {"FUCK", "SHIT", "CUNT", "DICK", "COCK", "PUSSY", "MANKO", "CHINKO", ""};
const char* const BANNED_INSIDE[] = {"FUCK", "SHIT", "CUNT", "NIGGER", "FAGGOT", "WHORE", "MANKO", "HITLER", ""};

// how selects the test: 0 the whole name, 1 its beginning, 2 its end, anything else a match at any
// place. The comparison is case-sensitive, so the name must have passed through nameForCheck.
bool matchesList(const std::string& name, const char* const* list, int how) {
    for (int i = 0; list[i][0] != '\0'; ++i) {
        const std::string word = list[i];
        switch (how) {
            case 0: if (name == word) return true; break;
            // A name shorter than the word is compared with what it has and comes out unequal, so
            // no length test is needed.
            case 1: if (name.compare(0, word.size(), word) == 0) return true; break;
            case 2: {  // the word's first occurrence ends exactly at the name's end
                const std::size_t at = name.find(word);
                if (at != std::string::npos && at + word.size() == name.size()) return true;
                break;
            }
            default: if (name.find(word) != std::string::npos) return true; break;
        }
    }
    return false;
}

}  // namespace

char lastEntryNames[2][ENTRY_NAME_BYTES] = {};
char playerNames[2][PLAYER_NAME_BYTES] = {};
int rankPositions[2] = {-1, -1};
const char* const defaultPlayerNames[2] = {"VAN", "CORE"};

const char* letterOfCell(int cell) {
    // CELL_DELETE is also the size of CELL_TEXTS, so this one bound protects the table and gives
    // the delete and end keys an empty text.
    if (cell < 0 || cell >= CELL_DELETE) return "";
    return CELL_TEXTS[cell];
}

bool runContinued() { return playSession.continueCount != 0 || playSession.midGameJoinFlag != 0; }

bool canRegisterScore(int player) {
    // ruleWords[3] is the lives setting and ruleWords[2] the difficulty.
    return isPlayerInGame(player) && !runContinued() && settings.ruleWords[3] == 2 && settings.ruleWords[2] == 1;
}

std::string nameForCheck(const char* name) {
    std::string s(name, strnlen(name, PLAYER_NAME_BYTES));
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t first = s.find_first_not_of(' ');
    // A name of spaces only must leave here, because substr would throw on a start of npos.
    if (first == std::string::npos) return "";
    // Spaces inside the name remain: "  AB C " has its first letter at 2 and its last at 5, giving
    // the four characters "AB C".
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool isBannedName(const char* name) {
    const std::string s = nameForCheck(name);
    // An empty or blank name counts as not banned.
    if (s.empty()) return false;
    return matchesList(s, BANNED_EQUAL, 0) || matchesList(s, BANNED_PREFIX, 1) || matchesList(s, BANNED_SUFFIX, 2) ||
           matchesList(s, BANNED_INSIDE, 3);
}

std::string encodeNameFile(const char* name1P, const char* name2P) {
    std::string out;
    const char* names[2] = {name1P, name2P};
    for (int p = 0; p < 2; ++p) {
        for (std::size_t i = 0; i < ENTRY_NAME_BYTES && names[p][i] != '\0'; ++i) {
            out += names[p][i];
            // "50%" is stored as "50%%". The separator "|" needs no such escape, as no grid cell
            // produces it.
            if (names[p][i] == '%') out += '%';
        }
        // Written even when both names are empty, so the text then is just "|".
        if (p == 0) out += '|';
    }
    return out;
}

void decodeNameFile(const char* bytes, std::size_t size, char (&names)[2][ENTRY_NAME_BYTES]) {
    // Clearing both names first supplies the closing NULs and leaves an absent part empty.
    std::memset(names, 0, sizeof names);
    const std::size_t n = strnlen(bytes, std::min<std::size_t>(size, NAME_FILE_READ_BYTES));
    std::size_t part = 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '|') {
            // A second separator ends the reading, so whatever follows it is ignored.
            if (part == 1) break;
            part = 1;
            length = 0;
            continue;
        }
        // Skips one half of a doubled "%" and keeps the other. The check against n comes first, so
        // the last byte never causes a read beyond the text; a single "%" is kept as it is.
        if (c == '%' && i + 1 < n && bytes[i + 1] == '%') ++i;
        // A damaged file's control and high bytes are no grid letters.
        if (c < ' ' || c > '~') continue;
        // The last byte stays free for the NUL. Surplus letters are dropped while the loop runs
        // on, so the second name is still found after an overlong first one.
        if (length + 1 < ENTRY_NAME_BYTES) names[part][length++] = c;
    }
}
