#pragma once
// The program forms: the game (vantacore) and the legacy viewer under the
// version-1.03 rules are one game library in two forms. A form names every
// policy the library varies by (the music service, the asset lists, the
// settings codec, the glyph set, the HUD, the stage scripts' rule, the boss
// warning's cuts, the front-end, the replay rules, the menus' screen script)
// and its start-up; the programs pick theirs before they start, and the
// tests switch between them in one process.
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/hud/hud.hpp"
#include "replay/replay.hpp"
#include "stages/banner/banner.hpp"
#include "stages/context/context.hpp"

struct ProgramForm {
    const char* programName;
    int version;        // the version number x 100 it shows and plays by
    int languageCount;  // languages 0..languageCount - 1
    const MusicService* music;
    const AssetForm* assets;
    const SettingsCodec* settings;
    const FontGlyphSet* glyphs;
    const HudForm* hud;
    const StageScriptForm* stageScripts;
    const BossWarningCuts* bossWarning;
    const FrontendForm* frontend;
    const ReplayForm* replays;
    ScreenFunction menusScreenScript;
    int (*start)();  // the program's start-up, main loop and end
};

// vantacore: the game.
extern const ProgramForm GAME_PROGRAM;
// legacyViewer: the same game under the version-1.03 rules, for watching
// the replays of earlier versions.
extern const ProgramForm LEGACY_PROGRAM;

// The form in use (GAME_PROGRAM until another is chosen).
const ProgramForm& programForm();
// Every policy of the form at once.
void useProgramForm(const ProgramForm& form);

// A form for the scope's life, then the one before again.
class ProgramFormScope {
public:
    explicit ProgramFormScope(const ProgramForm& form) : before_(programForm()) { useProgramForm(form); }
    ~ProgramFormScope() { useProgramForm(before_); }
    ProgramFormScope(const ProgramFormScope&) = delete;
    ProgramFormScope& operator=(const ProgramFormScope&) = delete;

private:
    const ProgramForm& before_;
};
