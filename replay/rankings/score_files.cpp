// Reading and writing the numbered score files of the two rule sets.
#include <string>
#include <vector>

#include "core/settings/settings.hpp"
#include "platform/files.hpp"
#include "player/joining/joining.hpp"
#include "replay/rankings/rankings.hpp"

int scoreFileNumbers[2] = {0, 0};

namespace {

constexpr const char* SCORE_FOLDER = "data";
constexpr const char* SCORE_EXTENSION = "dat";

int ruleSet() { return playSession.noviceFlag != 0 ? 1 : 0; }
const char* scoreStem(int rules) { return rules == 1 ? "novicescore" : "arcadescore"; }

}  // namespace

bool readScoreFile(RankingTables& tables) {
    const int rules = ruleSet();
    buildDefaultRankings(tables);
    std::string path;
    const int found = findNewestNumberedFile(SCORE_FOLDER, scoreStem(rules), SCORE_EXTENSION, path);
    // Each stem keeps its own number: a write never lands on the other
    // rule set's damaged file.
    scoreFileNumbers[rules] = found + 1;
    if (found < 0) return false;
    // One byte more than a score file tells a long file from a whole one.
    std::vector<unsigned char> image(SCORE_FILE_SIZE + 1, 0);
    const long long n = readWholeFile(path.c_str(), image.data(), image.size());
    if (n != static_cast<long long>(SCORE_FILE_SIZE) || !installScoreFileImage(image.data(), SCORE_FILE_SIZE, tables))
        return false;
    scoreFileNumbers[rules] = found;
    return true;
}

bool writeScoreFile() {
    const int rules = ruleSet();
    std::vector<unsigned char> image(SCORE_FILE_SIZE, 0);
    encodeScoreFile(rankingTables, image.data());
    makeFolder(SCORE_FOLDER);
    return writeNumberedFile(SCORE_FOLDER, scoreStem(rules), SCORE_EXTENSION, scoreFileNumbers[rules], image.data(),
                             image.size());
}
