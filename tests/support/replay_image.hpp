#pragma once
// The recording that the replay recorder holds now, as the image of a
// replay file (header of an ORIGINAL run, version of this build), for the
// runs that play a recording back from its file.
#include <vector>

#include "player/joining/joining.hpp"
#include "replay/replay.hpp"

inline std::vector<unsigned char> recordedReplayImage() {
    ReplayHeader header{};
    buildReplayHeader(REPLAY_VERSION, header, 0, "REC", "", GAME_MODE_ORIGINAL, 0, 1, 10, 0);
    std::vector<unsigned char> image(REPLAY_FILE_SIZE);
    encodeReplayFile(header, image.data());
    return image;
}
