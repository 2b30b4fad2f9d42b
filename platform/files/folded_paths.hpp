#pragma once
// Game paths on a case-sensitive disk. The game names its files as a
// case-blind system would ("SH\\IMG_TGA\\X.TGA"); a component missing in the
// given spelling is looked up without regard to ASCII letter case, the first
// in byte order when several names match.
#include <string>

char foldAscii(char c);
bool equalsFolded(const char* a, const std::string& b);
// Case-folded order first, byte order among names that fold alike.
bool foldedNameOrder(const std::string& a, const std::string& b);
std::string joinPath(const std::string& folder, const std::string& name);
bool pathExists(const std::string& path);

// The path on disk for a game path ("\\" or "/" between folders). Every
// component must exist, except the last when lastMayBeMissing (it then keeps
// the given spelling).
bool resolveFoldedPath(const char* gamePath, bool lastMayBeMissing, std::string& resolved);

// Folder listings taken for the lookup are kept until the next pass of the
// main loop or the next change the game makes on disk, whichever is first.
void forgetFolderListings();
// A path looked up and not found is not looked for on disk again until the
// game changes the disk itself or the platform starts again: this forgets
// those paths and the listings. Whoever changes a folder behind the game's
// back (a test writing its fixtures) calls it too.
void forgetFolderContents();
// stat calls and folder listings made by the lookups so far.
long long folderProbeCount();
