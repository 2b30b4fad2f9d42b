// The stand-in's achievement store: the names set so far, kept in a small
// text file of its own.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/machine/steam_standin.hpp"
#include "platform/steam.hpp"

namespace steam_standin {

namespace {

constexpr std::size_t MAX_NAME = 63;
constexpr std::size_t MAX_NAMES = 256;
constexpr std::size_t MAX_FILE = MAX_NAMES * (MAX_NAME + 1);

std::vector<std::string>& achievedNames() {
    static std::vector<std::string> names;
    return names;
}

bool isPlainName(const char* name, std::size_t length) {
    if (length == 0 || length > MAX_NAME) return false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

bool isAchieved(const std::string& name) {
    for (const std::string& n : achievedNames())
        if (n == name) return true;
    return false;
}

void writeStore() {
    std::string bytes;
    for (const std::string& name : achievedNames()) bytes += name + "\n";
    makeFolder("data");  // an achievement can come before any other file of a fresh folder
    writeWholeFile(ACHIEVEMENT_FILE, bytes.data(), bytes.size());
}

}  // namespace

void loadAchievementStore() {
    achievedNames().clear();
    static std::array<char, MAX_FILE> buffer;
    const long long n = readWholeFile(ACHIEVEMENT_FILE, buffer.data(), buffer.size());
    // Lines that are not plain names (damage, a cut-off end) are skipped.
    std::size_t start = 0;
    for (long long i = 0; i < n; ++i) {
        if (buffer[static_cast<std::size_t>(i)] != '\n') continue;
        const std::size_t length = static_cast<std::size_t>(i) - start;
        const char* line = buffer.data() + start;
        if (isPlainName(line, length) && achievedNames().size() < MAX_NAMES) {
            std::string name(line, length);
            if (!isAchieved(name)) achievedNames().push_back(name);
        }
        start = static_cast<std::size_t>(i) + 1;
    }
}

void clearAchievementStore() { achievedNames().clear(); }

}  // namespace steam_standin

bool ISteamUserStats::GetAchievement(const char* name, bool* achieved) {
    using namespace steam_standin;
    if (!isRunning() || name == nullptr || achieved == nullptr) return false;
    *achieved = isAchieved(name);
    return true;
}

bool ISteamUserStats::SetAchievement(const char* name) {
    using namespace steam_standin;
    if (!isRunning() || name == nullptr || !isPlainName(name, std::strlen(name))) return false;
    if (isAchieved(name)) return true;
    if (achievedNames().size() >= MAX_NAMES) return false;
    achievedNames().push_back(name);
    writeStore();
    return true;
}
