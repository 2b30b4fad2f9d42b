// The stage scripts' rule of the program form.
#include "stages/context/context.hpp"

#include "stages/timeattack/timeattack.hpp"

const StageScriptForm GAME_STAGE_SCRIPTS = {"the game's", false, updateTimeAttackRunController};

namespace {
// Starts at the game's form, so stageScriptForm has something to return before any form is chosen.
const StageScriptForm* activeForm = &GAME_STAGE_SCRIPTS;
constexpr int STAGE_START_ENTRY = 0;
}  // namespace

const StageScriptForm& stageScriptForm() { return *activeForm; }
// Only the address is kept, so the form passed in must outlive its use.
void useStageScriptForm(const StageScriptForm& form) { activeForm = &form; }

bool stage5OpeningSpawns(int stageEntryPoint) {
    return stageEntryPoint == STAGE_START_ENTRY || stageScriptForm().stage5OpeningAtEveryEntry;
}
