#pragma once
// The legacy viewer's asset lists: the game's groups with one image path
// form, no alternative ("Ru3/") images, no key-input display, seven
// languages, a few sheets cut otherwise, the caption of its title, and no
// screen group 19. Its music comes in with the groups into its own slots
// (legacy/music), the stage tracks by the stored music choice.
#include "assets/groups/groups.hpp"

extern const AssetForm ASSETS_V103;

// The image loaders with the one path form "Sh/img_tga/<name>.<ext>" ("png"
// for "direct/targetMark" and "direct/warning2"); a slot (or first element)
// that holds a handle is left alone.
void loadImageSlotV103(const char* name, int* slot);
void loadDividedImageSlotV103(const char* name, int* slots, int count, int columns, int rows, int cellWidth,
                              int cellHeight);
// The game's dispatchers under the viewer's lists.
int loadBossAssetGroupV103();
int loadScreenAssetGroupV103(int id);
// Screen groups: 1 to 18 as the game's (2 loads the mode-select track as 3
// does), every other id the break-mode start group 0.
int screenAssetGroupV103(int id);
