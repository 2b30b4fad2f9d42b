#pragma once
// Inside the room only: what the training page, its start and its rows share.
class CMover;

// The set the page shows and a start uses (a slot outside the table reads
// its nearest set rather than past the table).
int* currentTrainingSet();
// START TRAINING decided: the run begins from the current set.
void startTrainingRun(CMover* menu);
