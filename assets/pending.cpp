// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"

void resetAssetHandles() {}                // waits for the asset handle slots
void setArchiveKeyString(const char*) {}  // waits for the data archive layer
void setArchiveExtension(const char*) {}  // waits for the data archive layer
