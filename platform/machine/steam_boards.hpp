#pragma once
// For the executables and the tests: the leaderboard store of the service
// stand-in, who the local user is, and switches that make it fail as a real
// service can. Game code never includes this.
//
// The store lives in BOARD_FILE of the game's data folder, loaded by
// SteamAPI_Init and written after every change. Its bytes, little-endian:
//   0  "VCLB"        4  u32 format 1      8  u32 board count
//   per board: u8 name length (1..63), the name, u32 entry count, then per
//   entry in rank order: u64 user id, i32 score, 16 x i32 detail words.
// A file that breaks any rule (sizes, names, duplicate boards or users) is
// not taken, and not overwritten: the boards then live in memory only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/steam.hpp"

namespace steam_boards {

constexpr const char* BOARD_FILE = "data\\steam-standin-boards.dat";
constexpr int DETAIL_WORDS = 16;

struct User {
    std::uint64_t id;
    std::string persona;  // ASCII by default; given out as it stands (the game cuts it to its fields)
};

struct Options {
    User self{76561197960265729ull, "PLAYER"};
    std::vector<User> friends;  // in the friends list
    std::vector<User> others;   // known names who are not friends
    // Faults, as a real service shows them.
    bool ioFailure = false;                  // every answer reports an I/O failure, with nothing in it
    std::vector<std::string> missingBoards;  // look-ups of these boards answer "not found"
    int mismatchedFinds = 0;                 // this many look-up answers name another board
    bool zeroCallHandles = false;            // requests make no call (handle 0)
    bool noAnswer = false;                   // requests get a handle but never an answer
};

// Takes effect at once and stays until the next configure; configure({})
// restores the defaults.
void configure(const Options& options);
const Options& options();

// An entry as another user's upload would leave it (keep-best), creating
// the board; written to the file like any change. False while not running.
bool seedEntry(const char* board, std::uint64_t user, std::int32_t score, const std::int32_t (&details)[DETAIL_WORDS]);
// The store's view: -1 for a board that does not exist.
int boardEntryCount(const char* board);
// The rank (1-based) of a user's entry, 0 when none.
int userRank(const char* board, std::uint64_t user);
std::int32_t userScore(const char* board, std::uint64_t user);

// By SteamAPI_Init and SteamAPI_Shutdown.
void open();
void close();

}  // namespace steam_boards
