#pragma once
// FIGHTER SELECT: a player who joins a game under way picks a ship type on
// a small panel under their side of the field, for at most ten seconds,
// while the play is frozen; the partner's type cannot be taken. A join
// counts as a continue of the run.
class CMover;

// Called by the start-press handling during play (nothing while the pause
// is open, or when the 8-record menu pool is full).
void spawnFighterSelect(int player);
// Its one page: choosing, then waiting for the ship's images.
void updateFighterSelect(CMover* select);
void drawFighterSelect(CMover* select);

// A joining player whose panel found no record (or came while the pause
// was open) gets it as soon as a record is free and the pause has closed.
// Once a logical frame of play, before the menu pool's pass.
void retryFighterSelects();
