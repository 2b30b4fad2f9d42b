// The two program forms and the switch between them.
#include "legacy/form/form.hpp"

#include "core/loop/loop.hpp"
#include "frontend/frontend.hpp"
#include "legacy/assets/assets.hpp"
#include "legacy/menus/menus.hpp"
#include "legacy/music/music.hpp"
#include "legacy/objects/objects.hpp"
#include "legacy/replays/replays.hpp"
#include "legacy/settings/settings.hpp"
#include "legacy/startup/startup.hpp"
#include "legacy/text/text.hpp"

// Holds the two programs as tables of policies and switches the library between them.
// useProgramForm remembers the chosen table and hands each policy to the module that uses it;
// name, version, language count and start-up are not handed out and are read through programForm.
const ProgramForm GAME_PROGRAM = {
    .programName = "vantacore",
    .version = PROGRAM_VERSION,
    .languageCount = LANGUAGE_COUNT,
    .music = &TWO_CHANNEL_MUSIC,
    .assets = &GAME_ASSETS,
    .settings = &GAME_SETTINGS_CODEC,
    .glyphs = &GAME_GLYPH_SET,
    .hud = &GAME_HUD,
    .stageScripts = &GAME_STAGE_SCRIPTS,
    .bossWarning = &GAME_BOSS_WARNING_CUTS,
    .frontend = &GAME_FRONTEND,
    .replays = &GAME_REPLAYS,
    .menusScreenScript = idleStageScript,
    .start = WinMain,
};

const ProgramForm LEGACY_PROGRAM = {
    .programName = "legacyViewer",
    .version = SETTINGS_VERSION_V103,
    .languageCount = LANGUAGE_COUNT_V103,
    .music = &ONE_CHANNEL_MUSIC,
    .assets = &ASSETS_V103,
    .settings = &LEGACY_SETTINGS_CODEC,
    .glyphs = &GLYPH_SET_V103,
    .hud = &HUD_V103,
    .stageScripts = &STAGE_SCRIPTS_V103,
    .bossWarning = &BOSS_WARNING_CUTS_V103,
    .frontend = &FRONTEND_V103,
    .replays = &REPLAYS_V103,
    .menusScreenScript = idleStageScriptV103,
    .start = WinMainV103,
};

namespace {
// This initial value installs no policy by itself; that happens only in useProgramForm.
const ProgramForm* activeForm = &GAME_PROGRAM;
}  // namespace

const ProgramForm& programForm() { return *activeForm; }

void useProgramForm(const ProgramForm& form) {
    // The address is kept, not a copy, so a form must outlive its use; ProgramFormScope relies on
    // this to return to the earlier one.
    activeForm = &form;
    useMusicService(*form.music);
    useAssetForm(*form.assets);
    useSettingsCodec(*form.settings);
    useFontGlyphSet(*form.glyphs);
    useHudForm(*form.hud);
    useStageScriptForm(*form.stageScripts);
    useBossWarningCuts(*form.bossWarning);
    useFrontendForm(*form.frontend);
    useReplayForm(*form.replays);
    // A policy added to ProgramForm needs its own step here, or a switch would leave the previous
    // form's in force.
    menusScreenScript = form.menusScreenScript;
}
