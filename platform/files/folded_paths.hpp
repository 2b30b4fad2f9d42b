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
