#pragma once
// Play-mode words of the selects and the mode demonstration's script.
struct StageContext;

// 1 NOVICE rules, 0 ARCADE rules; set by the mode select.
extern unsigned char noviceFlag;

// The stage script of the mode demonstration; compared by identity with the
// world's current screen.
void demoStageScript(StageContext& stage);
