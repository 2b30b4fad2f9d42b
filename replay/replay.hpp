/*
 * Gathers the headers of the replay and ranking parts behind one include and forward-declares
 * PlayerScoreRecord and CMover, so that code handling only pointers or references to them needs no
 * full definition.
 */
#pragma once
// Replays and rankings: the public names of the subsystem.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

#include "replay/achievements/achievements.hpp"
#include "replay/file/file.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/lists/lists.hpp"
#include "replay/nameentry/nameentry.hpp"
#include "replay/rankings/rankings.hpp"
#include "replay/rankingscreen/rankingscreen.hpp"
#include "replay/recorder/recorder.hpp"
#include "replay/savescreen/savescreen.hpp"
#include "replay/slots/slots.hpp"
#include "replay/viewer/viewer.hpp"

struct PlayerScoreRecord;
class CMover;



