#pragma once
// The key the data archives are unmasked with. A setting, so a build with
// other archives can name its own; its default is the game's key.
const char* archiveKeyString();
void setArchiveKeySetting(const char* key);
