#pragma once
// FIGHTER SELECT: a player who joins a game under way picks a ship type on
// a small panel under their side of the field, for at most ten seconds,
// while the play is frozen; the partner's type cannot be taken. A join
// counts as a continue of the run.
// What the rooms below ask of this room (retryFighterSelects,
// spawnFighterSelect) is declared with them in core/services.
#include "core/services/services.hpp"

class CMover;

// Its one page: choosing, then waiting for the ship's images.
void updateFighterSelect(CMover* select);
void drawFighterSelect(CMover* select);

