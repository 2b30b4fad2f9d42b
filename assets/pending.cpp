// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"

void resetAssetHandles() {}                // waits for the asset handle slots
