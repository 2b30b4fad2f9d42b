// The leaderboards of the service stand-in: a store of boards kept in a file
// of the game's data folder, answered one frame later through the call queue.
#include "platform/machine/steam_boards.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>

#include "platform/files.hpp"
#include "platform/machine/steam_calls.hpp"
#include "platform/machine/steam_standin.hpp"

namespace steam_boards {

namespace {

// Every store begins with these four bytes and FORMAT; decodeStore refuses a file that differs in
// either.
constexpr char MAGIC[4] = {'V', 'C', 'L', 'B'};
constexpr std::uint32_t FORMAT = 1;
constexpr std::size_t NAME_MAX = 63;
// One stored entry: the user, the score and the detail words, 8 + 4 + 4 * 16 = 76 bytes.
// decodeStore checks entry counts against it, so it has to change together with what encodeStore
// writes for an entry.
constexpr std::size_t ENTRY_BYTES = 8 + 4 + 4 * DETAIL_WORDS;
// Far beyond any store a test or a player makes; a bigger file is refused.
constexpr std::size_t FILE_MAX = 8u << 20;
// A ninth download pushes out the oldest one, whose handle then finds nothing.
constexpr std::size_t DOWNLOADS_KEPT = 8;
// Answers that name another board carry handles from this range.
constexpr SteamLeaderboard_t DECOY_HANDLE = 0x8000000000000000ull;

struct Entry {
    std::uint64_t user;
    std::int32_t score;
    std::array<std::int32_t, DETAIL_WORDS> details;
};
// Holds at most one entry per user: keepBest removes the old one before it inserts, and
// decodeStore refuses a repeated user. An entry's rank is its index + 1, so nothing may be added
// out of order.
struct Board {
    std::string name;
    std::vector<Entry> entries;  // rank order: descending score, earlier first on ties
};
// A copy of the rows taken at the time of the request, which later uploads do not change. entries
// and details run in parallel: the same index in both is the same row.
struct Download {
    SteamLeaderboardEntries_t handle;
    std::vector<LeaderboardEntry_t> entries;
    std::vector<std::array<std::int32_t, DETAIL_WORDS>> details;
};

Options current;
// Boards are only appended while the service runs, so a handle stays good until open or close. A
// Board pointer does not: appending can move the whole vector.
std::vector<Board> boards;  // handle = index + 1
// False once load has refused a file; save then does nothing, which keeps that file from being
// overwritten by the boards in memory.
bool fileWritable = true;
std::deque<Download> downloads;
// Not set back by open or close, so a handle from an earlier run does not match a new download.
// The first handle given out is 1.
SteamLeaderboardEntries_t lastDownload = 0;

// Accepts 1 to 63 printable ASCII characters without spaces. Callers rely on it to turn away a
// null name before boardNamed compares it.
bool isBoardName(const char* name) {
    if (name == nullptr) return false;
    const std::size_t n = std::strlen(name);
    if (n == 0 || n > NAME_MAX) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (name[i] <= ' ' || name[i] > '~') return false;
    return true;
}

Board* boardOf(SteamLeaderboard_t handle) {
    // A handle that carries the DECOY_HANDLE bit is far above boards.size(), so it ends here as
    // unknown too.
    if (handle == 0 || handle > boards.size()) return nullptr;
    return &boards[handle - 1];
}

Board* boardNamed(const char* name) {
    for (Board& b : boards)
        if (b.name == name) return &b;
    return nullptr;
}

// --- The file ---

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    // Lowest byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A cursor over a byte buffer it does not own. A read that does not fit returns false and moves
// nothing, so at and left stay in step.
struct Reader {
    const unsigned char* at;
    std::size_t left;
    bool take(std::size_t n, const unsigned char*& bytes) {
        // Compares with what is left instead of moving the pointer first, so a huge n cannot carry
        // it past the buffer.
        if (n > left) return false;
        bytes = at;
        at += n;
        left -= n;
        return true;
    }
    bool u32(std::uint32_t& v) {
        const unsigned char* b = nullptr;
        if (!take(4, b)) return false;
        v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
        return true;
    }
};

// Writes the entries in the order they stand. No rank is stored; it comes back from the position
// when the file is read.
std::vector<unsigned char> encodeStore() {
    std::vector<unsigned char> out(MAGIC, MAGIC + 4);
    put32(out, FORMAT);
    put32(out, static_cast<std::uint32_t>(boards.size()));
    for (const Board& b : boards) {
        out.push_back(static_cast<unsigned char>(b.name.size()));
        out.insert(out.end(), b.name.begin(), b.name.end());
        put32(out, static_cast<std::uint32_t>(b.entries.size()));
        for (const Entry& e : b.entries) {
            put32(out, static_cast<std::uint32_t>(e.user));
            put32(out, static_cast<std::uint32_t>(e.user >> 32));
            put32(out, static_cast<std::uint32_t>(e.score));
            for (const std::int32_t d : e.details) put32(out, static_cast<std::uint32_t>(d));
        }
    }
    return out;
}

// Can return false with some boards already added to out, so the caller must throw out away on
// failure, as load does with its local vector.
bool decodeStore(const unsigned char* bytes, std::size_t size, std::vector<Board>& out) {
    Reader r{bytes, size};
    const unsigned char* magic = nullptr;
    std::uint32_t format = 0, count = 0;
    if (!r.take(4, magic) || std::memcmp(magic, MAGIC, 4) != 0 || !r.u32(format) || format != FORMAT || !r.u32(count))
        return false;
    for (std::uint32_t b = 0; b < count; ++b) {
        const unsigned char* length = nullptr;
        const unsigned char* name = nullptr;
        std::uint32_t entries = 0;
        if (!r.take(1, length) || !r.take(*length, name)) return false;
        Board board{std::string(reinterpret_cast<const char*>(name), *length), {}};
        if (!isBoardName(board.name.c_str()) || board.name.size() != *length) return false;
        for (const Board& other : out)
            if (other.name == board.name) return false;
        // Refuses a count the remaining bytes cannot hold before any entry is read. With 200 bytes
        // left, 200 / 76 allows 2 entries. Dividing also avoids the overflow that multiplying a
        // large count could bring.
        if (!r.u32(entries) || entries > r.left / ENTRY_BYTES) return false;
        for (std::uint32_t i = 0; i < entries; ++i) {
            std::uint32_t low = 0, high = 0, score = 0;
            Entry e{};
            if (!r.u32(low) || !r.u32(high) || !r.u32(score)) return false;
            e.user = static_cast<std::uint64_t>(high) << 32 | low;
            e.score = static_cast<std::int32_t>(score);
            for (std::int32_t& d : e.details) {
                std::uint32_t word = 0;
                if (!r.u32(word)) return false;
                d = static_cast<std::int32_t>(word);
            }
            for (const Entry& seen : board.entries)
                if (seen.user == e.user) return false;
            // Equal scores may follow each other, but a rise is refused, because rankOf and
            // keepBest take the order as given.
            if (!board.entries.empty() && board.entries.back().score < e.score) return false;
            board.entries.push_back(e);
        }
        out.push_back(std::move(board));
    }
    // Bytes left over after the last board make the file invalid as well.
    return r.left == 0;
}

// Rewrites the whole store each time, so a caller has to finish its change to boards first.
void save() {
    if (!fileWritable) return;
    const std::vector<unsigned char> bytes = encodeStore();
    makeFolder("data");
    writeWholeFile(BOARD_FILE, bytes.data(), bytes.size());
}

void load() {
    boards.clear();
    fileWritable = true;
    // The extra byte leaves room for a count above FILE_MAX, which is refused below.
    std::vector<unsigned char> bytes(FILE_MAX + 1, 0);
    const long long n = readWholeFile(BOARD_FILE, bytes.data(), bytes.size());
    if (n < 0) return;  // no store yet
    // Decoded aside, so that a refused file leaves boards empty and not half filled.
    std::vector<Board> read;
    if (n > static_cast<long long>(FILE_MAX) || !decodeStore(bytes.data(), static_cast<std::size_t>(n), read)) {
        fileWritable = false;  // a damaged store is left as it is
        return;
    }
    boards = std::move(read);
}

// --- Entries ---

int rankOf(const Board& b, std::uint64_t user) {
    for (std::size_t i = 0; i < b.entries.size(); ++i)
        if (b.entries[i].user == user) return static_cast<int>(i) + 1;
    return 0;
}

// Keep-best: a score not above the user's old one changes nothing.
bool keepBest(Board& b, std::uint64_t user, std::int32_t score, const std::array<std::int32_t, DETAIL_WORDS>& details) {
    // The old rank decides everything that follows; 0 means the user is new to the board and there
    // is nothing to remove.
    const int old = rankOf(b, user);
    // An equal score also stops here, so the user keeps the earlier place and the earlier details.
    if (old > 0 && b.entries[static_cast<std::size_t>(old - 1)].score >= score) return false;
    if (old > 0) b.entries.erase(b.entries.begin() + (old - 1));
    // Searched after the erase, which would have made the iterator invalid. The first lower score
    // marks the place, so ties go behind older entries: a user rising from 30 to 70 on a board of
    // 90, 70, 50, 30 lands at index 2, rank 3.
    const auto at = std::find_if(b.entries.begin(), b.entries.end(), [score](const Entry& e) { return e.score < score; });
    b.entries.insert(at, Entry{user, score, details});
    return true;
}

bool isFriend(std::uint64_t user) {
    return std::any_of(current.friends.begin(), current.friends.end(), [user](const User& u) { return u.id == user; });
}

// Ranks first..last (1-based, inclusive) of the board, or the user and friends.
Download collect(const Board& b, int requestType, int start, int end) {
    Download d{};
    int first = start;
    int last = end;
    if (requestType == LEADERBOARD_REQUEST_AROUND_USER) {
        const int own = rankOf(b, current.self.id);
        // Without an entry of the local user there is no centre to count from, so the download is
        // empty.
        if (own == 0) return d;
        // Here start and end are offsets from the user's own rank: rank 5 with -2 and 2 gives
        // ranks 3 to 7, while rank 1 gives -1 to 3, cut to 1 to 3 below.
        first = own + start;
        last = own + end;
    }
    first = std::max(first, 1);
    for (std::size_t i = 0; i < b.entries.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        const Entry& e = b.entries[i];
        // A friends request ignores the range and includes the local user. The ranks stay those of
        // the whole board, so they can have gaps, such as 1, 4, 9.
        const bool wanted = requestType == LEADERBOARD_REQUEST_FRIENDS ? e.user == current.self.id || isFriend(e.user)
                                                                        : rank >= first && rank <= last;
        if (!wanted) continue;
        d.entries.push_back(LeaderboardEntry_t{CSteamID(e.user), rank, e.score, DETAIL_WORDS, 0});
        d.details.push_back(e.details);
    }
    return d;
}

const Download* downloadOf(SteamLeaderboardEntries_t handle) {
    for (const Download& d : downloads)
        if (d.handle == handle) return &d;
    return nullptr;
}

}  // namespace

// Keeps a copy, in which FindOrCreateLeaderboard counts mismatchedFinds down; options() therefore
// shows how many are left.
void configure(const Options& options) { current = options; }
const Options& options() { return current; }

// Returns true even when the user's old score was as good and the entry stayed as it was.
bool seedEntry(const char* board, std::uint64_t user, std::int32_t score, const std::int32_t (&details)[DETAIL_WORDS]) {
    if (!steam_standin::isRunning() || !isBoardName(board)) return false;
    Board* b = boardNamed(board);
    if (b == nullptr) {
        boards.push_back(Board{board, {}});
        // Taken only after the append, which may have moved the boards.
        b = &boards.back();
    }
    std::array<std::int32_t, DETAIL_WORDS> words{};
    std::copy(std::begin(details), std::end(details), words.begin());
    keepBest(*b, user, score, words);
    // Saved whatever keepBest answered, since the board itself may be new.
    save();
    return true;
}

int boardEntryCount(const char* board) {
    const Board* b = boardNamed(board);
    return b != nullptr ? static_cast<int>(b->entries.size()) : -1;
}

int userRank(const char* board, std::uint64_t user) {
    const Board* b = boardNamed(board);
    return b != nullptr ? rankOf(*b, user) : 0;
}

// Gives 0 for a missing board or entry as well as for a real score of 0; userRank tells them
// apart.
std::int32_t userScore(const char* board, std::uint64_t user) {
    const Board* b = boardNamed(board);
    const int rank = b != nullptr ? rankOf(*b, user) : 0;
    return rank > 0 ? b->entries[static_cast<std::size_t>(rank - 1)].score : 0;
}

void open() {
    load();
    downloads.clear();
}

// Nothing is saved here, because each change was passed to save when it was made.
void close() {
    boards.clear();
    downloads.clear();
}

}  // namespace steam_boards

using namespace steam_boards;

namespace {

// The handle a request returns, or 0 when the stand-in is told to make none.
SteamAPICall_t requestCall() {
    // The request methods return at once on a 0 from here, before they change the store or queue
    // an answer.
    if (!steam_standin::isRunning() || options().zeroCallHandles) return 0;
    return steam_calls::newCall();
}

template <class Result>
void answerLater(SteamAPICall_t call, const Result& result) {
    // Only the answer is held back: by now the board has been created or the score stored.
    if (options().noAnswer) return;
    steam_calls::answer(call, result, options().ioFailure);
}

}  // namespace

// Both int arguments are ignored, as boards here have one order, descending, and one rule,
// keep-best. A null or refused name still gets a call handle, and its answer says not found.
SteamAPICall_t ISteamUserStats::FindOrCreateLeaderboard(const char* name, int, int) {
    const SteamAPICall_t call = requestCall();
    if (call == 0) return 0;
    LeaderboardFindResult_t result{0, 0};
    Options& o = current;
    const bool missing = std::find(o.missingBoards.begin(), o.missingBoards.end(), name != nullptr ? name : "") !=
                         o.missingBoards.end();
    if (!options().ioFailure && !missing && isBoardName(name)) {
        Board* b = boardNamed(name);
        if (b == nullptr) {
            boards.push_back(Board{name, {}});
            save();
            b = &boards.back();
        }
        // The reverse of boardOf: the board at index 2 gets handle 3.
        result.board = static_cast<SteamLeaderboard_t>(b - boards.data()) + 1;
        result.found = 1;
        if (o.mismatchedFinds > 0) {
            o.mismatchedFinds -= 1;
            // Only the handle in the answer is altered; the board exists and a later look-up can
            // return its real handle. Asked for its name, the altered handle gives MISMATCH.
            result.board |= DECOY_HANDLE;
        }
    }
    answerLater(call, result);
    return call;
}

// The text belongs to the board, so the pointer should not be kept: a new board can move it, and
// close frees it.
const char* ISteamUserStats::GetLeaderboardName(SteamLeaderboard_t board) {
    if ((board & DECOY_HANDLE) != 0) return "MISMATCH";
    const Board* b = boardOf(board);
    return b != nullptr ? b->name.c_str() : "";
}

int ISteamUserStats::GetLeaderboardEntryCount(SteamLeaderboard_t board) {
    const Board* b = boardOf(board);
    return b != nullptr ? static_cast<int>(b->entries.size()) : 0;
}

SteamAPICall_t ISteamUserStats::DownloadLeaderboardEntries(SteamLeaderboard_t board, int requestType, int rangeStart,
                                                           int rangeEnd) {
    const Board* b = boardOf(board);
    if (b == nullptr) return 0;
    const SteamAPICall_t call = requestCall();
    if (call == 0) return 0;
    // The rows are collected now and not at delivery, so an upload made before the next callbacks
    // does not show in them.
    Download d = options().ioFailure ? Download{} : collect(*b, requestType, rangeStart, rangeEnd);
    lastDownload += 1;
    d.handle = lastDownload;
    // Built before the move below, which would leave d.entries without its rows to count.
    const LeaderboardScoresDownloaded_t result{board, d.handle, static_cast<int>(d.entries.size())};
    downloads.push_back(std::move(d));
    if (downloads.size() > DOWNLOADS_KEPT) downloads.pop_front();
    answerLater(call, result);
    return call;
}

bool ISteamUserStats::GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int index,
                                                    LeaderboardEntry_t* entry, std::int32_t* details, int detailMax) {
    // An unknown handle and an index out of range end alike: false, with zeros in whatever buffers
    // the caller passed.
    const Download* d = downloadOf(entries);
    const bool inside = d != nullptr && index >= 0 && static_cast<std::size_t>(index) < d->entries.size();
    if (entry != nullptr) *entry = inside ? d->entries[static_cast<std::size_t>(index)] : LeaderboardEntry_t{};
    // Writes at most detailMax words and no more than 16; anything beyond that in the caller's
    // array is left untouched.
    if (details != nullptr)
        for (int i = 0; i < std::min(detailMax, DETAIL_WORDS); ++i)
            details[i] = inside ? d->details[static_cast<std::size_t>(index)][static_cast<std::size_t>(i)] : 0;
    return inside;
}

SteamAPICall_t ISteamUserStats::UploadLeaderboardScore(SteamLeaderboard_t board, int, std::int32_t score,
                                                       const std::int32_t* details, int detailCount) {
    Board* b = boardOf(board);
    if (b == nullptr) return 0;
    const SteamAPICall_t call = requestCall();
    if (call == 0) return 0;
    // Starts as a failed upload; these zeros are what goes out with an I/O failure.
    LeaderboardScoreUploaded_t result{0, board, score, 0, 0, 0};
    if (!options().ioFailure) {
        // Words the caller does not give stay 0 and words past the sixteenth are dropped: 3 given
        // leave 13 zeros.
        std::array<std::int32_t, DETAIL_WORDS> words{};
        for (int i = 0; details != nullptr && i < std::min(detailCount, DETAIL_WORDS); ++i) words[static_cast<std::size_t>(i)] = details[i];
        // Has to be read before keepBest moves the entry; 0 means the user had none. A score that
        // is no better still counts as a success, with scoreChanged 0 and both ranks equal.
        result.previousGlobalRank = rankOf(*b, options().self.id);
        result.scoreChanged = keepBest(*b, options().self.id, score, words) ? 1 : 0;
        if (result.scoreChanged != 0) save();
        result.newGlobalRank = rankOf(*b, options().self.id);
        result.success = 1;
    }
    answerLater(call, result);
    return call;
}

CSteamID ISteamUser::GetSteamID() { return CSteamID(options().self.id); }

// The pointer leads into the current options, so the next configure can make it invalid.
const char* ISteamFriends::GetPersonaName() { return options().self.persona.c_str(); }

const char* ISteamFriends::GetFriendPersonaName(CSteamID user) {
    const std::uint64_t id = user.ConvertToUint64();
    // The local user comes first, then friends, then others; the first match wins if an id is
    // listed twice.
    if (id == options().self.id) return options().self.persona.c_str();
    for (const auto* list : {&options().friends, &options().others})
        for (const User& u : *list)
            if (u.id == id) return u.persona.c_str();
    return "";
}
